/*
 * Turns a text and a provider into one POST request, and the answer into a translation or a
 * message to show. translate() drives it: it settles the target language, the key and the model,
 * has request() build the provider's own form of the call, and passes the answer to readReply().
 * Failures found before sending take the same completion queue as answers do. The object's
 * services aren't changed by a call, and the pending answer works on a copy of the translator, so
 * the original need not live until it comes.
 */
#include "textrecognition/translation/AITranslator.h"

#include "diagnostics/DebugLog.h"
#include "textrecognition/translation/APIKeyStore.h"
#include "textrecognition/translation/LanguageTags.h"
#include "textrecognition/translation/TranslationEndpoints.h"
#include "textrecognition/translation/TranslationReply.h"
#include "json/JsonWriter.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// The translatable texts of this file.
struct AITranslatorTexts {
    // Gives the struct a static tr() with the context AITranslator, so that the free function
    // below can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(AITranslator)
};

// Each message is a whole literal inside tr(), which Qt's extraction tool needs to find it. The
// system provider has no key and gets an empty text; translate() turns it away before a key is
// looked up.
QString missingKeyMessage(TranslationProvider provider)
{
    switch (provider) {
    case TranslationProvider::chatgpt:
        return AITranslatorTexts::tr("Missing ChatGPT API key");
    case TranslationProvider::gemini:
        return AITranslatorTexts::tr("Missing Gemini API key");
    case TranslationProvider::claude:
        return AITranslatorTexts::tr("Missing Claude API key");
    case TranslationProvider::openrouter:
        return AITranslatorTexts::tr("Missing OpenRouter API key");
    case TranslationProvider::apple:
        break;
    }
    return {};
}

// The text is a fixed, well-formed number, which is why the result is dereferenced without a
// check.
JsonValue temperature()
{
    return *JsonValue::fromNumberText("0.2");
}

// The one-message conversation shared by the ChatGPT, Claude and OpenRouter bodies. Gemini nests
// its text in contents and parts instead.
JsonArray userMessage(const QString& prompt)
{
    return JsonArray{JsonObject{{"role", "user"}, {"content", prompt}}};
}

}  // namespace

TranslationEndpoints TranslationEndpoints::build()
{
    // request() appends paths that begin with a slash, so the hosts must be set without one at the
    // end.
    return {.openAI = QString::fromUtf8(BuiltTranslationEndpoints::openAI),
            .gemini = QString::fromUtf8(BuiltTranslationEndpoints::gemini),
            .anthropic = QString::fromUtf8(BuiltTranslationEndpoints::anthropic),
            .openRouter = QString::fromUtf8(BuiltTranslationEndpoints::openRouter),
            .referer = QString::fromUtf8(BuiltTranslationEndpoints::referer)};
}

AITranslator::AITranslator(Services services) : m_services(std::move(services)) {}

// An explicit id keeps its region while a preferred language loses it: " de-CH " gives "de-CH",
// but a blank id with "de-AT" first in the list gives "de".
QString AITranslator::resolveTargetLanguage(const QString& targetLanguageID,
                                            const QStringList& preferredLanguages)
{
    const QString trimmed = targetLanguageID.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    if (preferredLanguages.isEmpty())
        return QStringLiteral("en");
    const QString& first = preferredLanguages.first();
    const QStringList pieces = first.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    // An entry with nothing between its hyphens, such as "-", has no pieces and is returned
    // unchanged.
    return pieces.isEmpty() ? first : pieces.first();
}

// The text comes last, after a blank line that parts it from the instruction. The pieces are
// joined with plus rather than arg(), so a "%1" in the text is never taken for a placeholder.
QString AITranslator::prompt(const QString& languageName, const QString& text)
{
    return QStringLiteral("Translate to ") + languageName +
           QStringLiteral(". Output only the translation, no prefix or quotes.\n"
                          "Text is from OCR: treat mid-sentence line breaks as spaces, rejoin hyphenated "
                          "words, keep breaks only for real paragraphs/lists.\n\n") +
           text;
}

