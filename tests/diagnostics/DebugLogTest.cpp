/*
 * Tests the log that writes to three places: the timeline files, the milestone files and the
 * system log. A line passed to logLine() is escaped, numbered and stamped; the timeline takes it
 * unless it repeats the line before, and the milestones take the session header and notable lines.
 * startLog() opens the session and stopLog() ends it, while flushLog() has to run before a test
 * reads anything back, which the fixture's readers do themselves. The remaining tests cover
 * session numbers kept in the preferences, folder pruning, screen descriptions and saved captures.
 */
#include "diagnostics/DebugLog.h"
#include "QtPrinters.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QImage>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace std::chrono_literals;

namespace {

// 2024-05-01 08:20:30.045 UTC
const TimePoint kStart = TimePoint(std::chrono::milliseconds(1714551630045));

// A simulated machine with two screens side by side, the second starting at x = 1512. The log's
// zone is given rather than taken from the machine; Berlin is two hours ahead of UTC in May, so
// kStart is written as 10:20:30.045. The constructor does not start the session, so a test can log
// before it.
struct LogFixture : SimFixture {
    explicit LogFixture(const char* zone = "Europe/Berlin") : log(platform(), QTimeZone(zone))
    {
        sim->scheduler.setNow(kStart);
        sim->screens.list = {{QRectF(0, 0, 1512, 982), 2.0, true}, {QRectF(1512, 0, 2560, 1440), 1.0, false}};
        sim->systemInfo.values = {{QStringLiteral("hw.model"), QStringLiteral("ThinkPad X1")}};
    }

