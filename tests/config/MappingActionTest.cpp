/*
 * Checks how an action is read from JSON, written back, compared and hashed. An action is either
 * one of a fixed list of simple ones, written as a bare string, or a kind with a payload, written
 * as an object with one key. The tests first pin the list of simple texts, then the reading rules
 * with their fallback to auto, then equality over a set of samples. The last ones show where
 * errors do surface: when the parts are read on their own, and when a record lacks its action key.
 */
#include "config/schemes/MappingAction.h"

#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <QSet>

#include <string>

namespace {

using Action = MappingAction;
using SimpleAction = MappingAction::SimpleAction;
using Distance = MappingAction::Distance;

// Reads an action and gives what it writes back. Reading an action never fails, so a
// failure here is itself a fault.
std::string mappingActionReadAndWrite(const char* text)
{
    const DecodeResult<Action> action = decodeText<Action>(text);
    // The prefix matches no expected text in the table, so a failed read makes its row fail and
    // shows the message.
    if (!action)
        return "failed: " + messageOf(action);
    return compact(encodeJson(*action));
}

// The table has to list the actions in enumeration order, with a distinct text for each. A new
// simple action changes the count of 59 in both places below.
TEST(MappingAction, SimpleActionTextsAreUniqueAndRoundTrip)
{
    const auto& all = Action::allSimpleActions();
    ASSERT_EQ(all.size(), 59u);
    QSet<QString> texts;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The position in the table has to equal the enumerator's value, so that one can serve as
        // index for the other.
        EXPECT_EQ(int(all[i]), int(i)) << "allSimpleActions out of index order at " << i;
        const QString text = Action::rawValue(all[i]);
        EXPECT_FALSE(text.isEmpty());
        texts.insert(text);
        // Looks the text up again. If two actions shared a text, the lookup could return just one
        // of them and the other would fail here.
        EXPECT_EQ(Action::simpleActionFromRawValue(text), all[i]) << text.toStdString();
    }
    // The set drops repeated texts, so a size below 59 means that a text occurs twice.
    EXPECT_EQ(texts.size(), 59) << "two simple actions share a configuration text";
}

TEST(MappingAction, SimpleActionTextsAtTheirIndices)
{
    // Anchors across the table; an off-by-one in the enumeration or the text list shows here.
    const struct {
        int index;
        SimpleAction action;
        const char* text;
    } cases[] = {
        {0, SimpleAction::auto_, "auto"},
        {1, SimpleAction::none, "none"},
        {3, SimpleAction::missionControlSpaceLeft, "missionControl.spaceLeft"},
        {10, SimpleAction::zoomIn, "zoom.in"},
        {14, SimpleAction::mediaVolumeUp, "media.volumeUp"},
        {24, SimpleAction::mouseWheelScrollUp, "mouse.wheel.scrollUp"},
        {32, SimpleAction::mouseButtonForward, "mouse.button.forward"},
        {37, SimpleAction::detectText, "screenshot.detectText"},
        {38, SimpleAction::translate, "screenshot.translate"},
        {39, SimpleAction::emojiPicker, "emoji.picker"},
        {42, SimpleAction::middleButtonGesture, "desktopDownloadGesture"},
        {48, SimpleAction::windowMaximizeMinimizeGesture, "windowMaximizeMinimizeGesture"},
        {49, SimpleAction::rotateWindowStackUp, "window.stack.rotateUp"},
        {55, SimpleAction::windowMaximizeToggle, "window.maximizeToggle"},
        {58, SimpleAction::browseWindowsRight, "window.browseRight"},
    };
    // The index is checked against the enumerator and the text against the action, so a shift in
    // either list is told apart from a shift in the other.
    for (const auto& c : cases) {
        EXPECT_EQ(int(c.action), c.index) << c.text;
        EXPECT_EQ(Action::rawValue(c.action), QLatin1StringView(c.text)) << c.index;
    }
    // An enumerator's name is not its text: this action is written "desktopDownloadGesture".
    EXPECT_EQ(Action::simpleActionFromRawValue(u"middleButtonGesture"), std::nullopt);
    // Matching is case-sensitive; the text that works is "emoji.picker".
    EXPECT_EQ(Action::simpleActionFromRawValue(u"Emoji.Picker"), std::nullopt);
}

