#pragma once

#include "platform/appinfo/AppInfo.h"

// The values compiled into this build.
class LinuxAppInfo final : public AppInfo {
public:
    std::optional<QString> value(AppInfoKey key) const override;
};
