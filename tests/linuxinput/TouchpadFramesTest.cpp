/*
 * Feeds hand-built touchpad frames to TouchpadFrames and compares its answers, turned into text,
 * with the expected ones. What was read and what was written are tracked apart: read takes a frame
 * as the touchpad's state and answers a movement or nothing, while wrote marks a frame as gone to
 * the output device. liftWritten builds its releases from that second record, which takeOver can
 * also fill from a libevdev device. The helpers add no SYN_REPORT, so a report in the output comes
 * from TouchpadFrames itself.
 */
#include "platform/evdev/linux/TouchpadFrames.h"
#include "platform/evdev/linux/EvdevTranslation.h"

#include <gtest/gtest.h>

#include <libevdev/libevdev.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace {

using Frame = std::vector<input_event>;

input_event abs(quint16 code, qint32 value)
{
    return makeInputEvent(EV_ABS, code, value);
}
input_event touchpadFramesKey(quint16 code, qint32 value)
{
    return makeInputEvent(EV_KEY, code, value);
}

// Finger n (slot n, tracking id 10 + n) lands at (x, y), in millimetres (no resolution: 1 unit/mm).
Frame land(int slot, qint32 x, qint32 y)
{
    return {abs(ABS_MT_SLOT, slot), abs(ABS_MT_TRACKING_ID, 10 + slot), abs(ABS_MT_POSITION_X, x),
            abs(ABS_MT_POSITION_Y, y)};
}
// No tracking id is sent, so the contact already in the slot goes on. Positions are absolute, not
// steps.
Frame moveTo(int slot, qint32 x, qint32 y)
{
    return {abs(ABS_MT_SLOT, slot), abs(ABS_MT_POSITION_X, x), abs(ABS_MT_POSITION_Y, y)};
}
// Tracking id -1 ends the slot's contact. Neither this nor land changes the tool keys; a test that
// needs them joins them in.
Frame lift(int slot)
{
    return {abs(ABS_MT_SLOT, slot), abs(ABS_MT_TRACKING_ID, -1)};
}
// Makes one frame of several parts, so both fingers move in the same read. A position belongs to
// the slot selected last before it, so the order within and between parts must be kept.
Frame join(std::initializer_list<Frame> parts)
{
    Frame all;
    for (const Frame& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Keeps "no movement" apart from a movement of zero, and makes a failed comparison readable.
QString text(const std::optional<QPointF>& moved)
{
    return moved ? QStringLiteral("%1,%2").arg(moved->x()).arg(moved->y()) : QStringLiteral("none");
}

// What each frame of a touch answers: the two fingers' movement together, once past the
// threshold, in millimetres.
TEST(TouchpadFrames, TwoFingersMovingTogetherPastTheThresholdScroll)
{
    // The middle of the two fingers starts at (20, 10); the movements below are measured from it.
    const Frame twoDown = join({land(0, 10, 10),
                                land(1, 30, 10),
                                {touchpadFramesKey(BTN_TOUCH, 1), touchpadFramesKey(BTN_TOOL_DOUBLETAP, 1)}});
    // In the first case the middle's y goes 10, 11, 12.5, 14.5: 1 mm is under the threshold, 2.5
    // mm is answered whole, then the step of 2. In the third, finger 0 moves to 16 while three
    // fingers are down; the new scroll starts from 16 and 33, so reaching 19 and 36 gives 3, not
    // the 4.5 since the last answer.
    const struct {
        const char* name;
        std::vector<Frame> frames;
        QStringList answers;
    } cases[] = {
        {"two fingers down 1 mm, then 1.5 mm more: the whole way once past 2 mm, then each step",
         {twoDown, join({moveTo(0, 10, 11), moveTo(1, 30, 11)}), join({moveTo(0, 10, 12), moveTo(1, 30, 13)}),
          join({moveTo(0, 10, 14), moveTo(1, 30, 15)})},
         {"none", "none", "0,2.5", "0,2"}},
        {"one finger moving scrolls nothing",
         {join({land(0, 10, 10), {touchpadFramesKey(BTN_TOUCH, 1), touchpadFramesKey(BTN_TOOL_FINGER, 1)}}),
          moveTo(0, 10, 20), moveTo(0, 10, 30)},
         {"none", "none", "none"}},
        {"a third finger ends the scroll, and its lifting starts a new one",
         {twoDown, join({moveTo(0, 13, 10), moveTo(1, 33, 10)}), join({land(2, 50, 10), moveTo(0, 16, 10)}),
          lift(2), join({moveTo(0, 19, 10), moveTo(1, 36, 10)}),
          join({moveTo(0, 22, 10), moveTo(1, 39, 10)})},
         {"none", "3,0", "none", "none", "3,0", "3,0"}},
        {"a pad without slots counts its fingers by the tool keys",
         {{touchpadFramesKey(BTN_TOUCH, 1), touchpadFramesKey(BTN_TOOL_DOUBLETAP, 1), abs(ABS_X, 10),
           abs(ABS_Y, 10)},
          {abs(ABS_X, 7)},
          {abs(ABS_X, 6)}},
         {"none", "-3,0", "-1,0"}},
        {"two fingers apart (a pinch) move their middle not at all",
         {twoDown, join({moveTo(0, 5, 10), moveTo(1, 35, 10)}), join({moveTo(0, 0, 10), moveTo(1, 40, 10)})},
         {"none", "none", "none"}},
    };
    for (const auto& c : cases) {
        // A pad carries its touches and threshold state from frame to frame, so each case needs a
        // new one.
        TouchpadFrames pad;
        QStringList answers;
        for (const Frame& frame : c.frames)
            answers << text(pad.read(frame.data(), frame.size()));
        EXPECT_EQ(answers, c.answers) << c.name;
    }
}

// Frames held back from the output device end with a frame that lifts what the written ones
// left down there, and selects the slot the touchpad's next frames write to.
TEST(TouchpadFrames, LiftingWhatWasWritten)
{
    TouchpadFrames pad;
    const Frame down = join({land(0, 10, 10),
                             land(1, 30, 10),
                             {touchpadFramesKey(BTN_TOUCH, 1), touchpadFramesKey(BTN_TOOL_DOUBLETAP, 1)}});
    pad.read(down.data(), down.size());
    // Only this frame counts as written. The held one is read but never passed to wrote, so the
    // output still has both fingers down.
    pad.wrote(down.data(), down.size());
    // Held back: finger 0 lifts, and finger 1 moves (the touchpad's slot is now 1).
    const Frame held =
        join({lift(0),
              moveTo(1, 40, 10),
              {touchpadFramesKey(BTN_TOOL_DOUBLETAP, 0), touchpadFramesKey(BTN_TOOL_FINGER, 1)}});
    pad.read(held.data(), held.size());
    // Finger 1 is still on the pad, though finger 0 has lifted.
    EXPECT_TRUE(pad.touching());
    std::vector<input_event> out;
    pad.liftWritten(out);
    QStringList seen;
    // Type and value are decimal, the code is hexadecimal: 3:39=-1 is EV_ABS, ABS_MT_TRACKING_ID,
    // -1.
    for (const input_event& e : out)
        seen << QStringLiteral("%1:%2=%3").arg(e.type).arg(e.code, 0, 16).arg(e.value);
    // BTN_TOOL_FINGER (145) is absent because its press was only in the held frame.
    const QStringList expected{
        QStringLiteral("3:2f=0"),  QStringLiteral("3:39=-1"),  // slot 0 lifts
        QStringLiteral("3:2f=1"),  QStringLiteral("3:39=-1"),  // slot 1 lifts
        QStringLiteral("1:14a=0"), QStringLiteral("1:14d=0"),  // BTN_TOUCH, BTN_TOOL_DOUBLETAP
        QStringLiteral("0:0=0"),
    };
    EXPECT_EQ(seen, expected) << "the touchpad's slot is 1, as the output's";
    out.clear();
    // The first call also cleared the record of what is down, so a second one has nothing left to
    // release.
    pad.liftWritten(out);
    EXPECT_EQ(out.size(), 1u) << "nothing more is down: the report alone";
}

// A pad taken while a finger rests on it: the output device first gets the finger where it
// is, so a frame that changes only y moves that finger there, and the fingers counted as
// written are lifted at the end.
TEST(TouchpadFrames, TakingOverStartsFromTheTouchesAsTheyAre)
{
    libevdev* device = libevdev_new();
    const input_absinfo slotRange{.value = 0, .minimum = 0, .maximum = 3, .fuzz = 0, .flat = 0, .resolution = 0};
    // Ten units per millimetre, yet the events expected below carry the raw 300 and 200.
    const input_absinfo axis{.value = 0, .minimum = 0, .maximum = 1000, .fuzz = 0, .flat = 0, .resolution = 10};
    const input_absinfo ids{.value = 0, .minimum = 0, .maximum = 65535, .fuzz = 0, .flat = 0, .resolution = 0};
    libevdev_enable_event_code(device, EV_ABS, ABS_X, &axis);
    libevdev_enable_event_code(device, EV_ABS, ABS_MT_SLOT, &slotRange);
    libevdev_enable_event_code(device, EV_ABS, ABS_MT_POSITION_X, &axis);
    libevdev_enable_event_code(device, EV_ABS, ABS_MT_POSITION_Y, &axis);
    libevdev_enable_event_code(device, EV_ABS, ABS_MT_TRACKING_ID, &ids);
    libevdev_enable_event_code(device, EV_KEY, BTN_TOUCH, nullptr);
    libevdev_enable_event_code(device, EV_KEY, BTN_TOOL_FINGER, nullptr);
    // Slot values can be set only once the slot axis and its codes are enabled. The finger is in
    // slot 1 while the device's selected slot stays 0.
    libevdev_set_slot_value(device, 1, ABS_MT_TRACKING_ID, 7);
    libevdev_set_slot_value(device, 1, ABS_MT_POSITION_X, 300);
    libevdev_set_slot_value(device, 1, ABS_MT_POSITION_Y, 200);
    libevdev_set_event_value(device, EV_ABS, ABS_X, 300);
    libevdev_set_event_value(device, EV_KEY, BTN_TOUCH, 1);
    libevdev_set_event_value(device, EV_KEY, BTN_TOOL_FINGER, 1);

    TouchpadFrames pad(device);
    std::vector<input_event> out;
    pad.takeOver(device, out);
    // The pad is still used after this, so it must have copied what it needs from the device.
    libevdev_free(device);
    const auto seen = [](const std::vector<input_event>& events) {
        QStringList seen;
        for (const input_event& e : events)
            seen << QStringLiteral("%1:%2=%3").arg(e.type).arg(e.code, 0, 16).arg(e.value);
        return seen;
    };
    // Slot 1 is filled first, then slot 0 is selected again to match the touchpad; the
    // single-touch axis, the keys and the report follow.
    EXPECT_EQ(seen(out), (QStringList{QStringLiteral("3:2f=1"), QStringLiteral("3:39=7"), QStringLiteral("3:35=300"),
                                      QStringLiteral("3:36=200"), QStringLiteral("3:2f=0"), QStringLiteral("3:0=300"),
                                      QStringLiteral("1:145=1"), QStringLiteral("1:14a=1"), QStringLiteral("0:0=0")}));
    EXPECT_TRUE(pad.touching());
    out.clear();
    pad.liftWritten(out);
    // Selecting slot 0 again matters because the touchpad's next frame may name no slot, and its
    // positions would otherwise land in slot 1.
    EXPECT_EQ(seen(out), (QStringList{QStringLiteral("3:2f=1"), QStringLiteral("3:39=-1"), QStringLiteral("1:145=0"),
                                      QStringLiteral("1:14a=0"), QStringLiteral("3:2f=0"), QStringLiteral("0:0=0")}));
}

}  // namespace
