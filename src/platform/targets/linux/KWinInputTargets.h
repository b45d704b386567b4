#pragma once

#include "base/AtomicSnapshot.h"
#include "platform/targets/InputTargets.h"

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include <sys/types.h>

class QThread;
class KWinTargetsReceiver;

// The targets under KWin on Wayland, where no client may ask the display which window has the
// focus or lies under the pointer. A KWin script, loaded over D-Bus, follows the activated
// window and the window under the cursor (the topmost one whose frame holds it, as the
// windows are stacked) and calls back over the bus with each one's process, resource class
// and desktop-file name, and the cursor's place. The calls are taken on a thread of their own
// and published as one snapshot: the input thread only reads it. Calls from anyone but the
// owner of KWin's bus name are refused.
class KWinInputTargets final : public InputTargets {
public:
    struct Options {
        // The bus KWin is on (the session bus in the program).
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The application identifier of a process, where KWin names no desktop file; called
        // on the receiving thread.
        std::function<std::optional<QString>(pid_t)> application;
        // A process's parent and its process group, for the scheme matching; on that thread too.
        std::function<std::optional<pid_t>(pid_t)> parent;
        std::function<std::optional<pid_t>(pid_t)> group;
        // The one identifier of the application a window names (its desktop-file name, else
        // its class) and its process; by default the desktop-file name, else the process's
        // application, else the class. On the receiving thread too.
        std::function<QString(const QString& named, pid_t)> identify;
    };

    // Starts following KWin; none when the bus is not there. The script is loaded on the
    // receiving thread: current() stays unknown until KWin's first call.
    static std::unique_ptr<KWinInputTargets> start(Options options);
    ~KWinInputTargets() override;
    KWinInputTargets(const KWinInputTargets&) = delete;
    KWinInputTargets& operator=(const KWinInputTargets&) = delete;

    InputTargetsSnapshot current() const override;
    bool process(qint32 processId, TargetProcess& out) const override;
    void setNewTargetHeard(std::function<void(qint32)> heard) const override;
    // How many of KWin's calls were published; tests wait on it.
    quint64 answers() const;
    // Whether the script runs in KWin (false until it does, and when KWin refused it).
    bool running() const;

    // The program's identifier for a desktop-file name as KWin gives it ("org.kde.dolphin",
    // "firefox.desktop", "/usr/share/applications/foo.desktop"): the desktop-file id, as the
    // application picker lists it.
    static QString desktopFileIdentifier(const QString& desktopFileName);
    // The script KWin runs, calling back to `service` at `path`.
    static QString scriptSource(const QString& service, const QString& path);

private:
    explicit KWinInputTargets(Options options);

    std::unique_ptr<KWinTargetsReceiver> m_receiver;
    QThread* m_thread = nullptr;
};
