#include "app/AppDelegate.h"

#include "actions/ActionExecutor.h"
#include "actions/imagework/ImageFiles.h"
#include "app/Components.h"
#include "app/NamedActions.h"
#include "base/AtomicFile.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/CPUWatchdog.h"
#include "diagnostics/CrashReporter.h"
#include "diagnostics/DebugLog.h"
#include "platform/session/SessionNotes.h"
#include "input/permission/AccessibilityPermission.h"
#include "input/tap/EventTap.h"
#include "platform/Platform.h"
#include "platform/alerts/Alerts.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/launcher/ProcessLauncher.h"
#include "platform/loginitem/LaunchAtLogin.h"
#include "platform/movecheck/MoveCheck.h"
#include "platform/paths/Paths.h"
#include "platform/preferences/Preferences.h"
#include "platform/screens/Screens.h"
#include "platform/session/SessionEvents.h"
#include "platform/systemlog/SystemLog.h"
#include "platform/updater/Updater.h"
#include "screenshots/annotation/ImageEncoding.h"
#include "shell/ShellHooks.h"
#include "shell/SoftwareUpdateState.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

using namespace std::chrono_literals;

namespace {

const QString kCategory = QStringLiteral("AppDelegate");
// Long enough for the status item to be drawn first.
constexpr auto kImageWriterCheckDelay = 1s;

// Taken when the program is loaded, before anything of it writes a file.
const QDateTime kProcessStart = QDateTime::currentDateTimeUtc();

}  // namespace

AppDelegate::AppDelegate(Components& components, Launch launch, QObject* parent)
    : QObject(parent), m_components(components), m_launch(std::move(launch))
{
    m_components.createStatusItem();
    Updater& updater = m_components.platform.shell.updater;
    updater.start(*m_components.softwareUpdateState);
    m_components.softwareUpdateState->setUpdater(&updater);
    m_components.platform.shell.launchAtLogin.migrateIfNeeded();
}

void AppDelegate::step(int number)
{
    if (onStep)
        onStep(number);
}

void AppDelegate::logUnavailable(const QString& what)
{
    m_components.debugLog->logLine(DebugLogCategory::app, what + QStringLiteral(" is not available yet"),
                                   false);
}

void AppDelegate::removeStrayTemporaryFiles()
{
    // A rewrite cut short (a kill, a power loss) leaves its temporary file beside the file it
    // was replacing; those from before this process are no write in progress.
    // A configuration file that is a link is written at the end of its chain of links, so the
    // temporary file is there.
    const QString configuration = m_components.configuration->configurationPath();
    QStringList folders{QFileInfo(configuration).absolutePath(),
                        m_components.platform.system.paths.configFolder() + QStringLiteral("/tervalin")};
    if (const QString end = QFileInfo(configuration).canonicalFilePath(); !end.isEmpty())
        folders << QFileInfo(end).absolutePath();
    if (const std::optional<QString> logs = m_components.debugLog->logsFolder()) {
        folders << *logs
                << *logs + QLatin1Char('/') + diagnosticsFolderName(DiagnosticsFolder::failedCaptures);
    }
    folders.removeDuplicates();
    for (const QString& folder : folders) {
        if (const int removed = ::removeStrayTemporaryFiles(folder, kProcessStart); removed > 0) {
            m_components.debugLog->logLine(DebugLogCategory::app,
                                           QStringLiteral("removed %1 stray temporary file(s) in %2")
                                               .arg(removed)
                                               .arg(folder),
                                           false);
        }
    }
}

