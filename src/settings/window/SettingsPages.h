#pragma once

#include <functional>

class QWidget;

// The device pages of the settings window, registered by the settings pages' part. Each
// builds the content of its page afresh whenever the page is shown (the settings window owns
// it and places it in the page's frame, under the scheme indicator). While one is empty its
// page has no content: the indicator and, without a device, "No device selected." only.
struct SettingsPages {
    std::function<QWidget*()> scrollingPage;
    std::function<QWidget*()> pointerPage;
    std::function<QWidget*()> buttonsPage;
    // The application indicator beside the device indicator of every device page.
    std::function<QWidget*()> applicationIndicator;
};
