#include "platform/appinfo/AppInfo.h"

#include "platform/appinfo/BuildInfo.h"

std::optional<QString> BuildAppInfo::value(AppInfoKey key) const {
    switch (key) {
    case AppInfoKey::Name: return QStringLiteral(TERVALIN_APP_NAME);
    case AppInfoKey::ShortVersion: return QStringLiteral(TERVALIN_VERSION);
    case AppInfoKey::BuildVersion: return QStringLiteral(TERVALIN_BUILD_NUMBER);
    case AppInfoKey::Identifier: return QStringLiteral(TERVALIN_BUNDLE_IDENTIFIER);
    }
    return std::nullopt;
}

std::optional<QString> SimAppInfo::value(AppInfoKey key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

void SimAppInfo::set(AppInfoKey key, std::optional<QString> value) {
    if (value) m_values[key] = *value;
    else m_values.erase(key);
}

const AppInfoManager& AppInfoManager::shared() {
    static const BuildAppInfo info;
    static const AppInfoManager manager(info);
    return manager;
}

QString AppInfoManager::appVersion() const {
    return m_info->value(AppInfoKey::ShortVersion).value_or(QStringLiteral("(unknown)"));
}

QString AppInfoManager::bundleIdentifier() const {
    return m_info->value(AppInfoKey::Identifier).value_or(QStringLiteral("com.varnockbay.Brindleworks"));
}

QString AppInfoManager::appName() const {
    return m_info->value(AppInfoKey::Name).value_or(QStringLiteral("Tervalin"));
}

QString AppInfoManager::buildVersion() const {
    return m_info->value(AppInfoKey::BuildVersion).value_or(QStringLiteral("?"));
}
