/*
 * Checks the scrolling section of a scheme, whose settings can be given bare, for both axes, or as
 * an object with "vertical" and "horizontal". The first tests send JSON values through
 * expectField(), which decodes a one-key section and compares what it writes back, or its error
 * message, with a pattern. Later ones cover the Distance and Modifiers values by themselves, then
 * merging and the direction names. Two rules recur: axes that compare equal are written in the
 * bare form, and a setting that is present without any axis value differs from an absent one.
 */
#include "config/schemes/SchemeScrolling.h"

#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Distance = SchemeScrolling::Distance;
using Modifiers = SchemeScrolling::Modifiers;
using Action = Modifiers::Action;

// One row for expectField(). A "$" in outcome stands for the key under test, so the same rows can
// serve several settings.
struct FieldCase {
    std::string value;    // the field's JSON value
    std::string outcome;  // the section written back, or the error message
};

// Reads {"<key>": <value>} as a scrolling section at "scrolling" and gives what it writes back,
// or the error message.
std::string schemeScrollingReadAndWrite(const std::string& key, const std::string& value)
{
    // Key and value are pasted in without quoting or escaping, so value has to be JSON text
    // itself: a string needs its own quotes, as in "\"3\"".
    const std::string text = "{\"" + key + "\": " + value + "}";
    DecodeResult<SchemeScrolling> section = decodeText<SchemeScrolling>(text.c_str(), keys({"scrolling"}));
    return section ? compact(encodeJson(*section)) : messageOf(section);
}

// Replaces every "$" in pattern with key.
std::string withKey(const std::string& pattern, const std::string& key)
{
    std::string out;
    // Works through the pattern once and does not look at inserted text again. A pattern cannot
    // contain a literal "$".
    for (char c : pattern)
        out += c == '$' ? key : std::string(1, c);
    return out;
}

void expectField(const std::string& key, std::initializer_list<FieldCase> cases)
{
    for (const FieldCase& c : cases)
        EXPECT_EQ(schemeScrollingReadAndWrite(key, c.value), withKey(c.outcome, key))
            << key << ": " << c.value;
}

// Two equal axes collapse to the bare value, while a single axis or two different ones keep the
// object form. An object that names neither axis, {}, is refused as not being a Bool, although
// {"vertical": null} is accepted as present without a value.
TEST(SchemeScrolling, BooleanSettingsInBareAndPerAxisForms)
{
    for (const char* key : {"reverse", "smooth"}) {
        expectField(key, {
                             {"true", R"({"$":true})"},
                             {"false", R"({"$":false})"},
                             {R"({"vertical": false})", R"({"$":{"vertical":false}})"},
                             {R"({"horizontal": true, "other": 1})", R"({"$":{"horizontal":true}})"},
                             {R"({"vertical": true, "horizontal": true})", R"({"$":true})"},
                             {R"({"vertical": true, "horizontal": false})",
                              R"({"$":{"vertical":true,"horizontal":false}})"},
                             // Present with both axes unset: written as null, which reads back as absent.
                             {R"({"vertical": null})", R"({"$":null})"},
                             {"null", "{}"},
                             {"{}", "Type mismatch: expected Bool at scrolling.$"},
                             {R"("yes")", "Type mismatch: expected Bool at scrolling.$"},
                             // A per-axis value of the wrong type is reported for the setting as a whole.
                             {R"({"vertical": "yes"})", "Type mismatch: expected Bool at scrolling.$"},
                         });
    }
}

// Values are compared as decimals but written with their original digits: 2 and 2.0 are equal, so
// they collapse, and the vertical spelling 2 is kept. 0.1 and 0.10000000000000001 stay apart,
// though both would round to the same double, so these values must not pass through floating
// point. There is no clamping either: -3 comes back unchanged, unlike in the pointer section.
TEST(SchemeScrolling, DecimalSettingsInBareAndPerAxisFormsKeepTheirDigits)
{
    for (const char* key : {"acceleration", "speed", "smoothDuration", "smoothStep", "smoothSpeed"}) {
        expectField(key, {
                             {"1.50", R"({"$":1.50})"},
                             {"0", R"({"$":0})"},
                             {"-3", R"({"$":-3})"},
                             {"1e-1", R"({"$":1e-1})"},
                             {R"({"vertical": 2, "horizontal": 2.0})", R"({"$":2})"},
                             {R"({"horizontal": 0.35})", R"({"$":{"horizontal":0.35}})"},
                             {R"({"vertical": 0.1, "horizontal": 0.10000000000000001})",
                              R"({"$":{"vertical":0.1,"horizontal":0.10000000000000001}})"},
                             {"null", "{}"},
                             {R"("1")", "Type mismatch: expected Decimal at scrolling.$"},
                             {"{}", "Type mismatch: expected Decimal at scrolling.$"},
                             {R"({"vertical": true})", "Type mismatch: expected Decimal at scrolling.$"},
                         });
    }
}

