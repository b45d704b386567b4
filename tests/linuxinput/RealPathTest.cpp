#include "config/preferences/PreferenceKeys.h"
#include "keys/KeyCodes.h"
#include "linuxinput/FakeEvdevDevice.h"
#include "linuxinput/ProgramPath.h"
#include "platform/accessibility/sim/SimAccessibility.h"
#include "platform/evdev/linux/EvdevTranslation.h"
#include "platform/eventtap/linux/LinuxEventTaps.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr EventMask kButtons =
    eventMaskBit(InputEventType::otherMouseDown) | eventMaskBit(InputEventType::otherMouseUp);

std::vector<input_event> button(quint16 code, qint32 value)
{
    return {makeInputEvent(EV_KEY, code, value), makeInputEvent(EV_SYN, SYN_REPORT, 0)};
}

long count(const std::vector<input_event>& events, quint16 type, quint16 code, qint32 value)
{
    return std::count_if(events.begin(), events.end(), [&](const input_event& e) {
        return e.type == type && e.code == code && e.value == value;
    });
}

// The middle button goes out as the back button.
EventTapAnswer remapMiddle(InputEvent& event)
{
    if (event.integerField(EventField::mouseButtonNumber) == 2)
        event.setIntegerField(EventField::mouseButtonNumber, 3);
    return EventTapAnswer::pass();
}

}  // namespace

// The device reader runs the taps on its own thread while the main thread installs and removes
// taps: every frame comes out once, in order, remapped.
TEST(RealPath, FramesFlowWhileTheMainThreadChangesTheTaps)
{
    FakeEvdevDevice device;
    SimAccessibility accessibility;
    LinuxEventTaps taps(accessibility);
    std::atomic<bool> onInputThread{true};
    const std::unique_ptr<EventTapHandle> tap = taps.createTap(
        {EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active, kButtons},
        [&](EventTapProxy, InputEvent& event) {
            if (!taps.callbackThread()->isCurrent())
                onInputThread = false;
            return remapMiddle(event);
        });
    ASSERT_TRUE(tap);
    ASSERT_TRUE(taps.isGrabbing());

    constexpr int kClicks = 500;
    std::unique_ptr<EventTapHandle> passing;
    for (int n = 0; n < kClicks; ++n) {
        device.send(button(BTN_MIDDLE, 1));
        device.send({makeInputEvent(EV_REL, REL_X, 1), makeInputEvent(EV_SYN, SYN_REPORT, 0)});
        device.send(button(BTN_MIDDLE, 0));
        if (n % 20 == 0)
            passing = taps.createTap(
                {EventTapLocation::session, EventTapPlacement::tailAppend, EventTapOptions::active, kButtons},
                [](EventTapProxy, InputEvent&) { return EventTapAnswer::pass(); });
        else if (n % 20 == 10)
            passing.reset();
        if (n % 50 == 0)
            taps.post(EventTapLocation::session, makeLineScrollEvent(1, 0));
    }
    const std::vector<input_event> seen = device.readOutputUntil(
        [](const std::vector<input_event>& e) { return count(e, EV_KEY, BTN_SIDE, 0) >= kClicks; });
    EXPECT_EQ(count(seen, EV_KEY, BTN_SIDE, 1), kClicks);
    EXPECT_EQ(count(seen, EV_KEY, BTN_SIDE, 0), kClicks);
    EXPECT_EQ(count(seen, EV_KEY, BTN_MIDDLE, 1) + count(seen, EV_KEY, BTN_MIDDLE, 0), 0);
    qint32 last = 0;
    for (const input_event& e : seen) {
        if (e.type != EV_KEY)
            continue;
        EXPECT_NE(e.value, last) << "a press follows a release, a release a press";
        last = e.value;
    }
    EXPECT_TRUE(onInputThread.load());
}

