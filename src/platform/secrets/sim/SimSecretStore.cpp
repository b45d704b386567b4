#include "platform/secrets/sim/SimSecretStore.h"

SecretOutcome SimSecretStore::find(const QString& service, const QString& account) const
{
    std::lock_guard lock(m_mutex);
    if (findFailure)
        return *findFailure;
    return m_items.contains({service, account}) ? SecretOutcome::success() : SecretOutcome::notFound();
}

SecretOutcome SimSecretStore::update(const QString& service, const QString& account, const QByteArray& data)
{
    std::lock_guard lock(m_mutex);
    if (updateFailure)
        return *updateFailure;
    auto it = m_items.find({service, account});
    if (it == m_items.end())
        return SecretOutcome::notFound();
    it->second = data;
    return SecretOutcome::success();
}

SecretOutcome SimSecretStore::add(const QString& service, const QString& account, const QByteArray& data)
{
    std::lock_guard lock(m_mutex);
    if (addFailure)
        return *addFailure;
    if (m_items.contains({service, account}))
        return SecretOutcome::failure(QStringLiteral("the item already exists"));
    m_items[{service, account}] = data;
    return SecretOutcome::success();
}

std::optional<QByteArray> SimSecretStore::data(const QString& service, const QString& account) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_items.find({service, account});
    if (it == m_items.end())
        return std::nullopt;
    return it->second;
}
