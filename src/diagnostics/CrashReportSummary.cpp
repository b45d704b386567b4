/*
 * Decides which report files belong to this program and condenses an accepted one into log lines.
 * A report is treated as two JSON values, a header on the first line and a body after it.
 * Acceptance goes from the file's name and time to its header, so files that fail the early checks
 * are not opened. The summary reuses the header stored at acceptance and reads the file again for
 * the body. Fields that are missing or of the wrong type become a placeholder or cost their own
 * line, not the whole summary.
 */
#include "diagnostics/CrashReportSummary.h"

#include "base/RegularFile.h"
#include "base/TimeFormat.h"
#include "json/JsonParser.h"
#include "json/JsonWriter.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A value as a line shows it: a text as it is, a number with its own digits.
QString printed(const JsonValue* value, const QString& fallback)
{
    if (!value)
        return fallback;
    if (const std::optional<QString> text = value->toString())
        return *text;
    if (value->isNumber())
        return QString::fromUtf8(value->numberText().data(), qsizetype(value->numberText().size()));
    return QString::fromUtf8(JsonWriter::write(*value));
}

// Accepts a null object, so that lookups can be chained without a check at each step. A null
// result means that either the object or the member is missing.
const JsonValue* member(const JsonObject* object, const char* name)
{
    return object ? object->find(name) : nullptr;
}

const JsonObject* objectMember(const JsonObject* object, const char* name)
{
    const JsonValue* value = member(object, name);
    return value ? value->object() : nullptr;
}

// An array whose elements are all objects; absent otherwise.
const JsonArray* arrayOfObjects(const JsonObject* object, const char* name)
{
    const JsonValue* value = member(object, name);
    const JsonArray* array = value ? value->array() : nullptr;
    if (!array)
        return nullptr;
    // One element of another type rejects the whole array. Callers rely on this when they use an
    // element's object() pointer without checking it.
    for (const JsonValue& element : *array) {
        if (!element.isObject())
            return nullptr;
    }
    return array;
}

}  // namespace

std::optional<JsonObject> readReportHeader(const QString& file)
{
    // Read only when it is a regular file: anything can be put in the folder, a FIFO too.
    const auto read = readRegularFileHead(file, 4096);
    if (!read)
        return std::nullopt;
    const QByteArray& head = read.value();
    const qsizetype newline = head.indexOf('\n');
    if (newline < 0)
        return std::nullopt;
    // The parser gets the bytes before the newline only, since the body after it is a separate
    // JSON value.
    const Result<JsonValue> parsed = JsonParser::parse(QByteArrayView(head.constData(), newline));
    if (!parsed || !parsed->isObject())
        return std::nullopt;
    return *parsed->object();
}

std::optional<SystemReport> SystemReport::accept(const QString& file, const QString& processName,
                                                 TimePoint since, const QString& bundleIdentifier)
{
    const QFileInfo info(file);
    if (info.suffix() != QStringLiteral("ips"))
        return std::nullopt;
    // The hyphen must follow the process name at once: for a process "Foo", "Foo-1.ips" passes and
    // "FooHelper-1.ips" does not.
    if (!info.fileName().startsWith(processName + QLatin1Char('-')))
        return std::nullopt;
    const QDateTime modified = info.fileTime(QFileDevice::FileModificationTime);
    if (!modified.isValid())
        return std::nullopt;
    const TimePoint date = TimeFormat::fromDateTime(modified);
    // Strictly later, because `since` can be the date of the newest report already collected,
    // which must not match again.
    if (!(date > since))
        return std::nullopt;
    std::optional<JsonObject> header = readReportHeader(file);
    if (!header || header->isEmpty())
        return std::nullopt;
    const JsonValue* bugType = header->find("bug_type");
    // The member has to be the text "309"; a report without it is refused.
    if (!bugType || bugType->toString() != QStringLiteral("309"))
        return std::nullopt;
    // The identifier can only rule a report out. A header that lacks it, or holds something other
    // than a text there, is accepted on the checks above.
    if (const JsonValue* bundle = header->find("bundleID"); bundle && bundle->isString()) {
        if (bundle->toString() != bundleIdentifier)
            return std::nullopt;
    }
    return SystemReport{file, date, std::move(*header)};
}

