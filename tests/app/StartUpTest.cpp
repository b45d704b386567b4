/*
 * Runs an AppDelegate over a simulated platform and checks what start-up, session changes, a
 * relaunch, a reopen request and opened files lead to. The tests share one fixture, which writes
 * the start-up's step numbers and the calls of the shell hooks into a single list, so comparing
 * that list checks order as well as presence. A test sets what the platform will answer first,
 * then calls applicationDidFinishLaunching(), then reads the list and the simulated services. Work
 * put off to a later turn shows only after processEvents(), and timed work only after the
 * simulated scheduler is advanced. The relaunch script is the exception: it is tried with real
 * processes and a real shell.
 */
#include "app/AppDelegate.h"
#include "actions/imagework/ImageFiles.h"
#include "app/Components.h"
#include "config/state/ConfigurationState.h"
#include "diagnostics/DebugLog.h"
#include "platform/session/SessionNotes.h"
#include "input/tap/EventTap.h"
#include "platform/sim/SimPlatform.h"
#include "shell/ShellHooks.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/VersionRequirement.h"
#include "support/TempRoot.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace std::chrono_literals;

namespace {

// The components over the simulated platform, with every later part's hook recording its call.
struct StartUpFixture {
    // Without arguments this is a plain launch with empty backend settings. The hooks are set
    // before the delegate is built, so a call it makes while being constructed would be recorded
    // too.
    explicit StartUpFixture(QStringList arguments = {}, BackendSettings backendSettings = {})
        : backend(std::move(backendSettings))
    {
        // Bound by reference, since the assignments below must reach the hooks the components
        // hold; a copy would leave those unset.
        ShellHooks& hooks = *components.hooks;
        hooks.createLanguageManager = [this] { record(QStringLiteral("language manager")); };
        hooks.startRecognitionWarmup = [this] { record(QStringLiteral("warm-up")); };
        hooks.recognitionWake = [this] { record(QStringLiteral("wake")); };
        hooks.showSettingsWindow = [this] { record(QStringLiteral("settings window")); };
        hooks.showHomeWindow = [this] { record(QStringLiteral("home window")); };
        hooks.startClipboardTracking = [this] { record(QStringLiteral("clipboard start")); };
        hooks.stopClipboardTracking = [this] { record(QStringLiteral("clipboard stop")); };
        hooks.startScreenshotPruner = [this] { record(QStringLiteral("pruner")); };
        // Only the path is kept, which is enough for a test to tell which file reached the editor
        // and how often.
        hooks.openEditor = [this](const QImage&, QPointF, const QString& path, bool fromFile) {
            record(QStringLiteral("editor ") + path);
        };
        // The path and the process identifier come back word for word in the relaunch command that
        // the Relaunch tests expect. Terminating only adds to a counter, so a relaunch cannot end
        // the test program.
        delegate = std::make_unique<AppDelegate>(
            components, AppDelegate::Launch{.commandLine = CommandLine::parse(arguments, QStringLiteral("/")),
                                            .executablePath = QStringLiteral("/opt/tervalin/bin/tervalin"),
                                            .processIdentifier = 4242,
                                            .terminate = [this] { ++terminations; }});
        // Steps go into the same list as the hooks, so a hook's place between two numbers tells
        // during which step it ran.
        delegate->onStep = [this](int step) { record(QString::number(step)); };
    }
    // The shutdown runs in the destructor's body, while every member is still alive. The hooks
    // write to calls, which is declared after the delegate and so destroyed before it; hooks fired
    // here still find the list.
    ~StartUpFixture() { delegate->applicationWillTerminate(); }

    void record(const QString& what) { calls << what; }

