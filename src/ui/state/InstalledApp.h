#pragma once

#include <QIcon>
#include <QString>

#include <optional>

class InstalledApplications;
struct DesktopApplication;

// One application as the settings pages list it: its name, its identifier (the value of a
// scheme condition's "app") and its 16 x 16 icon. Records with the same identifier are the
// same row.
struct InstalledApp {
    QString bundleName;
    QString bundleIdentifier;
    QIcon bundleIcon;

    // The record of a desktop entry. Its icon is the entry's absolute path (read within the
    // image reader's allocation limit) or theme name, else the theme's generic executable. An
    // icon file's picture is read again only when the file's size or times changed.
    static InstalledApp fromApplication(const DesktopApplication& application);
    // The record of the first applications folder's entry for the identifier; none without one.
    static std::optional<InstalledApp> fromIdentifier(const InstalledApplications& applications,
                                                      const QString& identifier, const QString& language);

    friend bool operator==(const InstalledApp& a, const InstalledApp& b)
    {
        return a.bundleIdentifier == b.bundleIdentifier;
    }
};
