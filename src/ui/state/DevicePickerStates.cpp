/*
 * Turns changes in the device manager and device state into values and signals for the interface.
 * The picker builds a model for each device, and each model then follows the last active and the
 * current device by itself. Activity and the indicator's name pass through a throttle, whose
 * callback sets the field and emits; selection is set directly. The models and the indicator take
 * the present value before connecting, so they need no change to get their first one.
 */
#include "ui/state/DevicePickerStates.h"

#include "input/devices/DeviceManager.h"
#include "ui/state/DeviceState.h"

DeviceModel::DeviceModel(DevicePtr device, DeviceManager& deviceManager, DeviceState& deviceState,
                         Scheduler& scheduler)
    : m_device(std::move(device)),
      m_activity(scheduler, DeviceState::kFollowInterval, [this](const DevicePtr& last) {
          // Devices are compared by value, not by pointer; with no last device the row is
          // inactive.
          m_isActive = last && *last == *m_device;
          emit isActiveChanged(m_isActive);
      })
{
    m_activity.push(deviceManager.lastActiveDevice());
    connect(&deviceManager, &DeviceManager::lastActiveDeviceChanged, this,
            [this](const DevicePtr& last) { m_activity.push(last); });
    setSelected(deviceState.currentDevice());
    connect(&deviceState, &DeviceState::currentDeviceChanged, this, &DeviceModel::setSelected);
}

void DeviceModel::setSelected(const DevicePtr& current)
{
    m_isSelected = current && *current == *m_device;
    emit isSelectedChanged(m_isSelected);
}

DevicePickerState::DevicePickerState(DeviceManager& deviceManager, DeviceState& deviceState,
                                     Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_deviceManager(&deviceManager), m_deviceState(&deviceState), m_scheduler(&scheduler)
{
    publish();
    connect(m_deviceManager, &DeviceManager::devicesChanged, this, &DevicePickerState::publish);
}

void DevicePickerState::publish()
{
    std::vector<std::shared_ptr<DeviceModel>> models;
    for (const DevicePtr& device : m_deviceManager->devices())
        models.push_back(
            std::make_shared<DeviceModel>(device, *m_deviceManager, *m_deviceState, *m_scheduler));
    // The models are built now but installed on a later turn, so a caller can connect to
    // devicesChanged() after construction and still be told of the first list.
    m_scheduler->schedule(std::chrono::milliseconds(0),
                          [this, alive = std::weak_ptr<bool>(m_alive), models = std::move(models)]() mutable {
                              // m_alive goes with this object, so a task that runs after its
                              // destruction finds it expired and touches no member.
                              if (alive.expired())
                                  return;
                              // Replacing the list deletes the old models, except those to which
                              // someone else holds a shared pointer.
                              m_devices = std::move(models);
                              emit devicesChanged();
                          });
}

DeviceIndicatorState::DeviceIndicatorState(DeviceState& deviceState, Scheduler& scheduler, QObject* parent)
    : QObject(parent),
      // No interval: every change goes on at the next turn; only repeats are dropped.
      m_selection(scheduler, std::chrono::milliseconds(0), [this](const DevicePtr& device) {
          m_activeDeviceName =
              device ? std::optional(device->pointerDevice().product().value_or(QStringLiteral("(unknown)")))
                     : std::nullopt;
          emit activeDeviceNameChanged(m_activeDeviceName);
      })
{
    m_selection.push(deviceState.currentDevice());
    connect(&deviceState, &DeviceState::currentDeviceChanged, this,
            [this](const DevicePtr& device) { m_selection.push(device); });
}
