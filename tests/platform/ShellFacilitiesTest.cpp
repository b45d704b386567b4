#include "platform/loginitem/linux/XdgAutostart.h"
#include "platform/updater/FeedUpdater.h"
#include "platform/workspace/linux/LinuxWorkspace.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct Reports final : UpdaterDelegate {
    void updaterDidFindValidUpdate(const QString& version) override { found << version; }
    void updaterDidNotFindUpdate() override { ++none; }
    QStringList found;
    int none = 0;
};

struct FeedFixture {
    explicit FeedFixture(Result<QByteArray> answer,
                         QString url = QStringLiteral("https://updates.tervalin.app/feed.json"))
        : updater(
              {.feedUrl = std::move(url),
               .appName = QStringLiteral("Tervalin"),
               .runningVersion = QStringLiteral("1.2.3"),
               .productSite = QUrl(QStringLiteral("https://tervalin.app/")),
               .logSubsystem = QStringLiteral("t")},
              [this, answer](const QUrl& requested, std::function<void(Result<QByteArray>)> done) {
                  fetched << requested;
                  done(answer);
              },
              sim.alerts, sim.workspace, sim.systemLog)
    {
        updater.start(reports);
    }
    SimFixture fixture;
    SimPlatform& sim = *fixture.sim;
    Reports reports;
    QList<QUrl> fetched;
    FeedUpdater updater;
};

TEST(FeedUpdater, ComparesTheFeedsVersionWithTheRunningOne)
{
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
        {"the request failed (404, untrusted certificate)",
         Result<QByteArray>(Error{QStringLiteral("HTTP 404")}), 0, 0},
    };
    for (const Case& c : cases) {
        FeedFixture f(c.body);
        f.updater.checkForUpdatesInBackground();
        EXPECT_EQ(f.reports.found.size(), c.found) << c.name;
        EXPECT_EQ(f.reports.none, c.none) << c.name;
        EXPECT_TRUE(f.sim.alerts.shown.empty()) << c.name << ": a background check shows nothing";
    }
}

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
        FeedUpdater updater(
            {.feedUrl = QStringLiteral("https://updates.tervalin.app/feed.json"),
             .appName = QStringLiteral("Tervalin"),
             .runningVersion = QStringLiteral("1.2.3"),
             .productSite = QUrl(QStringLiteral("https://tervalin.app/")),
             .logSubsystem = QStringLiteral("t")},
            FeedUpdater::networkFetch(sim.network, [](std::function<void()> work) { work(); }), sim.alerts,
            sim.workspace, sim.systemLog);
        Reports reports;
        updater.start(reports);
        updater.checkForUpdatesInBackground();
        const std::vector<NetworkRequest> requests = sim.network.requests();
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
        EXPECT_EQ(failureLogged, c.found + c.none == 0) << c.name;
    }
}

TEST(FeedUpdater, AUserCheckShowsItsDialogs)
{
    {
        FeedFixture f(QByteArray(R"json({"version": "2.0", "displayVersion": "2.0 (Spring)",
                                     "downloadPage": "https://tervalin.app/download"})json"));
        f.updater.checkForUpdates(nullptr);
        ASSERT_EQ(f.sim.alerts.shown.size(), 1u);
        EXPECT_EQ(f.sim.alerts.shown[0].title, QStringLiteral("Update Available"));
        EXPECT_EQ(f.sim.alerts.shown[0].text,
                  QStringLiteral("Version 2.0 (Spring) of Tervalin is available"));
        EXPECT_EQ(f.sim.alerts.shown[0].buttons,
                  (QStringList{QStringLiteral("Open Download Page"), QStringLiteral("Later")}));
        EXPECT_EQ(f.sim.workspace.openedUrls,
                  QList<QUrl>{QUrl(QStringLiteral("https://tervalin.app/download"))});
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
        FeedFixture f(Result<QByteArray>(Error{QStringLiteral("The server's certificate was not accepted")}));
        f.updater.checkForUpdates(nullptr);
        ASSERT_EQ(f.sim.alerts.shown.size(), 1u);
        EXPECT_EQ(f.sim.alerts.shown[0].title, QStringLiteral("Update check failed"));
        EXPECT_EQ(f.sim.alerts.shown[0].text, QStringLiteral("The server's certificate was not accepted"));
    }
}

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
    for (const QString& url : {QString(), QStringLiteral("http://updates.tervalin.app/feed.json")}) {
        FeedFixture f(QByteArray(R"({"version": "9"})"), url);
        f.updater.checkForUpdatesInBackground();
        EXPECT_TRUE(f.fetched.isEmpty()) << url.toStdString();
        EXPECT_TRUE(f.reports.found.isEmpty());
        f.updater.checkForUpdates(nullptr);
        ASSERT_EQ(f.sim.alerts.shown.size(), 1u);
        EXPECT_EQ(f.sim.alerts.shown[0].title, QStringLiteral("Update check failed"));
    }
}

