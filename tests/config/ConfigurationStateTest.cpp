/*
 * Checks how a configuration store loads, publishes, saves and refuses its JSON file, using real
 * files beneath a simulated platform. A test puts a file in place, loads it, and then looks at the
 * configuration in memory, the bytes on disk, the recorded alerts and the log. Changes are saved
 * after a delay that runs on the virtual scheduler, so a save happens when a test advances that
 * clock, and checking that nothing was written means advancing past the delay first. Background
 * loads and file watching need the real event loop, which those tests serve while they wait. A
 * file that could not be read blocks saving until a later load succeeds or finds no file.
 */
#include "config/state/ConfigurationState.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/systemlog/SystemLog.h"

#include "DocumentTestSupport.h"
#include "support/SmallDisk.h"
#include "support/TempRoot.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// Returns the raw bytes, so a test can write a fixture out and later compare the file byte for
// byte, comments and layout included.
QByteArray fixtureFile(const char* name)
{
    // The macro must expand to a string literal: it is joined to the folder name at compile time,
    // inside QStringLiteral.
    return readAll(QStringLiteral(TERVALIN_TEST_DATA "/config/document/") + QString::fromUtf8(name));
}

// Works on a copy and replaces the whole scheme list with one scheme, leaving the other fields as
// they were. The result can therefore be compared by its schemes whatever configuration it started
// from. The speed is spliced in unquoted, so it has to be a JSON number: "0.9" gives
// [{"pointer":{"speed":0.9}}].
Configuration withSpeedOf(Configuration configuration, const char* speed)
{
    // The joined std::string is a temporary that lives until the end of this statement, long
    // enough for the parser to read its c_str().
    configuration.schemes =
        schemesFrom((std::string(R"([{"pointer":{"speed":)") + speed + "}}]").c_str()).schemes;
    return configuration;
}

class ConfigurationStateTest : public ::testing::Test {
protected:
    // Declared before the store because members are destroyed in reverse order: the platform the
    // store was built on has to outlive it.
    SimFixture fixture;
    ConfigurationState state{fixture.platform()};

    QString path() const { return state.configurationPath(); }
    // Derived from the file's path, so the tests follow wherever the store decides to keep its
    // file.
    QString folder() const { return QFileInfo(path()).absolutePath(); }
    VirtualScheduler& clock() { return fixture.sim->scheduler; }
    // The list grows over a whole test and is not cleared between steps, so the expected counts
    // are running totals.
    const std::vector<AlertRequest>& alerts() const { return fixture.sim->alerts.shown; }

    void putFile(const QByteArray& bytes)
    {
        // The folder need not exist before the first load or save, and writing a file does not
        // create it.
        QDir().mkpath(folder());
        // A failed ASSERT in a helper returns from the helper alone; the test that called it
        // carries on, already marked as failed.
        ASSERT_TRUE(writeAll(path(), bytes));
    }

    // The files beside the configuration file, other than itself.
    QStringList copies() const
    {
        // Hidden entries are listed too, so that a leftover dot-file would count as a copy;
        // sorting by name makes the order predictable.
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
            // Checked for entries of both levels, before the filter below, so each test that reads
            // the log also verifies the category the store logs under.
            EXPECT_EQ(entry.category, QStringLiteral("AppDelegate"));
            if (entry.level == level)
                messages << entry.message;
        }
        return messages;
    }

    // Starts from the configuration in force at the time of the call, so as an expected value it
    // follows the store; just the schemes are fixed by the argument.
    Configuration withSpeed(const char* speed) const { return withSpeedOf(state.configuration(), speed); }
};