// A callback that hangs is a fault the guard contains: the frame goes out once, its release
// where the press went, the late answer is thrown away, and the tap hears why it was switched off.
TEST(RealPath, AHungCallbackLetsItsFrameOutOnceAndTheReleaseFollowsThePress)
{
    FakeEvdevDevice device;
    SimAccessibility accessibility;
    LinuxEventTaps taps(accessibility);
    taps.timeLimit = 20ms;
    std::mutex mutex;
    std::condition_variable wake;
    bool hang = false;
    bool released = false;
    std::atomic<int> notices{0};
    EventTapHandle* handle = nullptr;
    const std::unique_ptr<EventTapHandle> tap = taps.createTap(
        {EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active, kButtons},
        [&](EventTapProxy, InputEvent& event) {
            if (event.type == InputEventType::tapDisabledByTimeout) {
                ++notices;
                handle->setEnabled(true);
                return EventTapAnswer::pass();
            }
            std::unique_lock lock(mutex);
            if (hang && event.type == InputEventType::otherMouseUp) {
                wake.wait(lock, [&] { return released; });
                hang = false;
            }
            return remapMiddle(event);
        });
    handle = tap.get();

    device.send(button(BTN_MIDDLE, 1));
    EXPECT_EQ(count(device.readOutputUntil([](auto& e) { return count(e, EV_KEY, BTN_SIDE, 1) > 0; }), EV_KEY,
                    BTN_SIDE, 1),
              1);
    {
        std::lock_guard lock(mutex);
        hang = true;
    }
    device.send(button(BTN_MIDDLE, 0));
    // The guard lets the release out while the callback still hangs: as the press went out.
    std::vector<input_event> seen = device.readOutputUntil([](auto& e) { return !e.empty(); });
    EXPECT_EQ(count(seen, EV_KEY, BTN_SIDE, 0), 1);
    EXPECT_EQ(count(seen, EV_KEY, BTN_MIDDLE, 0), 0);
    {
        std::lock_guard lock(mutex);
        released = true;
    }
    wake.notify_all();

    // The late answer went nowhere; switched on again, the tap remaps the next click.
    device.send(button(BTN_MIDDLE, 1));
    device.send(button(BTN_MIDDLE, 0));
    seen = device.readOutputUntil([](auto& e) { return count(e, EV_KEY, BTN_SIDE, 0) > 0; });
    EXPECT_EQ(count(seen, EV_KEY, BTN_SIDE, 1), 1);
    EXPECT_EQ(count(seen, EV_KEY, BTN_SIDE, 0), 1) << "the hung release came out once";
    EXPECT_EQ(count(seen, EV_KEY, BTN_MIDDLE, 1) + count(seen, EV_KEY, BTN_MIDDLE, 0), 0);
    EXPECT_EQ(notices.load(), 1);
    EXPECT_TRUE(tap->isEnabled());
}

// The guard lets out a frame whose press the program's chain took for a mapping (a mapped
// button, a custom gesture, a mapped key): the press went out as it came, so its release goes
// out after it, past the chain, and the chain forgets the press (no replayed click, no action
// later); nothing stays held.
TEST(RealPath, APressTheGuardLetOutIsReleasedWhateverItWasMappedTo)
{
    const struct {
        const char* name;
        const char* schemes;
        quint16 code;
    } cases[] = {
        {"a mapped button",
         R"([{"buttons": {"mappings": [{"button": 3, "action": {"keystroke": {"keyCode": 8,
             "modifierFlagsRawValue": 262144}}}]}}])",
         BTN_SIDE},
        {"a custom gesture", R"([{"buttons": {"mappings": [{"button": 2, "action": {"customGesture": "Z"}}]}}])",
         BTN_MIDDLE},
        {"a mapped key", R"([{"buttons": {"mappings": [{"key": 0, "action": "showDesktop"}]}}])", KEY_A},
    };
    const EventMask presses = eventMaskBit(InputEventType::otherMouseDown) | eventMaskBit(InputEventType::keyDown);
    for (const auto& c : cases) {
        FakeEvdevDevice device;
        ProgramPath path(QString::fromLatin1(c.schemes), {}, {}, nullptr, 100ms);
        ASSERT_TRUE(path.taps.isGrabbing()) << c.name;
        // A tap ahead of the program's hangs on the first press, past the guard's time limit;
        // the program's chain sees the press after it, late.
        std::atomic<bool> hung{false};
        // Set once the tap is made, read on the reader's thread.
        std::atomic<EventTapHandle*> handle{nullptr};
        const std::unique_ptr<EventTapHandle> hanging = path.taps.createTap(
            {EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active, presses},
            [&](EventTapProxy, InputEvent& event) {
                if (event.type == InputEventType::tapDisabledByTimeout)
                    handle.load()->setEnabled(true);
                else if (!hung.exchange(true))
                    std::this_thread::sleep_for(400ms);
                return EventTapAnswer::pass();
            });
        handle = hanging.get();

        device.send(button(c.code, 1));
        device.send(button(c.code, 0));
        device.send({makeInputEvent(EV_REL, REL_X, 1), makeInputEvent(EV_SYN, SYN_REPORT, 0)});
        const std::vector<input_event> seen =
            device.readOutputUntil([](auto& e) { return count(e, EV_REL, REL_X, 1) > 0; });
        EXPECT_EQ(count(seen, EV_KEY, c.code, 1), 1) << c.name << ": the press the guard let out";
        EXPECT_EQ(count(seen, EV_KEY, c.code, 0), 1) << c.name << ": its release";
        // Clicked again, the chain maps the button as before: nothing of it goes out.
        device.send(button(c.code, 1));
        device.send(button(c.code, 0));
        device.send({makeInputEvent(EV_REL, REL_X, 2), makeInputEvent(EV_SYN, SYN_REPORT, 0)});
        const std::vector<input_event> again =
            device.readOutputUntil([](auto& e) { return count(e, EV_REL, REL_X, 2) > 0; });
        if (c.code != BTN_MIDDLE) {  // a gesture without a move clicks its button
            EXPECT_EQ(count(again, EV_KEY, c.code, 1), 0) << c.name;
        }
        EXPECT_EQ(count(again, EV_KEY, c.code, 1), count(again, EV_KEY, c.code, 0)) << c.name;
    }
}

