/*
 * Feeds simulated input through a complete event pipeline and checks what comes out, in which form
 * and whether a chain handled it. Marks set in an event's integer fields make the probe chain
 * swallow or replace it, and chainOf reads from an arrived event which chain it went through, with
 * 0 for none. The timeout test builds harnesses of its own around a slow transformer; the other
 * tests share the fixture's pipeline. The tap keeps its state from one run to the next, so the
 * order of calls within a test matters.
 */
#include "input/EventPipelineHarness.h"
#include "events/OwnEventMarkers.h"
#include "platform/events/sim/SimEvents.h"
#include "platform/eventtap/sim/SimEventTaps.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

class EventTapTest : public ::testing::Test {
protected:
    // Declared before the pipeline because members are initialised in this order and the
    // pipeline's initialiser calls probes.factory(). They are destroyed in reverse, so the
    // pipeline goes first.
    ProbeChains probes;
    EventPipelineHarness pipeline{probes.factory()};

    static InputEvent click(InputEventType type, qint64 button = 0)
    {
        return simEvent(SimMouseEvent{.type = type, .button = button});
    }
    // Takes the event by value and returns the changed copy, so an event kept by the caller stays
    // unmarked.
    static InputEvent marked(InputEvent event, quint32 field)
    {
        event.setIntegerField(field, 1);
        return event;
    }
};

// What the callback's three answers and the marker do to what the applications get.
TEST_F(EventTapTest, ChainAnswersAndOwnKeystrokesReachTheApplicationsAsTheyShould)
{
    ASSERT_TRUE(pipeline.tap.isInstalled());
    // The drop mark is there on purpose: a chain that saw this event would swallow it, so its
    // arrival proves that it went round the chain.
    const InputEvent ownKeystroke = marked(
        simEvent(SimKeyEvent{.keyCode = 4, .userData = OwnEventMarker::keystroke}), ProbeChains::kDropField);
    const InputEvent probeKey = simEvent(SimKeyEvent{.keyCode = 4, .userData = OwnEventMarker::hotKeyProbe});
    struct Case {
        const char* name;
        InputEvent event;
        bool reaches;
        InputEventType arrivesAs;
        qint64 chain;  // 0: untouched by any chain
    };
    // For the swallowed press the last two columns are fillers, since the loop leaves the case
    // before it reads them.
    const Case cases[] = {
        {"plain press", click(InputEventType::leftMouseDown), true, InputEventType::leftMouseDown, 1},
        {"swallowed press",
         marked(click(InputEventType::leftMouseDown), ProbeChains::kDropField),
         false,
         {},
         0},
        {"replaced press", marked(click(InputEventType::leftMouseDown), ProbeChains::kReplaceField), true,
         InputEventType::keyUp, 1},
        {"own keystroke that the chain would swallow", ownKeystroke, true, InputEventType::keyDown, 0},
        {"hot-key probe is not the keystroke marker", probeKey, true, InputEventType::keyDown, 1},
        {"mouse move is not tapped", click(InputEventType::mouseMoved), true, InputEventType::mouseMoved, 0},
    };
    for (const Case& c : cases) {
        const std::vector<InputEvent> arrived = pipeline.run({c.event});
        // An assertion, not an expectation, since arrived[0] is read below and an empty result
        // must end the test here.
        ASSERT_EQ(arrived.size(), c.reaches ? 1u : 0u) << c.name;
        if (!c.reaches)
            continue;
        EXPECT_EQ(arrived[0].type, c.arrivesAs) << c.name;
        EXPECT_EQ(chainOf(arrived[0]), c.chain) << c.name;
    }
    EXPECT_TRUE(pipeline.tap.lastProxy().has_value()) << "kept for posting after the tap";
}

// An event that names no process (fields 0) is handled as the device's own, with no bypass.
TEST_F(EventTapTest, ProcessFieldsOfZeroNameNoProcess)
{
    // With the bypass on, an event taken for another program's would arrive with chain 0; the 1
    // expected below shows that it was handled.
    pipeline.preferences.set(PreferenceKeys::bypassEventsFromOtherApplications, true);
    const std::vector<InputEvent> arrived =
        pipeline.run({simEvent(SimKeyEvent{.keyCode = 1, .sourcePid = 0, .targetPid = 0})});
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(chainOf(arrived[0]), 1) << "a source of 0 is no other program";
}

