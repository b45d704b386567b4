/*
 * Holds what the home window shows, apart from its widgets: the navigation path and the conditions
 * and texts of the banners. Changes in the services end in devicesChanged or bannersChanged, after
 * which listeners read the lists, flags and texts afresh. Opening a device or the default mouse
 * first records the selection in the device state and then pushes an item. Two findings are kept
 * between signals: the device that another program holds, and the conflicting program that is
 * running. Turning on the helper has a state of its own, led from runHelperSetup to
 * helperSetupEnded.
 */
#include "shell/home/HomeViewState.h"

#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/DebugLog.h"
#include "input/devices/DeviceManager.h"
#include "input/permission/AccessibilityPermission.h"
#include "base/MainQueue.h"
#include "platform/compositorhelper/CompositorHelper.h"
#include "platform/launcher/ProcessLauncher.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/eventtap/EventTaps.h"
#include "platform/runningapps/RunningApplications.h"
#include "platform/updater/Updater.h"
#include "platform/workspace/Workspace.h"
#include "ui/state/DeviceState.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/VersionRequirement.h"
#include "ui/kit/ConflictingPrograms.h"

HomeViewState::HomeViewState(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    connect(&m_services.deviceManager, &DeviceManager::devicesChanged, this, &HomeViewState::devicesChanged);
    connect(&m_services.accessibilityPermission, &AccessibilityPermission::isGrantedChanged, this,
            &HomeViewState::bannersChanged);
    connect(&m_services.softwareUpdateState, &SoftwareUpdateState::updateAvailableChanged, this,
            &HomeViewState::bannersChanged);
    connect(&m_services.softwareUpdateState, &SoftwareUpdateState::availableVersionChanged, this,
            &HomeViewState::bannersChanged);
    connect(&m_services.versionCheckState, &VersionRequirement::requiresUpdateChanged, this,
            &HomeViewState::bannersChanged);
    m_forceOutOfDate = m_services.preferences.observe<bool>(PreferenceKeys::forceOutOfDateMode,
                                                            [this](bool, bool) { emit bannersChanged(); });
    m_busyDevices = m_services.eventTaps.observeBusyDevices([this] { followBusyDevices(); });
    // Called once by hand so that a device held before this object existed is noticed too.
    followBusyDevices();
    // The configuration and the compositor helper are optional; without them their banners stay
    // off.
    if (m_services.configuration)
        connect(m_services.configuration, &ConfigurationState::readStateChanged, this, &HomeViewState::bannersChanged);
    if (m_services.compositorHelper)
        m_helper = m_services.compositorHelper->observe([this] { emit bannersChanged(); });
}

// Follows only the first busy device and knows it by name. While that name stays first, repeated
// reports return before the holder is looked up and logged; another name in front starts a new
// lookup, and an empty list clears the finding.
void HomeViewState::followBusyDevices()
{
    const std::vector<EventTaps::BusyDevice> busy = m_services.eventTaps.busyDevices();
    if (busy.empty()) {
        if (m_busy) {
            m_busy.reset();
            emit bannersChanged();
        }
        return;
    }
    const EventTaps::BusyDevice& first = busy.front();
    if (m_busy && m_busy->device == first.name)
        return;
    const std::optional<RunningProgram> holder = m_services.runningApplications.deviceHolder(first.devnode);
    // Three outcomes are possible: no holder found, a holder that is not a listed program, and a
    // listed one. otherVendorText words each differently, and only the last has instructions to
    // show.
    const ConflictingProgram* program = holder ? ::conflictingProgram(holder->executable) : nullptr;
    m_busy = BusyDevice{first.name, holder ? std::optional(holder->executable) : std::nullopt, program};
    m_services.debugLog.logLine(
        DebugLogCategory::err,
        QStringLiteral("device held by another program device=\"") + first.name +
            QStringLiteral("\" holder=") +
            (holder ? holder->executable + QLatin1Char('/') + QString::number(holder->pid)
                    : QStringLiteral("?")),
        true);
    emit bannersChanged();
}

HomeViewState::~HomeViewState() = default;

std::vector<DeviceDisplayable> HomeViewState::displayableDevices() const
{
    return buildDisplayableDevices(m_services.deviceManager.devices());
}

void HomeViewState::push(const DeviceDisplayable& item)
{
    m_navigationPath.append(item);
    emit navigationChanged();
}

void HomeViewState::popPage()
{
    // At the grid there is nothing to pop, and no signal is sent.
    if (m_navigationPath.isEmpty())
        return;
    m_navigationPath.removeLast();
    emit navigationChanged();
}

// Picks the page for the first showing. A current mouse opens its own page; otherwise a connected
// mouse leaves the grid in front, and with no mouse the default mouse opens. So a current trackpad
// alone leads to the default mouse, but a current trackpad beside a mouse leads to the grid. A
// path that already has an item is left as it is.
void HomeViewState::openInitialDestination()
{
    if (!m_navigationPath.isEmpty())
        return;
    const DevicePtr& current = m_services.deviceState.currentDevice();
    if (current && !isTrackpad(*current)) {
        push({current});
        return;
    }
    for (const DevicePtr& device : m_services.deviceManager.devices()) {
        if (!isTrackpad(*device))
            return;
    }
    m_services.deviceState.setDefaultMouseSelected(true);
    push({DefaultMouse{}});
}

