#include "textrecognition/translation/AITranslator.h"

#include "diagnostics/DebugLog.h"
#include "textrecognition/translation/APIKeyStore.h"
#include "textrecognition/translation/LanguageTags.h"
#include "textrecognition/translation/TranslationEndpoints.h"
#include "json/JsonParser.h"
#include "json/JsonWriter.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

// The translatable texts of this file.
struct AITranslatorTexts {
    Q_DECLARE_TR_FUNCTIONS(AITranslator)
};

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

QString invalidReplyMessage(TranslationProvider provider)
{
    return AITranslatorTexts::tr("Invalid response from %1").arg(TranslationProviders::displayName(provider));
}

// What a user reads when no answer came back; the client's own cause goes to the debug log.
QString unreachableMessage(TranslationProvider provider)
{
    return AITranslatorTexts::tr("Could not reach %1. Check the network connection.")
        .arg(TranslationProviders::displayName(provider));
}

QString noTextMessage()
{
    return AITranslatorTexts::tr("The model returned no text. Try another model.");
}

JsonValue temperature()
{
    return *JsonValue::fromNumberText("0.2");
}

JsonArray userMessage(const QString& prompt)
{
    return JsonArray{JsonObject{{"role", "user"}, {"content", prompt}}};
}

// The first element of a list of objects, when the value is one with at least one element.
const JsonObject* firstObject(const JsonValue& value)
{
    const JsonArray* list = value.array();
    if (!list || list->empty())
        return nullptr;
    for (const JsonValue& element : *list) {
        if (!element.isObject())
            return nullptr;
    }
    return list->front().object();
}

std::optional<QString> stringMember(const JsonObject* object, const char* name)
{
    if (!object)
        return std::nullopt;
    const JsonValue* value = object->find(QLatin1StringView(name));
    return value ? value->toString() : std::nullopt;
}

// "choices"[0]."message"."content" (ChatGPT), or the Gemini and Claude paths.
std::optional<QString> chatText(const JsonObject& top)
{
    const JsonObject* choice = firstObject(top.value("choices"));
    const JsonObject* message = choice ? choice->value("message").object() : nullptr;
    return stringMember(message, "content");
}

std::optional<QString> geminiText(const JsonObject& top)
{
    const JsonObject* candidate = firstObject(top.value("candidates"));
    const JsonObject* content = candidate ? candidate->value("content").object() : nullptr;
    const JsonObject* part = content ? firstObject(content->value("parts")) : nullptr;
    return stringMember(part, "text");
}

std::optional<QString> claudeText(const JsonObject& top)
{
    const JsonArray* content = top.value("content").array();
    if (!content)
        return std::nullopt;
    QStringList texts;
    for (const JsonValue& element : *content) {
        const JsonObject* object = element.object();
        if (!object)
            return std::nullopt;
        if (std::optional<QString> text = stringMember(object, "text"))
            texts << *text;
    }
    return texts.join(QLatin1Char('\n'));
}

QString textOr(const JsonObject* object, const char* name)
{
    return stringMember(object, name).value_or(QStringLiteral("?"));
}

}  // namespace

TranslationEndpoints TranslationEndpoints::build()
{
    return {.openAI = QString::fromUtf8(BuiltTranslationEndpoints::openAI),
            .gemini = QString::fromUtf8(BuiltTranslationEndpoints::gemini),
            .anthropic = QString::fromUtf8(BuiltTranslationEndpoints::anthropic),
            .openRouter = QString::fromUtf8(BuiltTranslationEndpoints::openRouter),
            .referer = QString::fromUtf8(BuiltTranslationEndpoints::referer)};
}

AITranslator::AITranslator(Services services) : m_services(std::move(services)) {}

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
    return pieces.isEmpty() ? first : pieces.first();
}

QString AITranslator::prompt(const QString& languageName, const QString& text)
{
    return QStringLiteral("Translate to ") + languageName +
           QStringLiteral(". Output only the translation, no prefix or quotes.\n"
                          "Text is from OCR: treat mid-sentence line breaks as spaces, rejoin hyphenated "
                          "words, keep breaks only for real paragraphs/lists.\n\n") +
           text;
}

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
    case TranslationProvider::apple:
        break;
    case TranslationProvider::chatgpt:
        request.url = hosts.openAI + QStringLiteral("/v1/chat/completions");
        request.headers = {{"Authorization", bearer}, json};
        body =
            JsonObject{{"model", model}, {"temperature", temperature()}, {"messages", userMessage(prompt)}};
        break;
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
        body = JsonObject{{"model", model},
                          {"max_tokens", 4096},
                          {"temperature", temperature()},
                          {"messages", userMessage(prompt)}};
        break;
    case TranslationProvider::openrouter:
        request.url = hosts.openRouter + QStringLiteral("/api/v1/chat/completions");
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