// The program's chain on the reader's thread while the main thread publishes configurations
// that map the middle button and that do not: each click comes out whole, under one of them,
// its release where its press went.
TEST(RealPath, TheProgramsChainTakesConfigurationsWhileFramesFlow)
{
    FakeEvdevDevice device;
    const QString mapped = QStringLiteral(R"([{"buttons": {"mappings": [
        {"button": 2, "action": "mouse.button.back"}]}}])");
    const QString plain = QStringLiteral("[]");
    ProgramPath path(mapped);
    ASSERT_TRUE(path.taps.isGrabbing());

    constexpr int kClicks = 400;
    for (int n = 0; n < kClicks; ++n) {
        device.send(button(BTN_MIDDLE, 1));
        device.send(button(BTN_MIDDLE, 0));
        if (n % 25 == 0) {
            path.harness.configuration.setConfiguration(
                parseConfiguration(QStringLiteral("{\"schemes\": %1}").arg(n % 50 == 0 ? plain : mapped),
                                   QStringLiteral("test"))
                    .value());
        }
    }
    const std::vector<input_event> seen = device.readOutputUntil([](const std::vector<input_event>& e) {
        return count(e, EV_KEY, BTN_SIDE, 0) + count(e, EV_KEY, BTN_MIDDLE, 0) >= kClicks;
    });
    EXPECT_EQ(count(seen, EV_KEY, BTN_SIDE, 0) + count(seen, EV_KEY, BTN_MIDDLE, 0), kClicks);
    EXPECT_GT(count(seen, EV_KEY, BTN_SIDE, 0), 0);
    quint16 pressed = 0;
    for (const input_event& e : seen) {
        if (e.type != EV_KEY)
            continue;
        if (e.value == 1) {
            EXPECT_EQ(pressed, 0) << "a press before the last one's release";
            pressed = e.code;
        } else {
            EXPECT_EQ(e.code, pressed) << "a release where its press did not go";
            pressed = 0;
        }
    }
}

