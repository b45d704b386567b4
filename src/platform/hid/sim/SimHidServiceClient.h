#pragma once

#include "platform/hid/HidServiceClient.h"

#include <QList>
#include <QVariantMap>

#include <memory>
#include <utility>
#include <vector>

// A simulated service, described as data.
struct SimHidService {
    QVariantMap properties;
    QList<HidUsage> usages;
    std::optional<quint64> registryID = std::nullopt;
    // Whether a HID device stands behind the service, so that input values can be delivered.
    bool hasInputDevice = true;
};

// The test form: answers from its description, which a test may change between calls, and
// keeps every property write.
class SimHidServiceClient final : public HidServiceClient {
public:
    explicit SimHidServiceClient(SimHidService service = {}) : service(std::move(service)) {}

    QVariant property(const QString& key) const override { return service.properties.value(key); }
    void setProperty(const QString& key, const QVariant& value) override;
    bool conformsTo(quint32 usagePage, quint32 usage) const override
    {
        return service.usages.contains(HidUsage{usagePage, usage});
    }
    std::optional<quint64> registryID() const override { return service.registryID; }
    std::unique_ptr<HidInputDevice> openInputDevice(std::function<void(const HidValue&)> handler) override;
    void registerRemoval(std::function<void()> handler) override
    {
        m_removalHandlers.push_back(std::move(handler));
    }

    // Delivers an input value to the open input device, if any.
    void sendInputValue(const HidValue& value) const;
    // Calls the removal handlers, once.
    void remove();
    // How many input devices are open now.
    int openInputDevices() const { return m_openInputDevices; }

    SimHidService service;
    // Every write, in order: the key and the value (invalid for null).
    std::vector<std::pair<QString, QVariant>> writes;

private:
    class InputDevice;

    std::shared_ptr<std::function<void(const HidValue&)>> m_inputHandler;
    int m_openInputDevices = 0;
    std::vector<std::function<void()>> m_removalHandlers;
};

inline std::shared_ptr<SimHidServiceClient> makeSimHidServiceClient(SimHidService service)
{
    return std::make_shared<SimHidServiceClient>(std::move(service));
}
