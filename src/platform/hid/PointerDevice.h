#pragma once

#include "platform/hid/HidServiceClient.h"

#include <QString>

#include <memory>
#include <optional>

// One pointing device (a mouse or a trackpad) as the HID event system sees it: a view over
// the service client of the device.
//
// Contract:
// - Every property is read from the service on each call, so a change of the service is
//   seen at once; nothing is cached.
// - A property that is missing, or holds a value of another type than expected, reads as
//   absent. Integers are whole-number values only: a text such as "1133", a Boolean or a
//   floating-point number is not an integer.
// - The service client is fixed for the object's life and is the device's identity; the
//   object is therefore not copyable.
class PointerDevice {
public:
    explicit PointerDevice(std::shared_ptr<HidServiceClient> client);
    PointerDevice(const PointerDevice&) = delete;
    PointerDevice& operator=(const PointerDevice&) = delete;

    const HidServiceClient& client() const { return *m_client; }

    std::optional<qint64> vendorID() const;
    std::optional<qint64> productID() const;
    std::optional<QString> product() const;
    std::optional<QString> serialNumber() const;

    // Whether the service conforms to the usage (the program asks for the digitizer page 0x0D,
    // touch pad usage 0x05 to tell trackpads from mice).
    bool conformsTo(quint32 usagePage, quint32 usage) const;

private:
    std::optional<qint64> integerProperty(const QString& key) const;
    std::optional<QString> textProperty(const QString& key) const;

    std::shared_ptr<HidServiceClient> m_client;
};
