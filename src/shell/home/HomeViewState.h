#pragma once

#include "base/Subscription.h"
#include "shell/home/HomeItems.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class AccessibilityPermission;
class CompositorHelper;
class ConfigurationState;
struct ConflictingProgram;
class DebugLog;
class DeviceManager;
class DeviceState;
class EventTaps;
class PreferenceStore;
class ProcessLauncher;
class RunningApplications;
class SoftwareUpdateState;
class Updater;
class VersionRequirement;
class Workspace;
class Accessibility;

// The banners across the top of the home window, top to bottom. The second row shows at most
// one banner: a found update wins over the out-of-date notice.
struct HomeBanners {
    enum class Update { none, updateAvailable, outOfDate };

    bool permission = false;
    Update update = Update::none;
    bool otherVendor = false;
    // The configuration file could not be read and no configuration is in force.
    bool configurationRefused = false;
    // The program's helper in the compositor is not working: how to turn it on.
    bool helperSetup = false;

    friend bool operator==(const HomeBanners&, const HomeBanners&) = default;
};

// What the home window shows and does, without its widgets: the grid's items, the pages pushed
// over it, the banners and their actions, the card actions, and the check for the other
// vendor's mouse software.
//
// Contract:
// - navigationPath() holds the pages pushed over the grid; only the cards, the initial
//   destination and popPage() change it. Each change emits navigationChanged().
// - bannersChanged() is emitted whenever anything the banners read changes (the permission,
//   the update and version states, the preference "forceOutOfDateMode", the other-vendor
//   check's result on every tick, the configuration's read state, the compositor helper's
//   presence and the run of its set-up command).
// - Main thread only.
class HomeViewState : public QObject {
    Q_OBJECT
public:
    struct Services {
        DeviceManager& deviceManager;
        DeviceState& deviceState;
        VersionRequirement& versionCheckState;
        SoftwareUpdateState& softwareUpdateState;
        AccessibilityPermission& accessibilityPermission;
        Accessibility& accessibility;
        PreferenceStore& preferences;
        RunningApplications& runningApplications;
        EventTaps& eventTaps;  // which devices another program holds
        Workspace& workspace;
        Updater& updater;
        DebugLog& debugLog;
        QString appName;
        QUrl productSite;
        // Shows the instructions for stopping a program that takes the same devices; empty
        // until the settings pages register it.
        std::function<void(const ConflictingProgram&)> showOtherVendorPrompt;
        // Whose refused file the configuration banner tells of; none: no such banner.
        ConfigurationState* configuration = nullptr;
        // The helper the set-up banner tells of, and what runs its command; none: no such banner.
        CompositorHelper* compositorHelper = nullptr;
        ProcessLauncher* launcher = nullptr;
    };

    explicit HomeViewState(Services services, QObject* parent = nullptr);
    ~HomeViewState() override;

    const Services& services() const { return m_services; }
    std::vector<DeviceDisplayable> displayableDevices() const;

    // Navigation.
    const QList<DeviceDisplayable>& navigationPath() const { return m_navigationPath; }
    void push(const DeviceDisplayable& item);
    void popPage();
    // The grid came on screen: opens the current mouse's page, or the default mouse's when no
    // mouse is connected, while nothing is pushed yet.
    void openInitialDestination();
    // A page's title: a device's display name, "Default Mouse" or "Keyboard".
    static QString pageTitle(const DeviceDisplayable& item);

    // The cards.
    void openDevice(const DevicePtr& device);
    void openDefaultMouse();
    void openKeyboard();

    // The banners.
    HomeBanners banners() const;
    QString updateAvailableText() const;
    QString outOfDateText() const;
    QString otherVendorText() const;
    QString configurationRefusedText() const;
    QString helperSetupText() const;
    // Whether the set-up banner offers its command (not once it ran).
    bool helperSetupOffered() const { return m_helperRun != HelperRun::succeeded; }
    static QString helperSetupButtonTitle();
    // The banners' buttons.
    void reloadConfiguration();
    // Runs the helper's set-up command (without a shell); the banner then says how it went.
    void runHelperSetup();
    void installUpdate();
    void openProductSite();
    void showOtherVendorPrompt();
    void requestAccessibilityPermission();
    // Registers what the other-vendor banner's button shows.
    void setOtherVendorPrompt(std::function<void(const ConflictingProgram&)> show)
    {
        m_services.showOtherVendorPrompt = std::move(show);
    }

    // The check for programs that take the same devices: one tick of the visibility timer
    // (only while the window is shown), which reads the running processes' names.
    void detectLogitechOptions();
    bool isLogitechOptionsRunning() const { return m_conflict != nullptr; }
    // The program the last check found, or null.
    const ConflictingProgram* conflictingProgram() const { return m_conflict; }
    // A device the input backend could not take because another program holds it, with that
    // program when it can be told (looked up once, when the device turns up busy).
    struct BusyDevice {
        QString device;
        std::optional<QString> holder;      // the holding process's command name
        const ConflictingProgram* program;  // the known program it is, or null
    };
    const std::optional<BusyDevice>& busyDevice() const { return m_busy; }

signals:
    void navigationChanged();
    void bannersChanged();
    void devicesChanged();

private:
    Services m_services;
    QList<DeviceDisplayable> m_navigationPath;
    const ConflictingProgram* m_conflict = nullptr;
    std::optional<BusyDevice> m_busy;
    Subscription m_busyDevices;
    void followBusyDevices();
    Subscription m_forceOutOfDate;
    Subscription m_helper;
    enum class HelperRun { notRun, running, succeeded, failed };
    HelperRun m_helperRun = HelperRun::notRun;
    void helperSetupEnded(const QString& failure);
    // Tells a set-up command's end, which comes on another thread, whether this object is alive.
    std::shared_ptr<int> m_alive = std::make_shared<int>();
};