TEST(MappingAction, ReadingFallsBackToAutoAndPrefersEarlierKeys)
{
    // Each row gives the input and what is written after reading it. Object keys are tried in a
    // fixed order, and the first one whose payload reads wins: {"run": 5, "customGesture": "G-1"}
    // skips run, because 5 is not a text, and ends as the gesture. If no key is left, the result
    // is auto. Output holds the chosen key alone, so other keys are dropped.
    const struct {
        const char* json;
        const char* written;
    } cases[] = {
        {R"("emoji.picker")", R"("emoji.picker")"},
        {R"("desktopDownloadGesture")", R"("desktopDownloadGesture")"},
        // Texts that name no simple action, and values of other types, become auto.
        {R"("Emoji.Picker")", R"("auto")"},
        {R"("emojiPicker")", R"("auto")"},
        {R"("middleButtonGesture")", R"("auto")"},
        {R"("")", R"("auto")"},
        {"39", R"("auto")"},
        {"true", R"("auto")"},
        {"null", R"("auto")"},
        {R"(["emoji.picker"])", R"("auto")"},
        {"{}", R"("auto")"},
        {R"({"unknown": "emoji.picker"})", R"("auto")"},
        // The bare string is the simple wheel action, the object key the wheel with a distance.
        {R"("mouse.wheel.scrollUp")", R"("mouse.wheel.scrollUp")"},
        {R"({"mouse.wheel.scrollUp": 3})", R"({"mouse.wheel.scrollUp":3})"},
        {R"({"mouse.wheel.scrollDown": "12px"})", R"({"mouse.wheel.scrollDown":"12px"})"},
        {R"({"mouse.wheel.scrollLeft": "auto"})", R"({"mouse.wheel.scrollLeft":"auto"})"},
        {R"({"mouse.wheel.scrollRight": "2.5px"})", R"({"mouse.wheel.scrollRight":"2.5px"})"},
        {R"({"window.stack.rotateUp": 1})", R"({"window.stack.rotateUp":1})"},
        {R"({"window.stack.rotateDown": "auto"})", R"({"window.stack.rotateDown":"auto"})"},
        // An unreadable distance is dropped without an error.
        {R"({"mouse.wheel.scrollUp": "3 px"})", R"("auto")"},
        {R"({"mouse.wheel.scrollUp": true})", R"("auto")"},
        // Several keys: the first in key order wins, whatever the order in the object.
        {R"({"openFileOrApp": "/Applications/Calculator.app", "run": "ls"})", R"({"run":"ls"})"},
        {R"({"window.stack.rotateDown": 2, "mouse.wheel.scrollUp": 1})", R"({"mouse.wheel.scrollUp":1})"},
        // A key whose payload does not read is skipped for the next one.
        {R"({"run": 5, "customGesture": "G-1"})", R"({"customGesture":"G-1"})"},
        {R"({"run": null, "openFileOrApp": "/tmp/a b"})", R"({"openFileOrApp":"/tmp/a b"})"},
        {R"({"keystroke": {"keyCode": 7}, "openFileOrApp": "/x"})", R"({"openFileOrApp":"/x"})"},
        {R"({"customGesture": ""})", R"({"customGesture":""})"},
        {R"({"run": "echo \"hi\"; rm -i x"})", R"({"run":"echo \"hi\"; rm -i x"})"},
        // Keystrokes: both keys required, each within its range.
        {R"({"keystroke": {"keyCode": 7, "modifierFlagsRawValue": 1572864}})",
         R"({"keystroke":{"keyCode":7,"modifierFlagsRawValue":1572864}})"},
        {R"({"keystroke": {"modifierFlagsRawValue": 0, "keyCode": 65535, "x": 1}})",
         R"({"keystroke":{"keyCode":65535,"modifierFlagsRawValue":0}})"},
        {R"({"keystroke": {"keyCode": 1, "modifierFlagsRawValue": 18446744073709551615}})",
         R"({"keystroke":{"keyCode":1,"modifierFlagsRawValue":18446744073709551615}})"},
        {R"({"keystroke": {"keyCode": 7}})", R"("auto")"},
        {R"({"keystroke": {"modifierFlagsRawValue": 0}})", R"("auto")"},
        {R"({"keystroke": {"keyCode": 70000, "modifierFlagsRawValue": 0}})", R"("auto")"},
        {R"({"keystroke": {"keyCode": -1, "modifierFlagsRawValue": 0}})", R"("auto")"},
        {R"({"keystroke": {"keyCode": 7.5, "modifierFlagsRawValue": 0}})", R"("auto")"},
        {R"({"keystroke": {"keyCode": 7, "modifierFlagsRawValue": -1}})", R"("auto")"},
        {R"({"keystroke": {"keyCode": 7, "modifierFlagsRawValue": 18446744073709551616}})", R"("auto")"},
        {R"({"keystroke": {"keyCode": "7", "modifierFlagsRawValue": 0}})", R"("auto")"},
        {R"({"keystroke": [7, 0]})", R"("auto")"},
    };
    // Uses a non-fatal check, so that one wrong row does not hide the others.
    for (const auto& c : cases)
        EXPECT_EQ(mappingActionReadAndWrite(c.json), c.written) << c.json;
}

