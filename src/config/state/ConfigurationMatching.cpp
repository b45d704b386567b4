/*
 * Works out which settings apply to a device and a process. A process id is first resolved to
 * application identifiers in a SchemeContext; the context then selects the matching schemes, which
 * are sorted and merged into one effective scheme. Apart from that, the modifiers used by scroll
 * mappings are gathered over the whole list, whatever the context.
 */
#include "config/state/Configuration.h"
#include "events/BundleIdentifierLookup.h"
#include "platform/hid/PointerDevice.h"
#include "platform/runningapps/RunningApplications.h"

#include <algorithm>

Scheme Configuration::matchSchemes(const PointerDevice* device, std::optional<QString> app,
                                   std::optional<QString> parentApp, std::optional<QString> groupApp) const
{
    return matchSchemes(SchemeContext{device, std::move(app), std::move(parentApp), std::move(groupApp)});
}

Scheme Configuration::matchSchemes(const SchemeContext& context) const
{
    Scheme::If contextCondition;
    if (context.device)
        contextCondition.device = DeviceMatcher(*context.device);
    contextCondition.app = context.app;
    contextCondition.parentApp = context.parentApp;
    contextCondition.groupApp = context.groupApp;

    Scheme effective;
    effective.if_ = SingleValueOrArray<Scheme::If>(QList<Scheme::If>{std::move(contextCondition)});

    // Holds a position instead of a scheme, so sorting moves two numbers and the position can also
    // break ties.
    struct Kept {
        int specificity;
        qsizetype position;
    };
    std::vector<Kept> kept;
    for (qsizetype i = 0; i < schemes.size(); ++i) {
        if (schemes[i].matches(context))
            kept.push_back({schemes[i].specificity(context), i});
    }
    // Ascending specificity, file order at equal specificity: a total order, so the later and
    // the more specific scheme is merged last and wins.
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        return a.specificity != b.specificity ? a.specificity < b.specificity : a.position < b.position;
    });
    // For example, specificities 2, 0 and 2 at positions 0, 1 and 2 are merged in the order 1, 0,
    // 2.
    for (const Kept& scheme : kept)
        effective.merge(schemes[scheme.position]);
    return effective;
}

Scheme Configuration::scheme(const PointerDevice* device, std::optional<pid_t> pid,
                             const ProcessLookup& lookup) const
{
    SchemeContext context;
    context.device = device;
    if (pid) {
        context.app = lookup.bundleIdentifiers.bundleIdentifierForPid(*pid);
        const std::optional<pid_t> parent = lookup.processes.parentProcess(*pid);
        if (parent && *parent > 0)
            context.parentApp = lookup.bundleIdentifiers.bundleIdentifierForPid(*parent);
        const std::optional<pid_t> group = lookup.processes.processGroup(*pid);
        if (group && *group > 0)
            context.groupApp = lookup.bundleIdentifiers.bundleIdentifierForPid(*group);
    }
    return matchSchemes(context);
}

quint64 Configuration::scrollMappingModifiers() const
{
    // A union of bits: one mapping with command and another with shift give the same result as a
    // single mapping with both. Mappings without a scroll trigger, without an action or with the
    // simple action auto_ add nothing.
    quint64 modifiers = 0;
    for (const Scheme& scheme : schemes)
        for (const ButtonMapping& mapping : scheme.buttons->mappings.value_or(QList<ButtonMapping>{}))
            if (mapping.scroll && mapping.action &&
                !mapping.action->isSimpleAction(MappingAction::SimpleAction::auto_))
                modifiers |= mapping.modifierFlags();
    return modifiers;
}
