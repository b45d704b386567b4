/*
 * Covers the smaller platform facilities: application details, preferences, folders, system
 * information, input access and alert boxes. The Linux versions mostly take their root folder,
 * device folder or environment as an argument, so a test builds a small tree in a temporary
 * folder, plants files in it and compares the answers. Several tests keep one object while the
 * files beneath it change, and so rely on the answers being read afresh at each call. The alert
 * and access step tests show real Qt widgets and save pictures of them to the test output folder.
 */
#include "platform/accessibility/Accessibility.h"
#include "platform/accessibility/linux/LinuxAccessibility.h"
#include "platform/alerts/linux/LinuxAlerts.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/appinfo/linux/LinuxAppInfo.h"
#include "platform/appinfo/sim/SimAppInfo.h"
#include "platform/paths/Paths.h"
#include "platform/paths/linux/LinuxPaths.h"
#include "platform/preferences/Preferences.h"
#include "platform/preferences/sim/SimPreferences.h"
#include "platform/systeminfo/SystemInfo.h"
#include "platform/systeminfo/linux/LinuxSystemInfo.h"
#include "support/TempRoot.h"

#include <QDialog>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The source starts out with no values, so the first four answers are the manager's fallbacks. The
// version set afterwards is expected from the same manager, which therefore may not keep a copy
// from its construction.
TEST(AppInfoManager, MissingValuesFallBack)
{
    SimAppInfo info;
    const AppInfoManager manager(info);
    EXPECT_EQ(manager.appVersion(), QStringLiteral("(unknown)"));
    EXPECT_EQ(manager.bundleIdentifier(), QStringLiteral("com.varnockbay.Brindleworks"));
    EXPECT_EQ(manager.appName(), QStringLiteral("Tervalin"));
    EXPECT_EQ(manager.buildVersion(), QStringLiteral("?"));
    info.set(AppInfoKey::ShortVersion, QStringLiteral("2.0"));
    EXPECT_EQ(manager.appVersion(), QStringLiteral("2.0"));
}

// The name is the same as the fallback and proves little by itself; the identifier and the version
// differ from theirs, which shows that real values come through.
TEST(AppInfoManager, BuildValuesAreCompiledIn)
{
    const LinuxAppInfo info;
    const AppInfoManager shared(info);
    EXPECT_EQ(shared.appName(), QStringLiteral("Tervalin"));
    EXPECT_EQ(shared.bundleIdentifier(), QStringLiteral("com.tervalin.Tervalin"));
    EXPECT_NE(shared.appVersion(), QStringLiteral("(unknown)"));
}

TEST(Preferences, StoredValuesShadowDefaultsAndRemovalRevealsThem)
{
    SimPreferences prefs;
    prefs.registerDefaults({{QStringLiteral("n"), 7}});
    EXPECT_EQ(prefs.integer(QStringLiteral("n")), 7);
    // A registered default makes a value readable but does not count as stored.
    EXPECT_FALSE(prefs.contains(QStringLiteral("n")));
    prefs.set(QStringLiteral("n"), 9);
    EXPECT_EQ(prefs.integer(QStringLiteral("n")), 9);
    prefs.remove(QStringLiteral("n"));
    EXPECT_EQ(prefs.integer(QStringLiteral("n")), 7);
    EXPECT_FALSE(prefs.boolValue(QStringLiteral("missing")));
    // The default 7 is back in force here, so the empty answer is due to the type and not to a
    // missing value.
    EXPECT_FALSE(prefs.string(QStringLiteral("n")).has_value()) << "an integer is not a string";
}

