/*
 * Keeps a table that pairs each matched HID service with a PointerDevice and tells observers about
 * arrivals, removals, events and property changes. Services enter the table through the match
 * handler or the listing made at start, and leave it through their removal handler or stop().
 * Incoming events are resolved to a device through that table before observers hear of them. The
 * table is changed before the matching notice goes out, so an observer that asks for the devices
 * sees the new state.
 */
#include "input/hid/PointerDeviceManager.h"

#include <algorithm>

// m_self is the only lasting strong reference to this pointer, so weak copies of it expire
// together with the manager.
PointerDeviceManager::PointerDeviceManager(HidEventSystem& eventSystem)
    : m_eventSystem(&eventSystem), m_self(std::make_shared<PointerDeviceManager*>(this))
{}

PointerDeviceManager::~PointerDeviceManager() = default;

QList<HidDeviceMatching> PointerDeviceManager::pointerMatching()
{
    return {{.deviceUsagePage = 0x01, .deviceUsage = 0x02}, {.deviceUsagePage = 0x01, .deviceUsage = 0x01}};
}

void PointerDeviceManager::start()
{
    if (m_client)
        return;
    m_client = m_eventSystem->createClient();
    if (!m_client)
        return;
    m_client->setMatching(pointerMatching());
    // The client belongs to this manager and ends its deliveries when destroyed, so its
    // handlers may hold the manager plainly.
    m_client->registerDeviceMatching([this](const std::shared_ptr<HidServiceClient>& client) {
        if (client)
            addServiceClient(client);
    });
    m_client->registerEvents([this](const std::shared_ptr<HidServiceClient>& client, const HidEvent& event) {
        handleEventReceived(client, event);
    });
    // The match handler is already registered, so a service may arrive both ways;
    // addServiceClient() ignores the second report.
    if (const auto services = m_client->services()) {
        for (const auto& client : *services)
            if (client)
                addServiceClient(client);
    }
    for (const QString& key : std::as_const(m_propertyKeys))
        m_client->registerPropertyChanged(key,
                                          [this](const QString& changed) { handlePropertyChange(changed); });
}

void PointerDeviceManager::stop()
{
    if (!m_client)
        return;
    // Nothing is delivered from here on; the client goes once every device is reported gone.
    std::unique_ptr<HidEventSystemClient> client = std::move(m_client);
    // Walks the copy that devices() returns, because removePointerDevice() erases from the table
    // itself. With m_client already moved out, observers see isRunning() as false during these
    // notices.
    for (const std::shared_ptr<PointerDevice>& device : devices())
        removePointerDevice(device);
}

ObservationToken PointerDeviceManager::observeDeviceAdded(DeviceObserver observer)
{
    return m_deviceAdded.add(std::move(observer));
}

ObservationToken PointerDeviceManager::observeDeviceRemoved(DeviceObserver observer)
{
    return m_deviceRemoved.add(std::move(observer));
}

ObservationToken PointerDeviceManager::observeEventReceived(EventObserver observer)
{
    return m_eventReceived.add(std::move(observer));
}

ObservationToken PointerDeviceManager::observePropertyChanged(const QString& property,
                                                              PropertyObserver observer)
{
    // Several observers may share a key, but it is listed once so that start() registers it once.
    if (!m_propertyKeys.contains(property))
        m_propertyKeys.append(property);
    // Observers of all keys share one list, so each is wrapped in a filter: a change of one key
    // calls every wrapper, but only those made for that key go on to their observer.
    return m_propertyChanged.add(
        [property, observer = std::move(observer)](PointerDeviceManager& manager, const QString& key) {
            if (key == property)
                observer(manager);
        });
}

std::shared_ptr<PointerDevice> PointerDeviceManager::pointerDevice(const HidEvent& event) const
{
    if (!m_client)
        return nullptr;
    const std::shared_ptr<HidServiceClient> client = m_client->service(event.senderID);
    if (!client)
        return nullptr;
    // Matching is by object address, so the event system has to return the same client object that
    // was added.
    const auto it = find(client.get());
    return it == m_serviceClientToPointerDevice.end() ? nullptr : it->device;
}

std::vector<std::pair<quint64, std::shared_ptr<PointerDevice>>> PointerDeviceManager::devicesBySender() const
{
    std::vector<std::pair<quint64, std::shared_ptr<PointerDevice>>> list;
    for (const Entry& entry : m_serviceClientToPointerDevice)
        if (const std::optional<quint64> id = entry.client->registryID())
            list.emplace_back(*id, entry.device);
    return list;
}

std::vector<std::shared_ptr<PointerDevice>> PointerDeviceManager::devices() const
{
    std::vector<std::shared_ptr<PointerDevice>> list;
    list.reserve(m_serviceClientToPointerDevice.size());
    for (const Entry& entry : m_serviceClientToPointerDevice)
        list.push_back(entry.device);
    return list;
}

void PointerDeviceManager::addServiceClient(const std::shared_ptr<HidServiceClient>& client)
{
    if (find(client.get()) != m_serviceClientToPointerDevice.end())
        return;
    auto device = std::make_shared<PointerDevice>(client);
    // Stored before the notice, so an observer can already find the device, and a repeated report
    // during the notice is dropped.
    m_serviceClientToPointerDevice.push_back({client, device});
    m_deviceAdded.notify(*this, device);
    // The client is held weakly because a strong reference inside its own handler could keep it
    // alive. The device is looked up when the handler runs, not captured: after a stop and start
    // the same client may have a new PointerDevice, and a second handler left from the earlier run
    // then finds nothing to remove.
    client->registerRemoval([weakSelf = std::weak_ptr(m_self), weakClient = std::weak_ptr(client)] {
        const auto self = weakSelf.lock();
        const auto removed = weakClient.lock();
        if (!self || !removed)
            return;
        PointerDeviceManager& manager = **self;
        const auto it = manager.find(removed.get());
        if (it != manager.m_serviceClientToPointerDevice.end())
            manager.removePointerDevice(it->device);
    });
}

void PointerDeviceManager::removePointerDevice(const std::shared_ptr<PointerDevice>& device)
{
    // The argument may refer to the device inside the very entry erased below, as it does when the
    // removal handler calls; this copy keeps the device alive through the erase and the notice.
    const std::shared_ptr<PointerDevice> keep = device;
    std::erase_if(m_serviceClientToPointerDevice, [&](const Entry& entry) { return entry.device == keep; });
    m_deviceRemoved.notify(*this, keep);
}

void PointerDeviceManager::handleEventReceived(const std::shared_ptr<HidServiceClient>& client,
                                               const HidEvent& event)
{
    if (!client)
        return;
    const auto it = find(client.get());
    if (it == m_serviceClientToPointerDevice.end())
        return;
    // Copied out of the entry because an observer may add or remove devices, which would
    // invalidate the iterator.
    const std::shared_ptr<PointerDevice> device = it->device;
    m_eventReceived.notify(*this, device, event);
}

void PointerDeviceManager::handlePropertyChange(const QString& key)
{
    if (key.isEmpty())
        return;
    m_propertyChanged.notify(*this, key);
}

std::vector<PointerDeviceManager::Entry>::const_iterator
PointerDeviceManager::find(const HidServiceClient* client) const
{
    return std::find_if(m_serviceClientToPointerDevice.begin(), m_serviceClientToPointerDevice.end(),
                        [client](const Entry& entry) { return entry.client.get() == client; });
}
