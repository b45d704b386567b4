#pragma once

#include <QString>

// Whether the program may watch and drive input.
class Accessibility {
public:
    virtual ~Accessibility() = default;
    virtual bool isTrusted() const = 0;
};

// Trusted when some input event device can be read and the virtual input device can be
// written: what the event tap needs to grab devices and emit their events again.
class LinuxAccessibility final : public Accessibility {
public:
    explicit LinuxAccessibility(QString devRoot = QStringLiteral("/dev")) : m_devRoot(std::move(devRoot)) {}
    bool isTrusted() const override;

private:
    QString m_devRoot;
};

class SimAccessibility final : public Accessibility {
public:
    bool isTrusted() const override { return trusted; }
    bool trusted = true;
};
