/*
 * Sorts applications into configured, running and other installed ones for the picker. Loading
 * fills a stored list of installed applications and signals the change; the section lists are
 * worked out from that list, the device's schemes and the live processes at each call. Configured
 * takes precedence over running, and running over installed, which keeps the sections apart. The
 * running and installed sections need a load first to give installed applications their proper
 * rows, while the configured section looks its identifiers up directly.
 */
#include "settings/pages/AppPickerState.h"

#include "platform/applications/InstalledApplications.h"
#include "platform/runningapps/RunningApplications.h"
#include "platform/workspace/WorkspaceApplications.h"
#include "ui/state/DeviceState.h"
#include "ui/state/SchemeState.h"

#include <QCollator>

#include <algorithm>

AppPickerState::AppPickerState(Services services, QObject* parent) : QObject(parent), m_services(services) {}

void AppPickerState::loadInstalledApps()
{
    // The signal goes out even when there is no source of installed applications, so listeners
    // drop their old rows in that case too.
    m_installedApps.clear();
    if (const InstalledApplications* applications = m_services.schemeState.installedApplications())
        for (const DesktopApplication& application :
             applications->applications(m_services.schemeState.language()))
            m_installedApps.append(InstalledApp::fromApplication(application));
    emit installedAppsChanged();
}

QSet<QString> AppPickerState::configuredAppIdentifiers() const
{
    QSet<QString> identifiers;
    const DevicePtr& device = m_services.deviceState.currentDevice();
    if (!device || m_services.deviceState.isDefaultMouseSelected())
        return identifiers;
    // Only the first condition of each scheme is read, so each scheme given here must have a
    // condition list with at least one entry. Several schemes for one application collapse into
    // one identifier.
    for (const auto& [index, scheme] : m_services.schemeState.schemesForDevice(*device))
        if (const std::optional<QString>& app = scheme.conditions()->front().app)
            identifiers.insert(*app);
    return identifiers;
}

namespace {

// The row of an identifier that no applications folder holds: named by the identifier.
InstalledApp unlistedApp(const QString& identifier)
{
    return {identifier, identifier, QIcon::fromTheme(QStringLiteral("application-x-executable"))};
}

// By name as people read it (case and accents aside), then by identifier.
void sortByName(QList<InstalledApp>& apps)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(apps.begin(), apps.end(), [&collator](const InstalledApp& a, const InstalledApp& b) {
        const int order = collator.compare(a.bundleName, b.bundleName);
        // The identifier settles equal names. Rows that came out of a hash set would otherwise
        // change places between calls, as a stable sort only keeps the order it is given.
        return order != 0 ? order < 0 : a.bundleIdentifier < b.bundleIdentifier;
    });
}

}  // namespace

QList<InstalledApp> AppPickerState::configuredApps() const
{
    QStringList identifiers = configuredAppIdentifiers().values();
    // The set has no order of its own; sorted, the section stays put between openings.
    std::sort(identifiers.begin(), identifiers.end());
    QList<InstalledApp> apps;
    const InstalledApplications* applications = m_services.schemeState.installedApplications();
    for (const QString& identifier : identifiers) {
        std::optional<InstalledApp> app;
        // Asks the source rather than m_installedApps, so names and icons are right even before
        // the first load.
        if (applications)
            app = InstalledApp::fromIdentifier(*applications, identifier, m_services.schemeState.language());
        apps.append(app ? *app : unlistedApp(identifier));
    }
    return apps;
}

QSet<QString> AppPickerState::runningAppIdentifiers() const
{
    QSet<QString> identifiers;
    // Several processes of one application give one identifier, and a process without an
    // identifier is left out.
    for (const WorkspaceApplication& app : m_services.workspaceApplications.runningApplications())
        if (const std::optional<QString> identifier =
                m_services.runningApplications.applicationIdentifier(app.pid))
            identifiers.insert(*identifier);
    return identifiers;
}

QList<InstalledApp> AppPickerState::runningApps() const
{
    const QSet<QString> configured = configuredAppIdentifiers();
    QSet<QString> running = runningAppIdentifiers();
    QList<InstalledApp> apps;
    for (const InstalledApp& app : m_installedApps) {
        // The removal must come first in the test: it has to happen for configured applications
        // too, so that only programs without an installed entry remain for the next loop. With A
        // and B installed, A configured and A, B and x running, A is removed without a row, B gets
        // its row and x is left over.
        if (running.remove(app.bundleIdentifier) && !configured.contains(app.bundleIdentifier))
            apps.append(app);
    }
    // A program started without a desktop entry (from a terminal, say) runs under its
    // executable's name, which is what an application scheme matches.
    for (const QString& identifier : std::as_const(running)) {
        // Still needed here, since a configured program without an installed entry is not taken
        // out by the loop above.
        if (!configured.contains(identifier))
            apps.append(unlistedApp(identifier));
    }
    sortByName(apps);
    return apps;
}

QList<InstalledApp> AppPickerState::otherInstalledApps() const
{
    const QSet<QString> configured = configuredAppIdentifiers();
    const QSet<QString> running = runningAppIdentifiers();
    QList<InstalledApp> apps;
    // The complement of the other two sections, using the same two sets. Before the first load the
    // list is empty, and so is this section.
    for (const InstalledApp& app : m_installedApps)
        if (!running.contains(app.bundleIdentifier) && !configured.contains(app.bundleIdentifier))
            apps.append(app);
    sortByName(apps);
    return apps;
}
