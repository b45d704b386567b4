/*
 * Holds the machine's facts as public fields that a test sets directly, and reads them at each
 * call, so a change takes effect at once.
 */
#pragma once

#include "platform/systeminfo/SystemInfo.h"

#include <map>

class SimSystemInfo final : public SystemInfo {
public:
    std::optional<QString> sysctlString(const QString& name) const override;
    std::optional<QString> platformProperty(const QString& key) const override;
    QString osVersionString() const override { return version; }
    std::optional<QString> distributionName() const override { return distribution; }

    std::map<QString, QString> values;
    std::map<QString, QString> platformProperties;
    /* Returned as it stands, so a test supplies the three dotted numbers itself. */
    QString version = QStringLiteral("12.4.0");
    std::optional<QString> distribution = QStringLiteral("Debian GNU/Linux");
};