// Uses translated titles for the two default items instead of their name fields, which are fixed
// English strings.
QString HomeViewState::pageTitle(const DeviceDisplayable& item)
{
    if (const DevicePtr* device = item.device())
        return deviceDisplayName(**device);
    if (item.isDefaultMouse())
        return tr("Default Mouse");
    return tr("Keyboard");
}

void HomeViewState::openDevice(const DevicePtr& device)
{
    const PointerDevice& pointer = device->pointerDevice();
    const std::optional<qint64> buttons = pointer.buttonCount();
    m_services.debugLog.logLine(
        DebugLogCategory::ui,
        QStringLiteral("open device ") + pointer.description() + QStringLiteral(" category=") +
            (isTrackpad(*device) ? QStringLiteral("trackpad") : QStringLiteral("mouse")) +
            QStringLiteral(" buttons=") + (buttons ? QString::number(*buttons) : QStringLiteral("?")));
    // Selected before the push: navigationChanged makes HomeView build the page during the call,
    // and the builder must already find this device current. The default mouse follows the same
    // order.
    m_services.deviceState.setCurrentDevice(device);
    push({device});
}

void HomeViewState::openDefaultMouse()
{
    m_services.debugLog.logLine(DebugLogCategory::ui, QStringLiteral("open default mouse"));
    m_services.deviceState.setDefaultMouseSelected(true);
    push({DefaultMouse{}});
}

void HomeViewState::openKeyboard()
{
    m_services.debugLog.logLine(DebugLogCategory::ui, QStringLiteral("open keyboard"));
    push({DefaultKeyboard{}});
}

HomeBanners HomeViewState::banners() const
{
    HomeBanners banners;
    banners.permission = !m_services.accessibilityPermission.isGranted();
    // Both update notices share one field, so an available update hides the out-of-date notice
    // even when the preference forces it.
    if (m_services.softwareUpdateState.updateAvailable())
        banners.update = HomeBanners::Update::updateAvailable;
    else if (m_services.preferences.value(PreferenceKeys::forceOutOfDateMode) ||
             m_services.versionCheckState.requiresUpdate())
        banners.update = HomeBanners::Update::outOfDate;
    // Two causes share this banner: a conflicting program that runs, and a device that is held by
    // whatever program.
    banners.otherVendor = isLogitechOptionsRunning() || m_busy.has_value();
    // A refusal counts only while no configuration is in force, since the banner's text says that
    // input passes unchanged.
    banners.configurationRefused = m_services.configuration && m_services.configuration->refusal() &&
                                   !m_services.configuration->isInForce();
    // With an empty program there is no command to name or run, so the banner is left out.
    banners.helperSetup = m_services.compositorHelper && m_services.compositorHelper->setupNeeded() &&
                          !m_services.compositorHelper->setupCommand().program.isEmpty();
    return banners;
}

QString HomeViewState::updateAvailableText() const
{
    if (const std::optional<QString> version = m_services.softwareUpdateState.availableVersion())
        return tr("Version %1 of %2 is available").arg(*version, m_services.appName);
    return tr("A new version of %1 is available").arg(m_services.appName);
}

QString HomeViewState::outOfDateText() const
{
    // Without a requirement, the second text serves the case where only the preference forces the
    // banner.
    if (m_services.versionCheckState.requiresUpdate())
        return tr("Please update %1 to the latest version").arg(m_services.appName);
    return tr("Please update %1 to stay compatible with your system").arg(m_services.appName);
}

QString HomeViewState::otherVendorText() const
{
    // A held device takes precedence over a program that merely runs. The values go in through one
    // arg() call, so a device name that contains "%2" is not taken for a placeholder.
    if (m_busy) {
        if (m_busy->holder)
            return tr("%1 is held by %2: stop it to use the device with %3")
                .arg(m_busy->device, m_busy->program ? m_busy->program->name : *m_busy->holder,
                     m_services.appName);
        return tr("%1 is held by another program, so %2 cannot use it")
            .arg(m_busy->device, m_services.appName);
    }
    if (!m_conflict)
        return {};
    return tr("Please stop %1 to use %2").arg(m_conflict->name, m_services.appName);
}

QString HomeViewState::configurationRefusedText() const
{
    if (!m_services.configuration || !m_services.configuration->refusal())
        return {};
    return tr("The configuration could not be read, so input passes unchanged: %1")
        .arg(*m_services.configuration->refusal());
}

namespace {

// For reading only: the parts are joined by spaces without quotes, so an argument with a space
// looks like two. The launcher gets the request itself, not this text.
QString commandLine(const LaunchRequest& command)
{
    return (QStringList{command.program} + command.arguments).join(u' ');
}

}  // namespace

