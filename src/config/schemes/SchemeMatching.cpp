/*
 * Decides whether a scheme applies to a context, how specifically it does so, and which connected
 * device it fits. A scheme holds when at least one of its conditions holds, and a condition holds
 * when all its set parts do. A scheme without a condition list applies everywhere.
 */
#include "config/schemes/ConnectedDevices.h"
#include "config/schemes/Scheme.h"
#include "platform/hid/PointerDevice.h"

#include <algorithm>

namespace {

// Identifiers are compared exactly, but an identifier typed in decomposed Unicode form is the
// same identifier as its precomposed form.
bool sameIdentifier(const QString& a, const QString& b)
{
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool identifierHolds(const std::optional<QString>& wanted, const std::optional<QString>& actual)
{
    // An unset part accepts anything, while a set one fails when the context has no identifier to
    // compare.
    if (!wanted)
        return true;
    return actual && sameIdentifier(*wanted, *actual);
}

}  // namespace

bool Scheme::If::holds(const SchemeContext& context) const
{
    if (device && (!context.device || !device->matches(*context.device)))
        return false;
    return identifierHolds(app, context.app) && identifierHolds(parentApp, context.parentApp) &&
           identifierHolds(groupApp, context.groupApp);
}

int Scheme::If::weight() const
{
    // Each weight exceeds the sum of those after it, so the parts rank strictly: app alone (8)
    // beats parentApp, groupApp and device together (7).
    return (app ? 8 : 0) + (parentApp ? 4 : 0) + (groupApp ? 2 : 0) + (device ? 1 : 0);
}

bool Scheme::matches(const SchemeContext& context) const
{
    const std::optional<QList<If>>& list = conditions();
    if (!list)
        return true;
    // A present but empty list matches nothing, unlike an absent one.
    return std::any_of(list->begin(), list->end(),
                       [&](const If& condition) { return condition.holds(context); });
}

int Scheme::specificity(const SchemeContext& context) const
{
    const std::optional<QList<If>>& list = conditions();
    if (!list)
        return 0;
    // Zero is also the result when no condition holds, so it does not show that the scheme
    // matches; matches() tells that.
    int best = 0;
    for (const If& condition : *list) {
        if (condition.holds(context))
            best = std::max(best, condition.weight());
    }
    return best;
}

void Scheme::merge(const Scheme& other)
{
    scrolling.merge(other.scrolling);
    pointer.merge(other.pointer);
    buttons.merge(other.buttons);
}

std::shared_ptr<const PointerDevice> Scheme::firstMatchingDevice(const ConnectedDevices& connected) const
{
    const std::vector<std::shared_ptr<const PointerDevice>> devices = connected.devices();
    const std::optional<QList<If>>& list = conditions();
    if (!list)
        return devices.empty() ? nullptr : devices.front();
    // Devices form the outer loop, so their order decides the result, not the order of the
    // conditions.
    for (const std::shared_ptr<const PointerDevice>& device : devices) {
        if (!device)
            continue;
        for (const If& condition : *list) {
            if (condition.namesApplication())
                continue;
            if (!condition.device || condition.device->matches(*device))
                return device;
        }
    }
    return nullptr;
}

std::shared_ptr<const PointerDevice> Scheme::firstMatchingDevice() const
{
    return firstMatchingDevice(ConnectedDevices::shared());
}
