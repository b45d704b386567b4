#pragma once

#include "platform/pasteboard/Pasteboard.h"
#include "platform/pasteboard/linux/QtPasteboard.h"

#include <QDBusConnection>

#include <functional>

// The clipboard under GNOME Shell on Wayland. The shell drops a clipboard set by a client that
// has not the keyboard focus, so while no window of the program has it, text goes through the
// program's shell extension, which sets it as the shell's own and answers whether the
// clipboard holds it; a failed copy is reported as failed. With the focus, and for reads,
// Qt's clipboard. Main thread only; the extension's answer is waited for (at most a second).
class GnomeShellPasteboard final : public Pasteboard {
public:
    struct Options {
        // The bus the shell is on (the session bus in the program).
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Whether a window of the program has the keyboard focus; by default Qt's focus window.
        std::function<bool()> focused;
    };
    GnomeShellPasteboard() : GnomeShellPasteboard(Options{}) {}
    explicit GnomeShellPasteboard(Options options);

    qint64 changeCount() const override { return m_qt.changeCount(); }
    void clearContents() override;
    bool setData(const QByteArray& data, const QString& type) override;
    bool setString(const QString& text) override;
    QStringList types() const override { return m_qt.types(); }
    std::optional<QByteArray> data(const QString& type) const override { return m_qt.data(type); }
    std::optional<QString> string() const override { return m_qt.string(); }

private:
    // Through the extension; false when it does not answer or the clipboard holds nothing after.
    bool setThroughShell(const QString& text);

    Options m_options;
    QtPasteboard m_qt;
    bool m_textOnly = true;  // nothing but text was set since clearContents()
};