TEST_F(ConfigurationStateTest, FirstLaunchWritesTheDefaultFileWithoutAlert)
{
    QList<bool> loading;
    // Connected before the load so that both edges are seen. The synchronous load has to report
    // true and then false before it returns.
    QObject::connect(&state, &ConfigurationState::loadingChanged, [&loading](bool on) { loading << on; });
    state.loadConfiguration();

    const Configuration written = configurationFrom(readAll(path()).constData());
    EXPECT_TRUE(written.schemes.isEmpty());
    // The spaces around the colon belong to the pretty-printed layout the default file is written
    // in; a compact file would fail here.
    EXPECT_TRUE(readAll(path()).contains(("\"$schema\" : \"" + state.schemaReference() + "\"").toUtf8()));
    EXPECT_EQ(state.schemaReference(),
              QStringLiteral("https://tervalin.app/") + AppInfoManager(fixture.sim->appInfo).appVersion());
    EXPECT_TRUE(alerts().empty());
    EXPECT_FALSE(state.loading());
    EXPECT_EQ(loading, (QList<bool>{true, false}));
    EXPECT_TRUE(
        logMessages().contains(QStringLiteral("No configuration file found, try creating a default one")));
    // The default file was already on disk without the clock having moved, so the load wrote it
    // directly instead of going through the delayed save.
    EXPECT_FALSE(state.isSavePending());
}

