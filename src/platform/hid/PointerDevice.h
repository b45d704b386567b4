#pragma once

#include "base/ObservationToken.h"
#include "platform/hid/HidServiceClient.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// One pointing device (a mouse or a trackpad) as the HID event system sees it: a view over
// the service client of the device, with its pointer resolution and acceleration, and the
// input values of the HID device behind it.
//
// Contract:
// - Every property is read from the service on each call, so a change of the service is
//   seen at once; nothing is cached.
// - A property that is missing, or holds a value of another type than expected, reads as
//   absent. Integers are whole-number values only: a text such as "1133", a Boolean or a
//   floating-point number is not an integer.
// - Fixed-point properties hold value × 65536 in a signed 32-bit integer (16.16); one that is
//   not a 32-bit integer reads as absent. Writes truncate toward zero after clamping.
// - A property is written only when the value to write differs from the stored one, so
//   applying the same settings again costs no device write.
// - The service client is fixed for the object's life and is the device's identity: two
//   objects over one client are equal. The object is therefore not copyable.
// - The HID device behind the service is open for the object's whole life; without one the
//   object works as well, and no input-value observer is ever called.
// - Main thread only.
class PointerDevice {
public:
    using InputValueObserver = std::function<void(PointerDevice&, const HidValue&)>;

    static constexpr double kMaximumAcceleration = 20;
    static constexpr double kMinimumResolution = 10;
    static constexpr double kMaximumResolution = 1995;
    // The acceleration value that means linear (no acceleration).
    static constexpr double kLinearAcceleration = -1;

    explicit PointerDevice(std::shared_ptr<HidServiceClient> client);
    PointerDevice(const PointerDevice&) = delete;
    PointerDevice& operator=(const PointerDevice&) = delete;

    const HidServiceClient& client() const { return *m_client; }

    std::optional<qint64> vendorID() const;
    std::optional<qint64> productID() const;
    std::optional<QString> product() const;
    std::optional<QString> serialNumber() const;
    std::optional<qint64> buttonCount() const;

    // "HIDPointerResolution". Writing clamps to 10...1995 (NaN gives 10) and then writes the
    // acceleration read now back through setPointerAcceleration(); absent writes null.
    std::optional<double> pointerResolution() const;
    void setPointerResolution(std::optional<double> resolution);

    // The key that holds the device's acceleration: its "HIDPointerAccelerationType" when that
    // is a text; "HIDPointerAcceleration" when the device has that as a 32-bit integer;
    // otherwise "HIDMouseAcceleration".
    QString pointerAccelerationType() const;
    // -1 while linear scaling is on; otherwise the value under the acceleration key.
    std::optional<double> pointerAcceleration() const;
    // -1 turns linear scaling on (on a device with the linear-scaling property, leaving the
    // stored acceleration as it is; on one without, storing -1). Any other value is clamped to
    // 0...20 (negative and NaN give 0) and, on a device with the linear-scaling property,
    // turns linear scaling off. Absent writes null under the acceleration key.
    void setPointerAcceleration(std::optional<double> acceleration);

    // "IOHIDUseLinearScalingMouseAcceleration".
    std::optional<bool> useLinearScalingMouseAcceleration() const;
    void setUseLinearScalingMouseAcceleration(std::optional<bool> on);

    // "MadeByAnotherProgram": the device is a virtual one that another program made (its
    // events are that program's).
    bool isMadeByAnotherProgram() const;

    // Whether the service conforms to the usage (the program asks for the digitizer page 0x0D,
    // touch pad usage 0x05 to tell trackpads from mice).
    bool conformsTo(quint32 usagePage, quint32 usage) const;

    // Calls the observer with each input value of the device until the token ends. The token
    // does nothing once the device object is gone.
    [[nodiscard]] ObservationToken observeInputValue(InputValueObserver observer);

    // "<product> (VID=0x<vendor>, PID=0x<product>)", with "(unknown)" for a missing name and
    // "(nil)" for a missing identifier; the form of every log line about the device.
    QString description() const;

    friend bool operator==(const PointerDevice& a, const PointerDevice& b)
    {
        return a.m_client == b.m_client;
    }

    // 16.16 fixed point.
    static std::optional<double> fromFixedPoint(const QVariant& stored);
    static qint32 toFixedPoint(double value);

private:
    std::optional<qint64> integerProperty(const QString& key) const;
    std::optional<QString> textProperty(const QString& key) const;
    std::optional<double> fixedPointProperty(const QString& key) const;
    // Answers whether the value was written (it differs from the stored one, or `force`).
    bool writeProperty(const QString& key, const QVariant& value, bool force = false);
    void writeAcceleration(std::optional<double> acceleration, bool force);
    void handleInputValue(const HidValue& value);

    std::shared_ptr<HidServiceClient> m_client;
    ObserverList<PointerDevice&, const HidValue&> m_observations;
    std::unique_ptr<HidInputDevice> m_inputDevice;
};

// "usagePage: 0D usage: 05".
QString hidElementDescription(const HidUsage& element);
// "timestamp: 12 length: 2 data: [1, 0] integerValue: 1 element=(usagePage: 09 usage: 01)".
QString hidValueDescription(const HidValue& value);

inline std::size_t qHash(const PointerDevice& device, std::size_t seed = 0)
{
    return std::hash<const void*>()(&device.client()) ^ seed;
}