    // The order of these members matters: sim refers into fixture, and components is built from
    // both sim and backend, so each has to be declared after what it uses.
    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    BackendSettings backend;
    Components components{sim.platform, backend};
    std::unique_ptr<AppDelegate> delegate;
    QStringList calls;
    int terminations = 0;
};

TEST(StartUp, RunsItsStepsInOrder)
{
    StartUpFixture f;
    EXPECT_EQ(f.sim.updater.calls, QStringList{QStringLiteral("start")})
        << "the updater starts at construction";
    EXPECT_EQ(f.sim.launchAtLogin.migrations, 1);
    EXPECT_TRUE(f.sim.tray.visible) << "the status item exists from the start";
    f.delegate->applicationDidFinishLaunching();
    // A word after a number belongs to that step: "language manager" between 3 and 4 means the
    // hook ran once step 3 was announced and before step 4 was. A moved, missing or repeated call
    // changes the list and fails the comparison.
    const QStringList expected{"1",  "2",  "3",          "language manager", "4",      "5",  "6",       "7",
                               "8",  "9",  "10",         "clipboard start",  "pruner", "11", "warm-up", "12",
                               "13", "14", "home window"};
    EXPECT_EQ(f.calls, expected);
    // The pointer is tested first so that a tap that was never created fails the expectation
    // instead of crashing the test.
    EXPECT_TRUE(f.components.eventTap && f.components.eventTap->isEnabled());
}

// A rewrite cut short leaves its temporary file beside the file it was replacing: for a
// configuration that is a chain of links, beside the file at the chain's end, where the start-up
// looks for it too.
TEST(StartUp, RemovesAStrayTemporaryFileAtTheEndOfTheConfigurationsLinks)
{
    StartUpFixture f;
    const QString file = f.components.configuration->configurationPath();
    const QString dotfiles = f.fixture.root.path() + QStringLiteral("/dotfiles");
    // Only the folder is made, not the configuration file itself, because QFile::link() fails when
    // the link's name is already taken.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    ASSERT_TRUE(QDir().mkpath(dotfiles + QStringLiteral("/tervalin")));
    ASSERT_TRUE(writeAll(dotfiles + QStringLiteral("/tervalin/tervalin.json"), R"({"schemes":[]})"));
    // The chain has two links: the configuration path leads to link.json, which leads to
    // tervalin/tervalin.json. Resolving just the first would end in the dotfiles folder, one level
    // above the stray file.
    ASSERT_TRUE(QFile::link(dotfiles + QStringLiteral("/tervalin/tervalin.json"), dotfiles + QStringLiteral("/link.json")));
    ASSERT_TRUE(QFile::link(dotfiles + QStringLiteral("/link.json"), file));
    const QString stray = dotfiles + QStringLiteral("/tervalin/tervalin.json.0123abcd.tmp");
    ASSERT_TRUE(writeAll(stray, "{"));
    // The stray file is dated an hour back. Qt sets a file's time only through an open file, and
    // ReadWrite opens it without emptying it.
    QFile old(stray);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    old.close();

    f.delegate->applicationDidFinishLaunching();
    EXPECT_FALSE(QFile::exists(stray));
    // The configuration path must still be a link afterwards: the start-up may clean up at the
    // chain's end, but not put a regular file in the link's place.
    EXPECT_TRUE(QFileInfo(file).isSymLink());
}

// What the host found of the desktop session reaches the debug log, not standard error.
TEST(StartUp, TheSessionNotesGoToTheDebugLog)
{
    StartUpFixture f;
    // This list lives outside the fixture, so it is filled before the start-up that logs it and
    // cleared at the end of the test, or later tests in the same process would log these notes as
    // well.
    sessionNotes() = {QStringLiteral("session: Wayland (KWin), desktop \"KDE\""),
                      QStringLiteral("session: lacks pictures of other applications' windows")};
    f.delegate->applicationDidFinishLaunching();
    // Flushed first, so that entries still held back reach the system log before it is read.
    f.components.debugLog->flushLog();
    QStringList logged;
    for (const SystemLogEntry& entry : f.sim.systemLog.recentEntries(QStringLiteral("com.tervalin.Tervalin"), {}))
        logged << entry.message;
    for (const QString& note : sessionNotes())
        EXPECT_TRUE(logged.contains(QStringLiteral("APP ") + note)) << qPrintable(note);
    sessionNotes().clear();
}

// What the end of the start-up shows and runs for the launch's command line, and for what
// another launch handed over before it ended: the home window only when nothing else was asked
// for, since a window shown after another takes the focus from it.
TEST(StartUp, TheCommandLineDecidesWhichWindowOpens)
{
    struct Case {
        const char* name;
        QStringList arguments;
        // May be empty, which is why it is tested before the call; calling an empty std::function
        // throws.
        std::function<void(AppDelegate&)> handedOver;  // before the start-up ends
        QStringList windows;                           // from step 14 on
        int downloadsOpened;
    } cases[] = {
        {"nothing asked", {}, {}, {"14", "home window"}, 0},
        {"the settings window", {"--show"}, {}, {"14"}, 0},
        {"the settings window handed over while starting",
         {},
         [](AppDelegate& d) { d.showSettingsWindow(); },
         {"14", "settings window"},
         0},
        {"an action", {"--action", "openDownloadsFolder"}, {}, {"14"}, 1},
        {"an action handed over while starting",
         {},
         [](AppDelegate& d) { d.runNamedAction(QStringLiteral("openDownloadsFolder")); },
         {"14"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartUpFixture f(c.arguments);
        f.sim.workspace.downloads = QStringLiteral("/home/ann/Downloads");
        if (c.handedOver)
            c.handedOver(*f.delegate);
        // The window is decided during this call, while a requested action is only queued by it.
        // The expectation before processEvents() and the count after it hold the two apart.
        f.delegate->applicationDidFinishLaunching();
        EXPECT_TRUE(f.sim.workspace.opened.isEmpty()) << "actions run on a later turn";
        QCoreApplication::processEvents();
        // Cutting the list at step 14 leaves the earlier steps out of the comparison, so a case
        // names only what follows: a plain launch gives "14" and "home window".
        EXPECT_EQ(f.calls.mid(f.calls.indexOf(QStringLiteral("14"))), c.windows);
        EXPECT_EQ(f.sim.workspace.opened.size(), c.downloadsOpened);
    }
}

TEST(StartUp, ARelaunchingMoveCheckEndsTheStartUp)
{
    StartUpFixture f;
    f.sim.moveCheck.answer = MoveCheckAnswer::relaunching;
    f.delegate->applicationDidFinishLaunching();
    // The list stops at 5: no later step is announced, and neither the clipboard, the pruner nor
    // the home window is started.
    EXPECT_EQ(f.calls, (QStringList{"1", "2", "3", "language manager", "4", "5"}));
    // The background update check is due 300 seconds after a full start-up, so at 301 it would
    // have run had it been scheduled.
    f.sim.scheduler.advance(301s);
    EXPECT_TRUE(f.sim.updater.calls.count(QStringLiteral("background check")) == 0);
}

TEST(StartUp, TheBackendCallsGoThroughTheNetworkWhenItAndTheirSettingsAreThere)
{
    const BackendSettings set{.installationEndpoint =
                                  QStringLiteral("https://api.tervalin.app/api/installation"),
                              .backendUrl = QStringLiteral("https://backend.tervalin.app/v1")};
    // The address expected for the version document: the backend URL from the settings followed by
    // the document's path.
    const QString constants = QStringLiteral(
        "https://backend.tervalin.app/v1/databases/tervalin-db/collections/tervalin-constants/documents/"
        "singleton-constant-id");
    struct Case {
        const char* name;
        BackendSettings settings;
        bool networkAvailable;
        QStringList requests;  // method and URL
        bool requiresUpdate;
    };
    const Case cases[] = {
        {"settings and network",
         set,
         true,
         {QStringLiteral("POST https://api.tervalin.app/api/installation"),
          QStringLiteral("GET ") + constants},
         true},
        {"only the installation endpoint",
         {.installationEndpoint = set.installationEndpoint, .backendUrl = {}},
         true,
         {QStringLiteral("POST https://api.tervalin.app/api/installation")},
         false},
        {"empty settings", {}, true, {}, false},
        {"no network facility", set, false, {}, false},
    };
    for (const Case& c : cases) {
        StartUpFixture f({}, c.settings);
        f.sim.network.available = c.networkAvailable;
        f.sim.systemInfo.platformProperties[QStringLiteral("IOPlatformUUID")] =
            QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
        // Answers are used in the order they are given here: the 201 goes to the installation
        // request and the 200 to the version document. A case that sends fewer requests leaves the
        // rest unused, so without the second request no update is required.
        f.sim.network.answer({.status = 201, .headers = {}, .body = "{}", .error = {}, .delay = {}});
        // The minimum (1.5) is above the running version, which this build does not know.
        f.sim.network.answer({.status = 200,
                              .headers = {},
                              .body = R"({"$id": "singleton-constant-id", "minimumVersion": 150})",
                              .error = {},
                              .delay = {}});
        f.delegate->applicationDidFinishLaunching();
        QCoreApplication::processEvents();
        QStringList sent;
        for (const NetworkRequest& request : f.sim.network.requests())
            sent << QString::fromLatin1(request.method) + u' ' + request.url;
        EXPECT_EQ(sent, c.requests) << c.name;
        EXPECT_EQ(f.components.versionCheckState->requiresUpdate(), c.requiresUpdate) << c.name;
        // The log says what held the calls back: the network, never the backend.
        const QString log = f.components.debugLog->debugLogSection();
        // The message has to appear exactly when the network is unavailable. With empty settings
        // and a working network nothing is sent, yet the network must not be blamed.
        EXPECT_EQ(log.contains(QStringLiteral("the network is unavailable")), !c.networkAvailable) << c.name;
        EXPECT_FALSE(log.contains(QStringLiteral("the backend is not available"))) << c.name;
        // The update check does not depend on the backend.
        f.sim.scheduler.advance(299'999ms);
        EXPECT_EQ(f.sim.updater.calls.count(QStringLiteral("background check")), 0) << c.name;
        f.sim.scheduler.advance(1ms);
        EXPECT_EQ(f.sim.updater.calls.count(QStringLiteral("background check")), 1) << c.name;
    }
}

TEST(Session, ServicesStopWhileTheSessionIsAwayAndStartAgain)
{
    StartUpFixture f;
    f.delegate->applicationDidFinishLaunching();
    ASSERT_TRUE(f.components.eventTap->isEnabled());
    // The start-up has already recorded "clipboard start"; without clearing, the check after the
    // session's return would pass on that old entry.
    f.calls.clear();

    f.sim.session.send(SessionChange::resignedActive);
    EXPECT_FALSE(f.components.eventTap->isEnabled());
    EXPECT_TRUE(f.components.eventTap->isInstalled()) << "stopping leaves the tap installed";
    EXPECT_TRUE(f.calls.contains(QStringLiteral("clipboard stop")));

    f.sim.session.send(SessionChange::becameActive);
    EXPECT_TRUE(f.components.eventTap->isEnabled());
    EXPECT_TRUE(f.calls.contains(QStringLiteral("clipboard start")));

    f.sim.session.send(SessionChange::didWake);
    // The last entry is compared, so the wake must be the most recent thing the session change
    // caused.
    EXPECT_EQ(f.calls.last(), QStringLiteral("wake"));
}

TEST(Relaunch, ARevokedPermissionRelaunchesExactlyOnce)
{
    StartUpFixture f;
    f.delegate->applicationDidFinishLaunching();
    // The loss of access can be noticed in two ways: by timed work during the three seconds, and
    // through the direct call below. Together they must lead to one launch and one termination.
    f.sim.accessibility.setTrusted(false);  // the devices' access changed
    f.sim.scheduler.advance(3s);
    f.delegate->handleAccessibilityPermissionRevoked();
    const auto launches = f.sim.launcher.launches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0]->request.program, QStringLiteral("/bin/sh"));
    // With sh -c, the first argument after the script becomes $0, so the program's path is passed
    // as data and never pasted into the script. kill -0 sends no signal and only tells whether the
    // process exists; the loop asks every 0.2 seconds until 4242 is gone.
    EXPECT_EQ(launches[0]->request.arguments,
              (QStringList{QStringLiteral("-c"),
                           QStringLiteral("while kill -0 4242 2>/dev/null; do sleep 0.2; done; exec \"$0\""),
                           QStringLiteral("/opt/tervalin/bin/tervalin")}));
    EXPECT_EQ(f.terminations, 1);
    // A relaunch takes the tap out altogether, whereas a session going away only disables it.
    EXPECT_FALSE(f.components.eventTap->isInstalled());
}

TEST(Relaunch, AFailedLaunchKeepsTheProgramRunning)
{
    StartUpFixture f;
    // The program may ask to terminate only once its successor has been launched; ending after a
    // failed launch would leave the user with nothing running.
    f.sim.launcher.failNextLaunch(QStringLiteral("no shell"));
    f.delegate->relaunchForAccessibility();
    EXPECT_EQ(f.terminations, 0);
}

TEST(Relaunch, TheScriptWaitsForTheProcessAndRunsExactlyItsPath)
{
    QTemporaryDir folder;
    // The folder name holds a space, both kinds of quote and a command substitution. If the shell
    // ever expanded it, a file named pwned would appear.
    const QString dir = folder.path() + QStringLiteral("/a b'c\"$(touch pwned)");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString program = dir + QStringLiteral("/tervalin $(x)");
    const QString marker = folder.path() + QStringLiteral("/ran");
    ASSERT_TRUE(writeAll(program, QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8()));
    // exec needs the owner's execute permission, which a newly written file does not have.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Stands in for the old program: a process that lives for 0.6 seconds, long enough to look for
    // the marker while it is still running.
    QProcess waitedFor;
    waitedFor.start(QStringLiteral("sleep"), {QStringLiteral("0.6")});
    ASSERT_TRUE(waitedFor.waitForStarted());
    QProcess script;
    // Sets where a stray "touch pwned" would leave its file, which is the place checked at the
    // end.
    script.setWorkingDirectory(folder.path());
    script.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), AppDelegate::relaunchScript(waitedFor.processId()), program});
    ASSERT_TRUE(script.waitForStarted());
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(marker)) << "not before the process has ended";
    // This also lets Qt collect the ended child. A process that has ended but was not collected
    // still exists for kill -0, and the script would go on waiting.
    waitedFor.waitForFinished();
    // exec replaces the shell with the program, so the script has finished only when the program
    // has, and the marker is complete by then.
    ASSERT_TRUE(script.waitForFinished(5000));
    EXPECT_EQ(readAll(marker), QByteArray("started\n"));
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/pwned")))
        << "the path is never run as shell text";
}

