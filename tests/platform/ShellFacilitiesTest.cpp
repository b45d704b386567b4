/*
 * Checks the feed-driven updater, the login entry and the opening of files and folders. The
 * updater tests run against simulated alerts, workspace, log and network; their fetch functions
 * answer at once, so a check has finished by the time the call returns and its results are read on
 * the next line. The autostart and workspace tests write real desktop files and scripts and have
 * them started, so they wait with a time limit for a marker file or an answer. Tests that change
 * the current directory or the environment put it back, because the whole process shares both.
 */
#include "platform/loginitem/linux/XdgAutostart.h"
#include "platform/updater/FeedUpdater.h"
#include "platform/workspace/linux/LinuxWorkspace.h"
#include "support/TempRoot.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Keeps what the updater tells its delegate. A failed check calls neither method, so an empty
// found together with none at 0 is how the tests below recognise a failure.
struct Reports final : UpdaterDelegate {
    void updaterDidFindValidUpdate(const QString& version) override { found << version; }
    void updaterDidNotFindUpdate() override { ++none; }
    QStringList found;
    int none = 0;
};

// The order of the members matters: sim refers into fixture, and the updater takes references to
// sim's parts and lambdas that use the lists, so updater is declared last, built last and
// destroyed first. The lambdas capture this, so a fixture must stay where it was built. The feed's
// answer is fixed at construction, while package and the settings of sim can still be changed
// until the check runs.
struct FeedFixture {
    explicit FeedFixture(Result<QByteArray> answer,
                         QString url = QStringLiteral("https://updates.tervalin.app/feed.json"))
        : updater(
              {.feedUrl = std::move(url),
               .appName = QStringLiteral("Tervalin"),
               .runningVersion = QStringLiteral("1.2.3"),
               .productSite = QUrl(QStringLiteral("https://tervalin.app/")),
               .logSubsystem = QStringLiteral("t"),
               .architecture = QStringLiteral("amd64"),
               .homeFolder = fixture.root.filePath(QStringLiteral("home"))},
              [this, answer](const QUrl& requested, std::function<void(Result<QByteArray>)> done) {
                  // Noted before it is answered, so a test can also prove that no request was made
                  // at all.
                  fetched << requested;
                  done(answer);
              },
              [this](const QUrl& requested, std::function<void(Result<QByteArray>)> done) {
                  downloaded << requested;
                  // Read when the download happens and not when the fixture is built, so a test
                  // assigns package afterwards.
                  done(package);
              },
              sim.alerts, sim.workspace, sim.systemLog)
    {
        updater.start(reports);
    }
    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    Reports reports;
    QList<QUrl> fetched;
    QList<QUrl> downloaded;
    Result<QByteArray> package = QByteArray();
    FeedUpdater updater;
};

// A feed of version 2.0 with packages for the architectures named, each at
// https://dl.tervalin.app/<arch>.deb with the SHA-256 of `bytes`.
QByteArray feedWithPackages(const QStringList& architectures, const QByteArray& bytes)
{
    // One digest serves every entry because all packages are announced with the same bytes. In hex
    // it has 64 digits; the table below shows that a digest of 63 is refused.
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    QByteArrayList entries;
    for (const QString& architecture : architectures)
        entries << "\"" + architecture.toUtf8() + "\": {\"url\": \"https://dl.tervalin.app/" +
                       architecture.toUtf8() + ".deb\", \"sha256\": \"" + digest + "\"}";
    // The raw string leaves two objects open, the feed and its packages, and the last piece closes
    // both. The separator goes between entries only, so two architectures give one comma and an
    // empty list would still be valid JSON with an empty packages object.
    return R"({"version": "2.0", "downloadPage": "https://tervalin.app/download", "packages": {)" +
           entries.join(", ") + "}}";
}