// A device that another program made through uinput: its events are that program's, so with
// the bypass preference on they pass as they came; with it off, or from the user's own
// device, the chain remaps them.
TEST(RealPath, AnotherProgramsDevicePassesUnchangedWithTheBypassOn)
{
    const QString mapped = QStringLiteral(R"([{"buttons": {"mappings": [
        {"button": 2, "action": "mouse.button.back"}]}}])");
    const struct {
        const char* name;
        bool anotherProgram;
        bool bypass;
        quint16 out;
    } cases[] = {
        {"another program's, bypass on", true, true, BTN_MIDDLE},
        {"another program's, bypass off", true, false, BTN_SIDE},
        {"the user's own, bypass on", false, true, BTN_SIDE},
    };
    for (const auto& c : cases) {
        FakeEvdevDevice device;
        evdevSystemCalls().madeThroughUinput =
            c.anotherProgram ? +[](quint64) { return true; } : +[](quint64) { return false; };
        ProgramPath path(mapped);
        path.harness.preferences.set(PreferenceKeys::bypassEventsFromOtherApplications, c.bypass);
        ASSERT_TRUE(path.taps.isGrabbing());
        device.send(button(BTN_MIDDLE, 1));
        device.send(button(BTN_MIDDLE, 0));
        const std::vector<input_event> seen = device.readOutputUntil([](const std::vector<input_event>& e) {
            return count(e, EV_KEY, BTN_SIDE, 0) + count(e, EV_KEY, BTN_MIDDLE, 0) > 0;
        });
        EXPECT_EQ(count(seen, EV_KEY, c.out, 1), 1) << c.name;
        EXPECT_EQ(count(seen, EV_KEY, c.out, 0), 1) << c.name;
    }
}

// With the bypass on, a device another program made is not taken at all: nothing grabs or
// reads it, so its events stay for the desktop and that program's other readers. Turned off,
// the device is taken like any other, and what it had queued comes out remapped.
TEST(RealPath, AnotherProgramsDeviceIsLeftAloneWithTheBypassOn)
{
    static std::atomic<int> grabs{0};
    const struct {
        const char* name;
        bool anotherProgram;
    } cases[] = {{"another program's", true}, {"the user's own", false}};
    for (const auto& c : cases) {
        FakeEvdevDevice device;
        grabs = 0;
        evdevSystemCalls().grab = [](libevdev*, libevdev_grab_mode mode) {
            grabs += mode == LIBEVDEV_GRAB ? 1 : 0;
            return 0;
        };
        evdevSystemCalls().madeThroughUinput =
            c.anotherProgram ? +[](quint64) { return true; } : +[](quint64) { return false; };
        SimAccessibility accessibility;
        LinuxEventTaps taps(accessibility);
        taps.setOtherProgramsDevicesLeftAlone(true);
        const std::unique_ptr<EventTapHandle> tap =
            taps.createTap({EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active, kButtons},
                           [](EventTapProxy, InputEvent& event) { return remapMiddle(event); });
        ASSERT_TRUE(tap) << c.name;
        device.send(button(BTN_MIDDLE, 1));
        device.send(button(BTN_MIDDLE, 0));
        if (c.anotherProgram) {
            std::vector<input_event> seen = device.readOutputUntil([](auto& e) { return !e.empty(); }, 300ms);
            EXPECT_TRUE(seen.empty()) << c.name;
            EXPECT_EQ(grabs.load(), 0) << c.name;
            EXPECT_EQ(device.pendingSourceBytes(), int(4 * sizeof(input_event))) << c.name << ": left unread";
            taps.setOtherProgramsDevicesLeftAlone(false);
        }
        const std::vector<input_event> seen =
            device.readOutputUntil([](auto& e) { return count(e, EV_KEY, BTN_SIDE, 0) > 0; });
        EXPECT_EQ(count(seen, EV_KEY, BTN_SIDE, 1), 1) << c.name;
        EXPECT_EQ(count(seen, EV_KEY, BTN_SIDE, 0), 1) << c.name;
        EXPECT_EQ(grabs.load(), 1) << c.name;
    }
}