    QString logs() const { return sim->paths.dataFolder() + QStringLiteral("/Tervalin/Logs"); }
    QString timeline()
    {
        log.flushLog();
        return QString::fromUtf8(readAll(logs() + QStringLiteral("/timeline-a.txt")));
    }
    QString milestone()
    {
        log.flushLog();
        return QString::fromUtf8(readAll(logs() + QStringLiteral("/milestone-a.txt")));
    }
    QStringList timelineLines() { return timeline().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // The system log gets the bare tag and the message, without stamp, number or padding. The
    // default TimePoint is the epoch, so no entry is too old to be returned.
    QStringList systemLogMessages()
    {
        log.flushLog();
        QStringList out;
        for (const auto& e :
             sim->systemLog.recentEntries(QStringLiteral("com.tervalin.Tervalin"), TimePoint{}))
            out << e.message;
        return out;
    }
    void startAndSkipHeader()
    {
        log.startLog();
        log.flushLog();
        headerLines = timelineLines().size();
    }

    DebugLog log;
    qsizetype headerLines = 0;
};

// Tags are padded to five characters so that the messages line up. The offset is Z for UTC, and
// its minutes are written only when they are not zero: +02 for Berlin but +0530 for Kolkata, where
// 08:20 becomes 13:50.
TEST(DebugLog, LineFormatPadsTagsNumbersLinesAndWritesTheZone)
{
    struct Case {
        const char* zone;
        DebugLogCategory category;
        const char* expected;
    } cases[] = {
        {"UTC", DebugLogCategory::ui, "2024-05-01 08:20:30.045 Z | s1 #00007 | UI    | hello\n"},
        {"Europe/Berlin", DebugLogCategory::translate,
         "2024-05-01 10:20:30.045 +02 | s1 #00007 | TRANS | hello\n"},
        {"Asia/Kolkata", DebugLogCategory::gesture,
         "2024-05-01 13:50:30.045 +0530 | s1 #00007 | GEST  | hello\n"},
    };
    for (const Case& c : cases) {
        LogFixture f(c.zone);
        f.startAndSkipHeader();
        f.log.logLine(c.category, QStringLiteral("hello"));
        const QStringList lines = f.timelineLines();
        ASSERT_EQ(lines.size(), 7);
        EXPECT_EQ(lines.last() + QLatin1Char('\n'), QString::fromUtf8(c.expected)) << c.zone;
    }
}

TEST(DebugLog, ControlCharactersInValuesCannotBreakOrForgeALine)
{
    struct Case {
        const char* name;
        QString message;
        QString written;
    } cases[] = {
        {"forged line",
         QStringLiteral("app=x\n2024-05-01 10:20:30.045 +02 | s1 #00001 | APP   | session start  prev=CLEAN"),
         QStringLiteral(
             "app=x\\n2024-05-01 10:20:30.045 +02 | s1 #00001 | APP   | session start  prev=CLEAN")},
        {"carriage return and tab", QStringLiteral("a\rb\tc"), QStringLiteral("a\\rb\\tc")},
        {"terminal escape and nul", QStringLiteral("\x1b[2J") + QChar(0) + QStringLiteral("z"),
         QStringLiteral("\\u001B[2J\\u0000z")},
        {"delete and next line", QStringLiteral("a") + QChar(0x7F) + QChar(0x85) + QStringLiteral("b"),
         QStringLiteral("a\\u007F\\u0085b")},
        {"line and paragraph separators", QStringLiteral("a") + QChar(0x2028) + QChar(0x2029),
         QStringLiteral("a\\u2028\\u2029")},
        {"printable text is kept", QStringLiteral("Gerät \"Maus\" \\ 🖱"),
         QStringLiteral("Gerät \"Maus\" \\ 🖱")},
    };
    for (const Case& c : cases) {
        LogFixture f;
        f.startAndSkipHeader();
        // The last argument marks the line as notable, which sends it to the milestones too, so
        // the escaping can be checked in all three places.
        f.log.logLine(DebugLogCategory::device, c.message, true);
        const QStringList lines = f.timelineLines();
        ASSERT_EQ(lines.size(), f.headerLines + 1) << c.name;
        EXPECT_TRUE(lines.last().endsWith(QStringLiteral(" | DEV   | ") + c.written))
            << c.name << ": " << lines.last().toStdString();
        EXPECT_EQ(f.milestone().count(QLatin1Char('\n')), f.headerLines + 1) << c.name;
        EXPECT_EQ(f.systemLogMessages().last(), QStringLiteral("DEV ") + c.written) << c.name;
    }
}

// The session has not started and no line has been numbered, so the count is still 0.
TEST(DebugLog, SequenceIsZeroFilledToFiveDigits)
{
    LogFixture f;
    EXPECT_TRUE(f.log.formatLine(DebugLogCategory::app, QStringLiteral("m"), kStart)
                    .contains(QStringLiteral(" #00000 |")));
}

// A repeat needs the same tag and the same text. The count leaves out the first line, so three
// equal lines give ×2, with the time of the last one, two seconds after the first. Repeats use up
// no numbers: the next line is #00008. The system log gets neither the repeats nor the count.
TEST(DebugLog, ImmediateRepeatsAreFoldedIntoOneCountedLine)
{
    LogFixture f;
    f.startAndSkipHeader();
    f.log.logLine(DebugLogCategory::device, QStringLiteral("moved"));
    f.sim->scheduler.advance(1s);
    f.log.logLine(DebugLogCategory::device, QStringLiteral("moved"));
    f.sim->scheduler.advance(1s);
    f.log.logLine(DebugLogCategory::device, QStringLiteral("moved"));
    f.log.logLine(DebugLogCategory::app, QStringLiteral("moved"));  // another tag: not a repeat
    const QStringList lines = f.timelineLines().mid(f.headerLines);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("#00007 | DEV   | moved")));
    // The 39 spaces are as wide as the stamp, separator and number of a normal line in this zone:
    // 27 + 3 + 9.
    EXPECT_EQ(lines[1], QString(39, QLatin1Char(' ')) +
                            QStringLiteral("↑ repeated ×2 (until 2024-05-01 10:20:32.045 +02)"));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("#00008 | APP   | moved")));

    const QStringList system = f.systemLogMessages().mid(f.headerLines);
    EXPECT_EQ(system, (QStringList{QStringLiteral("DEV moved"), QStringLiteral("APP moved")}));
}