// The key has a default of 4 throughout, so both the old and the new value exist in each notice
// and can be dereferenced. Setting 1 gives the pair 4, 1, and removing it gives 1, 4, since the
// default comes back into view.
TEST(Preferences, ObserversSeeTheNewValueSynchronouslyUntilTheirSubscriptionEnds)
{
    SimPreferences prefs;
    prefs.registerDefaults({{QStringLiteral("k"), 4}});
    std::vector<std::pair<qint64, qint64>> seen;
    {
        Subscription sub = prefs.observe(
            QStringLiteral("k"), [&](const QString& key, const auto& oldValue, const auto& newValue) {
                // Reads the store from inside the notice, so the store has to be updated before it
                // calls its observers, and has to allow being read while it does.
                EXPECT_EQ(prefs.integer(key), newValue->toLongLong()) << "the change is in place";
                seen.emplace_back(oldValue->toLongLong(), newValue->toLongLong());
            });
        prefs.set(QStringLiteral("k"), 1);
        prefs.set(QStringLiteral("other"), 5);
        prefs.remove(QStringLiteral("k"));
        prefs.remove(QStringLiteral("k"));  // nothing stored: no notice
    }
    // The subscription ended with the block above, so this change must leave the list as it is.
    prefs.set(QStringLiteral("k"), 3);
    EXPECT_EQ(seen, (std::vector<std::pair<qint64, qint64>>{{4, 1}, {1, 4}}))
        << "old and new values, defaults included";
}

