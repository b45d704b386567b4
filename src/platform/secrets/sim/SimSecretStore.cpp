/*
 * Keeps items in a map keyed by service and account, with one mutex guarding the map and the call
 * counter. Each store operation locks, counts itself, answers with its preset failure if there is
 * one, and only then touches the map. The inspection methods lock too, but neither count nor
 * consult the failures, so a test can look without changing what it measures.
 */
#include "platform/secrets/sim/SimSecretStore.h"

SecretOutcome SimSecretStore::find(const QString& service, const QString& account) const
{
    std::lock_guard lock(m_mutex);
    // Counted before the failure check, so operations answered with a preset failure are included.
    // The counter is mutable because find() and read() are const.
    ++m_calls;
    if (findFailure)
        return *findFailure;
    return m_items.contains({service, account}) ? SecretOutcome::success() : SecretOutcome::notFound();
}

SecretOutcome SimSecretStore::update(const QString& service, const QString& account, const QByteArray& data)
{
    std::lock_guard lock(m_mutex);
    ++m_calls;
    if (updateFailure)
        return *updateFailure;
    auto it = m_items.find({service, account});
    if (it == m_items.end())
        return SecretOutcome::notFound();
    // Only the data changes; the label given to add() stays.
    it->second.data = data;
    return SecretOutcome::success();
}

SecretOutcome SimSecretStore::add(const QString& service, const QString& account, const QByteArray& data,
                                  const QString& label)
{
    std::lock_guard lock(m_mutex);
    ++m_calls;
    if (addFailure)
        return *addFailure;
    // A second add for the same pair fails and leaves the first item's data and label as they
    // were.
    if (m_items.contains({service, account}))
        return SecretOutcome::failure(QStringLiteral("the item already exists"));
    // The label is stored as given, so an empty one stays empty.
    m_items[{service, account}] = Item{data, label};
    return SecretOutcome::success();
}

SecretOutcome SimSecretStore::read(const QString& service, const QString& account, QByteArray& data) const
{
    std::lock_guard lock(m_mutex);
    ++m_calls;
    // On a preset failure or a missing item the caller's `data` is left unchanged.
    if (readFailure)
        return *readFailure;
    auto it = m_items.find({service, account});
    if (it == m_items.end())
        return SecretOutcome::notFound();
    data = it->second.data;
    return SecretOutcome::success();
}

SecretOutcome SimSecretStore::remove(const QString& service, const QString& account)
{
    std::lock_guard lock(m_mutex);
    ++m_calls;
    if (removeFailure)
        return *removeFailure;
    // Erasing by key returns 0 or 1, which tells a missing item from a removed one.
    return m_items.erase({service, account}) ? SecretOutcome::success() : SecretOutcome::notFound();
}

std::optional<QByteArray> SimSecretStore::data(const QString& service, const QString& account) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_items.find({service, account});
    if (it == m_items.end())
        return std::nullopt;
    return it->second.data;
}

// Nothing is returned for a missing item, while an item added without a label gives an empty
// string.
std::optional<QString> SimSecretStore::label(const QString& service, const QString& account) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_items.find({service, account});
    if (it == m_items.end())
        return std::nullopt;
    return it->second.label;
}

int SimSecretStore::calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}
