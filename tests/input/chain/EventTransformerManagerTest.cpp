/*
 * Sends simulated input through the event pipeline and checks which transformer chain handled it.
 * Each chain built by the probe factory takes the next number from 1 and leaves its list of kinds
 * in probes.chains, so chain n is found at index n - 1; an event that passed untouched reports 0.
 * The tests change preferences, schemes, processes or devices and compare these numbers: the same
 * number again means a cached or pinned chain, a new one means a chain was built. Expected numbers
 * follow from the order of events within a test, so an added event can shift the later ones.
 */
#include "input/EventPipelineHarness.h"
#include "platform/events/sim/SimEvents.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <set>

namespace {

class EventTransformerManagerTest : public ::testing::Test {
protected:
    // Must stay declared before the pipeline, whose initialiser calls probes.factory(); members
    // are initialised in the order of declaration.
    ProbeChains probes;
    EventPipelineHarness pipeline{probes.factory()};

    static InputEvent mouse(InputEventType type, qint64 button = 0, qint32 sourcePid = 0,
                            qint32 targetPid = 0)
    {
        return simEvent(
            SimMouseEvent{.type = type, .button = button, .sourcePid = sourcePid, .targetPid = targetPid});
    }
    // Runs one event by itself. The result -1 means that nothing arrived, or more than one event
    // did, which keeps that outcome apart from 0, a single event that passed untouched.
    qint64 chainFor(const InputEvent& event)
    {
        const std::vector<InputEvent> arrived = pipeline.run({event});
        return arrived.size() == 1 ? chainOf(arrived[0]) : -1;
    }
};

// Events other programs post: which pass untouched (chain 0) and which go through a chain.
TEST_F(EventTransformerManagerTest, EventsFromOtherProgramsPassWhenAskedOrListed)
{
    // Process 70 of the last case is left out on purpose: with no entry here it has no identifier
    // to look up, and its events must still go through a chain.
    pipeline.processes.processes[50] = {QStringLiteral("org.example.editor")};
    pipeline.processes.processes[60] = {QStringLiteral("cc.ffitch.shottr")};
    struct Case {
        const char* name;
        bool bypassPreference;
        qint32 sourcePid;
        bool untouched;
    };
    // The preference lets through only events that name a source process: 50 passes with it on,
    // while source 0 goes through a chain. Process 60 passes with it off, by its identifier.
    const Case cases[] = {
        {"another program, preference off", false, 50, false},
        {"another program, preference on", true, 50, true},
        {"no source process, preference on", true, 0, false},
        {"listed screenshot tool, preference off", false, 60, true},
        {"unknown process, preference off", false, 70, false},
    };
    for (const Case& c : cases) {
        pipeline.preferences.set(PreferenceKeys::bypassEventsFromOtherApplications, c.bypassPreference);
        const qint64 chain = chainFor(simEvent(SimKeyEvent{.keyCode = 1, .sourcePid = c.sourcePid}));
        EXPECT_EQ(chain == 0, c.untouched) << c.name;
    }

    // A bypassed press pins nothing: its release gets a chain of its own.
    pipeline.preferences.set(PreferenceKeys::bypassEventsFromOtherApplications, true);
    EXPECT_EQ(chainFor(mouse(InputEventType::leftMouseDown, 0, 50)), 0);
    pipeline.preferences.set(PreferenceKeys::bypassEventsFromOtherApplications, false);
    // This release names no source process and the preference is off again, so only a pin left by
    // the press could make it pass with 0.
    EXPECT_NE(chainFor(mouse(InputEventType::leftMouseUp, 0)), 0);
}

// A click split across a configuration change keeps the chain of its press.
TEST_F(EventTransformerManagerTest, PressPinsItsChainUntilTheReleaseAcrossAConfigurationChange)
{
    // The press builds chain 1 and pins it. The new schemes empty the cache, yet the drag and the
    // release still report 1; only the next press builds chain 2.
    const qint64 pressChain = chainFor(mouse(InputEventType::otherMouseDown, 3));
    pipeline.setSchemes(QStringLiteral(R"([{"scrolling": {"reverse": true}}])"));
    EXPECT_EQ(chainFor(mouse(InputEventType::otherMouseDragged, 3)), pressChain);
    EXPECT_EQ(chainFor(mouse(InputEventType::otherMouseUp, 3)), pressChain);

    const qint64 nextPress = chainFor(mouse(InputEventType::otherMouseDown, 3));
    EXPECT_NE(nextPress, pressChain) << "the cache was emptied by the change";
    EXPECT_EQ(chainFor(mouse(InputEventType::otherMouseUp, 3)), nextPress);

    // A drag whose press was never seen pins nothing: the release after it takes the cached chain.
    EXPECT_EQ(chainFor(mouse(InputEventType::rightMouseDragged, 1)), nextPress);
    EXPECT_EQ(chainFor(mouse(InputEventType::rightMouseUp, 1)), nextPress);
    // Two chains for the whole test: one for each configuration. The events of button 1 reused
    // chain 2 rather than building a third.
    EXPECT_EQ(probes.chains.size(), 2u);
}

TEST_F(EventTransformerManagerTest, SeventeenthTargetProcessEvictsTheLeastRecentlyUsedChain)
{
    const auto keyFor = [](qint32 pid) { return simEvent(SimKeyEvent{.keyCode = 1, .targetPid = pid}); };
    // Fills the cache to its limit of 16, one chain per target process, so that process n gets
    // chain n.
    for (qint32 pid = 1; pid <= 16; ++pid)
        chainFor(keyFor(pid));
    EXPECT_EQ(chainFor(keyFor(1)), 1) << "still cached; now the most recently used";
    chainFor(keyFor(17));  // evicts process 2
    EXPECT_EQ(pipeline.manager.cachedChainCount(), 16u);
    EXPECT_EQ(chainFor(keyFor(1)), 1);
    // Chain 17 went to process 17, so the rebuilt chain of process 2 is number 18. Had process 1
    // not been used again above, it would have been the one evicted.
    EXPECT_EQ(chainFor(keyFor(2)), 18) << "built again, with fresh transformers";

    // An equal configuration published again keeps the cache; another one empties it.
    pipeline.configuration.setConfiguration(pipeline.configuration.configuration());
    EXPECT_EQ(pipeline.manager.cachedChainCount(), 16u);
    pipeline.setSchemes(QStringLiteral("[]"));
    EXPECT_EQ(pipeline.manager.cachedChainCount(), 0u);
}

// Two mice of one model that a scheme tells apart by serial number get their own chains, and
// an event with no known sender takes the last active device's chain without changing it.
TEST_F(EventTransformerManagerTest, DevicesOfOneModelAreToldApartBySerialNumber)
{
    const auto model = [](const char* serial) {
        return QVariantMap{
            {"VendorID", 0x46d}, {"ProductID", 0xc077}, {"Product", "Mouse"}, {"SerialNumber", serial}};
    };
    pipeline.connect(1, model("A1"));
    pipeline.connect(2, model("B2"));
    // Vendor and product match both mice, so the serial number alone decides: only B2 gets the
    // reversed scrolling. The scheme writes the IDs as hexadecimal strings, the devices report
    // them as numbers.
    pipeline.setSchemes(QStringLiteral(
        R"([{"if": {"device": {"vendorID": "0x46d", "productID": "0xc077", "serialNumber": "B2"}},
             "scrolling": {"reverse": true}}])"));

