/*
 * Finds, creates, merges and stores the scheme that belongs to the current selection and an
 * optional application. Lookups branch first on the default mouse, then on the current device, so
 * the default mouse wins while DeviceState briefly has both set. Editing is a round trip:
 * schemeForEditing returns a copy, the caller changes it, and updateScheme looks the place up
 * again and publishes a new configuration. The selection and application must stay the same
 * between the two calls, or the copy lands in the place of the newer selection.
 */
#include "ui/state/SchemeState.h"

#include "config/schemes/DefaultMappings.h"
#include "config/state/ConfigurationState.h"
#include "input/devices/DeviceSchemes.h"
#include "ui/state/DeviceState.h"

using namespace DeviceSchemes;

namespace {

bool isDefaultMouseMatcher(const DeviceMatcher& matcher)
{
    // Must accept exactly what defaultMouseMatcher builds. If the two drifted apart, a created
    // scheme would not be found again and each request to edit would insert another.
    return matcher.category == QList<DeviceMatcher::Category>{DeviceMatcher::Category::mouse} &&
           !matcher.vendorID && !matcher.productID && !matcher.productName && !matcher.serialNumber;
}

DeviceMatcher defaultMouseMatcher()
{
    DeviceMatcher matcher;
    matcher.category = QList<DeviceMatcher::Category>{DeviceMatcher::Category::mouse};
    return matcher;
}

// The first scheme of the default mouse for the app.
std::optional<qsizetype> defaultMouseSchemeIndex(const QList<Scheme>& schemes,
                                                 const std::optional<QString>& app)
{
    for (qsizetype i = 0; i < schemes.size(); ++i) {
        const auto& conditions = schemes[i].conditions();
        // A scheme with several conditions also applies elsewhere, so it is not taken as the
        // default mouse's own.
        if (!conditions || conditions->size() != 1)
            continue;
        const Scheme::If& condition = conditions->front();
        // The application has to be equal, absent included: asking without one skips a scheme made
        // for an application, and asking for an application skips the global scheme.
        if (condition.device && isDefaultMouseMatcher(*condition.device) && condition.app == app)
            return i;
    }
    return std::nullopt;
}

// Whether a condition counts for the default mouse's effective scheme with the app.
bool countsForDefaultMouse(const Scheme::If& condition, const std::optional<QString>& app)
{
    // A condition without an application counts for every application, but one that names an
    // application does not count when none is asked for.
    if (condition.app && condition.app != app)
        return false;
    // Only an application is given here, so a condition on a parent or group application cannot be
    // shown to hold.
    if (condition.parentApp || condition.groupApp)
        return false;
    if (!condition.device)
        return true;
    const DeviceMatcher& matcher = *condition.device;
    return matcher.category == QList<DeviceMatcher::Category>{DeviceMatcher::Category::mouse} &&
           !matcher.vendorID && !matcher.productID;
}

}  // namespace

SchemeState::SchemeState(ConfigurationState& configurationState, DeviceState& deviceState, QObject* parent)
    : QObject(parent), m_configurationState(&configurationState), m_deviceState(&deviceState)
{
    connect(m_configurationState, &ConfigurationState::configurationChanged, this, &SchemeState::changed);
    // DeviceState emits on every assignment, even of an equal value, so one selection step can
    // raise changed() twice.
    connect(m_deviceState, &DeviceState::currentDeviceChanged, this, &SchemeState::changed);
    connect(m_deviceState, &DeviceState::isDefaultMouseSelectedChanged, this, &SchemeState::changed);
}

void SchemeState::setCurrentApp(std::optional<QString> app)
{
    m_currentApp = std::move(app);
    emit currentAppChanged(m_currentApp);
    // Reads such as mergedCurrentScheme depend on the application, so their users have to read
    // again although the configuration is the same. The member is set before either signal.
    emit changed();
}

std::vector<std::pair<qsizetype, Scheme>> SchemeState::schemesForDevice(const Device& device) const
{
    return deviceSchemes(m_configurationState->configuration().schemes, device);
}

std::pair<qsizetype, bool> SchemeState::schemeIndexForApp(const Device& device,
                                                          const std::optional<QString>& app) const
{
    return indexForApp(m_configurationState->configuration().schemes, device, app);
}

std::optional<qsizetype> SchemeState::indexOfSchemeForEditing(const std::optional<QString>& app) const
{
    const QList<Scheme>& schemes = m_configurationState->configuration().schemes;
    if (m_deviceState->isDefaultMouseSelected())
        return defaultMouseSchemeIndex(schemes, app);
    const DevicePtr device = m_deviceState->currentDevice();
    // Such a device can have no scheme of its own, so there is no place to report.
    if (!device || !identifiesModel(*device))
        return std::nullopt;
    const auto [index, found] = indexForApp(schemes, *device, app);
    if (!found)
        return std::nullopt;
    return index;
}