void AppDelegate::applicationDidFinishLaunching()
{
    Platform& platform = m_components.platform;
    ShellHooks& hooks = *m_components.hooks;
    step(1);
    m_components.debugLog->startLog();
    for (const QString& note : sessionNotes())
        m_components.debugLog->logLine(DebugLogCategory::app, note, true);
    removeStrayTemporaryFiles();
    // A missing image writer makes saving to its format fail; the log says so soon after the
    // start-up. Asking loads every image-format plug-in, which would hold the start-up for
    // tens of milliseconds.
    QPointer<AppDelegate> self(this);
    platform.system.scheduler.schedule(kImageWriterCheckDelay, [self] {
        if (self)
            logMissingImageWriters(*self->m_components.debugLog);
    });
    m_components.crashReporter->install();
    step(2);
    m_components.cpuWatchdog->start();
    step(3);
    if (hooks.createLanguageManager)
        hooks.createLanguageManager();
    else
        logUnavailable(QStringLiteral("the language manager"));
    step(4);
    AccessibilityPermission& permission = *m_components.accessibilityPermission;
    connect(&permission, &AccessibilityPermission::accessibilityPermissionGranted, this,
            &AppDelegate::handleAccessibilityPermissionGranted);
    connect(&permission, &AccessibilityPermission::accessibilityPermissionRevoked, this,
            &AppDelegate::handleAccessibilityPermissionRevoked);
    step(5);
    if (platform.shell.moveCheck.run() == MoveCheckAnswer::relaunching)
        return;
    step(6);
    if (hooks.networkAvailable && hooks.networkAvailable()) {
        if (hooks.recordInstallation)
            hooks.recordInstallation();
        if (hooks.runVersionCheck)
            hooks.runVersionCheck();
    } else {
        m_components.debugLog->logLine(
            DebugLogCategory::app,
            QStringLiteral("the network is unavailable: no installation record and no version check"), false);
    }
    step(7);
    QPointer<SoftwareUpdateState> updates(m_components.softwareUpdateState.get());
    platform.system.scheduler.schedule(300s, [updates] {
        if (updates)
            updates->checkForUpdatesInBackgroundIfNeeded();
    });
    step(8);
    // The permission monitor was made with the components and polls from then on.
    // Off the main thread: the input devices are taken meanwhile, and pass input unchanged
    // until the configuration arrives.
    m_components.configuration->loadConfigurationInBackground();
    step(9);
    observeSessionChanges();
    step(10);
    startAccessibilityDependentServices();
    step(11);
    if (hooks.startRecognitionWarmup)
        hooks.startRecognitionWarmup();
    else
        logUnavailable(QStringLiteral("the text-recognition warm-up"));
    step(12);
    const CommandLine& commandLine = m_launch.commandLine;
    if (commandLine.showSettings)
        bringSettingsWindowForward();
    step(13);
    m_components.crashReporter->promptIfNew();
    step(14);
    // The home window opens unless this launch, or another one while this one started, asked
    // for something else: the settings window is then the one in front, and the actions'
    // windows (an area to choose, a picker that pastes into the window that was in front) come
    // first. (A window shown after another one takes the focus from it once it is mapped.)
    if (!commandLine.showSettings && !m_pendingSettingsWindow && commandLine.actions.isEmpty() &&
        m_pendingActions.isEmpty())
        activateAndShowHomeWindow();
    m_finishedLaunching = true;
    if (std::exchange(m_pendingSettingsWindow, false))
        bringSettingsWindowForward();
    // What was handed over before the start-up ended (by another launch), then what this
    // launch's own command line asks for.
    for (const OpenedImage& opened : std::exchange(m_pendingImages, {}))
        showEditor(opened.image, opened.path);
    if (!commandLine.files.isEmpty())
        (void)openUrls(commandLine.files);
    for (const QString& name : std::exchange(m_pendingActions, {}) + commandLine.actions)
        runNamedAction(name);
}

void AppDelegate::bringSettingsWindowForward()
{
    if (m_components.hooks->showSettingsWindow)
        m_components.hooks->showSettingsWindow();
    else
        logUnavailable(QStringLiteral("the settings window"));
}

void AppDelegate::activateAndShowHomeWindow()
{
    if (m_components.hooks->showHomeWindow)
        m_components.hooks->showHomeWindow();
    else
        logUnavailable(QStringLiteral("the home window"));
}

void AppDelegate::applicationWillTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    // A change made in the last moments before quitting still reaches the file; a failure is
    // logged, since an alert now would keep the program from quitting.
    ConfigurationState& configuration = *m_components.configuration;
    if (configuration.isSavePending())
        (void)configuration.saveConfiguration(ConfigurationState::SaveFailure::logOnly);
    stopAccessibilityDependentServices();
    m_components.debugLog->logLine(DebugLogCategory::app, QStringLiteral("terminate"), true);
    m_components.platform.system.preferences.set(QStringLiteral("DebugLog.wasRunning"), false);
    // Written before static objects go; a line logged after this goes to standard error.
    m_components.debugLog->stopLog();
}

