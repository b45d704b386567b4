/*
 * Checks how a scheme, written as JSON, is turned into the ordered list of slots from which a
 * transformer chain is made. One test compares only the kinds and their order; the other looks
 * into single slots for the settings they carry. Both go through the real configuration parser, so
 * a change in parsing or in its defaults shows here as well.
 */
#include "input/chain/TransformerChainPlan.h"
#include "config/state/Configuration.h"

#include <gtest/gtest.h>

namespace {

using Kind = TransformerKind;

// Wraps the one scheme in a whole configuration and parses that. A scheme that fails to parse
// marks the test as failed and gives an empty scheme, so the remaining cases still run; the ASSERT
// macros can't be used in a function that returns a value.
Scheme schemeOf(const char* json)
{
    auto parsed = parseConfiguration(QStringLiteral("{\"schemes\": [%1]}").arg(QLatin1String(json)),
                                     QStringLiteral("t"));
    if (!parsed.ok()) {
        ADD_FAILURE() << json << ": " << parsed.error().errorDescription().toStdString();
        return {};
    }
    return parsed.value().schemes.at(0);
}

std::vector<Kind> kindsOf(const std::vector<ChainSlot>& plan)
{
    std::vector<Kind> kinds;
    for (const ChainSlot& slot : plan)
        kinds.push_back(slot.kind);
    return kinds;
}

// Gives the first slot of the kind, or null if there is none. The pointer leads into the plan,
// which must outlive it: don't pass a temporary plan and keep the result.
const ChainSlot* slotOf(const std::vector<ChainSlot>& plan, Kind kind)
{
    for (const ChainSlot& slot : plan) {
        if (slot.kind == kind)
            return &slot;
    }
    return nullptr;
}

TEST(TransformerChainPlan, SchemesGiveTheirChainsInTheFixedOrder)
{
    struct Case {
        const char* scheme;
        bool forceOutOfDateMode;
        std::vector<Kind> kinds;
    };
    // Settings without effect get no slot: acceleration 1 with speed 0, a debounce timeout of 0 or
    // an empty button list. An empty mappings list does get one. Smooth scrolling is planned
    // unless set to false, so most cases switch it off to show the rest alone. With
    // forceOutOfDateMode the modifier and back-forward settings add nothing. In the last case,
    // buttons 0 and 3 give two clickDebouncing slots.
    const Case cases[] = {
        {"{}", false, {Kind::keyboardShortcuts, Kind::smoothScrolling}},
        {R"({"scrolling": {"smooth": {"vertical": false}}})",
         false,
         {Kind::keyboardShortcuts, Kind::smoothScrolling}},
        {R"({"scrolling": {"smooth": false}})", false, {Kind::keyboardShortcuts}},
        {R"({"scrolling": {"reverse": false, "smooth": false}})", false, {Kind::keyboardShortcuts}},
        {R"({"scrolling": {"acceleration": 1, "speed": 0, "smooth": false}})",
         false,
         {Kind::keyboardShortcuts}},
        {R"({"scrolling": {"speed": {"horizontal": 0.5}, "smooth": false}})",
         false,
         {Kind::keyboardShortcuts, Kind::scrollingAccelerationSpeedAdjustment}},
        {R"({"buttons": {"clickDebouncing": {"timeout": 0, "buttons": [0]}}, "scrolling": {"smooth": false}})",
         false,
         {Kind::keyboardShortcuts}},
        {R"({"buttons": {"clickDebouncing": {"timeout": 50, "buttons": []}}, "scrolling": {"smooth": false}})",
         false,
         {Kind::keyboardShortcuts}},
        {R"({"buttons": {"universalBackForward": false}, "scrolling": {"smooth": false}})",
         false,
         {Kind::keyboardShortcuts}},
        {R"({"buttons": {"universalBackForward": "forwardOnly"}, "scrolling": {"smooth": false}})",
         false,
         {Kind::keyboardShortcuts, Kind::universalBackForward}},
        {R"({"buttons": {"mappings": []}, "scrolling": {"smooth": false}})",
         false,
         {Kind::keyboardShortcuts, Kind::buttonActions}},
        {R"({"buttons": {"mappings": [], "universalBackForward": true},
             "scrolling": {"modifiers": {"command": {"type": "zoom"}}, "smooth": false}})",
         true,
         {Kind::keyboardShortcuts, Kind::buttonActions}},
        {R"({"scrolling": {"reverse": {"horizontal": true}, "distance": {"vertical": 3, "horizontal": "auto"},
                           "acceleration": 2, "modifiers": {"shift": {"type": "alterOrientation"}}},
             "buttons": {"clickDebouncing": {"timeout": 50, "buttons": [0, 3]}, "mappings": [],
                         "universalBackForward": true}})",
         false,
         {Kind::keyboardShortcuts, Kind::reverseScrolling, Kind::linearScrollingHorizontal,
          Kind::linearScrollingVertical, Kind::scrollingAccelerationSpeedAdjustment, Kind::clickDebouncing,
          Kind::clickDebouncing, Kind::modifierActions, Kind::buttonActions, Kind::smoothScrolling,
          Kind::universalBackForward}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kindsOf(planTransformerChain(schemeOf(c.scheme), c.forceOutOfDateMode)), c.kinds)
            << c.scheme;
}

