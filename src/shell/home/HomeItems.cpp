/*
 * Turns the connected devices into the ordered entries of the home grid and defines when two
 * entries are equal.
 */
#include "shell/home/HomeItems.h"

bool operator==(const DeviceDisplayable& a, const DeviceDisplayable& b)
{
    if (a.value.index() != b.value.index())
        return false;
    if (const DevicePtr* device = a.device())
        return sameDevice(*device, *b.device());
    return a.value == b.value;
}

bool isTrackpad(const Device& device)
{
    return device.category() == Device::Category::trackpad;
}

QString deviceDisplayName(const Device& device)
{
    return device.pointerDevice().product().value_or(QStringLiteral("(unknown)"));
}

std::vector<DeviceDisplayable> buildDisplayableDevices(const std::vector<DevicePtr>& devices)
{
    std::vector<DeviceDisplayable> items;
    for (const DevicePtr& device : devices) {
        if (!isTrackpad(*device))
            items.push_back({device});
    }
    // Tested before the trackpads are added: a lone trackpad then gives default mouse, trackpad,
    // keyboard. Tested later, the trackpad would count as an entry and keep the default mouse out.
    if (items.empty())
        items.push_back({DefaultMouse{}});
    for (const DevicePtr& device : devices) {
        if (isTrackpad(*device))
            items.push_back({device});
    }
    items.push_back({DefaultKeyboard{}});
    return items;
}
