/*
 * Keeps the connected pointing devices, applies to each the scheme that fits it and the frontmost
 * application, and tracks which device was last active. PointerDeviceManager callbacks, tied in
 * the constructor, add and remove devices; start() and stop() bracket the running time, and stop()
 * puts pointer settings back. Settings are applied again when the configuration has settled, the
 * frontmost application changes or a system pointer property changes. With an input thread, the
 * event path does not read the main thread's members but a table that publishEventDevices hands
 * over.
 */
#include "input/devices/DeviceManager.h"

#include "config/state/ConfigurationState.h"
#include "diagnostics/DebugLog.h"
#include "input/devices/DeviceSchemes.h"
#include "events/BundleIdentifierLookup.h"
#include "platform/events/InputEvent.h"
#include "platform/hid/HidEventSystem.h"
#include "platform/pointeraccel/DesktopAcceleration.h"
#include "platform/workspace/ApplicationActivation.h"

#include <cmath>

namespace {

const QStringList kSystemPointerProperties{QStringLiteral("HIDMouseAcceleration"),
                                           QStringLiteral("HIDTrackpadAcceleration"),
                                           QStringLiteral("HIDPointerResolution")};

}  // namespace

DeviceManager::DeviceManager(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)),
      m_log(m_services.systemLog, m_services.subsystem, QString::fromLatin1(kLogCategory)),
      m_manager(m_services.hid), m_configurationDebounce(m_services.scheduler)
{
    // The device and event callbacks hold this guarded pointer and do nothing once the manager is
    // gone.
    QPointer<DeviceManager> self(this);
    m_tokens.tie(m_manager.observeDeviceAdded(
        [self](PointerDeviceManager&, const std::shared_ptr<PointerDevice>& device) {
            if (self)
                self->handleDeviceAdded(device);
        }));
    m_tokens.tie(m_manager.observeDeviceRemoved(
        [self](PointerDeviceManager&, const std::shared_ptr<PointerDevice>& device) {
            if (self)
                self->handleDeviceRemoved(device);
        }));
    m_tokens.tie(m_manager.observeEventReceived(
        [self](PointerDeviceManager&, const std::shared_ptr<PointerDevice>& device, const HidEvent& event) {
            if (self)
                self->handleHIDEvent(device, event);
        }));
    // When one of these system properties changes, the settings are written to the devices again.
    for (const QString& key : kSystemPointerProperties) {
        m_tokens.tie(m_manager.observePropertyChanged(key, [this, key](PointerDeviceManager&) {
            m_log.info([&] { return QStringLiteral("Property %1 changed").arg(key); });
            applySettingsToAllDevices();
        }));
    }
    ConnectedDevices::setShared(&m_connected);
    // The input thread learns of changes only through these signals: altering m_devices or
    // m_lastActiveDevice without emitting would leave its table stale.
    connect(this, &DeviceManager::devicesChanged, this, &DeviceManager::publishEventDevices);
    connect(this, &DeviceManager::lastActiveDeviceChanged, this, &DeviceManager::publishEventDevices);
}

DeviceManager::~DeviceManager()
{
    // Puts pointer settings back while the members are still alive; does nothing if already
    // stopped.
    stop();
    // Clears the shared list only if it is still this manager's, so that one registered later by
    // another manager stays.
    if (&ConnectedDevices::shared() == &m_connected)
        ConnectedDevices::setShared(nullptr);
}

void DeviceManager::start()
{
    // A second start would connect the signals twice.
    if (m_state != State::stopped)
        return;
    m_state = State::running;
    m_manager.start();
    // Every configuration, the one in force now included, is applied once it has settled.
    const auto settle = [this] {
        m_configurationDebounce.start(kConfigurationDebounce, false, [this] { applySettingsToAllDevices(); });
    };
    m_configurationSubscription =
        connect(&m_services.configuration, &ConfigurationState::configurationChanged, this, settle);
    // Mice that came while no configuration was in force get their schemes once one is.
    m_readStateSubscription = connect(&m_services.configuration, &ConfigurationState::readStateChanged, this, [this] {
        if (!m_services.configuration.isInForce())
            return;
        // The list is emptied before the loop, so each device is handled once even if the work
        // signals again. Removal does not take devices off this list, hence the check that each is
        // still connected.
        for (const DevicePtr& device : std::exchange(m_awaitingScheme, {}))
            if (deviceOf(&device->pointerDevice()))
                DeviceSchemes::ensureSchemeForNewDevice(m_services.configuration, *device);
    });
    // No change signal comes for the configuration already in force, so its first application is
    // scheduled by hand.
    settle();
    m_activateApplicationObserver =
        m_services.activation.observeActivation([self = QPointer<DeviceManager>(this)] {
            if (self)
                self->handleFrontmostApplicationChange();
        });
}

