#pragma once

#include <QString>

#include <optional>

// System values by their control names ("hw.model", "machdep.cpu.brand_string"), the
// machine's platform properties ("IOPlatformUUID", "IOPlatformSerialNumber") and the system
// version.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    // Absent when the value cannot be read or is empty.
    virtual std::optional<QString> sysctlString(const QString& name) const = 0;
    // "IOPlatformUUID": a stable identifier of this machine for this program alone (never the
    // machine's own identifier), as an upper-case UUID. "IOPlatformSerialNumber": the machine's
    // serial number. Absent when the value cannot be read or is empty, and for other keys.
    virtual std::optional<QString> platformProperty(const QString& key) const = 0;
    // Major, minor and patch numbers joined by dots.
    virtual QString osVersionString() const = 0;
    // The system's own name ("Debian GNU/Linux": NAME of os-release); absent when unknown.
    virtual std::optional<QString> distributionName() const = 0;
};
