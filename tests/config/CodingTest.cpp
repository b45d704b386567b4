/*
 * Exercises the JSON coding layer with two small records of its own, so that its rules are tested
 * apart from the real configuration types. A record reads its fields through a keyed decoder, and
 * a failure is kept with the path of the value and reported at the end of the reading. Writing
 * goes through an object encoder that keeps the order of the calls. The later tests cover two
 * wrappers: one for a value that may also be a list, and one that reads as an empty record when
 * absent but remembers that it was.
 */
#include "config/coding/Coding.h"
#include "config/coding/ImplicitOptional.h"
#include "config/coding/SingleValueOrArray.h"

#include "JsonTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A small record in the shape later configuration records take, to exercise the keyed
// reader: one required key, one optional key, one nested list.
struct Probe {
    QString name;
    std::optional<qint64> count;
    QList<bool> flags;

    // Fields are read one after another without a check in between; the decoder holds on to the
    // first failure. The order of these calls thus decides which error is reported when several
    // fields are wrong.
    static Probe decode(Decoder& decoder)
    {
        KeyedDecoder object = decoder.keyed();
        Probe probe;
        probe.name = object.decode<QString>("name");
        probe.count = object.decodeIfPresent<qint64>("count");
        // An absent or null list leaves the default empty one. Presence is lost here on purpose,
        // unlike with the count.
        if (auto flags = object.decodeIfPresent<QList<bool>>("flags"))
            probe.flags = *flags;
        return probe;
    }

    JsonValue toJson() const
    {
        // The order of the calls is the order of the keys in the output. An absent count is left
        // out, but the list is written even when it is empty.
        ObjectEncoder object;
        object.encode("name", name);
        object.encodeIfPresent("count", count);
        object.encode("flags", flags);
        return object.take();
    }

    friend bool operator==(const Probe&, const Probe&) = default;
};

// Has a single optional field, so there is a difference to test between a section that is absent
// and one that is present with nothing set.
struct Section {
    std::optional<bool> on;

    static Section decode(Decoder& decoder)
    {
        KeyedDecoder object = decoder.keyed();
        return Section{object.decodeIfPresent<bool>("on")};
    }
    JsonValue toJson() const
    {
        ObjectEncoder object;
        object.encodeIfPresent("on", on);
        return object.take();
    }
    void merge(const Section& later)
    {
        // A later section overrides only what it sets. False counts as set, so it replaces true.
        if (later.on)
            on = later.on;
    }
    friend bool operator==(const Section&, const Section&) = default;
};

// Starts the reading below the root, to show that the path handed in is put before the path of the
// failing value. An index is written as "Index 0".
const CodingPath kSchemePath = {CodingKey::key("schemes"), CodingKey::index(0)};