TEST(FeedUpdater, ComparesTheFeedsVersionWithTheRunningOne)
{
    // Outside the comparison itself, a feed is taken whole or not at all: a bad package entry
    // makes the check fail although version 2.0 is newer. A well-formed package for another
    // architecture does no harm, since the update can still be had from the download page.
    struct Case {
        const char* name;
        Result<QByteArray> body;
        int found;
        int none;
    };
    const Case cases[] = {
        {"newer", QByteArray(R"({"version": "1.10"})"), 1, 0},
        {"newer by a part the running version lacks", QByteArray(R"({"version": "1.2.3.1"})"), 1, 0},
        {"equal with a missing part", QByteArray(R"({"version": "1.2.3.0"})"), 0, 1},
        {"older", QByteArray(R"({"version": "1.2"})"), 0, 1},
        {"malformed JSON", QByteArray(R"({"version": )"), 0, 0},
        {"version not dotted numbers", QByteArray(R"({"version": "2.0-beta"})"), 0, 0},
        {"not an object", QByteArray(R"(["2.0"])"), 0, 0},
        {"with a package", feedWithPackages({QStringLiteral("arm64")}, "deb"), 1, 0},
        {"packages not an object", QByteArray(R"({"version": "2.0", "packages": []})"), 0, 0},
        {"a package without sha256",
         QByteArray(R"({"version": "2.0", "packages": {"amd64": {"url": "https://dl.tervalin.app/a.deb"}}})"),
         0, 0},
        {"a package over http",
         QByteArray(R"({"version": "2.0", "packages": {"amd64": {"url": "http://dl.tervalin.app/a.deb", )"
                    R"("sha256": "0000000000000000000000000000000000000000000000000000000000000000"}}})"),
         0, 0},
        {"a sha256 of 63 digits",
         QByteArray(R"({"version": "2.0", "packages": {"amd64": {"url": "https://dl.tervalin.app/a.deb", )"
                    R"("sha256": "000000000000000000000000000000000000000000000000000000000000000"}}})"),
         0, 0},
        {"the request failed (404, untrusted certificate)",
         Result<QByteArray>(Error{QStringLiteral("HTTP 404")}), 0, 0},
    };
    for (const Case& c : cases) {
        // A new fixture for each case starts the counts at zero, so found and none can be compared
        // with the table directly.
        FeedFixture f(c.body);
        f.updater.checkForUpdatesInBackground();
        EXPECT_EQ(f.reports.found.size(), c.found) << c.name;
        EXPECT_EQ(f.reports.none, c.none) << c.name;
        EXPECT_TRUE(f.sim.alerts.shown.empty()) << c.name << ": a background check shows nothing";
    }
}

// Takes the way through networkFetch and the simulated network, which the fixture's own lambdas
// bypass, to see how an HTTP answer becomes a result. The 404 case carries a body announcing
// version 9, so a reader that ignored the status would report an update.
TEST(FeedUpdater, ReadsTheFeedThroughTheNetwork)
{
    struct Case {
        const char* name;
        SimNetworkAnswer answer;
        int found;
        int none;
    };
    const auto answer = [](int status, QByteArray body) {
        return SimNetworkAnswer{
            .status = status, .headers = {}, .body = std::move(body), .error = {}, .delay = {}};
    };
    const Case cases[] = {
        {"newer", answer(200, R"({"version": "1.3"})"), 1, 0},
        {"equal", answer(200, R"({"version": "1.2.3"})"), 0, 1},
        {"older", answer(200, R"({"version": "1.1.9"})"), 0, 1},
        {"malformed", answer(200, R"({"version": 1.3})"), 0, 0},
        {"404", answer(404, R"({"version": "9"})"), 0, 0},
        {"transport error",
         SimNetworkAnswer{
             .status = 0,
             .headers = {},
             .body = {},
             .error = NetworkError{NetworkErrorKind::certificate, QStringLiteral("certificate not trusted")},
             .delay = {}},
         0, 0},
    };
    for (const Case& c : cases) {
        SimFixture fixture;
        SimPlatform& sim = *fixture.sim;
        sim.network.answer(c.answer);
        // Both factories get a function that is handed work to run. These run it in place, so the
        // answer arrives inside the check and no event loop has to turn. The architecture and the
        // home folder are left out because a background check here downloads no package.
        FeedUpdater updater(
            {.feedUrl = QStringLiteral("https://updates.tervalin.app/feed.json"),
             .appName = QStringLiteral("Tervalin"),
             .runningVersion = QStringLiteral("1.2.3"),
             .productSite = QUrl(QStringLiteral("https://tervalin.app/")),
             .logSubsystem = QStringLiteral("t")},
            FeedUpdater::networkFetch(sim.network, [](std::function<void()> work) { work(); }),
            FeedUpdater::networkDownload(sim.network, [](std::function<void()> work) { work(); }), sim.alerts,
            sim.workspace, sim.systemLog);
        Reports reports;
        updater.start(reports);
        updater.checkForUpdatesInBackground();
        const std::vector<NetworkRequest> requests = sim.network.requests();
        // Fatal, because the next lines index the first request. The count also shows that start
        // makes no request of its own and that a failed check is not repeated at once.
        ASSERT_EQ(requests.size(), 1u) << c.name;
        EXPECT_EQ(requests[0].method, QByteArray("GET")) << c.name;
        EXPECT_EQ(requests[0].url, QStringLiteral("https://updates.tervalin.app/feed.json")) << c.name;
        EXPECT_EQ(reports.found.size(), c.found) << c.name;
        EXPECT_EQ(reports.none, c.none) << c.name;
        EXPECT_TRUE(sim.alerts.shown.empty()) << c.name;
        const QList<SystemLogEntry> entries = sim.systemLog.recentEntries(QStringLiteral("t"), TimePoint{});
        const bool failureLogged =
            std::any_of(entries.begin(), entries.end(), [](const SystemLogEntry& entry) {
                return entry.level == SystemLogLevel::Error &&
                       entry.message.startsWith(u"Update check failed");
            });
        // The sum is 0 exactly when the check failed: the 404 gives 0 + 0 and needs an error
        // entry, while a newer version gives 1 + 0 and must have none. As a background check shows
        // no alert, the log is where its failure can be found.
        EXPECT_EQ(failureLogged, c.found + c.none == 0) << c.name;
    }
}

TEST(FeedUpdater, AUserCheckShowsItsDialogs)
{
    {
        // The literal needs a delimiter of its own: the display version ends in a parenthesis
        // followed by a quote, which would close a plain raw string in the middle of the feed.
        FeedFixture f(QByteArray(R"json({"version": "2.0", "displayVersion": "2.0 (Spring)",
                                     "downloadPage": "https://tervalin.app/download"})json"));
        f.updater.checkForUpdates(nullptr);
        ASSERT_EQ(f.sim.alerts.shown.size(), 1u);
        EXPECT_EQ(f.sim.alerts.shown[0].title, QStringLiteral("Update Available"));
        EXPECT_EQ(f.sim.alerts.shown[0].text,
                  QStringLiteral("Version 2.0 (Spring) of Tervalin is available"));
        EXPECT_EQ(f.sim.alerts.shown[0].buttons,
                  (QStringList{QStringLiteral("Open Download Page"), QStringLiteral("Later")}));
        // No answer was set for the alert, and yet the page opens: the simulated alerts then act
        // as if the first button had been pressed.
        EXPECT_EQ(f.sim.workspace.openedUrls,
                  QList<QUrl>{QUrl(QStringLiteral("https://tervalin.app/download"))});
        // The delegate hears the display version, as the dialog does. The comparison has to rest
        // on the plain 2.0, because "2.0 (Spring)" is not made of dotted numbers.
        EXPECT_EQ(f.reports.found, QStringList{QStringLiteral("2.0 (Spring)")});
    }
    {
        FeedFixture f(QByteArray(R"({"version": "1.2.3"})"));
        f.updater.checkForUpdates(nullptr);
        ASSERT_EQ(f.sim.alerts.shown.size(), 1u);
        EXPECT_EQ(f.sim.alerts.shown[0].title, QStringLiteral("You're up to date"));
        EXPECT_EQ(f.sim.alerts.shown[0].text, QStringLiteral("Tervalin 1.2.3 is the newest version."));
    }
    {
        // The error's message becomes the alert's text unchanged, so whatever a fetch function
        // reports is read by the user as it stands.
        FeedFixture f(Result<QByteArray>(Error{QStringLiteral("The server's certificate was not accepted")}));
        f.updater.checkForUpdates(nullptr);
        ASSERT_EQ(f.sim.alerts.shown.size(), 1u);
        EXPECT_EQ(f.sim.alerts.shown[0].title, QStringLiteral("Update check failed"));
        EXPECT_EQ(f.sim.alerts.shown[0].text, QStringLiteral("The server's certificate was not accepted"));
    }
}

// "Download and Install" checks the bytes against the feed's SHA-256, saves them under a free
// name in the Downloads folder (else the home folder) and hands the file to the desktop.
TEST(FeedUpdater, APackageIsCheckedSavedAndHandedToTheDesktop)
{
    const QByteArray bytes = "!<arch>\npackage";
    // The fields up to fileManager describe the situation a case sets up; those from savedAs on
    // are what must come of it.
    struct Case {
        const char* name;
        QStringList architectures;  // in the feed
        int answer;                 // to "Update Available"
        Result<QByteArray> download;
        bool downloadsFolder;
        bool nameTaken;
        bool defaultHandler;
        bool fileManager;
        const char* savedAs;  // relative to the fixture's root; empty: nothing saved
        bool openedPage;
        const char* secondAlert;  // empty: none
    };
    const Result<QByteArray> good(bytes);
    // This download succeeds as a request but does not have the announced digest, so it reaches
    // the comparison and has to be turned down there.
    const Result<QByteArray> other(QByteArray("something else"));
    const Result<QByteArray> refused(Error{QStringLiteral("HTTP 404")});
    const QStringList amd64{QStringLiteral("amd64"), QStringLiteral("arm64")};
    const QStringList arm64Only{QStringLiteral("arm64")};
    // The answer is a button's index, and its meaning depends on the feed: with a package, 0
    // downloads, 1 opens the page and 2 is Later; without one, 0 already opens the page. The
    // file's name is put together from the application's name in lower case, the version and the
    // architecture, as in tervalin_2.0_amd64.deb. When that is taken, a number goes before the
    // extension, giving "tervalin_2.0_amd64 2.deb".
    const Case cases[] = {
        {"opened with the desktop's installer", amd64, 0, good, true, false, true, true,
         "dl/tervalin_2.0_amd64.deb", false, ""},
        {"a taken name", amd64, 0, good, true, true, true, true, "dl/tervalin_2.0_amd64 2.deb", false, ""},
        {"no Downloads folder", amd64, 0, good, false, false, true, true, "home/tervalin_2.0_amd64.deb",
         false, ""},
        {"no handler: shown in the file manager", amd64, 0, good, true, false, false, true,
         "dl/tervalin_2.0_amd64.deb", false, ""},
        {"neither: an alert names the file", amd64, 0, good, true, false, false, false,
         "dl/tervalin_2.0_amd64.deb", false, "Package Downloaded"},
        {"other bytes than announced", amd64, 0, other, true, false, true, true, "", false,
         "Download failed"},
        {"the download failed", amd64, 0, refused, true, false, true, true, "", false, "Download failed"},
        {"the download page instead", amd64, 1, good, true, false, true, true, "", true, ""},
        {"later", amd64, 2, good, true, false, true, true, "", false, ""},
        {"no package for this architecture", arm64Only, 0, good, true, false, true, true, "", true, ""},
    };
    for (const Case& c : cases) {
        FeedFixture f(feedWithPackages(c.architectures, bytes));
        const QDir root(f.fixture.root.path());
        // Both folders exist in every case, so the fallback to the home folder is caused by the
        // workspace naming no Downloads folder and not by a directory that is absent.
        ASSERT_TRUE(root.mkpath(QStringLiteral("home")) && root.mkpath(QStringLiteral("dl")));
        if (c.downloadsFolder)
            f.sim.workspace.downloads = root.filePath(QStringLiteral("dl"));
        if (c.nameTaken) {
            // Its content differs from the package's, so that overwriting it would show in the
            // comparison further down.
            ASSERT_TRUE(writeAll(root.filePath(QStringLiteral("dl/tervalin_2.0_amd64.deb")), "older"));
        }
        f.sim.workspace.hasDefaultHandler = c.defaultHandler;
        f.sim.workspace.hasFileManager = c.fileManager;
        f.package = c.download;
        // This one answer goes to the "Update Available" alert; a second alert, where there is
        // one, just informs the user.
        f.sim.alerts.answers = {c.answer};
        f.updater.checkForUpdates(nullptr);

        ASSERT_GE(f.sim.alerts.shown.size(), 1u) << c.name;
        // The fixture tells the updater that it runs on amd64, so a package is offered only by a
        // feed that lists this architecture.
        const bool offered = c.architectures.contains(QStringLiteral("amd64"));
        EXPECT_EQ(f.sim.alerts.shown[0].buttons.size(), offered ? 3 : 2) << c.name;
        EXPECT_EQ(f.sim.alerts.shown[0].buttons.first(),
                  offered ? QStringLiteral("Download and Install") : QStringLiteral("Open Download Page"))
            << c.name;
        // Both conditions are needed: the case with arm64 alone also answers 0, but there the
        // first button opens the page, so nothing may be downloaded.
        const bool downloads = offered && c.answer == 0;
        EXPECT_EQ(f.downloaded, downloads
                                    ? QList<QUrl>{QUrl(QStringLiteral("https://dl.tervalin.app/amd64.deb"))}
                                    : QList<QUrl>{})
            << c.name;
        EXPECT_EQ(f.sim.workspace.openedUrls.isEmpty(), !c.openedPage) << c.name;

        // Only the announced bytes are ever kept, and an existing file stays as it was.
        QStringList saved;
        // Searches both folders by content and not by name, so a package saved in the wrong folder
        // or under an unexpected name shows up as well. The file that took the name holds "older"
        // and is therefore not listed.
        for (const QString& folder : {QStringLiteral("dl"), QStringLiteral("home")})
            for (const QString& name : QDir(root.filePath(folder)).entryList(QDir::Files))
                if (readAll(root.filePath(folder + u'/' + name)) == bytes)
                    saved << folder + u'/' + name;
        const QString savedAs = QString::fromUtf8(c.savedAs);
        EXPECT_EQ(saved, savedAs.isEmpty() ? QStringList() : QStringList{savedAs}) << c.name;
        if (c.nameTaken) {
            EXPECT_EQ(readAll(root.filePath(QStringLiteral("dl/tervalin_2.0_amd64.deb"))),
                      QByteArray("older"));
        }
        // Hidden files are counted too, because a temporary file may have a name that starts with
        // a dot. A taken name gives 1 + 1 = 2 files, a package saved in the home folder gives 0 +
        // 0, and so does a refused download.
        EXPECT_EQ(QDir(root.filePath(QStringLiteral("dl"))).entryList(QDir::Files | QDir::Hidden).size(),
                  (c.nameTaken ? 1 : 0) + (savedAs.startsWith(u"dl/") ? 1 : 0))
            << c.name << ": no temporary file is left";

        // With nothing saved this is no package's path, which is why the conditions below look at
        // savedAs before they use it.
        const QString path = root.filePath(savedAs);
        EXPECT_EQ(f.sim.workspace.opened,
                  !savedAs.isEmpty() && c.defaultHandler ? QStringList{path} : QStringList())
            << c.name;
        // The ways of handing over the file come in a fixed order: the default handler, then the
        // file manager, then an alert. A file manager that is present must stay unused when a
        // handler took the file, so at most one of opened and selected has an entry.
        EXPECT_EQ(f.sim.workspace.selected, !savedAs.isEmpty() && !c.defaultHandler && c.fileManager
                                                ? QStringList{path}
                                                : QStringList())
            << c.name;
        const QString secondAlert = QString::fromUtf8(c.secondAlert);
        // Fatal, since the second alert is read by its index below.
        ASSERT_EQ(f.sim.alerts.shown.size(), secondAlert.isEmpty() ? 1u : 2u) << c.name;
        if (!secondAlert.isEmpty()) {
            EXPECT_EQ(f.sim.alerts.shown[1].title, secondAlert) << c.name;
            // Of the second alerts, "Package Downloaded" is the one that comes with a saved file.
            // Nothing else has shown the user where that file is, so its text must hold the full
            // path.
            if (!savedAs.isEmpty()) {
                EXPECT_TRUE(f.sim.alerts.shown[1].text.contains(path)) << c.name;
            }
        }
    }
}

// In place of a page it does not accept, the updater opens the product's site from its settings,
// and the update itself is still offered. The last address has the right scheme but no host, so a
// test of the scheme alone would let it through.
TEST(FeedUpdater, OnlyAnHttpsDownloadPageIsOpened)
{
    for (const char* page :
         {"http://tervalin.app/download", "file:///etc/passwd", "javascript:alert(1)", "https://"}) {
        FeedFixture f(QByteArray(R"({"version": "9", "downloadPage": ")") + page + "\"}");
        f.updater.checkForUpdates(nullptr);
        EXPECT_EQ(f.sim.workspace.openedUrls, QList<QUrl>{QUrl(QStringLiteral("https://tervalin.app/"))})
            << page;
    }
}

TEST(FeedUpdater, WithoutAnHttpsFeedNothingIsFetched)
{
    // A build without a feed checks nothing and logs nothing; asked by the user, it says where
    // updates come from. A feed that is not https is a failure.
    struct Case {
        QString url;
        // An http address still counts as a feed that is checked. The user then sees the failure,
        // where a build without any feed explains where its updates come from.
        bool checks;
        const char* alertTitle;
        bool logged;
    };
    for (const Case& c :
         {Case{QString(), false, "Updates Come with the Package", false},
          Case{QStringLiteral("http://updates.tervalin.app/feed.json"), true, "Update check failed", true}}) {
        FeedFixture f(QByteArray(R"({"version": "9"})"), c.url);
        EXPECT_EQ(f.updater.checksForUpdates(), c.checks) << c.url.toStdString();
        // The background check runs first, while no alert has been shown, so that the single alert
        // counted after the user's check can only be from that one.
        f.updater.checkForUpdatesInBackground();
        EXPECT_TRUE(f.fetched.isEmpty()) << c.url.toStdString();
        EXPECT_TRUE(f.reports.found.isEmpty());
        EXPECT_TRUE(f.sim.alerts.shown.empty()) << "a background check shows nothing";
        f.updater.checkForUpdates(nullptr);
        ASSERT_EQ(f.sim.alerts.shown.size(), 1u);
        EXPECT_EQ(f.sim.alerts.shown[0].title, QString::fromLatin1(c.alertTitle));
        EXPECT_EQ(f.sim.alerts.shown[0].style, c.logged ? AlertStyle::warning : AlertStyle::informational);
        // Read after both checks, so the build without a feed has to stay silent in the log for
        // the user's check as well as for the one in the background.
        EXPECT_EQ(f.sim.systemLog.recentEntries(QStringLiteral("t"), {}).empty(), !c.logged)
            << c.url.toStdString();
    }
}

TEST(XdgAutostart, WritesAnEntryThatStartsExactlyTheProgram)
{
    QTemporaryDir config;
    SimFixture fixture;
    // Spaces, both kinds of quotes, a command substitution, backquotes and a backslash have a
    // meaning in an Exec line or in a shell. If one of them were not escaped, the entry would
    // start something else or nothing.
    const QString program = config.path() + QStringLiteral("/bin dir/it's \"$(x)\" `y` \\z");
    // The configuration folder is a temporary one, so the login entries of whoever runs the tests
    // stay untouched.
    XdgAutostart autostart(config.path(), QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("Tervalin"),
                           program, fixture.sim->preferences);
    QList<bool> seen;
    // Kept in a variable until the end so that both later changes are seen. The first call comes
    // from observe itself and reports false, as no entry exists yet; enabling and disabling then
    // make the list false, true, false.
    Subscription subscription = autostart.observe([&](bool enabled) { seen << enabled; });
    EXPECT_EQ(seen, QList<bool>{false}) << "the current value at once";

    ASSERT_TRUE(autostart.setEnabled(true).ok());
    EXPECT_TRUE(autostart.isEnabled());
    EXPECT_EQ(autostart.entryPath(),
              config.path() + QStringLiteral("/autostart/com.tervalin.Tervalin.desktop"));

    // The desktop's own launcher (GLib's) starts exactly the program from the entry.
    const QString marker = config.path() + QStringLiteral("/started");
    // The program is created only now, so setEnabled has written the entry without needing the
    // file to be there.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
    ASSERT_TRUE(writeAll(program, QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8()));
    // A newly written file has no execute permission, and without it the launcher could not start
    // the script.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess launcher;
    launcher.start(QStringLiteral("gio"), {QStringLiteral("launch"), autostart.entryPath()});
    ASSERT_TRUE(launcher.waitForFinished(10000));
    EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    QElapsedTimer waited;
    waited.start();
    // The launcher can return before the started program has done its work, so its exit code
    // proves little about the marker. The loop gives the program up to five seconds.
    while (!QFile::exists(marker) && waited.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(readAll(marker), QByteArray("started\n"));

    ASSERT_TRUE(autostart.setEnabled(false).ok());
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));
    EXPECT_EQ(seen, (QList<bool>{false, true, false}));

    // The entry is already gone at this point, and the migration still records in the preferences
    // that it has been done.
    autostart.migrateIfNeeded();
    EXPECT_TRUE(fixture.sim->preferences.boolValue(QString::fromLatin1(XdgAutostart::kMigratedKey)));
}

}  // namespace