TEST_F(ConfigurationStateTest, CommentedFileThatNeedsNoNormalisingIsPublishedAndLeftAlone)
{
    const QByteArray original = fixtureFile("commented.json");
    putFile(original);
    int published = 0;
    QObject::connect(&state, &ConfigurationState::configurationChanged, [&published] { ++published; });

    state.loadConfiguration();
    // Well past the 200 ms save delay: had the load scheduled a save, it would have replaced the
    // commented text by now.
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
    // Disk and memory must agree: what was rewritten is the normalised form that was published,
    // not a second interpretation of the file.
    EXPECT_EQ(onDisk.schemes, state.configuration().schemes);
    EXPECT_EQ(
        schemesText(onDisk),
        schemesText(schemesFrom(
            R"([{"if":{"device":{"category":"mouse"}},"scrolling":{"reverse":true},"pointer":{"speed":0.2}},
                                        {"if":{"app":"com.example.editor"}}])")));
    EXPECT_FALSE(state.isSavePending()) << "written at once, not debounced";
    const QStringList kept = copies();
    // Asserted, not merely expected, because kept[0] is read next and an empty list has no first
    // element.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(kept[0].startsWith(QStringLiteral("tervalin.json.before-normalising-")))
        << kept[0].toStdString();
    EXPECT_EQ(readAll(folder() + QLatin1Char('/') + kept[0]), original);

    // Reads the file the first load wrote. Normalising has to be idempotent, or each start would
    // rewrite the file and add another copy.
    state.loadConfiguration();
    EXPECT_EQ(copies().size(), 1) << "a file that is already normal is not copied again";
}

TEST_F(ConfigurationStateTest, UnreadableFileIsKeptAndNeverWrittenUntilItReadsAgain)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::string problem;  // after "Failed to load the configuration: <file>: "
    } cases[] = {
        {"syntax error", fixtureFile("trailing-comma.json"),
         "Invalid JSON: Unexpected ']' at line 4, column 3"},
        {"not UTF-8", QByteArray("{\"schemes\": [],\n  \"x\": \"\xFF\"}"),
         "Unsupported encoding, expected UTF-8, at line 2, column 9"},
        {"decoding error", QByteArray(R"({"schemes": [{"if": 3}]})"),
         "Type mismatch: expected Dictionary at schemes.Index 0.if"},
    };
    // Each case gets a platform and store of its own, so alerts, copies and the clock start from
    // nothing and the counts below need no offset.
    for (const Case& c : cases) {
        SimFixture local;
        ConfigurationState store(local.platform());
        const QString file = store.configurationPath();
        QDir dir(QFileInfo(file).absolutePath());
        QDir().mkpath(dir.path());
        // Reads the folder again at each call, so the same lambda can count copies before and
        // after a reload or a removal.
        const auto kept = [&] { return dir.entryList({QStringLiteral("tervalin.json.unreadable-*")}, QDir::Files); };

        // A configuration in force with a save still pending when the broken file is loaded.
        ASSERT_TRUE(writeAll(file, R"({"schemes":[{"pointer":{"speed":0.6}}]})"));
        store.loadConfiguration();
        const Configuration before = store.configuration();
        // Setting a configuration equal to the one in force still schedules a save. That gives the
        // broken load a pending save to cancel.
        store.setConfiguration(before);
        ASSERT_TRUE(store.isSavePending());

        ASSERT_TRUE(writeAll(file, c.bytes));
        store.loadConfiguration();
        // Without the cancellation the pending save would fire here and overwrite the broken file
        // with the old configuration. The single alert expected below also shows that no save was
        // attempted and refused.
        local.sim->scheduler.advance(1s);

        ASSERT_EQ(local.sim->alerts.shown.size(), 1u) << c.name;
        ASSERT_EQ(kept().size(), 1) << c.name;
        const QString copy = dir.filePath(kept()[0]);
        EXPECT_EQ(readAll(copy), c.bytes) << c.name;
        const AlertRequest& alert = local.sim->alerts.shown[0];
        EXPECT_EQ(alert.title.toStdString(),
                  "Failed to load the configuration: " + file.toStdString() + ": " + c.problem)
            << c.name;
        EXPECT_EQ(alert.text, QStringLiteral("%1 is left as it is until it can be read. A copy of its text is kept in %2.")
                                  .arg(file, copy))
            << c.name;
        // The refusal holds the bare problem; the file name and the "Failed to load" wording
        // belong to the alert title.
        EXPECT_EQ(store.refusal(), QString::fromStdString(c.problem)) << c.name;
        EXPECT_EQ(store.configuration(), before) << c.name;
        EXPECT_TRUE(store.isInForce()) << c.name << ": the configuration read before stays in force";
        EXPECT_FALSE(store.loading()) << c.name;
        EXPECT_EQ(readAll(file), c.bytes) << c.name << ": the pending save was cancelled";

        // Reloading the same broken file adds no second copy...
        store.loadConfiguration();
        EXPECT_EQ(kept(), QStringList{QFileInfo(copy).fileName()}) << c.name;
        // ...unless the user has removed that copy meanwhile: then the reload keeps a new one.
        ASSERT_TRUE(QFile::remove(copy));
        local.sim->scheduler.advance(1s);  // a later stamp
        store.loadConfiguration();
        ASSERT_EQ(kept().size(), 1) << c.name;

        // A change is not written over the file, neither by the debounced save nor at quit.
        const std::size_t alertsBefore = local.sim->alerts.shown.size();
        store.setConfiguration(withSpeedOf(before, "0.9"));
        local.sim->scheduler.advance(1s);
        ASSERT_EQ(local.sim->alerts.shown.size(), alertsBefore + 1) << c.name;
        EXPECT_EQ(local.sim->alerts.shown.back().title,
                  QStringLiteral("Failed to save the configuration: %1 could not be read and is left as it is: "
                                 "fix it, then reload the configuration.")
                      .arg(file))
            << c.name;
        // Called directly, without the delay, as a quit would do. The refusal has to hold in the
        // save itself and not just in the scheduling.
        EXPECT_FALSE(store.saveConfiguration(ConfigurationState::SaveFailure::logOnly)) << c.name;
        EXPECT_EQ(readAll(file), c.bytes) << c.name;

        // Once it reads again it is the file in force, and saves go to it.
        ASSERT_TRUE(writeAll(file, R"({"schemes":[{"pointer":{"speed":0.2}}]})"));
        store.loadConfiguration();
        EXPECT_FALSE(store.refusal()) << c.name;
        store.setConfiguration(withSpeedOf(store.configuration(), "0.3"));
        local.sim->scheduler.advance(1s);
        // Built from the configuration read before the failure, which is fine because withSpeedOf
        // replaces every scheme and schemes are all that is compared.
        EXPECT_EQ(configurationFrom(readAll(file).constData()).schemes, withSpeedOf(before, "0.3").schemes) << c.name;
        EXPECT_EQ(kept().size(), 1) << c.name << ": the copy stays";
    }
}