// Only builds the request; translate() adds the cancellation and sends it. The prompt must already
// be complete, as prompt() returns it.
NetworkRequest AITranslator::request(TranslationProvider provider, const QString& prompt, const QString& key,
                                     const QString& model) const
{
    const TranslationEndpoints& hosts = m_services.endpoints;
    NetworkRequest request;
    request.method = "POST";
    request.timeout = m_services.timeout;
    const HttpHeader json{"Content-Type", "application/json"};
    const QByteArray bearer = "Bearer " + key.toUtf8();
    JsonObject body;
    switch (provider) {
    // There is no web interface for this provider, so the address and headers stay empty.
    // translate() returns before it gets here.
    case TranslationProvider::apple:
        break;
    case TranslationProvider::chatgpt:
        request.url = hosts.openAI + QStringLiteral("/v1/chat/completions");
        request.headers = {{"Authorization", bearer}, json};
        body =
            JsonObject{{"model", model}, {"temperature", temperature()}, {"messages", userMessage(prompt)}};
        break;
    // A slash in the model's name becomes %2F and can't start another path segment. The encoded
    // form is plain ASCII, so reading it as Latin-1 loses nothing.
    case TranslationProvider::gemini:
        // The key travels in a header, never in the address, and the model is one path segment.
        request.url = hosts.gemini + QStringLiteral("/v1beta/models/") +
                      QString::fromLatin1(QUrl::toPercentEncoding(model)) +
                      QStringLiteral(":generateContent");
        request.headers = {{"x-goog-api-key", key.toUtf8()}, json};
        body = JsonObject{
            {"contents", JsonArray{JsonObject{{"parts", JsonArray{JsonObject{{"text", prompt}}}}}}},
            {"generationConfig", JsonObject{{"temperature", temperature()}}}};
        break;
    case TranslationProvider::claude:
        request.url = hosts.anthropic + QStringLiteral("/v1/messages");
        request.headers = {{"x-api-key", key.toUtf8()}, {"anthropic-version", "2023-06-01"}, json};
        // Unlike the other bodies, this one must name max_tokens, which the Messages interface
        // requires; it also caps the length of a translation.
        body = JsonObject{{"model", model},
                          {"max_tokens", 4096},
                          {"temperature", temperature()},
                          {"messages", userMessage(prompt)}};
        break;
    case TranslationProvider::openrouter:
        request.url = hosts.openRouter + QStringLiteral("/api/v1/chat/completions");
        // The last two headers tell OpenRouter which application is calling; the key travels in
        // the first.
        request.headers = {{"Authorization", bearer},
                           json,
                           {"HTTP-Referer", hosts.referer.toUtf8()},
                           {"X-Title", "Tervalin"}};
        body =
            JsonObject{{"model", model}, {"temperature", temperature()}, {"messages", userMessage(prompt)}};
        break;
    }
    request.body = JsonWriter::write(body);
    return request;
}

// The parsing is left to readTranslationReply; this adds the log it writes to. The log is held by
// reference, so it must still exist when a reply is read.
Result<QString> AITranslator::readReply(TranslationProvider provider, const NetworkResult& result,
                                        const QString& model) const
{
    return readTranslationReply(provider, result, model, [this](const QString& line) {
        m_services.debugLog.logLine(DebugLogCategory::translate, line, true);
    });
}

std::shared_ptr<NetworkCancellation> AITranslator::translate(const QString& text,
                                                             TranslationProvider provider,
                                                             const QString& targetLanguageID,
                                                             Completion completion)
{
    // An unset preferredLanguages counts as an empty list, so a blank target then becomes "en".
    // The code goes back to the caller with the result, while the prompt gets the readable name
    // made from it.
    const QString code = resolveTargetLanguage(
        targetLanguageID, m_services.preferredLanguages ? m_services.preferredLanguages() : QStringList());
    const QString languageName =
        languageDisplayName(code, m_services.interfaceLanguage ? m_services.interfaceLanguage() : QString());
    // Reports through the queue, as the network's answers are, and returns null because no request
    // exists to cancel. It copies the completion, which the send below still needs when no check
    // fails.
    const auto fail = [&](const QString& message) {
        m_services.queue([completion, message] { completion(AITranslationResult::failure(message)); });
        return std::shared_ptr<NetworkCancellation>();
    };
    // Comes before the key lookup: this provider never has a key, so it would otherwise fail with
    // an empty message.
    if (provider == TranslationProvider::apple)
        return fail(QStringLiteral("The system provider must use the system translation service"));
    const std::optional<QString> key = m_services.keys.usableAPIKey(provider);
    if (!key)
        return fail(missingKeyMessage(provider));
    const QString model = TranslationProviders::effectiveModel(m_services.preferences, provider);
    NetworkRequest request = this->request(provider, prompt(languageName, text), *key, model);
    // The Gemini address is the one that contains the model's name. Strict parsing refuses a
    // malformed address, and the host test catches one that parses but leads nowhere.
    if (provider == TranslationProvider::gemini) {
        const QUrl url(request.url, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty())
            return fail(QStringLiteral("Invalid Gemini URL"));
    }
    request.cancellation = std::make_shared<NetworkCancellation>();
    // Taken before the request is moved into send(), after which its members can't be relied on.
    std::shared_ptr<NetworkCancellation> cancellation = request.cancellation;
    // The callback owns all it uses: a copy of the translator, whose services still refer to the
    // same network and log, and the key, kept for masking an error.
    m_services.network.send(std::move(request), m_services.queue,
                            [translator = *this, provider, model, code, key = *key,
                             completion = std::move(completion)](NetworkResult result) {
                                // Cancelled by its asker, who may be gone with what it logged to:
                                // there is nothing to read and nothing to tell.
                                if (!result && result.error().kind == NetworkErrorKind::cancelled) {
                                    completion(AITranslationResult::failure(result.error().message));
                                    return;
                                }
                                Result<QString> reply = translator.readReply(provider, result, model);
                                if (!reply) {
                                    // A provider may quote the key it refused; the message never shows it.
                                    QString message = reply.message();
                                    // A message "Bad key abc123" becomes "Bad key •••". The key is
                                    // never empty here, since usableAPIKey() refuses a blank one;
                                    // an empty search text would put the mask between all the
                                    // characters.
                                    message.replace(key, QStringLiteral("•••"));
                                    completion(AITranslationResult::failure(message));
                                    return;
                                }
                                // The code is the resolved one, so a caller that passed a blank
                                // target learns which language was chosen.
                                completion(AITranslation{*reply, code});
                            });
    // The same object the request holds, so cancelling through it reaches the request in progress.
    return cancellation;
}
