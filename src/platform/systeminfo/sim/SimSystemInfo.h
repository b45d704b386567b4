#pragma once

#include "platform/systeminfo/SystemInfo.h"

#include <map>

class SimSystemInfo final : public SystemInfo {
public:
    std::optional<QString> sysctlString(const QString& name) const override;
    QString osVersionString() const override { return version; }

    std::map<QString, QString> values;
    QString version = QStringLiteral("12.4.0");
};
