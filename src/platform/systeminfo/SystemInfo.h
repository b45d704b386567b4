#pragma once

#include <QString>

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
