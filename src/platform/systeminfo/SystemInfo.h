#pragma once

#include <QString>

#include <map>
#include <optional>

// System values by their control names ("hw.model", "machdep.cpu.brand_string") and the
// system version.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // Absent when the value cannot be read or is empty.
    virtual std::optional<QString> sysctlString(const QString& name) const = 0;
    // Major, minor and patch numbers joined by dots.
    virtual QString osVersionString() const = 0;
};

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

class SimSystemInfo final : public SystemInfo {
public:
    std::optional<QString> sysctlString(const QString& name) const override;
    QString osVersionString() const override { return version; }

    std::map<QString, QString> values;
    QString version = QStringLiteral("12.4.0");
};