Result<QString> AITranslator::readReply(TranslationProvider provider, const NetworkResult& result,
                                        const QString& model) const
{
    if (!result) {
        const NetworkError& error = result.error();
        m_services.debugLog.logLine(DebugLogCategory::translate,
                                    QStringLiteral("Translate request failed: ") + error.message, true);
        const bool answered = error.kind == NetworkErrorKind::protocol || error.kind == NetworkErrorKind::tooLarge;
        return Result<QString>::failure(answered ? invalidReplyMessage(provider) : unreachableMessage(provider));
    }
    const NetworkResponse& response = *result;
    if (response.status < 200 || response.status > 299) {
        const Result<JsonValue> body = JsonParser::parse(QByteArrayView(response.body));
        if (body) {
            if (std::optional<QString> message = stringMember((*body)["error"].object(), "message"))
                return Result<QString>::failure(*message);
            if (std::optional<QString> message = stringMember(body->object(), "message"))
                return Result<QString>::failure(*message);
        }
        return Result<QString>::failure(AITranslatorTexts::tr("%1 answered with error %2.")
                                            .arg(TranslationProviders::displayName(provider))
                                            .arg(response.status));
    }
    const Result<JsonValue> body = JsonParser::parse(QByteArrayView(response.body));
    if (!body) {
        m_services.debugLog.logLine(DebugLogCategory::translate,
                                    QStringLiteral("Translate reply unreadable: ") + body.message(), true);
        return Result<QString>::failure(invalidReplyMessage(provider));
    }
    const JsonObject* top = body->object();
    if (!top)
        return Result<QString>::failure(invalidReplyMessage(provider));

    std::optional<QString> text;
    switch (provider) {
    case TranslationProvider::apple:
        break;
    case TranslationProvider::chatgpt:
        text = chatText(*top);
        break;
    case TranslationProvider::gemini:
        text = geminiText(*top);
        break;
    case TranslationProvider::claude:
        text = claudeText(*top);
        break;
    case TranslationProvider::openrouter: {
        const JsonObject* choice = firstObject(top->value("choices"));
        const JsonValue* error = top->find(QLatin1StringView("error"));
        if (!error && choice)
            error = choice->find(QLatin1StringView("error"));
        if (error) {
            if (std::optional<QString> message = stringMember(error->object(), "message"))
                return Result<QString>::failure(*message);
        }
        const JsonObject* message = choice ? choice->value("message").object() : nullptr;
        if (!message)
            return Result<QString>::failure(invalidReplyMessage(provider));
        const QString content = stringMember(message, "content").value_or(QString()).trimmed();
        if (!content.isEmpty())
            return content;
        const QString finish = textOr(choice, "finish_reason");
        const QString nativeFinish = textOr(choice, "native_finish_reason");
        const std::optional<qint64> tokens = top->value("usage")["completion_tokens"].toInt64();
        m_services.debugLog.logLine(
            DebugLogCategory::translate,
            QStringLiteral("Translate no text model=") + model + QStringLiteral(" provider=") +
                textOr(top, "provider") + QStringLiteral(" finish=") + finish +
                QStringLiteral(" nativeFinish=") + nativeFinish + QStringLiteral(" outTokens=") +
                (tokens ? QString::number(*tokens) : QStringLiteral("?")),
            true);
        const QString native = nativeFinish.toLower();
        if (finish == QLatin1String("content_filter") || native == QLatin1String("content_filter") ||
            native == QLatin1String("sensitive"))
            return Result<QString>::failure(
                AITranslatorTexts::tr("The model's content filter blocked this text. Try another model."));
        return Result<QString>::failure(noTextMessage());
    }
    }
    if (!text)
        return Result<QString>::failure(invalidReplyMessage(provider));
    const QString trimmed = text->trimmed();
    // An empty translation would empty the clipboard; it is a failure like OpenRouter's.
    if (trimmed.isEmpty())
        return Result<QString>::failure(noTextMessage());
    return trimmed;
}

std::shared_ptr<NetworkCancellation> AITranslator::translate(const QString& text,
                                                             TranslationProvider provider,
                                                             const QString& targetLanguageID,
                                                             Completion completion)
{
    const QString code = resolveTargetLanguage(
        targetLanguageID, m_services.preferredLanguages ? m_services.preferredLanguages() : QStringList());
    const QString languageName =
        languageDisplayName(code, m_services.interfaceLanguage ? m_services.interfaceLanguage() : QString());
    const auto fail = [&](const QString& message) {
        m_services.queue([completion, message] { completion(AITranslationResult::failure(message)); });
        return std::shared_ptr<NetworkCancellation>();
    };
    if (provider == TranslationProvider::apple)
        return fail(QStringLiteral("The system provider must use the system translation service"));
    const std::optional<QString> key = m_services.keys.usableAPIKey(provider);
    if (!key)
        return fail(missingKeyMessage(provider));
    const QString model = TranslationProviders::effectiveModel(m_services.preferences, provider);
    NetworkRequest request = this->request(provider, prompt(languageName, text), *key, model);
    if (provider == TranslationProvider::gemini) {
        const QUrl url(request.url, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty())
            return fail(unreachableMessage(provider));
    }
    request.cancellation = std::make_shared<NetworkCancellation>();
    std::shared_ptr<NetworkCancellation> cancellation = request.cancellation;
    m_services.network.send(std::move(request), m_services.queue,
                            [translator = *this, provider, model, code, key = *key,
                             completion = std::move(completion)](NetworkResult result) {
                                Result<QString> reply = translator.readReply(provider, result, model);
                                if (!reply) {
                                    // A provider may quote the key it refused; the message never shows it.
                                    QString message = reply.message();
                                    message.replace(key, QStringLiteral("•••"));
                                    completion(AITranslationResult::failure(message));
                                    return;
                                }
                                completion(AITranslation{*reply, code});
                            });
    return cancellation;
}