// The user fixes the refused file in place while the program runs: the program offers to
// reload it, and whether they take the offer or quit, their fix is what is on disk.
TEST_F(ConfigurationStateTest, AFixMadeInPlaceIsOfferedForReloadAndSurvivesQuit)
{
    const QByteArray fixed = R"({"schemes":[{"pointer":{"speed":0.4}}]})";
    // Both answers go through the same steps; the outcome on disk must not depend on the answer,
    // though the state in memory does.
    for (const bool reload : {false, true}) {
        SimFixture local;
        ConfigurationState store(local.platform());
        const QString file = store.configurationPath();
        QDir().mkpath(QFileInfo(file).absolutePath());
        ASSERT_TRUE(writeAll(file, fixtureFile("trailing-comma.json")));
        store.loadConfiguration();
        ASSERT_TRUE(store.refusal());
        // Unlike a store that had already read a good file, this one has nothing to fall back on,
        // so its first refused load leaves no configuration in force.
        ASSERT_FALSE(store.isInForce());
        // Something in the program changes the configuration meanwhile: its save is refused.
        store.setConfiguration(withSpeedOf(store.configuration(), "0.9"));
        local.sim->scheduler.advance(1s);
        // One alert for the refused load and one for the refused save. The offer to reload comes
        // after these two.
        ASSERT_EQ(local.sim->alerts.shown.size(), 2u);

        // As an editor saves: a new file renamed over the old one.
        ASSERT_TRUE(writeAll(file + QStringLiteral(".new"), fixed));
        // The system call is used because QFile::rename does not replace an existing file. The
        // name now refers to a new inode, so a watch tied to the old file alone would not see the
        // fix.
        ASSERT_EQ(::rename(QFile::encodeName(file + QStringLiteral(".new")).constData(),
                           QFile::encodeName(file).constData()),
                  0);
        // The answer is the index of the button to press: 0 for Reload, 1 for Not Now, in the
        // order checked below. It is set after the first two alerts so that the offer is the one
        // to use it.
        local.sim->alerts.answers = {reload ? 0 : 1};
        // Searches by title because the load and save alerts are already in the list, so its mere
        // size says nothing about the offer.
        const auto offered = [&] {
            return std::any_of(local.sim->alerts.shown.begin(), local.sim->alerts.shown.end(),
                               [](const AlertRequest& alert) { return alert.title.contains(QStringLiteral("changed")); });
        };
        // Two clocks are involved: the change to the file is noticed in real time through the
        // event loop, while scheduled work runs on virtual time. Each poll therefore also advances
        // the scheduler.
        EXPECT_TRUE(waitServing([&] {
            local.sim->scheduler.advance(100ms);
            return offered();
        }, 5))
            << "reload " << reload;
        const AlertRequest& offer = *std::find_if(
            local.sim->alerts.shown.begin(), local.sim->alerts.shown.end(),
            [](const AlertRequest& alert) { return alert.title.contains(QStringLiteral("changed")); });
        EXPECT_EQ(offer.title, QStringLiteral("The configuration file %1 has changed. Reload it?").arg(file));
        EXPECT_EQ(offer.buttons, (QStringList{QStringLiteral("Reload"), QStringLiteral("Not Now")}));

        // Taken, the offer reloads on a worker, as the start does.
        ASSERT_TRUE(waitServing([&] { return !store.loading(); }, 10));
        if (reload) {
            EXPECT_FALSE(store.refusal());
            EXPECT_TRUE(store.isInForce());
            EXPECT_EQ(store.configuration().schemes, withSpeedOf(store.configuration(), "0.4").schemes);
        } else {
            // The file is readable by now, but declining means it was not read again, so the
            // earlier refusal stands.
            EXPECT_TRUE(store.refusal());
        }
        // Quitting writes only what is pending, and never over a refused file.
        if (store.isSavePending())
            (void)store.saveConfiguration(ConfigurationState::SaveFailure::logOnly);
        EXPECT_EQ(readAll(file), fixed) << "reload " << reload;

        // The next start reads the fix.
        ConfigurationState next(local.platform());
        next.loadConfiguration();
        EXPECT_TRUE(next.isInForce());
        EXPECT_EQ(next.configuration().schemes, withSpeedOf(next.configuration(), "0.4").schemes);
    }
}

