#include "ProgramRun.h"
#include "support/TempRoot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a user file is, for telling whether the program left it as it was.
struct Entry {
    QString kind{};  // "file", "fifo", "link", "other"
    qint64 size = 0;
    QString linkTarget{};
    QByteArray head{};  // the first bytes of a file
    bool operator==(const Entry&) const = default;
};

Entry describe(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {.kind = QStringLiteral("missing")};
    if (S_ISLNK(info.st_mode))
        return {.kind = QStringLiteral("link"), .linkTarget = QFileInfo(path).symLinkTarget()};
    if (S_ISFIFO(info.st_mode))
        return {.kind = QStringLiteral("fifo")};
    if (!S_ISREG(info.st_mode))
        return {.kind = QStringLiteral("other")};
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return {.kind = QStringLiteral("file"), .size = qint64(info.st_size), .head = file.read(64)};
}

std::string show(const Entry& entry)
{
    return (entry.kind + QLatin1Char(' ') + QString::number(entry.size) + QLatin1Char(' ') + entry.linkTarget)
        .toStdString();
}

// Lines from the system log go to the journal where there is one, else to standard error.
bool systemLogOnStandardError()
{
    return ::access("/run/systemd/journal/socket", W_OK) != 0;
}

// The program itself with a bad file among the user's files: it starts at once, says what is
// wrong, quits on SIGTERM and leaves the files as they were.
TEST(BadFiles, TheProgramStartsSaysWhatIsWrongAndLeavesTheFilesAlone)
{
    struct Case {
        const char* name;
        const char* file;  // under the home folder
        std::function<bool(const QString& path)> make;
        const char* complaint;  // on standard error ("": none)
        bool fromSystemLog;     // written through the system log
    } cases[] = {
        {"configuration linked to /dev/zero", ".config/tervalin/tervalin.json",
         [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); },
         "tervalin.json is not a regular file", true},
        {"configuration that is a FIFO", ".config/tervalin/tervalin.json",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         "tervalin.json is not a regular file", true},
        {"configuration of 100 MB", ".config/tervalin/tervalin.json",
         [](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.resize(100 * 1024 * 1024);
         },
         "tervalin.json is larger than 16 MB", true},
        {"preferences that are a FIFO", ".config/tervalin/preferences.json",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         "preferences.json is not a regular file", false},
        {"FIFO among the crash reports", ".local/state/tervalin/crash-reports/tervalin-2026-01-01-000000.ips",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         "skipped crash report file=\"tervalin-2026-01-01-000000.ips\" error=not a regular file", true},
        {"FIFO in place of a debug log file", ".local/share/Tervalin/Logs/timeline-a.txt",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, "",
         false},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        const QString bad = home + QLatin1Char('/') + QString::fromUtf8(c.file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(bad).absolutePath()));
        ASSERT_TRUE(c.make(bad)) << c.name;
        const Entry before = describe(bad);

        QProcess program;
        program.setProcessEnvironment(programEnvironment(home, root.path()));
        program.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer started;
        started.start();
        program.start(QStringLiteral(TERVALIN_EXECUTABLE), {});
        ASSERT_TRUE(program.waitForStarted()) << c.name;
        const pid_t pid = pid_t(program.processId());

        // Started: the complaint is out and the quit handler in place.
        QByteArray output;
        const bool complaintShown = !c.fromSystemLog || systemLogOnStandardError();
        const auto ready = [&] {
            return catchesSignal(pid, SIGTERM) && (!complaintShown || output.contains(c.complaint));
        };
        // A hang never gets ready; the limit leaves room for a machine under load (idle, the
        // program is ready well within 2 s, and the message below gives the time taken).
        QDeadlineTimer deadline(10000);
        while (!ready() && program.state() == QProcess::Running && !deadline.hasExpired()) {
            program.waitForReadyRead(20);
            output += program.readAll();
        }
        EXPECT_TRUE(ready()) << c.name << " after " << started.elapsed() << " ms:\n" << output.toStdString();

        waitUntilSettled(pid);
        ::kill(pid, SIGTERM);
        EXPECT_TRUE(program.waitForFinished(10000)) << c.name;
        output += program.readAll();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.name;
        EXPECT_EQ(program.exitCode(), 0) << c.name;
        if (systemLogOnStandardError()) {
            EXPECT_TRUE(output.contains("APP terminate")) << c.name << ": a clean quit\n"
                                                          << output.toStdString();
        }

        const Entry after = describe(bad);
        EXPECT_EQ(after, before) << c.name << ": " << show(before) << " became " << show(after);
        // Nothing else beside it either (copies, temporary files).
        const QStringList beside =
            QDir(QFileInfo(bad).absolutePath())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : beside) {
            EXPECT_FALSE(name.startsWith(QFileInfo(bad).fileName() + QLatin1Char('.')))
                << c.name << ": " << name.toStdString();
        }
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
}

}  // namespace
