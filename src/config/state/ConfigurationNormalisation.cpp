#include "config/state/Configuration.h"

#include <QHash>
#include <QSet>

#include <algorithm>

#include <vector>

namespace {

// The only condition of a scheme that has exactly one.
const Scheme::If* onlyCondition(const Scheme& scheme)
{
    const std::optional<QList<Scheme::If>>& conditions = scheme.conditions();
    if (!conditions || conditions->size() != 1)
        return nullptr;
    return &conditions->front();
}

// A scheme whose only condition asks for any mouse at all: the device part names the single
// category "mouse" and nothing else. parentApp and groupApp are not looked at.
const Scheme::If* genericMouseCondition(const Scheme& scheme)
{
    const Scheme::If* condition = onlyCondition(scheme);
    if (!condition || !condition->device)
        return nullptr;
    const DeviceMatcher& device = *condition->device;
    const bool onlyMouse = device.category && device.category->size() == 1 &&
                           device.category->front() == DeviceMatcher::Category::mouse;
    if (!onlyMouse || device.vendorID || device.productID || device.productName || device.serialNumber)
        return nullptr;
    return condition;
}

// A scheme whose only condition names a device model.
const Scheme::If* deviceCondition(const Scheme& scheme)
{
    const Scheme::If* condition = onlyCondition(scheme);
    if (!condition || !condition->device || !condition->device->vendorID || !condition->device->productID)
        return nullptr;
    return condition;
}

// In the order of each key's first appearance, the last mapping with that key.
void removeDuplicateMappings(QList<SchemeButtons::Mapping>& mappings)
{
    QList<SchemeButtons::Mapping> result;
    QHash<Configuration::MappingKey, qsizetype> place;
    for (const SchemeButtons::Mapping& mapping : mappings) {
        const Configuration::MappingKey key(mapping);
        const auto found = place.constFind(key);
        if (found == place.constEnd()) {
            place.insert(key, result.size());
            result.append(mapping);
        } else {
            result[*found] = mapping;
        }
    }
    mappings = std::move(result);
}

}  // namespace

Configuration::MappingKey::MappingKey(const SchemeButtons::Mapping& mapping)
    : button(mapping.button), key(mapping.key), scroll(mapping.scroll),
      modCommand(mapping.command.value_or(false)), modShift(mapping.shift.value_or(false)),
      modOption(mapping.option.value_or(false)), modControl(mapping.control.value_or(false))
{}

void Configuration::mergeGenericMouseSchemes()
{
    struct Group {
        std::optional<QString> app;
        QList<qsizetype> positions;
        Scheme scheme;
    };
    std::vector<Group> groups;  // in order of the first appearance of their key
    QSet<qsizetype> grouped;

    for (qsizetype i = 0; i < schemes.size(); ++i) {
        const Scheme::If* condition = genericMouseCondition(schemes[i]);
        if (!condition)
            continue;
        grouped.insert(i);
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.app == condition->app; });
        if (group == groups.end()) {
            groups.push_back(Group{condition->app, {i}, schemes[i]});
        } else {
            group->positions.append(i);
            group->scheme.merge(schemes[i]);
        }
    }

    const bool nothingToFold = std::all_of(groups.begin(), groups.end(), [](const Group& g) {
        return g.positions.size() == 1 && g.positions.front() == 0;
    });
    if (nothingToFold)
        return;

    QList<Scheme> result;
    result.reserve(schemes.size());
    for (Group& group : groups) {
        if (group.scheme.buttons.isPresent() && group.scheme.buttons->mappings)
            removeDuplicateMappings(*group.scheme.buttons.edit().mappings);
        result.append(std::move(group.scheme));
    }
    for (qsizetype i = 0; i < schemes.size(); ++i) {
        if (!grouped.contains(i))
            result.append(schemes[i]);
    }
    schemes = std::move(result);
}

void Configuration::removeDuplicateDeviceSchemes()
{
    QHash<DeviceGroupKey, qsizetype> firstOfKey;
    QSet<qsizetype> removed;
    QSet<qsizetype> hadDuplicates;

    for (qsizetype i = 0; i < schemes.size(); ++i) {
        const Scheme::If* condition = deviceCondition(schemes[i]);
        if (!condition)
            continue;
        const DeviceMatcher& device = *condition->device;
        const DeviceGroupKey key{*device.vendorID, *device.productID, device.productName, condition->app};
        const auto first = firstOfKey.constFind(key);
        if (first == firstOfKey.constEnd()) {
            firstOfKey.insert(key, i);
        } else {
            removed.insert(i);
            hadDuplicates.insert(*first);
        }
    }
    if (removed.isEmpty())
        return;

    QList<Scheme> result;
    result.reserve(schemes.size() - removed.size());
    for (qsizetype i = 0; i < schemes.size(); ++i) {
        if (removed.contains(i))
            continue;
        Scheme scheme = schemes[i];
        if (hadDuplicates.contains(i)) {
            Scheme::If condition = *onlyCondition(scheme);
            condition.device->serialNumber.reset();
            scheme.if_ = SingleValueOrArray<Scheme::If>(QList<Scheme::If>{std::move(condition)});
        }
        result.append(std::move(scheme));
    }
    schemes = std::move(result);
}

void Configuration::normalise()
{
    mergeGenericMouseSchemes();
    removeDuplicateDeviceSchemes();
}