TEST(Preferences, StringArraysRejectListsWithOtherElements)
{
    SimPreferences prefs;
    prefs.set(QStringLiteral("a"), QStringList{QStringLiteral("x"), QStringLiteral("y")});
    // One number spoils the whole list: the getter gives an empty list and not the strings that
    // remain.
    prefs.set(QStringLiteral("b"), QVariantList{QStringLiteral("x"), 3});
    EXPECT_EQ(prefs.stringArray(QStringLiteral("a")),
              (QStringList{QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_TRUE(prefs.stringArray(QStringLiteral("b")).isEmpty());
}

TEST(Paths, PrivateFolderIsCreatedClosedAndForeignOnesAreRefused)
{
    QTemporaryDir root;
    const QString fresh = root.filePath(QStringLiteral("fresh"));
    ASSERT_TRUE(ensurePrivateFolder(fresh).ok());
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(fresh).constData(), &info), 0);
    // No access for group or others, whatever the umask of the test run.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    const QString open = root.filePath(QStringLiteral("open"));
    QDir().mkpath(open);
    // Set separately because the umask takes bits away when a folder is made.
    chmod(QFile::encodeName(open).constData(), 0777);
    EXPECT_FALSE(ensurePrivateFolder(open).ok()) << "a folder others can write into";

    const QString link = root.filePath(QStringLiteral("link"));
    // The target is the folder accepted above, so being a link is the only thing that can get it
    // refused.
    QFile::link(fresh, link);
    EXPECT_FALSE(ensurePrivateFolder(link).ok()) << "a link planted at the predictable name";
}

// The home and data folders named here are compared as text and need not exist. TMPDIR is a real
// folder, because asking for the temporary folder does work on disk and can fail.
TEST(Paths, LinuxFoldersFollowTheXdgVariablesAndIgnoreRelativeOnes)
{
    QTemporaryDir root;
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), QStringLiteral("/home/ana"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/data/ana"));
    // A relative path does not count, so the answer falls back to .config under HOME.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("relative/config"));
    env.insert(QStringLiteral("TMPDIR"), root.path());
    const LinuxPaths paths(env);
    EXPECT_EQ(paths.home(), QStringLiteral("/home/ana"));
    EXPECT_EQ(paths.dataFolder(), QStringLiteral("/data/ana"));
    EXPECT_EQ(paths.configFolder(), QStringLiteral("/home/ana/.config"));
    EXPECT_EQ(applicationSupportFolder(paths, QStringLiteral("Tervalin")),
              QStringLiteral("/data/ana/Tervalin"));
    const Result<QString> temp = paths.temporaryFolder();
    ASSERT_TRUE(temp.ok()) << temp.message().toStdString();
    EXPECT_TRUE(temp.value().startsWith(root.path() + QStringLiteral("/tervalin-")));
}

// Without a runtime folder the predictable name under the temporary folder is used only when
// it is a private folder of ours; anything else planted there (by another user, say) sends the
// program to a private folder of its own under the state folder instead of stopping it.
TEST(Paths, TheRuntimeFallbackIsUsedOnlyWhenItIsPrivateAndOurs)
{
    // The plant function is handed the predictable name and returns whether it managed to set up
    // the scene; a failure there ends the test instead of passing for a result.
    struct Case {
        const char* name;
        std::function<bool(const QString& path)> plant;  // what is at the name before
        bool fallback;                                    // the state folder's one is used
    } cases[] = {
        {"nothing there", [](const QString&) { return true; }, false},
        {"a private folder of ours", [](const QString& path) { return ::mkdir(QFile::encodeName(path), 0700) == 0; },
         false},
        {"a folder of ours open to others",
         [](const QString& path) {
             // With 0755 others can read but not write, and that is already enough for the folder
             // to be turned down.
             return ::mkdir(QFile::encodeName(path), 0700) == 0 && ::chmod(QFile::encodeName(path), 0755) == 0;
         },
         true},
        {"another user's private folder",
         [](const QString& path) {
             // Giving a folder away needs root. For other users the condition stops before the
             // chown, and the loop leaves the case out.
             return ::mkdir(QFile::encodeName(path), 0700) == 0 &&
                    (::geteuid() != 0 || ::chown(QFile::encodeName(path), 4242, 4242) == 0);
         },
         true},
        {"a link to a private folder",
         [](const QString& path) {
             // The real folder is private and ours, so only the link in front of it can cause the
             // fallback.
             return ::mkdir(QFile::encodeName(path + QStringLiteral("-real")), 0700) == 0 &&
                    QFile::link(path + QStringLiteral("-real"), path);
         },
         true},
        {"a file", [](const QString& path) { return writeAll(path, "x"); }, true},
    };
    // With this mask a folder made with 0777 would end up as 0755, so the 0700 expected below has
    // to be asked for explicitly. The mask belongs to the whole process, which is why the old one
    // is kept.
    const mode_t savedMask = ::umask(022);
    for (const Case& c : cases) {
        if (std::string_view(c.name) == "another user's private folder" && ::geteuid() != 0)
            continue;  // only root can give a folder away
        // A new root for each case, so nothing planted earlier is in the way.
        QTemporaryDir root;
        // The environment names neither a runtime nor a state folder. The first is what sends the
        // program to the temporary folder, the second puts the state folder at .local/state under
        // HOME.
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("tmp")));
        // The name ends in the effective user ID: user 1000 gets tmp/tervalin-1000.
        const QString name = root.filePath(QStringLiteral("tmp/tervalin-%1").arg(::geteuid()));
        ASSERT_TRUE(c.plant(name)) << c.name;

        const Result<QString> folder = LinuxPaths(env).temporaryFolder();
        ASSERT_TRUE(folder.ok()) << c.name << ": " << folder.message().toStdString();
        // The home folder is never created here, so in the fallback cases the program has to make
        // the whole chain down to "runtime" itself.
        const QString expected =
            c.fallback ? root.filePath(QStringLiteral("home/.local/state/tervalin/runtime")) : name;
        EXPECT_EQ(folder.value(), expected) << c.name;
        struct stat info {};
        // lstat does not follow links, so a link handed back as the folder would fail the
        // directory check.
        ASSERT_EQ(::lstat(QFile::encodeName(folder.value()).constData(), &info), 0) << c.name;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << c.name;
        // The mask 07777 takes in the setuid, setgid and sticky bits as well, so none of them may
        // be set either.
        EXPECT_EQ(info.st_mode & 07777, 0700u) << c.name;
        EXPECT_EQ(info.st_uid, ::geteuid()) << c.name;
    }
    ::umask(savedMask);
}

