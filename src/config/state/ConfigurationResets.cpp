/*
 * Puts button mappings, trackpad scroll mappings, scrolling settings and keyboard shortcuts back
 * to defaults. The three scheme resets walk the list by index and pass a small edit to
 * changeScheme, which applies it to a copy and assigns that copy to the store, so each changed
 * scheme emits its own signal and restarts the save debounce. The loops read the list size again
 * on every pass, because an observer of an earlier assignment may have altered the list.
 */
#include "config/state/ConfigurationResets.h"

#include "config/preferences/KeyboardShortcutsState.h"
#include "config/schemes/DefaultMappings.h"
#include "config/state/ConfigurationState.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// Changes scheme `index` of the configuration in force and assigns the result, reading the
// configuration anew each time: observers of an earlier step may have changed it.
bool changeScheme(ConfigurationState& state, qsizetype index, const std::function<bool(Scheme&)>& change)
{
    Configuration configuration = state.configuration();
    // An index past the end and an edit that declines both return false. The copy is then dropped,
    // so nothing is emitted and no save is scheduled.
    if (index >= configuration.schemes.size() || !change(configuration.schemes[index]))
        return false;
    state.setConfiguration(std::move(configuration));
    return true;
}

}  // namespace

bool schemeNamesApp(const Scheme& scheme)
{
    const std::optional<QList<Scheme::If>>& conditions = scheme.conditions();
    return conditions && std::any_of(conditions->begin(), conditions->end(),
                                     [](const Scheme::If& c) { return c.app.has_value(); });
}

bool schemeAppliesTo(const Scheme& scheme, DeviceMatcher::Category category)
{
    const std::optional<QList<Scheme::If>>& conditions = scheme.conditions();
    if (!conditions)
        return true;
    // An empty list yields false here, whereas an absent one was accepted above.
    return std::any_of(conditions->begin(), conditions->end(), [category](const Scheme::If& condition) {
        return !condition.device ||
               (condition.device->category && condition.device->category->contains(category));
    });
}

void resetButtonMappings(ConfigurationState& state)
{
    Configuration configuration = state.configuration();
    const qsizetype before = configuration.schemes.size();
    configuration.schemes.removeIf([](const Scheme& scheme) { return schemeNamesApp(scheme); });
    const qsizetype removed = before - configuration.schemes.size();
    // Assigned even when nothing was removed. The indices below therefore refer to the shortened
    // list: with three schemes of which one names an app, removed is 1 and the loop visits 0 and
    // 1.
    state.setConfiguration(std::move(configuration));

    int reset = 0;
    for (qsizetype i = 0; i < state.configuration().schemes.size(); ++i) {
        const bool changed = changeScheme(state, i, [](Scheme& scheme) {
            if (!schemeAppliesTo(scheme, DeviceMatcher::Category::mouse))
                return false;
            scheme.buttons.edit().mappings = DefaultMouseMappings::defaultMouseMappings();
            return true;
        });
        // Counts assignments, including schemes that already held the defaults.
        if (changed)
            ++reset;
    }
    state.log().info(
        QStringLiteral("Reset button mappings to defaults: removed %1 app-specific scheme(s), reset %2 "
                       "global mouse scheme(s)")
            .arg(removed)
            .arg(reset));
}

void resetTrackpadMappings(ConfigurationState& state)
{
    int reset = 0;
    for (qsizetype i = 0; i < state.configuration().schemes.size(); ++i) {
        const bool changed = changeScheme(state, i, [](Scheme& scheme) {
            if (!schemeAppliesTo(scheme, DeviceMatcher::Category::trackpad))
                return false;
            // A scheme without a mappings list starts from an empty one and still receives the
            // defaults.
            QList<ButtonMapping> mappings = scheme.buttons->mappings.value_or(QList<ButtonMapping>{});
            mappings.removeIf([](const ButtonMapping& mapping) { return mapping.scroll.has_value(); });
            mappings.append(DefaultTrackpadMappings::defaultTrackpadMappings());
            sortMappings(mappings);
            scheme.buttons.edit().mappings = std::move(mappings);
            return true;
        });
        if (changed)
            ++reset;
    }
    state.log().info(
        QStringLiteral("Reset scroll mappings to defaults for %1 trackpad scheme(s)").arg(reset));
}

void resetScrollingSettings(ConfigurationState& state)
{
    // Holds indices rather than a count, since the loop and the later step can reach the same
    // scheme. If scheme 0 has no conditions, both reset it but it counts once.
    QSet<qsizetype> reset;
    auto emptyScrolling = [](Scheme& scheme) {
        scheme.scrolling = SchemeScrolling{};
        return true;
    };
    for (qsizetype i = 0; i < state.configuration().schemes.size(); ++i) {
        if (!schemeAppliesTo(state.configuration().schemes[i], DeviceMatcher::Category::mouse))
            continue;
        if (changeScheme(state, i, emptyScrolling))
            reset.insert(i);
    }

    const QList<Scheme>& schemes = state.configuration().schemes;
    // Catches a scheme with an empty condition list, which the loop skips because schemeAppliesTo
    // rejects it.
    const auto unconditional = std::find_if(schemes.begin(), schemes.end(), [](const Scheme& scheme) {
        return !scheme.conditions() || scheme.conditions()->isEmpty();
    });
    if (unconditional != schemes.end()) {
        // Turned into an index before the assignment, which replaces the list and would leave the
        // iterator invalid.
        const qsizetype index = unconditional - schemes.begin();
        if (changeScheme(state, index, emptyScrolling))
            reset.insert(index);
    }
    state.log().info(
        QStringLiteral("Reset scrolling settings to defaults for %1 mouse scheme(s)").arg(reset.size()));
}

void resetKeyboardShortcuts(KeyboardShortcutsState& shortcuts, const ConfigurationState& log)
{
    const QList<KeyboardShortcut> defaults = DefaultKeyboardMappings::shared().defaultKeyboardShortcuts();
    shortcuts.setShortcuts(defaults);
    log.log().info(
        QStringLiteral("Reset keyboard shortcuts to defaults (%1 shortcut(s))").arg(defaults.size()));
}
