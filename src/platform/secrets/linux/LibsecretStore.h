#pragma once

#include "platform/secrets/SecretStore.h"

// Generic passwords in the desktop's Secret Service (the user's login keyring), through
// libsecret, as items of the schema "com.tervalin.GenericPassword" with the two attributes
// "service" and "account". Without a Secret Service on the session bus every call fails.
class LibsecretStore final : public SecretStore {
public:
    SecretOutcome find(const QString& service, const QString& account) const override;
    SecretOutcome update(const QString& service, const QString& account, const QByteArray& data) override;
    SecretOutcome add(const QString& service, const QString& account, const QByteArray& data,
                      const QString& label = {}) override;
    SecretOutcome read(const QString& service, const QString& account, QByteArray& data) const override;
    SecretOutcome remove(const QString& service, const QString& account) override;
};