// The text "3" and the number 3 are the same distance, so they collapse across axes and are
// written as a number. A bare 2.5 is refused because a fraction needs the unit px. Wrong types and
// unreadable texts are reported differently: {"vertical": true} is a mismatch of the whole
// setting, while "3em" names the axis it stands on.
TEST(SchemeScrolling, DistanceSettingInBareAndPerAxisForms)
{
    // Start of the message for unreadable texts; the rows add the path in parentheses, not after
    // "at" as in the type mismatches.
    const std::string invalid =
        "Invalid JSON: Distance must be \"auto\" or a number or a string representing value and unit";
    expectField("distance",
                {
                    {"3", R"({"$":3})"},
                    {R"("3")", R"({"$":3})"},
                    {R"("2.5px")", R"({"$":"2.5px"})"},
                    {R"({"vertical": "auto"})", R"({"$":{"vertical":"auto"}})"},
                    {R"({"vertical": 3, "horizontal": "3"})", R"({"$":3})"},
                    {R"({"vertical": "12px", "horizontal": "12.0px"})", R"({"$":"12px"})"},
                    {"{}", "Type mismatch: expected String at scrolling.$"},
                    {"2.5", "Type mismatch: expected String at scrolling.$"},
                    {R"({"vertical": true})", "Type mismatch: expected String at scrolling.$"},
                    // An unreadable text is reported where it stands, not retried as a bare value.
                    {R"("3 px")", invalid + " (scrolling.$)"},
                    {R"({"horizontal": "3em"})", invalid + " (scrolling.$.horizontal)"},
                });
}

// Here {} is a valid bare value, a record with no key assigned, whereas the other settings refuse
// it. Records ignore unknown keys, so reading a failed per-axis object again as a bare record
// would take "vertical" and "horizontal" for unknown keys and succeed with nothing set. Errors
// therefore carry the full path down to the faulty part, for example
// scrolling.modifiers.vertical.command.
TEST(SchemeScrolling, ModifiersSettingInBareAndPerAxisForms)
{
    expectField(
        "modifiers",
        {
            {"{}", R"({"$":{}})"},
            {R"({"command": {"type": "zoom"}})", R"({"$":{"command":{"type":"zoom"}}})"},
            {R"({"vertical": {"shift": {"type": "none"}}})",
             R"({"$":{"vertical":{"shift":{"type":"none"}}}})"},
            {R"({"vertical": {}, "horizontal": {}})", R"({"$":{}})"},
            {R"({"vertical": {"command": {"type": "zoom"}}, "horizontal": {"command": {"type": "zoom"}}})",
             R"({"$":{"command":{"type":"zoom"}}})"},
            {"null", "{}"},
            {"5", "Type mismatch: expected Dictionary at scrolling.$"},
            // A per-axis object that does not read is an error; it is not taken for one empty
            // record, which would silently drop the axis that was fine.
            {R"({"vertical": {"command": 5}, "horizontal": {"shift": {"type": "zoom"}}})",
             "Type mismatch: expected Dictionary at scrolling.$.vertical.command"},
            {R"({"horizontal": 5})", "Type mismatch: expected Dictionary at scrolling.$.horizontal"},
            {R"({"vertical": {"command": {"type": null}}})",
             "Expected String but found null at scrolling.$.vertical.command.type"},
            {R"({"vertical": {"option": {"type": "changeSpeed"}}})",
             "Missing key scale at scrolling.$.vertical.option"},
        });
}

