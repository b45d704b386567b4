/*
 * Looks a key up first among the stored values and then among the defaults, with one mutex over
 * both maps, the observers and the reported keys. The typed readers go through usableObject, which
 * passes over a value of the wrong type. A change notes the old value, alters the map and calls
 * persist under the lock, then releases it and calls notify. The mutex is not recursive, so code
 * that holds it, an override of persist included, must not call a method that locks it;
 * lockedObject is the lookup for such code.
 */
#include "platform/preferences/Preferences.h"

#include <algorithm>
#include <vector>

std::optional<QVariant> Preferences::object(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return lockedObject(key);
}

std::optional<QVariant> Preferences::lockedObject(const QString& key) const
{
    auto it = m_values.constFind(key);
    if (it != m_values.constEnd())
        return *it;
    it = m_defaults.constFind(key);
    if (it != m_defaults.constEnd())
        return *it;
    return std::nullopt;
}

bool Preferences::contains(const QString& key) const
{
    std::lock_guard lock(m_mutex);
    return m_values.contains(key);
}

namespace {

bool isBool(const QVariant& value)
{
    return value.typeId() == QMetaType::Bool;
}

bool isInteger(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

bool isNumber(const QVariant& value)
{
    return isInteger(value) || value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

}  // namespace

std::optional<QVariant> Preferences::usableObject(const QString& key, bool (*usable)(const QVariant&)) const
{
    std::optional<QVariant> stored;
    std::optional<QVariant> fallback;
    {
        // Both values are copied out here because reportUnusableValue takes the same mutex and
        // would deadlock inside this block.
        std::lock_guard lock(m_mutex);
        if (auto it = m_values.constFind(key); it != m_values.constEnd())
            stored = *it;
        if (auto it = m_defaults.constFind(key); it != m_defaults.constEnd())
            fallback = *it;
    }
    if (stored && usable(*stored))
        return stored;
    // With the text "yes" stored and true as the default, boolValue() reports the key and returns
    // true; with 5 as the default it returns false.
    if (stored)
        reportUnusableValue(key);
    if (fallback && usable(*fallback))
        return fallback;
    return std::nullopt;
}

void Preferences::reportUnusableValue(const QString& key) const
{
    {
        std::lock_guard lock(m_mutex);
        // The check and the insert share one lock, so two threads cannot both report a key. Keys
        // stay in the set, so a later wrong value under the same key is silent.
        if (m_reportedKeys.contains(key))
            return;
        m_reportedKeys.insert(key);
    }
    reportProblem(QStringLiteral("The preference \"%1\" holds a value of the wrong type; its default is used "
                                 "and the stored value is kept until it is changed")
                      .arg(key));
}

bool Preferences::boolValue(const QString& key) const
{
    auto v = usableObject(key, isBool);
    return v && v->toBool();
}

qint64 Preferences::integer(const QString& key) const
{
    auto v = usableObject(key, isInteger);
    return v ? v->toLongLong() : 0;
}

double Preferences::doubleValue(const QString& key) const
{
    auto v = usableObject(key, isNumber);
    return v ? v->toDouble() : 0.0;
}

std::optional<QString> Preferences::string(const QString& key) const
{
    auto v = usableObject(key, [](const QVariant& value) { return value.typeId() == QMetaType::QString; });
    if (!v)
        return std::nullopt;
    return v->toString();
}

std::optional<QDateTime> Preferences::date(const QString& key) const
{
    auto v = usableObject(key, [](const QVariant& value) { return value.typeId() == QMetaType::QDateTime; });
    if (!v)
        return std::nullopt;
    return v->toDateTime();
}

QStringList Preferences::stringArray(const QString& key) const
{
    auto v = usableObject(key, [](const QVariant& value) {
        if (value.typeId() == QMetaType::QStringList)
            return true;
        if (value.typeId() != QMetaType::QVariantList)
            return false;
        // One item that is not a string makes the whole list unusable; an empty list passes and
        // wins over the default.
        const QVariantList items = value.toList();
        return std::all_of(items.begin(), items.end(),
                           [](const QVariant& item) { return item.typeId() == QMetaType::QString; });
    });
    return v ? v->toStringList() : QStringList();
}

void Preferences::set(const QString& key, const QVariant& value)
{
    std::optional<QVariant> old;
    {
        std::lock_guard lock(m_mutex);
        old = lockedObject(key);
        m_values.insert(key, value);
        persist(m_values);
    }
    notify(key, old);
}

void Preferences::remove(const QString& key)
{
    std::optional<QVariant> old;
    {
        std::lock_guard lock(m_mutex);
        old = lockedObject(key);
        // With nothing stored, nothing is saved or notified. Removing a stored 5 over a default of
        // 3 gives observers 5 as old and 3 as new.
        if (m_values.remove(key) == 0)
            return;
        persist(m_values);
    }
    notify(key, old);
}

void Preferences::registerDefaults(const QVariantMap& defaults)
{
    std::lock_guard lock(m_mutex);
    for (auto it = defaults.constBegin(); it != defaults.constEnd(); ++it)
        m_defaults.insert(it.key(), it.value());
}

Subscription Preferences::observe(const QString& key, Observer observer)
{
    std::lock_guard lock(m_mutex);
    const quint64 id = ++m_lastObserverId;
    m_observers.emplace(key, std::make_pair(id, std::make_shared<Observer>(std::move(observer))));
    // The id tells this observer from others on the key. The lambda holds this, so it must not run
    // once the Preferences object is gone.
    return Subscription([this, key, id] {
        std::lock_guard lock(m_mutex);
        auto [begin, end] = m_observers.equal_range(key);
        for (auto it = begin; it != end; ++it) {
            if (it->second.first == id) {
                m_observers.erase(it);
                return;
            }
        }
    });
}

QVariantMap Preferences::storedValues() const
{
    std::lock_guard lock(m_mutex);
    return m_values;
}

void Preferences::replaceStoredValues(QVariantMap values)
{
    std::lock_guard lock(m_mutex);
    m_values = std::move(values);
}

void Preferences::notify(const QString& key, const std::optional<QVariant>& oldValue)
{
    // Call outside the lock, so an observer may read or write preferences itself.
    std::vector<std::shared_ptr<Observer>> targets;
    {
        std::lock_guard lock(m_mutex);
        // The copied shared pointers keep an observer alive if it unsubscribes during the calls;
        // it may still be called this once.
        auto [begin, end] = m_observers.equal_range(key);
        for (auto it = begin; it != end; ++it)
            targets.push_back(it->second.second);
    }
    if (targets.empty())
        return;
    const std::optional<QVariant> newValue = object(key);
    for (const auto& observer : targets)
        (*observer)(key, oldValue, newValue);
}
