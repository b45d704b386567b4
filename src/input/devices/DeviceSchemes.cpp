/*
 * Finds the schemes in a list that are written for one device model, and works out where a new one
 * belongs. The lookups rest on deviceCondition: deviceSchemes collects what passes it, and
 * indexForApp searches that collection by app. ensureSchemeForNewDevice edits a copy of the
 * configuration and hands it back only when mappings or a scheme were added.
 */
#include "input/devices/DeviceSchemes.h"

#include "config/schemes/DefaultMappings.h"
#include "config/state/ConfigurationState.h"

#include <algorithm>

namespace DeviceSchemes {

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

std::vector<std::pair<qsizetype, Scheme>> deviceSchemes(const QList<Scheme>& schemes, const Device& device)
{
    std::vector<std::pair<qsizetype, Scheme>> found;
    for (qsizetype i = 0; i < schemes.size(); ++i)
        if (deviceCondition(schemes[i], device))
            found.emplace_back(i, schemes[i]);
    return found;
}

// The device's scheme without an app goes before its app schemes, and a new app scheme goes after
// them. With own schemes at 2 and 5, a missing app scheme gets 6 and a missing global one gets 2.
std::pair<qsizetype, bool> indexForApp(const QList<Scheme>& schemes, const Device& device,
                                       const std::optional<QString>& app)
{
    const auto own = deviceSchemes(schemes, device);
    if (own.empty())
        return {schemes.size(), false};
    for (const auto& [index, scheme] : own) {
        // Never null here, because deviceSchemes kept only schemes that pass deviceCondition. Two
        // empty apps compare equal, so asking without an app finds the global scheme.
        if (deviceCondition(scheme, device)->app == app)
            return {index, true};
    }
    return app ? std::pair{own.back().first + 1, false} : std::pair{own.front().first, false};
}

Scheme newScheme(DeviceMatcher matcher, const std::optional<QString>& app, bool withDefaultMappings)
{
    Scheme::If condition;
    condition.device = std::move(matcher);
    condition.app = app;
    Scheme scheme;
    // Exactly one condition, or deviceCondition would not recognise the scheme as the device's
    // own.
    scheme.if_ = SingleValueOrArray<Scheme::If>(QList<Scheme::If>{std::move(condition)});
    if (withDefaultMappings) {
        SchemeButtons buttons;
        buttons.mappings = DefaultMouseMappings::defaultMouseMappings();
        scheme.buttons = std::move(buttons);
    }
    return scheme;
}

void ensureSchemeForNewDevice(ConfigurationState& configurationState, const Device& device)
{
    // With no configuration in force the scheme would go into defaults that are no one's, or
    // over a file the user is fixing.
    if (!identifiesModel(device) || !configurationState.isInForce())
        return;
    Configuration configuration = configurationState.configuration();
    QList<Scheme>& schemes = configuration.schemes;
    const auto own = deviceSchemes(schemes, device);
    const auto global = std::find_if(own.begin(), own.end(), [&](const auto& entry) {
        return !deviceCondition(entry.second, device)->app;
    });
    if (global == own.end()) {
        const qsizetype index = own.empty() ? schemes.size() : own.front().first;
        schemes.insert(index, newScheme(DeviceMatcher(device.pointerDevice()), std::nullopt, true));
    } else {
        // The entries of own are copies, so the edit has to reach the list through the stored
        // index.
        Scheme& scheme = schemes[global->first];
        const auto& mappings = scheme.buttons->mappings;
        // An empty mapping list counts as none and is filled; existing mappings stay, and nothing
        // is published.
        if (mappings && !mappings->isEmpty())
            return;
        scheme.buttons.edit().mappings = DefaultMouseMappings::defaultMouseMappings();
    }
    configurationState.setConfiguration(std::move(configuration), ConfigurationState::Change::normalising);
}

}  // namespace DeviceSchemes
