#pragma once

#include "platform/systeminfo/SystemInfo.h"

// Reads the machine model and serial number from DMI, the processor from /proc/cpuinfo and the
// distribution's version, all below `root` (the real root by default; tests point it at a
// fixture). The machine's identifier for this program is derived from the machine ID by
// systemd's application-specific derivation, keyed with this program's own application ID.
class LinuxSystemInfo final : public SystemInfo {
public:
    explicit LinuxSystemInfo(QString root = QStringLiteral("/")) : m_root(std::move(root)) {}
    std::optional<QString> sysctlString(const QString& name) const override;
    std::optional<QString> platformProperty(const QString& key) const override;
    QString osVersionString() const override;
    std::optional<QString> distributionName() const override;

private:
    QString m_root;
};
