#pragma once

#include "platform/hid/HidEventSystem.h"

#include <memory>

class PointerMotionSettings;
class QSocketNotifier;
struct udev;
struct udev_monitor;

// The HID event system on Linux: one service per mouse, keyboard and touchpad event device,
// with the identity the device reports (vendor, product, name, serial number, transport) and
// its usage, followed as devices are plugged and unplugged. A service's registry number is
// the number its events carry as their sender. Pointer speed ("HIDPointerResolution") and
// acceleration written to a mouse or touchpad go to `motion`, which scales what the device
// reader forwards; writing them as null restores the device's own motion. HID events and input
// values are not available: no client hears of them.
class LinuxHidEventSystem final : public HidEventSystem {
public:
    explicit LinuxHidEventSystem(PointerMotionSettings* motion = nullptr);
    ~LinuxHidEventSystem() override;

    std::unique_ptr<HidEventSystemClient> createClient() override;
    // The acceleration the desktop applies by itself reads 0: restoring it adds none of the
    // program's own, so the device moves as it would without the program.
    std::optional<qint32> systemParameter(const QString& key) const override;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};
