/*
 * Writes small report files into a temporary folder and checks which ones SystemReport::accept
 * takes and which lines summarizeCrashReport makes of them. A report is one line of JSON as
 * header, followed by a JSON body. The acceptance test varies file name, header and modification
 * time; the summary tests keep name and time fixed and go through summary(), which runs both
 * steps. Damaged or odd input is expected to shorten the summary or put "?" in it, not to make it
 * fail.
 */
#include "diagnostics/CrashReportSummary.h"
#include "QtPrinters.h"
#include "support/TempRoot.h"

#include "base/TimeFormat.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString kBundle = QStringLiteral("com.tervalin.Tervalin");
// This is 2024-05-01 08:20:30 UTC, 30 seconds before the timestamp in kHeader. Acceptance goes by
// the file's modification time, though: a file modified exactly at kSince is refused in spite of
// that later timestamp.
const TimePoint kSince = TimePoint(std::chrono::seconds(1714551630));

// Owns the temporary folder, which is deleted with it, so it must outlive the reading of the
// report.
struct ReportFolder {
    QTemporaryDir dir;

    // The default time is a minute after kSince, so a test that is not about dates gets a file
    // that is new enough.
    QString write(const QString& name, const QByteArray& text, TimePoint modified = kSince + 60s)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        // Flushed before the time is set; data still in the buffer would otherwise be written on
        // closing and move the modification time to now.
        file.flush();
        file.setFileTime(TimeFormat::toDateTime(modified), QFileDevice::FileModificationTime);
        return path;
    }
};

// Must stay on one line, since the first line break ends the header. Its timestamp, versions and
// system reappear in kFound, so the two change together.
const QByteArray kHeader =
    R"({"bug_type":"309","bundleID":"com.tervalin.Tervalin","timestamp":"2024-05-01 08:21:00.00 +0000","app_version":"1.2.3","build_version":"45","os_version":"Debian 12.5"})";

// A header line of exactly `length` bytes.
QByteArray headerOfLength(qsizetype length)
{
    // The head takes 25 bytes and the closing quote and brace 2, so a length of 4096 gets 4069
    // letters of padding. The length must be at least 27.
    const QByteArray head = R"({"bug_type":"309","pad":")";
    return head + QByteArray(length - head.size() - 2, 'x') + R"("})";
}

// The name must start with the process name and a dash and end in ".ips" in lower case, and the
// file must be newer than the limit. The bug type must be the text "309"; the same value as a
// number is refused. A bundle identifier counts against a report just when it is a text that
// differs, so a missing one or a number passes.
TEST(CrashReportAcceptance, OnlyNewReportsOfThisProgramCount)
{
    struct Case {
        const char* name;
        QString file;
        QByteArray header;
        TimePoint modified;
        bool accepted;
    } cases[] = {
        {"a report of the program", QStringLiteral("tervalin-2024-05-01-082100.ips"), kHeader, kSince + 1s,
         true},
        {"extension in upper case", QStringLiteral("tervalin-2024-05-01-082100.IPS"), kHeader, kSince + 60s,
         false},
        {"another process with the same start", QStringLiteral("tervalinhelper-2024.ips"), kHeader,
         kSince + 60s, false},
        {"no dash after the name", QStringLiteral("tervalin.ips"), kHeader, kSince + 60s, false},
        {"exactly the collection date", QStringLiteral("tervalin-a.ips"), kHeader, kSince, false},
        {"no bundle identifier", QStringLiteral("tervalin-b.ips"), R"({"bug_type":"309"})", kSince + 60s,
         true},
        {"a bundle identifier that is no text", QStringLiteral("tervalin-c.ips"),
         R"({"bug_type":"309","bundleID":7})", kSince + 60s, true},
        {"another program's identifier", QStringLiteral("tervalin-d.ips"),
         R"({"bug_type":"309","bundleID":"org.other"})", kSince + 60s, false},
        {"another kind of report", QStringLiteral("tervalin-e.ips"),
         R"({"bug_type":"288","bundleID":"com.tervalin.Tervalin"})", kSince + 60s, false},
        {"bug type as a number", QStringLiteral("tervalin-f.ips"), R"({"bug_type":309})", kSince + 60s,
         false},
        {"no bug type", QStringLiteral("tervalin-g.ips"), R"({"bundleID":"com.tervalin.Tervalin"})",
         kSince + 60s, false},
        {"an empty header", QStringLiteral("tervalin-h.ips"), "{}", kSince + 60s, false},
        {"a header that is no object", QStringLiteral("tervalin-i.ips"), R"(["309"])", kSince + 60s, false},
        {"a header line of 4,096 bytes", QStringLiteral("tervalin-j.ips"), headerOfLength(4096), kSince + 60s,
         false},
        {"a header line of 4,095 bytes", QStringLiteral("tervalin-k.ips"), headerOfLength(4095), kSince + 60s,
         true},
    };
    for (const Case& c : cases) {
        ReportFolder folder;
        // The line break added here comes on top of the header's length: the longest accepted
        // header, 4095 bytes, fills 4096 with it.
        const QString path = folder.write(c.file, c.header + "\n{}\n", c.modified);
        const auto report = SystemReport::accept(path, QStringLiteral("tervalin"), kSince, kBundle);
        EXPECT_EQ(report.has_value(), c.accepted) << c.name;
        if (report) {
            // The date is the file's modification time, to the second as set above, and not the
            // header's timestamp.
            EXPECT_EQ(report->date, c.modified) << c.name;
        }
    }
}