// The facility keeps the key names of macOS and answers them from Linux files under the given
// root: hw.model from the DMI product name, the processor brand from the "model name" line of
// cpuinfo. An unknown key gives no value.
TEST(SystemInfo, LinuxValuesComeFromDmiCpuinfoAndTheDistributionVersion)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("sys/class/dmi/id"));
    QDir(root.path()).mkpath(QStringLiteral("proc"));
    QDir(root.path()).mkpath(QStringLiteral("etc"));
    writeAll(root.filePath(QStringLiteral("sys/class/dmi/id/product_name")), "ThinkPad X1\n");
    writeAll(root.filePath(QStringLiteral("proc/cpuinfo")),
             "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7\nflags\t: fpu\n");
    writeAll(root.filePath(QStringLiteral("etc/debian_version")), "12.12\n");
    const LinuxSystemInfo info(root.path());
    EXPECT_EQ(info.sysctlString(QStringLiteral("hw.model")), QStringLiteral("ThinkPad X1"));
    EXPECT_EQ(info.sysctlString(QStringLiteral("machdep.cpu.brand_string")),
              QStringLiteral("Intel(R) Core(TM) i7"));
    EXPECT_FALSE(info.sysctlString(QStringLiteral("kern.unknown")).has_value());
    // The version is filled up to three parts, so 12.12 becomes 12.12.0.
    EXPECT_EQ(info.osVersionString(), QStringLiteral("12.12.0"));

    // A testing release names itself in words; os-release has the number.
    writeAll(root.filePath(QStringLiteral("etc/debian_version")), "trixie/sid\n");
    writeAll(root.filePath(QStringLiteral("etc/os-release")), "NAME=\"Debian\"\nVERSION_ID=\"13\"\n");
    // The same object as before: the version is read again, the words in debian_version are passed
    // over, and 13 from os-release becomes 13.0.0.
    EXPECT_EQ(info.osVersionString(), QStringLiteral("13.0.0"));

    // A root that does not exist stands for a system where none of the files can be read; the
    // version is then all zeros, not an error.
    const LinuxSystemInfo empty(root.filePath(QStringLiteral("nothing")));
    EXPECT_FALSE(empty.sysctlString(QStringLiteral("hw.model")).has_value());
    EXPECT_EQ(empty.osVersionString(), QStringLiteral("0.0.0"));
}

TEST(SystemInfo, LinuxPlatformPropertiesAreTheSerialAndAProgramOwnMachineIdentifier)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("sys/class/dmi/id"));
    const LinuxSystemInfo info(root.path());
    // Asked before the file exists and again after it is written, so a missing serial must not be
    // remembered.
    EXPECT_FALSE(info.platformProperty(QStringLiteral("IOPlatformSerialNumber")).has_value());
    writeAll(root.filePath(QStringLiteral("sys/class/dmi/id/product_serial")), "PF-12345\n");
    EXPECT_EQ(info.platformProperty(QStringLiteral("IOPlatformSerialNumber")), QStringLiteral("PF-12345"));
    EXPECT_FALSE(info.platformProperty(QStringLiteral("IOPlatformOther")).has_value());

    const std::optional<QString> uuid = info.platformProperty(QStringLiteral("IOPlatformUUID"));
    // The machine ID comes from the real system and not from the temporary root, so what the test
    // can expect depends on the machine it runs on.
    const QByteArray machineId = readAll(QStringLiteral("/etc/machine-id")).trimmed();
    // Without a machine ID there is nothing to derive an identifier from, and the property has to
    // be absent instead of made up.
    if (machineId.isEmpty()) {
        EXPECT_FALSE(uuid.has_value());
        return;
    }
    ASSERT_TRUE(uuid.has_value());
    // The form of a version 4 UUID in capitals: the third group starts with 4 and the fourth with
    // 8, 9, A or B.
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"));
    EXPECT_TRUE(form.match(*uuid).hasMatch()) << uuid->toStdString();
    // Asking twice has to give the same identifier, so it cannot be drawn at random for each call.
    EXPECT_EQ(info.platformProperty(QStringLiteral("IOPlatformUUID")), uuid);
    // Never the machine ID itself.
    EXPECT_NE(QString(*uuid).remove(QLatin1Char('-')).toLower(), QString::fromLatin1(machineId).toLower());
}

