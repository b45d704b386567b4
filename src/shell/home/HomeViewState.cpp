#include "shell/home/HomeViewState.h"

#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "input/devices/DeviceManager.h"
#include "input/permission/AccessibilityPermission.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/runningapps/RunningApplications.h"
#include "platform/updater/Updater.h"
#include "platform/workspace/Workspace.h"
#include "ui/state/DeviceState.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/VersionRequirement.h"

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
    if (m_navigationPath.isEmpty())
        return;
    m_navigationPath.removeLast();
    emit navigationChanged();
}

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
    if (m_services.softwareUpdateState.updateAvailable())
        banners.update = HomeBanners::Update::updateAvailable;
    else if (m_services.preferences.value(PreferenceKeys::forceOutOfDateMode) ||
             m_services.versionCheckState.requiresUpdate())
        banners.update = HomeBanners::Update::outOfDate;
    banners.otherVendor = m_isLogitechOptionsRunning;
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
    if (m_services.versionCheckState.requiresUpdate())
        return tr("Please update %1 to the latest version").arg(m_services.appName);
    return tr("Please update %1 to stay compatible with your system").arg(m_services.appName);
}

QString HomeViewState::otherVendorText() const
{
    return tr("Please disable Logitech Options+ to use %1").arg(m_services.appName);
}

void HomeViewState::installUpdate()
{
    m_services.updater.checkForUpdates(nullptr);
}

void HomeViewState::openProductSite()
{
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
    if (m_services.showOtherVendorPrompt) {
        m_services.showOtherVendorPrompt();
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
    m_isLogitechOptionsRunning =
        isOtherVendorRunning(m_services.runningApplications.runningApplicationIdentifiers());
    emit bannersChanged();
}