// Repeating a notable line or an error counts as news of its own, so two of each give four lines.
TEST(DebugLog, NotableAndErrorLinesAreNeverFolded)
{
    LogFixture f;
    f.startAndSkipHeader();
    for (int i = 0; i < 2; ++i)
        f.log.logLine(DebugLogCategory::app, QStringLiteral("mark"), true);
    for (int i = 0; i < 2; ++i)
        f.log.logLine(DebugLogCategory::err, QStringLiteral("fail"));
    const QStringList lines = f.timelineLines().mid(f.headerLines);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("| ERR   | fail")));
    // The milestone pair holds notable lines only: the two marks, not the errors.
    EXPECT_EQ(f.milestone().count(QStringLiteral("| mark")), 2);
    EXPECT_FALSE(f.milestone().contains(QStringLiteral("fail")));
}

// A flush writes the pending count and resets it, but the log still remembers the last line. The
// third "busy" is therefore a repeat again and gives a second ×1, not ×2.
TEST(DebugLog, AFlushedCountStartsAgainAndNeverReachesTheMilestones)
{
    LogFixture f;
    f.startAndSkipHeader();
    f.log.logLine(DebugLogCategory::cpu, QStringLiteral("busy"));
    f.log.logLine(DebugLogCategory::cpu, QStringLiteral("busy"));
    f.log.flushLog();
    f.log.logLine(DebugLogCategory::cpu, QStringLiteral("busy"));
    f.log.flushLog();
    const QStringList lines = f.timelineLines().mid(f.headerLines);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("repeated ×1")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("repeated ×1")))
        << "the identical line after a flush is counted, not written";
    EXPECT_FALSE(f.milestone().contains(QStringLiteral("repeated")));
}

// The second stopLog() has nothing left to write and adds no line. The late line is notable, so it
// would show up in all three places if the log still took it.
TEST(DebugLog, StoppingWritesWhatIsPendingAndNothingAfter)
{
    LogFixture f;
    f.startAndSkipHeader();
    f.log.logLine(DebugLogCategory::cpu, QStringLiteral("busy"));
    f.log.logLine(DebugLogCategory::cpu, QStringLiteral("busy"));
    f.log.stopLog();
    f.log.logLine(DebugLogCategory::app, QStringLiteral("late"), true);
    f.log.stopLog();
    const QStringList lines = f.timelineLines().mid(f.headerLines);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("repeated ×1")))
        << "the pending count is written at the stop";
    EXPECT_FALSE(f.milestone().contains(QStringLiteral("late")));
    EXPECT_FALSE(f.systemLogMessages().contains(QStringLiteral("APP late")));
}

// What components log while the program starts, before the session's start line, follows the
// session's header in the files, in order and numbered after it; the system log has it at once.
TEST(DebugLog, LinesBeforeTheSessionFollowItsHeader)
{
    LogFixture f;
    f.log.logLine(DebugLogCategory::app, QStringLiteral("early"));
    f.log.logLine(DebugLogCategory::device, QStringLiteral("second"), true);
    f.log.logLine(DebugLogCategory::app, QStringLiteral("second"));
    // Flushing before the session starts must not drop the held lines or write them ahead of the
    // header.
    f.log.flushLog();
    EXPECT_TRUE(f.systemLogMessages().contains(QStringLiteral("APP early")));
    f.log.startLog();
    f.log.logLine(DebugLogCategory::app, QStringLiteral("late"));
    f.log.flushLog();
    const QStringList lines = f.timelineLines();
    // Six header lines, three held lines and the late one. The two lines reading "second" differ
    // in their tag and are not folded.
    ASSERT_EQ(lines.size(), 10) << f.timeline().toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("| s1 #00001 | APP   | session start  prev=CLEAN")));
    EXPECT_TRUE(lines[6].contains(QStringLiteral("| s1 #00007 | APP   | early"))) << lines[6].toStdString();
    EXPECT_TRUE(lines[7].contains(QStringLiteral("| s1 #00008 | DEV   | second"))) << lines[7].toStdString();
    EXPECT_TRUE(lines[8].contains(QStringLiteral("| s1 #00009 | APP   | second"))) << lines[8].toStdString();
    EXPECT_TRUE(lines[9].contains(QStringLiteral("| s1 #00010 | APP   | late"))) << lines[9].toStdString();
    EXPECT_TRUE(f.milestone().contains(QStringLiteral("| DEV   | second")));
    EXPECT_FALSE(f.milestone().contains(QStringLiteral("early")));
    EXPECT_EQ(f.systemLogMessages().count(QStringLiteral("APP early")), 1);
}

