#pragma once

#include "ui/state/InstalledApp.h"

#include <QList>
#include <QObject>
#include <QSet>

class DeviceState;
class RunningApplications;
class SchemeState;
class WorkspaceApplications;

// The applications the application picker offers, in three sections: those the selected
// device has schemes for ("Configured"), the running ones ("Running") and the other installed
// ones ("Installed").
//
// Contract:
// - installedApps is what the last loadInstalledApps() found (empty at first), in folder and
//   name order; each load empties it and fills it again, signalling installedAppsChanged().
// - The section lists are computed at every read: a configured identifier comes from a
//   device's own scheme with an "app" (none while the default mouse is selected); every
//   configured identifier gives a row, named by its identifier when no folder holds it.
//   Running lists every running program (one without an installed entry by its identifier),
//   Installed the installed applications that do not run; no row is in two sections. Running
//   and Installed are in name order.
// - Main thread only.
class AppPickerState : public QObject {
    Q_OBJECT
public:
    struct Services {
        SchemeState& schemeState;
        DeviceState& deviceState;
        WorkspaceApplications& workspaceApplications;
        RunningApplications& runningApplications;
    };
    explicit AppPickerState(Services services, QObject* parent = nullptr);

    const QList<InstalledApp>& installedApps() const { return m_installedApps; }
    void loadInstalledApps();

    QSet<QString> configuredAppIdentifiers() const;
    QList<InstalledApp> configuredApps() const;
    QSet<QString> runningAppIdentifiers() const;
    QList<InstalledApp> runningApps() const;
    QList<InstalledApp> otherInstalledApps() const;

signals:
    void installedAppsChanged();

private:
    Services m_services;
    QList<InstalledApp> m_installedApps;
};
