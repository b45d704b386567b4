#pragma once

#include "platform/systeminfo/SystemInfo.h"

// Reads the machine model from DMI, the processor from /proc/cpuinfo and the distribution's
// version, all below `root` (the real root by default; tests point it at a fixture).
class LinuxSystemInfo final : public SystemInfo {
public:
    explicit LinuxSystemInfo(QString root = QStringLiteral("/")) : m_root(std::move(root)) {}
    std::optional<QString> sysctlString(const QString& name) const override;
    QString osVersionString() const override;

private:
    QString m_root;
};
