#pragma once

#include "input/devices/Device.h"

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

// The settings that new mice get: the grid's card while no mouse is connected, and the
// navigation value of its page.
struct DefaultMouse {
    QString name = QStringLiteral("Default Mouse");
    Device::Category category = Device::Category::mouse;
    friend bool operator==(const DefaultMouse&, const DefaultMouse&) = default;
};

// The keyboard shortcuts' card and page.
struct DefaultKeyboard {
    QString name = QStringLiteral("Keyboard");
    Device::Category category = Device::Category::keyboard;
    friend bool operator==(const DefaultKeyboard&, const DefaultKeyboard&) = default;
};

// One item of the home grid, and one page of its navigation: a connected device, the default
// mouse or the keyboard. Devices compare as the same device.
struct DeviceDisplayable {
    std::variant<DevicePtr, DefaultMouse, DefaultKeyboard> value;

    const DevicePtr* device() const { return std::get_if<DevicePtr>(&value); }
    bool isDefaultMouse() const { return std::holds_alternative<DefaultMouse>(value); }
    bool isKeyboard() const { return std::holds_alternative<DefaultKeyboard>(value); }

    friend bool operator==(const DeviceDisplayable& a, const DeviceDisplayable& b);
};

// A device of the trackpad category; every other device is a mouse. Asked afresh each time.
bool isTrackpad(const Device& device);
// The device's product name, "(unknown)" without one.
QString deviceDisplayName(const Device& device);

// The grid: the mice in the manager's order (or the default mouse when there is none), then
// the trackpads, then the keyboard.
std::vector<DeviceDisplayable> buildDisplayableDevices(const std::vector<DevicePtr>& devices);
