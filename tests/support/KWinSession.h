#pragma once

// A private, headless KWin session for tests: `kwin_wayland --virtual` with no screen and no
// input devices, a session bus of its own, and the Qt windows a test opens in it; all of it
// ends with the session, and with the test process should that die.
//
// KWin will not run from its installed binary here (it carries a file capability that exec
// refuses), so the session runs a copy without it. Under root (as CI runs) KWin and its
// folders belong to a user id of the tests' own with no account on the machine; the bus then
// takes anonymous clients, since it cannot look that user up. The test and its windows stay
// the test's user. A KWin that cannot start makes the test program end with kSkipExitCode
// and the reason, which CTest reports as skipped, never as passed.
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <vector>

#include <sys/types.h>

// How a KWin session starts.
struct KWinSessionOptions {
    // OpenGL compositing through Mesa's software rasteriser, which KWin's screenshot interface
    // needs; else KWin paints with QPainter.
    bool openGL = false;
    // Desktop entries among KWin's user's applications: file name → content.
    std::map<QString, QByteArray> applications;
};

class KWinSession {
public:
    static constexpr int kSkipExitCode = 77;

    KWinSession() = default;
    ~KWinSession();
    KWinSession(const KWinSession&) = delete;
    KWinSession& operator=(const KWinSession&) = delete;

    using Options = KWinSessionOptions;

    // Starts the bus and KWin (one virtual output of 1024×768); false with reason() when not.
    bool start(const Options& options = {});
    QString reason() const { return m_reason; }
    // When the session did not start: prints the reason and ends the test program as skipped.
    void startOrSkip(const Options& options = {});

    // The session's bus, connected from this process.
    QDBusConnection bus() const;
    QString busAddress() const { return m_busAddress; }
    // The absolute path of KWin's Wayland socket.
    QString display() const { return m_display; }

    // A Qt window on Qt's Wayland platform whose desktop-file name (its app id) is `appId`;
    // ended with the session. Null when it did not start. `arguments` follow the app id (see
    // WaylandTestWindow.cpp: a colour #rrggbb, or empty for none, then more).
    QProcess* openWindow(const QString& appId, const QStringList& arguments = {});
    // A client of the session (its display and bus), ended with the session; as KWin's own user
    // when `asKWinUser` (which KWin trusts as it trusts the programs of a user's session).
    // Null when it did not start. Clients that have ended are let go at the next open().
    // `extra` is added to the client's environment.
    QProcess* open(const QString& program, const QStringList& arguments, bool asKWinUser = false,
                   QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel,
                   const QProcessEnvironment& extra = QProcessEnvironment());
    // Waits until KWin manages a window with this app id; false after `seconds`.
    bool waitForWindow(const QString& appId, double seconds = 20);
    // Runs a KWin script of the test's own to its end (KWin's scripting API: `workspace`);
    // `%1` in it is free for the caller. False when KWin refused it.
    bool runScript(const QString& source);
    // What KWin printed so far.
    QByteArray kwinOutput() const;

private:
    bool fail(const QString& reason);
    bool startBus();
    bool startKWin(bool openGL);

    QString m_reason;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_runtime;        // KWin's runtime folder
    QString m_clientRuntime;  // the windows' runtime folder
    QString m_home;
    uid_t m_uid = 0;  // KWin's user
    gid_t m_gid = 0;
    bool m_demote = false;
    QString m_display;
    QString m_busAddress;
    QString m_busName;
    QProcess m_bus;
    QProcess m_kwin;
    std::vector<std::unique_ptr<QProcess>> m_windows;
    int m_scripts = 0;
};
