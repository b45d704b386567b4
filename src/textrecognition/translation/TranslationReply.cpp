#include "textrecognition/translation/TranslationReply.h"

#include "json/JsonParser.h"

#include <QCoreApplication>

namespace {

// The translatable texts of this file, with the translator's.
struct TranslationReplyTexts {
    Q_DECLARE_TR_FUNCTIONS(AITranslator)
};

QString invalidReplyMessage(TranslationProvider provider)
{
    return TranslationReplyTexts::tr("Invalid response from %1").arg(TranslationProviders::displayName(provider));
}

// What a user reads when no answer came back; the client's own cause goes to the debug log.
QString unreachableMessage(TranslationProvider provider)
{
    return TranslationReplyTexts::tr("Could not reach %1. Check the network connection.")
        .arg(TranslationProviders::displayName(provider));
}

QString noTextMessage()
{
    return TranslationReplyTexts::tr("The model returned no text. Try another model.");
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

// The message of an error object, when it has one that is not blank.
std::optional<QString> errorMessage(const JsonObject* error)
{
    std::optional<QString> message = stringMember(error, "message");
    if (!message || message->trimmed().isEmpty())
        return std::nullopt;
    return message;
}

QString textOr(const JsonObject* object, const char* name)
{
    return stringMember(object, name).value_or(QStringLiteral("?"));
}

}  // namespace

Result<QString> readTranslationReply(TranslationProvider provider, const NetworkResult& result,
                                     const QString& model, const std::function<void(const QString&)>& logLine)
{
    if (!result) {
        const NetworkError& error = result.error();
        logLine(QStringLiteral("Translate request failed: ") + error.message);
        const bool answered = error.kind == NetworkErrorKind::protocol || error.kind == NetworkErrorKind::tooLarge;
        return Result<QString>::failure(answered ? invalidReplyMessage(provider) : unreachableMessage(provider));
    }
    const NetworkResponse& response = *result;
    if (response.status < 200 || response.status > 299) {
        const Result<JsonValue> body = JsonParser::parse(QByteArrayView(response.body));
        if (body) {
            if (std::optional<QString> message = errorMessage((*body)["error"].object()))
                return Result<QString>::failure(*message);
            if (std::optional<QString> message = errorMessage(body->object()))
                return Result<QString>::failure(*message);
        }
        return Result<QString>::failure(TranslationReplyTexts::tr("%1 answered with error %2.")
                                            .arg(TranslationProviders::displayName(provider))
                                            .arg(response.status));
    }
    const Result<JsonValue> body = JsonParser::parse(QByteArrayView(response.body));
    if (!body) {
        logLine(QStringLiteral("Translate reply unreadable: ") + body.message());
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
            if (std::optional<QString> message = errorMessage(error->object()))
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
        logLine(QStringLiteral("Translate no text model=") + model + QStringLiteral(" provider=") +
               textOr(top, "provider") + QStringLiteral(" finish=") + finish +
               QStringLiteral(" nativeFinish=") + nativeFinish + QStringLiteral(" outTokens=") +
               (tokens ? QString::number(*tokens) : QStringLiteral("?")));
        const QString native = nativeFinish.toLower();
        if (finish == QLatin1String("content_filter") || native == QLatin1String("content_filter") ||
            native == QLatin1String("sensitive"))
            return Result<QString>::failure(
                TranslationReplyTexts::tr("The model's content filter blocked this text. Try another model."));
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
