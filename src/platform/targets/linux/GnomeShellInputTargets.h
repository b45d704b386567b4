#pragma once

#include "base/AtomicSnapshot.h"
#include "platform/targets/InputTargets.h"

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include <sys/types.h>

class QThread;
class GnomeShellTargetsReceiver;

// The targets under GNOME Shell on Wayland, where no client may ask the display which window
// has the focus or lies under the pointer. A shell extension shipped with the program (the
// user enables it) follows the focused window and the topmost window under the pointer and
// reports each one's process, WM class, application id and the pointer's place over the
// bus, to the caller that last asked it to. The reports are taken on a thread of their own
// and published as one snapshot: the input thread only reads it. Reports from anyone but the
// owner of the shell's bus name are refused.
class GnomeShellInputTargets final : public InputTargets {
public:
    struct Options {
        // The bus the shell is on (the session bus in the program).
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The application identifier of a process, where the shell names no application;
        // called on the receiving thread.
        std::function<std::optional<QString>(pid_t)> application;
        // A process's parent and its process group, for the scheme matching; on that thread too.
        std::function<std::optional<pid_t>(pid_t)> parent;
        std::function<std::optional<pid_t>(pid_t)> group;
        // The one identifier of the application a window names (its desktop-file name, else
        // its class) and its process; by default the desktop-file name, else the process's
        // application, else the class. On the receiving thread too.
        std::function<QString(const QString& named, pid_t)> identify;
        // Where the extension is written, in the form the running shell loads, whenever a shell
        // comes on the bus (the shell reads the user's from ~/.local/share/gnome-shell/extensions);
        // empty: nowhere.
        QString extensionsFolder;
    };

    // The extension's folder name, as the shell and `gnome-extensions` know it.
    static QString extensionUuid();
    // The extension answers only the owner of this name, which the running program holds, and
    // only while that owner's process runs the executable the extension was written for.
    static QString programBusName();
    // Where the extension takes the program's requests, on the shell's connection.
    static QString extensionPath();
    static QString extensionInterface();
    // Where the program takes the extension's window lists.
    static QString windowsObjectPath();
    static QString windowsInterface();
    // Where the program takes the extension's notices that the clipboard changed.
    static QString clipboardObjectPath();
    static QString clipboardInterface();
    // Writes the extension into `extensionsFolder` in the form a shell of major version
    // `shellVersion` loads, answering this process's executable; false when it could not.
    static bool installExtension(const QString& extensionsFolder, int shellVersion);
    // The same, answering the processes that run `executable` (an absolute path).
    static bool installExtensionFor(const QString& extensionsFolder, const QString& executable, int shellVersion);

    // Starts following the shell; none when the bus is not there. current() stays unknown
    // until the extension's first report.
    static std::unique_ptr<GnomeShellInputTargets> start(Options options);
    ~GnomeShellInputTargets() override;
    GnomeShellInputTargets(const GnomeShellInputTargets&) = delete;
    GnomeShellInputTargets& operator=(const GnomeShellInputTargets&) = delete;

    InputTargetsSnapshot current() const override;
    bool process(qint32 processId, TargetProcess& out) const override;
    void setNewTargetHeard(std::function<void(qint32)> heard) const override;
    // How many of the extension's reports were published; tests wait on it.
    quint64 answers() const;
    // Whether the extension took the program's request to report to it; false again once it
    // leaves (disabled, or the shell gone) until it takes the request anew.
    bool running() const;
    // Calls `listener` with running() whenever that changes, on the receiving thread; none: no one.
    void setAvailabilityListener(std::function<void(bool running)> listener);

private:
    explicit GnomeShellInputTargets(Options options);

    std::unique_ptr<GnomeShellTargetsReceiver> m_receiver;
    QThread* m_thread = nullptr;
};
