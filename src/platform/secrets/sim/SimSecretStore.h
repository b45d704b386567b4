#pragma once

#include "platform/secrets/SecretStore.h"

#include <map>
#include <mutex>
#include <optional>
#include <utility>

// Secrets in memory, for tests. A failure set for an operation is answered instead of doing it.
class SimSecretStore final : public SecretStore {
public:
    SecretOutcome find(const QString& service, const QString& account) const override;
    SecretOutcome update(const QString& service, const QString& account, const QByteArray& data) override;
    SecretOutcome add(const QString& service, const QString& account, const QByteArray& data) override;

    std::optional<QByteArray> data(const QString& service, const QString& account) const;

    std::optional<SecretOutcome> findFailure;
    std::optional<SecretOutcome> updateFailure;
    std::optional<SecretOutcome> addFailure;

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<QString, QString>, QByteArray> m_items;
};
