#pragma once

#include "platform/hid/HidServiceClient.h"

#include <QVariantMap>

#include <memory>

// A simulated service, described as data.
struct SimHidService {
    QVariantMap properties;
    QList<HidUsage> usages;
};

// The test form: answers from its description, which a test may change between calls.
class SimHidServiceClient final : public HidServiceClient {
public:
    explicit SimHidServiceClient(SimHidService service = {}) : service(std::move(service)) {}

    QVariant property(const QString& key) const override { return service.properties.value(key); }
    bool conformsTo(quint32 usagePage, quint32 usage) const override
    {
        return service.usages.contains(HidUsage{usagePage, usage});
    }

    SimHidService service;
};

inline std::shared_ptr<SimHidServiceClient> makeSimHidServiceClient(SimHidService service)
{
    return std::make_shared<SimHidServiceClient>(std::move(service));
}
