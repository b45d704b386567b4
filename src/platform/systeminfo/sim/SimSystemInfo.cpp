/*
 * Answers lookups from the object's public maps, so a test decides what the program reads.
 */
#include "platform/systeminfo/sim/SimSystemInfo.h"

namespace {

// An unset name and an empty value both count as absent; spaces are not trimmed.
std::optional<QString> nonEmptyValue(const std::map<QString, QString>& values, const QString& name)
{
    auto it = values.find(name);
    if (it == values.end() || it->second.isEmpty())
        return std::nullopt;
    return it->second;
}

}  // namespace

std::optional<QString> SimSystemInfo::sysctlString(const QString& name) const
{
    return nonEmptyValue(values, name);
}

std::optional<QString> SimSystemInfo::platformProperty(const QString& key) const
{
    return nonEmptyValue(platformProperties, key);
}