// Compares the values themselves. Reading and writing back cannot show that 3 became a line
// distance and "12px" a pixel distance, since matching mistakes on both sides would cancel out.
TEST(MappingAction, ReadsPayloadsIntoTheirCases)
{
    const struct {
        const char* json;
        Action expected;
    } cases[] = {
        {R"("emoji.picker")", Action(SimpleAction::emojiPicker)},
        {R"("mouse.wheel.scrollUp")", Action(SimpleAction::mouseWheelScrollUp)},
        {R"({"mouse.wheel.scrollUp": 3})", Action::mouseWheelScrollUp(Distance::line(3))},
        {R"({"mouse.wheel.scrollDown": "12px"})", Action::mouseWheelScrollDown(Distance::pixel(12))},
        {R"({"mouse.wheel.scrollLeft": "auto"})", Action::mouseWheelScrollLeft(Distance::auto_())},
        {R"({"keystroke": {"keyCode": 7, "modifierFlagsRawValue": 1572864}})",
         Action::keystroke(7, 0x180000)},
        {R"({"customGesture": ""})", Action::customGesture(QString())},
        {R"({"openFileOrApp": "/Applications/Calculator.app"})",
         Action::openFileOrApp(QStringLiteral("/Applications/Calculator.app"))},
    };
    for (const auto& c : cases) {
        const DecodeResult<Action> action = decodeText<Action>(c.json);
        // The result is dereferenced next, so a failed read has to end the test.
        ASSERT_TRUE(action) << c.json;
        EXPECT_EQ(*action, c.expected) << c.json;
    }
}

// One action of every kind, and some simple ones.
QList<Action> sampleActions()
{
    // The samples have to be pairwise unequal, because the round-trip test compares them all with
    // one another. Give a new sample a value that no other has.
    QList<Action> actions;
    for (SimpleAction simple : Action::allSimpleActions())
        actions.append(Action(simple));
    actions += {
        Action::run(QStringLiteral("open -a Calculator")),
        Action::run(QString()),
        Action::mouseWheelScrollUp(Distance::line(3)),
        Action::mouseWheelScrollUp(Distance::pixel(3)),
        Action::mouseWheelScrollUp(Distance::auto_()),
        Action::mouseWheelScrollDown(Distance::line(-2)),
        Action::mouseWheelScrollLeft(Distance::pixel(*Decimal::fromString(std::string_view("2.5")))),
        Action::mouseWheelScrollRight(Distance::line(1)),
        Action::customGesture(QStringLiteral("0F5E-AB")),
        Action::customGesture(QStringLiteral("mouse.wheel.scrollUp")),
        Action::keystroke(7, 0x180000),
        Action::keystroke(7, 0x100000),
        Action::keystroke(65535, ~quint64(0)),
        Action::openFileOrApp(QStringLiteral("/Applications/Calculator.app")),
        Action::rotateWindowStackUp(Distance::line(1)),
        Action::rotateWindowStackDown(Distance::line(1)),
    };
    return actions;
}