// The six lines share one stamp because they describe one moment. Before anything else is logged,
// both files hold exactly this header. The chip is empty as the fixture supplies only hw.model.
TEST(DebugLog, SessionStartWritesTheHeaderToBothPairsWithOneTimeStamp)
{
    LogFixture f;
    f.log.startLog();
    const QStringList lines = f.timelineLines();
    ASSERT_EQ(lines.size(), 6);
    const QStringList expectedEnds = {
        QStringLiteral("session start  prev=CLEAN"),
        QStringLiteral("app=1.2.3 (45) bundle=com.tervalin.Tervalin target=direct build=release"),
        QStringLiteral(" model=ThinkPad X1 chip= locale="),
        QStringLiteral("screens=2 [0: 1512x982 @2x main] [1: 2560x1440 @1x]"),
        QStringLiteral("permissions accessibility=1 screenRecording=1"),
        QStringLiteral("utc=2024-05-01T08:20:30Z"),
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(lines[i].startsWith(
            QStringLiteral("2024-05-01 10:20:30.045 +02 | s1 #0000%1 | APP   | ").arg(i + 1)))
            << lines[i].toStdString();
        EXPECT_TRUE(lines[i].contains(expectedEnds[i])) << lines[i].toStdString();
    }
    EXPECT_TRUE(lines[2].contains(QStringLiteral("| os=12.4.0 model=")));
    EXPECT_EQ(f.milestone(), f.timeline());
}

TEST(DebugLog, SessionsAreNumberedAcrossLaunchesAndAnUncleanEndIsNoticed)
{
    SimFixture base;
    // Each call stands for one run of the program on the same folders and preferences. Destroying
    // the log does not clear wasRunning, so a run that leaves it set makes the next one report a
    // dirty end.
    auto launch = [&](bool quitCleanly) {
        DebugLog log(base.platform());
        log.startLog();
        const qint64 number = log.sessionNumber();
        const bool dirty = log.previousSessionDirty();
        if (quitCleanly)
            base.platform().system.preferences.set(QStringLiteral("DebugLog.wasRunning"), false);
        return std::make_pair(number, dirty);
    };
    EXPECT_EQ(launch(false), std::make_pair(qint64(1), false)) << "first launch ever";
    EXPECT_EQ(launch(true), std::make_pair(qint64(2), true)) << "after a run that never quit";
    EXPECT_EQ(launch(true), std::make_pair(qint64(3), false)) << "after a clean quit";
    const QString milestone = QString::fromUtf8(
        readAll(base.sim->paths.dataFolder() + QStringLiteral("/Tervalin/Logs/milestone-a.txt")));
    EXPECT_EQ(milestone.count(QStringLiteral("session start")), 3);
    EXPECT_TRUE(milestone.contains(QStringLiteral("| s2 #00001 | APP   | session start  prev=DIRTY")));
    EXPECT_TRUE(milestone.contains(QStringLiteral("| s3 #00001 | APP   | session start  prev=CLEAN")));
}

