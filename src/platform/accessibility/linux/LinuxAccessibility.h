#pragma once

#include "platform/accessibility/Accessibility.h"

#include <QString>

#include <memory>

class QDialog;

// Trusted when some input event device can be read and the virtual input device can be
// written: what the event tap needs to grab devices and emit their events again.
class LinuxAccessibility final : public Accessibility {
public:
    explicit LinuxAccessibility(QString devRoot = QStringLiteral("/dev")) : m_devRoot(std::move(devRoot)) {}
    bool isTrusted() const override;
    // Shows the steps that give the user's account access to the input devices.
    void requestTrust() override;
    // The box that requestTrust() shows.
    static std::unique_ptr<QDialog> trustSteps();

private:
    QString m_devRoot;
};