TEST(Coding, ErrorsNameTheExpectedTypeAndThePathOfTheValue)
{
    // Three failures are kept apart: a wrong type, a missing key and a null. A missing key is
    // reported at the object that lacks it, since there is no value to point at, while a null is
    // reported at its own path. For numbers, 2.5 is a type mismatch, but 1e30 is whole and fails
    // because it is too large.
    struct Case {
        const char* text;
        std::string expected;
    } cases[] = {
        {R"({"name": 5})", "Type mismatch: expected String at schemes.Index 0.name"},
        {R"({"name": "a", "count": true})", "Type mismatch: expected Int at schemes.Index 0.count"},
        {R"({"name": "a", "count": 2.5})", "Type mismatch: expected Int at schemes.Index 0.count"},
        {R"({"name": "a", "count": 1e30})", "Number 1e30 does not fit in Int at schemes.Index 0.count"},
        {R"({"name": "a", "flags": [true, 1]})",
         "Type mismatch: expected Bool at schemes.Index 0.flags.Index 1"},
        {R"({"name": "a", "flags": {}})", "Type mismatch: expected Array at schemes.Index 0.flags"},
        {R"({"count": 1})", "Missing key name at schemes.Index 0"},
        {R"({"name": null})", "Expected String but found null at schemes.Index 0.name"},
        {R"([1])", "Type mismatch: expected Dictionary at schemes.Index 0"},
        {R"(null)", "Expected Dictionary but found null at schemes.Index 0"},
        // The first failure is the one reported, however many follow.
        {R"({"name": 1, "count": "x", "flags": 3})",
         "Type mismatch: expected String at schemes.Index 0.name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageOf(decodeText<Probe>(c.text, kSchemePath)), c.expected) << c.text;
}

TEST(Coding, MissingKeyAtTheRootEndsWithAnEmptyPath)
{
    // With no path the message still ends in "at " and a trailing space.
    EXPECT_EQ(messageOf(decodeText<Probe>("{}")), "Missing key name at ");
}

TEST(Coding, CustomErrorsShowTheUnderlyingTextWithThePathAndReadAsInvalidJson)
{
    const CodingPath path = {CodingKey::key("schemes"), CodingKey::index(0), CodingKey::key("scrolling"),
                             CodingKey::key("distance"), CodingKey::key("vertical")};
    EXPECT_EQ(codingPathText(path), QStringLiteral("schemes.Index 0.scrolling.distance.vertical"));

    // The path is shown in brackets after the text, not with "at" as in the other errors. The
    // wrapped error's own description leaves the path out.
    const DecodingError error = DecodingError::custom(CustomDecodingError{path, QStringLiteral("Bad value")});
    EXPECT_EQ(error.description(), QStringLiteral("Bad value (schemes.Index 0.scrolling.distance.vertical)"));
    EXPECT_EQ(error.configurationMessage(),
              QStringLiteral("Invalid JSON: Bad value (schemes.Index 0.scrolling.distance.vertical)"));
    EXPECT_EQ(error.customError().description(), QStringLiteral("Bad value"));
}

TEST(Coding, ReadsAndWritesARecordWithItsKeysInOrder)
{
    // Order differs from the record, "extra" is unknown and the count is null. None of these is an
    // error, and the written form has neither the extra key nor the count.
    DecodeResult<Probe> probe =
        decodeText<Probe>(R"({"flags": [true], "extra": 1, "count": null, "name": "x"})");
    ASSERT_TRUE(probe) << messageOf(probe);
    EXPECT_EQ(*probe, (Probe{"x", std::nullopt, {true}}));
    EXPECT_EQ(compact(encodeJson(*probe)), R"({"name":"x","flags":[true]})");
}

TEST(Coding, AFailedTrialLeavesTheReadingUntouched)
{
    const JsonValue value = json(R"("text")");
    DecodingState state;
    Decoder decoder(value, {}, state);
    // The attempt's failure comes back in the result and isn't recorded in the shared state.
    // Without that, a reader that tries several forms in turn couldn't go on to the next one, as
    // the string read below does.
    DecodeResult<qint64> number = decoder.tryDecode<qint64>();
    ASSERT_FALSE(number);
    EXPECT_EQ(number.error().kind(), DecodingError::Kind::typeMismatch);
    EXPECT_FALSE(decoder.failed());
    EXPECT_EQ(decoder.decode<QString>(), QStringLiteral("text"));
}

TEST(Coding, EnumerationTextsAreExactAndNameTheChoices)
{
    const std::array<QLatin1StringView, 2> texts{QLatin1StringView("one"), QLatin1StringView("two")};
    struct Case {
        const char* text;
        // The index into the list of texts, or -1 on failure. Since -1 also results from a wrong
        // type, the message in the state tells the two apart.
        qsizetype expectedIndex;
        std::string expectedMessage;
    } cases[] = {
        {R"("two")", 1, "(ok)"},
        {R"("Two")", -1, "\"Two\" is not one of one, two at key"},
        {R"(2)", -1, "Type mismatch: expected String at key"},
    };
    for (const Case& c : cases) {
        const JsonValue value = json(c.text);
        // Each row gets its own state, as the error is read from it afterwards and one left by an
        // earlier row would be mistaken for this row's.
        DecodingState state;
        Decoder decoder(value, keys({"key"}), state);
        EXPECT_EQ(decoder.decodeOneOf(texts), c.expectedIndex) << c.text;
        EXPECT_EQ(state.error ? state.error->configurationMessage().toStdString() : "(ok)",
                  c.expectedMessage);
    }
}

TEST(SingleValueOrArray, ReadsOneValueOrAListAndWritesOneElementBare)
{
    // A list of one is written as the bare value, so "[true]" doesn't come back in its original
    // form. The wrapped value is the same either way, which keeps the two spellings equal.
    struct Case {
        const char* text;
        std::optional<QList<bool>> expected;
        const char* written;
    } cases[] = {
        {"true", QList<bool>{true}, "true"},
        {"[true]", QList<bool>{true}, "true"},
        {"[true,false]", QList<bool>{true, false}, "[true,false]"},
        {"[]", QList<bool>{}, "[]"},
    };
    for (const Case& c : cases) {
        DecodeResult<SingleValueOrArray<bool>> value = decodeText<SingleValueOrArray<bool>>(c.text);
        ASSERT_TRUE(value) << c.text << ": " << messageOf(value);
        EXPECT_EQ(value->wrappedValue, c.expected) << c.text;
        EXPECT_EQ(compact(encodeJson(*value)), c.written) << c.text;
    }
    // An empty list and no value are different: the first is written as "[]", the second as
    // "null".
    EXPECT_NE(SingleValueOrArray<bool>(QList<bool>{}), SingleValueOrArray<bool>());
    EXPECT_EQ(compact(encodeJson(SingleValueOrArray<bool>())), "null");
    EXPECT_EQ(SingleValueOrArray<bool>().description(), QStringLiteral("nil"));
}

TEST(SingleValueOrArray, ReportsTheErrorOfReadingOneValue)
{
    // For input that isn't a list, the error is that of reading a single value, so the message
    // asks for a dictionary and not for an array.
    EXPECT_EQ(messageOf(decodeText<SingleValueOrArray<Probe>>("5", keys({"if"}))),
              "Type mismatch: expected Dictionary at if");
    // An array points at its failing element, not at the array as a whole.
    EXPECT_EQ(messageOf(decodeText<SingleValueOrArray<Probe>>(R"([{"name": "a"}, 5])", keys({"if"}))),
              "Type mismatch: expected Dictionary at if.Index 1");
    EXPECT_EQ(messageOf(decodeText<SingleValueOrArray<Probe>>(R"([{"name": 1}])", keys({"if"}))),
              "Type mismatch: expected String at if.Index 0.name");
}

TEST(ImplicitOptional, ReadsAbsentAsEmptyAndKeepsPresenceApart)
{
    ImplicitOptional<Section> absent;
    EXPECT_FALSE(absent.isPresent());
    EXPECT_EQ(absent.wrappedValue(), Section{});

    ImplicitOptional<Section> present;
    // Setting an empty section still makes it present. The value read from it equals that of the
    // absent one, yet the two wrappers differ.
    present.setWrappedValue(Section{});
    EXPECT_TRUE(present.isPresent());
    EXPECT_NE(present, absent);
    EXPECT_EQ(ImplicitOptional<Section>(std::nullopt), absent);

    ImplicitOptional<Section> edited;
    // Editing an absent value creates it first, so the field can be set without a check for
    // presence.
    edited.edit().on = true;
    EXPECT_EQ(edited, ImplicitOptional<Section>(Section{true}));
    // Copies share the value until one is edited: the edit never reaches the other copy.
    ImplicitOptional<Section> copy = edited;
    copy.edit().on = false;
    EXPECT_EQ(edited, ImplicitOptional<Section>(Section{true}));
    EXPECT_EQ(copy, ImplicitOptional<Section>(Section{false}));

    DecodeResult<ImplicitOptional<Section>> fromNull = decodeText<ImplicitOptional<Section>>("null");
    ASSERT_TRUE(fromNull);
    EXPECT_FALSE(fromNull->isPresent());
    // An empty object counts as present although it sets nothing, while null counts as absent.
    DecodeResult<ImplicitOptional<Section>> fromObject = decodeText<ImplicitOptional<Section>>("{}");
    ASSERT_TRUE(fromObject);
    EXPECT_TRUE(fromObject->isPresent());
}

TEST(ImplicitOptional, MergingAnAbsentLaterValueChangesNothing)
{
    ImplicitOptional<Section> merged;
    merged.merge(ImplicitOptional<Section>());
    EXPECT_FALSE(merged.isPresent());

    // Merging a present but empty section into an absent one makes the result present.
    merged.merge(ImplicitOptional<Section>(Section{}));
    EXPECT_EQ(merged, ImplicitOptional<Section>(Section{}));

    merged.merge(ImplicitOptional<Section>(Section{false}));
    // The later section is present but sets nothing, so the false merged before it stays.
    merged.merge(ImplicitOptional<Section>(Section{}));
    EXPECT_EQ(merged, ImplicitOptional<Section>(Section{false}));
}

}  // namespace