// Covers the simple actions and the payload kinds alike, so a kind added to the samples is tested
// for writing, reading, equality and hashing without further code.
TEST(MappingAction, EveryActionReadsBackEqualWithEqualHash)
{
    const QList<Action> actions = sampleActions();
    for (const Action& action : actions) {
        const JsonValue written = encodeJson(action);
        const DecodeResult<Action> reread = decodeJson<Action>(written);
        ASSERT_TRUE(reread);
        EXPECT_EQ(*reread, action) << compact(written);
        // Both hashes use the same seed; with different seeds equal actions could hash
        // differently.
        EXPECT_EQ(qHash(*reread, 11), qHash(action, 11)) << compact(written);
    }
    // No two samples are equal, so every pair must compare unequal.
    for (qsizetype i = 0; i < actions.size(); ++i) {
        // Visits both (i, j) and (j, i), so an inequality that holds in one direction only would
        // be noticed.
        for (qsizetype j = 0; j < actions.size(); ++j) {
            if (i != j) {
                EXPECT_NE(actions[i], actions[j])
                    << compact(encodeJson(actions[i])) << " vs " << compact(encodeJson(actions[j]));
            }
        }
    }
}

// Equal payloads do not make equal actions: the kind counts as well. A line distance of 3 for
// scrolling up therefore differs from the same distance for scrolling down.
TEST(MappingAction, EqualityFollowsKindAndPayload)
{
    // Two spellings of one number. They have to be equal as distances and then hash alike, so a
    // hash taken from the digits as written would not do.
    const Decimal onePointFive = *Decimal::fromString(std::string_view("1.5"));
    const Decimal onePointFifty = *Decimal::fromString(std::string_view("1.50"));
    const struct {
        const char* what;
        Action a;
        Action b;
        bool equal;
    } cases[] = {
        {"line vs pixel", Action::mouseWheelScrollUp(Distance::line(3)),
         Action::mouseWheelScrollUp(Distance::pixel(3)), false},
        {"same distance, other direction", Action::mouseWheelScrollUp(Distance::line(3)),
         Action::mouseWheelScrollDown(Distance::line(3)), false},
        {"wheel vs window stack", Action::mouseWheelScrollUp(Distance::line(1)),
         Action::rotateWindowStackUp(Distance::line(1)), false},
        {"simple wheel vs wheel with auto", Action(SimpleAction::mouseWheelScrollUp),
         Action::mouseWheelScrollUp(Distance::auto_()), false},
        {"keystroke flags", Action::keystroke(7, 0x180000), Action::keystroke(7, 0x100000), false},
        {"keystroke codes", Action::keystroke(7, 0), Action::keystroke(8, 0), false},
        {"same text, other kind", Action::run(QStringLiteral("x")),
         Action::customGesture(QStringLiteral("x")), false},
        {"texts by case", Action::run(QStringLiteral("ls")), Action::run(QStringLiteral("LS")), false},
        {"default is auto", Action(), Action(SimpleAction::auto_), true},
        {"pixel 1.5 equals 1.50", Action::mouseWheelScrollUp(Distance::pixel(onePointFive)),
         Action::mouseWheelScrollUp(Distance::pixel(onePointFifty)), true},
        {"same keystroke", Action::keystroke(9, 0x120000), Action::keystroke(9, 0x120000), true},
    };
    for (const auto& c : cases) {
        // Compares the outcome of == with the expected flag, which lets one table hold equal and
        // unequal pairs.
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        // Hashes are compared for equal pairs only, since unequal values may share a hash.
        if (c.equal) {
            EXPECT_EQ(qHash(c.a, 3), qHash(c.b, 3)) << c.what;
        }
    }
}