// What is in force, and what is refused, as loads succeed and fail.
TEST(ConfigurationStateReadState, DefaultsOnlyWhenThereIsNoFile)
{
    struct Case {
        const char* name;
        // An empty list and a list holding one nullptr are different cases: the first makes no
        // load at all, the second makes one load with no file present.
        std::vector<const char*> files;  // loaded in turn; nullptr: no file
        // Independent of `refused`: when a broken file follows a readable one, both are true,
        // because the earlier configuration stays in force while the file is refused.
        bool inForce;
        bool refused;
    } cases[] = {
        {"never loaded", {}, false, false},
        {"no file", {nullptr}, true, false},
        {"a readable file", {R"({"schemes":[]})"}, true, false},
        {"an unreadable file first", {"{"}, false, true},
        {"an unreadable file after a readable one", {R"({"schemes":[]})", "{"}, true, true},
        {"fixed after an unreadable one", {"{", R"({"schemes":[]})"}, true, false},
        {"removed after an unreadable one", {"{", nullptr}, true, false},
    };
    for (const Case& c : cases) {
        SimFixture fixture;
        ConfigurationState state(fixture.platform());
        int announced = 0;
        QObject::connect(&state, &ConfigurationState::readStateChanged, [&] { ++announced; });
        QDir().mkpath(QFileInfo(state.configurationPath()).absolutePath());
        for (const char* text : c.files) {
            // Needed before the nullptr entries, which must find no file even after an earlier
            // step has written one.
            QFile::remove(state.configurationPath());
            if (text) {
                ASSERT_TRUE(writeAll(state.configurationPath(), text));
            }
            state.loadConfiguration();
        }
        EXPECT_EQ(state.isInForce(), c.inForce) << c.name;
        EXPECT_EQ(state.refusal().has_value(), c.refused) << c.name;
        // The signal must have fired if a load changed either answer and must stay silent when
        // nothing was loaded. How often it fires is left open.
        EXPECT_EQ(announced > 0, c.inForce || c.refused) << c.name;
    }
}

// A compact file just under the size limit, which the pretty form would take over it, goes
// through a change and a restart: the program reads back what it wrote.
TEST_F(ConfigurationStateTest, AFileJustUnderTheLimitSurvivesAChangeAndARestart)
{
    QByteArray text = R"({"schemes":[)";
    const QByteArray end = "]}";
    // Has no end condition of its own; the size check below breaks out before a scheme that would
    // not fit is appended.
    for (int i = 0;; ++i) {
        const QByteArray scheme =
            (i ? "," : "") + QStringLiteral(R"({"if":{"app":"com.example.app%1"},"pointer":{"speed":0.5},)"
                                            R"("scrolling":{"reverse":false,"speed":1.5}})")
                                 .arg(i)
                                 .toUtf8();
        // Counts the closing "]}" as well, so the finished text is at most the limit less 512
        // bytes: small enough to load, yet with no room for the indentation of the pretty form.
        if (text.size() + scheme.size() + end.size() > kMaxConfigurationBytes - 512)
            break;
        text += scheme;
    }
    text += end;
    putFile(text);
    state.loadConfiguration();
    ASSERT_FALSE(state.refusal());
    const qsizetype count = state.configuration().schemes.size();

    Configuration changed = state.configuration();
    // Shorter than the scheme it replaces, and the number of schemes stays the same, so just the
    // layout chosen for writing could push the file over the limit.
    changed.schemes.front() = schemeFrom(R"({"if":{"app":"com.example.app0"},"scrolling":{"reverse":true}})");
    state.setConfiguration(changed);
    clock().advance(1s);
    EXPECT_TRUE(alerts().empty());
    // The save must choose a form that fits. A larger file would be refused at the next load, and
    // the user would lose a configuration the program wrote itself.
    EXPECT_LE(QFileInfo(path()).size(), kMaxConfigurationBytes);

    ConfigurationState next(fixture.platform());
    next.loadConfiguration();
    EXPECT_FALSE(next.refusal());
    ASSERT_EQ(next.configuration().schemes.size(), count);
    EXPECT_EQ(next.configuration().schemes.front(), changed.schemes.front());
}

