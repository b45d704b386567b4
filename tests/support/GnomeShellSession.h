#pragma once

// A private, headless GNOME Shell session for tests: `gnome-shell --headless --wayland` with
// one virtual monitor of 1280×720, a session bus and a system bus of its own, a home whose
// settings enable the extensions the test installs, and the Qt windows a test opens in it;
// all of it ends with the session, and with the test process should that die.
//
// Under root (as CI runs) the shell and its folders belong to a user id of the tests' own with
// no account on the machine; the buses then take anonymous clients. The settings are a key
// file (GSETTINGS_BACKEND=keyfile): no dconf service runs on the private bus. A session
// extension of the tests' own lets a test find, raise, maximise and keep above the windows.
// A shell that cannot start makes the test program end with kSkipExitCode and the reason,
// which CTest reports as skipped, never as passed.
#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

#include <sys/types.h>

class GnomeShellSession {
public:
    static constexpr int kSkipExitCode = 77;

    // Under root, makes the whole test program the shell's user (one with no account), as a
    // user's programs are: the program's extension answers only processes whose executable it
    // can read, which another user's are not. Before the test makes files of its own.
    static void becomeSessionUserIfRoot();

    GnomeShellSession() = default;
    ~GnomeShellSession();
    GnomeShellSession(const GnomeShellSession&) = delete;
    GnomeShellSession& operator=(const GnomeShellSession&) = delete;

    // The folder the shell reads the user's extensions from; install them before start().
    QString extensionsFolder() const;
    // Makes the session's folders; then install extensions, then start().
    bool prepare();
    // Starts the buses and the shell with `extensions` enabled (and the test's own); false
    // with reason() when not.
    bool start(const QStringList& extensions);
    QString reason() const { return m_reason; }
    // Both steps; when the session did not start: prints the reason and ends the test
    // program as skipped. `install` writes the extensions into extensionsFolder(), in the form
    // the shell of the major version it is given loads.
    void startOrSkip(const std::function<bool(const QString& folder, int shellVersion)>& install,
                     const QStringList& extensions);
    // The installed shell's major version, once prepared.
    int shellVersion() const { return m_shellVersion; }

    // The session's bus, connected from this process.
    QDBusConnection bus() const;
    QString busAddress() const { return m_busAddress; }

    // A Qt window on Qt's Wayland platform whose app id is `appId`, filled with `colour`
    // (#rrggbb) when one is given; `windows` of them in one process, titled with the app id
    // alone, or with the app id and their number (from 1) when there are more; copying `copied`, when given, to the clipboard each time
    // one of them gets the focus. Ended with the session; null when it did not start.
    QProcess* openWindow(const QString& appId, const QString& colour = {}, int windows = 1,
                         const QString& copied = {});
    // Another client of the session (a desktop service), with the windows' environment and the
    // session's home and settings; ended with the session; null when it did not start.
    QProcess* startClient(const QString& program, const QStringList& arguments = {});
    // The environment of the session's windows: its display, bus and runtime folder.
    QProcessEnvironment clientEnvironment() const;
    // Does `action` to the window of `appId` ("activate", "maximize", "above", "below"), puts
    // the pointer in the middle of the screen ("point") or 100 pixels left of it ("point
    // aside"), or asks ("has", "focused",
    // "maximized", "kept above", "on top": the topmost window, "pointed", "normal": an ordinary
    // window with a task-bar entry, "title TEXT"); false when the
    // shell has no such window.
    bool window(const QString& appId, const QString& action);
    // Does `action` to the window of `appId` until `done` says it took ("activate" until
    // "focused", "maximize" until "maximized", "point" until "pointed"); false after 20 s.
    bool settle(const QString& appId, const QString& action, const QString& done);
    // Waits until the shell manages a window with this app id; false after `seconds`.
    bool waitForWindow(const QString& appId, double seconds = 30);
    // Enables or disables an extension as the Extensions application does; false when the
    // shell refused.
    bool setExtensionEnabled(const QString& uuid, bool enabled);
    // The shell's process.
    qint64 shellProcessId() const { return m_shell.processId(); }
    // What the shell printed so far.
    QByteArray shellOutput() const;

private:
    bool fail(const QString& reason);
    bool startBuses();
    bool startShell();

    QString m_reason;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_runtime;        // the shell's runtime folder
    QString m_clientRuntime;  // the windows' runtime folder
    QString m_home;
    int m_shellVersion = 0;
    uid_t m_uid = 0;  // the shell's user
    gid_t m_gid = 0;
    bool m_demote = false;
    QString m_display;
    QString m_busAddress;
    QString m_systemBusAddress;
    QString m_busName;
    QProcess m_bus;
    QProcess m_systemBus;
    QProcess m_shell;
    std::vector<std::unique_ptr<QProcess>> m_windows;
};
