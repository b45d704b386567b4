#pragma once

#include "platform/appinfo/AppInfo.h"

#include <map>

// Values given by a test; a key that was not set is missing.
class SimAppInfo final : public AppInfo {
public:
    std::optional<QString> value(AppInfoKey key) const override;
    void set(AppInfoKey key, std::optional<QString> value);

private:
    std::map<AppInfoKey, QString> m_values;
};
