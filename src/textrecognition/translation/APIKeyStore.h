#pragma once

#include "textrecognition/translation/TranslationProvider.h"

#include <QString>

#include <optional>

class SecretStore;

// The AI providers' keys in the user's keyring, one item per provider under one service. A
// key is kept nowhere else: not in a file, a preference or a log line. The system provider
// has no key, and every operation answers for it without touching the keyring. Calls block
// briefly on the keyring; safe from any thread.
class APIKeyStore {
public:
    static constexpr char service[] = "com.tervalin.translation";

    explicit APIKeyStore(SecretStore& secrets) : m_secrets(&secrets) {}

    // The keyring account of a provider ("openai.api_key", ...); empty for the system provider.
    static QString account(TranslationProvider provider);
    // The item's label, which the keyring manager shows.
    static QString label(TranslationProvider provider);

    // Stores the key trimmed, replacing the provider's key. True when the keyring took it,
    // or when the key is blank (nothing is stored then); false for the system provider and
    // when there is no keyring or it refused.
    bool saveAPIKey(const QString& key, TranslationProvider provider);
    // The stored key as stored; none when there is none, the keyring cannot be read or the
    // data is not UTF-8.
    std::optional<QString> readAPIKey(TranslationProvider provider) const;
    // True when no key of the provider remains.
    bool deleteAPIKey(TranslationProvider provider);
    // Whether a usable key is stored (see usableAPIKey).
    bool hasAPIKey(TranslationProvider provider) const;
    // The key as a request sends it: trimmed; none when it is missing, blank or holds a
    // control character (which no header may carry).
    std::optional<QString> usableAPIKey(TranslationProvider provider) const;

private:
    SecretStore* m_secrets;
};
