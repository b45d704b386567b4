#pragma once

#include "app/CommandLine.h"
#include "base/Result.h"
#include "base/Subscription.h"
#include "platform/systemlog/SystemLog.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class Components;

// Start-up and quit of the program, its services as the session and the input permission
// come and go, and its answers to a second launch.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    struct Launch {
        // What the process's command line asks for.
        CommandLine commandLine;
        // The program's absolute path, taken at start; a relaunch starts it again.
        QString executablePath;
        qint64 processIdentifier = 0;
        // Ends the event loop through the normal quit path.
        std::function<void()> terminate;
    };

    // Makes the status item first, then starts the updater with the update state as its
    // delegate, then runs the launch-at-login migration.
    AppDelegate(Components& components, Launch launch, QObject* parent = nullptr);

    // The start-up sequence, in its fixed order.
    void applicationDidFinishLaunching();
    // The quit order: stop the services, then the last log lines, then mark the run clean,
    // then stop the log.
    void applicationWillTerminate();
    // Another launch asked the program to come forward: the home window when none of the
    // program's windows is visible. Answers whether windows were visible.
    bool applicationShouldHandleReopen();
    // Another launch (or this one's own command line) handed over files: each is read now and
    // opens in its own editor, at once or, before the start-up has ended, when it ends. Answers
    // one line for each file that could not be opened, naming it and saying why; the same
    // lines are shown together in one alert on a later turn (so that a caller's answer is not
    // held up by it).
    QStringList openUrls(const QList<QUrl>& urls);
    // Another launch asked for the settings window: brought to the front, now or once the
    // start-up has ended.
    void showSettingsWindow();
    // Another launch (or this one's own command line) or the desktop asked for an action of
    // NamedActions: it runs on a later turn of the main loop, never before the start-up has
    // ended. An unknown name is logged and skipped.
    void runNamedAction(const QString& name);
    // The update check a user asked for; `sender` is the item that asked.
    void checkForUpdates(QObject* sender);

    void startAccessibilityDependentServices();
    void stopAccessibilityDependentServices();
    void handleAccessibilityPermissionGranted();
    void handleAccessibilityPermissionRevoked();
    void observeSessionChanges();
    void relaunchForAccessibility();
    // Reads the image of `url` and opens it in an editor; the failure says why it could not.
    Status openImageInEditor(const QUrl& url);

    // The shell script of the relaunch: waits for `pid` to end, then runs its $0.
    static QString relaunchScript(qint64 pid);
    // Whether the program shows a window (a popover, the menu, a tool panel or the tray icon do
    // not count).
    static bool hasVisibleWindows();

    bool hasFinishedLaunching() const { return m_finishedLaunching; }
    // Called with the number of each start-up step (1 to 14) as it begins.
    std::function<void(int step)> onStep;

private:
    void step(int number);
    // A line in the system log under this class's category, and one in the debug log when
    // `debugLine` is not empty.
    void note(SystemLogLevel level, const QString& message, const QString& debugLine = {},
              bool notable = false);
    // Removes the temporary files that earlier runs left in the program's own folders.
    void removeStrayTemporaryFiles();
    void logUnavailable(const QString& what);
    void activateAndShowHomeWindow();
    void bringSettingsWindowForward();
    // The image of a local file, or why there is none (also logged).
    Result<QImage> readImageFile(const QUrl& url);
    void showEditor(const QImage& image, const QString& path);
    void alertUnopenedFiles(const QStringList& lines);

    Components& m_components;
    Launch m_launch;
    bool m_finishedLaunching = false;
    bool m_terminated = false;
    bool m_relaunching = false;
    struct OpenedImage {
        QString path;
        QImage image;
    };
    // What was asked for before the start-up ended.
    QList<OpenedImage> m_pendingImages;
    QStringList m_pendingActions;
    bool m_pendingSettingsWindow = false;
    Subscription m_session;
};