TEST(XdgAutostart, WritesAnEntryThatStartsExactlyTheProgram)
{
    QTemporaryDir config;
    SimFixture fixture;
    const QString program = config.path() + QStringLiteral("/bin dir/it's \"$(x)\" `y` \\z");
    XdgAutostart autostart(config.path(), QStringLiteral("com.tervalin.Tervalin"), QStringLiteral("Tervalin"),
                           program, fixture.sim->preferences);
    QList<bool> seen;
    Subscription subscription = autostart.observe([&](bool enabled) { seen << enabled; });
    EXPECT_EQ(seen, QList<bool>{false}) << "the current value at once";

    ASSERT_TRUE(autostart.setEnabled(true).ok());
    EXPECT_TRUE(autostart.isEnabled());
    EXPECT_EQ(autostart.entryPath(),
              config.path() + QStringLiteral("/autostart/com.tervalin.Tervalin.desktop"));

    // The desktop's own launcher (GLib's) starts exactly the program from the entry.
    const QString marker = config.path() + QStringLiteral("/started");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).path()));
    ASSERT_TRUE(writeAll(program, QStringLiteral("#!/bin/sh\necho started > '%1'\n").arg(marker).toUtf8()));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess launcher;
    launcher.start(QStringLiteral("gio"), {QStringLiteral("launch"), autostart.entryPath()});
    ASSERT_TRUE(launcher.waitForFinished(10000));
    EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(marker) && waited.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(readAll(marker), QByteArray("started\n"));

    ASSERT_TRUE(autostart.setEnabled(false).ok());
    EXPECT_FALSE(QFile::exists(autostart.entryPath()));
    EXPECT_EQ(seen, (QList<bool>{false, true, false}));

    autostart.migrateIfNeeded();
    EXPECT_TRUE(fixture.sim->preferences.boolValue(QString::fromLatin1(XdgAutostart::kMigratedKey)));
}

}  // namespace

namespace {

// A desktop file is started whatever its name: one that starts with "-" reaches "gio launch"
// as a file, never as an option.
TEST(LinuxWorkspace, ADesktopFileIsLaunchedWhateverItsName)
{
    if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
        GTEST_SKIP() << "gio is not installed";
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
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
        const QString marker = dir.filePath(QStringLiteral("ran-%1").arg(i));
        ASSERT_TRUE(writeAll(dir.filePath(QFileInfo(c.path).fileName()),
                             "[Desktop Entry]\nType=Application\nName=Probe\nExec=touch " +
                                 QFile::encodeName(marker) + "\n"))
            << c.name;
        EXPECT_TRUE(workspace.open(c.path)) << c.name;
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(marker) && waited.elapsed() < 20000)
            QThread::msleep(10);
        EXPECT_TRUE(QFileInfo::exists(marker)) << c.name << ": the desktop file's command did not run";
    }
    QDir::setCurrent(before);
}

}  // namespace
