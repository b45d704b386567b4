/*
 * Reads and edits the scheme behind the current selection, which is either the default mouse or a
 * connected device, optionally narrowed to one app. The selection comes from DeviceState and the
 * schemes from ConfigurationState; no scheme is kept here, so each call looks it up afresh. Edits
 * change a copy of the scheme list and go back through publish. When both selections are set, the
 * default mouse takes precedence.
 */
#include "input/devices/SchemeState.h"

#include "config/schemes/DefaultMappings.h"
#include "config/state/ConfigurationState.h"
#include "input/devices/DeviceState.h"

namespace {

bool identifiesModel(const Device& device)
{
    return device.pointerDevice().vendorID() && device.pointerDevice().productID();
}

// The only condition of a scheme that names a device model and selects the device.
const Scheme::If* deviceCondition(const Scheme& scheme, const Device& device)
{
    const auto& conditions = scheme.conditions();
    if (!conditions || conditions->size() != 1)
        return nullptr;
    const Scheme::If& condition = conditions->front();
    if (!condition.device || !condition.device->vendorID || !condition.device->productID)
        return nullptr;
    return condition.device->matches(device.pointerDevice()) ? &condition : nullptr;
}

// The indexes fit only the list passed in; an insertion or removal makes them stale.
std::vector<std::pair<qsizetype, Scheme>> deviceSchemes(const QList<Scheme>& schemes, const Device& device)
{
    std::vector<std::pair<qsizetype, Scheme>> found;
    for (qsizetype i = 0; i < schemes.size(); ++i)
        if (deviceCondition(schemes[i], device))
            found.emplace_back(i, schemes[i]);
    return found;
}

// Returns the position and whether a scheme is already there. When it is not, the position is an
// insertion point: with own schemes at 1 and 3, a new app scheme goes to 4, a new global one to 1,
// and with no own schemes either goes to the end of the list.
std::pair<qsizetype, bool> indexForApp(const QList<Scheme>& schemes, const Device& device,
                                       const std::optional<QString>& app)
{
    const auto own = deviceSchemes(schemes, device);
    if (own.empty())
        return {schemes.size(), false};
    for (const auto& [index, scheme] : own) {
        if (deviceCondition(scheme, device)->app == app)
            return {index, true};
    }
    return app ? std::pair{own.back().first + 1, false} : std::pair{own.front().first, false};
}

// The category list must be exactly the mouse; a second category, or any id, name or serial
// number, makes it a matcher for something narrower or wider.
bool isDefaultMouseMatcher(const DeviceMatcher& matcher)
{
    return matcher.category == QList<DeviceMatcher::Category>{DeviceMatcher::Category::mouse} &&
           !matcher.vendorID && !matcher.productID && !matcher.productName && !matcher.serialNumber;
}

DeviceMatcher defaultMouseMatcher()
{
    DeviceMatcher matcher;
    // Has to satisfy isDefaultMouseMatcher, or a scheme created with it would not be found again
    // and another would be inserted on the next edit.
    matcher.category = QList<DeviceMatcher::Category>{DeviceMatcher::Category::mouse};
    return matcher;
}

// The first scheme of the default mouse for the app.
std::optional<qsizetype> defaultMouseSchemeIndex(const QList<Scheme>& schemes,
                                                 const std::optional<QString>& app)
{
    for (qsizetype i = 0; i < schemes.size(); ++i) {
        const auto& conditions = schemes[i].conditions();
        if (!conditions || conditions->size() != 1)
            continue;
        const Scheme::If& condition = conditions->front();
        if (condition.device && isDefaultMouseMatcher(*condition.device) && condition.app == app)
            return i;
    }
    return std::nullopt;
}

Scheme newScheme(DeviceMatcher matcher, const std::optional<QString>& app, bool withDefaultMappings)
{
    Scheme::If condition;
    condition.device = std::move(matcher);
    condition.app = app;
    Scheme scheme;
    scheme.if_ = SingleValueOrArray<Scheme::If>(QList<Scheme::If>{std::move(condition)});
    if (withDefaultMappings) {
        SchemeButtons buttons;
        buttons.mappings = DefaultMouseMappings::defaultMouseMappings();
        scheme.buttons = std::move(buttons);
    }
    return scheme;
}

// Whether a condition counts for the default mouse's effective scheme with the app.
bool countsForDefaultMouse(const Scheme::If& condition, const std::optional<QString>& app)
{
    // A condition without an app counts for every app, and one with an app only for that app. When
    // no app is asked for, only conditions without one pass.
    if (condition.app && condition.app != app)
        return false;
    if (condition.parentApp || condition.groupApp)
        return false;
    if (!condition.device)
        return true;
    const DeviceMatcher& matcher = *condition.device;
    // Looser than isDefaultMouseMatcher: a product name or serial number does not exclude the
    // condition here.
    return matcher.category == QList<DeviceMatcher::Category>{DeviceMatcher::Category::mouse} &&
           !matcher.vendorID && !matcher.productID;
}

}  // namespace