TEST(SchemeScrolling, SectionWritesItsKeysInFieldOrder)
{
    // The keys stand in the reverse of the order in which they are written, so the test would
    // notice if input order carried over. The unknown key "extra" must vanish.
    const char* text = R"({"smoothSpeed": 2, "smoothStep": 3, "smoothDuration": 4, "smooth": true,
        "modifiers": {}, "speed": 1, "acceleration": 1, "distance": "auto", "reverse": false, "extra": 0})";
    DecodeResult<SchemeScrolling> section = decodeText<SchemeScrolling>(text);
    // Has to stop the test on failure, because the next statement dereferences the result.
    ASSERT_TRUE(section) << messageOf(section);
    EXPECT_EQ(compact(encodeJson(*section)),
              R"({"reverse":false,"distance":"auto","acceleration":1,"speed":1,"modifiers":{},)"
              R"("smooth":true,"smoothDuration":4,"smoothStep":3,"smoothSpeed":2})");
    EXPECT_EQ(compact(encodeJson(SchemeScrolling())), "{}");
    EXPECT_EQ(messageOf(decodeText<SchemeScrolling>("[]", keys({"scrolling"}))),
              "Type mismatch: expected Dictionary at scrolling");
}

TEST(SchemeScrolling, AbsentAndPresentWithoutAxesDiffer)
{
    SchemeScrolling absent;
    SchemeScrolling present;
    // Marks the setting as present without giving either axis a value, the state that reading
    // {"vertical": null} produces. wrappedValue() is the same for both objects, so code that needs
    // to tell them apart cannot rely on it; the whole sections do compare as different.
    present.smooth.setWrappedValue({});
    EXPECT_NE(absent, present);
    EXPECT_EQ(absent.smooth.wrappedValue(), present.smooth.wrappedValue());

    SchemeScrolling a = *decodeText<SchemeScrolling>(R"({"speed": {"vertical": 1.5}})");
    SchemeScrolling b = *decodeText<SchemeScrolling>(R"({"speed": {"vertical": 1.50}})");
    EXPECT_EQ(a, b);
}

Distance distance(const char* text)
{
    // Dereferenced unchecked, so text must be JSON that reads as a distance, including the quotes
    // around a text such as "2.5px".
    return *decodeText<Distance>(text);
}

// Whole numbers, bare or quoted, are lines; a number followed by px is pixels and may have a
// fraction. Lines are stored as integers, so "007" is written as 7, while pixels keep their
// digits: "2.50px" equals 2.5 pixels but is written as "2.50px". 9223372036854775807 is the
// largest signed 64-bit integer and must still be read exactly.
TEST(ScrollingDistance, ReadsNumbersAndTexts)
{
    struct Case {
        const char* text;
        Distance expected;
        const char* written;
    } cases[] = {
        {"3", Distance::line(3), "3"},
        {"-2", Distance::line(-2), "-2"},
        {"0", Distance::line(0), "0"},
        {"9223372036854775807", Distance::line(9223372036854775807), "9223372036854775807"},
        {R"("3")", Distance::line(3), "3"},
        {R"("007")", Distance::line(7), "7"},
        {R"("12px")", Distance::pixel(12), R"("12px")"},
        {R"("2.5px")", Distance::pixel(*Decimal::fromString("2.5")), R"("2.5px")"},
        {R"("2.50px")", Distance::pixel(*Decimal::fromString("2.5")), R"("2.50px")"},
        {R"("0px")", Distance::pixel(0), R"("0px")"},
        {R"("auto")", Distance::auto_(), R"("auto")"},
    };
    for (const Case& c : cases) {
        DecodeResult<Distance> value = decodeText<Distance>(c.text);
        ASSERT_TRUE(value) << c.text << ": " << messageOf(value);
        EXPECT_EQ(*value, c.expected) << c.text;
        EXPECT_EQ(compact(encodeJson(*value)), c.written) << c.text;
        // What is written must read back as an equal value even where the spelling changed, as it
        // does from "3" to 3.
        EXPECT_EQ(distance(compact(encodeJson(*value)).c_str()), *value) << c.text << " reads back";
    }
}

