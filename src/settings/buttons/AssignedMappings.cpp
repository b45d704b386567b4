/*
 * Works out which mappings the assigned-actions list shows, straight from the list of schemes.
 * selectionSchemeIndex picks one scheme for a selection and an optional application, and
 * mappingsOf copies that scheme's mappings. AssignedMappings::read does this for all applications
 * and, with an application chosen, a second time for it, then merges the two lists by trigger and
 * sorts the result. A selection without a scheme, or a scheme without mappings, counts as an empty
 * list.
 */
#include "settings/buttons/AssignedMappings.h"

#include "input/devices/Device.h"

#include <algorithm>

bool sameTriggerAndModifiers(const ButtonMapping& a, const ButtonMapping& b)
{
    return a.button == b.button && a.key == b.key && a.scroll == b.scroll &&
           a.modifierFlags() == b.modifierFlags();
}

namespace {

bool isDefaultMouseMatcher(const DeviceMatcher& matcher)
{
    return matcher.category && matcher.category->size() == 1 &&
           matcher.category->front() == DeviceMatcher::Category::mouse && !matcher.vendorID &&
           !matcher.productID;
}

QList<ButtonMapping> mappingsOf(const QList<Scheme>& schemes, std::optional<qsizetype> index)
{
    if (!index)
        return {};
    const Scheme& scheme = schemes[*index];
    if (!scheme.buttons->mappings)
        return {};
    return *scheme.buttons->mappings;
}

}  // namespace

std::optional<qsizetype> selectionSchemeIndex(const QList<Scheme>& schemes, bool isDefaultMouseSelected,
                                              const Device* device, const std::optional<QString>& app)
{
    if (!isDefaultMouseSelected && !device)
        return std::nullopt;
    for (qsizetype index = 0; index < schemes.size(); ++index) {
        const std::optional<QList<Scheme::If>>& conditions = schemes[index].conditions();
        // A scheme with two conditions is passed over even when one of them fits the selection.
        if (!conditions || conditions->size() != 1)
            continue;
        const Scheme::If& condition = conditions->front();
        // Optionals are compared: with no application asked for, only a condition without one
        // passes.
        if (!condition.device || condition.app != app)
            continue;
        const bool selects = isDefaultMouseSelected ? isDefaultMouseMatcher(*condition.device)
                                                    : condition.device->matches(device->pointerDevice());
        if (selects)
            return index;
    }
    return std::nullopt;
}

AssignedMappings AssignedMappings::read(const QList<Scheme>& schemes, bool isDefaultMouseSelected,
                                        const Device* device, const std::optional<QString>& app)
{
    AssignedMappings result;
    result.global =
        mappingsOf(schemes, selectionSchemeIndex(schemes, isDefaultMouseSelected, device, std::nullopt));
    result.hasApp = app.has_value();
    if (!result.hasApp) {
        result.displayed = result.global;
    } else {
        result.app = mappingsOf(schemes, selectionSchemeIndex(schemes, isDefaultMouseSelected, device, app));
        result.displayed = result.app;
        for (const ButtonMapping& inherited : result.global) {
            // With global mappings for buttons 3 and 4 and an application mapping for button 4
            // with the same modifiers, the list gets the application's 4 and the global 3.
            const bool overridden =
                std::any_of(result.app.begin(), result.app.end(), [&](const ButtonMapping& own) {
                    return sameTriggerAndModifiers(own, inherited);
                });
            if (!overridden)
                result.displayed.append(inherited);
        }
    }
    sortMappings(result.displayed);
    return result;
}

bool AssignedMappings::isInherited(const ButtonMapping& mapping) const
{
    // Whole mappings are compared, not triggers: a global mapping stays inherited when the
    // application maps its trigger to another action.
    return hasApp && !app.contains(mapping);
}
