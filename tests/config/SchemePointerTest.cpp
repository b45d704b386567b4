/*
 * Checks the pointer section of a scheme: reading it from JSON, writing it back, comparing and
 * merging. Speed is held within 0 to 1 and acceleration within 0 to 20, both when read and when
 * assigned in code. Most cases go through readAndWrite(), which turns either outcome, the
 * rewritten section or the error message, into one string that a table can hold.
 */
#include "config/schemes/SchemePointer.h"

#include "JsonTestSupport.h"

#include <gtest/gtest.h>

namespace {

Decimal dec(const char* text)
{
    // The result is dereferenced unchecked, so text must be a valid decimal.
    return *Decimal::fromString(std::string_view(text));
}

std::string readAndWrite(const char* text)
{
    // The section is decoded as if it stood under the key "pointer", which is why the expected
    // messages name paths such as pointer.speed.
    DecodeResult<SchemePointer> pointer = decodeText<SchemePointer>(text, keys({"pointer"}));
    return pointer ? compact(encodeJson(*pointer)) : messageOf(pointer);
}

// Clamping changes a value only when it is out of range: 1.5 becomes 1, but 1.000 and 1e-1 keep
// their spelling. Null counts as unset and unknown keys are dropped, so both write {}. Keys come
// out as acceleration, speed, disableAcceleration, whatever order they were read in.
TEST(SchemePointer, ClampsSpeedAndAccelerationIntoTheirRangesWhenRead)
{
    struct Case {
        const char* text;
        const char* outcome;
    } cases[] = {
        {R"({"speed": 1.5})", R"({"speed":1})"},
        {R"({"speed": -0.2})", R"({"speed":0})"},
        {R"({"speed": 0})", R"({"speed":0})"},
        {R"({"speed": 1})", R"({"speed":1})"},
        {R"({"speed": 0.35})", R"({"speed":0.35})"},
        {R"({"speed": 0.6875})", R"({"speed":0.6875})"},
        {R"({"speed": 1e-1})", R"({"speed":1e-1})"},
        {R"({"speed": 1.000})", R"({"speed":1.000})"},
        {R"({"speed": 1e300})", R"({"speed":1})"},
        {R"({"acceleration": 25})", R"({"acceleration":20})"},
        {R"({"acceleration": 20})", R"({"acceleration":20})"},
        {R"({"acceleration": -1})", R"({"acceleration":0})"},
        {R"({"acceleration": 0.5})", R"({"acceleration":0.5})"},
        {R"({"disableAcceleration": false})", R"({"disableAcceleration":false})"},
        {R"({"disableAcceleration": true, "speed": 0.5, "acceleration": 2})",
         R"({"acceleration":2,"speed":0.5,"disableAcceleration":true})"},
        {R"({"speed": null, "acceleration": null, "disableAcceleration": null})", "{}"},
        {R"({"other": 1})", "{}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readAndWrite(c.text), c.outcome) << c.text;
}

// Out-of-range numbers are corrected, but a wrong type is an error: "0.5" is not converted to a
// number, nor 0 to false.
TEST(SchemePointer, RejectsValuesOfTheWrongType)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"speed": "0.5"})", "Type mismatch: expected Decimal at pointer.speed"},
        {R"({"acceleration": true})", "Type mismatch: expected Decimal at pointer.acceleration"},
        {R"({"acceleration": [1]})", "Type mismatch: expected Decimal at pointer.acceleration"},
        {R"({"disableAcceleration": 0})", "Type mismatch: expected Bool at pointer.disableAcceleration"},
        {R"({"disableAcceleration": "true"})", "Type mismatch: expected Bool at pointer.disableAcceleration"},
        {R"(true)", "Type mismatch: expected Dictionary at pointer"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readAndWrite(c.text), c.expected) << c.text;
}

TEST(SchemePointer, EveryAssignmentClamps)
{
    // The arguments are acceleration, speed and disableAcceleration, in that order, so 25 is cut
    // to 20 and 3 to 1.
    SchemePointer pointer(dec("25"), dec("3"), std::nullopt);
    EXPECT_EQ(pointer.acceleration.value(), dec("20"));
    EXPECT_EQ(pointer.speed.value(), dec("1"));

    pointer.speed = dec("-1");
    EXPECT_EQ(pointer.speed.value(), dec("0"));
    pointer.speed = std::nullopt;
    EXPECT_FALSE(pointer.speed.hasValue());

    // A value from another range type is clamped again on the way in.
    Clamp<SchemeAcceleration> wide(dec("15"));
    // 15 lies within the acceleration range and is kept as it is in wide; the speed range then
    // cuts it to 1.
    pointer.speed = wide.value();
    EXPECT_EQ(pointer.speed.value(), dec("1"));
}

// Unset has to differ from 0 and from false, because merging overwrites with a set value and skips
// an unset one.
TEST(SchemePointer, EqualityIsNumericAndUnsetDiffersFromEveryValue)
{
    EXPECT_EQ(SchemePointer(std::nullopt, dec("0.50"), std::nullopt),
              SchemePointer(std::nullopt, dec("0.5"), std::nullopt));
    EXPECT_NE(SchemePointer(std::nullopt, dec("0"), std::nullopt), SchemePointer());
    EXPECT_NE(SchemePointer(std::nullopt, std::nullopt, false), SchemePointer());
    // Out-of-range values that clamp to the same bound are equal.
    EXPECT_EQ(SchemePointer(dec("30"), std::nullopt, std::nullopt),
              SchemePointer(dec("20"), std::nullopt, std::nullopt));
}

// An explicit false counts as set and replaces an earlier true, whereas a field missing from the
// later section keeps the earlier value.
TEST(SchemePointer, MergeTakesTheFieldsTheLaterSectionSets)
{
    struct Case {
        const char* earlier;
        const char* later;
        const char* merged;
    } cases[] = {
        {R"({"acceleration": 2, "speed": 0.3, "disableAcceleration": true})", R"({"speed": 0.8})",
         R"({"acceleration":2,"speed":0.8,"disableAcceleration":true})"},
        {R"({"disableAcceleration": true})", R"({"disableAcceleration": false})",
         R"({"disableAcceleration":false})"},
        {R"({"disableAcceleration": true})", R"({})", R"({"disableAcceleration":true})"},
        {R"({})", R"({"acceleration": 4})", R"({"acceleration":4})"},
    };
    for (const Case& c : cases) {
        // Both texts in a row must decode, since the results are dereferenced unchecked. merge()
        // changes its object in place, so the earlier section is the one modified.
        SchemePointer merged = *decodeText<SchemePointer>(c.earlier);
        merged.merge(*decodeText<SchemePointer>(c.later));
        EXPECT_EQ(compact(encodeJson(merged)), c.merged) << c.earlier << " + " << c.later;
    }
}

}  // namespace
