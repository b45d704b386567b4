#pragma once

#include "platform/paths/Paths.h"

// Every folder under one root, for tests: root/home, root/home/.local/share,
// root/home/.config, root/home/.local/state and root/tmp.
class SimPaths final : public Paths {
public:
    explicit SimPaths(const QString& root);

    QString home() const override { return m_root + QStringLiteral("/home"); }
    QString dataFolder() const override { return home() + QStringLiteral("/.local/share"); }
    QString configFolder() const override { return home() + QStringLiteral("/.config"); }
    QString stateFolder() const override { return home() + QStringLiteral("/.local/state"); }
    Result<QString> temporaryFolder() const override;

private:
    QString m_root;
};