// A string that cannot be understood is invalid, and anything that is neither a string nor a whole
// number is a type mismatch. That is why "2.5" and 2.5 fail with different messages. Signs are
// refused inside texts, although the bare number -2 is a valid line distance.
// "9223372036854775808" is one above the largest 64-bit integer and is refused, not wrapped
// around.
TEST(ScrollingDistance, RejectsOtherTextsAsInvalidAndOtherTypesAsMismatches)
{
    const std::string invalid = "Invalid JSON: Distance must be \"auto\" or a number or a string "
                                "representing value and unit (distance)";
    const std::string mismatch = "Type mismatch: expected String at distance";
    struct Case {
        const char* text;
        // Refers to one of the two strings above, which must therefore outlive the table.
        const std::string& expected;
    } cases[] = {
        {R"("2.5")", invalid},    {R"("3 px")", invalid},    {R"("3PX")", invalid},
        {R"("-3px")", invalid},   {R"("+3")", invalid},      {R"("3em")", invalid},
        {R"("Auto")", invalid},   {R"("")", invalid},        {R"("px")", invalid},
        {R"(".px")", invalid},    {R"("1.2.3px")", invalid}, {R"("9223372036854775808")", invalid},
        {R"("\u0663")", invalid},  // a digit of another script
        {"2.5", mismatch},        {"1e30", mismatch},        {"true", mismatch},
        {"{}", mismatch},         {"[]", mismatch},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageOf(decodeText<Distance>(c.text, keys({"distance"}))), c.expected) << c.text;
}

// The kind of distance is part of its identity, so 2 lines and 2 pixels differ. Equal values must
// also hash alike, or hashed containers would miss them; 2.5px and 2.50px are the case where
// hashing the digits as written would go wrong.
TEST(ScrollingDistance, EqualityAndHashingByCaseAndPayload)
{
    EXPECT_NE(Distance::line(0), Distance::auto_());
    EXPECT_NE(Distance::line(2), Distance::pixel(2));
    EXPECT_EQ(distance(R"("2.5px")"), distance(R"("2.50px")"));
    EXPECT_EQ(qHash(distance(R"("2.5px")")), qHash(distance(R"("2.50px")")));
    EXPECT_EQ(Distance::line(-4).description(), QStringLiteral("-4"));
    EXPECT_EQ(Distance::auto_().description(), QStringLiteral("auto"));
    EXPECT_EQ(distance(R"("1.25px")").description(), QStringLiteral("1.25px"));
}

// Which fields are read depends on the type: changeSpeed requires a numeric scale, while
// alterOrientation does not look at one, so even "x" passes and is dropped on writing. A missing
// scale and a null scale give different messages. A null action leaves its key unset, and type
// names are case-sensitive, so "Zoom" is refused.
TEST(ScrollingModifiers, ReadsActionsPerKey)
{
    struct Case {
        const char* text;
        std::string outcome;  // written back, or the error
    } cases[] = {
        {R"({"command": {"type": "zoom"}})", R"({"command":{"type":"zoom"}})"},
        {R"({"control": {"type": "none"}, "command": {"type": "zoom"}, "other": 1})",
         R"({"command":{"type":"zoom"},"control":{"type":"none"}})"},
        {R"({"shift": {"type": "changeSpeed", "scale": 2.5}})",
         R"({"shift":{"type":"changeSpeed","scale":2.5}})"},
        {R"({"shift": {"type": "changeSpeed", "scale": -0.50}})",
         R"({"shift":{"type":"changeSpeed","scale":-0.50}})"},
        {R"({"option": {"type": "alterOrientation", "scale": "x"}})",
         R"({"option":{"type":"alterOrientation"}})"},
        {R"({"option": null})", "{}"},
        {R"({"command": {"type": "changeSpeed"}})", "Missing key scale at m.command"},
        {R"({"command": {"type": "changeSpeed", "scale": null}})",
         "Expected Decimal but found null at m.command.scale"},
        {R"({"command": {"type": "changeSpeed", "scale": "2"}})",
         "Type mismatch: expected Decimal at m.command.scale"},
        {R"({"command": {}})", "Missing key type at m.command"},
        {R"({"command": {"type": 1}})", "Type mismatch: expected String at m.command.type"},
        {R"({"command": {"type": "Zoom"}})",
         "\"Zoom\" is not one of none, alterOrientation, changeSpeed, zoom at m.command.type"},
        {R"({"command": 5})", "Type mismatch: expected Dictionary at m.command"},
        {"[]", "Type mismatch: expected Dictionary at m"},
    };
    for (const Case& c : cases) {
        DecodeResult<Modifiers> modifiers = decodeText<Modifiers>(c.text, keys({"m"}));
        EXPECT_EQ(modifiers ? compact(encodeJson(*modifiers)) : messageOf(modifiers), c.outcome) << c.text;
    }
}

