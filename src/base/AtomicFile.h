#pragma once

#include "base/Result.h"

#include <QByteArray>
#include <QString>

// Writes `bytes` to a temporary file beside `path` and then renames it over `path`, so that
// the file is never seen half written and a failed write leaves the old file as it was.
Status writeFileAtomically(const QString& path, const QByteArray& bytes);
