/*
 * Covers a single shortcut as a value and then the state object that keeps a list of them in step
 * with the "keyboardShortcuts" preference. The value tests fix its id, its JSON form, and how
 * equality and hashing agree. The state tests follow changes both ways: an edit in memory is
 * written to the preference once, and an outside write replaces the list without being written
 * back. A counter on the preference tells these cases apart.
 */
#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceKeys.h"
#include "config/schemes/KeyboardShortcut.h"

#include "JsonTestSupport.h"
#include "support/TempRoot.h"

#include <QSet>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

// Failures show a shortcut as its stored text.
void PrintTo(const KeyboardShortcut& shortcut, std::ostream* out)
{
    *out << shortcut.preferenceValue().toStdString();
}

namespace {

using SimpleAction = MappingAction::SimpleAction;
using Distance = SchemeScrolling::Distance;

// Shows up as 1572864 in ids and JSON, which write the flags in decimal.
constexpr quint64 commandOption = 0x180000;

// Leaving out the action gives "none", which is not the default action: a null or unknown action
// reads as "auto".
KeyboardShortcut shortcut(quint16 keyCode, quint64 flags, MappingAction action = SimpleAction::none)
{
    return {keyCode, flags, std::move(action)};
}

// The id is the key code, a hyphen and the flags, so 7 with 0x180000 gives "7-1572864". Removal
// from the state goes by this id, which makes its exact form matter.
TEST(KeyboardShortcut, IdIsKeyCodeAndRawFlagsInDecimal)
{
    struct Case {
        quint16 keyCode;
        quint64 flags;
        const char* id;
    } cases[] = {
        {7, commandOption, "7-1572864"},
        {7, 0, "7-0"},
        {0, 0x100, "0-256"},
        {65535, std::numeric_limits<quint64>::max(), "65535-18446744073709551615"},
    };
    // The last row has the largest flags value. It has to print as unsigned; as a signed 64-bit
    // number it would read -1.
    for (const Case& c : cases) {
        EXPECT_EQ(shortcut(c.keyCode, c.flags).id().toStdString(), c.id);
        // The action takes no part in it.
        EXPECT_EQ(shortcut(c.keyCode, c.flags, MappingAction::run(QStringLiteral("x"))).id().toStdString(),
                  c.id);
    }
}

// The action key has to be present, although its value may be null or unknown and then reads as
// "auto". Key codes stop at 65535 and flags at 18446744073709551615; the row with one more than
// that is refused, not wrapped to 0.
TEST(KeyboardShortcut, ReadsItsThreeRequiredKeys)
{
    struct Case {
        const char* name;
        const char* json;
        std::optional<KeyboardShortcut> expected;  // absent: does not read
    } cases[] = {
        {"simple action", R"({"keyCode": 7, "modifierFlagsRawValue": 1572864, "action": "emoji.picker"})",
         shortcut(7, commandOption, SimpleAction::emojiPicker)},
        {"null action is the default action",
         R"({"keyCode": 7, "modifierFlagsRawValue": 1572864, "action": null})",
         shortcut(7, commandOption, SimpleAction::auto_)},
        {"unknown action is the default action",
         R"({"keyCode": 7, "modifierFlagsRawValue": 0, "action": "Emoji.Picker"})",
         shortcut(7, 0, SimpleAction::auto_)},
        {"payload action and other keys",
         R"({"x": 1, "action": {"mouse.wheel.scrollUp": 3}, "modifierFlagsRawValue": 0, "keyCode": 0})",
         shortcut(0, 0, MappingAction::mouseWheelScrollUp(Distance::line(3)))},
        {"flags beyond the signed range",
         R"({"keyCode": 65535, "modifierFlagsRawValue": 18446744073709551615, "action": "none"})",
         shortcut(65535, std::numeric_limits<quint64>::max())},
        {"without action", R"({"keyCode": 7, "modifierFlagsRawValue": 1572864})", std::nullopt},
        {"without key code", R"({"modifierFlagsRawValue": 0, "action": "none"})", std::nullopt},
        {"without flags", R"({"keyCode": 7, "action": "none"})", std::nullopt},
        {"key code too large", R"({"keyCode": 70000, "modifierFlagsRawValue": 0, "action": "none"})",
         std::nullopt},
        {"negative key code", R"({"keyCode": -1, "modifierFlagsRawValue": 0, "action": "none"})",
         std::nullopt},
        {"fractional key code", R"({"keyCode": 1.5, "modifierFlagsRawValue": 0, "action": "none"})",
         std::nullopt},
        {"key code as text", R"({"keyCode": "7", "modifierFlagsRawValue": 0, "action": "none"})",
         std::nullopt},
        {"negative flags", R"({"keyCode": 7, "modifierFlagsRawValue": -1, "action": "none"})", std::nullopt},
        {"flags beyond 64 bits",
         R"({"keyCode": 7, "modifierFlagsRawValue": 18446744073709551616, "action": "none"})", std::nullopt},
        {"not an object", R"([7, 0, "none"])", std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the row in failure messages, which would otherwise show only the values.
        SCOPED_TRACE(c.name);
        const DecodeResult<KeyboardShortcut> read = decodeText<KeyboardShortcut>(c.json);
        // Stops at a mismatch, because the comparison below dereferences the result.
        ASSERT_EQ(read.ok(), c.expected.has_value()) << messageOf(read);
        if (c.expected) {
            EXPECT_EQ(*read, *c.expected);
        }
    }
    // A missing key is reported at the shortcut, by name.
    const DecodeResult<KeyboardShortcut> missing =
        decodeText<KeyboardShortcut>(R"({"keyCode": 7, "modifierFlagsRawValue": 0})", keys({"shortcut"}));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().kind(), DecodingError::Kind::keyNotFound);
    EXPECT_EQ(missing.error().key(), QStringLiteral("action"));
    // The path ends at the enclosing object and the absent key is given separately, so it is not
    // "shortcut.action".
    EXPECT_EQ(missing.error().codingPath(), keys({"shortcut"}));
}

TEST(KeyboardShortcut, WritesItsKeysInOrderAndReadsBackEqual)
{
    // Chosen for the harder cases of writing: the largest flags, an empty gesture text, and a
    // pixel distance with a trailing zero.
    const KeyboardShortcut shortcuts[] = {
        shortcut(7, commandOption, SimpleAction::emojiPicker),
        shortcut(65535, std::numeric_limits<quint64>::max(), MappingAction::keystroke(1, 2)),
        shortcut(0, 0, MappingAction::customGesture(QString())),
        shortcut(12, 0x20000,
                 MappingAction::rotateWindowStackUp(Distance::pixel(*Decimal::fromString("1.50")))),
    };
    EXPECT_EQ(compact(shortcuts[0].toJson()),
              R"({"keyCode":7,"modifierFlagsRawValue":1572864,"action":"emoji.picker"})");
    EXPECT_EQ(shortcuts[0].preferenceValue(),
              QStringLiteral(R"({"keyCode":7,"modifierFlagsRawValue":1572864,"action":"emoji.picker"})"));
    // The keystroke action has its own keyCode and flags, nested and separate from those of the
    // shortcut. The outer flags have to be written digit for digit; a double would round them up
    // to 18446744073709551616.
    EXPECT_EQ(
        compact(shortcuts[1].toJson()),
        R"({"keyCode":65535,"modifierFlagsRawValue":18446744073709551615,"action":{"keystroke":{"keyCode":1,"modifierFlagsRawValue":2}}})");
    for (const KeyboardShortcut& s : shortcuts) {
        SCOPED_TRACE(s.preferenceValue().toStdString());
        const DecodeResult<KeyboardShortcut> fromJson = decodeJson<KeyboardShortcut>(s.toJson());
        ASSERT_TRUE(fromJson.ok()) << messageOf(fromJson);
        // For the "1.50" distance this relies on decimals comparing by value, not by their text.
        EXPECT_EQ(*fromJson, s);
        EXPECT_EQ(qHash(*fromJson), qHash(s));
        // The preference text has a reader of its own that returns an optional, so it is checked
        // beside the JSON one.
        EXPECT_EQ(KeyboardShortcut::fromPreferenceValue(s.preferenceValue()), s);
    }
    // Malformed text gives no shortcut instead of a default one, which lets a caller leave the
    // entry out.
    EXPECT_EQ(KeyboardShortcut::fromPreferenceValue(QStringLiteral("{")), std::nullopt);
}

TEST(KeyboardShortcut, EqualityComparesKeyFlagsAndActionAndAgreesWithHashing)
{
    const KeyboardShortcut base = shortcut(7, commandOption, SimpleAction::emojiPicker);
    // These differ from the base in one part each: key code, flags, then action. The last has the
    // same id as the base and still has to be unequal.
    const KeyboardShortcut others[] = {
        shortcut(8, commandOption, SimpleAction::emojiPicker),
        shortcut(7, commandOption | 0x100, SimpleAction::emojiPicker),  // a non-modifier bit still counts
        shortcut(7, commandOption, SimpleAction::clipboardManager),
    };
    for (const KeyboardShortcut& other : others)
        EXPECT_NE(other, base) << other.preferenceValue().toStdString();
    const KeyboardShortcut same = shortcut(7, commandOption, SimpleAction::emojiPicker);
    EXPECT_EQ(same, base);
    // Hashes are compared under one seed, since the seed takes part in the result.
    EXPECT_EQ(qHash(same, 9), qHash(base, 9));
    // Five insertions leave four elements, because base and same collapse into one.
    EXPECT_EQ((QSet<KeyboardShortcut>{base, same, others[0], others[1], others[2]}.size()), 4);
}

// A state over its own preferences, counting the writes of "keyboardShortcuts".
struct StateFixture : SimFixture {
    // Uses the same simulated preferences that the counter observes, so writes through the store
    // are counted as well.
    PreferenceStore store{sim->preferences, sim->paths, sim->appInfo};
    int writes = 0;
    // The callback keeps a pointer to this fixture and adds to writes, so the fixture has to stay
    // in place while it is observed.
    Subscription counter = sim->preferences.observe(
        QStringLiteral("keyboardShortcuts"), [this](const QString&, const auto&, const auto&) { ++writes; });

