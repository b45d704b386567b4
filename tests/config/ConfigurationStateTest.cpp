#include "config/state/ConfigurationState.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/systemlog/SystemLog.h"

#include "DocumentTestSupport.h"
#include "support/SmallDisk.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

QByteArray fixtureFile(const char* name)
{
    return readAll(QStringLiteral(TERVALIN_TEST_DATA "/config/document/") + QString::fromUtf8(name));
}

Configuration withSpeedOf(Configuration configuration, const char* speed)
{
    configuration.schemes =
        schemesFrom((std::string(R"([{"pointer":{"speed":)") + speed + "}}]").c_str()).schemes;
    return configuration;
}

class ConfigurationStateTest : public ::testing::Test {
protected:
    SimFixture fixture;
    ConfigurationState state{fixture.platform()};

    QString path() const { return state.configurationPath(); }
    QString folder() const { return QFileInfo(path()).absolutePath(); }
    VirtualScheduler& clock() { return fixture.sim->scheduler; }
    const std::vector<AlertRequest>& alerts() const { return fixture.sim->alerts.shown; }

    void putFile(const QByteArray& bytes)
    {
        QDir().mkpath(folder());
        ASSERT_TRUE(writeAll(path(), bytes));
    }

    // The files beside the configuration file, other than itself.
    QStringList copies() const
    {
        QStringList names = QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        names.removeAll(QStringLiteral("tervalin.json"));
        return names;
    }

    // The messages logged at `level` (failures to save or keep a file are errors, the rest
    // information).
    QStringList logMessages(SystemLogLevel level = SystemLogLevel::Info) const
    {
        QStringList messages;
        const QString subsystem = AppInfoManager(fixture.sim->appInfo).bundleIdentifier();
        for (const SystemLogEntry& entry : fixture.sim->systemLog.recentEntries(subsystem, TimePoint{})) {
            EXPECT_EQ(entry.category, QStringLiteral("AppDelegate"));
            if (entry.level == level)
                messages << entry.message;
        }
        return messages;
    }

    Configuration withSpeed(const char* speed) const { return withSpeedOf(state.configuration(), speed); }
};

TEST_F(ConfigurationStateTest, FirstLaunchWritesTheDefaultFileWithoutAlert)
{
    QList<bool> loading;
    QObject::connect(&state, &ConfigurationState::loadingChanged, [&loading](bool on) { loading << on; });
    state.loadConfiguration();

    const Configuration written = configurationFrom(readAll(path()).constData());
    EXPECT_TRUE(written.schemes.isEmpty());
    EXPECT_TRUE(readAll(path()).contains(("\"$schema\" : \"" + state.schemaReference() + "\"").toUtf8()));
    EXPECT_EQ(state.schemaReference(),
              QStringLiteral("https://tervalin.app/") + AppInfoManager(fixture.sim->appInfo).appVersion());
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(state.loading());
    EXPECT_EQ(loading, (QList<bool>{true, false}));
    EXPECT_TRUE(
        logMessages().contains(QStringLiteral("No configuration file found, try creating a default one")));
    EXPECT_FALSE(state.isSavePending());
}

TEST_F(ConfigurationStateTest, CommentedFileThatNeedsNoNormalisingIsPublishedAndLeftAlone)
{
    const QByteArray original = fixtureFile("commented.json");
    putFile(original);
    int published = 0;
    QObject::connect(&state, &ConfigurationState::configurationChanged, [&published] { ++published; });

    state.loadConfiguration();
    clock().advance(1s);

    EXPECT_EQ(published, 1);
    EXPECT_EQ(state.configuration().schemes.size(), 2);
    EXPECT_EQ(state.configuration().jsonSchema, state.schemaReference()) << "the file's $schema is not read";
    EXPECT_EQ(readAll(path()), original) << "comments and layout stay";
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_TRUE(alerts().empty());
    EXPECT_TRUE(
        logMessages().contains(QStringLiteral("applyDefaultButtonMappingsIfNeeded called (deprecated)")));
}