TEST(Reopen, ShowsTheHomeWindowOnlyWhenNoWindowIsVisible)
{
    struct Case {
        const char* name;
        // The one top-level widget shown besides the program's own; none when empty.
        std::optional<Qt::WindowFlags> flags;
        bool minimized;
        // Also decides the expected return value, which is the opposite: false when the home
        // window had to be shown, true when a visible window was left as it is.
        bool showsHome;
    };
    const Case cases[] = {
        {"nothing shown", std::nullopt, false, true},
        {"a window", Qt::Window, false, false},
        {"a dialog", Qt::Dialog, false, false},
        {"a minimized window", Qt::Window, true, true},
        {"a tool panel", Qt::Tool | Qt::FramelessWindowHint, false, true},
        // What the system tray embeds for the status item's icon: a top-level window that no
        // window manager ever frames.
        {"the tray icon's window", Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint, false,
         true},
    };
    StartUpFixture f;
    f.delegate->applicationDidFinishLaunching();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that each case's widget is destroyed before the next; one
        // left visible would change the later answers. A QWidget can be neither copied nor moved,
        // hence emplace().
        std::optional<QWidget> window;
        if (c.flags) {
            window.emplace(nullptr, *c.flags);
            window->resize(22, 22);
            if (c.minimized)
                window->showMinimized();
            else
                window->show();
        }
        // Drops the home window that the start-up or an earlier case recorded.
        f.calls.clear();
        EXPECT_EQ(f.delegate->applicationShouldHandleReopen(), !c.showsHome);
        EXPECT_EQ(f.calls, c.showsHome ? QStringList{QStringLiteral("home window")} : QStringList{});
    }
}

