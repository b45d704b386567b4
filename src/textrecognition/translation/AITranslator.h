#pragma once

#include "base/Result.h"
#include "platform/network/Network.h"
#include "textrecognition/translation/TranslationProvider.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class APIKeyStore;
class DebugLog;
class PreferenceStore;

// Where the AI providers' interfaces are: scheme and host of each (https only), and the
// product site's address that OpenRouter is sent as the referer.
struct TranslationEndpoints {
    QString openAI;
    QString gemini;
    QString anthropic;
    QString openRouter;
    QString referer;

    // The build's own settings.
    static TranslationEndpoints build();
};

// A finished AI translation and the target-language code it was asked for.
struct AITranslation {
    QString text;
    QString targetLanguage;
};

// The error's message is the text the popover shows.
using AITranslationResult = Result<AITranslation>;

// Translates one text with one of the AI providers: one HTTPS POST through the platform's
// network facility, with the provider's key from the keyring and the model from the
// preferences, both read anew for every call. No retry, no cache.
//
// Contract:
// - The completion runs exactly once, on the queue the services name, unless the returned
//   cancellation is used, after which it may still run once with a cancelled error.
// - No message, log line or request line holds the key, except the one header that carries
//   it; a message that would quote the key shows it masked.
// - An empty reply fails with "The model returned no text. Try another model.".
class AITranslator {
public:
    struct Services {
        Network& network;
        PreferenceStore& preferences;
        const APIKeyStore& keys;
        DebugLog& debugLog;
        TranslationEndpoints endpoints;
        CompletionQueue queue;
        // The user's preferred languages, most preferred first ("de-AT", "en").
        std::function<QStringList()> preferredLanguages;
        // The interface language that language names are given in ("en", "de-CH").
        std::function<QString()> interfaceLanguage;
        std::chrono::milliseconds timeout = std::chrono::seconds(60);
    };

    explicit AITranslator(Services services);

    using Completion = std::function<void(AITranslationResult)>;
    // Translates `text` (sent as it stands) into the target of `targetLanguageID` (an option's
    // id; blank means the user's first preferred language). Returns the request's
    // cancellation, null when no request was sent.
    std::shared_ptr<NetworkCancellation> translate(const QString& text, TranslationProvider provider,
                                                   const QString& targetLanguageID, Completion completion);

    // The code a target id stands for: the trimmed id, or the first piece of the first
    // preferred language ("de" for "de-AT"), or "en" without one.
    static QString resolveTargetLanguage(const QString& targetLanguageID,
                                         const QStringList& preferredLanguages);
    // The instruction and the text, as every provider is sent them.
    static QString prompt(const QString& languageName, const QString& text);

    // The request for a provider (its method, address, headers and body).
    NetworkRequest request(TranslationProvider provider, const QString& prompt, const QString& key,
                           const QString& model) const;
    // The translation in a provider's reply, or the message of its failure.
    Result<QString> readReply(TranslationProvider provider, const NetworkResult& result,
                              const QString& model) const;

private:
    Services m_services;
};