void DeviceManager::stop()
{
    if (m_state != State::running)
        return;
    m_state = State::stopped;
    // Comes before m_manager.stop() because it writes to the devices in m_devices, which have to
    // be still there and reachable.
    restorePointerSettings();
    m_manager.stop();
    disconnect(m_configurationSubscription);
    disconnect(m_readStateSubscription);
    m_awaitingScheme.clear();
    // An application still pending would otherwise write scheme settings over the restored ones.
    m_configurationDebounce.stop();
    m_activateApplicationObserver.reset();
}

// All changes of the last active device pass through here, so the signal is sent only for a real
// change. Null clears it; clearing twice sends one signal.
void DeviceManager::setLastActiveDevice(const DevicePtr& device)
{
    if (sameDevice(m_lastActiveDevice, device))
        return;
    m_lastActiveDevice = device;
    emit lastActiveDeviceChanged(m_lastActiveDevice);
}

// Falls back to the last active device, possibly null, when the event has no HID event, its sender
// is unknown or the sender has no Device here. An identified device also becomes the last active
// one.
DevicePtr DeviceManager::deviceForEvent(const InputEvent& event)
{
    if (!event.hidEvent)
        return m_lastActiveDevice;
    const std::shared_ptr<PointerDevice> pointerDevice = m_manager.pointerDevice(*event.hidEvent);
    if (!pointerDevice)
        return m_lastActiveDevice;
    DevicePtr device = deviceOf(pointerDevice.get());
    if (!device)
        return m_lastActiveDevice;
    if (m_lastActiveDevice != device)
        becameActive(device, "Identified device from input event");
    return device;
}

const EventDevice* DeviceManager::EventSource::deviceForEvent(const InputEvent& event)
{
    // With no input thread there is nothing to keep apart, and the manager's own lookup serves.
    if (!m_manager->m_services.inputThread) {
        const DevicePtr device = m_manager->deviceForEvent(event);
        return device ? &device->eventDevice() : nullptr;
    }
    // The lock is taken only after a publish; otherwise one atomic read is enough. If a publish
    // slips in between this read and the lock, the newer table is stored under the older number: 5
    // is read, table 6 is copied, and the next event sees 6 and simply copies it again.
    if (const quint64 generation = m_generation.load(std::memory_order_acquire);
        generation != m_readGeneration) {
        std::lock_guard lock(m_mutex);
        // Shares ownership of the table, so it stays valid here after the main thread puts another
        // in its place.
        m_read = m_table;
        m_readGeneration = generation;
        m_lastActive = m_read->lastActive;
    }
    if (event.hidEvent) {
        for (const auto& [sender, device] : m_read->devices) {
            if (sender != event.hidEvent->senderID)
                continue;
            if (m_lastActive != device) {
                // Set at once on this side, so that following events without a HID sender already
                // go to this device.
                m_lastActive = device;
                // The main thread learns it on its own turn.
                QMetaObject::invokeMethod(
                    m_manager,
                    [manager = QPointer<DeviceManager>(m_manager), device = device] {
                        // By the time this runs the device may have been removed or become active
                        // in another way, so both are checked again on the main thread.
                        if (manager &&
                            std::find(manager->m_devices.begin(), manager->m_devices.end(), device) !=
                                manager->m_devices.end() &&
                            manager->m_lastActiveDevice != device)
                            manager->becameActive(device, "Identified device from input event");
                    },
                    Qt::QueuedConnection);
            }
            // The sender was found. One that is not in the table ends the loop without a match and
            // leaves the last active device as the answer.
            break;
        }
    }
    // Points into a Device that m_lastActive keeps alive, at least until a later call replaces it.
    return m_lastActive ? &m_lastActive->eventDevice() : nullptr;
}

std::vector<std::shared_ptr<const EventDevice>> DeviceManager::EventSource::connectedDevices() const
{
    std::vector<std::shared_ptr<const EventDevice>> devices;
    // Each entry points to the EventDevice but shares ownership of the whole Device, so the Device
    // lives as long as the entry does.
    for (const DevicePtr& device : m_manager->m_devices)
        devices.emplace_back(device, &device->eventDevice());
    return devices;
}

