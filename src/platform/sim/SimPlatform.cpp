/*
 * Fills the simulated platform with fixed application details, so code reading them gets the same
 * values every run.
 */
#include "platform/sim/SimPlatform.h"

SimPlatform::SimPlatform(const QString& root) : paths(root)
{
    appInfo.set(AppInfoKey::Name, QStringLiteral("Tervalin"));
    appInfo.set(AppInfoKey::ShortVersion, QStringLiteral("1.2.3"));
    appInfo.set(AppInfoKey::BuildVersion, QStringLiteral("45"));
    appInfo.set(AppInfoKey::Identifier, QStringLiteral("com.tervalin.Tervalin"));
}