// Ordinary files take the place of the device nodes, which works because the check is expected to
// look at access and not at the kind of file. The pieces are added one at a time, and trust must
// appear only when both are there.
TEST(Accessibility, LinuxTrustNeedsAReadableEventDeviceAndAWritableUinput)
{
    QTemporaryDir dev;
    const LinuxAccessibility accessibility(dev.path());
    EXPECT_FALSE(accessibility.isTrusted());
    QDir(dev.path()).mkpath(QStringLiteral("input"));
    writeAll(dev.filePath(QStringLiteral("input/event3")), "");
    EXPECT_FALSE(accessibility.isTrusted()) << "no uinput";
    writeAll(dev.filePath(QStringLiteral("uinput")), "");
    EXPECT_TRUE(accessibility.isTrusted());
}

// The label of a message box's informative text.
QLabel* informativeLabel(QMessageBox& box)
{
    // Looks the label up by the object name Qt gives it internally. The result is null if no such
    // label exists, so callers have to check it; the label still belongs to the box.
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
}

// Outside words in an alert (an update feed's version, a server's error) are shown as they
// stand: markup in them is neither bold nor a link nor an image.
TEST(Alerts, LinuxBoxesShowTheirTextsAsPlainText)
{
    // One string with bold, link and image tags serves as title and as text, so both places meet
    // each kind of markup.
    const QString markup = QStringLiteral("Version <b>9</b> <a href=\"https://x.example/\">here</a> <img src=\"/etc/x.png\">");
    const std::unique_ptr<QMessageBox> alert = LinuxAlerts::makeBox(
        {.style = AlertStyle::informational, .title = markup, .text = markup, .buttons = {QStringLiteral("OK")}});
    QLabel* text = informativeLabel(*alert);
    ASSERT_NE(text, nullptr);
    // The informative text sits in a label of its own, apart from the box's main text, so the two
    // formats are checked separately.
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(alert->textFormat(), Qt::PlainText);
}

