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
    SecretOutcome add(const QString& service, const QString& account, const QByteArray& data,
                      const QString& label = {}) override;
    SecretOutcome read(const QString& service, const QString& account, QByteArray& data) const override;
    SecretOutcome remove(const QString& service, const QString& account) override;

    std::optional<QByteArray> data(const QString& service, const QString& account) const;
    std::optional<QString> label(const QString& service, const QString& account) const;
    // How many operations were asked for, for tests that check the store was left alone.
    int calls() const;

    std::optional<SecretOutcome> findFailure;
    std::optional<SecretOutcome> updateFailure;
    std::optional<SecretOutcome> addFailure;
    std::optional<SecretOutcome> readFailure;
    std::optional<SecretOutcome> removeFailure;

private:
    mutable std::mutex m_mutex;
    struct Item {
        QByteArray data;
        QString label;
    };
    std::map<std::pair<QString, QString>, Item> m_items;
    mutable int m_calls = 0;
};