TEST(TransformerChainPlan, SlotsCarryTheSchemesSettings)
{
    struct Case {
        const char* scheme;
        SmoothScrollingSettings smooth;
    };
    // The two flags are vertical, then horizontal. Without a smooth setting both are on; an object
    // turns on only what it names as true, so {"vertical": false} leaves both off. Duration, step
    // and speed are single values: with 20 vertical and 80 horizontal the vertical 20 is taken,
    // and a horizontal 1.5 is used when it is the only one.
    const Case smoothCases[] = {
        {"{}", {true, true, 2.5, 40, 4}},
        {R"({"scrolling": {"smooth": {"vertical": false}}})", {false, false, 2.5, 40, 4}},
        {R"({"scrolling": {"smooth": {"horizontal": true}}})", {false, true, 2.5, 40, 4}},
        {R"({"scrolling": {"smoothDuration": {"horizontal": 1.5}, "smoothStep": {"vertical": 20, "horizontal": 80},
                           "smoothSpeed": 2}})",
         {true, true, 1.5, 20, 2}},
    };
    for (const Case& c : smoothCases) {
        const std::vector<ChainSlot> plan = planTransformerChain(schemeOf(c.scheme), false);
        const ChainSlot* slot = slotOf(plan, Kind::smoothScrolling);
        // Stops the test here, as the next line reads through the pointer.
        ASSERT_NE(slot, nullptr) << c.scheme;
        EXPECT_EQ(std::get<SmoothScrollingSettings>(slot->settings), c.smooth) << c.scheme;
    }

    // Kept in a variable because the slots found below, and the reference to the adjustment
    // settings, point into it.
    const std::vector<ChainSlot> plan = planTransformerChain(
        schemeOf(R"({"scrolling": {"reverse": {"vertical": true}, "speed": {"vertical": 0.3}},
                     "buttons": {"clickDebouncing": {"timeout": 250, "resetTimerOnMouseUp": true, "buttons": [4]}}})"),
        false);
    EXPECT_EQ(std::get<ReverseScrollingSettings>(slotOf(plan, Kind::reverseScrolling)->settings),
              (ReverseScrollingSettings{true, false}));
    // One slot serves one button, here 4, and the timeout of 250 arrives divided by 1000, as 0.25.
    EXPECT_EQ(std::get<ClickDebouncingSettings>(slotOf(plan, Kind::clickDebouncing)->settings),
              (ClickDebouncingSettings{4, 0.25, true}));
    const auto& adjustment = std::get<AccelerationSpeedSettings>(
        slotOf(plan, Kind::scrollingAccelerationSpeedAdjustment)->settings);
    // An axis the scheme leaves out must stay empty rather than be filled with a default, so that
    // it can be told from one that was set.
    EXPECT_FALSE(adjustment.acceleration.vertical.has_value()) << "absent members stay absent";
    EXPECT_FALSE(adjustment.speed.horizontal.has_value());
    EXPECT_EQ(adjustment.speed.vertical->toDouble(), 0.3);
}

}  // namespace
