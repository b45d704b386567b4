#pragma once

#include "platform/loginitem/LaunchAtLogin.h"

#include <QString>

#include <map>

class Preferences;

// Launch at login as an XDG autostart entry, `<config>/autostart/<identifier>.desktop`, whose
// Exec line starts the program by its absolute path. Enabling writes the entry atomically;
// disabling removes it. Another program (or the user) may change the folder: isEnabled()
// reads it every time.
class XdgAutostart final : public LaunchAtLogin {
public:
    XdgAutostart(QString configFolder, QString identifier, QString appName, QString executablePath,
                 Preferences& preferences);

    bool isEnabled() const override;
    Status setEnabled(bool enabled) override;
    Subscription observe(std::function<void(bool)> handler) override;
    void migrateIfNeeded() override;

    QString entryPath() const;
    // The entry's text for an executable at `path`; the path quoted as the desktop-entry rules
    // ask, so blanks, quotes and dollar signs reach the program as they are.
    static QByteArray entryText(const QString& appName, const QString& path);

    static constexpr const char* kMigratedKey = "LaunchAtLogin.migrated";

private:
    QString m_configFolder;
    QString m_identifier;
    QString m_appName;
    QString m_executablePath;
    Preferences& m_preferences;
    std::map<int, std::function<void(bool)>> m_handlers;
    int m_next = 0;
};
