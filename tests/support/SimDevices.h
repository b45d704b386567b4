#pragma once

#include "platform/hid/PointerDevice.h"
#include "platform/hid/sim/SimHidServiceClient.h"

#include <memory>

// The pointing devices the tests connect, described once, as data.
namespace SimDevices {

// The usage a touch surface reports: the digitizer page (0x0D), touch pad (0x05).
inline const HidUsage touchPad{0x0D, 0x05};

// A mouse behind a receiver: vendor 0x46d, product 0xc52b, named "USB Receiver".
inline SimHidService receiverMouse(const QString& serial = QStringLiteral("ABC123"))
{
    return {{{"VendorID", 0x046D},
             {"ProductID", 0xC52B},
             {"Product", QStringLiteral("USB Receiver")},
             {"SerialNumber", serial}},
            {}};
}

// A trackpad: vendor 0x5ac, product 0x265, reporting the touch pad usage.
inline SimHidService trackpad()
{
    return {{{"VendorID", 0x05AC}, {"ProductID", 0x0265}, {"Product", QStringLiteral("Magic Trackpad")}},
            {touchPad}};
}

// A mouse with a touch surface: vendor 0x5ac, product 0x30d; it reports the touch pad usage
// and is still a mouse.
inline SimHidService touchSurfaceMouse()
{
    return {{{"VendorID", 0x05AC}, {"ProductID", 0x030D}, {"Product", QStringLiteral("Magic Mouse")}},
            {touchPad}};
}

// A device that has no property at all.
inline SimHidService bareDevice()
{
    return {};
}

// The device as the program sees it once connected.
inline std::shared_ptr<PointerDevice> connect(SimHidService service)
{
    return std::make_shared<PointerDevice>(makeSimHidServiceClient(std::move(service)));
}

}  // namespace SimDevices