// A plain file sits where the data folder belongs, so no log folder can be made. The session
// number then stays 0 and wasRunning is not stored, so this run cannot make a later one look
// dirty.
TEST(DebugLog, WithoutADataFolderOnlyTheSystemLogIsWritten)
{
    LogFixture f;
    QDir(f.sim->paths.home()).mkpath(QStringLiteral(".local"));
    writeAll(f.sim->paths.dataFolder(), "a file where the folder should be");
    f.log.startLog();
    f.log.logLine(DebugLogCategory::app, QStringLiteral("still logged"));
    EXPECT_EQ(f.log.sessionNumber(), 0);
    EXPECT_TRUE(f.systemLogMessages().contains(QStringLiteral("APP still logged")));
    EXPECT_FALSE(f.sim->preferences.contains(QStringLiteral("DebugLog.wasRunning")));
    EXPECT_FALSE(f.log.diagnosticsFolder(DiagnosticsFolder::cpuSamples).has_value());
}

// Eight visible entries and a limit of five: f0, f1 and f2 go. Folders count like files, while a
// hidden file is neither counted nor removed. filesByModificationDate() returns the oldest first.
TEST(DebugLog, PruningKeepsTheNewestEntriesAndSkipsHiddenOnes)
{
    QTemporaryDir dir;
    for (int i = 0; i < 7; ++i) {
        const QString path = dir.filePath(QStringLiteral("f%1").arg(i));
        writeAll(path, "x");
        // Files written in a quick loop could end up with equal times, so each gets its own
        // second. The first entry is the access time, the second the modification time.
        struct timespec times[2] = {{1000 + i, 0}, {1000 + i, 0}};
        utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    }
    writeAll(dir.filePath(QStringLiteral(".hidden")), "x");
    QDir(dir.path()).mkdir(QStringLiteral("folder"));  // newest of all
    DebugLog::pruneFolder(dir.path(), 5);
    QStringList names;
    for (const QString& path : DebugLog::filesByModificationDate(dir.path()))
        names << QFileInfo(path).fileName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("f3"), QStringLiteral("f4"), QStringLiteral("f5"),
                                  QStringLiteral("f6"), QStringLiteral("folder")}));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral(".hidden"))));
}

// Coordinates are cut off, not rounded: 1600.7 becomes 1600. Displays are counted from 1 here, but
// from 0 in the session header. A pointer outside both screens gives "none", an unknown position a
// question mark.
TEST(DebugLog, DisplayUnderPointerNamesTheScreenOrNone)
{
    LogFixture f;
    f.sim->screens.pointer = QPointF(1600.7, 20.2);
    EXPECT_EQ(f.log.displayUnderPointerDescription(), QStringLiteral("(1600,20) display=2 of 2"));
    f.sim->screens.pointer = QPointF(-5, 2000);
    EXPECT_EQ(f.log.displayUnderPointerDescription(), QStringLiteral("(-5,2000) display=none of 2"));
    f.sim->screens.pointer.reset();
    EXPECT_EQ(f.log.displayUnderPointerDescription(), QStringLiteral("(?)"));
    f.sim->screens.list.clear();
    EXPECT_EQ(f.log.screensDescription(), QStringLiteral("0 "));
}

TEST(DebugLog, FailedCapturesAreKeptAsStampedPngs)
{
    LogFixture f;
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    f.log.saveFailedCapture(image, QStringLiteral("EditorAreaOCR"));
    // The picture is written on a pool thread, so the test has to wait for it before it looks for
    // the file or the log line. The name is stamped in the log's zone, hence 10.20.30.
    QThreadPool::globalInstance()->waitForDone();
    const QString file = f.logs() + QStringLiteral("/FailedCaptures/EditorAreaOCR 2024-05-01 10.20.30.png");
    EXPECT_TRUE(QImage(file).size() == QSize(4, 3));
    f.log.flushLog();
    EXPECT_TRUE(f.systemLogMessages().last().startsWith(QStringLiteral(
        "OCR EditorAreaOCR kept failed capture file=\"EditorAreaOCR 2024-05-01 10.20.30.png\" bytes=")));
    EXPECT_TRUE(DebugLog::imageDescription(image).startsWith(
        QStringLiteral("px=4x3 bps=8 spp=4 bpp=32 alpha=1 planar=0")));
}

}  // namespace
