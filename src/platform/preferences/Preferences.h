#pragma once

#include "base/Subscription.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <map>
#include <mutex>
#include <optional>

// The user's preferences: typed values under keys, with registered defaults. Safe from any
// thread. Observers of a key are called synchronously, on the thread that changed it, after
// the change is in place, with the key's value before and after (stored value or default).
class Preferences {
public:
    using Observer = std::function<void(const QString& key, const std::optional<QVariant>& oldValue,
                                        const std::optional<QVariant>& newValue)>;

    virtual ~Preferences() = default;

    // The stored value, else the registered default, else nothing.
    std::optional<QVariant> object(const QString& key) const;
    // Whether a value is stored (defaults do not count).
    bool contains(const QString& key) const;

    // A stored value of another type (a text under a Boolean, say) reads as absent: the
    // default when one of the right type is registered, else as below; it is reported once
    // (reportUnusableValue) and stays stored as it is until the key is set.
    bool boolValue(const QString& key) const;      // false when missing
    qint64 integer(const QString& key) const;      // 0 when missing
    double doubleValue(const QString& key) const;  // 0 when missing
    std::optional<QString> string(const QString& key) const;
    std::optional<QDateTime> date(const QString& key) const;
    QStringList stringArray(const QString& key) const;  // empty when missing or not a list

    // Values: bool, integers, double, QString, QDateTime, QStringList / QVariantList of strings.
    void set(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void registerDefaults(const QVariantMap& defaults);

    [[nodiscard]] Subscription observe(const QString& key, Observer observer);

    QVariantMap storedValues() const;

    // Says, once per key and run, that the value stored under `key` is not of the type its
    // reader expects and reads as the key's default. The stored value is left as it is.
    void reportUnusableValue(const QString& key) const;

protected:
    // Where reports go; nowhere unless a store says so.
    virtual void reportProblem(const QString& message) const {}
    // Called with the lock held after every change; a file-backed store writes itself here.
    virtual void persist(const QVariantMap& values) {}
    // For loading at construction, before anyone observes.
    void replaceStoredValues(QVariantMap values);

private:
    std::optional<QVariant> lockedObject(const QString& key) const;
    // The stored value when `usable` takes it, else (reported) the default when it does.
    std::optional<QVariant> usableObject(const QString& key, bool (*usable)(const QVariant&)) const;
    void notify(const QString& key, const std::optional<QVariant>& oldValue);

    mutable std::mutex m_mutex;
    QVariantMap m_values;
    QVariantMap m_defaults;
    mutable QSet<QString> m_reportedKeys;
    quint64 m_lastObserverId = 0;
    std::multimap<QString, std::pair<quint64, std::shared_ptr<Observer>>> m_observers;
};
