#pragma once

// A private, headless Wayland session for tests: a compositor with no screen and no input
// devices, a session bus of its own, and the clients a test opens in it, all ended with the
// session (and with the test process, should it die).
//
// Compositors refuse to run as root, and CI runs as root: there the compositor and its bus run
// under a user id of the tests' own (one with no account on the machine), in folders given to
// it; the clients and the test itself stay the test's user, which may reach every socket.
// A compositor that cannot start makes the test program end with kSkipExitCode and the reason,
// which CTest reports as skipped (the test's SKIP_RETURN_CODE), never as passed.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

#include <sys/types.h>

class WaylandSession {
public:
    enum class Compositor { sway };
    static constexpr int kSkipExitCode = 77;

    // One session for the whole test program, started at its first use (or the program ends as
    // skipped) and ended after the last test; this process is pointed at it.
    static WaylandSession& shared(Compositor compositor = Compositor::sway);

    WaylandSession() = default;
    ~WaylandSession();
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    // Starts the compositor (one output of 1280×720) and the bus; false with reason() when not.
    bool start(Compositor compositor = Compositor::sway);
    // Why start() failed.
    QString reason() const { return m_reason; }
    // When the session did not start: prints the reason and ends the test program as skipped.
    void startOrSkip(Compositor compositor = Compositor::sway);

    // The absolute path of the compositor's Wayland socket (what WAYLAND_DISPLAY may hold).
    QString display() const { return m_display; }
    // The compositor's own IPC socket, where it has one (sway).
    QString ipcSocket() const { return m_ipcSocket; }
    QString busAddress() const { return m_busAddress; }
    // What a client of the session runs with: the display, the bus, a runtime folder of its
    // own user's, and the compositor's IPC socket.
    QProcessEnvironment clientEnvironment() const;
    // Points this process at the session (the program's own forms read these variables).
    void enterFromThisProcess() const;

    // Opens a client in the session; it is ended with the session. Null when it did not start.
    QProcess* open(const QString& program, const QStringList& arguments,
                   const QProcessEnvironment& extra = QProcessEnvironment());
    // A terminal window (foot) with this Wayland app id.
    QProcess* openTerminal(const QString& appId);
    // A Qt window on Qt's Wayland platform whose desktop-file name (its app id) is `appId`,
    // filled with `colour` (#rrggbb); one window per title in `titles` when there are any.
    QProcess* openQtWindow(const QString& appId, const QString& colour, const QStringList& titles = {});

    // Runs a compositor command (sway: swaymsg); its output, or none when it failed.
    std::optional<QByteArray> command(const QString& text, const QString& type = QStringLiteral("command"));
    // Waits until a window with this app id is mapped (sway: in the tree); false after `seconds`.
    bool waitForWindow(const QString& appId, double seconds = 20);
    // Focuses the window with this app id.
    bool focus(const QString& appId);

private:
    bool fail(const QString& reason);
    // Ends the session's processes and removes its folders.
    void stop();
    bool prepareFolders();
    bool startBus();
    bool startSway();
    void launchAsSessionUser(QProcess& process, const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment);

    QString m_reason;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_runtime;        // the compositor user's runtime folder
    QString m_clientRuntime;  // the clients' runtime folder
    QString m_home;
    uid_t m_uid = 0;  // the compositor's user
    gid_t m_gid = 0;
    bool m_demote = false;
    QString m_display;
    QString m_ipcSocket;
    QString m_busAddress;
    QProcess m_bus;
    QProcess m_compositor;
    std::vector<std::unique_ptr<QProcess>> m_clients;
};
