/*
 * Keeps the shown selection, a current device or the default mouse, in step with three stored
 * preferences. A setter assigns its property, emits the signal and then writes preferences; the
 * observers of those preferences answer by running applySelection, which works the selection out
 * afresh. The device manager's last active device reaches the same step through a throttle. While
 * m_isUpdatingInternally is set, a setter called from a signal handler still changes the property
 * but writes no preference, so a step does not feed back into the stored choice.
 */
#include "ui/state/DeviceState.h"

#include "config/preferences/PreferenceKeys.h"
#include "input/devices/DeviceManager.h"

#include <utility>

namespace {

// Sets the flag for the life of the guard.
class InternalUpdate {
public:
    explicit InternalUpdate(bool& flag) : m_flag(&flag), m_was(std::exchange(flag, true)) {}
    // Puts back the earlier value rather than false, so a guard nested inside another does not end
    // the outer one.
    ~InternalUpdate() { *m_flag = m_was; }

private:
    bool* m_flag;
    bool m_was;
};

}  // namespace

DeviceState::DeviceState(PreferenceStore& preferences, DeviceManager& deviceManager, Scheduler& scheduler,
                         QObject* parent)
    : QObject(parent), m_preferences(&preferences), m_deviceManager(&deviceManager),
      m_lastActive(scheduler, kFollowInterval, [this](const DevicePtr& device) { applySelection(device); })
{
    // Comes before the observers are registered, so writing the stored value back starts no step
    // of this object. A stored true also clears the current device.
    setDefaultMouseSelected(m_preferences->value(PreferenceKeys::isDefaultMouseSelected));

    const auto synchronise = [this](const auto&, const auto&) {
        applySelection(m_deviceManager->lastActiveDevice());
    };
    m_subscriptions.push_back(
        m_preferences->observe<bool>(PreferenceKeys::autoSwitchToActiveDevice, synchronise));
    m_subscriptions.push_back(
        m_preferences->observe<std::optional<DeviceMatcher>>(PreferenceKeys::selectedDevice, synchronise));
    m_subscriptions.push_back(
        m_preferences->observe<bool>(PreferenceKeys::isDefaultMouseSelected, synchronise));
    applySelection(m_deviceManager->lastActiveDevice());

    m_subscriptions.push_back(m_preferences->observe<bool>(
        PreferenceKeys::autoSwitchToActiveDevice,
        [this](bool, bool following) {
            if (!following)
                return;
            m_preferences->set(PreferenceKeys::selectedDevice, std::nullopt);
            m_preferences->set(PreferenceKeys::isDefaultMouseSelected, false);
        },
        ObserveOption::initial));

    // Gives the throttle the present device as its first value, so that a later repeat of the same
    // device is dropped.
    m_lastActive.push(m_deviceManager->lastActiveDevice());
    QObject::connect(m_deviceManager, &DeviceManager::lastActiveDeviceChanged, this,
                     [this](const DevicePtr& device) { m_lastActive.push(device); });
}

void DeviceState::setCurrentDevice(const DevicePtr& device)
{
    assignCurrentDevice(device);
    persistCurrentDevice();
}

void DeviceState::setDefaultMouseSelected(bool selected)
{
    assignDefaultMouseSelected(selected);
    persistDefaultMouseSelection();
}

void DeviceState::assignCurrentDevice(const DevicePtr& device)
{
    m_currentDevice = device;
    emit currentDeviceChanged(m_currentDevice);
}

void DeviceState::assignDefaultMouseSelected(bool selected)
{
    m_isDefaultMouseSelected = selected;
    emit isDefaultMouseSelectedChanged(m_isDefaultMouseSelected);
}

void DeviceState::persistCurrentDevice()
{
    if (m_isUpdatingInternally)
        return;
    // A copy, because the writes below can run applySelection, which reassigns m_currentDevice.
    const DevicePtr chosen = m_currentDevice;
    const bool following = m_preferences->value(PreferenceKeys::autoSwitchToActiveDevice);
    // A device chosen by hand ends a default-mouse choice; otherwise the pages would go on
    // editing the default mouse's scheme.
    const bool endsDefaultMouse =
        chosen && (m_isDefaultMouseSelected || m_preferences->value(PreferenceKeys::isDefaultMouseSelected));
    if (!following) {
        m_preferences->set(PreferenceKeys::selectedDevice,
                           chosen ? std::optional(DeviceMatcher(chosen->pointerDevice())) : std::nullopt);
    }
    if (!following || endsDefaultMouse)
        m_preferences->set(PreferenceKeys::isDefaultMouseSelected, false);
    // The synchronisation steps those writes ran may have put another device in its place.
    if (chosen && !sameDevice(m_currentDevice, chosen)) {
        // Example: following is on, the default mouse is stored, A was last active and B is
        // chosen. Writing false above makes applySelection show A, and this puts B back. The guard
        // keeps signal handlers from storing anything meanwhile.
        InternalUpdate internal(m_isUpdatingInternally);
        assignCurrentDevice(chosen);
    }
    // Still true when following is on and no device has been used yet: applySelection then returns
    // early because keepsSelection sees the default mouse, and leaves the flag as it was.
    if (chosen && m_isDefaultMouseSelected) {
        InternalUpdate internal(m_isUpdatingInternally);
        assignDefaultMouseSelected(false);
    }
}

void DeviceState::persistDefaultMouseSelection()
{
    if (m_isUpdatingInternally)
        return;
    m_preferences->set(PreferenceKeys::isDefaultMouseSelected, m_isDefaultMouseSelected);
    // Clears the device here as well, since the write alone does not do it while no observer is
    // registered, as in the constructor.
    if (m_isDefaultMouseSelected) {
        InternalUpdate internal(m_isUpdatingInternally);
        assignCurrentDevice(nullptr);
    }
}

void DeviceState::applySelection(const DevicePtr& lastActive)
{
    InternalUpdate internal(m_isUpdatingInternally);
    if (m_preferences->value(PreferenceKeys::isDefaultMouseSelected)) {
        // The flag is set before the device is cleared, and below the device is assigned before
        // the flag is cleared. Handlers that run between the two signals therefore do not see an
        // empty selection when there is one to show.
        assignDefaultMouseSelected(true);
        assignCurrentDevice(nullptr);
        return;
    }
    const std::optional<DeviceMatcher> remembered = m_preferences->value(PreferenceKeys::selectedDevice);
    if (!m_preferences->value(PreferenceKeys::autoSwitchToActiveDevice) && remembered) {
        // Stays the answer when the remembered device is not connected. Among several devices that
        // match, the first in the manager's list wins, even if another of them was active last.
        DevicePtr selected = lastActive;
        for (const DevicePtr& device : m_deviceManager->devices()) {
            if (remembered->matches(device->pointerDevice())) {
                selected = device;
                break;
            }
        }
        assignCurrentDevice(selected);
    } else if (!lastActive && m_preferences->value(PreferenceKeys::autoSwitchToActiveDevice) &&
               keepsSelection()) {
        // Following, with nothing used yet to follow: what is shown stays until a device is used.
        return;
    } else {
        assignCurrentDevice(lastActive);
    }
    assignDefaultMouseSelected(false);
}

bool DeviceState::keepsSelection() const
{
    if (m_isDefaultMouseSelected)
        return true;
    if (!m_currentDevice)
        return false;
    // A shown device that is no longer connected is not kept; applySelection then assigns the
    // empty last active device in its place.
    for (const DevicePtr& device : m_deviceManager->devices())
        if (sameDevice(device, m_currentDevice))
            return true;
    return false;
}
