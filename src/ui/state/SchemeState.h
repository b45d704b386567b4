#pragma once

#include "config/schemes/Scheme.h"
#include "input/devices/Device.h"
#include "ui/state/InstalledApp.h"

#include <QObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class ConfigurationState;
class DeviceState;
class InstalledApplications;

// Which scheme of the configuration the settings pages read and write for the selection (a
// connected device, or the default mouse: any mouse) and an optional application.
//
// Contract:
// - A device's own schemes are those with exactly one condition whose device matcher names a
//   vendor and a product id and selects the device. Its global one has no "app".
// - Asking for a scheme to edit creates a missing one at once, in a fixed place: the default
//   mouse's at the very start of the list; a device's global scheme before its app-specific
//   ones (at the end when it has none), an app-specific one right after the device's last.
//   A new global scheme of a mouse carries the default mouse mappings.
// - Writes publish a new configuration through ConfigurationState, which saves it after its
//   debounce. Nothing selected: editing gives the empty scheme and writing changes nothing.
// - A device without a vendor or product id can have no scheme of its own: it is edited as
//   the empty scheme and nothing is created or stored for it.
// - changed() is emitted whenever the configuration or the selection changes.
// - Main thread only.
class SchemeState : public QObject {
    Q_OBJECT

public:
    SchemeState(ConfigurationState& configurationState, DeviceState& deviceState, QObject* parent = nullptr);

    const std::optional<QString>& currentApp() const { return m_currentApp; }
    // Where applications are looked up, and the interface language their names are read in.
    void setInstalledApplications(const InstalledApplications* applications, QString language);
    const InstalledApplications* installedApplications() const { return m_installedApplications; }
    const QString& language() const { return m_language; }
    // The record of currentApp: the application's, or its identifier alone when no folder holds
    // it; none while no application is chosen.
    std::optional<InstalledApp> currentInstalledApp() const;
    void setCurrentApp(std::optional<QString> app);

    // The device's own schemes with their indexes, in list order.
    std::vector<std::pair<qsizetype, Scheme>> schemesForDevice(const Device& device) const;
    // Where the device's scheme for the app is (found), or where a new one goes.
    std::pair<qsizetype, bool> schemeIndexForApp(const Device& device,
                                                 const std::optional<QString>& app) const;

    Scheme currentSchemeForEditing() { return schemeForEditing(m_currentApp); }
    // Where the scheme that schemeForEditing(app) edits sits in the configuration; none when it
    // does not exist yet or nothing is selected. Reads only.
    std::optional<qsizetype> indexOfSchemeForEditing(const std::optional<QString>& app) const;
    Scheme schemeForEditing(const std::optional<QString>& app);
    void updateCurrentScheme(const Scheme& scheme) { updateScheme(scheme, m_currentApp); }
    void updateScheme(const Scheme& scheme, const std::optional<QString>& app);
    Scheme mergedCurrentScheme() const { return mergedScheme(m_currentApp); }
    Scheme mergedScheme(const std::optional<QString>& app) const;
    bool hasDeviceSelection() const;
    void ensureSchemeForNewDevice(const Device& device);

signals:
    void changed();
    void currentAppChanged(const std::optional<QString>& app);

private:
    void publish(QList<Scheme> schemes);

    ConfigurationState* m_configurationState;
    DeviceState* m_deviceState;
    std::optional<QString> m_currentApp;
    const InstalledApplications* m_installedApplications = nullptr;
    QString m_language;
};