Scheme SchemeState::schemeForEditing(const std::optional<QString>& app)
{
    QList<Scheme> schemes = m_configurationState->configuration().schemes;
    if (m_deviceState->isDefaultMouseSelected()) {
        if (const auto index = defaultMouseSchemeIndex(schemes, app))
            return schemes[*index];
        // The last argument asks for the default mouse mappings, which only a global scheme
        // receives; a scheme for one application is created without them.
        Scheme created = newScheme(defaultMouseMatcher(), app, !app);
        schemes.insert(0, created);
        // Published before returning, so that the updateScheme call that follows finds this scheme
        // and replaces it instead of inserting a second one. Users of changed() may thus be
        // notified during a call that looks like a read.
        publish(std::move(schemes));
        return created;
    }
    const DevicePtr device = m_deviceState->currentDevice();
    if (!device || !identifiesModel(*device))
        return {};
    const auto [index, found] = indexForApp(schemes, *device, app);
    if (found)
        return schemes[index];
    Scheme created = newScheme(DeviceMatcher(device->pointerDevice()), app,
                               !app && device->category() == Device::Category::mouse);
    // When nothing is found, the index is the place for the new scheme. With the device's global
    // scheme at 1 and one for an application at 2, a scheme for another application goes to 3.
    // With only the application's scheme at 2, a new global one takes 2 and moves it to 3.
    schemes.insert(index, created);
    publish(std::move(schemes));
    return created;
}

void SchemeState::updateScheme(const Scheme& scheme, const std::optional<QString>& app)
{
    QList<Scheme> schemes = m_configurationState->configuration().schemes;
    if (m_deviceState->isDefaultMouseSelected()) {
        // Replaces the whole scheme, so the caller has to pass a complete one, normally the
        // changed copy from schemeForEditing.
        if (const auto index = defaultMouseSchemeIndex(schemes, app))
            schemes[*index] = scheme;
        else
            schemes.insert(0, scheme);
        publish(std::move(schemes));
        return;
    }
    const DevicePtr device = m_deviceState->currentDevice();
    if (!device || !identifiesModel(*device))
        return;
    const auto [index, found] = indexForApp(schemes, *device, app);
    if (found)
        schemes[index] = scheme;
    else
        schemes.insert(index, scheme);
    publish(std::move(schemes));
}

Scheme SchemeState::mergedScheme(const std::optional<QString>& app) const
{
    const Configuration& configuration = m_configurationState->configuration();
    if (m_deviceState->isDefaultMouseSelected()) {
        // Starts from the default mouse's condition, so that the result can still be used to look
        // for a matching device. The false leaves the default mappings out, as they would
        // otherwise show up as configured settings.
        Scheme merged = newScheme(defaultMouseMatcher(), app, false);
        for (const Scheme& scheme : configuration.schemes) {
            const auto& conditions = scheme.conditions();
            // A scheme without a condition list always takes part, while an empty list matches
            // nothing. One counting condition is enough.
            const bool takesPart =
                !conditions || std::any_of(conditions->begin(), conditions->end(), [&](const Scheme::If& c) {
                    return countsForDefaultMouse(c, app);
                });
            // Merged in list order, so a later scheme is laid over the earlier ones.
            if (takesPart)
                merged.merge(scheme);
        }
        return merged;
    }
    // Does not ask for a vendor or product id: a device that cannot have its own scheme still
    // reads the general schemes that match it.
    if (const DevicePtr device = m_deviceState->currentDevice())
        return configuration.matchSchemes(&device->pointerDevice(), app, std::nullopt, std::nullopt);
    return {};
}

bool SchemeState::hasDeviceSelection() const
{
    return m_deviceState->currentDevice() != nullptr || m_deviceState->isDefaultMouseSelected();
}

void SchemeState::ensureSchemeForNewDevice(const Device& device)
{
    // The qualifier is needed because this member hides the free function of the same name.
    DeviceSchemes::ensureSchemeForNewDevice(*m_configurationState, device);
}

void SchemeState::publish(QList<Scheme> schemes)
{
    // Starts from a copy of the whole configuration so that everything besides the schemes is
    // carried over.
    Configuration configuration = m_configurationState->configuration();
    configuration.schemes = std::move(schemes);
    m_configurationState->setConfiguration(std::move(configuration));
}

void SchemeState::setInstalledApplications(const InstalledApplications* applications, QString language)
{
    // Only the pointer is kept, so the object has to outlive its use here. No signal is emitted; a
    // page sees the new names when it next asks.
    m_installedApplications = applications;
    m_language = std::move(language);
}

std::optional<InstalledApp> SchemeState::currentInstalledApp() const
{
    if (!m_currentApp)
        return std::nullopt;
    if (m_installedApplications)
        if (std::optional<InstalledApp> app =
                InstalledApp::fromIdentifier(*m_installedApplications, *m_currentApp, m_language))
            return app;
    // Uses the identifier as the name too, with an empty icon, so an application that is no longer
    // installed can still be shown.
    return InstalledApp{*m_currentApp, *m_currentApp, {}};
}
