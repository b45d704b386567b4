#pragma once

#include <QList>
#include <QString>
#include <QVariant>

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
