// Reads arbitrary files left in the crash reports folder, as the next start reads them back,
// and checks that a report is taken only from a readable header line and that its summary
// stays a short list of single lines.

#include "FuzzCheck.h"
#include "diagnostics/CrashReportSummary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir root(QDir::tempPath() + QStringLiteral("/crash-report-fuzz-XXXXXX"));
    check(root.isValid(), "a temporary folder");
    const QString path = root.filePath(QStringLiteral("tervalin-2026-01-01-000000.ips"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
              "the report is written");
    }

    const std::optional<JsonObject> header = readReportHeader(path);
    const qsizetype newline = bytes.indexOf('\n');
    if (header)
        check(newline >= 0 && newline < 4096, "a header is a whole first line within the head");
    const std::optional<SystemReport> report =
        SystemReport::accept(path, QStringLiteral("tervalin"), TimePoint(), QStringLiteral("com.tervalin.Tervalin"));
    if (!report)
        return 0;
    check(header.has_value(), "a report is accepted only with its header");
    const QStringList lines = summarizeCrashReport(*report);
    check(!lines.isEmpty() && lines.first().startsWith(QStringLiteral("crash found ")),
          "every summary starts with the report found");
    // The found line, the exception, the termination, the stack line and 15 frames at most, and
    // the messages, one line each.
    for (const QString& line : lines)
        check(line.startsWith(QStringLiteral("crash ")), "each summary line is a crash line");
    qsizetype frames = 0;
    for (const QString& line : lines)
        frames += line.startsWith(QStringLiteral("crash frame ")) ? 1 : 0;
    check(frames <= 15, "at most 15 frames are summarised");
    return 0;
}