TEST(OpenFiles, LocalImagesOpenInTheEditorAndOthersAreNamedInOneAlert)
{
    QTemporaryDir folder;
    const QString image = folder.path() + QStringLiteral("/shot.png");
    QImage pixels(4, 4, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(image));
    // Named like an image but filled with text, so it can be refused only for its content.
    const QString notImage = folder.path() + QStringLiteral("/notes.png");
    ASSERT_TRUE(writeAll(notImage, "not an image"));
    // The colon in the name has to survive the trip into a URL and back, as the message must show
    // the path unchanged.
    const QString missing = folder.path() + QStringLiteral("/Notes:draft.png");

    StartUpFixture f;
    // Handed over before the start-up ended: read at once, opened once it has.
    EXPECT_EQ(f.delegate->openUrls({QUrl::fromLocalFile(image)}), QStringList{});
    EXPECT_FALSE(f.calls.contains(QStringLiteral("editor ") + image));
    f.delegate->applicationDidFinishLaunching();
    EXPECT_TRUE(f.calls.contains(QStringLiteral("editor ") + image));

    f.calls.clear();
    // Six URLs, two of which can be opened. The same image given twice opens twice, one failure
    // does not stop the files after it, and the failures keep the order of the URLs.
    const QStringList failures = f.delegate->openUrls(
        {QUrl(QStringLiteral("https://example.com/a.png")), QUrl::fromLocalFile(notImage),
         QUrl::fromLocalFile(image), QUrl::fromLocalFile(missing), QUrl::fromLocalFile(folder.path()),
         QUrl::fromLocalFile(image)});
    EXPECT_EQ(f.calls, (QStringList{QStringLiteral("editor ") + image, QStringLiteral("editor ") + image}));
    const QStringList expected{
        QStringLiteral("Could not open \"https://example.com/a.png\": only files on this computer open."),
        QStringLiteral("Could not open \"%1\": it is no image, or not in a format that can be read.").arg(notImage),
        QStringLiteral("Could not open \"%1\": there is no such file.").arg(missing),
        QStringLiteral("Could not open \"%1\": it is a folder.").arg(folder.path()),
    };
    EXPECT_EQ(failures, expected);
    EXPECT_TRUE(f.sim.alerts.shown.empty()) << "the caller has its answer before the alert";
    // The alert is shown on this later turn, and all four failures share it: the title counts them
    // and the text is the returned lines joined by line breaks.
    QCoreApplication::processEvents();
    ASSERT_EQ(f.sim.alerts.shown.size(), 1u);
    EXPECT_EQ(f.sim.alerts.shown[0].title, QStringLiteral("4 files could not be opened"));
    EXPECT_EQ(f.sim.alerts.shown[0].text, expected.join(u'\n'));
}

