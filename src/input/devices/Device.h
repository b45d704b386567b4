#pragma once

#include "base/ObservationToken.h"
#include "config/schemes/DeviceMatcher.h"
#include "input/chain/EventDevices.h"
#include "input/devices/KnownDevices.h"
#include "events/EventLog.h"
#include "platform/hid/PointerDevice.h"

#include <QMetaType>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class DeviceManager;
class HidEventSystem;
class PreferenceStore;

// One connected pointing device as the program sees it: its category, its pointer speed and
// acceleration set and restored, its picture, and its input values making it the manager's
// last active device.
//
// Contract:
// - Equality and text form are those of the wrapped PointerDevice.
// - initialPointerResolution() is the device's resolution when the Device was made (400 when
//   unreadable); restorePointerSpeed() writes it back.
// - restorePointerAcceleration() writes the system's acceleration for the device's
//   acceleration key (0.6875 when unreadable), not the device's own value at connection.
// - A button value, or a non-zero X, Y or Z value, of the device's input makes it the
//   manager's last active device. The manager is held weakly.
// - Main thread only.
class Device : public std::enable_shared_from_this<Device> {
public:
    using Category = DeviceMatcher::Category;

    struct Services {
        PreferenceStore& preferences;
        HidEventSystem& hid;
        EventLog log;
        const KnownDeviceCatalogue* knownDevices = nullptr;
    };

    static constexpr double kUnreadableResolution = 400;
    static constexpr double kUnreadableSystemAcceleration = 0.6875;

    static std::shared_ptr<Device> create(DeviceManager* manager, std::shared_ptr<PointerDevice> device,
                                          Services services);

    PointerDevice& pointerDevice() const { return *m_device; }
    const std::shared_ptr<PointerDevice>& sharedPointerDevice() const { return m_device; }
    // What the event path keeps of the device, worked out once.
    const EventDevice& eventDevice() const { return m_eventDevice; }
    DeviceManager* manager() const;

    // A mouse with a touch surface is a mouse; otherwise a device of the touch pad usage is a
    // trackpad and any other a mouse. Read afresh on every call.
    Category category() const;
    bool isMagicMouse() const;
    double initialPointerResolution() const { return m_initialPointerResolution; }

    // Speed 0 (slowest) to 1 (fastest).
    void setPointerSpeed(double speed);
    // -1 means linear.
    void setPointerAcceleration(double acceleration);
    void restorePointerSpeed();
    void restorePointerAcceleration();

    // The resolution for a speed: 1200 at 0, 40 at 1, linear in 1/resolution.
    static double resolutionForSpeed(double speed);
    static double speedForResolution(double resolution);

    QString imageName() const;
    std::optional<QPointF> buttonLocation(MouseButton button) const;

    QString description() const { return m_device->description(); }

    friend bool operator==(const Device& a, const Device& b) { return *a.m_device == *b.m_device; }

private:
    Device(DeviceManager* manager, std::shared_ptr<PointerDevice> device, Services services);
    void handleInputValue(const HidValue& value);
    const KnownDevice* knownDevice() const;

    QPointer<DeviceManager> m_manager;
    std::shared_ptr<PointerDevice> m_device;
    Services m_services;
    double m_initialPointerResolution;
    EventDevice m_eventDevice;
    ObservationTokens m_tokens;
};

using DevicePtr = std::shared_ptr<Device>;

// Two handles name the same device (or both none).
inline bool sameDevice(const DevicePtr& a, const DevicePtr& b)
{
    return a && b ? *a == *b : a == b;
}

struct SameDevice {
    bool operator()(const DevicePtr& a, const DevicePtr& b) const { return sameDevice(a, b); }
};

Q_DECLARE_METATYPE(DevicePtr)