namespace {

// A desktop file is started whatever its name: one that starts with "-" reaches "gio launch"
// as a file, never as an option.
TEST(LinuxWorkspace, ADesktopFileIsLaunchedWhateverItsName)
{
    // The desktop files are started with this tool, so without it the test could say nothing about
    // the workspace.
    if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
        GTEST_SKIP() << "gio is not installed";
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // The first two cases pass bare file names, which are looked up in the current directory; it
    // therefore has to be the folder in which the desktop files are written.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    struct Case {
        const char* name;
        QString path;  // as given to open()
    } cases[] = {
        {"relative, starting with -", QStringLiteral("-x.desktop")},
        {"relative, starting with --", QStringLiteral("--help.desktop")},
        {"absolute", dir.filePath(QStringLiteral("plain.desktop"))},
    };
    LinuxWorkspace workspace;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // A marker for each case, ran-0 to ran-2, keeps the command of an earlier desktop file
        // from passing for that of a later one.
        const QString marker = dir.filePath(QStringLiteral("ran-%1").arg(i));
        ASSERT_TRUE(writeAll(dir.filePath(QFileInfo(c.path).fileName()),
                             "[Desktop Entry]\nType=Application\nName=Probe\nExec=touch " +
                                 QFile::encodeName(marker) + "\n"))
            << c.name;
        // A true answer says that the launch was accepted. Whether the command really ran is seen
        // from the marker, which may appear later.
        EXPECT_TRUE(workspace.open(c.path)) << c.name;
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(marker) && waited.elapsed() < 20000)
            QThread::msleep(10);
        EXPECT_TRUE(QFileInfo::exists(marker)) << c.name << ": the desktop file's command did not run";
    }
    // Done before the temporary directory is removed at the end of the scope, so the process is
    // not left in a directory that no longer exists.
    QDir::setCurrent(before);
}

