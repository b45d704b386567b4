#pragma once

#include "base/Result.h"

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
    // The user's folder for state kept between runs that is not configuration (the XDG state
    // folder): logs, crash reports.
    virtual QString stateFolder() const = 0;
    // A private per-user temporary folder (mode 0700), created on first use. Never a folder
    // that another user owns or could write to: when the usual name is taken by one, a private
    // folder under the user's own state folder stands in; fails when neither can be had.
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

// Makes `path` (and any missing folder above it) for files that are the user's alone: a folder
// made here is 0700 whatever the umask, and an existing one of this user that is not a link is
// closed to others (its owner's own bits stay: a folder the user made read-only stays so). Folders above it are made as usual. False when it cannot be made.
bool makePrivateFolder(const QString& path);
