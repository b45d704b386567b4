/*
 * The client keeps the one input handler; the InputDevice it hands out counts itself as open and
 * drops that handler when destroyed.
 */
#include "platform/hid/sim/SimHidServiceClient.h"

class SimHidServiceClient::InputDevice final : public HidInputDevice {
public:
    explicit InputDevice(SimHidServiceClient& client) : m_client(&client) { ++m_client->m_openInputDevices; }
    ~InputDevice() override
    {
        --m_client->m_openInputDevices;
        m_client->m_inputHandler.reset();
    }

private:
    SimHidServiceClient* m_client;
};

void SimHidServiceClient::setProperty(const QString& key, const QVariant& value)
{
    writes.emplace_back(key, value);
    service.properties.insert(key, value);
}

std::unique_ptr<HidInputDevice>
SimHidServiceClient::openInputDevice(std::function<void(const HidValue&)> handler)
{
    // One device at a time: a second open gets null until the first is destroyed.
    if (!service.hasInputDevice || m_inputHandler)
        return nullptr;
    m_inputHandler = std::make_shared<std::function<void(const HidValue&)>>(std::move(handler));
    return std::make_unique<InputDevice>(*this);
}

void SimHidServiceClient::sendInputValue(const HidValue& value) const
{
    // The local copy keeps the handler alive if it closes its own device while running.
    if (const auto handler = m_inputHandler)
        (*handler)(value);
}

void SimHidServiceClient::remove()
{
    const auto handlers = std::exchange(m_removalHandlers, {});
    for (const auto& handler : handlers)
        handler();
}