TEST_F(ConfigurationStateTest, ABurstOfChangesIsWrittenOnce200MillisecondsAfterTheLast)
{
    for (const char* speed : {"0.1", "0.2", "0.3", "0.4", "0.5"}) {
        state.setConfiguration(withSpeed(speed));
        // Each change comes before the 200 ms have run out and restarts the wait. The changes fall
        // at 0, 100, 200, 300 and 400 ms, and the loop ends at 500 ms.
        clock().advance(100ms);
        EXPECT_FALSE(QFileInfo::exists(path())) << "no write before the burst ends";
    }
    // Brings the clock to 599 ms, which is 199 ms after the last change; the final millisecond
    // below completes the 200.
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
            // Set before the call, not after: if setConfiguration publishes again, this observer
            // is entered a second time while the store is still loading, and the flag ends the
            // recursion.
            reacted = true;
            state.setConfiguration(c);
        }
    });
    state.loadConfiguration();
    EXPECT_TRUE(reacted);
    EXPECT_FALSE(state.isSavePending());
    clock().advance(1s);
    // The reaction came from the load and not from the user, so saving it would have replaced the
    // commented text with a plain rewrite.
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
    // Two schemes are those of the file; the unsaved change had one. Reloading therefore discards
    // the change in memory as well as its save.
    EXPECT_EQ(state.configuration().schemes.size(), 2);
}

TEST_F(ConfigurationStateTest, FailedWritesAlertOncePerAttemptAndKeepTheConfiguration)
{
    // A file where the configuration folder should be.
    QDir().mkpath(QFileInfo(folder()).absolutePath());
    // With a plain file under the folder's name the folder cannot be created, so the save fails
    // for root too, which a permission bit would not achieve.
    ASSERT_TRUE(writeAll(folder(), "in the way"));

    state.setConfiguration(withSpeed("0.3"));
    // Exactly the save delay, so the one attempt falls due here and the further second below would
    // reveal a retry.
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
    // One from the delayed save and two from the direct calls, while the alerts number two because
    // the last call was told to log alone.
    EXPECT_EQ(errors.size(), 3) << errors.join(QLatin1Char('\n')).toStdString();
    for (const QString& message : errors)
        EXPECT_TRUE(message.startsWith(QStringLiteral("Failed to save the configuration: "))) << message.toStdString();
    // Failures go to the error level and are not repeated among the informational messages.
    EXPECT_FALSE(logMessages().join(QLatin1Char('\n')).contains(QStringLiteral("Failed to save")));
}

// A configuration folder the user made read-only stays read-only; a save then fails and says
// why (the superuser, whom no mode stops, only sees the folder left alone).
TEST_F(ConfigurationStateTest, AFolderTheUserMadeReadOnlyIsLeftAsItIs)
{
    // Needs no normalising, so loading leaves these bytes alone and the comparison at the end can
    // expect them unchanged.
    putFile(R"({"schemes":[]})");
    state.loadConfiguration();
    const QByteArray native = QFile::encodeName(folder());
    // Owner may list and enter the folder but not create files in it, which stops the temporary
    // file a save begins with. The mode is put back at the end so the folder can be emptied again.
    ASSERT_EQ(::chmod(native.constData(), 0500), 0);
    state.setConfiguration(withSpeed("0.3"));
    clock().advance(1s);

    struct stat entry {};
    ASSERT_EQ(::stat(native.constData(), &entry), 0);
    // The mask keeps the permission bits and drops the file type. A save that loosened the mode to
    // get its file written would show here.
    EXPECT_EQ(entry.st_mode & 07777, 0500u);
    if (::geteuid() != 0) {
        ASSERT_EQ(alerts().size(), 1u);
        // The reason is compared through strerror, so the expected text follows the system's own
        // wording for EACCES.
        EXPECT_EQ(alerts()[0].title, QStringLiteral("Failed to save the configuration: Cannot create a temporary "
                                                    "file for %1: %2")
                                         .arg(path(), QString::fromLocal8Bit(std::strerror(EACCES))));
        EXPECT_EQ(readAll(path()), QByteArray(R"({"schemes":[]})"));
    }
    ::chmod(native.constData(), 0700);
}

