/*
 * Pins the built-in mouse, trackpad and keyboard tables. The button tables are encoded to compact
 * JSON and compared with literal text, so a changed row, row order or field shows up as a text
 * difference. Further checks cover sort order, description texts, a round trip through a scheme
 * section, and whether callers share list state.
 */
#include "config/schemes/DefaultMappings.h"

#include "JsonTestSupport.h"
#include "config/schemes/SchemeButtons.h"
#include "platform/preferences/Preferences.h"
#include "platform/preferences/sim/SimPreferences.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SimpleAction = MappingAction::SimpleAction;

// Comparing encoded text checks row order, key order and omitted fields in one assertion; a
// modifier that is not set does not appear in the expected text.
std::string written(const QList<ButtonMapping>& mappings)
{
    return compact(encodeJson(mappings));
}

TEST(DefaultMappings, MouseTableIsExactAndSorted)
{
    const QList<ButtonMapping> mappings = DefaultMouseMappings::defaultMouseMappings();
    EXPECT_EQ(written(mappings), R"([{"button":0,"option":true,"action":"windowMaximizeMinimizeGesture"},)"
                                 R"({"button":0,"control":true,"action":"snapWindowGesture"},)"
                                 R"({"button":1,"action":"fourDirectionScrollGesture"},)"
                                 R"({"button":1,"option":true,"action":"emoji.picker"},)"
                                 R"({"button":1,"control":true,"action":"clipboard.manager"},)"
                                 R"({"button":2,"action":"desktopDownloadGesture"},)"
                                 R"({"button":3,"action":"windowManagementGesture"},)"
                                 R"({"button":4,"action":"sideTopButtonGesture"}])");
    // Sorting a copy must change nothing, so a row added to the table has to go in at its sorted
    // position.
    QList<ButtonMapping> resorted = mappings;
    sortMappings(resorted);
    EXPECT_EQ(resorted, mappings);

    SimPreferences preferences;
    // Matched to the mappings by index, so this list must follow the table's row order.
    const char* const texts[] = {
        "Window Hub Gesture",
        "Snap Window Gesture",
        "Default Right Button Gesture",
        "Emoji picker",
        "Clipboard manager",
        "Default Middle Button Gesture",
        "Desktop Navigation & More Gesture",
        "Default Side Top Button Gesture",
    };
    // Stops the test on a size mismatch, since the loop below indexes texts by the mapping count.
    ASSERT_EQ(mappings.size(), qsizetype(std::size(texts)));
    for (qsizetype i = 0; i < mappings.size(); ++i)
        EXPECT_EQ(mappings[i].action->description(preferences), QString::fromUtf8(texts[i])) << i;
}

TEST(DefaultMappings, TrackpadTableIsExact)
{
    const QList<ButtonMapping> mappings = DefaultTrackpadMappings::defaultTrackpadMappings();
    EXPECT_EQ(written(mappings), R"([{"scroll":"up","control":true,"action":"showDesktop"},)"
                                 R"({"scroll":"down","control":true,"action":"openDownloadsFolder"},)"
                                 R"({"scroll":"left","control":true,"action":"media.volumeUp"},)"
                                 R"({"scroll":"right","control":true,"action":"media.volumeUp"}])");
    // All four scroll directions share one order key, so the key alone cannot tell these rows
    // apart.
    for (const ButtonMapping& mapping : mappings)
        EXPECT_EQ(mapping.orderKey(), 65544);
}

TEST(DefaultMappings, TablesSurviveASchemeSection)
{
    for (const QList<ButtonMapping>& table :
         {DefaultMouseMappings::defaultMouseMappings(), DefaultTrackpadMappings::defaultTrackpadMappings()}) {
        SchemeButtons section;
        section.mappings = table;
        const DecodeResult<SchemeButtons> reread = decodeJson<SchemeButtons>(encodeJson(section));
        // Must be an ASSERT, because the next line dereferences the result.
        ASSERT_TRUE(reread);
        EXPECT_EQ(reread->mappings, table);
    }
}

TEST(DefaultMappings, EachCallBuildsAFreshList)
{
    QList<ButtonMapping> first = DefaultMouseMappings::defaultMouseMappings();
    // Emptying the returned list must not reach the table: the next call still yields all 8 rows.
    first.clear();
    EXPECT_EQ(DefaultMouseMappings::defaultMouseMappings().size(), 8);
}

TEST(DefaultMappings, KeyboardShortcuts)
{
    const QList<KeyboardShortcut> shortcuts = DefaultKeyboardMappings::shared().defaultKeyboardShortcuts();
    ASSERT_EQ(shortcuts.size(), 2);
    // The parentheses around the braced value keep its commas from splitting the macro's
    // arguments.
    EXPECT_EQ(shortcuts[0], (KeyboardShortcut{7, 0x180000, MappingAction(SimpleAction::emojiPicker)}));
    EXPECT_EQ(shortcuts[1], (KeyboardShortcut{9, 0x120000, MappingAction(SimpleAction::clipboardManager)}));
    // Two calls must yield the same address, so shared() hands out one object.
    EXPECT_EQ(&DefaultKeyboardMappings::shared(), &DefaultKeyboardMappings::shared());
}

}  // namespace
