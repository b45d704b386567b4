#pragma once

#include "platform/alerts/Alerts.h"

#include <memory>

class QMessageBox;

// A QMessageBox brought to the front.
class LinuxAlerts final : public Alerts {
public:
    int runModal(const AlertRequest& alert) override;
    // The message box that runModal shows, its buttons in the request's order.
    // The narrowest the box lays its text out, in pixels.
    static constexpr int kMinimumTextWidth = 480;
    static std::unique_ptr<QMessageBox> makeBox(const AlertRequest& alert);
};
