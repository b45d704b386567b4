#pragma once

#include "base/Subscription.h"
#include "shell/home/HomeItems.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class AccessibilityPermission;
class DebugLog;
class DeviceManager;
class DeviceState;
class PreferenceStore;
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
//   check's result on every tick).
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
        Workspace& workspace;
        Updater& updater;
        DebugLog& debugLog;
        QString appName;
        QUrl productSite;
        // Shows the instructions for switching the other vendor's software off; empty until
        // the settings pages register it.
        std::function<void()> showOtherVendorPrompt;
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
    // The banners' buttons.
    void installUpdate();
    void openProductSite();
    void showOtherVendorPrompt();
    void requestAccessibilityPermission();
    // Registers what the other-vendor banner's button shows.
    void setOtherVendorPrompt(std::function<void()> show)
    {
        m_services.showOtherVendorPrompt = std::move(show);
    }

    // The other-vendor check: one tick of the visibility timer.
    void detectLogitechOptions();
    bool isLogitechOptionsRunning() const { return m_isLogitechOptionsRunning; }

signals:
    void navigationChanged();
    void bannersChanged();
    void devicesChanged();

private:
    Services m_services;
    QList<DeviceDisplayable> m_navigationPath;
    bool m_isLogitechOptionsRunning = false;
    Subscription m_forceOutOfDate;
};
