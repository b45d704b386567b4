#pragma once

#include <QDBusConnection>
#include <QString>

#include <atomic>
#include <functional>

class QDBusMessage;
class QDBusServiceWatcher;

// Keeps one script of the program's running in KWin, loaded over D-Bus (org.kde.KWin
// /Scripting) from a file only its user may write, and loaded again whenever KWin comes back
// on the bus. Tells whether a call came from KWin, the only peer whose calls a script's
// receiver may take. Lives on the thread that makes it, which must run an event loop.
class KWinScriptHost {
public:
    struct Options {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // The name KWin knows the script by: one copy, replaced at each load.
        QString pluginName;
        // The script's text, asked at each load.
        std::function<QString()> source;
        // What is missing while the script does not run, to begin the log lines with.
        QString withoutIt;
        // What the script gives, for the log line once it runs.
        QString withIt;
        // Called when a loaded script is about to run (KWin started or came back), before any
        // call of it can come.
        std::function<void()> loaded = {};
    };

    explicit KWinScriptHost(Options options);
    ~KWinScriptHost();
    KWinScriptHost(const KWinScriptHost&) = delete;
    KWinScriptHost& operator=(const KWinScriptHost&) = delete;

    // Watches KWin and loads the script when it is on the bus, without waiting for the bus's or
    // KWin's answers. Call once the receiver of the script's calls is registered.
    void begin();
    // Takes the script out of KWin, which would otherwise go on calling a program that is
    // gone; once is enough.
    void end();

    // Whether the script runs in KWin now; any thread.
    bool running() const { return m_running.load(); }
    // Whether the message was sent by the owner of KWin's bus name.
    bool fromKWin(const QDBusMessage& message) const;

    static const QString& service();
    // Functions the program's scripts share, to put before a script's own text, each written
    // for KWin 6 and for KWin 5 (which names windows "clients" and numbers workspaces and
    // monitors), the form chosen once by the API KWin offers (`kwin6`):
    //   idOf(w)            the script's number for a window (1, 2, ...), kept while it lives
    //   windows()          the windows, back to front
    //   activeWindow(), setActiveWindow(w)
    //   onCurrentDesktop(w) whether the window is on the current workspace
    //   monitors()         the monitors, as workspace.clientArea() takes them
    //   windowAdded, windowRemoved, windowActivated   the workspace's signals
    //   desktopsChanged    the name of a window's signal when its workspaces change
    //   follow(signals, changed, removed)
    //                      calls changed() when one of the windows' signals named in `signals`
    //                      fires, for the windows there now and to come, and when a window comes
    //                      or goes; removed(w) first when one goes
    static QString sharedFunctions();

private:
    void load();

    Options m_options;
    QDBusServiceWatcher* m_watcher = nullptr;
    QString m_kwin;  // KWin's unique name on the bus
    std::atomic<bool> m_running{false};
    bool m_ended = false;
    int m_attempts = 0;  // loads tried again while KWin starts
    int m_loads = 0;     // loads begun: only the newest goes on
};