// A file that does not open as an image says why: cut short, or over the size limits.
TEST(OpenFiles, AnImageThatCannotBeOpenedIsNamedWithWhy)
{
    QTemporaryDir folder;
    QImage pixels(64, 48, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(pixels.save(&buffer, "PNG"));
    }
    QByteArray huge;
    {
        QBuffer buffer(&huge);
        buffer.open(QIODevice::WriteOnly);
        // One pixel over the limit in width and only one pixel high, at one bit per pixel: the
        // image breaks the size rule while taking just a few kilobytes.
        ASSERT_TRUE(QImage(kMaxImageSide + 1, 1, QImage::Format_Mono).save(&buffer, "PNG"));
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // Half of the first file still begins with a PNG header, so it is reported as damaged and not
    // as no image. The second is complete, and only its side of 32769 against the limit of 32768
    // keeps it out.
    const std::vector<Case> cases = {
        {"cut.png", png.left(png.size() / 2), "the image data is damaged or incomplete."},
        {"huge.png", huge, "the image is 32769 × 1 pixels; images up to 32768 pixels a side can be opened."},
    };
    StartUpFixture f;
    f.delegate->applicationDidFinishLaunching();
    f.calls.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeAll(path, c.bytes));
        // Each case must produce one alert of its own, so the previous one is removed before
        // counting.
        f.sim.alerts.shown.clear();
        // The reason is read as UTF-8 because of the multiplication sign in the size message. For
        // a single file, the returned line and the alert's text are the same.
        const QString line = QStringLiteral("Could not open \"%1\": %2").arg(path, QString::fromUtf8(c.reason));
        EXPECT_EQ(f.delegate->openUrls({QUrl::fromLocalFile(path)}), QStringList{line});
        QCoreApplication::processEvents();
        ASSERT_EQ(f.sim.alerts.shown.size(), 1u);
        EXPECT_EQ(f.sim.alerts.shown[0].text, line);
    }
    // Checked once after both cases: neither file may have reached the editor, even though each
    // was named in an alert.
    EXPECT_TRUE(f.calls.filter(QStringLiteral("editor ")).isEmpty());
}

}  // namespace