TEST(ScrollingModifiers, EqualityComparesScalesNumericallyAndUnsetDiffersFromNone)
{
    EXPECT_EQ(*decodeText<Modifiers>(R"({"control": {"type": "changeSpeed", "scale": 2}})"),
              *decodeText<Modifiers>(R"({"control": {"type": "changeSpeed", "scale": 2.0}})"));
    EXPECT_NE(*decodeText<Modifiers>(R"({"control": {"type": "changeSpeed", "scale": 2}})"),
              *decodeText<Modifiers>(R"({"control": {"type": "changeSpeed", "scale": 3}})"));
    // An explicit none is an assigned action and is written back, so it must not compare equal to
    // a key that was left unset.
    EXPECT_NE(*decodeText<Modifiers>(R"({"control": {"type": "none"}})"), Modifiers());
    EXPECT_EQ(Action::zoom(), Action::zoom());
    EXPECT_NE(Action::zoom(), Action::none());
}

// Merging works axis by axis: a bare 3 sets both axes, and a later {"horizontal": "auto"} replaces
// one of them, leaving vertical 3 and horizontal auto. A later bare value sets both axes and so
// replaces both. For modifiers the unit is the record of one axis: the later vertical record with
// option discards the earlier command and shift, and the horizontal record is untouched.
TEST(SchemeScrolling, MergeReplacesTheAxesTheLaterSectionSets)
{
    struct Case {
        const char* earlier;
        const char* later;
        const char* merged;
    } cases[] = {
        {R"({"distance": 3})", R"({"distance": {"horizontal": "auto"}})",
         R"({"distance":{"vertical":3,"horizontal":"auto"}})"},
        {R"({"distance": 3})", R"({})", R"({"distance":3})"},
        {R"({})", R"({"speed": {"vertical": 2}})", R"({"speed":{"vertical":2}})"},
        {R"({"reverse": true, "speed": 1})", R"({"reverse": false})", R"({"reverse":false,"speed":1})"},
        // A present field without axes changes no value but makes the merged field present.
        {R"({})", R"({"smooth": {"vertical": null}})", R"({"smooth":null})"},
        {R"({"smooth": true})", R"({"smooth": {"vertical": null}})", R"({"smooth":true})"},
        // A later modifiers record replaces the earlier record of its axis whole.
        {R"({"modifiers": {"vertical": {"command": {"type": "zoom"}, "shift": {"type": "none"}},
                           "horizontal": {"control": {"type": "zoom"}}}})",
         R"({"modifiers": {"vertical": {"option": {"type": "alterOrientation"}}}})",
         R"({"modifiers":{"vertical":{"option":{"type":"alterOrientation"}},"horizontal":{"control":{"type":"zoom"}}}})"},
    };
    for (const Case& c : cases) {
        SchemeScrolling merged = *decodeText<SchemeScrolling>(c.earlier);
        merged.merge(*decodeText<SchemeScrolling>(c.later));
        EXPECT_EQ(compact(encodeJson(merged)), c.merged) << c.earlier << " + " << c.later;
    }

    // Equality also compares presence, so this fails if merging an absent field marks the target's
    // field as present.
    SchemeScrolling fromEmpty;
    fromEmpty.merge(SchemeScrolling());
    EXPECT_EQ(fromEmpty, SchemeScrolling()) << "absent later fields leave absent fields absent";
}

// The names must match exactly, including the capital letter; any other text, such as "vertical",
// gives nullopt. These differ from the lower-case axis keys used in the JSON.
TEST(SchemeScrolling, DirectionsAreMadeFromTheirTexts)
{
    using Direction = SchemeScrolling::BidirectionalDirection;
    EXPECT_EQ(bidirectionalDirectionFromText(u"Vertical"), Direction::vertical);
    EXPECT_EQ(bidirectionalDirectionFromText(u"Horizontal"), Direction::horizontal);
    EXPECT_EQ(bidirectionalDirectionFromText(u"vertical"), std::nullopt);
    EXPECT_EQ(bidirectionalDirectionText(Direction::horizontal), QStringLiteral("Horizontal"));
}

}  // namespace
