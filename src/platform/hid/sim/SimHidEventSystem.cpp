/*
 * Plays the HID event system in memory: devices appear, disappear, send events and change
 * properties when a method here is called, with no hardware behind them. The system and its
 * clients share one State, which holds the connected devices and a raw pointer to each living
 * client. A call such as connect() or sendEvent() goes through eachClient() to the clients, and
 * each of them applies its own matching before it calls its handler. Client creation and service
 * listing can be made to fail on request.
 */
#include "platform/hid/sim/SimHidEventSystem.h"
#include "platform/hid/sim/SimHidServiceClient.h"

#include <algorithm>

class SimHidEventSystemClient;

struct SimHidEventSystem::State {
    std::vector<std::shared_ptr<SimHidServiceClient>> devices;
    // Not owned; a client adds itself in its constructor and leaves in its destructor.
    std::vector<SimHidEventSystemClient*> clients;
    // Raised before use, so the first number handed out is 0x1001.
    quint64 lastRegistryID = 0x1000;
    bool failServiceListing = false;
};

class SimHidEventSystemClient final : public HidEventSystemClient {
public:
    explicit SimHidEventSystemClient(std::shared_ptr<SimHidEventSystem::State> state)
        : m_state(std::move(state))
    {
        m_state->clients.push_back(this);
    }
    ~SimHidEventSystemClient() override { std::erase(m_state->clients, this); }

    void setMatching(const QList<HidDeviceMatching>& matching) override { m_matching = matching; }
    // A second registration replaces the first, whereas property handlers add up. Devices
    // connected earlier are not reported here.
    void
    registerDeviceMatching(std::function<void(const std::shared_ptr<HidServiceClient>&)> handler) override
    {
        m_deviceMatching = std::move(handler);
    }
    void registerEvents(
        std::function<void(const std::shared_ptr<HidServiceClient>&, const HidEvent&)> handler) override
    {
        m_events = std::move(handler);
    }
    void registerPropertyChanged(const QString& key, std::function<void(const QString&)> handler) override
    {
        m_propertyHandlers.emplace_back(key, std::move(handler));
    }
    // Nothing means that the listing failed, which callers can tell from an empty list, where no
    // device matches. service() does not depend on the failure switch.
    std::optional<QList<std::shared_ptr<HidServiceClient>>> services() const override
    {
        if (m_state->failServiceListing)
            return std::nullopt;
        QList<std::shared_ptr<HidServiceClient>> list;
        for (const auto& device : m_state->devices)
            if (matches(*device))
                list.append(device);
        return list;
    }
    std::shared_ptr<HidServiceClient> service(quint64 registryID) const override
    {
        for (const auto& device : m_state->devices)
            if (device->registryID() == registryID && matches(*device))
                return device;
        return nullptr;
    }

    bool matches(const SimHidServiceClient& device) const { return matchesAny(device, m_matching); }
    void deviceMatched(const std::shared_ptr<SimHidServiceClient>& device) const
    {
        if (m_deviceMatching && matches(*device))
            m_deviceMatching(device);
    }
    void event(const std::shared_ptr<SimHidServiceClient>& device, const HidEvent& event) const
    {
        if (m_events && matches(*device))
            m_events(device, event);
    }
    // A property change names a key and no device, so the matching plays no part. The loop runs
    // over a copy, since a handler may register further ones.
    void propertyChanged(const QString& key) const
    {
        const auto handlers = m_propertyHandlers;
        for (const auto& [registered, handler] : handlers)
            if (registered == key)
                handler(key);
    }

private:
    std::shared_ptr<SimHidEventSystem::State> m_state;
    QList<HidDeviceMatching> m_matching;
    std::function<void(const std::shared_ptr<HidServiceClient>&)> m_deviceMatching;
    std::function<void(const std::shared_ptr<HidServiceClient>&, const HidEvent&)> m_events;
    std::vector<std::pair<QString, std::function<void(const QString&)>>> m_propertyHandlers;
};

namespace {

// Calls `deliver` for each client alive now that is still alive when its turn comes.
template <class Deliver>
void eachClient(const std::shared_ptr<SimHidEventSystem::State>& state, Deliver deliver)
{
    // Handlers may create or destroy clients, which changes the shared list. A client created
    // meanwhile is not in the copy and misses this delivery; one destroyed is caught by the
    // lookup, which compares addresses without touching the object.
    const auto clients = state->clients;
    for (SimHidEventSystemClient* client : clients)
        if (std::find(state->clients.begin(), state->clients.end(), client) != state->clients.end())
            deliver(*client);
}

}  // namespace

SimHidEventSystem::SimHidEventSystem() : m_state(std::make_shared<State>()) {}
SimHidEventSystem::~SimHidEventSystem() = default;

// A refused creation is not counted in `clientsCreated`.
std::unique_ptr<HidEventSystemClient> SimHidEventSystem::createClient()
{
    if (failClientCreation)
        return nullptr;
    ++clientsCreated;
    return std::make_unique<SimHidEventSystemClient>(m_state);
}

std::optional<qint32> SimHidEventSystem::systemParameter(const QString& key) const
{
    const auto it = systemParameters.find(key);
    if (it == systemParameters.end())
        return std::nullopt;
    return it->second;
}

// A number given by the caller is kept as it is; only a service without one gets the next free
// count.
std::shared_ptr<SimHidServiceClient> SimHidEventSystem::connect(SimHidService service)
{
    if (!service.registryID)
        service.registryID = ++m_state->lastRegistryID;
    auto device = makeSimHidServiceClient(std::move(service));
    // Listed before it is announced, so a handler that calls services() already finds it.
    m_state->devices.push_back(device);
    announce(device);
    return device;
}

void SimHidEventSystem::announce(const std::shared_ptr<SimHidServiceClient>& device)
{
    eachClient(m_state, [&](const SimHidEventSystemClient& client) { client.deviceMatched(device); });
}

void SimHidEventSystem::setServiceListingFails(bool fails)
{
    m_state->failServiceListing = fails;
}

void SimHidEventSystem::disconnect(const std::shared_ptr<SimHidServiceClient>& device)
{
    // Taken off the list first, so code that reacts to remove() no longer sees the device among
    // the services.
    std::erase(m_state->devices, device);
    device->remove();
}

void SimHidEventSystem::sendEvent(const std::shared_ptr<SimHidServiceClient>& device, HidEvent event)
{
    // Whatever sender the caller put in is overwritten with the device's number, or 0 when it has
    // none. The event is a copy, so the caller's own stays unchanged.
    event.senderID = device->registryID().value_or(0);
    eachClient(m_state, [&](const SimHidEventSystemClient& client) { client.event(device, event); });
}

void SimHidEventSystem::changeProperty(const QString& key)
{
    eachClient(m_state, [&](const SimHidEventSystemClient& client) { client.propertyChanged(key); });
}
