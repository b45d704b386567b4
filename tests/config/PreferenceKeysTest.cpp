/*
 * Exercises the typed preference store against a simulated system, checking the typed view of each
 * key against the raw values held underneath. The store tests share one pattern: write on one
 * side, through the store or straight into the raw preferences, and read on the other, so that
 * stored form, defaults, error reports and change notices are all pinned down. The folder tests
 * follow the default screenshot and clipboard paths from the application's data folder through
 * their fallbacks, partly through the store and partly by calling the path functions directly with
 * fake paths. Defaults are worked out when a key is first used, so a test that changes what they
 * depend on has to do so before touching the key.
 */
#include "config/preferences/PreferenceKeys.h"

#include "platform/appinfo/sim/SimAppInfo.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

namespace {

using SimpleAction = MappingAction::SimpleAction;

// Paths whose application-support (data) folder and home can be taken away.
class FakePaths final : public Paths {
public:
    // Leaving out the last argument makes temporaryFolder() fail, which is how a test takes away
    // the last fallback as well.
    FakePaths(QString home, QString data, QString temporary = {})
        : m_home(std::move(home)), m_data(std::move(data)), m_temporary(std::move(temporary))
    {}
    QString home() const override { return m_home; }
    QString dataFolder() const override { return m_data; }
    // An empty home must give an empty path here. Plain concatenation would turn it into
    // "/.config", a real-looking folder at the root of the disk.
    QString configFolder() const override
    {
        return m_home.isEmpty() ? QString() : m_home + QStringLiteral("/.config");
    }
    QString stateFolder() const override
    {
        return m_home.isEmpty() ? QString() : m_home + QStringLiteral("/.local/state");
    }
    // An empty member stands for failure; otherwise the string converts implicitly into a
    // successful Result.
    Result<QString> temporaryFolder() const override
    {
        if (m_temporary.isEmpty())
            return Result<QString>::failure(QStringLiteral("no temporary folder"));
        return m_temporary;
    }

private:
    QString m_home;
    QString m_data;
    QString m_temporary;
};

// The base class is built before the store and destroyed after it, so the simulated services
// passed to the store exist for its whole life. The store and preferences() work on the same
// simulated preferences, which lets a test write raw values and read them typed, or the reverse.
struct StoreFixture : SimFixture {
    PreferenceStore store{sim->preferences, sim->paths, sim->appInfo};
    Preferences& preferences() { return sim->preferences; }
};

// Takes the action by value so that callers can pass either a SimpleAction, which converts
// implicitly, or a keystroke action.
KeyboardShortcut preferenceKeysShortcut(quint16 keyCode, quint64 flags, MappingAction action)
{
    return {keyCode, flags, std::move(action)};
}

// Pins the default of each key listed here, so changing a default in the product code has to be
// matched by a change in this test.
TEST(PreferenceStore, AFreshDomainReadsEveryKeyAsItsDefault)
{
    StoreFixture f;
    namespace K = PreferenceKeys;
    EXPECT_TRUE(f.store.value(K::showInMenuBar));
    EXPECT_FALSE(f.store.value(K::bypassEventsFromOtherApplications));
    EXPECT_FALSE(f.store.value(K::detailedLoggingOn));
    EXPECT_TRUE(f.store.value(K::customGestures).isEmpty());
    EXPECT_FALSE(f.store.value(K::forceOutOfDateMode));
    EXPECT_EQ(f.store.value(K::translationProvider), QStringLiteral("apple"));
    EXPECT_EQ(f.store.value(K::translationTargetLanguage), QString());
    EXPECT_EQ(f.store.value(K::translationModelChatGPT), QString());
    EXPECT_EQ(f.store.value(K::translationModelGemini), QString());
    EXPECT_EQ(f.store.value(K::translationModelClaude), QString());
    EXPECT_EQ(f.store.value(K::translationModelOpenRouter), QString());
    // The two folder defaults depend on the simulated data folder, which differs from run to run,
    // so they are built here and not written as literals.
    const QString appFolder = f.sim->paths.dataFolder() + QStringLiteral("/Tervalin");
    EXPECT_EQ(f.store.value(K::screenshotFolderPath), appFolder + QStringLiteral("/Screenshots"));
    EXPECT_EQ(f.store.value(K::clipboardFolderPath), appFolder + QStringLiteral("/Clipboard"));
    EXPECT_TRUE(f.store.value(K::enableScreenshotManagement));
    EXPECT_TRUE(f.store.value(K::enableClipboardHistory));
    // Optional keys read as no value at all, unlike the translation keys above, whose default is
    // an empty text.
    EXPECT_EQ(f.store.value(K::appLanguage), std::nullopt);
    EXPECT_TRUE(f.store.value(K::savedDeviceIdentifiers).isEmpty());
    EXPECT_TRUE(f.store.value(K::autoSwitchToActiveDevice));
    EXPECT_EQ(f.store.value(K::selectedDevice), std::nullopt);
    EXPECT_FALSE(f.store.value(K::isDefaultMouseSelected));
    EXPECT_TRUE(f.store.value(K::keyboardShortcuts).isEmpty());
    // Reading stores nothing.
    EXPECT_TRUE(f.preferences().storedValues().isEmpty());
}

// A registered default answers plain reads through object(), boolValue() and the like, while
// contains() still says that nothing is stored. Keys whose default is "no value" have nothing to
// register.
TEST(PreferenceStore, CreatingAKeyRegistersItsDefaultForPlainReadsButNotAnAbsentOne)
{
    StoreFixture f;
    const QString showInMenuBar = QStringLiteral("showInMenuBar");
    // Has to come before the first use of the store with this key, because that use registers the
    // default and object() would then return it.
    EXPECT_FALSE(f.preferences().object(showInMenuBar).has_value());
    (void)f.store.value(PreferenceKeys::showInMenuBar);
    EXPECT_TRUE(f.preferences().boolValue(showInMenuBar));
    EXPECT_FALSE(f.preferences().contains(showInMenuBar));

    (void)f.store.value(PreferenceKeys::translationProvider);
    EXPECT_EQ(f.preferences().string(QStringLiteral("translationProvider")), QStringLiteral("apple"));
    (void)f.store.value(PreferenceKeys::keyboardShortcuts);
    // An empty list is still a default that gets registered, in contrast to the two optional keys
    // at the end of this test.
    ASSERT_TRUE(f.preferences().object(QStringLiteral("keyboardShortcuts")).has_value());
    EXPECT_TRUE(f.preferences().stringArray(QStringLiteral("keyboardShortcuts")).isEmpty());
    (void)f.store.value(PreferenceKeys::screenshotFolderPath);
    // What is registered is the computed path itself, so a plain read and a typed read agree.
    EXPECT_EQ(f.preferences().string(QStringLiteral("screenshotFolderPath")),
              f.store.value(PreferenceKeys::screenshotFolderPath));

    // Observing or writing creates a key too.
    {
        // The subscription ends with this block and its callback does nothing. Only the side
        // effect of observing matters, and the registered default outlives the subscription.
        Subscription s = f.store.observe<bool>(PreferenceKeys::enableClipboardHistory, [](bool, bool) {});
    }
    EXPECT_TRUE(f.preferences().boolValue(QStringLiteral("enableClipboardHistory")));

    (void)f.store.value(PreferenceKeys::appLanguage);
    (void)f.store.value(PreferenceKeys::selectedDevice);
    EXPECT_FALSE(f.preferences().object(QStringLiteral("appLanguage")).has_value());
    EXPECT_FALSE(f.preferences().object(QStringLiteral("selectedDevice")).has_value());
}

// Each part writes through the store, inspects the raw value, then reads it back typed. The raw
// checks fix the stored format, so a change that still reads back its own output but no longer
// matches existing preferences fails here.
TEST(PreferenceStore, ValuesAreStoredInTheirPlainFormAndReadBack)
{
    StoreFixture f;
    namespace K = PreferenceKeys;

    f.store.set(K::showInMenuBar, false);
    // The type is checked, not just the value, because a text or a number could also convert to a
    // Boolean.
    EXPECT_EQ(f.preferences().object(QStringLiteral("showInMenuBar"))->typeId(), QMetaType::Bool);
    EXPECT_FALSE(f.store.value(K::showInMenuBar));

    f.store.set(K::translationModelClaude, QStringLiteral("model-x"));
    EXPECT_EQ(f.preferences().string(QStringLiteral("translationModelClaude")), QStringLiteral("model-x"));
    EXPECT_EQ(f.store.value(K::translationModelClaude), QStringLiteral("model-x"));

    f.store.set(K::savedDeviceIdentifiers, {QStringLiteral("a"), QStringLiteral("b")});
    // The stored name is "savedDeviceIdentifiers 2", with a space and a digit, and differs from
    // the name of the constant. The next check makes sure that nothing is written under the name
    // without the suffix.
    EXPECT_EQ(f.preferences().stringArray(QStringLiteral("savedDeviceIdentifiers 2")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(f.preferences().object(QStringLiteral("savedDeviceIdentifiers")).has_value());
    EXPECT_EQ(f.store.value(K::savedDeviceIdentifiers),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));

    f.store.set(K::appLanguage, std::optional<QString>(QStringLiteral("de")));
    EXPECT_EQ(f.preferences().string(QStringLiteral("appLanguage")), QStringLiteral("de"));
    EXPECT_EQ(f.store.value(K::appLanguage), QStringLiteral("de"));
    // Writing no value removes the stored entry instead of storing some empty marker, so
    // contains() turns false.
    f.store.set(K::appLanguage, std::nullopt);
    EXPECT_FALSE(f.preferences().contains(QStringLiteral("appLanguage")));
    EXPECT_EQ(f.store.value(K::appLanguage), std::nullopt);

    // A matcher is stored as one text, the one its preferenceValue() returns, and not as a nested
    // map.
    DeviceMatcher matcher;
    matcher.vendorID = 0x46D;
    matcher.productName = QStringLiteral("Receiver");
    matcher.category = QList<DeviceMatcher::Category>{DeviceMatcher::Category::mouse};
    f.store.set(K::selectedDevice, std::optional<DeviceMatcher>(matcher));
    EXPECT_EQ(f.preferences().string(QStringLiteral("selectedDevice")), matcher.preferenceValue());
    EXPECT_EQ(f.store.value(K::selectedDevice), matcher);
    f.store.set(K::selectedDevice, std::nullopt);
    EXPECT_FALSE(f.preferences().contains(QStringLiteral("selectedDevice")));
    EXPECT_EQ(f.store.value(K::selectedDevice), std::nullopt);

    // The two shortcuts cover both written forms of an action: a simple one becomes a plain
    // string, a keystroke becomes a nested object. Flags are written in decimal, so 0x180000
    // appears below as 1572864 and 0x100000 as 1048576.
    const QList<KeyboardShortcut> shortcuts{
        preferenceKeysShortcut(7, 0x180000, SimpleAction::emojiPicker),
        preferenceKeysShortcut(8, 0, MappingAction::keystroke(9, 0x100000)),
    };
    f.store.set(K::keyboardShortcuts, shortcuts);
    // Each record is a separate JSON text within a list of strings. The comparison is by exact
    // text, so the order of the fields counts too.
    EXPECT_EQ(
        f.preferences().stringArray(QStringLiteral("keyboardShortcuts")),
        (QStringList{
            QStringLiteral(R"({"keyCode":7,"modifierFlagsRawValue":1572864,"action":"emoji.picker"})"),
            QStringLiteral(
                R"({"keyCode":8,"modifierFlagsRawValue":0,"action":{"keystroke":{"keyCode":9,"modifierFlagsRawValue":1048576}}})")}));
    EXPECT_EQ(f.store.value(K::keyboardShortcuts), shortcuts);

    // The first gesture leaves the optional constructor arguments at their defaults and the second
    // sets them, so both shapes have to survive being stored and read.
    const QList<CustomGestureConfig> gestures{
        CustomGestureConfig(QStringLiteral("g1"), QStringLiteral("One")),
        CustomGestureConfig(
            QStringLiteral("g2"), QStringLiteral("Two"), QStringLiteral("d"),
            {SimpleAction::missionControl, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, false),
    };
    f.store.set(K::customGestures, gestures);
    EXPECT_EQ(f.preferences().stringArray(QStringLiteral("customGestures")),
              (QStringList{gestures[0].preferenceValue(), gestures[1].preferenceValue()}));
    EXPECT_EQ(f.store.value(K::customGestures), gestures);
}

// Covers values that something other than the store may have left behind. Reading must neither
// fail nor overwrite them: the caller gets the default, the raw value stays, and one report names
// the key.
TEST(PreferenceStore, AStoredValueOfTheWrongFormReadsAsTheDefaultAndStaysStored)
{
    const QString gesture = QStringLiteral(R"({"id":"g","name":"G"})");
    // Keys have different value types, so each case carries its own comparison as a function. The
    // key field holds the stored name, as in "savedDeviceIdentifiers 2", because the bad value is
    // written past the store.
    struct Case {
        const char* name;
        const char* key;
        QVariant stored;
        std::function<bool(PreferenceStore&)> readsAsDefault;
    } cases[] = {
        {"text under a Boolean key", "showInMenuBar", QStringLiteral("false"),
         [](PreferenceStore& s) { return s.value(PreferenceKeys::showInMenuBar) == true; }},
        {"number under a Boolean key", "isDefaultMouseSelected", 1,
         [](PreferenceStore& s) { return s.value(PreferenceKeys::isDefaultMouseSelected) == false; }},
        {"Boolean under a text key", "translationProvider", true,
         [](PreferenceStore& s) {
             return s.value(PreferenceKeys::translationProvider) == QStringLiteral("apple");
         }},
        {"number under an optional text key", "appLanguage", 3,
         [](PreferenceStore& s) { return s.value(PreferenceKeys::appLanguage) == std::nullopt; }},
        {"list with a non-text element", "savedDeviceIdentifiers 2", QVariantList{QStringLiteral("a"), 2},
         [](PreferenceStore& s) { return s.value(PreferenceKeys::savedDeviceIdentifiers).isEmpty(); }},
        {"one text where a list belongs", "customGestures", gesture,
         [](PreferenceStore& s) { return s.value(PreferenceKeys::customGestures).isEmpty(); }},
        {"record list holding a non-text", "keyboardShortcuts",
         QVariantList{QStringLiteral(R"({"keyCode":1,"modifierFlagsRawValue":0,"action":"none"})"), false},
         [](PreferenceStore& s) { return s.value(PreferenceKeys::keyboardShortcuts).isEmpty(); }},
        {"matcher text that does not decode", "selectedDevice", QStringLiteral(R"({"vendorID": "zz"})"),
         [](PreferenceStore& s) { return s.value(PreferenceKeys::selectedDevice) == std::nullopt; }},
        {"matcher stored as a list", "selectedDevice", QStringList{QStringLiteral("{}")},
         [](PreferenceStore& s) { return s.value(PreferenceKeys::selectedDevice) == std::nullopt; }},
        {"text under a folder key", "screenshotFolderPath", 12,
         [](PreferenceStore& s) {
             // The default path lies under the simulated data folder and cannot be spelled out in
             // the table, so the store is asked for it.
             return s.value(PreferenceKeys::screenshotFolderPath) ==
                    s.defaultValue(PreferenceKeys::screenshotFolderPath);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps the report count at zero to start with, and lets two
        // cases use the same key.
        StoreFixture f;
        const QString key = QString::fromUtf8(c.key);
        f.preferences().set(key, c.stored);
        EXPECT_TRUE(c.readsAsDefault(f.store));
        // The second read is deliberate: it must give the default again without adding a second
        // report, which the count below would show.
        EXPECT_TRUE(c.readsAsDefault(f.store));
        EXPECT_EQ(f.preferences().storedValues().value(key), c.stored);
        // Said once, naming the key.
        const QStringList reports = f.sim->preferences.reports();
        // Stops the test on a wrong count, since reports[0] is read next and would be out of range
        // on an empty list.
        ASSERT_EQ(reports.size(), 1) << reports.join(QLatin1Char('\n')).toStdString();
        // Searching with the quotes included keeps a longer key that merely contains this name
        // from matching.
        EXPECT_TRUE(reports[0].contains(QLatin1Char('"') + key + QLatin1Char('"')))
            << reports[0].toStdString();
    }
}

// A text element that fails to decode is dropped on its own and its neighbours keep their order.
// This differs from a list holding a non-text element, which the previous test expects to be
// refused as a whole.
TEST(PreferenceStore, RecordListsLeaveOutElementsThatDoNotDecode)
{
    StoreFixture f;
    const CustomGestureConfig first(QStringLiteral("1"), QStringLiteral("first"));
    const CustomGestureConfig third(QStringLiteral("3"), QStringLiteral("third"));
    // The middle element has an id but no name, which is what makes it fail to decode.
    f.preferences().set(
        QStringLiteral("customGestures"),
        QStringList{first.preferenceValue(), QStringLiteral(R"({"id":"2"})"), third.preferenceValue()});
    EXPECT_EQ(f.store.value(PreferenceKeys::customGestures), (QList<CustomGestureConfig>{first, third}));

    // The next write keeps only what was read.
    QList<CustomGestureConfig> gestures = f.store.value(PreferenceKeys::customGestures);
    // Three stored elements become two here: a read followed by a write loses the undecodable one
    // for good.
    f.store.set(PreferenceKeys::customGestures, gestures);
    EXPECT_EQ(f.preferences().stringArray(QStringLiteral("customGestures")),
              (QStringList{first.preferenceValue(), third.preferenceValue()}));

    // As the file-backed preferences give a list back: a list of variants.
    f.preferences().set(
        QStringLiteral("keyboardShortcuts"),
        QVariantList{QStringLiteral("[]"),
                     QStringLiteral(R"({"keyCode":4,"modifierFlagsRawValue":0,"action":"none"})")});
    // The first element, "[]", is valid JSON but not an object, so it is dropped and only the
    // shortcut with key code 4 remains.
    EXPECT_EQ(f.store.value(PreferenceKeys::keyboardShortcuts),
              (QList<KeyboardShortcut>{preferenceKeysShortcut(4, 0, SimpleAction::none)}));
}

// Notices come from changes to the raw value, so a write that bypasses the store is reported just
// like one made through it. Both arguments are the typed readings, with the default standing in
// for a missing or malformed value.
TEST(PreferenceStore, ObserversGetOldAndNewValuesOfEveryChangeWhoeverMadeIt)
{
    StoreFixture f;
    std::vector<std::pair<bool, bool>> calls;
    Subscription subscription = f.store.observe<bool>(
        PreferenceKeys::showInMenuBar,
        [&](bool oldValue, bool newValue) { calls.emplace_back(oldValue, newValue); },
        ObserveOption::initial);
    ASSERT_EQ(calls.size(), 1u);
    // The initial call has no earlier value to give, so it passes the current one, here the
    // default true, as both old and new.
    EXPECT_EQ(calls[0], std::make_pair(true, true));

    f.store.set(PreferenceKeys::showInMenuBar, false);
    f.preferences().set(QStringLiteral("showInMenuBar"), true);
    f.preferences().set(QStringLiteral("showInMenuBar"), QStringLiteral("junk"));  // reads as the default
    f.preferences().set(QStringLiteral("showInMenuBar"), false);
    f.preferences().remove(QStringLiteral("showInMenuBar"));
    // The first pair is the initial call. The fourth comes from the junk text: the raw value
    // changed, though it reads as true before and after, so equal old and new values are possible
    // and observers must cope with them. The last comes from the removal, which takes false back
    // to the default true.
    const std::vector<std::pair<bool, bool>> expected{{true, true}, {true, false}, {false, true},
                                                      {true, true}, {true, false}, {false, true}};
    EXPECT_EQ(calls, expected);

    subscription.reset();
    // This really changes the value from true to false, so an unchanged call count shows that the
    // subscription has ended.
    f.store.set(PreferenceKeys::showInMenuBar, false);
    EXPECT_EQ(calls.size(), expected.size());

    // Without the initial option only changes are reported; other keys are not.
    std::vector<std::optional<QString>> languages;
    Subscription languageSubscription = f.store.observe<std::optional<QString>>(
        PreferenceKeys::appLanguage,
        [&](const std::optional<QString>&, const std::optional<QString>& language) {
            languages.push_back(language);
        });
    EXPECT_TRUE(languages.empty());
    // A write to a different key. Had it been passed on, the list compared below would have three
    // entries instead of two.
    f.store.set(PreferenceKeys::translationProvider, QStringLiteral("claude"));
    f.store.set(PreferenceKeys::appLanguage, std::optional<QString>(QStringLiteral("fr")));
    f.store.set(PreferenceKeys::appLanguage, std::nullopt);
    EXPECT_EQ(languages, (std::vector<std::optional<QString>>{QStringLiteral("fr"), std::nullopt}));
}

// A binding keeps no separate value that could go stale: its writes reach the raw preferences, and
// outside changes both show in value() and raise the signal.
TEST(PreferenceStore, ABoundPreferenceReadsWritesAndSignalsThroughTheEntry)
{
    StoreFixture f;
    BoundPreference<bool> bound = f.store.bind(PreferenceKeys::enableScreenshotManagement);
    int changes = 0;
    QObject::connect(bound.notifier(), &PreferenceNotifier::changed, [&] { ++changes; });
    EXPECT_TRUE(bound.value());

    bound.set(false);
    EXPECT_FALSE(f.preferences().boolValue(QStringLiteral("enableScreenshotManagement")));
    // The binding's own write signals once, not twice, even though it is both the writer and a
    // listener.
    EXPECT_EQ(changes, 1);

    f.preferences().set(QStringLiteral("enableScreenshotManagement"), true);
    EXPECT_TRUE(bound.value());
    EXPECT_EQ(changes, 2);

    // Moving the binding keeps it connected.
    BoundPreference<bool> moved = std::move(bound);
    f.preferences().remove(QStringLiteral("enableScreenshotManagement"));
    // The count is raised by the lambda connected before the move, so the notifier has to stay the
    // same live object when the binding changes hands.
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(moved.value());
}

TEST(DefaultFolders, LieInTheApplicationFolderAndAreCreatedOnFirstUse)
{
    StoreFixture f;
    // Must come before the first use of a folder key, because the default path contains this name
    // and is computed once.
    f.sim->appInfo.set(AppInfoKey::Name, QStringLiteral("Tervalin Dev"));
    const QString appFolder = f.sim->paths.dataFolder() + QStringLiteral("/Tervalin Dev");
    EXPECT_FALSE(QFileInfo::exists(appFolder));

    // A folder chosen by the user does not stop the default from being made.
    f.store.set(PreferenceKeys::screenshotFolderPath, f.root.path() + QStringLiteral("/mine"));
    // The write above was the first use of the key, and that alone created the default folder,
    // although the value written points elsewhere.
    EXPECT_TRUE(QFileInfo(appFolder + QStringLiteral("/Screenshots")).isDir());
    EXPECT_EQ(f.store.value(PreferenceKeys::screenshotFolderPath), f.root.path() + QStringLiteral("/mine"));
    EXPECT_EQ(f.store.defaultValue(PreferenceKeys::screenshotFolderPath),
              appFolder + QStringLiteral("/Screenshots"));

    // Using the screenshot key makes only its own folder; the clipboard folder waits for its own
    // first use.
    EXPECT_FALSE(QFileInfo::exists(appFolder + QStringLiteral("/Clipboard")));
    // With the mask at 0, no permission bits are filtered out, so the 0700 found below can only
    // come from the code that makes the folder. The mask belongs to the whole process and is put
    // back right after the read, before any check can end the test.
    const mode_t savedMask = ::umask(0);
    const QString clipboard = f.store.value(PreferenceKeys::clipboardFolderPath);
    ::umask(savedMask);
    EXPECT_TRUE(QFileInfo(clipboard).isDir());
    // Copies hold passwords: the clipboard folder is the user's alone whatever the umask.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(clipboard).constData(), &info), 0);
    // The mask 07777 strips the file type but keeps the set-user, set-group and sticky bits, so
    // those have to be clear as well.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(QFileInfo(clipboard).dir().path(),
              QFileInfo(f.store.defaultValue(PreferenceKeys::screenshotFolderPath)).dir().path());

    // Computed once: a deleted folder is not made again by later reads.
    QDir(appFolder + QStringLiteral("/Clipboard")).removeRecursively();
    EXPECT_EQ(f.store.value(PreferenceKeys::clipboardFolderPath), clipboard);
    EXPECT_FALSE(QFileInfo::exists(clipboard));
}

// The order of preference is the data folder, then Documents in the home folder, then the
// temporary folder, then an empty path. The application name is a path component only under the
// data folder.
TEST(DefaultFolders, FallBackToDocumentsWithoutTheApplicationName)
{
    QTemporaryDir root;
    SimAppInfo appInfo;
    const QString home = root.path() + QStringLiteral("/home");
    struct Case {
        const char* name;
        FakePaths paths;
        QString expectedScreenshots;
    } cases[] = {
        {"no application-support folder", FakePaths(home, QString()),
         home + QStringLiteral("/Documents/Screenshots")},
        {"neither folder: the private temporary folder",
         FakePaths(QString(), QString(), root.path() + QStringLiteral("/tmp")),
         root.path() + QStringLiteral("/tmp/Screenshots")},
        {"nothing at all", FakePaths(QString(), QString()), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls the function directly and not through a store, so nothing computed for one case is
        // kept for the next.
        EXPECT_EQ(defaultScreenshotFolderPath(c.paths, appInfo), c.expectedScreenshots);
        // The empty path means that no place was found, so there is no folder to look for.
        if (!c.expectedScreenshots.isEmpty()) {
            EXPECT_TRUE(QFileInfo(c.expectedScreenshots).isDir());
        }
    }
    EXPECT_EQ(defaultClipboardFolderPath(FakePaths(home, QString()), appInfo),
              home + QStringLiteral("/Documents/Clipboard"));
}

// An ordinary file stands where the data folder should be, so making a folder below it fails. The
// failure is printed, but the path is still returned and no fallback is tried.
TEST(DefaultFolders, AFolderThatCannotBeMadeIsReportedOnStandardOutputAndStillUsed)
{
    QTemporaryDir root;
    SimAppInfo appInfo;
    const QString blocker = root.path() + QStringLiteral("/file");
    ASSERT_TRUE(writeAll(blocker, "not a folder"));
    const FakePaths paths(root.path(), blocker);

    // Both calls run inside one capture and their results are checked only afterwards, so failure
    // messages from the checks cannot end up in the captured text.
    testing::internal::CaptureStdout();
    const QString screenshots = defaultScreenshotFolderPath(paths, appInfo);
    const QString clipboard = defaultClipboardFolderPath(paths, appInfo);
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(screenshots, blocker + QStringLiteral("/Tervalin/Screenshots"));
    EXPECT_EQ(clipboard, blocker + QStringLiteral("/Tervalin/Clipboard"));
    // rfind() with position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(output.rfind("Failed to create default screenshot directory: ", 0), 0u) << output;
    // The leading newline requires the second message to begin on its own line, after the
    // screenshot one.
    EXPECT_NE(output.find("\nFailed to create default clipboard directory: "), std::string::npos) << output;
    // Two newlines mean one line for each failed folder and no further output lines.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 2);
}

}  // namespace
