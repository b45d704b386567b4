/*
 * Checks gesture events from both ends: what each factory puts into its events, and how those
 * events go out. The factory test reduces every made event to a Fields value and compares the
 * whole list with a table, so an extra event, a missing one or a stray field fails the row.
 * Further tests turn raw numbers into enumeration values, and post a swipe through a recording
 * EventTaps to compare place and order.
 */
#include "input/gestureevents/GestureEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The gesture fields of one event as they stand; absent where a field was never written.
struct Fields {
    quint64 flags;
    std::optional<qint64> hidType;
    std::optional<qint64> phase;
    std::optional<qint64> swipeMask;
    std::optional<double> magnification;

    // Comparing optionals tells an absent field from one holding 0, so the pinch end expects a
    // magnification of 0.0 while the swipes expect none.
    friend bool operator==(const Fields&, const Fields&) = default;
};

Fields fieldsOf(const InputEvent& event)
{
    // Asking contains first keeps a field that was not written apart from one written as 0.
    const auto integer = [&](quint32 field) {
        return event.fields().contains(field) ? std::optional<qint64>(event.integerField(field))
                                              : std::nullopt;
    };
    // Read in any case, but passed on below only if the event contains the field.
    const double magnification = event.doubleField(GestureField::magnification);
    return {event.flags, integer(GestureField::hidType), integer(GestureField::phase),
            integer(GestureField::swipeMask),
            event.fields().contains(GestureField::magnification) ? std::optional<double>(magnification)
                                                                 : std::nullopt};
}

struct FactoryCase {
    const char* name;
    GestureEvent gesture;
    std::vector<Fields> events;
};

TEST(GestureEvent, FactoriesSetExactlyTheirFields)
{
    // Each row lists flags, hidType, phase, swipeMask and magnification. A swipe left gives two
    // events, phase 1 with mask 4 and then phase 4 with no mask.
    const FactoryCase cases[] = {
        {"swipe left: began with the mask, ended without",
         GestureEvent::swipe(SwipeMask::swipeLeft),
         {{0, 16, 1, 4, std::nullopt}, {0, 16, 4, std::nullopt, std::nullopt}}},
        {"swipe right",
         GestureEvent::swipe(SwipeMask::swipeRight),
         {{0, 16, 1, 8, std::nullopt}, {0, 16, 4, std::nullopt, std::nullopt}}},
        {"smart zoom", GestureEvent::smartZoom(), {{0, 22, std::nullopt, std::nullopt, std::nullopt}}},
        {"pinch step", GestureEvent::magnify(GesturePhase::changed, -0.2), {{0, 8, 2, std::nullopt, -0.2}}},
        {"pinch end", GestureEvent::magnify(GesturePhase::ended, 0), {{0, 8, 4, std::nullopt, 0.0}}},
    };
    for (const FactoryCase& c : cases) {
        std::vector<Fields> made;
        for (const InputEvent& event : c.gesture.events()) {
            EXPECT_EQ(event.type, InputEventType::gesture) << c.name;
            made.push_back(fieldsOf(event));
        }
        EXPECT_EQ(made, c.events) << c.name;
    }
}

TEST(GestureEvent, RawValuesOfTheEnumerations)
{
    EXPECT_EQ(gesturePhaseFromRawValue(128), GesturePhase::mayBegin);
    EXPECT_EQ(gesturePhaseFromRawValue(8), GesturePhase::cancelled);
    // 3 and 5 combine the values of listed phases (1 with 2, 1 with 4), and a combination is not a
    // phase.
    for (quint8 unlisted : {3, 5, 16, 255})
        EXPECT_EQ(gesturePhaseFromRawValue(unlisted), std::nullopt) << int(unlisted);
    EXPECT_EQ(swipeMaskFromRawValue(1), SwipeMask::swipeUp);
    EXPECT_EQ(swipeMaskFromRawValue(128), SwipeMask::rotateCCW);
    // 12 is 4 and 8, left and right at once, which has to be refused like 0.
    for (quint32 unlisted : {0u, 3u, 12u, 256u})
        EXPECT_EQ(swipeMaskFromRawValue(unlisted), std::nullopt) << unlisted;
}

TEST(GestureEvent, PostSendsTheEventsInOrderWhereAsked)
{
    class Recording final : public EventTaps {
    public:
        std::unique_ptr<EventTapHandle> createTap(const EventTapSpec&, EventTapCallback) override
        {
            return nullptr;
        }
        void post(EventTapLocation location, const InputEvent& event) override
        {
            posted.push_back({location, event});
        }
        // Records nothing, so an event posted through a proxy would be missing from the count
        // below.
        bool post(EventTapProxy, const InputEvent&) override { return false; }
        std::vector<std::pair<EventTapLocation, InputEvent>> posted;
    } taps;
    const GestureEvent gesture = GestureEvent::swipe(SwipeMask::swipeUp);
    gesture.post(taps, EventTapLocation::session);
    // Stops the test on a wrong count, since the loop indexes both entries.
    ASSERT_EQ(taps.posted.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(taps.posted[i].first, EventTapLocation::session);
        EXPECT_EQ(taps.posted[i].second, gesture.events()[i]);
    }
}

}  // namespace