// Without a file manager on the session bus, the folder opens with the desktop's application
// for folders; with none registered, the answer is false, so the caller never says the folder
// was opened when it was not.
TEST(LinuxWorkspace, SelectInFileManagerSaysWhetherAFolderOpened)
{
    if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
        GTEST_SKIP() << "gio is not installed";
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    const QString config = dir.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/applications")));
    ASSERT_TRUE(QDir().mkpath(config));
    const QString item = dir.filePath(QStringLiteral("report.zip"));
    ASSERT_TRUE(writeAll(item, "zip"));
    const QString marker = dir.filePath(QStringLiteral("opened"));
    const QStringList names{QStringLiteral("XDG_DATA_HOME"), QStringLiteral("XDG_DATA_DIRS"),
                            QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_CONFIG_DIRS"),
                            QStringLiteral("DBUS_SESSION_BUS_ADDRESS")};
    // Holds the values from before the changes below, for the loop at the end to put back.
    QHash<QString, QByteArray> saved;
    for (const QString& name : names)
        saved.insert(name, qgetenv(name.toLatin1().constData()));
    // The home and the system-wide search paths all lead to the test's own folders. An application
    // installed on the machine could otherwise open the folder, and the first answer would not be
    // false.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(data));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(config));
    // No bus, so no file manager answers there: gio open alone decides.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tervalin-test-bus");

    LinuxWorkspace workspace;
    // At this point the applications folder is still empty, so no desktop file can claim folders.
    EXPECT_FALSE(workspace.selectInFileManager(item)) << "no application opens folders";

    // The entry declares that it opens folders, and the list written next makes it the default for
    // them. The same workspace object is then asked again, so an answer kept from the first call
    // would fail the test.
    ASSERT_TRUE(writeAll(data + QStringLiteral("/applications/probe-files.desktop"),
                         "[Desktop Entry]\nType=Application\nName=Probe Files\nMimeType=inode/directory;\n"
                         "Exec=touch " + QFile::encodeName(marker) + "\n"));
    ASSERT_TRUE(writeAll(config + QStringLiteral("/mimeapps.list"),
                         "[Default Applications]\ninode/directory=probe-files.desktop\n"));
    EXPECT_TRUE(workspace.selectInFileManager(item));
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(marker) && waited.elapsed() < 20000)
        QThread::msleep(10);
    EXPECT_TRUE(QFileInfo::exists(marker)) << "the folder's application did not run";

    for (const QString& name : names) {
        // An unset variable reads as a null array and one set to nothing as an empty array that is
        // not null. Testing for null removes the former and restores the latter, where a test for
        // emptiness would mix them up.
        if (saved.value(name).isNull())
            qunsetenv(name.toLatin1().constData());
        else
            qputenv(name.toLatin1().constData(), saved.value(name));
    }
}