TEST_F(ConfigurationStateTest, RevealSelectsTheFileInTheFileManager)
{
    // Nothing has been loaded or saved, so the path is handed to the file manager without the file
    // having been created first.
    state.revealInFileManager();
    EXPECT_EQ(fixture.sim->workspace.selected, QStringList{path()});
    EXPECT_TRUE(path().endsWith(QStringLiteral("/home/.config/tervalin/tervalin.json")));
}

// The start's load: read and decoded on a worker, published on the main thread, refused as
// the synchronous load refuses; a store that goes meanwhile waits for the worker and gets nothing.
TEST(ConfigurationStateInBackground, PublishesOnTheMainThreadOrRefusesAsTheLoadDoes)
{
    SimFixture fixture;
    const auto mainThread = QThread::currentThread();
    ConfigurationState state(fixture.platform());
    QDir().mkpath(QFileInfo(state.configurationPath()).absolutePath());
    std::vector<QThread*> publishedOn;
    // Connected without a receiver object, the lambda runs directly on whichever thread emits the
    // signal, so it records the thread that published and not the one that listens.
    QObject::connect(&state, &ConfigurationState::configurationChanged,
                     [&] { publishedOn.push_back(QThread::currentThread()); });

    ASSERT_TRUE(writeAll(state.configurationPath(), R"({"schemes":[{"pointer":{"speed":0.4}}]})"));
    state.loadConfigurationInBackground();
    EXPECT_TRUE(state.loading());
    EXPECT_FALSE(state.isInForce()) << "input passes unchanged until the configuration arrives";
    // The result reaches the main thread through its event loop. Blocking here without serving
    // events would keep the load from finishing.
    ASSERT_TRUE(waitServing([&] { return !state.loading(); }, 10));
    EXPECT_TRUE(state.isInForce());
    EXPECT_EQ(state.configuration().schemes, withSpeedOf(state.configuration(), "0.4").schemes);
    EXPECT_EQ(publishedOn, std::vector<QThread*>{mainThread});

    ASSERT_TRUE(writeAll(state.configurationPath(), fixtureFile("trailing-comma.json")));
    state.loadConfigurationInBackground();
    ASSERT_TRUE(waitServing([&] { return !state.loading(); }, 10));
    EXPECT_TRUE(state.refusal());
    EXPECT_EQ(fixture.sim->alerts.shown.size(), 1u);

    // A newer load wins over one under way; a store that goes while loading ends its worker.
    ASSERT_TRUE(writeAll(state.configurationPath(), R"({"schemes":[{"pointer":{"speed":0.7}}]})"));
    state.loadConfigurationInBackground();
    state.loadConfiguration();
    EXPECT_FALSE(state.loading());
    // Gives a result that the overtaken worker may have queued its chance to arrive, so the count
    // below would catch it.
    QCoreApplication::processEvents();
    // One publication for the first load, none for the refused one and one for the synchronous
    // load that overtook the last.
    EXPECT_EQ(publishedOn.size(), 2u) << "the cancelled load publishes nothing";
    {
        // The inner scope destroys the store while its worker may still be reading; events served
        // afterwards must not reach the store that is gone.
        ConfigurationState leaving(fixture.platform());
        leaving.loadConfigurationInBackground();
    }
    QCoreApplication::processEvents();
}