    // Decodes the preference again on each call, which shows what was stored and not what a state
    // holds in memory.
    QList<KeyboardShortcut> stored() { return store.value(PreferenceKeys::keyboardShortcuts); }
    // Writes the texts directly to the preferences, past the store and the state, as an outside
    // change would. The write is itself counted once, so tests reset writes or allow for it.
    void storePlainly(const QList<KeyboardShortcut>& shortcuts)
    {
        QStringList texts;
        for (const KeyboardShortcut& s : shortcuts)
            texts.append(s.preferenceValue());
        sim->preferences.set(QStringLiteral("keyboardShortcuts"), texts);
    }
};

// This and the next constant share the id "7-1572864" but have different actions, which separates
// matching by id from equality. The third has another id.
const KeyboardShortcut emoji = shortcut(7, commandOption, SimpleAction::emojiPicker);
const KeyboardShortcut emojiOtherAction = shortcut(7, commandOption, SimpleAction::clipboardManager);
const KeyboardShortcut space = shortcut(49, 0x40000, SimpleAction::missionControl);

TEST(KeyboardShortcutsState, StartsWithTheStoredListOrEmpty)
{
    {
        StateFixture f;
        KeyboardShortcutsState state(f.store);
        EXPECT_TRUE(state.shortcuts().isEmpty());
        EXPECT_EQ(f.writes, 0);
    }
    {
        StateFixture f;
        f.storePlainly({space, emoji});
        // Drops the count from preparing the list, so that a write made by the constructor would
        // show.
        f.writes = 0;
        KeyboardShortcutsState state(f.store);
        // The stored order is kept; space comes first although its key code is higher.
        EXPECT_EQ(state.shortcuts(), (QList<KeyboardShortcut>{space, emoji}));
        EXPECT_EQ(f.writes, 0);
        EXPECT_FALSE(state.isUpdatingDefaults());
        EXPECT_FALSE(state.isUpdatingFromDefaults());
    }
}

TEST(KeyboardShortcutsState, ChangesInMemoryAreWrittenOnceAndOnlyWhenTheListChanged)
{
    using List = QList<KeyboardShortcut>;
    // The expected list is the result of this step and the ones before it, so inserting or moving
    // a step changes the rows after it.
    struct Step {
        const char* name;
        std::function<void(KeyboardShortcutsState&)> change;
        List expected;
        int writes;  // writes of the preference by this step
    };
    // Adding accepts duplicates, while removing takes out each entry with a matching id. The
    // shortcut passed for removal has the action auto and equals none in the list, yet its id
    // matches three of the four entries and leaves only space. Steps that leave the list equal
    // expect 0 writes.
    const Step steps[] = {
        {"add", [](auto& s) { s.addShortcut(emoji); }, {emoji}, 1},
        {"add an equal shortcut", [](auto& s) { s.addShortcut(emoji); }, {emoji, emoji}, 1},
        {"add one with the same id",
         [](auto& s) { s.addShortcut(emojiOtherAction); },
         {emoji, emoji, emojiOtherAction},
         1},
        {"add another", [](auto& s) { s.addShortcut(space); }, {emoji, emoji, emojiOtherAction, space}, 1},
        {"remove an unknown id",
         [](auto& s) { s.removeShortcut(shortcut(7, 0)); },
         {emoji, emoji, emojiOtherAction, space},
         0},
        {"assign an equal list",
         [](auto& s) {
             s.setShortcuts({emoji, emoji, emojiOtherAction, space});
         },
         {emoji, emoji, emojiOtherAction, space},
         0},
        {"remove every shortcut with the id",
         [](auto& s) { s.removeShortcut(shortcut(7, commandOption, SimpleAction::auto_)); },
         {space},
         1},
        {"edit an element in place",
         [](auto& s) { s.setShortcut(0, shortcut(49, 0x40000, SimpleAction::launchpad)); },
         {shortcut(49, 0x40000, SimpleAction::launchpad)},
         1},
        {"edit outside the list",
         [](auto& s) { s.setShortcut(3, emoji); },
         {shortcut(49, 0x40000, SimpleAction::launchpad)},
         0},
        {"assign a new list",
         [](auto& s) {
             s.setShortcuts({emoji, space});
         },
         {emoji, space},
         1},
        {"assign the empty list", [](auto& s) { s.setShortcuts({}); }, {}, 1},
    };
    // One fixture and one state serve the whole sequence.
    StateFixture f;
    KeyboardShortcutsState state(f.store);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        f.writes = 0;
        step.change(state);
        EXPECT_EQ(state.shortcuts(), step.expected);
        // Checked after steps without a write too, so memory and preference have to agree at each
        // point.
        EXPECT_EQ(f.stored(), step.expected);
        EXPECT_EQ(f.writes, step.writes);
        EXPECT_FALSE(state.isUpdatingDefaults());
    }
}