// The notice of a callback that overran the time limit: the tap comes back while the
// permission holds, and goes away when it is gone.
TEST_F(EventTapTest, TimeOutReEnablesTheTapOrStopsItWithoutPermission)
{
    struct Case {
        const char* name;
        bool trustedAtNotice;
        bool installedAfter;
    };
    for (const Case& c : {Case{"still trusted", true, true}, Case{"permission revoked", false, false}}) {
        struct Slow final : EventTransformer {
            // Holds a reference to the caller's pointer, not a copy: the pointer is still null
            // while the harness is built and is read only when an event is transformed.
            Slow(EventPipelineHarness*& owner, bool trusted) : owner(owner), trusted(trusted) {}
            InputEvent* transform(InputEvent& event, EventFacts&) override
            {
                // All within one callback: the permission changes, then the simulated clock passes
                // the time limit, then an altered event is returned. The test expects keyDown, so
                // the keyUp written here must not reach the applications.
                owner->sim.accessibility.trusted = trusted;
                owner->sim.scheduler.advance(2s);
                event.type = InputEventType::keyUp;
                return &event;
            }
            const char* name() const override { return "Slow"; }
            EventPipelineHarness*& owner;
            bool trusted;
        };
        EventPipelineHarness* owner = nullptr;
        // One slot kind gets the slow transformer and the others get none.
        EventPipelineHarness harness{[&](const ChainSlot& slot) -> std::shared_ptr<EventTransformer> {
            if (slot.kind != TransformerKind::keyboardShortcuts)
                return nullptr;
            return std::make_shared<Slow>(owner, c.trustedAtNotice);
        }};
        // Must come before run, since transform follows this pointer.
        owner = &harness;
        // Taken after the harness is set up, so the taps made during construction do not count.
        // From here the number grows by 1 with the permission and by 0 without it.
        const int created = harness.sim.eventTaps.createdTapCount();
        const std::vector<InputEvent> arrived = harness.run({simEvent(SimKeyEvent{.keyCode = 3})});
        ASSERT_EQ(arrived.size(), 1u) << c.name;
        EXPECT_EQ(arrived[0].type, InputEventType::keyDown) << c.name << ": a late answer is not used";
        EXPECT_EQ(harness.tap.isInstalled(), c.installedAfter) << c.name;
        EXPECT_EQ(harness.tap.isEnabled(), c.installedAfter) << c.name;
        EXPECT_EQ(harness.sim.eventTaps.installedTapCount(), c.installedAfter ? 1 : 0) << c.name;
        EXPECT_EQ(harness.sim.eventTaps.createdTapCount(), created + (c.installedAfter ? 1 : 0))
            << c.name << ": the same tap is switched on again; only the probe is created";
        // The error line is expected in both cases, also where the tap is gone afterwards.
        const auto lines = harness.sim.systemLog.recentEntries(QStringLiteral("com.tervalin.Tervalin"), {});
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const SystemLogEntry& entry) {
            return entry.category == QLatin1String("EventTap") && entry.level == SystemLogLevel::Error &&
                   entry.message == QLatin1String("EventTap disabled by timeout, re-enable it");
        })) << c.name;
    }
}

// The steps build on one another: each starts from the tap state that the step before left behind.
TEST_F(EventTapTest, StartAndStopAreIdempotentAndStartNeedsThePermission)
{
    SimEventTaps& taps = pipeline.sim.eventTaps;
    const int created = taps.createdTapCount();
    pipeline.tap.start();
    EXPECT_EQ(taps.createdTapCount(), created) << "start on an installed tap creates nothing";

    pipeline.tap.stop();
    pipeline.tap.stop();
    EXPECT_FALSE(pipeline.tap.isInstalled());
    // The proxy goes with the tap, so a new event has to pass before there is one again.
    EXPECT_FALSE(pipeline.tap.lastProxy().has_value());
    EXPECT_EQ(taps.installedTapCount(), 0);

    pipeline.sim.accessibility.trusted = false;
    pipeline.tap.start();
    EXPECT_FALSE(pipeline.tap.isInstalled());

    // The permission is given back first, so that the refused creation is the only reason left for
    // start to fail.
    pipeline.sim.accessibility.trusted = true;
    taps.refuseCreation = true;
    pipeline.tap.start();
    EXPECT_FALSE(pipeline.tap.isInstalled()) << "the probe fails first";

    taps.refuseCreation = false;
    pipeline.tap.start();
    EXPECT_TRUE(pipeline.tap.isInstalled());
    EXPECT_TRUE(pipeline.tap.isEnabled());

    // Switched off by user input, the tap stays as the system left it and events pass.
    pipeline.run({click(InputEventType::leftMouseDown)});
    // Needs the proxy from the press just run, because stop cleared the earlier one.
    taps.disableByUserInput(*pipeline.tap.lastProxy());
    // Marked to be dropped, so its arrival shows that no chain ran while the tap was off.
    const std::vector<InputEvent> arrived =
        pipeline.run({marked(click(InputEventType::leftMouseUp), ProbeChains::kDropField)});
    EXPECT_EQ(arrived.size(), 1u);
    EXPECT_TRUE(pipeline.tap.isInstalled());
    EXPECT_FALSE(pipeline.tap.isEnabled());
}

}  // namespace
