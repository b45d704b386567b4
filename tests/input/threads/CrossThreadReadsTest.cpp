// What the input thread reads of the main thread's side, read while the main thread changes it.
// These cases show their faults best under ThreadSanitizer (label tsan).
#include "app/InputThreadBridges.h"
#include "config/preferences/CustomGestureLookup.h"
#include "config/preferences/KeyboardShortcutsState.h"
#include "config/preferences/PreferenceFlag.h"
#include "config/preferences/PreferenceKeys.h"
#include "events/MouseButtons.h"
#include "input/buttons/ActionRunner.h"
#include "input/buttons/ButtonActionsTransformer.h"
#include "input/buttons/ButtonRecording.h"
#include "platform/events/sim/SimEvents.h"
#include "events/EventFacts.h"
#include "input/transformers/KeyboardShortcutsTransformer.h"
#include "platform/keyrepeat/sim/SimKeyRepeatSettings.h"
#include "platform/sim/SimPlatform.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <future>
#include <thread>

namespace {

class CountingRunner final : public ActionRunner {
public:
    void execute(const MappingAction&, const EventLog&) override { ran.fetch_add(1); }
    std::atomic<int> ran{0};
};

KeyboardShortcut shortcut(quint16 keyCode)
{
    return {keyCode, 0, MappingAction::keystroke(quint16(keyCode + 1), 0)};
}

// Runs the main queue until `done` holds.
template <class Done>
void runMainQueueUntil(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The window browser's row of cards: the card nearest to x is x / 100. Main thread.
class CardRow final : public WindowSelectors {
public:
    QList<SelectorWindow> stackWindows() override { return {}; }
    void showStackSelector(int, QPointF) override {}
    void setStackSelection(int) override {}
    void raiseStackWindow(int) override {}
    void dismissStackSelector(QRectF) override {}
    void hideStackSelector() override {}
    QList<SelectorWindow> browseWindows(QPointF) override { return {}; }
    void showBrowseOverlay(int, QPointF) override { ++showings; }
    std::optional<int> nearestBrowseCard(double x) const override
    {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        ++asked;
        return int(x / 100);
    }
    void setBrowseSelection(int) override {}
    void restoreBrowseWindow(int) override {}
    void dismissBrowseOverlay(std::optional<QRectF>) override {}
    void hideBrowseOverlay() override {}

    int showings = 0;
    mutable int asked = 0;
};

// Runs `work` on a thread of its own, as the input thread would, while the main thread runs
// no event: the answer must come without the main thread's help.
template <class Work>
auto offMainThread(Work work)
{
    std::future<decltype(work())> answer = std::async(std::launch::async, work);
    // Generous: a bridge that waits for the main thread never answers here at all.
    if (answer.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
        ADD_FAILURE() << "the input thread's read waited for the main thread";
    return answer.get();
}

// Preferences whose next write to disk can be held, as a slow disk holds the program's: the
// store's lock stays taken meanwhile.
class HeldPreferences final : public Preferences {
public:
    std::atomic<bool> holdNextWrite{false};
    std::promise<void> writing;
    std::promise<void> release;

protected:
    void persist(const QVariantMap&) override
    {
        if (!holdNextWrite.exchange(false))
            return;
        writing.set_value();
        release.get_future().wait();
    }
};

struct NotRecording final : ButtonRecording {
    bool recording() const override { return false; }
};

InputEvent button(InputEventType kind, qint64 number)
{
    return simEvent(SimMouseEvent{.type = mouseEventType(kind, number), .button = number, .location = {100, 100}});
}

}  // namespace

// The button actions read the preferences (the out-of-date mode, the custom gestures) on the
// input thread. While the main thread writes a preference and its write waits on the disk with
// the store's lock held, a chain is built and a custom gesture's click runs without waiting.
TEST(CrossThreadReads, ButtonActionsNeverWaitOnThePreferencesStore)
{
    SimFixture fixture;
    HeldPreferences stored;
    PreferenceStore preferences(stored, fixture.sim->paths, fixture.sim->appInfo);
    DirectionalGestureActions gesture;
    gesture.clickAction = MappingAction(MappingAction::SimpleAction::appExpose);
    preferences.set(PreferenceKeys::customGestures,
                    {CustomGestureConfig(QStringLiteral("G"), QStringLiteral("Mine"), {}, gesture)});
    const PreferenceFlag outOfDate(preferences, PreferenceKeys::forceOutOfDateMode);
    const PublishedCustomGestures gestures(stored);
    CountingRunner runner;
    ActionRunnerSlot actions;
    actions.registerRunner(&runner);
    NotRecording recording;
    NoGestureIndicator indicator;
    NoWindowSelectors selectors;
    const ButtonActionsServices services{.taps = fixture.sim->eventTaps,
                                         .scheduler = fixture.sim->scheduler,
                                         .keyRepeat = fixture.sim->keyRepeat,
                                         .forceOutOfDateMode = outOfDate,
                                         .customGestures = gestures,
                                         .recording = recording,
                                         .actions = actions,
                                         .indicator = indicator,
                                         .selectors = selectors};
    ButtonMapping mapping;
    mapping.button = 2;
    mapping.action = MappingAction::customGesture(QStringLiteral("G"));

    stored.holdNextWrite = true;
    std::thread writer([&] { preferences.set(PreferenceKeys::bypassEventsFromOtherApplications, true); });
    stored.writing.get_future().wait();
    const bool clickedThrough = offMainThread([&] {
        auto transformer = std::make_shared<ButtonActionsTransformer>(
            QList<ButtonMapping>{mapping}, services,
            EventLog(fixture.sim->systemLog, QStringLiteral("test"), QStringLiteral("test")));
        InputEvent down = button(InputEventType::otherMouseDown, 2);
        EventFacts downFacts = EventFacts::of(down);
        InputEvent up = button(InputEventType::otherMouseUp, 2);
        EventFacts upFacts = EventFacts::of(up);
        return !transformer->transform(down, downFacts) && !transformer->transform(up, upFacts);
    });
    stored.release.set_value();
    writer.join();
    EXPECT_TRUE(clickedThrough) << "the press and release were the gesture's";
    EXPECT_EQ(runner.ran.load(), 1) << "the gesture's click action ran";
}

// The main thread replaces the shortcut list again and again while the input thread matches key
// presses against it: every press finds its shortcut, and no list is read after it was freed.
TEST(CrossThreadReads, ShortcutListReplacedWhileKeysAreMatched)
{
    SimFixture fixture;
    PreferenceStore preferences(fixture.sim->preferences, fixture.sim->paths, fixture.sim->appInfo);
    KeyboardShortcutsState state(preferences);
    state.setShortcuts({shortcut(4), shortcut(5)});
    CountingRunner runner;
    ActionRunnerSlot actions;
    actions.registerRunner(&runner);
    KeyboardShortcutsTransformer transformer(
        state, actions, EventLog(fixture.sim->systemLog, QStringLiteral("test"), QStringLiteral("test")));

    constexpr int kPresses = 4000;
    std::atomic<bool> done{false};
    int swallowed = 0;
    std::thread input([&] {
        for (int n = 0; n < kPresses; ++n) {
            InputEvent press = makeKeyboardEvent(4, true);
            EventFacts facts = EventFacts::of(press);
            if (!transformer.transform(press, facts))
                ++swallowed;
        }
        done = true;
    });
    // Every list holds the shortcut of key 4; each assignment frees the list before it.
    for (int n = 0; !done; ++n) {
        QList<KeyboardShortcut> list;
        for (int k = 0; k < 1 + n % 8; ++k)
            list.append(shortcut(quint16(10 + k)));
        list.insert(n % list.size(), shortcut(4));
        state.setShortcuts(std::move(list));
    }
    input.join();
    EXPECT_EQ(swallowed, kPresses);
    EXPECT_EQ(runner.ran.load(), kPresses);
}

// A drag over the open browser asks which card is nearest without waiting: the answer comes
// from the main thread for a drag before, and an answer about an earlier showing is never used.
TEST(CrossThreadReads, BrowserDragsAskTheMainThreadWithoutWaiting)
{
    CardRow row;
    MainThreadWindowSelectors bridge(row);
    EXPECT_EQ(offMainThread([&] {
                  bridge.showBrowseOverlay(0, QPointF(250, 10));
                  return bridge.nearestBrowseCard(250);
              }),
              std::nullopt);
    runMainQueueUntil([&] { return row.showings == 1 && row.asked == 1; });
    EXPECT_EQ(offMainThread([&] { return bridge.nearestBrowseCard(420); }), 2) << "the answer for x = 250";
    runMainQueueUntil([&] { return row.asked == 2; });
    EXPECT_EQ(offMainThread([&] { return bridge.nearestBrowseCard(420); }), 4);

    // Shown again: until the main thread answers for this showing, there is no answer.
    EXPECT_EQ(offMainThread([&] {
                  bridge.showBrowseOverlay(0, QPointF(0, 0));
                  return bridge.nearestBrowseCard(120);
              }),
              std::nullopt);
    runMainQueueUntil([&] { return row.showings == 2; });
    const int asked = row.asked;
    offMainThread([&] { return bridge.nearestBrowseCard(120); });
    runMainQueueUntil([&] { return row.asked > asked; });
    EXPECT_EQ(offMainThread([&] { return bridge.nearestBrowseCard(120); }), 1);
    // The question that read asked must not outlive the row.
    QCoreApplication::sendPostedEvents();
}

// The key-repeat timing the input thread reads is the main thread's last reading; a read asks
// for a fresh one without waiting, and the read after it sees a changed setting.
TEST(CrossThreadReads, KeyRepeatTimingIsTheMainThreadsLastReading)
{
    SimKeyRepeatSettings desktop;
    desktop.value = {std::chrono::milliseconds(500), std::chrono::milliseconds(30)};
    MainThreadKeyRepeatSettings bridge(desktop);
    desktop.value = {};  // repeat switched off on the desktop
    EXPECT_EQ(offMainThread([&] { return bridge.timing(); }), (KeyRepeatTiming{std::chrono::milliseconds(500),
                                                                             std::chrono::milliseconds(30)}));
    std::atomic<bool> read{false};
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { read = true; }, Qt::QueuedConnection);
    runMainQueueUntil([&] { return read.load(); });
    EXPECT_EQ(offMainThread([&] { return bridge.timing(); }), KeyRepeatTiming{});
}