void DeviceManager::EventSource::publish(const std::vector<std::pair<quint64, DevicePtr>>& devices,
                                         DevicePtr lastActive)
{
    // Only this thread replaces the table: reading it here needs no lock.
    const bool newSet = m_table->devices != devices;
    // Built outside the lock, which then covers only the swap. A table is not altered once
    // published; that is why the reader may use its copy without locking.
    auto table = std::make_shared<Table>(Table{devices, std::move(lastActive)});
    {
        std::lock_guard lock(m_mutex);
        m_table = std::move(table);
        // Raised after the table is in place, with release order to match the reader's acquire.
        m_generation.fetch_add(1, std::memory_order_release);
    }
    // Called only when the set of devices differs, not when just the last active one does, and
    // after the lock is released.
    if (newSet)
        published();
}

void DeviceManager::publishEventDevices()
{
    // Without an input thread nothing reads the table.
    if (!m_services.inputThread)
        return;
    std::vector<std::pair<quint64, DevicePtr>> devices;
    // Senders whose PointerDevice has no Device in m_devices are left out.
    for (const auto& [sender, pointerDevice] : m_manager.devicesBySender())
        if (DevicePtr device = deviceOf(pointerDevice.get()))
            devices.emplace_back(sender, std::move(device));
    m_eventDevices.publish(devices, m_lastActiveDevice);
}

std::vector<std::shared_ptr<const PointerDevice>> DeviceManager::ConnectedList::devices() const
{
    std::vector<std::shared_ptr<const PointerDevice>> list;
    list.reserve(m_manager->m_devices.size());
    for (const DevicePtr& device : m_manager->m_devices)
        list.push_back(device->sharedPointerDevice());
    return list;
}

void DeviceManager::applySettingsToAllDevices()
{
    // Works on a copy, so the loop stays valid if m_devices changes while settings are being
    // written.
    const std::vector<DevicePtr> devices = m_devices;
    for (const DevicePtr& device : devices)
        applySettings(*device);
}

void DeviceManager::restorePointerSettings()
{
    const std::vector<DevicePtr> devices = m_devices;
    for (const DevicePtr& device : devices) {
        device->restorePointerSpeed();
        device->restorePointerAcceleration();
        setDesktopAccelerationFlat(*device, false);
    }
}

// Does nothing without a desktop acceleration service or when the device's registry ID cannot be
// read.
void DeviceManager::setDesktopAccelerationFlat(const Device& device, bool flat)
{
    if (!m_services.desktopAcceleration)
        return;
    if (const std::optional<quint64> id = device.pointerDevice().client().registryID())
        m_services.desktopAcceleration->setFlat(*id, flat);
}

void DeviceManager::applySettings(Device& device)
{
    const std::optional<pid_t> pid = m_services.activation.frontmostProcess();
    const Scheme scheme =
        m_services.configuration.configuration().scheme(&device.pointerDevice(), pid, m_services.processes);
    // A scheme applied earlier, say for another application, may have changed the device, so a
    // scheme without a pointer section restores it instead of leaving it alone.
    if (!scheme.pointer.isPresent()) {
        device.restorePointerSpeed();
        device.restorePointerAcceleration();
        setDesktopAccelerationFlat(device, false);
        return;
    }
    const SchemePointer& pointer = *scheme.pointer;
    // The program's curve applies: the desktop's would multiply it.
    setDesktopAccelerationFlat(device, pointer.disableAcceleration == true || pointer.speed.hasValue() ||
                                           pointer.acceleration.hasValue());
    // Linear acceleration ends the work here: speed is neither set nor restored in this case.
    if (pointer.disableAcceleration == true) {
        device.setPointerAcceleration(PointerDevice::kLinearAcceleration);
        return;
    }
    // An unset value is restored, not skipped. Going from a scheme with speed 0.5 to one with only
    // acceleration 1 puts the initial resolution back and sets the acceleration to 1.
    if (pointer.speed.hasValue())
        device.setPointerSpeed((*pointer.speed).toDouble());
    else
        device.restorePointerSpeed();
    if (pointer.acceleration.hasValue())
        device.setPointerAcceleration((*pointer.acceleration).toDouble());
    else
        device.restorePointerAcceleration();
}