// An alert's two sentences take two lines, not four; the input access steps show the commands
// one per line in a fixed-pitch font.
TEST(Alerts, LinuxBoxesKeepShortSentencesOnFewLinesAndCommandsUnwrapped)
{
    const std::unique_ptr<QMessageBox> alert = LinuxAlerts::makeBox(
        {.style = AlertStyle::warning,
         .title = QStringLiteral("The settings file could not be read"),
         .text = QStringLiteral("Line 3, column 7: a comma is missing. The settings stay as they were until "
                                "the file is mended."),
         .buttons = {QStringLiteral("OK")}});
    // The box has to be shown first, as the label's width is settled by the layout and the
    // measurement below depends on it.
    alert->show();
    QLabel* text = informativeLabel(*alert);
    ASSERT_NE(text, nullptr);
    // Wraps the text again at the label's real width. The height of 10000 is just ample room, so
    // the width alone decides how many lines come out.
    const QRect wrapped = text->fontMetrics().boundingRect(QRect(0, 0, text->contentsRect().width(), 10000),
                                                           Qt::TextWordWrap, text->text());
    EXPECT_LE(wrapped.height(), 2 * text->fontMetrics().lineSpacing()) << "at most two lines";

    // Saving a picture does not create missing folders, so the output folder is made first.
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    EXPECT_TRUE(alert->grab().save(QStringLiteral(TERVALIN_TEST_OUTPUT "/alert-short.png")));
    // Both forms of the dialog go through the same checks: the full set of commands, and the short
    // one for a system where access is already set up, whose picture gets the suffix "-packaged".
    for (const bool setUp : {false, true}) {
        const std::unique_ptr<QDialog> steps = LinuxAccessibility::trustSteps(setUp);
        steps->show();
        auto* commands = steps->findChild<QPlainTextEdit*>(QStringLiteral("commands"));
        ASSERT_NE(commands, nullptr);
        EXPECT_EQ(commands->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_TRUE(QFontInfo(commands->font()).fixedPitch());
        // The user copies these lines into a terminal, so the field must hold exactly the text
        // that trustCommands gives.
        EXPECT_EQ(commands->toPlainText(), LinuxAccessibility::trustCommands(setUp));
        EXPECT_TRUE(steps->grab().save(QStringLiteral(TERVALIN_TEST_OUTPUT "/input-access-steps%1.png")
                                           .arg(setUp ? QStringLiteral("-packaged") : QString())));
    }
}

// Where the group and the rule are there (the package set them up), joining the group is all
// the user does; otherwise the steps make them too, with the package's rule text.
TEST(Accessibility, LinuxStepsAreJoiningTheGroupWhereTheAccessIsSetUp)
{
    // The rule may lie in any of three folders, but it counts only together with the group; either
    // one alone leaves the access not set up.
    struct Case {
        const char* name;
        bool groupExists;
        const char* ruleFolder;  // under the root; empty: no rule
        bool setUp;
    } cases[] = {
        {"package on a merged /usr", true, "lib/udev/rules.d", true},
        {"package in /usr/lib", true, "usr/lib/udev/rules.d", true},
        {"set up by hand", true, "etc/udev/rules.d", true},
        {"group without rule", true, "", false},
        {"rule without group", false, "lib/udev/rules.d", false},
        {"neither", false, "", false},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        if (*c.ruleFolder) {
            ASSERT_TRUE(QDir(root.path()).mkpath(QString::fromLatin1(c.ruleFolder)));
            writeAll(
                QDir(root.path())
                    .filePath(QString::fromLatin1(c.ruleFolder) + QStringLiteral("/70-tervalin-input.rules")),
                "");
        }
        // Both the root and the group's existence are passed in, so the table can cover each
        // combination without touching the machine's own groups or rules.
        EXPECT_EQ(LinuxAccessibility::accessIsSetUp(root.path(), c.groupExists), c.setUp) << c.name;
    }

    // The shell of the user who pastes the line fills in $USER. The same line is expected alone
    // when the access is set up and as the second step when it is not.
    const QString join = QStringLiteral("sudo usermod -aG tervalin-input \"$USER\"");
    EXPECT_EQ(LinuxAccessibility::trustCommands(true), join);
    const QStringList steps = LinuxAccessibility::trustCommands(false).split(u'\n');
    // Read from the packaging folder, so a change to the packaged rule that is not made in the
    // printed commands fails here.
    QFile rule(QStringLiteral(TERVALIN_TEST_DATA "/../../packaging/70-tervalin-input.rules"));
    ASSERT_TRUE(rule.open(QIODevice::ReadOnly));
    QStringList ruleLines;
    // Comments and blank lines are dropped, since the printed steps carry just the rules
    // themselves.
    for (const QString& line : QString::fromUtf8(rule.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'#'))
            ruleLines << line;
    // The order is part of what is checked. The group has to exist before a user can join it, and
    // the quoted 'RULES' keeps the shell from expanding anything in the rule text, which ends at
    // the line with RULES alone. The module is named for later boots and loaded at once, and the
    // rules are reloaded before the trigger applies them to devices already present.
    EXPECT_EQ(steps, QStringList{QStringLiteral("sudo groupadd --system tervalin-input")}
                         << join
                         << QStringLiteral("sudo tee /etc/udev/rules.d/70-tervalin-input.rules <<'RULES'")
                         << ruleLines << QStringLiteral("RULES")
                         << QStringLiteral("echo uinput | sudo tee /etc/modules-load.d/tervalin.conf && sudo modprobe uinput")
                         << QStringLiteral("sudo udevadm control --reload-rules && sudo udevadm trigger"));
}

}  // namespace