bool AppDelegate::hasVisibleWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        const Qt::WindowType type = window->windowType();
        // Windows that bypass the window manager do not count: the system tray embeds the status
        // item's icon as one, shown for as long as the program runs.
        const bool unmanaged = window->windowFlags().testFlag(Qt::BypassWindowManagerHint);
        return window->isVisible() && !window->isMinimized() && !unmanaged &&
               (type == Qt::Window || type == Qt::Dialog);
    });
}

bool AppDelegate::applicationShouldHandleReopen()
{
    const ShellHooks& hooks = *m_components.hooks;
    const bool visible = hooks.hasVisibleWindow ? hooks.hasVisibleWindow() : hasVisibleWindows();
    if (visible)
        return true;
    activateAndShowHomeWindow();
    return false;
}

QStringList AppDelegate::openUrls(const QList<QUrl>& urls)
{
    QStringList failures;
    for (const QUrl& url : urls) {
        Result<QImage> image = readImageFile(url);
        if (!image)
            failures << image.message();
        else if (m_finishedLaunching)
            showEditor(*image, url.toLocalFile());
        else
            m_pendingImages.append({url.toLocalFile(), std::move(image).value()});
    }
    if (!failures.isEmpty())
        alertUnopenedFiles(failures);
    return failures;
}

void AppDelegate::showSettingsWindow()
{
    if (m_finishedLaunching)
        bringSettingsWindowForward();
    else
        m_pendingSettingsWindow = true;
}

void AppDelegate::runNamedAction(const QString& name)
{
    const std::optional<MappingAction> action = NamedActions::find(name);
    if (!action) {
        note(SystemLogLevel::Error, NamedActions::unknownNameMessage(name));
        return;
    }
    if (!m_finishedLaunching) {
        m_pendingActions << name;
        return;
    }
    // On a later turn: the caller (a bus call, the start-up) has its answer first.
    QTimer::singleShot(0, this, [this, action = *action] {
        Platform& platform = m_components.platform;
        const EventLog log(platform.system.systemLog,
                           AppInfoManager(platform.system.appInfo).bundleIdentifier(),
                           QStringLiteral("ActionExecutor"));
        m_components.actionExecutor->runAction(action, log);
    });
}

void AppDelegate::checkForUpdates(QObject* sender)
{
    m_components.platform.shell.updater.checkForUpdates(sender);
}

void AppDelegate::startAccessibilityDependentServices()
{
    m_components.startInputServices();
    PreferenceStore& preferences = *m_components.preferenceStore;
    ShellHooks& hooks = *m_components.hooks;
    if (preferences.value(PreferenceKeys::enableClipboardHistory)) {
        if (hooks.startClipboardTracking)
            hooks.startClipboardTracking();
        else
            logUnavailable(QStringLiteral("the clipboard history"));
    }
    if (preferences.value(PreferenceKeys::enableScreenshotManagement)) {
        if (hooks.startScreenshotPruner)
            hooks.startScreenshotPruner();
        else
            logUnavailable(QStringLiteral("the screenshot pruner"));
    }
}

void AppDelegate::stopAccessibilityDependentServices()
{
    m_components.stopInputServices();
    if (m_components.hooks->stopClipboardTracking)
        m_components.hooks->stopClipboardTracking();
}

void AppDelegate::note(SystemLogLevel level, const QString& message, const QString& debugLine, bool notable)
{
    Platform& platform = m_components.platform;
    platform.system.systemLog.write(AppInfoManager(platform.system.appInfo).bundleIdentifier(), kCategory,
                                    level, message);
    if (!debugLine.isEmpty())
        m_components.debugLog->logLine(DebugLogCategory::app, debugLine, notable);
}

void AppDelegate::handleAccessibilityPermissionGranted()
{
    note(SystemLogLevel::Info,
         QStringLiteral("Input access granted, starting the services that need it"),
         QStringLiteral("input access granted"), true);
    m_components.startEventTap();
}

void AppDelegate::handleAccessibilityPermissionRevoked()
{
    note(SystemLogLevel::Info, QStringLiteral("Input access revoked, removing the event tap"),
         QStringLiteral("input access revoked"), true);
    if (m_components.eventTap)
        m_components.eventTap->stop();
    relaunchForAccessibility();
}