void DeviceManager::handleDeviceAdded(const std::shared_ptr<PointerDevice>& pointerDevice)
{
    // Made before any setting is applied, so that the resolution it records is the one the device
    // came with.
    const DevicePtr device =
        Device::create(this, pointerDevice,
                       {.preferences = m_services.preferences,
                        .hid = m_services.hid,
                        .log = EventLog(m_services.systemLog, m_services.subsystem, QStringLiteral("Device")),
                        .knownDevices = m_services.knownDevices});
    // Listed before the signal, since publishEventDevices looks devices up in m_devices.
    m_devices.push_back(device);
    emit devicesChanged();
    m_log.info([&] { return QStringLiteral("Device added: %1").arg(device->description()); });
    const std::optional<qint64> buttons = pointerDevice->buttonCount();
    debugLog(QStringLiteral("added %1 category=%2 buttons=%3")
                 .arg(device->description(), categoryText(device->category()),
                      buttons ? QString::number(*buttons) : QStringLiteral("?")));
    // Only mice get a scheme of their own. While no configuration is in force they wait for the
    // read state handler set up in start().
    if (device->category() == Device::Category::mouse) {
        if (m_services.configuration.isInForce())
            DeviceSchemes::ensureSchemeForNewDevice(m_services.configuration, *device);
        else
            m_awaitingScheme.push_back(device);
    }
    if (m_services.deviceRecords)
        m_services.deviceRecords->saveDeviceRecord(*device);
    // Comes after the scheme step, so that a scheme made there can already take part, and does not
    // wait for the debounce.
    applySettings(*device);
}

void DeviceManager::handleDeviceRemoved(const std::shared_ptr<PointerDevice>& pointerDevice)
{
    // This handle keeps the Device alive for the steps below, after it has left m_devices.
    const DevicePtr device = deviceOf(pointerDevice.get());
    if (!device)
        return;
    // Cleared before the device leaves the list, so that deviceForEvent cannot fall back to a
    // removed device.
    if (m_lastActiveDevice && *m_lastActiveDevice == *device)
        setLastActiveDevice(nullptr);
    std::erase_if(m_devices, [&](const DevicePtr& known) { return *known == *device; });
    setDesktopAccelerationFlat(*device,
                               false);  // forgotten, so that a later device of its number starts afresh
    emit devicesChanged();
    m_log.info([&] { return QStringLiteral("Device removed: %1").arg(device->description()); });
    debugLog(QStringLiteral("removed %1").arg(device->description()));
}

void DeviceManager::handleHIDEvent(const std::shared_ptr<PointerDevice>& pointerDevice, const HidEvent& event)
{
    const DevicePtr device = deviceOf(pointerDevice.get());
    // Only scroll events count here; buttons and movement reach the manager through
    // Device::handleInputValue.
    if (!device || event.type != kHidScrollEventType)
        return;
    const double x = event.fields.doubleValue(HidEventField::scrollX);
    const double y = event.fields.doubleValue(HidEventField::scrollY);
    // NaN counts as movement.
    if (!(x != 0 || y != 0 || std::isnan(x) || std::isnan(y)))
        return;
    if (m_lastActiveDevice && *m_lastActiveDevice == *device)
        return;
    becameActive(device, "Received event from DeviceManager");
}

void DeviceManager::handleFrontmostApplicationChange()
{
    // Without a frontmost process the log says (nil), and the settings are applied all the same.
    const std::optional<pid_t> pid = m_services.activation.frontmostProcess();
    const std::optional<QString> identifier =
        pid ? m_services.processes.bundleIdentifiers.bundleIdentifierForPid(*pid) : std::nullopt;
    m_log.info([&] {
        return QStringLiteral("Frontmost app changed: %1").arg(identifier.value_or(QStringLiteral("(nil)")));
    });
    applySettingsToAllDevices();
}

DevicePtr DeviceManager::deviceOf(const PointerDevice* pointerDevice) const
{
    // Compares addresses, not equality: the caller must pass the very PointerDevice that the
    // Device wraps.
    for (const DevicePtr& device : m_devices)
        if (&device->pointerDevice() == pointerDevice)
            return device;
    return nullptr;
}

// Writes its log line even if setLastActiveDevice finds nothing to change, so callers compare with
// the last active device first.
void DeviceManager::becameActive(const DevicePtr& device, const char* reason)
{
    setLastActiveDevice(device);
    m_log.info([&] {
        return QStringLiteral("Last active device changed: %1, category=%2 (Reason: %3)")
            .arg(device->description(), categoryText(device->category()), QLatin1StringView(reason));
    });
}

void DeviceManager::debugLog(const QString& line) const
{
    // The debug log is optional; without one the line is dropped.
    if (m_services.debugLog)
        m_services.debugLog->logLine(DebugLogCategory::device, line);
}
