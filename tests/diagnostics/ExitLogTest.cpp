#include "support/TempRoot.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// A child logs from a thread of its own while it ends. Whether the log is stopped by the
// quit path or only at exit, the process ends cleanly, every line in the files has its
// time stamp, and what was logged before the stop was written.
TEST(DebugLogAtExit, LinesLoggedWhileTheProcessEndsNeverCrashItOrLoseTheirDate)
{
    const QRegularExpression dated(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \S+ \| s1 #\d{5} \| )"));
    for (const char* mode : {"quit", "exit"}) {
        for (int run = 0; run < 10; ++run) {
            SimFixture f;
            QProcess child;
            child.start(QStringLiteral(TERVALIN_EXIT_LOG_CHILD), {QString::fromUtf8(mode), f.root.path()});
            ASSERT_TRUE(child.waitForFinished(20000)) << mode;
            ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << mode << " run " << run;
            ASSERT_EQ(child.exitCode(), 0) << mode;

            const QString logs = f.sim->paths.dataFolder() + QStringLiteral("/Tervalin/Logs");
            const QString timeline = QString::fromUtf8(readAll(logs + QStringLiteral("/timeline-a.txt")));
            EXPECT_TRUE(timeline.contains(QStringLiteral("| DEV   | line 199\n")))
                << mode << ": the lines before the stop";
            for (const QString& name :
                 {QStringLiteral("timeline-a.txt"), QStringLiteral("milestone-a.txt")}) {
                for (const QString& line : QString::fromUtf8(readAll(logs + QLatin1Char('/') + name))
                                               .split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                    ASSERT_TRUE(dated.match(line).hasMatch())
                        << mode << " " << name.toStdString() << ": " << line.toStdString();
                }
            }
        }
    }
}

}  // namespace