namespace {

std::mutex g_warningsMutex;
QStringList g_warnings;
void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    std::lock_guard lock(g_warningsMutex);
    if (type == QtWarningMsg)
        g_warnings.append(text);
}
// The warnings logged once one came (the reader logs after the frames went out).
QStringList awaitWarnings()
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (;;) {
        {
            std::lock_guard lock(g_warningsMutex);
            if (!g_warnings.empty() || std::chrono::steady_clock::now() > deadline)
                return g_warnings;
        }
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace

// The kernel's buffer for a device was full and it dropped events: whatever was dropped, every
// key that went down comes up again, the keys typed after the frame the drop cut short come out
// as they came, and the log says what the resync made up for.
TEST(RealPath, AfterTheKernelDroppedEventsNoKeyStaysHeld)
{
    const input_event syn = makeInputEvent(EV_SYN, SYN_REPORT, 0);
    const input_event dropped = makeInputEvent(EV_SYN, SYN_DROPPED, 0);
    const input_event pressA = makeInputEvent(EV_KEY, KEY_A, 1);
    const input_event releaseA = makeInputEvent(EV_KEY, KEY_A, 0);
    const input_event pressB = makeInputEvent(EV_KEY, KEY_B, 1);
    const input_event releaseB = makeInputEvent(EV_KEY, KEY_B, 0);
    const struct {
        const char* name;
        // After SYN_DROPPED: the rest of the frame it cut short, discarded for the keys' state
        // (all up), then whole frames.
        std::vector<input_event> written;
        const char* logged;
        int typedAfter;  // presses and releases of B that come out
    } cases[] = {
        {"the release came in the frame the drop cut short", {pressA, syn, releaseA, dropped, syn}, "0 changes", 0},
        {"the key came up among the dropped events", {pressA, syn, dropped, releaseA, syn}, "1 changes", 0},
        {"a key typed after the frame the drop cut short",
         {pressA, syn, dropped, releaseA, syn, pressB, syn, releaseB, syn},
         "1 changes",
         1},
    };
    const EventMask keys = eventMaskBit(InputEventType::keyDown) | eventMaskBit(InputEventType::keyUp);
    for (const auto& c : cases) {
        FakeEvdevDevice device;
        SimAccessibility accessibility;
        LinuxEventTaps taps(accessibility);
        const std::unique_ptr<EventTapHandle> tap =
            taps.createTap({EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active, keys},
                           [](EventTapProxy, InputEvent&) { return EventTapAnswer::pass(); });
        {
            std::lock_guard lock(g_warningsMutex);
            g_warnings.clear();
        }
        const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
        device.send(c.written);
        const std::vector<input_event> seen = device.readOutputUntil([&c](auto& e) {
            return count(e, EV_KEY, KEY_A, 0) > 0 && count(e, EV_KEY, KEY_B, 0) >= c.typedAfter;
        });
        const QStringList warnings = awaitWarnings();
        qInstallMessageHandler(previous);
        EXPECT_EQ(count(seen, EV_KEY, KEY_A, 1), 1) << c.name;
        EXPECT_EQ(count(seen, EV_KEY, KEY_A, 0), 1) << c.name;
        EXPECT_EQ(count(seen, EV_KEY, KEY_B, 1), c.typedAfter) << c.name;
        EXPECT_EQ(count(seen, EV_KEY, KEY_B, 0), c.typedAfter) << c.name;
        ASSERT_EQ(warnings.size(), 1) << c.name;
        EXPECT_TRUE(warnings.front().contains(QLatin1String("kernel dropped events")) &&
                    warnings.front().contains(QLatin1String(c.logged)))
            << c.name << ": " << warnings.front().toStdString();
    }
}

// What one read of a device gives goes out as a plain pass-through writes it: the frames are
// all handled first, then written together (a write per frame would leave the device's small
// kernel buffer filling while the reader writes); the posted device's frames keep their place.
TEST(RealPath, AReadOfManyFramesIsWrittenAtOnce)
{
    static std::atomic<int> writes{0};
    FakeEvdevDevice device;
    evdevSystemCalls().write = [](int fd, const void* data, size_t size) {
        writes.fetch_add(1);
        return ::write(fd, data, size);
    };
    SimAccessibility accessibility;
    LinuxEventTaps taps(accessibility);
    const EventMask keys = eventMaskBit(InputEventType::keyDown) | eventMaskBit(InputEventType::keyUp);
    // F posts a keystroke of its own in its place, as a mapped key does.
    const std::unique_ptr<EventTapHandle> tap =
        taps.createTap({EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active, keys},
                       [&taps](EventTapProxy, InputEvent& event) {
                           if (event.integerField(EventField::keyboardKeycode) != KeyCode::ansiF)
                               return EventTapAnswer::pass();
                           InputEvent posted = makeKeyboardEvent(KeyCode::ansiG, event.type == InputEventType::keyDown);
                           taps.post(EventTapLocation::session, posted);
                           return EventTapAnswer::drop();
                       });
    std::vector<input_event> typed;
    const input_event syn = makeInputEvent(EV_SYN, SYN_REPORT, 0);
    for (quint16 code : {KEY_A, KEY_S, KEY_D, KEY_F, KEY_J, KEY_K, KEY_L, KEY_E})
        for (qint32 value : {1, 0})
            typed.insert(typed.end(), {makeInputEvent(EV_KEY, code, value), syn});
    writes = 0;
    device.send(typed);  // one pipe write: the reader gets it in one read
    const std::vector<input_event> seen =
        device.readOutputUntil([](auto& e) { return count(e, EV_KEY, KEY_E, 0) > 0; });
    std::vector<quint16> order;
    for (const input_event& e : seen)
        if (e.type == EV_KEY && e.value == 1)
            order.push_back(e.code);
    EXPECT_EQ(order, (std::vector<quint16>{KEY_A, KEY_S, KEY_D, KEY_G, KEY_J, KEY_K, KEY_L, KEY_E}));
    // The device's frames before G, G on the posted device, the device's frames after it.
    EXPECT_EQ(writes.load(), 3);

    // A keystroke posted from outside the callback, as an action posts one: the modifier it
    // names and its key, then the key's release and the modifier's, each post in one write.
    for (const bool down : {true, false}) {
        writes = 0;
        InputEvent posted = makeKeyboardEvent(KeyCode::ansiC, down);
        posted.flags = EventFlags::control;
        taps.post(EventTapLocation::hid, posted);
        device.readOutputUntil([value = down ? 1 : 0](auto& e) {
            return count(e, EV_KEY, KEY_LEFTCTRL, value) > 0 && count(e, EV_KEY, KEY_C, value) > 0;
        });
        EXPECT_EQ(writes.load(), 1) << (down ? "press" : "release");
    }
}

// Keys that come faster than the taps handle them, into a device whose kernel buffer holds a
// few dozen frames (a one-page pipe here: a write that does not fit is lost, as the kernel
// drops what a full buffer cannot take): the reader keeps draining that buffer while it works
// through what it read, so the backlog waits in its own buffer and every key comes out.
TEST(RealPath, KeysThatComeWhileFramesAreHandledWaitInTheReadersBuffer)
{
    FakeEvdevDevice device;
    ASSERT_EQ(::fcntl(device.sourceWriteFd(), F_SETPIPE_SZ, 4096), 4096);
    SimAccessibility accessibility;
    LinuxEventTaps taps(accessibility);
    const EventMask keys = eventMaskBit(InputEventType::keyDown) | eventMaskBit(InputEventType::keyUp);
    constexpr int kPresses = 300;
    std::atomic<int> sent{0};  // presses and releases
    std::atomic<int> lost{0};
    const auto send = [&] {
        const std::vector<input_event> frame{makeInputEvent(EV_KEY, KEY_A, sent % 2 == 0 ? 1 : 0),
                                             makeInputEvent(EV_SYN, SYN_REPORT, 0)};
        const std::size_t size = frame.size() * sizeof(input_event);
        if (::write(device.sourceWriteFd(), frame.data(), size) != ssize_t(size))
            ++lost;
        ++sent;
    };
    // Each frame handled brings two more, until all are sent.
    const std::unique_ptr<EventTapHandle> tap =
        taps.createTap({EventTapLocation::hid, EventTapPlacement::headInsert, EventTapOptions::active, keys},
                       [&](EventTapProxy, InputEvent&) {
                           for (int n = 0; n < 2 && sent < 2 * kPresses; ++n)
                               send();
                           return EventTapAnswer::pass();
                       });
    taps.callbackThread()->async(send);
    const std::vector<input_event> seen =
        device.readOutputUntil([&](auto& e) { return count(e, EV_KEY, KEY_A, 0) + lost.load() / 2 >= kPresses; });
    EXPECT_EQ(lost.load(), 0);
    EXPECT_EQ(count(seen, EV_KEY, KEY_A, 1), kPresses);
    EXPECT_EQ(count(seen, EV_KEY, KEY_A, 0), kPresses);
}