    const InputEvent scroll = simEvent(SimScrollEvent{.lineVertical = 1});
    // The order matters: the second mouse scrolls last and so becomes the last active device,
    // which the events without a known sender rely on below.
    const qint64 first = chainFor(fromDevice(scroll, 1));
    const qint64 second = chainFor(fromDevice(scroll, 2));
    ASSERT_NE(first, second);
    EXPECT_EQ(probes.chains[first - 1],
              (std::vector{TransformerKind::keyboardShortcuts, TransformerKind::smoothScrolling}));
    EXPECT_EQ(probes.chains[second - 1],
              (std::vector{TransformerKind::keyboardShortcuts, TransformerKind::reverseScrolling,
                           TransformerKind::smoothScrolling}));

    EXPECT_EQ(chainFor(scroll), second) << "no sender: the device used last";
    EXPECT_EQ(chainFor(fromDevice(scroll, 99)), second) << "unknown sender: the device used last";
    EXPECT_EQ(pipeline.devices.lastActiveDevice()->matcher.serialNumber, QStringLiteral("B2"));
}

TEST_F(EventTransformerManagerTest, BeforeAnyDeviceTheDevicelessChainIsUsed)
{
    // The scheme asks for a mouse. With no device there is nothing to match, so the chain must
    // lack reverseScrolling.
    pipeline.setSchemes(
        QStringLiteral(R"([{"if": {"device": {"category": "mouse"}}, "scrolling": {"reverse": true}}])"));
    chainFor(simEvent(SimKeyEvent{.keyCode = 1}));
    EXPECT_EQ(probes.chains.back(),
              (std::vector{TransformerKind::keyboardShortcuts, TransformerKind::smoothScrolling}));
    EXPECT_EQ(pipeline.devices.lastActiveDevice(), nullptr);
}

