/*
 * Checks the buttons section of a scheme: decoding from JSON, encoding back, comparison, and
 * merging of one section into another. Most tests are tables of JSON texts run through two small
 * helpers, one that reports decoding errors as text and one that expects decoding to succeed. A
 * distinction runs through them all: a field that is absent differs from one that is present but
 * empty or false, and merging depends on it. Further tests cover the rules derived from the
 * fields, namely which universal buttons are enabled and when debouncing applies.
 */
#include "config/schemes/SchemeButtons.h"

#include "JsonTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using UniversalBackForward = SchemeButtons::UniversalBackForward;
using ClickDebouncing = SchemeButtons::ClickDebouncing;

// Returns either the compact encoding or the error message, so a table needs just one column for
// good and bad input alike. The "buttons" key is passed as the starting path, which is why the
// expected messages name places such as buttons.mappings.
std::string schemeButtonsReadAndWrite(const char* text)
{
    const DecodeResult<SchemeButtons> section = decodeText<SchemeButtons>(text, keys({"buttons"}));
    return section ? compact(encodeJson(*section)) : messageOf(section);
}

// For input that is expected to decode. On failure it records the error and returns an empty
// section, so the calling test carries on. An ASSERT could not be used because it needs a function
// returning void.
SchemeButtons read(const char* text)
{
    const DecodeResult<SchemeButtons> section = decodeText<SchemeButtons>(text);
    EXPECT_TRUE(section) << text << ": " << messageOf(section);
    return section ? *section : SchemeButtons();
}

const char* const kInvalidUniversal =
    R"(Invalid JSON: UniversalBackForward must be true, false, "backOnly" or "forwardOnly" (buttons.universalBackForward))";