// A file is taken only when xdg-open says so: a started xdg-open that finds no handler is no
// success (the download's fallbacks must run then).
TEST(LinuxWorkspace, AFileIsTakenOnlyWhenTheOpenerSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // The search path is about to be replaced by a folder that holds at most the test's xdg-open.
    // This is why the scripts name /bin/sh and /bin/sleep in full.
    const QByteArray path = qgetenv("PATH");
    struct Case {
        const char* name;
        const char* opener;  // the body of a shell script named xdg-open; null: none on the PATH
        bool taken;
    } cases[] = {
        {"a handler took it", "exit 0", true},
        {"no handler for the type", "exit 3", false},
        {"the handler failed", "exit 4", false},
        {"no xdg-open", nullptr, false},
        {"the handler runs in the opener's place", "exec /bin/sleep 3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString script = bin + QStringLiteral("/xdg-open");
        // Removes the previous case's script; otherwise the case without an opener would still
        // find one.
        QFile::remove(script);
        if (c.opener) {
            // Before it acts out the case, the script writes down its first argument, so the path
            // it was given can be checked whatever its exit code.
            ASSERT_TRUE(writeAll(script, QByteArray("#!/bin/sh\necho \"$1\" >\"") +
                                             QFile::encodeName(dir.filePath(QStringLiteral("given"))) +
                                             "\"\n" + c.opener + "\n"));
            ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        qputenv("PATH", QFile::encodeName(bin));
        // The limit decides the last case: exec turns the script into a sleep of 3 seconds, which
        // is still running after 500 ms, and an opener that runs on past the limit counts as
        // having taken the file.
        LinuxWorkspace workspace(std::chrono::milliseconds(500));
        // Empty until the callback runs, which keeps "not answered yet" apart from the answer
        // false and lets the callback notice a second call.
        std::optional<bool> taken;
        workspace.openWithHandler(QStringLiteral("-x.deb"), [&](bool value) {
            EXPECT_FALSE(taken.has_value()) << "answered twice";
            taken = value;
        });
        QElapsedTimer waited;
        waited.start();
        // The answer may need the event loop, which nothing else turns during the test, so it is
        // turned here for at most ten seconds.
        while (!taken && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Comes before the fatal check, which would leave the function and pass the changed search
        // path on to later tests.
        qputenv("PATH", path);
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(*taken, c.taken);
        if (c.opener) {
            // Handed on as it was given, "-x.deb" would look like an option; as an absolute path
            // it begins with a slash. The line break that echo added is trimmed off first.
            EXPECT_EQ(readAll(dir.filePath(QStringLiteral("given"))).trimmed(),
                      QFile::encodeName(QDir::current().absoluteFilePath(QStringLiteral("-x.deb"))))
                << "the file's absolute path, never an option";
        }
    }
}

}  // namespace