// A refused report gives the line "not accepted", so a failure in acceptance cannot be mistaken
// for an empty summary.
QStringList summary(const QByteArray& header, const QByteArray& body)
{
    ReportFolder folder;
    const QString path = folder.write(QStringLiteral("tervalin-2024-05-01-082100.ips"), header + "\n" + body);
    const auto report = SystemReport::accept(path, QStringLiteral("tervalin"), kSince, kBundle);
    return report ? summarizeCrashReport(*report) : QStringList{QStringLiteral("not accepted")};
}

const QString kFound = QStringLiteral("crash found file=\"tervalin-2024-05-01-082100.ips\" time=\"2024-05-01 "
                                      "08:21:00.00 +0000\" app=1.2.3 (45) os=\"Debian 12.5\"");

TEST(CrashReportSummary, WritesExceptionTerminationMessagesAndTheFaultingThread)
{
    // Each frame of thread 1 tries another way to name it. An image index is looked up in
    // usedImages: 1 gives libc.so.6, while 2 has no name, 99 is out of range and "0" is a text, so
    // these three print "?". A symbol is printed as it is, an offset as "+4242", and a frame with
    // neither as "+?".
    const QByteArray body = R"({
      "exception": {"type": "EXC_BAD_ACCESS", "signal": "SIGSEGV", "subtype": "KERN_INVALID_ADDRESS at 0x0"},
      "termination": {"indicator": "Segmentation fault: 11", "code": 11},
      "asi": {"libsystem_c.dylib": ["abort() called", "second"]},
      "usedImages": [{"name": "tervalin"}, {"name": "libc.so.6"}, {"size": 1}],
      "faultingThread": 1,
      "threads": [{"frames": [{"imageIndex": 0, "symbol": "idle"}]},
                  {"queue": "com.tervalin.debuglog", "frames": [
                    {"imageIndex": 1, "symbol": "memcpy"},
                    {"imageIndex": 0, "imageOffset": 4242},
                    {"imageIndex": 2, "symbol": "unnamedImage"},
                    {"imageIndex": 99, "imageOffset": 7},
                    {"imageIndex": "0"}]}]
    })";
    EXPECT_EQ(summary(kHeader, body),
              (QStringList{
                  kFound,
                  QStringLiteral("crash exception=EXC_BAD_ACCESS signal=SIGSEGV KERN_INVALID_ADDRESS at 0x0"),
                  QStringLiteral("crash termination=\"Segmentation fault: 11\""),
                  QStringLiteral("crash message libsystem_c.dylib: abort() called"),
                  QStringLiteral("crash message libsystem_c.dylib: second"),
                  QStringLiteral("crash stack=thread 1 queue=com.tervalin.debuglog"),
                  QStringLiteral("crash frame 0 libc.so.6 memcpy"),
                  QStringLiteral("crash frame 1 tervalin +4242"),
                  QStringLiteral("crash frame 2 ? unnamedImage"),
                  QStringLiteral("crash frame 3 ? +7"),
                  QStringLiteral("crash frame 4 ? +?"),
              }));
}

