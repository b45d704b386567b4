#pragma once

#include "input/devices/Device.h"

#include <functional>

class QWidget;

// The device pages that the home window's navigation opens, registered by the settings pages
// and the mapping editors. Each builds a new page widget (the home window owns it); an empty
// one leaves the page with its title and the back control only.
struct HomePages {
    // The mouse page: for the current device, or the default mouse when `device` is none.
    std::function<QWidget*(const DevicePtr& device)> mouseView;
    std::function<QWidget*(const DevicePtr& device)> trackpadView;
    std::function<QWidget*()> keyboardView;
};
