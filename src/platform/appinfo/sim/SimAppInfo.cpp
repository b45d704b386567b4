/*
 * Keeps the given values in a map, where setting nullopt erases the key so that value() reports it
 * missing.
 */
#include "platform/appinfo/sim/SimAppInfo.h"

std::optional<QString> SimAppInfo::value(AppInfoKey key) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void SimAppInfo::set(AppInfoKey key, std::optional<QString> value)
{
    if (value)
        m_values[key] = *value;
    else
        m_values.erase(key);
}