// A number out of range and a number of the wrong form give different errors: 70000 "does not fit
// in UInt16", while 1.5 is a type mismatch. Both name the path down to k.keyCode, whereas an
// absent key is reported at k.
TEST(MappingAction, SimpleActionAndKeystrokeRecordFailOnTheirOwn)
{
    // Only inside an action do these failures fall back to auto.
    const struct {
        // Holds the message and not the result, so that reads of different types fit into one
        // table.
        std::string outcome;
        const char* expected;
    } cases[] = {
        {messageOf(decodeText<SimpleAction>(R"("nope")", keys({"a"}))),
         R"("nope" is not one of auto, none,)"},
        {messageOf(decodeText<SimpleAction>("5", keys({"a"}))), "Type mismatch: expected String at a"},
        {messageOf(decodeText<Action::KeystrokeData>(R"({"keyCode": 7})", keys({"k"}))),
         "Missing key modifierFlagsRawValue at k"},
        {messageOf(decodeText<Action::KeystrokeData>(R"({"modifierFlagsRawValue": 0})", keys({"k"}))),
         "Missing key keyCode at k"},
        {messageOf(decodeText<Action::KeystrokeData>(R"({"keyCode": 70000, "modifierFlagsRawValue": 0})",
                                                     keys({"k"}))),
         "Number 70000 does not fit in UInt16 at k.keyCode"},
        {messageOf(decodeText<Action::KeystrokeData>(R"({"keyCode": 1.5, "modifierFlagsRawValue": 0})",
                                                     keys({"k"}))),
         "Type mismatch: expected UInt16 at k.keyCode"},
        {messageOf(decodeText<Action::KeystrokeData>(R"({"keyCode": 1, "modifierFlagsRawValue": "0"})",
                                                     keys({"k"}))),
         "Type mismatch: expected UInt64 at k.modifierFlagsRawValue"},
    };
    // Compares the beginning only, because the message for "nope" goes on to list the accepted
    // texts. An outcome shorter than the expected text is kept whole by substr and simply compares
    // unequal.
    for (const auto& c : cases)
        EXPECT_EQ(c.outcome.substr(0, std::string(c.expected).size()), c.expected) << c.outcome;
    // The same standalone reader accepts a valid text, so the failures above come from the input
    // and not from the reader.
    const DecodeResult<SimpleAction> picker = decodeText<SimpleAction>(R"("emoji.picker")");
    ASSERT_TRUE(picker);
    EXPECT_EQ(*picker, SimpleAction::emojiPicker);
}

// The difference lies in who looks at the key: the record decides whether it is there, and the
// action then turns whatever value it finds into something usable.
TEST(MappingAction, RequiredActionKeyStaysAnErrorWhileItsValueCannot)
{
    // A record that requires an action reports a missing key, but null or garbage reads as
    // auto; an optional action treats null as no action.
    struct Holder {
        MappingAction required;
        std::optional<MappingAction> optional;
        // Reads the two fields in different ways: decode insists on the key, while decodeIfPresent
        // accepts an absent key or null.
        static Holder decode(Decoder& decoder)
        {
            KeyedDecoder object = decoder.keyed();
            Holder holder;
            holder.required = object.decode<MappingAction>("required");
            // Null has to be caught before the action reads it; the action's own reader would turn
            // it into auto and the field would no longer be empty.
            holder.optional = object.decodeIfPresent<MappingAction>("optional");
            return holder;
        }
    };
    EXPECT_EQ(messageOf(decodeText<Holder>("{}", keys({"h"}))), "Missing key required at h");
    const DecodeResult<Holder> nulls = decodeText<Holder>(R"({"required": null, "optional": null})");
    ASSERT_TRUE(nulls);
    // The same null gives auto in the required field and nothing in the optional one.
    EXPECT_EQ(nulls->required, Action(SimpleAction::auto_));
    EXPECT_EQ(nulls->optional, std::nullopt);
    const DecodeResult<Holder> garbage = decodeText<Holder>(R"({"required": 1, "optional": [1]})");
    ASSERT_TRUE(garbage);
    // A value that is present but unreadable still counts as an action, so [1] gives auto and not
    // an empty optional.
    EXPECT_EQ(garbage->optional, Action(SimpleAction::auto_));
}

}  // namespace
