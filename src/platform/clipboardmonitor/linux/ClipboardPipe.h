#pragma once

#include "platform/clipboardmonitor/ClipboardMonitor.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What the Wayland clipboard monitors share: the history reads UTF-8 text under its X11 name,
// and an owner's data comes through a pipe.
namespace ClipboardPipe {

// The offered types, with UTF8_STRING added where UTF-8 text is offered under its MIME name.
QStringList withX11Names(const QStringList& offered);
// The type to ask the owner for when the history asks for `type`.
QString wireType(const QString& type, const QStringList& offered);
// Everything written into the pipe `fd` until its writers close it (closing `fd`); none when
// no piece came within `timeoutMs` or it grew over `maxBytes`.
std::optional<QByteArray> readAll(int fd, int timeoutMs, qsizetype maxBytes = ClipboardMonitor::kMaxBytes);

}  // namespace ClipboardPipe