QString HomeViewState::helperSetupText() const
{
    if (!m_services.compositorHelper)
        return {};
    const QString command = commandLine(m_services.compositorHelper->setupCommand());
    switch (m_helperRun) {
    case HelperRun::succeeded:
        return tr("The extension is turned on. It takes effect at your next login.");
    case HelperRun::failed:
        return tr("The command %1 did not succeed. Run it in a terminal to see why; it takes effect at "
                  "your next login.")
            .arg(command);
    // While the command runs, the banner keeps the text it had before the start.
    case HelperRun::notRun:
    case HelperRun::running:
        break;
    }
    return tr("%1 needs its GNOME Shell extension for per-application settings, window management and "
              "screenshots. Turn it on with the command %2; it takes effect at your next login.")
        .arg(m_services.appName, command);
}

QString HomeViewState::helperSetupButtonTitle()
{
    return tr("Turn On");
}

// Tries the session's settings first and the command second. turnOn() answers in three ways: no
// value means go on to the command, an empty string means it worked, and other text is the reason
// it failed. A run in progress blocks a second one.
void HomeViewState::runHelperSetup()
{
    if (!m_services.compositorHelper || !m_services.launcher || m_helperRun == HelperRun::running)
        return;
    const LaunchRequest command = m_services.compositorHelper->setupCommand();
    if (command.program.isEmpty())
        return;
    if (const std::optional<QString> failure = m_services.compositorHelper->turnOn()) {
        m_services.debugLog.logLine(DebugLogCategory::ui, QStringLiteral("turning on the compositor helper in the "
                                                                         "session's settings"));
        helperSetupEnded(*failure);
        return;
    }
    m_services.debugLog.logLine(DebugLogCategory::ui, QStringLiteral("turn on the compositor helper: ") +
                                                          commandLine(command));
    m_helperRun = HelperRun::running;
    // The process can end after this object is gone. The weak pointer is tested inside the queued
    // block, not in the exit callback, because the object could also be destroyed between the two.
    const std::weak_ptr<int> alive = m_alive;
    const Result<std::shared_ptr<LaunchedProcess>> launched =
        m_services.launcher->launch(command, [this, alive](int status) {
            MainQueue::async([this, alive, status] {
                if (alive.lock())
                    helperSetupEnded(status == 0 ? QString()
                                                 : QStringLiteral("exit status %1").arg(status));
            });
        });
    // A failed start ends the run here with its message; otherwise the state stays at running
    // until the exit status arrives.
    if (!launched)
        helperSetupEnded(launched.message());
}

// An empty string means success. Either outcome leaves the running state, so runHelperSetup can be
// called again after a failure.
void HomeViewState::helperSetupEnded(const QString& failure)
{
    m_helperRun = failure.isEmpty() ? HelperRun::succeeded : HelperRun::failed;
    if (!failure.isEmpty())
        m_services.debugLog.logLine(DebugLogCategory::err,
                                    QStringLiteral("turning on the compositor helper failed: ") + failure, true);
    emit bannersChanged();
}

void HomeViewState::reloadConfiguration()
{
    // Does not wait: the outcome comes back through readStateChanged, which the constructor ties
    // to the banners.
    if (m_services.configuration)
        m_services.configuration->loadConfigurationInBackground();
}

void HomeViewState::installUpdate()
{
    m_services.updater.checkForUpdates(nullptr);
}

void HomeViewState::openProductSite()
{
    // Works on a copy, so the service's address stays whole. Only the site's front page is opened:
    // a path such as /app/help, its query and its fragment are dropped. An address without a host
    // opens nothing.
    QUrl home = m_services.productSite;
    if (!home.isValid() || home.host().isEmpty())
        return;
    home.setPath(QStringLiteral("/"));
    home.setQuery(QString());
    home.setFragment(QString());
    m_services.workspace.openUrl(home);
}

void HomeViewState::showOtherVendorPrompt()
{
    // Follows the order of otherVendorText, the held device first. If its holder is unknown or not
    // listed, the running conflict serves instead, and with neither nothing opens.
    const ConflictingProgram* program = m_busy && m_busy->program ? m_busy->program : m_conflict;
    if (!program)
        return;
    if (m_services.showOtherVendorPrompt) {
        m_services.showOtherVendorPrompt(*program);
        return;
    }
    m_services.debugLog.logLine(DebugLogCategory::ui,
                                QStringLiteral("the other-vendor instructions window is not available yet"));
}

void HomeViewState::requestAccessibilityPermission()
{
    m_services.accessibility.requestTrust();
}

void HomeViewState::detectLogitechOptions()
{
    // Static, so the list is put together on the first check and reused by the later ones.
    static const QStringList executables = conflictingExecutables();
    const std::optional<RunningProgram> running = m_services.runningApplications.runningProgram(executables);
    // Null once no listed program runs, which differs from the kept value and so takes the banner
    // down again. The comparison below is by address, so conflictingProgram must return the same
    // lasting entry for the same program; a fresh one each time would announce a change at every
    // check.
    const ConflictingProgram* conflict = running ? ::conflictingProgram(running->executable) : nullptr;
    // The check runs every few seconds while the window is shown; only a change is announced,
    // since each announcement lays the banners out and repaints the window.
    if (conflict == m_conflict)
        return;
    m_conflict = conflict;
    emit bannersChanged();
}