TEST_F(ConfigurationStateTest, NormalisedFileIsRewrittenAtOnceAndTheOriginalKept)
{
    const QByteArray original = fixtureFile("two-generic-mice.json");
    putFile(original);

    state.loadConfiguration();

    const Configuration onDisk = configurationFrom(readAll(path()).constData());
    EXPECT_EQ(onDisk.schemes, state.configuration().schemes);
    EXPECT_EQ(
        schemesText(onDisk),
        schemesText(schemesFrom(
            R"([{"if":{"device":{"category":"mouse"}},"scrolling":{"reverse":true},"pointer":{"speed":0.2}},
                                        {"if":{"app":"com.example.editor"}}])")));
    EXPECT_FALSE(state.isSavePending()) << "written at once, not debounced";
    const QStringList kept = copies();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].startsWith(QStringLiteral("tervalin.json.before-normalising-")))
        << kept[0].toStdString();
    EXPECT_EQ(readAll(folder() + QLatin1Char('/') + kept[0]), original);

    state.loadConfiguration();
    EXPECT_EQ(copies().size(), 1) << "a file that is already normal is not copied again";
}

TEST_F(ConfigurationStateTest, UnreadableFileKeepsTheConfigurationAndTheUsersText)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::string alertPrefix;
    } cases[] = {
        {"syntax error", fixtureFile("trailing-comma.json"),
         "Failed to load the configuration: Invalid JSON: "},
        {"not UTF-8", QByteArray("{\"schemes\": [], \"x\": \"\xFF\"}"),
         "Failed to load the configuration: Unsupported encoding, expected UTF-8"},
        {"decoding error", QByteArray(R"({"schemes": [{"if": 3}]})"),
         "Failed to load the configuration: Type mismatch: expected Dictionary at schemes.Index 0.if"},
    };
    for (const Case& c : cases) {
        SimFixture local;
        ConfigurationState store(local.platform());
        const QString file = store.configurationPath();
        QDir().mkpath(QFileInfo(file).absolutePath());

        // A configuration in force with a save still pending when the broken file is loaded.
        ASSERT_TRUE(writeAll(file, R"({"schemes":[{"pointer":{"speed":0.6}}]})"));
        store.loadConfiguration();
        const Configuration before = store.configuration();
        store.setConfiguration(before);
        ASSERT_TRUE(store.isSavePending());

        ASSERT_TRUE(writeAll(file, c.bytes));
        store.loadConfiguration();
        local.sim->scheduler.advance(1s);

        ASSERT_EQ(local.sim->alerts.shown.size(), 1u) << c.name;
        EXPECT_TRUE(local.sim->alerts.shown[0].title.toStdString().starts_with(c.alertPrefix))
            << c.name << ": " << local.sim->alerts.shown[0].title.toStdString();
        EXPECT_EQ(store.configuration(), before) << c.name;
        EXPECT_FALSE(store.loading()) << c.name;
        EXPECT_EQ(readAll(file), c.bytes) << c.name << ": the pending save was cancelled";

        QDir dir(QFileInfo(file).absolutePath());
        const QStringList kept = dir.entryList({QStringLiteral("tervalin.json.unreadable-*")}, QDir::Files);
        ASSERT_EQ(kept.size(), 1) << c.name;
        EXPECT_EQ(readAll(dir.filePath(kept[0])), c.bytes) << c.name;

        // Reloading the same broken file adds no second copy...
        store.loadConfiguration();
        EXPECT_EQ(dir.entryList({QStringLiteral("tervalin.json.unreadable-*")}, QDir::Files), kept) << c.name;
        // ...unless the user has removed that copy meanwhile: then the reload keeps a new one.
        ASSERT_TRUE(QFile::remove(dir.filePath(kept[0])));
        local.sim->scheduler.advance(1s);  // a later stamp
        store.loadConfiguration();
        const QStringList keptAgain =
            dir.entryList({QStringLiteral("tervalin.json.unreadable-*")}, QDir::Files);
        ASSERT_EQ(keptAgain.size(), 1) << c.name;
        // A later change replaces the file, and the copy stays.
        store.setConfiguration(before);
        local.sim->scheduler.advance(1s);
        EXPECT_EQ(configurationFrom(readAll(file).constData()).schemes, before.schemes) << c.name;
        EXPECT_EQ(readAll(dir.filePath(keptAgain[0])), c.bytes) << c.name;
    }
}

