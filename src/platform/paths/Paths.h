#pragma once

#include "base/Result.h"

#include <QProcessEnvironment>
#include <QString>

// Where the program keeps its files.
class Paths {
public:
    virtual ~Paths() = default;

    virtual QString home() const = 0;
    // The user's folder for application data (the XDG data folder); the program's own folder
    // is this joined with the application name.
    virtual QString dataFolder() const = 0;
    // The user's configuration folder (the XDG config folder).
    virtual QString configFolder() const = 0;
    // A private per-user temporary folder (mode 0700), created on first use. Fails rather
    // than hand out a folder that another user owns or could write to.
    virtual Result<QString> temporaryFolder() const = 0;
};

// The application-support folder: the data folder joined with the application name.
QString applicationSupportFolder(const Paths& paths, const QString& appName);

// The configuration file: ".config/tervalin/tervalin.json" under the home folder. The one
// place that names it, for the configuration store and for the reports that copy it.
QString configurationFilePath(const Paths& paths);

// Makes `path` a private folder of this user: created with mode 0700 when missing; an existing
// entry must be a real folder (not a link) owned by this user and closed to others.
Status ensurePrivateFolder(const QString& path);

// XDG base folders, read from the environment given (the process's own by default).
class LinuxPaths final : public Paths {
public:
    explicit LinuxPaths(QProcessEnvironment env = QProcessEnvironment::systemEnvironment());

    QString home() const override { return m_home; }
    QString dataFolder() const override { return m_data; }
    QString configFolder() const override { return m_config; }
    Result<QString> temporaryFolder() const override;

private:
    QString m_home;
    QString m_data;
    QString m_config;
    QString m_runtime;
    QString m_tmp;
};

// Every folder under one root, for tests: root/home, root/home/.local/share,
// root/home/.config and root/tmp.
class SimPaths final : public Paths {
public:
    explicit SimPaths(const QString& root);

    QString home() const override { return m_root + QStringLiteral("/home"); }
    QString dataFolder() const override { return home() + QStringLiteral("/.local/share"); }
    QString configFolder() const override { return home() + QStringLiteral("/.config"); }
    Result<QString> temporaryFolder() const override;

private:
    QString m_root;
};
