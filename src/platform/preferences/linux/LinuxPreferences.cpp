#include "platform/preferences/linux/LinuxPreferences.h"

#include "base/AtomicFile.h"
#include "json/JsonParser.h"
#include "json/JsonWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

// Dates are stored as {"date": "<ISO 8601 with milliseconds>"}; every other value is plain JSON.
namespace {

const char* const kDateKey = "date";

std::optional<QVariant> toVariant(const JsonValue& value)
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
            if (auto n = value.toInt64())
                return QVariant(qint64(*n));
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
            if (auto v = toVariant(item))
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

JsonValue toJson(const QVariant& value)
{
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

LinuxPreferences::LinuxPreferences(QString path) : m_path(std::move(path))
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    file.close();
    const Result<JsonValue> parsed = JsonParser::parse(QByteArrayView(bytes));
    if (!parsed.ok() || !parsed->isObject()) {
        QFile::remove(m_path + QStringLiteral(".unreadable"));
        QFile::rename(m_path, m_path + QStringLiteral(".unreadable"));
        return;
    }
    QVariantMap values;
    for (const auto& member : *parsed->object()) {
        if (auto v = toVariant(member.value))
            values.insert(member.key(), *v);
    }
    replaceStoredValues(std::move(values));
}

void LinuxPreferences::persist(const QVariantMap& values)
{
    JsonObject object;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        object.insert(it.key(), toJson(it.value()));
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // Preferences are written on every change; a failed write keeps the previous file and the
    // values stay in memory for the next attempt.
    (void)writeFileAtomically(
        m_path, JsonWriter::write(JsonValue(std::move(object)), JsonWriter::Pretty | JsonWriter::SortedKeys));
}
