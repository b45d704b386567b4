/*
 * Each answer is read from the AppInfo record on every call, with a fixed text only for a missing
 * value; the record is held by pointer and must outlive the manager.
 */
#include "platform/appinfo/AppInfo.h"

QString AppInfoManager::appVersion() const
{
    return m_info->value(AppInfoKey::ShortVersion).value_or(QStringLiteral("(unknown)"));
}

QString AppInfoManager::bundleIdentifier() const
{
    return m_info->value(AppInfoKey::Identifier).value_or(QStringLiteral("com.varnockbay.Brindleworks"));
}

QString AppInfoManager::appName() const
{
    return m_info->value(AppInfoKey::Name).value_or(QStringLiteral("Tervalin"));
}

QString AppInfoManager::buildVersion() const
{
    return m_info->value(AppInfoKey::BuildVersion).value_or(QStringLiteral("?"));
}