TEST_F(ConfigurationStateTest, ABurstOfChangesIsWrittenOnce200MillisecondsAfterTheLast)
{
    for (const char* speed : {"0.1", "0.2", "0.3", "0.4", "0.5"}) {
        state.setConfiguration(withSpeed(speed));
        clock().advance(100ms);
        EXPECT_FALSE(QFileInfo::exists(path())) << "no write before the burst ends";
    }
    clock().advance(99ms);
    EXPECT_FALSE(QFileInfo::exists(path()));
    clock().advance(1ms);
    ASSERT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(configurationFrom(readAll(path()).constData()).schemes, withSpeed("0.5").schemes);
    EXPECT_FALSE(state.isSavePending());
    EXPECT_TRUE(logMessages().last().startsWith(QStringLiteral("Saving new configuration: $schema: ")));
}

TEST_F(ConfigurationStateTest, ChangesMadeWhileLoadingScheduleNoSave)
{
    putFile(fixtureFile("commented.json"));
    // An observer reacting to the load's own publication.
    bool reacted = false;
    QObject::connect(&state, &ConfigurationState::configurationChanged, &state, [&](const Configuration& c) {
        if (state.loading() && !reacted) {
            reacted = true;
            state.setConfiguration(c);
        }
    });
    state.loadConfiguration();
    EXPECT_TRUE(reacted);
    EXPECT_FALSE(state.isSavePending());
    clock().advance(1s);
    EXPECT_EQ(readAll(path()), fixtureFile("commented.json"));
}

TEST_F(ConfigurationStateTest, ReloadCancelsAPendingSave)
{
    putFile(fixtureFile("commented.json"));
    state.loadConfiguration();
    state.setConfiguration(withSpeed("0.9"));
    ASSERT_TRUE(state.isSavePending());

    state.loadConfiguration();
    EXPECT_FALSE(state.isSavePending());
    clock().advance(1s);
    EXPECT_EQ(readAll(path()), fixtureFile("commented.json"));
    EXPECT_EQ(state.configuration().schemes.size(), 2);
}

TEST_F(ConfigurationStateTest, FailedWritesAlertOncePerAttemptAndKeepTheConfiguration)
{
    // A file where the configuration folder should be.
    QDir().mkpath(QFileInfo(folder()).absolutePath());
    ASSERT_TRUE(writeAll(folder(), "in the way"));

    state.setConfiguration(withSpeed("0.3"));
    clock().advance(200ms);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(alerts()[0].title.startsWith(QStringLiteral("Failed to save the configuration: ")));
    EXPECT_EQ(state.configuration().schemes, withSpeed("0.3").schemes);

    clock().advance(1s);
    EXPECT_EQ(alerts().size(), 1u) << "nothing is retried";
    EXPECT_FALSE(state.saveConfiguration());
    EXPECT_EQ(alerts().size(), 2u);
    // While quitting a failure is only logged: an alert would keep the program from ending.
    EXPECT_FALSE(state.saveConfiguration(ConfigurationState::SaveFailure::logOnly));
    EXPECT_EQ(alerts().size(), 2u);
    // Each failure is in the log as an error, alerted or not.
    const QStringList errors = logMessages(SystemLogLevel::Error);
    EXPECT_EQ(errors.size(), 3) << errors.join(QLatin1Char('\n')).toStdString();
    for (const QString& message : errors)
        EXPECT_TRUE(message.startsWith(QStringLiteral("Failed to save the configuration: "))) << message.toStdString();
    EXPECT_FALSE(logMessages().join(QLatin1Char('\n')).contains(QStringLiteral("Failed to save")));
}

TEST_F(ConfigurationStateTest, RevealSelectsTheFileInTheFileManager)
{
    state.revealInFileManager();
    EXPECT_EQ(fixture.sim->workspace.selected, QStringList{path()});
    EXPECT_TRUE(path().endsWith(QStringLiteral("/home/.config/tervalin/tervalin.json")));
}