SchemeState::SchemeState(ConfigurationState& configurationState, DeviceState& deviceState, QObject* parent)
    : QObject(parent), m_configurationState(&configurationState), m_deviceState(&deviceState)
{
    // Three sources feed the one changed signal, since a new configuration, another device or a
    // switch to the default mouse can each alter what the lookups return.
    connect(m_configurationState, &ConfigurationState::configurationChanged, this, &SchemeState::changed);
    connect(m_deviceState, &DeviceState::currentDeviceChanged, this, &SchemeState::changed);
    connect(m_deviceState, &DeviceState::isDefaultMouseSelectedChanged, this, &SchemeState::changed);
}

void SchemeState::setCurrentApp(std::optional<QString> app)
{
    // Both signals go out even when the same app is set again, and the app is stored first so that
    // listeners read the new value.
    m_currentApp = std::move(app);
    emit currentAppChanged(m_currentApp);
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

// Not a pure read: when the selection has no scheme for the app, one is created and published
// before it is returned.
Scheme SchemeState::schemeForEditing(const std::optional<QString>& app)
{
    QList<Scheme> schemes = m_configurationState->configuration().schemes;
    if (m_deviceState->isDefaultMouseSelected()) {
        if (const auto index = defaultMouseSchemeIndex(schemes, app))
            return schemes[*index];
        // Only the scheme without an app starts with the default mappings; an app scheme starts
        // without them.
        Scheme created = newScheme(defaultMouseMatcher(), app, !app);
        // At the front of the list, so mergedScheme merges it before the other schemes that take
        // part.
        schemes.insert(0, created);
        publish(std::move(schemes));
        return created;
    }
    const DevicePtr device = m_deviceState->currentDevice();
    // Without a device, or for one lacking a vendor or product id, the result is an empty scheme
    // and nothing is published.
    if (!device || !identifiesModel(*device))
        return {};
    const auto [index, found] = indexForApp(schemes, *device, app);
    if (found)
        return schemes[index];
    // The default mappings are for mice only, and only for the scheme without an app.
    Scheme created = newScheme(DeviceMatcher(device->pointerDevice()), app,
                               !app && device->category() == Device::Category::mouse);
    schemes.insert(index, created);
    publish(std::move(schemes));
    return created;
}

// Replaces the whole scheme, or inserts it where schemeForEditing would. It is stored as given, so
// its condition must name the selected device and the same app, or the next lookup will miss it.
void SchemeState::updateScheme(const Scheme& scheme, const std::optional<QString>& app)
{
    QList<Scheme> schemes = m_configurationState->configuration().schemes;
    if (m_deviceState->isDefaultMouseSelected()) {
        if (const auto index = defaultMouseSchemeIndex(schemes, app))
            schemes[*index] = scheme;
        else
            schemes.insert(0, scheme);
        publish(std::move(schemes));
        return;
    }
    const DevicePtr device = m_deviceState->currentDevice();
    // The edit is dropped when no scheme could name the device's model.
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
        // Starts without default mappings, so the result shows only what the configured schemes
        // contribute.
        Scheme merged = newScheme(defaultMouseMatcher(), app, false);
        for (const Scheme& scheme : configuration.schemes) {
            const auto& conditions = scheme.conditions();
            // A scheme without conditions takes part; otherwise one counting condition is enough,
            // and an empty condition list has none.
            const bool takesPart =
                !conditions || std::any_of(conditions->begin(), conditions->end(), [&](const Scheme::If& c) {
                    return countsForDefaultMouse(c, app);
                });
            if (takesPart)
                merged.merge(scheme);
        }
        return merged;
    }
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
    ::ensureSchemeForNewDevice(*m_configurationState, device);
}

void SchemeState::publish(QList<Scheme> schemes)
{
    // Starts from the current configuration, so everything except the schemes is carried over
    // unchanged.
    Configuration configuration = m_configurationState->configuration();
    configuration.schemes = std::move(schemes);
    m_configurationState->setConfiguration(std::move(configuration));
}

void ensureSchemeForNewDevice(ConfigurationState& configurationState, const Device& device)
{
    if (!identifiesModel(device))
        return;
    Configuration configuration = configurationState.configuration();
    QList<Scheme>& schemes = configuration.schemes;
    const auto own = deviceSchemes(schemes, device);
    const auto global = std::find_if(own.begin(), own.end(), [&](const auto& entry) {
        return !deviceCondition(entry.second, device)->app;
    });
    if (global == own.end()) {
        // Ahead of the device's app schemes: if those sit at 2 and 4, the new global scheme
        // becomes 2 and they move to 3 and 5.
        const qsizetype index = own.empty() ? schemes.size() : own.front().first;
        schemes.insert(index, newScheme(DeviceMatcher(device.pointerDevice()), std::nullopt, true));
    } else {
        Scheme& scheme = schemes[global->first];
        const auto& mappings = scheme.buttons->mappings;
        // Mappings already present are left alone, and returning here avoids publishing an
        // unchanged configuration.
        if (mappings && !mappings->isEmpty())
            return;
        scheme.buttons.edit().mappings = DefaultMouseMappings::defaultMouseMappings();
    }
    configurationState.setConfiguration(std::move(configuration));
}
