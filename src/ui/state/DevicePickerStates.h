#pragma once

#include "input/devices/Device.h"
#include "ui/state/LatestValueThrottle.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class DeviceManager;
class DeviceState;
class Scheduler;

// One connected device as a row of the device picker: whether it is the device last touched
// (at most one change per 0.5 s, the latest) and whether it is the one being configured (at
// once). Its identity is its device.
class DeviceModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive NOTIFY isActiveChanged)
    Q_PROPERTY(bool isSelected READ isSelected NOTIFY isSelectedChanged)

public:
    DeviceModel(DevicePtr device, DeviceManager& deviceManager, DeviceState& deviceState,
                Scheduler& scheduler);

    const DevicePtr& device() const { return m_device; }
    bool isActive() const { return m_isActive; }
    bool isSelected() const { return m_isSelected; }

signals:
    void isActiveChanged(bool active);
    void isSelectedChanged(bool selected);

private:
    void setSelected(const DevicePtr& current);

    DevicePtr m_device;
    bool m_isActive = false;
    bool m_isSelected = false;
    LatestValueThrottle<DevicePtr, SameDevice> m_activity;
};

// The connected devices as picker rows, in the device manager's order: a new list of new
// models, on a later turn of the main loop, whenever the device list changes (and once at
// creation).
class DevicePickerState : public QObject {
    Q_OBJECT

public:
    DevicePickerState(DeviceManager& deviceManager, DeviceState& deviceState, Scheduler& scheduler,
                      QObject* parent = nullptr);

    const std::vector<std::shared_ptr<DeviceModel>>& devices() const { return m_devices; }

signals:
    void devicesChanged();

private:
    void publish();

    DeviceManager* m_deviceManager;
    DeviceState* m_deviceState;
    Scheduler* m_scheduler;
    std::vector<std::shared_ptr<DeviceModel>> m_devices;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The name of the device being configured, for the settings window's device indicator:
// its product name, "(unknown)" without one, none when no device is being configured. Follows
// the selection on a later turn of the main loop, ignoring repeats.
class DeviceIndicatorState : public QObject {
    Q_OBJECT

public:
    DeviceIndicatorState(DeviceState& deviceState, Scheduler& scheduler, QObject* parent = nullptr);

    const std::optional<QString>& activeDeviceName() const { return m_activeDeviceName; }

signals:
    void activeDeviceNameChanged(const std::optional<QString>& name);

private:
    std::optional<QString> m_activeDeviceName;
    LatestValueThrottle<DevicePtr, SameDevice> m_selection;
};
