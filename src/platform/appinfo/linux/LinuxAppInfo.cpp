/*
 * Answers each key from a macro compiled into the build, so every enumerator has a value;
 * QStringLiteral needs these macros to be string literals.
 */
#include "platform/appinfo/linux/LinuxAppInfo.h"

#include "platform/appinfo/BuildInfo.h"

std::optional<QString> LinuxAppInfo::value(AppInfoKey key) const
{
    switch (key) {
    case AppInfoKey::Name:
        return QStringLiteral(TERVALIN_APP_NAME);
    case AppInfoKey::ShortVersion:
        return QStringLiteral(TERVALIN_VERSION);
    case AppInfoKey::BuildVersion:
        return QStringLiteral(TERVALIN_BUILD_NUMBER);
    case AppInfoKey::Identifier:
        return QStringLiteral(TERVALIN_BUNDLE_IDENTIFIER);
    }
    // Reached only when key holds none of the enumerators.
    return std::nullopt;
}
