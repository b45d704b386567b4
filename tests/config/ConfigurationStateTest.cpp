#include "config/state/ConfigurationState.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/systemlog/SystemLog.h"

#include "DocumentTestSupport.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

QByteArray fixtureFile(const char* name)
{
    return readAll(QStringLiteral(TERVALIN_TEST_DATA "/config/document/") + QString::fromUtf8(name));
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

    QStringList logMessages() const
    {
        QStringList messages;
        const QString subsystem = AppInfoManager(fixture.sim->appInfo).bundleIdentifier();
        for (const SystemLogEntry& entry : fixture.sim->systemLog.recentEntries(subsystem, TimePoint{})) {
            EXPECT_EQ(entry.category, QStringLiteral("AppDelegate"));
            EXPECT_EQ(entry.level, SystemLogLevel::Info);
            messages << entry.message;
        }
        return messages;
    }

    Configuration withSpeed(const char* speed) const
    {
        Configuration configuration = state.configuration();
        configuration.schemes =
            schemesFrom((std::string(R"([{"pointer":{"speed":)") + speed + "}}]").c_str()).schemes;
        return configuration;
    }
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
}

TEST_F(ConfigurationStateTest, RevealSelectsTheFileInTheFileManager)
{
    state.revealInFileManager();
    EXPECT_EQ(fixture.sim->workspace.selected, QStringList{path()});
    EXPECT_TRUE(path().endsWith(QStringLiteral("/home/.config/tervalin/tervalin.json")));
}

}  // namespace
