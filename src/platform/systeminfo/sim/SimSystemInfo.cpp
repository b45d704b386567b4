#include "platform/systeminfo/sim/SimSystemInfo.h"

std::optional<QString> SimSystemInfo::sysctlString(const QString& name) const
{
    auto it = values.find(name);
    if (it == values.end() || it->second.isEmpty())
        return std::nullopt;
    return it->second;
}