// Null counts as absent and unknown fields are dropped, so both vanish on writing. Output order is
// fixed: a record given with buttons before timeout comes back with timeout first. Button numbers
// are unsigned 32-bit, so 4294967295 passes while 4294967296 and -1 are refused. In error paths,
// "Index 1" is the second element, counting from 0.
TEST(SchemeButtons, ReadsAndWritesTheSection)
{
    const struct {
        const char* json;
        const char* outcome;
    } cases[] = {
        {"{}", "{}"},
        {R"({"other": 1, "mappings": null, "universalBackForward": null, "clickDebouncing": null})", "{}"},
        {R"({"universalBackForward": true})", R"({"universalBackForward":true})"},
        {R"({"universalBackForward": false})", R"({"universalBackForward":false})"},
        {R"({"universalBackForward": "backOnly"})", R"({"universalBackForward":"backOnly"})"},
        {R"({"universalBackForward": "forwardOnly"})", R"({"universalBackForward":"forwardOnly"})"},
        {R"({"universalBackForward": "backonly"})", kInvalidUniversal},
        {R"({"universalBackForward": "both"})", kInvalidUniversal},
        {R"({"universalBackForward": ""})", kInvalidUniversal},
        {R"({"universalBackForward": 1})", "Type mismatch: expected String at buttons.universalBackForward"},
        {R"({"universalBackForward": []})", "Type mismatch: expected String at buttons.universalBackForward"},
        {R"({"mappings": []})", R"({"mappings":[]})"},
        {R"({"mappings": [{"button": 2, "action": "none"}, {}]})",
         R"({"mappings":[{"button":2,"action":"none"},{}]})"},
        {R"({"mappings": {"button": 2}})", "Type mismatch: expected Array at buttons.mappings"},
        {R"({"mappings": [{"button": 2}, {"scroll": "sideways"}]})",
         R"("sideways" is not one of up, down, left, right at buttons.mappings.Index 1.scroll)"},
        {R"({"clickDebouncing": {}})", R"({"clickDebouncing":{}})"},
        {R"({"clickDebouncing": {"timeout": null, "buttons": null}})", R"({"clickDebouncing":{}})"},
        {R"({"clickDebouncing": {"buttons": [3], "timeout": 0}})",
         R"({"clickDebouncing":{"timeout":0,"buttons":[3]}})"},
        {R"({"clickDebouncing": {"timeout": 50, "resetTimerOnMouseUp": true, "buttons": [0, 4294967295]}})",
         R"({"clickDebouncing":{"timeout":50,"resetTimerOnMouseUp":true,"buttons":[0,4294967295]}})"},
        {R"({"clickDebouncing": {"timeout": 50.5}})",
         "Type mismatch: expected Int at buttons.clickDebouncing.timeout"},
        {R"({"clickDebouncing": {"resetTimerOnMouseUp": "true"}})",
         "Type mismatch: expected Bool at buttons.clickDebouncing.resetTimerOnMouseUp"},
        {R"({"clickDebouncing": {"buttons": [-1]}})",
         "Number -1 does not fit in UInt32 at buttons.clickDebouncing.buttons.Index 0"},
        {R"({"clickDebouncing": {"buttons": [3, 4294967296]}})",
         "Number 4294967296 does not fit in UInt32 at buttons.clickDebouncing.buttons.Index 1"},
        {R"({"clickDebouncing": {"buttons": [1.5]}})",
         "Type mismatch: expected UInt32 at buttons.clickDebouncing.buttons.Index 0"},
        {R"({"clickDebouncing": {"buttons": 3}})",
         "Type mismatch: expected Array at buttons.clickDebouncing.buttons"},
        {R"({"clickDebouncing": [50]})", "Type mismatch: expected Dictionary at buttons.clickDebouncing"},
        {"true", "Type mismatch: expected Dictionary at buttons"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(schemeButtonsReadAndWrite(c.json), c.outcome) << c.json;
}

// Guards against treating an empty list or record as if it were missing; equality has to tell them
// apart as well.
TEST(SchemeButtons, AbsentAndEmptyAreDifferent)
{
    const SchemeButtons none = read("{}");
    const SchemeButtons emptyList = read(R"({"mappings": []})");
    const SchemeButtons emptyDebouncing = read(R"({"clickDebouncing": {}})");
    EXPECT_FALSE(none.mappings.has_value());
    EXPECT_TRUE(emptyList.mappings.has_value());
    EXPECT_NE(none, emptyList);
    EXPECT_FALSE(none.clickDebouncing.isPresent());
    EXPECT_TRUE(emptyDebouncing.clickDebouncing.isPresent());
    EXPECT_NE(none, emptyDebouncing);
    // JSON false becomes the enumerator none, which is a value that has been set. An unset field
    // is an empty optional instead.
    EXPECT_EQ(read(R"({"universalBackForward": false})").universalBackForward, UniversalBackForward::none);
    EXPECT_NE(read(R"({"universalBackForward": false})"), none) << "false is set, not absent";
}

// Compares decoded sections and not texts, so it catches a field that is lost in encoding or left
// out on the second read.
TEST(SchemeButtons, EverySectionReadsBackEqual)
{
    const char* const texts[] = {
        "{}",
        R"({"mappings": []})",
        R"({"mappings": [{"button": 1, "control": true, "action": {"keystroke": {"keyCode": 9, "modifierFlagsRawValue": 1179648}}}]})",
        R"({"universalBackForward": "forwardOnly", "clickDebouncing": {}})",
        R"({"clickDebouncing": {"timeout": 30, "resetTimerOnMouseUp": false, "buttons": []}})",
    };
    for (const char* text : texts) {
        const SchemeButtons section = read(text);
        const DecodeResult<SchemeButtons> reread = decodeJson<SchemeButtons>(encodeJson(section));
        // Has to stop the test on failure, because the result is dereferenced in the next check.
        ASSERT_TRUE(reread) << text;
        EXPECT_EQ(*reread, section) << text;
    }
}

// An unset setting and none enable the same buttons, neither, although the two compare as
// different elsewhere.
TEST(SchemeButtons, UniversalBackForwardButtons)
{
    const struct {
        std::optional<UniversalBackForward> setting;
        bool back;
        bool forward;
    } cases[] = {
        {std::nullopt, false, false},
        {UniversalBackForward::none, false, false},
        {UniversalBackForward::both, true, true},
        {UniversalBackForward::backOnly, true, false},
        {UniversalBackForward::forwardOnly, false, true},
    };
    for (const auto& c : cases) {
        // The failure message prints the enumerator as a number, or -1 for the unset case.
        EXPECT_EQ(universalBackEnabled(c.setting), c.back) << (c.setting ? int(*c.setting) : -1);
        EXPECT_EQ(universalForwardEnabled(c.setting), c.forward) << (c.setting ? int(*c.setting) : -1);
    }
}

// Debouncing needs a timeout above zero and at least one button. The conversion to seconds does
// not depend on that: a timeout of 50 gives 0.05 even with no buttons, -5 gives -0.005, and a
// missing timeout gives 0.
TEST(SchemeButtons, DebouncingIsInForceOnlyWithTimeoutAndButtons)
{
    const struct {
        const char* json;
        bool inForce;
        double seconds;
    } cases[] = {
        {"{}", false, 0},
        {R"({"timeout": 50})", false, 0.05},
        {R"({"buttons": [3]})", false, 0},
        {R"({"timeout": 0, "buttons": [3]})", false, 0},
        {R"({"timeout": -5, "buttons": [3]})", false, -0.005},
        {R"({"timeout": 50, "buttons": []})", false, 0.05},
        {R"({"timeout": 50, "buttons": [3]})", true, 0.05},
        {R"({"timeout": 1500, "buttons": [0, 1], "resetTimerOnMouseUp": true})", true, 1.5},
    };
    for (const auto& c : cases) {
        const DecodeResult<ClickDebouncing> record = decodeText<ClickDebouncing>(c.json);
        ASSERT_TRUE(record) << c.json;
        EXPECT_EQ(record->isInForce(), c.inForce) << c.json;
        // Compares with a small rounding tolerance, since values such as 0.05 have no exact binary
        // form.
        EXPECT_DOUBLE_EQ(record->timeoutSeconds(), c.seconds) << c.json;
    }
}

// Mappings add up in order and duplicates are kept: buttons 1, 2 followed by 1 give 1, 2, 1. An
// empty later list changes nothing and does not even make an absent list present, but an empty
// list already there stays. The other fields take the later value when it is set, and false counts
// as set.
TEST(SchemeButtons, MergeAppendsMappingsAndReplacesTheRest)
{
    const struct {
        const char* earlier;
        const char* later;
        const char* merged;
    } cases[] = {
        {R"({"mappings": [{"button": 1}, {"button": 2}]})", R"({"mappings": []})",
         R"({"mappings":[{"button":1},{"button":2}]})"},
        {R"({"mappings": [{"button": 1}, {"button": 2}]})", R"({"mappings": [{"button": 1}]})",
         R"({"mappings":[{"button":1},{"button":2},{"button":1}]})"},
        {"{}", R"({"mappings": [{"key": 7}]})", R"({"mappings":[{"key":7}]})"},
        {"{}", R"({"mappings": []})", "{}"},
        {R"({"mappings": []})", "{}", R"({"mappings":[]})"},
        {R"({"universalBackForward": true})", R"({"universalBackForward": "backOnly"})",
         R"({"universalBackForward":"backOnly"})"},
        {R"({"universalBackForward": true})", R"({"mappings": [{"button": 3}]})",
         R"({"mappings":[{"button":3}],"universalBackForward":true})"},
        {R"({"universalBackForward": true})", R"({"universalBackForward": false})",
         R"({"universalBackForward":false})"},
        // Click debouncing is replaced whole: the earlier buttons are gone.
        {R"({"clickDebouncing": {"timeout": 50, "buttons": [3]}})", R"({"clickDebouncing": {"timeout": 30}})",
         R"({"clickDebouncing":{"timeout":30}})"},
        {R"({"clickDebouncing": {"timeout": 50, "buttons": [3]}})", R"({"clickDebouncing": {}})",
         R"({"clickDebouncing":{}})"},
        {R"({"clickDebouncing": {"timeout": 50, "buttons": [3]}})", "{}",
         R"({"clickDebouncing":{"timeout":50,"buttons":[3]}})"},
    };
    for (const auto& c : cases) {
        SchemeButtons merged = read(c.earlier);
        merged.merge(read(c.later));
        EXPECT_EQ(compact(encodeJson(merged)), c.merged) << c.earlier << " + " << c.later;
    }
    // Shows what whole replacement means in use: the earlier record was in force with 50 and
    // button 3, but the later one brings a timeout of 30 and no buttons, so debouncing stops.
    SchemeButtons debounced = read(R"({"clickDebouncing": {"timeout": 50, "buttons": [3]}})");
    debounced.merge(read(R"({"clickDebouncing": {"timeout": 30}})"));
    EXPECT_FALSE(debounced.clickDebouncing->isInForce()) << "the later record has no buttons";
}

TEST(SchemeButtons, SectionsMergeThroughTheSchemeWrapper)
{
    // A scheme without a buttons section changes nothing; one with a section makes the
    // merged section present, from the empty section when there was none.
    const struct {
        // Both sides are wrapped, so each can be missing altogether, which is a different state
        // from an empty section: it encodes as "null" and not as "{}".
        ImplicitOptional<SchemeButtons> earlier;
        ImplicitOptional<SchemeButtons> later;
        const char* merged;
    } cases[] = {
        {std::nullopt, std::nullopt, "null"},
        {read(R"({"universalBackForward": true})"), std::nullopt, R"({"universalBackForward":true})"},
        {std::nullopt, read("{}"), "{}"},
        {std::nullopt, read(R"({"mappings": [{"button": 4}]})"), R"({"mappings":[{"button":4}]})"},
    };
    for (const auto& c : cases) {
        // The table is const and merge() changes its object, so the merge works on a copy.
        ImplicitOptional<SchemeButtons> merged = c.earlier;
        merged.merge(c.later);
        EXPECT_EQ(compact(encodeJson(merged)), c.merged);
    }
}

// Reading through the wrapper gives an empty value when nothing is there and leaves it absent.
// Becoming present takes a write, and a write to the inner record makes the outer section present
// too.
TEST(SchemeButtons, WrappedDebouncingReadsEmptyAndBecomesPresentWhenAssigned)
{
    ImplicitOptional<SchemeButtons> section;
    // The section itself is absent here, so this read passes through two missing levels and still
    // yields a usable empty record.
    EXPECT_EQ(section->clickDebouncing.wrappedValue(), ClickDebouncing());
    EXPECT_FALSE(section->clickDebouncing.isPresent());

    ClickDebouncing record;
    record.timeout = 40;
    // Writing goes through edit(), which makes the section present; the arrow operator used for
    // the reads does not.
    section.edit().clickDebouncing.setWrappedValue(record);
    EXPECT_TRUE(section.isPresent());
    EXPECT_TRUE(section->clickDebouncing.isPresent());
    EXPECT_EQ(compact(encodeJson(section)), R"({"clickDebouncing":{"timeout":40}})");
}

}  // namespace
