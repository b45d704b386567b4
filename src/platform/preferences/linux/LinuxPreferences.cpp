#include "platform/preferences/linux/LinuxPreferences.h"

#include "base/AtomicFile.h"
#include "base/RegularFile.h"
#include "json/JsonParser.h"
#include "json/JsonWriter.h"
#include "platform/paths/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <cerrno>
#include <cstdio>

// A value from the file that no preference type holds (an integer beyond 64 bits, null, an
// object that is not a date, a list holding such a value): kept as the file had it, so that
// writing the other preferences leaves it untouched. Every reader finds it of the wrong type.
struct ForeignPreferenceValue {
    JsonValue json;
};
Q_DECLARE_METATYPE(ForeignPreferenceValue)

// Dates are stored as {"date": "<ISO 8601 with milliseconds>"}; every other value is plain JSON.
namespace {

const char* const kDateKey = "date";

// The value as a preference type, or nothing when none holds it exactly.
std::optional<QVariant> exactVariant(const JsonValue& value)
{
    switch (value.type()) {
    case JsonValue::Type::Null:
        return std::nullopt;
    case JsonValue::Type::Bool:
        return QVariant(*value.toBool());
    case JsonValue::Type::Number: {
        const std::string_view text = value.numberText();
        const bool integral = text.find_first_of(".eE") == std::string_view::npos;
        if (integral) {
            // An integer too large for 64 bits is not read as an approximate double.
            if (auto n = value.toInt64())
                return QVariant(qint64(*n));
            return std::nullopt;
        }
        if (auto d = value.toDouble())
            return QVariant(*d);
        return std::nullopt;
    }
    case JsonValue::Type::String:
        return QVariant(*value.toString());
    case JsonValue::Type::Array: {
        QVariantList list;
        for (const JsonValue& item : *value.array()) {
            std::optional<QVariant> v = exactVariant(item);
            if (!v)
                return std::nullopt;
            list << *v;
        }
        return list;
    }
    case JsonValue::Type::Object: {
        const JsonObject& object = *value.object();
        if (object.size() == 1 && object.contains(kDateKey)) {
            const QDateTime date =
                QDateTime::fromString(object[kDateKey].toString().value_or(QString()), Qt::ISODateWithMs);
            if (date.isValid())
                return QVariant(date);
        }
        return std::nullopt;
    }
    }
    return std::nullopt;
}

QVariant toVariant(const JsonValue& value)
{
    if (std::optional<QVariant> exact = exactVariant(value))
        return *exact;
    return QVariant::fromValue(ForeignPreferenceValue{value});
}

JsonValue toJson(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<ForeignPreferenceValue>())
        return value.value<ForeignPreferenceValue>().json;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return JsonValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Long:
        return JsonValue(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        QString text = QString::number(value.toDouble(), 'g', 17);
        if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
            text += QStringLiteral(".0");
        return JsonValue::fromNumberText(text.toStdString()).value_or(JsonValue());
    }
    case QMetaType::QDateTime:
        return JsonObject{{kDateKey, JsonValue(value.toDateTime().toUTC().toString(Qt::ISODateWithMs))}};
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        JsonArray array;
        for (const QVariant& item : value.toList())
            array.push_back(toJson(item));
        return array;
    }
    default:
        return JsonValue(value.toString());
    }
}

}  // namespace

LinuxPreferences::LinuxPreferences(QString path, Reporter reporter)
    : m_path(std::move(path)), m_reporter(std::move(reporter))
{
    const Result<QByteArray, FileReadError> read = readRegularFile(m_path, kMaxFileBytes);
    if (!read) {
        switch (read.error().kind) {
        case FileReadError::Kind::missing:
            break;
        case FileReadError::Kind::notRegular:
            // Not ours to replace: the values live in memory for this run.
            m_refusal = read.message();
            report(QStringLiteral("Preferences are not saved this run: %1").arg(read.message()));
            break;
        case FileReadError::Kind::tooLarge:
            keepUnreadable();
            break;
        case FileReadError::Kind::failed:
            report(QStringLiteral("Cannot read the preferences: %1").arg(read.message()));
            break;
        }
        return;
    }
    const Result<JsonValue> parsed = JsonParser::parse(QByteArrayView(read.value()));
    if (!parsed.ok() || !parsed->isObject()) {
        keepUnreadable();
        return;
    }
    QVariantMap values;
    for (const auto& member : *parsed->object())
        values.insert(member.key(), toVariant(member.value));
    replaceStoredValues(std::move(values));
}

void LinuxPreferences::persist(const QVariantMap& values)
{
    JsonObject object;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        object.insert(it.key(), toJson(it.value()));
    if (m_refusal)
        return;
    makePrivateFolder(QFileInfo(m_path).absolutePath());
    // Preferences are written on every change; a failed write keeps the previous file and the
    // values stay in memory for the next attempt. A run of failures is reported once.
    const Status written = writeFileAtomically(
        m_path, JsonWriter::write(JsonValue(std::move(object)), JsonWriter::Pretty | JsonWriter::SortedKeys),
        NewFileAccess::ownerOnly);
    if (!written && m_lastWriteError != written.message())
        report(QStringLiteral("Cannot save the preferences: %1").arg(written.message()));
    m_lastWriteError = written ? QString() : written.message();
}

void LinuxPreferences::keepUnreadable()
{
    // Each unreadable file keeps its own copy: an earlier one is never replaced.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    const QString copy = unusedCopyName(m_path, QStringLiteral("unreadable"), stamp);
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(copy).constData()) != 0) {
        // Left in place, the next write would replace it: nothing is written this run.
        m_refusal = errnoText(errno);
        report(
            QStringLiteral("The preferences file cannot be read nor moved aside to %1: %2; preferences are "
                           "not saved this run")
                .arg(copy, *m_refusal));
        return;
    }
    report(QStringLiteral("The preferences file could not be read; it was moved to %1").arg(copy));
}

void LinuxPreferences::reportProblem(const QString& message) const
{
    report(message);
}

void LinuxPreferences::report(const QString& message) const
{
    if (m_reporter)
        m_reporter(message);
}

void LinuxPreferences::standardErrorReporter(const QString& message)
{
    // Preferences load before any log exists.
    std::fprintf(stderr, "tervalin: %s\n", message.toLocal8Bit().constData());
}
