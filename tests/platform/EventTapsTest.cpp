#include "base/VirtualScheduler.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/accessibility/sim/SimAccessibility.h"
#include "platform/events/sim/SimEvents.h"
#include "platform/eventtap/sim/SimEventTaps.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

struct Stream {
    VirtualScheduler clock;
    SimAccessibility accessibility;
    SimEventTaps taps{clock, accessibility};
    QStringList seen;  // "tap:keyCode" in the order taps saw events

    // A tap that notes each event; `answer` decides what it does with it.
    std::unique_ptr<EventTapHandle> tap(const QString& name, EventTapSpec spec,
                                        std::function<EventTapAnswer(EventTapProxy, InputEvent&)> answer = {})
    {
        return taps.createTap(spec, [this, name, answer](EventTapProxy proxy, InputEvent& event) {
            seen << QStringLiteral("%1:%2").arg(name).arg(event.integerField(EventField::keyboardKeycode));
            return answer ? answer(proxy, event) : EventTapAnswer::pass();
        });
    }
    static InputEvent key(quint16 code) { return simEvent(SimKeyEvent{.keyCode = code}); }
    QList<qint64> deliveredCodes() const
    {
        QList<qint64> codes;
        for (const InputEvent& event : taps.delivered)
            codes << event.integerField(EventField::keyboardKeycode);
        return codes;
    }
};

constexpr EventMask keys = eventMaskBit(InputEventType::keyDown);
const EventTapSpec hidHead{EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active,
                           keys};
const EventTapSpec hidTail{EventTapLocation::hid, EventTapPlacement::tailAppend, EventTapOptions::active,
                           keys};
const EventTapSpec session{EventTapLocation::session, EventTapPlacement::tailAppend, EventTapOptions::active,
                           keys};

TEST(SimEventTaps, TapsSeeEventsInStreamOrderAndOnlyTheTypesTheyAskFor)
{
    Stream s;
    auto sessionTap = s.tap("session", session);
    auto tail = s.tap("tail", hidTail);
    auto head = s.tap("head", hidHead);
    auto mice = s.tap("mice", {EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active,
                               eventMaskBit(InputEventType::leftMouseDown)});
    s.taps.deviceEvent(Stream::key(1));
    EXPECT_EQ(s.seen, (QStringList{"head:1", "tail:1", "session:1"}));

    s.seen.clear();
    head->setEnabled(false);
    tail->invalidate();
    s.taps.deviceEvent(Stream::key(2));
    EXPECT_EQ(s.seen, QStringList{"session:2"}) << "disabled and invalidated taps see nothing";
    EXPECT_EQ(s.deliveredCodes(), (QList<qint64>{1, 2}));
}

TEST(SimEventTaps, AnswersOfActiveTapsCountAndThoseOfListenersDoNot)
{
    struct Case {
        const char* name;
        EventTapOptions options;
        EventTapAnswer answer;
        QList<qint64> delivered;
    };
    const Case cases[] = {
        {"pass", EventTapOptions::active, EventTapAnswer::pass(), {5}},
        {"replace", EventTapOptions::active, EventTapAnswer::replace(Stream::key(9)), {9}},
        {"drop", EventTapOptions::active, EventTapAnswer::drop(), {}},
        {"listener drops", EventTapOptions::listenOnly, EventTapAnswer::drop(), {5}},
        {"listener replaces", EventTapOptions::listenOnly, EventTapAnswer::replace(Stream::key(9)), {5}},
    };
    for (const Case& c : cases) {
        Stream s;
        auto tap = s.tap("t", {EventTapLocation::hid, EventTapPlacement::headInsert, c.options, keys},
                         [&](EventTapProxy, InputEvent&) { return c.answer; });
        s.taps.deviceEvent(Stream::key(5));
        EXPECT_EQ(s.deliveredCodes(), c.delivered) << c.name;
    }
}

// Where a posted event enters: at the HID level the posting tap sees it again, at the session
// level no HID tap does, through a proxy only the taps after that one do; a post inside a
// callback waits until the event in hand has gone on.
TEST(SimEventTaps, PostedEventsEnterWhereTheyArePosted)
{
    struct Case {
        const char* name;
        std::function<void(SimEventTaps&, EventTapProxy)> post;
        QStringList seen;
    };
    const auto viaProxy = [](SimEventTaps& taps, EventTapProxy proxy) {
        EXPECT_TRUE(taps.post(proxy, Stream::key(7)));
    };
    const Case cases[] = {
        {"hid",
         [](SimEventTaps& taps, EventTapProxy) { taps.post(EventTapLocation::hid, Stream::key(7)); },
         {"first:1", "second:1", "session:1", "first:7", "second:7", "session:7"}},
        {"session",
         [](SimEventTaps& taps, EventTapProxy) { taps.post(EventTapLocation::session, Stream::key(7)); },
         {"first:1", "second:1", "session:1", "session:7"}},
        {"after the first tap", viaProxy, {"first:1", "second:1", "session:1", "second:7", "session:7"}},
    };
    for (const Case& c : cases) {
        Stream s;
        bool posted = false;
        auto second = s.tap("second", hidHead);
        auto first = s.tap("first", hidHead, [&](EventTapProxy proxy, InputEvent&) {
            if (!posted)
                c.post(s.taps, proxy);
            posted = true;
            return EventTapAnswer::pass();
        });
        auto last = s.tap("session", session);
        s.taps.deviceEvent(Stream::key(1));
        EXPECT_EQ(s.seen, c.seen) << c.name;
        EXPECT_EQ(s.deliveredCodes(), (QList<qint64>{1, 7})) << c.name;

        // From outside any callback, the same entry points work at once.
        s.seen.clear();
        c.post(s.taps, first->proxy());
        EXPECT_EQ(s.deliveredCodes().size(), 3) << c.name;
    }

    Stream s;
    EventTapProxy gone;
    {
        auto tap = s.tap("gone", hidHead);
        gone = tap->proxy();
    }
    EXPECT_FALSE(s.taps.post(gone, Stream::key(3))) << "a destroyed handle takes its tap away";
    EXPECT_TRUE(s.taps.delivered.empty());
}

TEST(SimEventTaps, OverrunningCallbackIsSwitchedOffAndTold)
{
    Stream s;
    std::vector<InputEventType> calls;
    auto tap = s.tap("slow", hidHead, [&](EventTapProxy, InputEvent& event) {
        calls.push_back(event.type);
        if (event.type == InputEventType::keyDown)
            s.clock.advance(std::chrono::milliseconds(1500));
        return EventTapAnswer::drop();
    });
    s.taps.deviceEvent(Stream::key(4));
    EXPECT_EQ(s.deliveredCodes(), QList<qint64>{4}) << "the stream went on without the late answer";
    EXPECT_EQ(calls, (std::vector{InputEventType::keyDown, InputEventType::tapDisabledByTimeout}));
    EXPECT_FALSE(tap->isEnabled());
    EXPECT_TRUE(tap->isValid());

    s.accessibility.trusted = false;
    EXPECT_EQ(s.taps.createTap(hidHead, [](EventTapProxy, InputEvent&) { return EventTapAnswer::pass(); }),
              nullptr)
        << "no taps without the permission";
}

}  // namespace
