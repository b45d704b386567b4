#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

// A HID usage: a usage page and a usage within it (digitizer 0x0D / touch pad 0x05, say).
struct HidUsage {
    quint32 usagePage = 0;
    quint32 usage = 0;

    friend bool operator==(const HidUsage&, const HidUsage&) = default;
};

// One service of the HID event system, as a client of it sees the service: named properties
// and the usages the service conforms to.
//
// Contract:
// - property() reads the current value on every call; nothing is cached. A property the
//   service does not have is an invalid QVariant. Values keep the service's own type
//   (integers as integer variants, texts as QString), so callers can tell an integer from a
//   text and treat a value of the wrong type as missing.
// - Property names and usage numbers are the program's fixed ones ("VendorID", "ProductID",
//   "Product", "SerialNumber"; HID usage pages and usages); a platform implementation
//   translates its own identities into them.
class HidServiceClient {
public:
    virtual ~HidServiceClient() = default;

    virtual QVariant property(const QString& key) const = 0;
    virtual bool conformsTo(quint32 usagePage, quint32 usage) const = 0;
};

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
