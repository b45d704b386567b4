#include "config/state/Configuration.h"

#include <QHash>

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

bool Configuration::mergeGenericMouseSchemes()
{
    struct Group {
        QList<qsizetype> positions;
        Scheme scheme;
    };
    std::vector<Group> groups;  // in order of the first appearance of their key
    // Keyed by the condition's app: whether it names one, and which.
    QHash<std::pair<bool, QString>, std::size_t> groupOfApp;
    std::vector<bool> grouped(std::size_t(schemes.size()), false);

    // Read through a const list: nothing is copied until the result is built.
    const QList<Scheme>& source = schemes;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const Scheme::If* condition = genericMouseCondition(source[i]);
        if (!condition)
            continue;
        grouped[std::size_t(i)] = true;
        const std::pair<bool, QString> app(condition->app.has_value(), condition->app.value_or(QString()));
        const auto found = groupOfApp.constFind(app);
        if (found == groupOfApp.constEnd()) {
            groupOfApp.insert(app, groups.size());
            groups.push_back(Group{{i}, Scheme()});
        } else {
            groups[*found].positions.append(i);
        }
    }

    const bool nothingToFold = std::all_of(groups.begin(), groups.end(), [](const Group& g) {
        return g.positions.size() == 1 && g.positions.front() == 0;
    });
    if (nothingToFold)
        return false;

    // The list stays as it was only when each group is one scheme already in its place and
    // loses no mapping.
    bool changed = false;
    QList<Scheme> result;
    result.reserve(schemes.size());
    for (Group& group : groups) {
        if (group.positions.size() != 1 || group.positions.front() != result.size())
            changed = true;
        // The first scheme of the group is its base; the later ones are merged into it in file
        // order.
        group.scheme = std::move(schemes[group.positions.front()]);
        for (qsizetype k = 1; k < group.positions.size(); ++k)
            group.scheme.merge(source[group.positions[k]]);
        if (group.scheme.buttons.isPresent() && group.scheme.buttons->mappings) {
            QList<SchemeButtons::Mapping>& mappings = *group.scheme.buttons.edit().mappings;
            const qsizetype count = mappings.size();
            removeDuplicateMappings(mappings);
            changed = changed || mappings.size() != count;
        }
        result.append(std::move(group.scheme));
    }
    for (qsizetype i = 0; i < schemes.size(); ++i) {
        if (!grouped[std::size_t(i)])
            result.append(std::move(schemes[i]));
    }
    schemes = std::move(result);
    return changed;
}

bool Configuration::removeDuplicateDeviceSchemes()
{
    QHash<DeviceGroupKey, qsizetype> firstOfKey;
    std::vector<bool> removed(std::size_t(schemes.size()), false);
    std::vector<bool> hadDuplicates(std::size_t(schemes.size()), false);
    qsizetype removedCount = 0;

    const QList<Scheme>& source = schemes;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const Scheme::If* condition = deviceCondition(source[i]);
        if (!condition)
            continue;
        const DeviceMatcher& device = *condition->device;
        const DeviceGroupKey key{*device.vendorID, *device.productID, device.productName, condition->app};
        const auto first = firstOfKey.constFind(key);
        if (first == firstOfKey.constEnd()) {
            firstOfKey.insert(key, i);
        } else {
            removed[std::size_t(i)] = true;
            hadDuplicates[std::size_t(*first)] = true;
            ++removedCount;
        }
    }
    if (removedCount == 0)
        return false;

    QList<Scheme> result;
    result.reserve(schemes.size() - removedCount);
    for (qsizetype i = 0; i < schemes.size(); ++i) {
        if (removed[std::size_t(i)])
            continue;
        Scheme scheme = std::move(schemes[i]);
        if (hadDuplicates[std::size_t(i)]) {
            Scheme::If condition = *onlyCondition(scheme);
            condition.device->serialNumber.reset();
            scheme.if_ = SingleValueOrArray<Scheme::If>(QList<Scheme::If>{std::move(condition)});
        }
        result.append(std::move(scheme));
    }
    schemes = std::move(result);
    return true;
}

bool Configuration::normalise()
{
    const bool merged = mergeGenericMouseSchemes();
    return removeDuplicateDeviceSchemes() || merged;
}