// While the user's file cannot be read, every input passes unchanged (no scheme, no default, no
// shortcut builds a chain); the file read at last takes over.
TEST(EventTransformerManagerWithoutConfiguration, PassesEveryInputUntilTheUsersFileIsRead)
{
    ProbeChains probes;
    EventPipelineHarness pipeline(probes.factory(), {.readConfiguration = false});
    const QString file = pipeline.configuration.configurationPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    // Left open after its only scheme, so that the two endings added below give a file that is
    // refused and one that is read.
    const QByteArray schemes = R"({"schemes":[{"buttons":{"mappings":[{"button":3,"action":"missionControl"}]}})";
    // Sends a key, a scroll, and a press and release of 32 buttons, 66 events in all, and gives
    // the distinct chain numbers that arrived. The set {0} thus means that all arrivals were
    // untouched; an empty set would mean that nothing arrived.
    const auto run = [&] {
        std::vector<InputEvent> events{simEvent(SimKeyEvent{.keyCode = 8}), simEvent(SimScrollEvent{.lineVertical = 1})};
        for (qint64 button = 0; button < 32; ++button) {
            // Button 0 uses the left event types, button 1 the right ones, and 2 to 31 the shared
            // other types.
            const auto type = [&](InputEventType left, InputEventType right, InputEventType other) {
                return button == 0 ? left : button == 1 ? right : other;
            };
            for (const InputEventType t :
                 {type(InputEventType::leftMouseDown, InputEventType::rightMouseDown, InputEventType::otherMouseDown),
                  type(InputEventType::leftMouseUp, InputEventType::rightMouseUp, InputEventType::otherMouseUp)})
                events.push_back(simEvent(SimMouseEvent{.type = t, .button = button}));
        }
        std::set<qint64> chains;
        for (const InputEvent& arrived : pipeline.run(events))
            chains.insert(chainOf(arrived));
        return chains;
    };
    EXPECT_EQ(run(), std::set<qint64>{0}) << "before any load";

    ASSERT_TRUE(writeAll(file, schemes + ",]}"));  // a trailing comma
    pipeline.configuration.loadConfiguration();
    ASSERT_TRUE(pipeline.configuration.refusal());
    EXPECT_EQ(run(), std::set<qint64>{0}) << "a refused file";
    // Stronger than the check for 0: no chain was even built while the configuration was missing
    // or refused.
    EXPECT_TRUE(probes.chains.empty());

    ASSERT_TRUE(writeAll(file, schemes + "]}"));
    pipeline.configuration.loadConfiguration();
    EXPECT_FALSE(run().contains(0)) << "the file read";
}

}  // namespace