// Without a guard the two directions would feed each other: a change of the preference sets the
// list, and the changed list would be written back.
TEST(KeyboardShortcutsState, AChangeOfThePreferenceReplacesTheListWithoutWritingItBack)
{
    StateFixture f;
    KeyboardShortcutsState state(f.store);
    int announced = 0;
    bool flagDuringAnnouncement = false;
    QObject::connect(&state, &KeyboardShortcutsState::shortcutsChanged, [&] {
        ++announced;
        // Samples the flag inside the signal, the one moment when a listener can tell an outside
        // change from an edit.
        flagDuringAnnouncement = state.isUpdatingFromDefaults();
    });

    f.writes = 0;
    f.storePlainly({space, emoji});
    EXPECT_EQ(state.shortcuts(), (QList<KeyboardShortcut>{space, emoji}));
    EXPECT_EQ(f.writes, 1);  // the plain write only
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(flagDuringAnnouncement);
    EXPECT_FALSE(state.isUpdatingFromDefaults());

    // An unreadable element is left out in memory; the stored entry stays as written until
    // the state itself writes.
    f.sim->preferences.set(QStringLiteral("keyboardShortcuts"),
                           QStringList{QStringLiteral("junk"), emoji.preferenceValue()});
    EXPECT_EQ(state.shortcuts(), (QList<KeyboardShortcut>{emoji}));
    // Still two stored texts: reading past "junk" must not rewrite the preference and lose an
    // entry.
    EXPECT_EQ(f.sim->preferences.stringArray(QStringLiteral("keyboardShortcuts")).size(), 2);

    // A change to an equal list (here: the entry removed while the list is already empty) is
    // not announced again.
    state.setShortcuts({});
    // Clearing the list may have announced a change of its own; only the removal is of interest
    // from here on.
    announced = 0;
    f.sim->preferences.remove(QStringLiteral("keyboardShortcuts"));
    EXPECT_TRUE(state.shortcuts().isEmpty());
    EXPECT_EQ(announced, 0);

    // Two states over one store follow each other through the preference.
    KeyboardShortcutsState other(f.store);
    // The edit travels from one state through the preference to the other, then back with the
    // removal. This works only if a state reacts to writes it did not make.
    state.addShortcut(space);
    EXPECT_EQ(other.shortcuts(), (QList<KeyboardShortcut>{space}));
    other.removeShortcut(space);
    EXPECT_TRUE(state.shortcuts().isEmpty());
}

TEST(KeyboardShortcutsState, StopsObservingWhenItGoesAway)
{
    StateFixture f;
    // Held by pointer so that the state can be destroyed while its store and preferences live on.
    auto state = std::make_unique<KeyboardShortcutsState>(f.store);
    state->addShortcut(emoji);
    state.reset();
    f.writes = 0;
    f.storePlainly({space});
    // One write is the plain one. A state still observing would run its callback on a destroyed
    // object.
    EXPECT_EQ(f.writes, 1);
    EXPECT_EQ(f.stored(), (QList<KeyboardShortcut>{space}));
}

}  // namespace