void AppDelegate::observeSessionChanges()
{
    Platform& platform = m_components.platform;
    QPointer<AppDelegate> self(this);
    m_session = platform.shell.session.observe([self](SessionChange change) {
        if (!self)
            return;
        switch (change) {
        case SessionChange::resignedActive:
            self->note(SystemLogLevel::Info, QStringLiteral("Session inactive"),
                       QStringLiteral("session inactive"));
            self->stopAccessibilityDependentServices();
            break;
        case SessionChange::becameActive:
            self->note(SystemLogLevel::Info, QStringLiteral("Session active"),
                       QStringLiteral("session active"));
            self->startAccessibilityDependentServices();
            break;
        case SessionChange::didWake:
            if (self->m_components.hooks->recognitionWake)
                self->m_components.hooks->recognitionWake();
            break;
        }
    });
}

QString AppDelegate::relaunchScript(qint64 pid)
{
    // The path is never part of the script: the shell gets it as $0.
    return QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 0.2; done; exec \"$0\"").arg(pid);
}

void AppDelegate::relaunchForAccessibility()
{
    if (m_relaunching)
        return;
    Platform& platform = m_components.platform;
    const LaunchRequest request{
        .program = QStringLiteral("/bin/sh"),
        .arguments = {QStringLiteral("-c"), relaunchScript(m_launch.processIdentifier),
                      m_launch.executablePath},
        .standardOutputFile = {},
    };
    Result<std::shared_ptr<LaunchedProcess>> launched = platform.system.launcher.launch(request);
    if (!launched) {
        note(SystemLogLevel::Error, QStringLiteral("Failed to relaunch: %1").arg(launched.message()));
        return;
    }
    m_relaunching = true;
    m_components.debugLog->logLine(DebugLogCategory::app,
                                   QStringLiteral("relaunch to ask for accessibility again"), true);
    if (m_launch.terminate)
        m_launch.terminate();
}

Result<QImage> AppDelegate::readImageFile(const QUrl& url)
{
    const auto failure = [this, &url](const QString& why) {
        note(SystemLogLevel::Error,
             QStringLiteral("Failed to load image from %1").arg(url.toDisplayString()));
        //: %1 is a file's path or address, %2 the reason, which starts in lower case.
        return Result<QImage>::failure(
            tr("Could not open \"%1\": %2")
                .arg(url.isLocalFile() ? url.toLocalFile() : url.toDisplayString(), why));
    };
    // Only local files: nothing is fetched for anyone.
    if (!url.isLocalFile())
        return failure(tr("only files on this computer open."));
    const QFileInfo file(url.toLocalFile());
    if (!file.exists())
        return failure(tr("there is no such file."));
    if (file.isDir())
        return failure(tr("it is a folder."));
    if (!file.isReadable())
        return failure(tr("it may not be read."));
    // Within the decoding limits: a file over them opens no editor.
    Result<QImage> decoded = loadImageFile(file.filePath());
    if (!decoded)
        return failure(decoded.message());
    return std::move(decoded).value();
}

void AppDelegate::showEditor(const QImage& image, const QString& path)
{
    const QPointF pointer = m_components.platform.desktop.screens.pointerLocation().value_or(QPointF());
    if (m_components.hooks->openEditor)
        m_components.hooks->openEditor(image, pointer, path, true);
    else
        logUnavailable(QStringLiteral("the screenshot editor"));
}

Status AppDelegate::openImageInEditor(const QUrl& url)
{
    const Result<QImage> image = readImageFile(url);
    if (!image)
        return Status::failure(image.message());
    showEditor(*image, url.toLocalFile());
    return {};
}

void AppDelegate::alertUnopenedFiles(const QStringList& lines)
{
    QTimer::singleShot(0, this, [this, lines] {
        m_components.platform.desktop.alerts.runModal(
            {.style = AlertStyle::warning,
             .title = lines.size() == 1 ? tr("The file could not be opened")
                                        : tr("%n files could not be opened", nullptr, int(lines.size())),
             .text = lines.join(u'\n'),
             .buttons = {tr("OK")}});
    });
}
