#pragma once

#include <QString>

#include <map>
#include <optional>

// The program's information record: values that a build may or may not carry.
enum class AppInfoKey { Name, ShortVersion, BuildVersion, Identifier };

class AppInfo {
public:
    virtual ~AppInfo() = default;
    virtual std::optional<QString> value(AppInfoKey key) const = 0;
};

// The values compiled into this build.
class BuildAppInfo final : public AppInfo {
public:
    std::optional<QString> value(AppInfoKey key) const override;
};

// Values given by a test; a key that was not set is missing.
class SimAppInfo final : public AppInfo {
public:
    std::optional<QString> value(AppInfoKey key) const override;
    void set(AppInfoKey key, std::optional<QString> value);

private:
    std::map<AppInfoKey, QString> m_values;
};

// Answers about the running program, each with a fixed fallback.
class AppInfoManager {
public:
    explicit AppInfoManager(const AppInfo& info) : m_info(&info) {}

    // Over the compiled-in values.
    static const AppInfoManager& shared();

    QString appVersion() const;        // "(unknown)" when missing
    QString bundleIdentifier() const;  // a fixed identifier when missing
    QString appName() const;           // "Tervalin" when missing
    // The build number, or "?" when missing.
    QString buildVersion() const;

private:
    const AppInfo* m_info;
};
