#pragma once

#include "platform/clipboardmonitor/ClipboardMonitor.h"

#include <QDBusConnection>

#include <memory>

class QThread;
class GnomeShellClipboardReceiver;

// The Wayland clipboard under GNOME Shell, through the program's shell extension: the
// extension says when the clipboard changes hands (to the owner of the program's bus name
// only), and writes an owner's data for one type into a file of the program's (0600, in the
// runtime folder, gone once read), within 30 s; more than 64 MiB is not read. Notices are
// taken on a thread of the monitor's own, from the shell only. UTF-8 text is also offered as
// UTF8_STRING.
class GnomeShellClipboardMonitor final : public ClipboardMonitor {
public:
    struct Options {
        // The bus the shell is on (the session bus in the program).
        QDBusConnection bus = QDBusConnection::sessionBus();
        int readTimeoutMs = 30000;
    };
    GnomeShellClipboardMonitor();
    explicit GnomeShellClipboardMonitor(Options options);
    ~GnomeShellClipboardMonitor() override;
    GnomeShellClipboardMonitor(const GnomeShellClipboardMonitor&) = delete;
    GnomeShellClipboardMonitor& operator=(const GnomeShellClipboardMonitor&) = delete;

    bool available() const override { return true; }
    qint64 changeCount() const override;
    std::optional<QStringList> targets() override;
    std::optional<QByteArray> data(const QString& type) override;
    bool notifiesChanges() const override { return true; }
    Subscription observeChanges(std::function<void()> changed) override;
    // Whether the extension took the program's request to say when the clipboard changes.
    bool watching() const;

private:
    // The types as the owner offers them.
    std::optional<QStringList> offeredTypes() const;

    Options m_options;
    std::unique_ptr<GnomeShellClipboardReceiver> m_receiver;
    QThread* m_thread = nullptr;
};
