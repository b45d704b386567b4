#pragma once

#include "base/Subscription.h"

#include <QPushButton>
#include <QUrl>
#include <QWidget>

#include <vector>

class ConfigurationState;
class HyperLink;
class LaunchAtLogin;
class LogExporter;
class PreferenceStore;
class SettingsToggle;
class Workspace;

// The report links' address: the site with its own query items, then "os" (the system's name
// and version, "Linux" when it has no name) and "tervalin" ("v" and the program's version).
QUrl reportUrl(const QUrl& site, const std::optional<QString>& systemName, const QString& systemVersion,
               const QString& appVersion);

// The configuration section: reload the file (disabled while loading), reveal it.
class ConfigurationSection : public QWidget {
    Q_OBJECT
public:
    explicit ConfigurationSection(ConfigurationState& configuration, QWidget* parent = nullptr);
    QPushButton* reloadButton() const { return m_reload; }
    QPushButton* revealButton() const { return m_reveal; }

private:
    QPushButton* m_reload;
    QPushButton* m_reveal;
};

// The logging section: detailed logging, and the export of the last five minutes' logs.
class LoggingSection : public QWidget {
    Q_OBJECT
public:
    LoggingSection(LogExporter& exporter, PreferenceStore& preferences, const QString& appName,
                   QWidget* parent = nullptr);
    SettingsToggle* detailedLogging() const { return m_detailed; }
    QPushButton* exportButton() const { return m_export; }

private:
    SettingsToggle* m_detailed;
    QPushButton* m_export;
    Subscription m_subscription;
};

// The settings window's general page: the program-wide switches, the configuration and
// logging sections, and the product's links.
class GeneralSettings : public QWidget {
    Q_OBJECT
public:
    struct Services {
        PreferenceStore& preferences;
        LaunchAtLogin& launchAtLogin;
        ConfigurationState& configuration;
        Workspace& workspace;
        LogExporter& logExporter;
        QString appName;
        QUrl productSite;
        // The report links' address (reportUrl of the running system).
        QUrl reportUrl;
    };

    explicit GeneralSettings(Services services, QWidget* parent = nullptr);

    SettingsToggle* showInMenuBar() const { return m_showInMenuBar; }
    SettingsToggle* startAtLogin() const { return m_startAtLogin; }
    SettingsToggle* bypass() const { return m_bypass; }
    ConfigurationSection* configurationSection() const { return m_configuration; }
    LoggingSection* loggingSection() const { return m_logging; }
    const std::vector<HyperLink*>& links() const { return m_links; }

private:
    SettingsToggle* m_showInMenuBar;
    SettingsToggle* m_startAtLogin;
    SettingsToggle* m_bypass;
    ConfigurationSection* m_configuration;
    LoggingSection* m_logging;
    std::vector<HyperLink*> m_links;
    std::vector<Subscription> m_subscriptions;
};