TEST(ConfigurationStateOnAFullDisk, AFailedSaveKeepsTheFileAndAlerts)
{
    SmallDisk disk;
    // Mounting a small file system may not be possible where the tests run; the test is then
    // skipped with the reason and not counted as failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    // Rooted on the small disk, so the configuration file and the temporary file beside it share
    // the space that is about to run out.
    SimPlatform sim(disk.path());
    ConfigurationState state(sim.platform);
    const QString file = state.configurationPath();
    QDir().mkpath(QFileInfo(file).absolutePath());
    const QByteArray old = R"({"schemes":[{"pointer":{"speed":0.6}}]})";
    ASSERT_TRUE(writeAll(file, old));
    state.loadConfiguration();
    ASSERT_TRUE(sim.alerts.shown.empty());
    // Filled after the old file is written and loaded, so the save below is the first step to meet
    // the full disk.
    ASSERT_TRUE(disk.fill());

    Configuration changed = state.configuration();
    changed = withSpeedOf(changed, "0.9");
    state.setConfiguration(changed);
    sim.scheduler.advance(1s);

    ASSERT_EQ(sim.alerts.shown.size(), 1u);
    EXPECT_TRUE(sim.alerts.shown[0].title.startsWith(QStringLiteral("Failed to save the configuration: ")));
    EXPECT_TRUE(sim.alerts.shown[0].title.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << sim.alerts.shown[0].title.toStdString();
    // The old text survives because the new one goes to a temporary file first, and running out of
    // space there leaves the real file untouched.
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
        // Opening a FIFO for reading normally blocks until a writer appears, so the store has to
        // notice the file type before it reads.
        case Make::fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            break;
        // Reading this device never reaches an end; the link also shows that the type of the
        // target counts, not that of the link.
        case Make::linkToDevZero:
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file));
            break;
        // The braces close the file before the load, since `large` is destroyed at their end, and
        // let a variable be declared inside the switch.
        case Make::large: {
            QFile large(file);
            ASSERT_TRUE(large.open(QIODevice::WriteOnly));
            // Sets the length without writing the contents, which keeps the case quick while the
            // size is still far above the limit.
            ASSERT_TRUE(large.resize(100 * 1024 * 1024));
            break;
        }
        case Make::linkToItself:
            // The relative target is resolved in the link's own folder, so it names the link
            // itself and following it ends in ELOOP.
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
        // The problem brings its own separator, a space or a colon, so it is appended directly to
        // the file's path.
        const QString expected =
            QStringLiteral("Failed to load the configuration: %1%2").arg(file, QString::fromUtf8(c.problem));
        EXPECT_EQ(fixture.sim->alerts.shown[0].title, expected) << c.name;
        EXPECT_EQ(state.configuration(), before) << c.name;

        // The refused texts in the earlier test get a second sentence that names the copy; its
        // absence here is what is being checked.
        EXPECT_EQ(fixture.sim->alerts.shown[0].text,
                  QStringLiteral("%1 is left as it is until it can be read.").arg(file))
            << c.name << ": no copy of such a file is made";
        EXPECT_FALSE(state.isInForce()) << c.name;

        // A change cannot replace what the user put there.
        state.setConfiguration(withSpeedOf(before, "0.9"));
        fixture.sim->scheduler.advance(1s);
        ASSERT_EQ(fixture.sim->alerts.shown.size(), 2u) << c.name;
        EXPECT_TRUE(fixture.sim->alerts.shown[1].title.startsWith(
            QStringLiteral("Failed to save the configuration: %1 could not be read").arg(file)))
            << c.name;

        const QFileInfo entryAfter(file);
        EXPECT_EQ(entryAfter.isSymLink(), entryBefore.isSymLink()) << c.name;
        EXPECT_EQ(entryAfter.symLinkTarget(), entryBefore.symLinkTarget()) << c.name;
        EXPECT_EQ(entryAfter.size(), entryBefore.size()) << c.name;
        // QDir::System is needed for the listing to show FIFOs and links that lead nowhere;
        // without it the configuration entry itself would be left out in those cases.
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("tervalin.json")})
            << c.name << ": no copy, no temporary file";
    }
}

}  // namespace
