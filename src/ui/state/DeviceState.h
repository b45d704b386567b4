#pragma once

#include "base/Subscription.h"
#include "input/devices/Device.h"
#include "ui/state/LatestValueThrottle.h"

#include <QObject>

#include <vector>

class DeviceManager;
class PreferenceStore;
class Scheduler;

// What the settings side configures: one connected device, or the default mouse (every mouse).
//
// Contract:
// - The preferences "autoSwitchToActiveDevice", "selectedDevice" and "isDefaultMouseSelected"
//   are the source of truth: setting either property writes them, and every change of any of
//   them (and the start) brings the properties back in line through one synchronisation step.
// - Following on: the selection follows the device manager's last active device, taking at
//   most one value per 0.5 s (the latest) and ignoring repeats; a device chosen by hand stays
//   until the last active device changes, and while no device has been used the selection
//   shown (the default mouse or a connected device) stays too. A stored default-mouse choice wins every step.
// - Following off: a device chosen by hand is remembered and selected at every step while it
//   is connected; otherwise the last active device is shown and the choice kept.
// - Choosing a device by hand ends a default-mouse choice, in the property and in the
//   preference, whether following is on or off.
// - Switching following on forgets the remembered device and the default-mouse choice; so does
//   every start with following on.
// - Every assignment emits its change signal, even of an equal value. Main thread only.
class DeviceState : public QObject {
    Q_OBJECT
    Q_PROPERTY(DevicePtr currentDevice READ currentDevice WRITE setCurrentDevice NOTIFY currentDeviceChanged)
    Q_PROPERTY(bool isDefaultMouseSelected READ isDefaultMouseSelected WRITE setDefaultMouseSelected NOTIFY
                   isDefaultMouseSelectedChanged)

public:
    static constexpr std::chrono::milliseconds kFollowInterval{500};

    DeviceState(PreferenceStore& preferences, DeviceManager& deviceManager, Scheduler& scheduler,
                QObject* parent = nullptr);

    const DevicePtr& currentDevice() const { return m_currentDevice; }
    void setCurrentDevice(const DevicePtr& device);
    bool isDefaultMouseSelected() const { return m_isDefaultMouseSelected; }
    void setDefaultMouseSelected(bool selected);

signals:
    void currentDeviceChanged(const DevicePtr& device);
    void isDefaultMouseSelectedChanged(bool selected);

private:
    void assignCurrentDevice(const DevicePtr& device);
    void assignDefaultMouseSelected(bool selected);
    void persistCurrentDevice();
    void persistDefaultMouseSelection();
    void applySelection(const DevicePtr& lastActive);
    // Whether the selection shown is one to keep: the default mouse or a connected device.
    bool keepsSelection() const;

    PreferenceStore* m_preferences;
    DeviceManager* m_deviceManager;
    bool m_isUpdatingInternally = false;
    DevicePtr m_currentDevice;
    bool m_isDefaultMouseSelected = false;
    LatestValueThrottle<DevicePtr, SameDevice> m_lastActive;
    std::vector<Subscription> m_subscriptions;
};
