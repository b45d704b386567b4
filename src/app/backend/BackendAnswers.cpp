/*
 * Turns raw response bytes into either an error text or a version number. Both functions parse the
 * body as JSON and go on only when the root is an object, so an empty, broken or differently
 * shaped body ends in a fallback. The error reader falls back to the HTTP status, the version
 * reader to an absent value with a log line.
 */
#include "app/backend/BackendAnswers.h"

#include "json/JsonParser.h"

#include <QRegularExpression>

namespace BackendAnswers {

QString errorOf(const NetworkResponse& response)
{
    if (Result<JsonValue> parsed = JsonParser::parse(QByteArrayView(response.body));
        parsed && parsed->object()) {
        // A message that is missing, empty or not a text falls through to the status, so an HTML
        // page sent with status 503 gives "HTTP 503".
        if (std::optional<QString> message = parsed->object()->value(u"message").toString();
            message && !message->isEmpty())
            return *message;
    }
    return QStringLiteral("HTTP %1").arg(response.status);
}

std::optional<qint64> minimumVersionOf(const QByteArray& body, const SystemLogHandle& log)
{
    const Result<JsonValue> document = JsonParser::parse(QByteArrayView(body));
    if (!document || !document->object()) {
        log.error(
            QStringLiteral("❌ Failed to fetch minimum version: %1")
                .arg(document ? QStringLiteral("the document is not a JSON object") : document.message()));
        return std::nullopt;
    }
    const JsonValue* value = document->object()->find(u"minimumVersion");
    if (value && value->isNumber()) {
        // Tests the number as it was written, so 12 passes while 12.0 and 1e3 are refused although
        // their values are whole. A number that toInt64 cannot represent ends at the "not found"
        // log below.
        static const QRegularExpression integerText(QStringLiteral("^-?[0-9]+$"));
        const std::string_view text = value->numberText();
        if (integerText.match(QString::fromLatin1(text.data(), qsizetype(text.size()))).hasMatch()) {
            if (std::optional<qint64> number = value->toInt64()) {
                log.info(QStringLiteral("✅ Minimum version fetched: %1").arg(*number));
                return number;
            }
        }
    } else if (value && value->isString()) {
        // toLongLong skips surrounding blanks, so the pattern is what refuses " 42"; ok in turn
        // refuses digits too large for 64 bits. "+42" passes both and gives 42.
        static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
        const QString text = value->toString().value_or(QString());
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        if (wholeNumber.match(text).hasMatch() && ok) {
            log.info(QStringLiteral("✅ Minimum version fetched (as string): %1").arg(number));
            return number;
        }
    }
    log.error(QStringLiteral("⚠️ Minimum version not found in document data"));
    return std::nullopt;
}

}  // namespace BackendAnswers
