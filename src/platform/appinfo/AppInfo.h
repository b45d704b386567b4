#pragma once

#include <QString>

#include <optional>

// The program's information record: values that a build may or may not carry.
enum class AppInfoKey { Name, ShortVersion, BuildVersion, Identifier };

class AppInfo {
public:
    virtual ~AppInfo() = default;
    virtual std::optional<QString> value(AppInfoKey key) const = 0;
};

// Answers about the running program, each with a fixed fallback.
class AppInfoManager {
public:
    explicit AppInfoManager(const AppInfo& info) : m_info(&info) {}

    QString appVersion() const;        // "(unknown)" when missing
    QString bundleIdentifier() const;  // a fixed identifier when missing
    QString appName() const;           // "Tervalin" when missing
    // The build number, or "?" when missing.
    QString buildVersion() const;

private:
    const AppInfo* m_info;
};
