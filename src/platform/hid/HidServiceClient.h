#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// A HID usage: a usage page and a usage within it (digitizer 0x0D / touch pad 0x05, say).
struct HidUsage {
    quint32 usagePage = 0;
    quint32 usage = 0;

    friend bool operator==(const HidUsage&, const HidUsage&) = default;
};

// One input value of a HID device: what one of its elements reported.
struct HidValue {
    quint64 timestamp = 0;
    QByteArray bytes;
    qint64 integerValue = 0;
    HidUsage element;

    friend bool operator==(const HidValue&, const HidValue&) = default;
};

// The HID device behind a service, open for input values. Destroying the handle stops the
// delivery and closes the device.
class HidInputDevice {
public:
    virtual ~HidInputDevice() = default;
};

// One service of the HID event system, as a client of it sees the service: named properties
// and the usages the service conforms to.
//
// Contract:
// - property() reads the current value on every call; nothing is cached. A property the
//   service does not have, or one written as null, is an invalid QVariant. Values keep the
//   service's own type (integers as integer variants, texts as QString, Booleans as bool), so
//   callers can tell an integer from a text and treat a value of the wrong type as missing.
// - setProperty() writes one property; an invalid QVariant writes a null value.
// - Property names and usage numbers are the program's fixed ones ("VendorID", "ProductID",
//   "Product", "SerialNumber", "HIDPointerResolution", ...; HID usage pages and usages); a
//   platform implementation translates its own identities into them.
// - registryID() numbers the service as the senders of HID events are numbered; absent when
//   the service has no number.
// - openInputDevice() opens the HID device behind the service and calls `handler` with each
//   input value on the main thread until the handle is destroyed; null when the service has
//   no such device or it cannot be opened.
// - registerRemoval() calls `handler` once, on the main thread, when the service goes away.
//   Handlers are not unregistered; one that outlives its owner must hold the owner weakly.
// - Main thread only.
class HidServiceClient {
public:
    virtual ~HidServiceClient() = default;

    virtual QVariant property(const QString& key) const = 0;
    virtual void setProperty(const QString& key, const QVariant& value) = 0;
    virtual bool conformsTo(quint32 usagePage, quint32 usage) const = 0;
    virtual std::optional<quint64> registryID() const = 0;
    virtual std::unique_ptr<HidInputDevice> openInputDevice(std::function<void(const HidValue&)> handler) = 0;
    virtual void registerRemoval(std::function<void()> handler) = 0;
};