// Covers what is left out or preferred when parts of the body are missing, of the wrong type or in
// competition. Every case must still begin with kFound, because that line comes from the header
// and the file, not from the body.
TEST(CrashReportSummary, DefaultsAndChoicesOfTheStack)
{
    QByteArray forty = R"({"faultingThread": 0, "threads": [{"frames": [)";
    // Builds frames f0 to f39, well over the limit of 15, with a comma before all but the first.
    for (int i = 0; i < 40; ++i)
        forty += (i ? "," : "") + QByteArray(R"({"symbol":"f)") + QByteArray::number(i) + "\"}";
    forty += "]}]}";
    struct Case {
        const char* name;
        QByteArray header;
        QByteArray body;
        QStringList
            expected;  // after the "crash found" line, or the whole summary when it starts with "crash found"
    } cases[] = {
        {"the exception's backtrace wins over the thread",
         kHeader,
         R"({"lastExceptionBacktrace": [{"symbol": "objc_exception_throw"}], "faultingThread": 0, "threads": [{"frames": [{"symbol": "thread"}]}]})",
         {QStringLiteral("crash stack=exception"), QStringLiteral("crash frame 0 ? objc_exception_throw")}},
        {"at most 15 frames", kHeader, forty, {}},
        {"no subtype leaves a trailing blank",
         kHeader,
         R"({"exception": {"type": "EXC_CRASH", "signal": 6}})",
         {QStringLiteral("crash exception=EXC_CRASH signal=6 ")}},
        {"an out-of-range thread gives no stack",
         kHeader,
         R"({"faultingThread": 2, "threads": [{"frames": []}]})",
         {}},
        {"a thread without queue or frames",
         kHeader,
         R"({"faultingThread": 0, "threads": [{}]})",
         {QStringLiteral("crash stack=thread 0 queue=-")}},
        {"a termination without indicator", kHeader, R"({"termination": {"code": 1}})", {}},
        {"members of the wrong type count as absent",
         kHeader,
         R"({"exception": "x", "termination": [], "asi": {"k": "not a list"}, "faultingThread": "0", "threads": []})",
         {}},
        {"a cut-off body leaves only the first line", kHeader, R"({"exception": {"type": "EXC)", {}},
    };
    for (const Case& c : cases) {
        QStringList lines = summary(c.header, c.body);
        ASSERT_FALSE(lines.isEmpty()) << c.name;
        EXPECT_EQ(lines.takeFirst(), kFound) << c.name;
        // The expected list of this case is empty and not used; its lines are checked here
        // instead.
        if (QByteArray(c.name) == "at most 15 frames") {
            // One stack line and 15 frames, f0 to f14.
            ASSERT_EQ(lines.size(), 16) << c.name;
            EXPECT_EQ(lines[0], QStringLiteral("crash stack=thread 0 queue=-"));
            EXPECT_EQ(lines.last(), QStringLiteral("crash frame 14 ? f14"));
            continue;
        }
        EXPECT_EQ(lines, c.expected) << c.name;
    }
}

// The version 2.10 must not turn into 2.1, as it would if printed from a floating-point value.
// Missing timestamp and system print as "?".
TEST(CrashReportSummary, HeaderValuesDefaultAndPrintNumbersWithTheirDigits)
{
    EXPECT_EQ(summary(R"({"bug_type":"309","app_version":2.10,"build_version":45})", "{}"),
              QStringList{QStringLiteral(
                  "crash found file=\"tervalin-2024-05-01-082100.ips\" time=\"?\" app=2.10 (45) os=\"?\"")});
}

TEST(CrashReportSummary, ABodyOverSixteenMegabytesIsNotRead)
{
    // The blanks alone fill the limit, so the 36 bytes of JSON before them push the body over it.
    // Blanks after the object are valid JSON, so the missing exception line comes from the size
    // and not from a parse error.
    const QByteArray padding(kMaxReportBodyBytes, ' ');
    EXPECT_EQ(summary(kHeader, R"({"exception": {"type": "EXC_CRASH"}})" + padding), QStringList{kFound});
}

}  // namespace