TEST(ConfigurationStateOnAFullDisk, AFailedSaveKeepsTheFileAndAlerts)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    SimPlatform sim(disk.path());
    ConfigurationState state(sim.platform);
    const QString file = state.configurationPath();
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QByteArray old = R"({"schemes":[{"pointer":{"speed":0.6}}]})";
    ASSERT_TRUE(writeAll(file, old));
    state.loadConfiguration();
    ASSERT_TRUE(sim.alerts.shown.empty());
    ASSERT_TRUE(disk.fill());

    Configuration changed = state.configuration();
    changed = withSpeedOf(changed, "0.9");
    state.setConfiguration(changed);
    sim.scheduler.advance(1s);

    ASSERT_EQ(sim.alerts.shown.size(), 1u);
    EXPECT_TRUE(sim.alerts.shown[0].title.startsWith(QStringLiteral("Failed to save the configuration: ")));
    EXPECT_TRUE(sim.alerts.shown[0].title.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << sim.alerts.shown[0].title.toStdString();
    EXPECT_EQ(readAll(file), old);
    EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("tervalin.json")})
        << "no temporary file is left behind";
    EXPECT_EQ(state.configuration(), changed) << "the change stays in force";
}

// A configuration that is no regular file, or a far too large one, is refused at once with the
// load alert and never replaced: later changes fail to save instead.
TEST(ConfigurationStateWithABadFile, IsRefusedAtOnceAndLeftAsItIs)
{
    enum class Make { fifo, linkToDevZero, large, linkToItself };
    struct Case {
        const char* name;
        Make make;
        const char* problem;  // after the file's name
    } cases[] = {
        {"FIFO", Make::fifo, " is not a regular file"},
        {"link to /dev/zero", Make::linkToDevZero, " is not a regular file"},
        {"100 MB file", Make::large, " is larger than 16 MB"},
        {"link to itself", Make::linkToItself, ": Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SimFixture fixture;
        ConfigurationState state(fixture.platform());
        const QString file = state.configurationPath();
        const QString folder = QFileInfo(file).absolutePath();
        QDir().mkpath(folder);
        switch (c.make) {
        case Make::fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            break;
        case Make::linkToDevZero:
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file));
            break;
        case Make::large: {
            QFile large(file);
            ASSERT_TRUE(large.open(QIODevice::WriteOnly));
            ASSERT_TRUE(large.resize(100 * 1024 * 1024));
            break;
        }
        case Make::linkToItself:
            ASSERT_EQ(::symlink("tervalin.json", QFile::encodeName(file).constData()), 0);
            break;
        }
        const Configuration before = state.configuration();
        const QFileInfo entryBefore(file);

        QElapsedTimer timer;
        timer.start();
        state.loadConfiguration();
        EXPECT_LT(timer.elapsed(), 2000) << c.name;

        ASSERT_EQ(fixture.sim->alerts.shown.size(), 1u) << c.name;
        const QString expected =
            QStringLiteral("Failed to load the configuration: %1%2").arg(file, QString::fromUtf8(c.problem));
        EXPECT_EQ(fixture.sim->alerts.shown[0].title, expected) << c.name;
        EXPECT_EQ(state.configuration(), before) << c.name;

        // A change cannot replace what the user put there.
        state.setConfiguration(withSpeedOf(before, "0.9"));
        fixture.sim->scheduler.advance(1s);
        ASSERT_EQ(fixture.sim->alerts.shown.size(), 2u) << c.name;
        EXPECT_TRUE(fixture.sim->alerts.shown[1].title.startsWith(QStringLiteral(
            "Failed to save the configuration: A copy of the existing file could not be kept")))
            << c.name;

        const QFileInfo entryAfter(file);
        EXPECT_EQ(entryAfter.isSymLink(), entryBefore.isSymLink()) << c.name;
        EXPECT_EQ(entryAfter.symLinkTarget(), entryBefore.symLinkTarget()) << c.name;
        EXPECT_EQ(entryAfter.size(), entryBefore.size()) << c.name;
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("tervalin.json")})
            << c.name << ": no copy, no temporary file";
    }
}

}  // namespace