// Adds lines in a fixed order and returns what it has as soon as the file or its body proves
// unusable, so the result holds at least the "crash found" line.
QStringList summarizeCrashReport(const SystemReport& report)
{
    QStringList lines;
    const JsonObject& header = report.header;
    const QString question = QStringLiteral("?");
    lines << QStringLiteral("crash found file=\"") + QFileInfo(report.url).fileName() +
                 QStringLiteral("\" time=\"") + printed(header.find("timestamp"), question) +
                 QStringLiteral("\" app=") + printed(header.find("app_version"), question) +
                 QStringLiteral(" (") + printed(header.find("build_version"), question) +
                 QStringLiteral(") os=\"") + printed(header.find("os_version"), question) + QLatin1Char('"');

    // The extra 4,096 bytes leave room for the header line, which readReportHeader() accepts only
    // within that size.
    const auto read = readRegularFile(report.url, kMaxReportBodyBytes + 4096);
    if (!read)
        return lines;
    const QByteArray& bytes = read.value();
    const qsizetype newline = bytes.indexOf('\n');
    // Measures the body alone, without the header and its newline. In a file of 1,101 bytes with
    // the newline at offset 100, the body starts at 101 and has 1,000 bytes.
    if (newline < 0 || bytes.size() - newline - 1 > kMaxReportBodyBytes)
        return lines;
    const Result<JsonValue> parsed =
        JsonParser::parse(QByteArrayView(bytes.constData() + newline + 1, bytes.size() - newline - 1));
    if (!parsed || !parsed->isObject())
        return lines;
    const JsonObject* body = parsed->object();

    if (const JsonObject* exception = objectMember(body, "exception")) {
        lines << QStringLiteral("crash exception=") + printed(exception->find("type"), question) +
                     QStringLiteral(" signal=") + printed(exception->find("signal"), question) +
                     QLatin1Char(' ') + printed(exception->find("subtype"), QString());
    }
    if (const JsonObject* termination = objectMember(body, "termination")) {
        if (const JsonValue* indicator = termination->find("indicator")) {
            lines << QStringLiteral("crash termination=\"") + printed(indicator, question) + QLatin1Char('"');
        }
    }
    if (const JsonObject* asi = objectMember(body, "asi")) {
        bool wellFormed = true;
        // Checks the whole object before any line is added, so the messages are logged all
        // together or not at all. The second loop depends on this when it dereferences the array
        // and the text.
        for (const auto& entry : *asi) {
            const JsonArray* texts = entry.value.array();
            if (!texts)
                wellFormed = false;
            else
                for (const JsonValue& text : *texts)
                    wellFormed = wellFormed && text.isString();
        }
        if (wellFormed) {
            for (const auto& entry : *asi) {
                for (const JsonValue& text : *entry.value.array()) {
                    lines << QStringLiteral("crash message ") + entry.key() + QStringLiteral(": ") +
                                 *text.toString();
                }
            }
        }
    }

    QStringList images;
    if (const JsonValue* used = member(body, "usedImages"); used && used->array()) {
        // An image without a usable name still takes a place in the list as "?". Skipping it would
        // shift the later names away from the positions that the frames' imageIndex refers to.
        for (const JsonValue& image : *used->array()) {
            const JsonValue* name = image.isObject() ? image.object()->find("name") : nullptr;
            images << (name && name->isString() ? *name->toString() : question);
        }
    }

    const JsonArray* frames = nullptr;
    static const JsonArray noFrames;
    // The exception's own backtrace takes precedence. The faulting thread is used when that
    // backtrace is missing or is not an array of objects.
    if (const JsonArray* backtrace = arrayOfObjects(body, "lastExceptionBacktrace")) {
        lines << QStringLiteral("crash stack=exception");
        frames = backtrace;
    } else if (const JsonValue* faulting = member(body, "faultingThread"); faulting && faulting->toInt64()) {
        const qint64 n = *faulting->toInt64();
        const JsonArray* threads = arrayOfObjects(body, "threads");
        const qint64 count = threads ? qint64(threads->size()) : 0;
        // The index comes from the file, so it is checked before use: with three threads, 0 to 2
        // are accepted.
        if (n >= 0 && n < count) {
            const JsonObject* thread = (*threads)[std::size_t(n)].object();
            lines << QStringLiteral("crash stack=thread ") + QString::number(n) + QStringLiteral(" queue=") +
                         printed(thread->find("queue"), QStringLiteral("-"));
            frames = arrayOfObjects(thread, "frames");
            if (!frames)
                frames = &noFrames;
        }
    }
    if (frames) {
        // At most 15 frames are listed, numbered 0 to 14.
        for (std::size_t i = 0; i < frames->size() && i < 15; ++i) {
            const JsonObject* frame = (*frames)[i].object();
            QString image = question;
            if (const JsonValue* index = frame->find("imageIndex")) {
                const std::optional<qint64> k = index->toInt64();
                // An index outside the image list leaves the name at "?".
                if (k && *k >= 0 && *k < images.size())
                    image = images[*k];
            }
            const JsonValue* symbol = frame->find("symbol");
            // A frame without a symbol is shown by its offset: imageIndex 1, with "App" and
            // "libfoo" as images, and imageOffset 4660 give "crash frame 0 libfoo +4660" for the
            // first frame.
            const QString location =
                symbol && symbol->isString()
                    ? *symbol->toString()
                    : QStringLiteral("+") + printed(frame->find("imageOffset"), question);
            lines << QStringLiteral("crash frame ") + QString::number(i) + QLatin1Char(' ') + image +
                         QLatin1Char(' ') + location;
        }
    }
    return lines;
}
