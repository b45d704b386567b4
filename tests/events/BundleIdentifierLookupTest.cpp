/*
 * Checks how process ids are turned into application identifiers, first through the cache and then
 * at its source on Linux. BundleIdentifierLookup asks a RunningApplications object and remembers
 * the answers; the simulated one counts the questions, so a test can tell a remembered answer from
 * a fresh one. LinuxRunningApplications is pointed at a temporary directory laid out like /proc,
 * which lets the test choose each process's environment, executable link and stat line.
 */
#include "events/BundleIdentifierLookup.h"
#include "platform/runningapps/RunningApplications.h"
#include "platform/runningapps/linux/LinuxRunningApplications.h"
#include "platform/runningapps/sim/SimRunningApplications.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BundleIdentifierLookup, RemembersSixteenProcessesLeastRecentlyUsedFirstOut)
{
    SimRunningApplications apps;
    // Sets up 17 processes, 100 to 116, one more than the lookup remembers.
    for (pid_t pid = 100; pid < 117; ++pid)
        apps.processes[pid] = {QStringLiteral("app%1").arg(pid)};
    BundleIdentifierLookup lookup(apps);
    for (pid_t pid = 100; pid < 116; ++pid)
        lookup.bundleIdentifierForPid(pid);
    lookup.bundleIdentifierForPid(100);  // read again: now the most recent
    // Still 16 after 17 calls: the repeated question for 100 was answered from memory.
    ASSERT_EQ(apps.identifierQueries, 16);

    lookup.bundleIdentifierForPid(116);  // a 17th drops 101, the least recently used
    apps.identifierQueries = 0;
    EXPECT_EQ(lookup.bundleIdentifierForPid(100), QStringLiteral("app100"));
    EXPECT_EQ(apps.identifierQueries, 0);
    // Asked after 100 because a miss stores its answer and drops another entry, which would
    // disturb what is still to be checked.
    EXPECT_EQ(lookup.bundleIdentifierForPid(101), QStringLiteral("app101"));
    EXPECT_EQ(apps.identifierQueries, 1);
}

// Missing identifiers are not stored, so both calls for 7 reach the source. A stored answer is not
// compared with the process again, so 8 keeps its first identifier.
TEST(BundleIdentifierLookup, AProcessWithoutAnIdentifierIsAskedAgainAndAReusedPidKeepsTheOldAnswer)
{
    SimRunningApplications apps;
    apps.processes[7] = {std::nullopt};
    apps.processes[8] = {QStringLiteral("org.example.Old")};
    BundleIdentifierLookup lookup(apps);
    EXPECT_FALSE(lookup.bundleIdentifierForPid(7).has_value());
    EXPECT_FALSE(lookup.bundleIdentifierForPid(7).has_value());
    EXPECT_EQ(apps.identifierQueries, 2);

    lookup.bundleIdentifierForPid(8);
    apps.processes[8] = {QStringLiteral("org.example.New")};
    EXPECT_EQ(lookup.bundleIdentifierForPid(8), QStringLiteral("org.example.Old"));
}

TEST(LinuxRunningApplications, ReadsTheDesktopFileIdThenTheExecutableAndTheStatFields)
{
    QTemporaryDir proc;
    auto makeProcess = [&](int pid, const QByteArray& environ, const QString& exe, const QByteArray& stat) {
        const QString dir = proc.filePath(QString::number(pid));
        QDir().mkpath(dir);
        writeAll(dir + QStringLiteral("/environ"), environ);
        // A process without an executable gets no link at all. The link's target need not exist,
        // since a symbolic link can dangle.
        if (!exe.isEmpty())
            QFile::link(exe, dir + QStringLiteral("/exe"));
        writeAll(dir + QStringLiteral("/stat"), stat);
    };
    // Entries are separated and ended by a NUL byte, the form /proc uses for environ.
    auto environment = [](QList<QByteArray> entries) { return entries.join('\0') + '\0'; };
    const QByteArray launched =
        "GIO_LAUNCHED_DESKTOP_FILE=/usr/share/applications/org.gnome.Terminal.desktop";
    // The PID variable equals the process's own id, so the desktop file was launched as this
    // process, and its base name without ".desktop" is the identifier.
    makeProcess(10, environment({"HOME=/root", launched, "GIO_LAUNCHED_DESKTOP_FILE_PID=10"}),
                QStringLiteral("/usr/libexec/gnome-terminal-server"), "10 (gnome-terminal-) S 1 10 10 0");
    // Started from a shell in that terminal: the variables are inherited, not its own.
    makeProcess(13, environment({launched, "GIO_LAUNCHED_DESKTOP_FILE_PID=10"}),
                QStringLiteral("/usr/bin/firefox-esr"), "13 (firefox-esr) S 12 13 12 0");
    // Linux appends " (deleted)" to the link of a removed executable, and the identifier must not
    // carry it. The command name contains ") ", so the stat fields have to be counted from the
    // last closing parenthesis.
    makeProcess(11, environment({"PATH=/bin"}), QStringLiteral("/usr/bin/my tool (deleted)"),
                "11 (my ) tool) S 10 7 7 0");
    // Offers nothing to read: no variables, no link and a stat line without fields.
    makeProcess(12, "", QString(), "garbage");
    const LinuxRunningApplications apps(proc.path());
    EXPECT_EQ(apps.applicationIdentifier(10), QStringLiteral("org.gnome.Terminal"));
    EXPECT_EQ(apps.applicationIdentifier(13), QStringLiteral("firefox-esr"))
        << "an inherited launch variable";
    EXPECT_EQ(apps.applicationIdentifier(11), QStringLiteral("my tool"));
    EXPECT_FALSE(apps.applicationIdentifier(12).has_value());
    // Has no directory at all, which gives an empty result just as unreadable content does.
    EXPECT_FALSE(apps.applicationIdentifier(99).has_value());
    EXPECT_EQ(apps.parentProcess(11), 10);
    EXPECT_EQ(apps.processGroup(11), 7) << "a command holding \") \" does not shift the fields";
    EXPECT_FALSE(apps.parentProcess(12).has_value());
}

}  // namespace
