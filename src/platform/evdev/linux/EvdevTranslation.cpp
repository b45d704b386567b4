/*
 * Turns frames of kernel input events into the program's event records and records back into
 * kernel events. EvdevTranslator reads a device's frame, keeping the buttons down itself and the
 * modifier keys in EvdevModifiers, where devices are told apart. EvdevOutputs takes the records in
 * order, picks an output for each and changes the modifiers around keystrokes and scrolls so that
 * applications see the flags a record names. It leaves motion, buttons, raw events and wheel steps
 * to an EvdevEncoder per output, which holds the fractions not yet sent. RawFrameReader stands
 * apart: it cuts a stream of kernel events into frames at SYN_REPORT.
 */
#include "platform/evdev/linux/EvdevTranslation.h"

#include "keys/KeyCodes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <limits>

#include <unistd.h>

namespace {

// Indexed by button number. The kernel numbers these codes consecutively from BTN_LEFT to
// BTN_TASK, so the table is the inverse of the subtraction in mouseButtonForEvdevKey; keep the two
// in step.
constexpr quint16 kButtonCodes[] = {BTN_LEFT,  BTN_RIGHT,   BTN_MIDDLE, BTN_SIDE,
                                    BTN_EXTRA, BTN_FORWARD, BTN_BACK,   BTN_TASK};

// Buttons from 2 up share one pair of types, so the caller has to store the number in the event as
// well.
InputEventType buttonEventType(int button, bool down)
{
    if (button == 0)
        return down ? InputEventType::leftMouseDown : InputEventType::leftMouseUp;
    if (button == 1)
        return down ? InputEventType::rightMouseDown : InputEventType::rightMouseUp;
    return down ? InputEventType::otherMouseDown : InputEventType::otherMouseUp;
}

// A move with a button held is a drag of the lowest-numbered button held.
InputEventType motionEventType(quint32 buttonsDown, int& button)
{
    if (buttonsDown == 0) {
        button = 0;
        return InputEventType::mouseMoved;
    }
    // The lowest set bit is the button: with buttons 1 and 2 held the mask is 0b110, which gives 1
    // and so a right drag.
    button = std::countr_zero(buttonsDown);
    if (button == 0)
        return InputEventType::leftMouseDragged;
    if (button == 1)
        return InputEventType::rightMouseDragged;
    return InputEventType::otherMouseDragged;
}

quint64 nanoseconds(const input_event& event)
{
    // Widened to 64 bits before multiplying; 2 s and 5 µs give 2000005000.
    return quint64(event.input_event_sec) * 1000000000ULL + quint64(event.input_event_usec) * 1000ULL;
}

// Toggles `code` in a list of keys down; answers whether it is down now.
bool toggle(std::vector<quint16>& keys, quint16 code)
{
    const auto found = std::find(keys.begin(), keys.end(), code);
    if (found != keys.end()) {
        keys.erase(found);
        return false;
    }
    keys.push_back(code);
    return true;
}

}  // namespace

// Left and right keys share a flag, so a flag alone cannot tell which of them moved. Zero means
// the key is no modifier, and callers test for exactly that.
quint64 modifierFlagForEvdevKey(quint16 code)
{
    switch (code) {
    case KEY_LEFTSHIFT:
    case KEY_RIGHTSHIFT:
        return EventFlags::shift;
    case KEY_LEFTCTRL:
    case KEY_RIGHTCTRL:
        return EventFlags::control;
    case KEY_LEFTALT:
    case KEY_RIGHTALT:
        return EventFlags::option;
    case KEY_LEFTMETA:
    case KEY_RIGHTMETA:
        return EventFlags::command;
    case KEY_FN:
        return EventFlags::function;
    case KEY_CAPSLOCK:
        return EventFlags::capsLock;
    default:
        return 0;
    }
}

std::optional<int> mouseButtonForEvdevKey(quint16 code)
{
    // Codes past BTN_TASK belong to joysticks, gamepads and other devices, and stay untranslated.
    if (code < BTN_LEFT || code > BTN_TASK)
        return std::nullopt;
    return int(code - BTN_LEFT);
}

std::optional<quint16> evdevKeyForMouseButton(qint64 button)
{
    // The number comes from an event's field, which may hold anything, so both ends are checked
    // before it is used as an index.
    if (button < 0 || button >= qint64(std::size(kButtonCodes)))
        return std::nullopt;
    return kButtonCodes[button];
}

// The time stays zero: the kernel ignores the time of events written to uinput and stamps them
// itself.
input_event makeInputEvent(quint16 type, quint16 code, qint32 value)
{
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

namespace {

constexpr qint64 kInt32Max = std::numeric_limits<qint32>::max();

qint32 saturated(qint64 value)
{
    // The lower bound is -kInt32Max, not the smallest qint32, so the range is symmetric and a
    // result can be negated without overflow.
    return qint32(std::clamp<qint64>(value, -kInt32Max, kInt32Max));
}

// Adds without wrapping: one broken value must not turn the sum around.
qint64 add(qint64 sum, qint32 value)
{
    // A sum within 2^40 plus a value within 2^31 is far from the limits of qint64, so clamping
    // after the addition is enough.
    return std::clamp<qint64>(sum + value, -(qint64(1) << 40), qint64(1) << 40);
}

int signOf(qint64 value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// Caps lock is left out because it is a state that outlives its key press. Code that masks with
// this handles it apart: EvdevModifiers keeps it in m_capsLock, and EvdevEncoder toggles its key.
constexpr quint64 kHeldFlags =
    EventFlags::shift | EventFlags::control | EventFlags::option | EventFlags::command | EventFlags::function;

// The left key of each modifier that a key event's flags may name, in pressing order.
constexpr struct {
    // The function flag has no entry, so adjust neither lets go of that key nor presses it.
    quint64 flag;
    quint16 code;
} kWrappedModifiers[] = {
    {EventFlags::control, KEY_LEFTCTRL},
    {EventFlags::option, KEY_LEFTALT},
    {EventFlags::shift, KEY_LEFTSHIFT},
    {EventFlags::command, KEY_LEFTMETA},
};

// Gesture fields of the program's gesture records, and the values read here.
constexpr quint32 kGestureHidType = 110;
constexpr quint32 kGestureMagnification = 113;
constexpr quint32 kGestureSwipeMask = 115;
constexpr quint32 kGesturePhase = 132;
constexpr qint64 kGesturePinch = 8;
constexpr qint64 kGestureNavigationSwipe = 16;
constexpr qint64 kGestureZoomToggle = 22;
constexpr qint64 kPhaseBegan = 1;
constexpr qint64 kPhaseChanged = 2;
constexpr qint64 kSwipeLeft = 4;
constexpr qint64 kSwipeRight = 8;
// The magnification of one zoom step (what the zoom actions post), a little less for sums of
// small changes that miss it by rounding, and the most steps one change may make.
constexpr double kZoomStep = 0.2;
// Far smaller than a step, so it forgives rounding without letting a visibly smaller pinch
// through.
constexpr double kZoomStepTolerance = 1e-9;
constexpr double kMaxZoomSteps = 50;

}  // namespace

// Looks at every device, the asking one included. It answers for the others because press asks
// before adding its own entry and release asks after removing its own.
bool EvdevModifiers::heldElsewhere(quint16 code) const
{
    return std::any_of(m_held.begin(), m_held.end(), [&](const Held& held) { return held.code == code; });
}

bool EvdevModifiers::isDown(quint64 device, quint16 code) const
{
    return std::find(m_held.begin(), m_held.end(), Held{device, code}) != m_held.end();
}

// Answers whether the key went down for the devices taken together. With left shift pressed on
// keyboard A and then on B, A's press gives true and B's false; A's release then gives false and
// B's true.
bool EvdevModifiers::press(quint64 device, quint16 code)
{
    if (isDown(device, code))
        return false;
    const bool first = !heldElsewhere(code);
    m_held.push_back({device, code});
    // The lock flips on the first press and not on release, as the key does on a keyboard. A
    // second device pressing it while it is held does not flip it again.
    if (first && code == KEY_CAPSLOCK)
        m_capsLock = !m_capsLock;
    return first;
}

bool EvdevModifiers::release(quint64 device, quint16 code)
{
    // A release with no known press, such as that of a key already down when reading began, is
    // ignored.
    if (!isDown(device, code))
        return false;
    std::erase(m_held, Held{device, code});
    return !heldElsewhere(code);
}

// Releases what a device still holds, for when it goes away. The codes returned are those no other
// device holds, whose releases the rest of the program still has to learn of.
std::vector<quint16> EvdevModifiers::forget(quint64 device)
{
    std::vector<quint16> released;
    // Iterates over a copy because release erases from m_held.
    std::vector<Held> held = m_held;
    for (const Held& h : held)
        if (h.device == device && release(device, h.code))
            released.push_back(h.code);
    return released;
}

quint64 EvdevModifiers::flags() const
{
    quint64 flags = m_capsLock ? EventFlags::capsLock : 0;
    // The mask keeps a held caps lock key from setting its flag, which would show the lock as on
    // during the very press that turns it off.
    for (const Held& held : m_held)
        flags |= modifierFlagForEvdevKey(held.code) & kHeldFlags;
    return flags;
}

// The flags are those at the moment of the call, so a modifier must be recorded before its event
// is made; translate does so, and its flagsChanged events carry the new state.
InputEvent EvdevTranslator::make(InputEventType type, quint64 timestamp) const
{
    InputEvent event;
    event.type = type;
    event.flags = m_modifiers->flags();
    event.timestamp = timestamp;
    return event;
}

// Appends the records of one frame to `events`. Buttons and keys become records in their order,
// while relative values are summed and become at most one motion, placed first, and one scroll,
// placed last. What has no translation goes to `untranslated` when the caller gives a list, and
// otherwise into `events` as a null record that carries the kernel event.
void EvdevTranslator::translate(const input_event* frame, size_t count, std::vector<InputEvent>& events,
                                std::vector<input_event>* untranslated)
{
    qint64 dx = 0, dy = 0, wheel = 0, hwheel = 0, wheelHigh = 0, hwheelHigh = 0;
    bool verticalHigh = false, horizontalHigh = false;
    quint64 timestamp = 0;
    // The vector may already hold records from before this call; the motion goes in after those.
    const size_t motionAt = events.size();
    // The motion goes before the frame's presses and releases, so it is judged by the buttons
    // held before them.
    const quint32 buttonsBefore = m_buttonsDown;
    for (size_t i = 0; i < count; ++i) {
        const input_event& in = frame[i];
        // Taken before any event is skipped, so the motion and the scroll carry the time of the
        // frame's last event, usually its SYN_REPORT.
        timestamp = nanoseconds(in);
        // Frame ends are not passed on; EvdevOutputs ends its frames with its own.
        if (in.type == EV_SYN)
            continue;
        if (in.type == EV_MSC && in.code == MSC_SCAN)
            continue;  // the scan code of a key that follows
        if (in.type == EV_REL) {
            switch (in.code) {
            case REL_X:
                dx = add(dx, in.value);
                continue;
            case REL_Y:
                dy = add(dy, in.value);
                continue;
            case REL_WHEEL:
                wheel = add(wheel, in.value);
                continue;
            case REL_HWHEEL:
                hwheel = add(hwheel, in.value);
                continue;
            case REL_WHEEL_HI_RES:
                wheelHigh = add(wheelHigh, in.value);
                // Set even if the counts sum to zero: a device that reports high resolution is
                // then read by those counts and not by its notches.
                verticalHigh = true;
                continue;
            case REL_HWHEEL_HI_RES:
                hwheelHigh = add(hwheelHigh, in.value);
                horizontalHigh = true;
                continue;
            // Other relative axes leave the switch and are handed on as untranslated.
            default:
                break;
            }
        }
        if (in.type == EV_KEY) {
            if (const std::optional<int> button = mouseButtonForEvdevKey(in.code)) {
                if (in.value == 2)
                    continue;  // buttons do not repeat
                const bool down = in.value != 0;
                // A press of a button already down, or a release of one already up, is dropped.
                // Past this point the two states differ, which is what makes the toggle below
                // correct.
                if (down == bool(m_buttonsDown & (1u << *button)))
                    continue;
                m_buttonsDown ^= 1u << *button;
                InputEvent event = make(buttonEventType(*button, down), nanoseconds(in));
                event.setIntegerField(EventField::mouseButtonNumber, *button);
                events.push_back(std::move(event));
                continue;
            }
            // A key with no virtual key code falls through to the untranslated events, so it still
            // reaches the output.
            if (const std::optional<quint16> key = virtualKeyForEvdevKey(in.code)) {
                if (modifierFlagForEvdevKey(in.code) != 0) {
                    if (in.value == 2)
                        continue;  // a held modifier changes nothing
                    const bool down = in.value != 0;
                    // Another device holding the same key keeps it down.
                    const bool changed = down ? m_modifiers->press(m_device, in.code)
                                              : m_modifiers->release(m_device, in.code);
                    if (!changed)
                        continue;
                    InputEvent event = make(InputEventType::flagsChanged, nanoseconds(in));
                    event.setIntegerField(EventField::keyboardKeycode, *key);
                    // The flags cannot tell press from release here: with both shift keys held,
                    // releasing the left one leaves the shift flag set. The encoders read this
                    // field before they look at the flags.
                    event.setIntegerField(EvdevField::keyValue, down ? 1 : 0);
                    events.push_back(std::move(event));
                    continue;
                }
                // Ordinary keys are not checked against earlier state: value 1 is a press, 2 a
                // repeat (a keyDown marked as autorepeat) and 0 a release.
                InputEvent event =
                    make(in.value ? InputEventType::keyDown : InputEventType::keyUp, nanoseconds(in));
                event.setIntegerField(EventField::keyboardKeycode, *key);
                if (in.value == 2)
                    event.setIntegerField(EventField::keyboardAutorepeat, 1);
                events.push_back(std::move(event));
                continue;
            }
        }
        // In a list of their own these events lose their place among the records; without one, the
        // null record below keeps it.
        if (untranslated) {
            untranslated->push_back(in);
            continue;
        }
        InputEvent raw;
        raw.type = InputEventType::null;
        raw.timestamp = nanoseconds(in);
        // Type, code and value are packed as 16, 16 and 32 bits. The value is cast to quint32
        // first, or the sign bits of a negative one would overwrite the other two: type 3, code 0
        // and value -1 give 0x00030000FFFFFFFF.
        raw.setIntegerField(EvdevField::raw,
                            qint64(quint64(in.type) << 48 | quint64(in.code) << 32 | quint32(in.value)));
        events.push_back(std::move(raw));
    }
    // Movements that cancel out within the frame make no event.
    if (dx != 0 || dy != 0) {
        const qint32 x = saturated(dx), y = saturated(dy);
        int button = 0;
        InputEvent motion = make(motionEventType(buttonsBefore, button), timestamp);
        if (motion.type != InputEventType::mouseMoved)
            motion.setIntegerField(EventField::mouseButtonNumber, button);
        motion.setIntegerField(EventField::mouseDeltaX, x);
        motion.setIntegerField(EventField::mouseDeltaY, y);
        // The place is kept as an index because the loop's push_back calls may have moved the
        // vector's storage.
        events.insert(events.begin() + qsizetype(motionAt), std::move(motion));
    }
    if (wheel != 0 || hwheel != 0 || wheelHigh != 0 || hwheelHigh != 0) {
        constexpr qint64 kMaxHigh = kMaxNotchesPerFrame * kHighResolutionPerNotch;
        // Bounded so that one broken count cannot scroll without end; the high-resolution counts
        // get the same bound in their own unit.
        wheel = std::clamp(wheel, -kMaxNotchesPerFrame, kMaxNotchesPerFrame);
        hwheel = std::clamp(hwheel, -kMaxNotchesPerFrame, kMaxNotchesPerFrame);
        wheelHigh = std::clamp(wheelHigh, -kMaxHigh, kMaxHigh);
        hwheelHigh = std::clamp(hwheelHigh, -kMaxHigh, kMaxHigh);
        // Lines from the notch counts; fractions from the high-resolution counts when the
        // device has them. A partial notch still says which way it goes.
        const double vertical = verticalHigh ? double(wheelHigh) / kHighResolutionPerNotch : double(wheel);
        // The records count horizontal scrolling in the direction opposite to the kernel's wheel,
        // hence the minus signs. EvdevEncoder turns it back with its sign of -1; change both or
        // neither.
        const double horizontal =
            horizontalHigh ? -double(hwheelHigh) / kHighResolutionPerNotch : -double(hwheel);
        // With 120 high-resolution units to a notch, a count of 30 without a notch gives a
        // fixed-point delta of 0.25 but a line delta of 1, so a reader of whole lines still sees
        // the movement.
        const qint64 lines1 = wheel != 0 ? wheel : signOf(wheelHigh);
        const qint64 lines2 = hwheel != 0 ? -hwheel : -signOf(hwheelHigh);
        InputEvent scroll = make(InputEventType::scrollWheel, timestamp);
        scroll.setIntegerField(EventField::scrollIsContinuous, 0);
        scroll.setIntegerField(EventField::scrollDeltaAxis1, lines1);
        scroll.setIntegerField(EventField::scrollDeltaAxis2, lines2);
        scroll.setDoubleField(EventField::scrollFixedPtDeltaAxis1, vertical);
        scroll.setDoubleField(EventField::scrollFixedPtDeltaAxis2, horizontal);
        scroll.setDoubleField(EventField::scrollPointDeltaAxis1, vertical * kScrollPointsPerLine);
        scroll.setDoubleField(EventField::scrollPointDeltaAxis2, horizontal * kScrollPointsPerLine);
        // Copies of the values as read. EvdevEncoder compares them with the ordinary fields to
        // find out which of those the program changed in between.
        scroll.setDoubleField(EvdevField::readFixed1, vertical);
        scroll.setDoubleField(EvdevField::readFixed2, horizontal);
        scroll.setIntegerField(EvdevField::readLines,
                               qint64(quint64(quint32(lines1)) << 32 | quint32(lines2)));
        events.push_back(std::move(scroll));
    }
}

// Appends the kernel events of one record, without a SYN_REPORT, which is the caller's to add. It
// may append nothing, either because the record has no counterpart or because its movement is
// still a fraction. Those fractions and the modifier keys down live in the encoder, so the records
// of one output must come through the same encoder in order.
void EvdevEncoder::encode(const InputEvent& event, std::vector<input_event>& out, double gain)
{
    switch (event.type) {
    case InputEventType::null: {
        // A translated record whose type was set to null lacks this field, and so is dropped.
        if (!event.fields().contains(EvdevField::raw))
            return;
        const auto raw = quint64(event.integerField(EvdevField::raw));
        // The narrowing casts undo the packing: quint16 cuts off the type above the code, and
        // qint32 restores the value's sign.
        out.push_back(makeInputEvent(quint16(raw >> 48), quint16(raw >> 32), qint32(quint32(raw))));
        return;
    }
    case InputEventType::mouseMoved:
    case InputEventType::leftMouseDragged:
    case InputEventType::rightMouseDragged:
    case InputEventType::otherMouseDragged: {
        // Whole counts go out, saturated to what an event holds; the fraction a transformer
        // left waits for the next move. What went past the limit is dropped, so the next move
        // comes out as it is.
        const auto axis = [&](double delta, double& remainder, quint16 code) {
            const double moved = delta * gain;
            // An infinity or NaN let into the remainder would spoil every later move.
            if (!std::isfinite(moved))
                return;
            const double total = remainder + moved;
            // Cut toward zero, so both directions behave alike and the remainder keeps the sign of
            // the movement. With a gain of 0.5, a delta of 3 makes 1.5, which sends 1 and keeps
            // 0.5; the next 3 makes 2 and sends 2.
            const double whole = std::trunc(total);
            remainder = total - whole;
            const auto value = qint32(std::clamp(whole, -double(kInt32Max), double(kInt32Max)));
            if (value != 0)
                out.push_back(makeInputEvent(EV_REL, code, value));
        };
        axis(event.doubleField(EventField::mouseDeltaX), m_motionRemainderX, REL_X);
        axis(event.doubleField(EventField::mouseDeltaY), m_motionRemainderY, REL_Y);
        return;
    }
    case InputEventType::leftMouseDown:
    case InputEventType::rightMouseDown:
    case InputEventType::otherMouseDown:
    case InputEventType::leftMouseUp:
    case InputEventType::rightMouseUp:
    case InputEventType::otherMouseUp: {
        const bool down = event.type == InputEventType::leftMouseDown ||
                          event.type == InputEventType::rightMouseDown ||
                          event.type == InputEventType::otherMouseDown;
        qint64 button = event.integerField(EventField::mouseButtonNumber);
        // For the left and right types the type decides, whatever number the record carries; the
        // number counts for the other buttons.
        if (event.type == InputEventType::leftMouseDown || event.type == InputEventType::leftMouseUp)
            button = 0;
        if (event.type == InputEventType::rightMouseDown || event.type == InputEventType::rightMouseUp)
            button = 1;
        // A number with no button code sends nothing.
        if (const std::optional<quint16> code = evdevKeyForMouseButton(button))
            out.push_back(makeInputEvent(EV_KEY, *code, down ? 1 : 0));
        return;
    }
    case InputEventType::keyDown:
    case InputEventType::keyUp: {
        const std::optional<quint16> code =
            evdevKeyForVirtualKey(quint16(event.integerField(EventField::keyboardKeycode)));
        if (!code)
            return;
        // The repeat mark is ignored on a release, which goes out as 0 in any case.
        const bool repeat =
            event.type == InputEventType::keyDown && event.integerField(EventField::keyboardAutorepeat) != 0;
        out.push_back(makeInputEvent(EV_KEY, *code,
                                     event.type == InputEventType::keyUp ? 0
                                     : repeat                            ? 2
                                                                         : 1));
        return;
    }
    case InputEventType::flagsChanged: {
        const std::optional<quint16> code =
            evdevKeyForVirtualKey(quint16(event.integerField(EventField::keyboardKeycode)));
        if (!code || modifierFlagForEvdevKey(*code) == 0)
            return;
        // What this encoder has already sent for the key, so that a record repeating the state
        // sends nothing.
        const bool wasDown = std::find(m_modifierKeysDown.begin(), m_modifierKeysDown.end(), *code) !=
                             m_modifierKeysDown.end();
        bool down = !wasDown;  // caps lock, or a record that says nothing else: the key toggles
        // The explicit value wins, then the record's flag for the key, then the toggle. A left
        // shift record without a value but with the shift flag set is a press; the same record
        // again changes nothing.
        if (event.fields().contains(EvdevField::keyValue))
            down = event.integerField(EvdevField::keyValue) != 0;
        else if (const quint64 flag = modifierFlagForEvdevKey(*code) & kHeldFlags)
            down = (event.flags & flag) != 0;
        if (down == wasDown)
            return;
        toggle(m_modifierKeysDown, *code);
        out.push_back(makeInputEvent(EV_KEY, *code, down ? 1 : 0));
        return;
    }
    case InputEventType::scrollWheel: {
        // A continuous scroll moves by its points (its line delta counts a whole line for any
        // movement); a notched one by its fixed-point lines, fractions included, unless the
        // program changed its line delta and left the fixed-point one as read: then the lines
        // it set, in proportion to what was read. The part of a high-resolution unit a step
        // leaves waits for the next step, so that the steps of a glide add up to its distance;
        // whole notches go out as they accumulate, for readers of the plain wheel.
        const bool continuous = event.integerField(EventField::scrollIsContinuous) != 0;
        const bool read = event.fields().contains(EvdevField::readLines);
        const auto readLines = quint64(event.integerField(EvdevField::readLines));
        const auto lines = [&](quint32 pointField, quint32 fixedField, quint32 lineField,
                               quint32 readFixedField, qint32 readLine) {
            // The units of the point field are converted to notches, so both kinds of scroll go on
            // as notch counts.
            if (continuous)
                return event.doubleField(pointField) / kContinuousPointsPerNotch;
            const double fixed = event.doubleField(fixedField);
            const qint64 line = event.integerField(lineField);
            // An exact comparison of doubles is right here: an untouched field still holds the
            // very value stored next to it. A scroll the translator did not make has nothing to
            // compare with and goes by its fixed-point delta.
            if (!read || fixed != event.doubleField(readFixedField) || line == readLine)
                return fixed;
            // The axis did not move when read, so there is no proportion to keep and the new line
            // count is taken as whole notches.
            if (readLine == 0)
                return double(line);
            // A read of 0.25 with a line delta of 1, whose line delta the program set to 3,
            // scrolls 0.75.
            return fixed * double(line) / double(readLine);
        };
        const auto emitAxis = [&out](double lines, ScrollAxis& axis, quint16 highCode, quint16 notchCode,
                                     int sign) {
            if (!std::isfinite(lines))
                return;
            constexpr double kMaxHigh = double(kMaxNotchesPerFrame * kHighResolutionPerNotch);
            axis.unsent += std::clamp(lines * kHighResolutionPerNotch * sign, -kMaxHigh, kMaxHigh);
            // Rounded to the nearest unit, so at most half a unit, of either sign, waits. With 120
            // units to a notch, a step of 0.004 lines is 0.48 units and sends nothing; a second
            // one makes 0.96, sends 1 and leaves -0.04.
            const double whole = std::round(axis.unsent);
            if (whole == 0)
                return;
            const auto high = qint32(whole);
            axis.unsent -= high;
            out.push_back(makeInputEvent(EV_REL, highCode, high));
            // A change of direction starts the notch count again: a whole notch back is a notch.
            if ((high > 0) != (axis.notchRemainder > 0) && axis.notchRemainder != 0)
                axis.notchRemainder = 0;
            // With 120 units to a notch, three steps of 50 send one notch at the third and keep
            // 30. If -120 follows, the 30 is cleared first and a notch back goes out at once; the
            // sum of -90 would have sent none.
            axis.notchRemainder += high;
            const auto notches = qint32(axis.notchRemainder / kHighResolutionPerNotch);
            axis.notchRemainder -= qint64(notches) * kHighResolutionPerNotch;
            if (notches != 0)
                out.push_back(makeInputEvent(EV_REL, notchCode, notches));
        };
        // The upper half of the packed lines belongs to axis 1, the lower half to axis 2.
        emitAxis(lines(EventField::scrollPointDeltaAxis1, EventField::scrollFixedPtDeltaAxis1,
                       EventField::scrollDeltaAxis1, EvdevField::readFixed1, qint32(readLines >> 32)),
                 m_vertical, REL_WHEEL_HI_RES, REL_WHEEL, 1);
        emitAxis(lines(EventField::scrollPointDeltaAxis2, EventField::scrollFixedPtDeltaAxis2,
                       EventField::scrollDeltaAxis2, EvdevField::readFixed2, qint32(quint32(readLines))),
                 m_horizontal, REL_HWHEEL_HI_RES, REL_HWHEEL, -1);
        return;
    }
    default:
        return;
    }
}

// Adds an event to the last frame while that is open and for the same output, and otherwise ends
// it and starts another. A frame is open until its last event is an EV_SYN. No frame in the list
// may be empty, since its last event is looked at without a check; the push at the end keeps this
// so for new ones.
void EvdevOutputs::append(std::vector<Frame>& frames, quint64 output, const input_event& event)
{
    if (frames.empty() || frames.back().output != output || frames.back().events.back().type == EV_SYN) {
        if (!frames.empty() && frames.back().events.back().type != EV_SYN)
            frames.back().events.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
        std::vector<input_event> buffer;
        // A buffer given back through recycle still has its capacity, so steady input needs few
        // allocations.
        if (!m_spare.empty()) {
            buffer = std::move(m_spare.back());
            m_spare.pop_back();
        }
        frames.push_back({output, std::move(buffer)});
    }
    frames.back().events.push_back(event);
}

void EvdevOutputs::modifier(std::vector<Frame>& frames, quint64 output, quint16 code, bool down)
{
    append(frames, output, makeInputEvent(EV_KEY, code, down ? 1 : 0));
    // Each change of the modifiers is a frame of its own, so the desktop has it before the key.
    frames.back().events.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
}

// Whether a modifier that is held has been sent as up for now, by the scrolls or by a keystroke in
// progress. m_modifiersDown keeps such a modifier, so what applications see is that list less what
// this finds.
bool EvdevOutputs::isLifted(const Held& held) const
{
    const auto names = [&](const Keystroke& k) {
        // The arrays have a fixed size; entries from liftedCount on mean nothing.
        return std::any_of(k.lifted.begin(), k.lifted.begin() + k.liftedCount,
                           [&](const Held& h) { return h.code == held.code && h.output == held.output; });
    };
    return names(m_scrollLift) || std::any_of(m_keystrokes.begin(), m_keystrokes.end(), names);
}

void EvdevOutputs::endScrollLift(std::vector<Frame>& frames)
{
    if (m_scrollLift.liftedCount == 0)
        return;
    // Copied and cleared before the call, because restore leaves up whatever isLifted still finds.
    const Keystroke lift = m_scrollLift;
    m_scrollLift = {};
    if (!frames.empty() && frames.back().events.back().type != EV_SYN)
        frames.back().events.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
    // The output given here goes unused: restore needs it for pressed modifiers, of which a scroll
    // lift has none, and lifted ones name their own.
    restore(frames, kPostedOutput, lift);
}

// Adds what a scroll or a scroll step's key let go of to the common list. The same modifier does
// not come in twice, since adjust passes over those already lifted.
void EvdevOutputs::liftForScroll(const Keystroke& change)
{
    for (size_t i = 0; i < change.liftedCount && m_scrollLift.liftedCount < m_scrollLift.lifted.size(); ++i)
        m_scrollLift.lifted[m_scrollLift.liftedCount++] = change.lifted[i];
}

// Makes the modifiers match `flags` and returns what it changed, for restore to undo. With left
// control held and a key posted with the command flag alone, control goes up and left meta down;
// restore later sends meta up and control down. Without `press` it lets go of modifiers but
// presses none. The caller must store the returned change, or later calls will take the lifted
// modifiers for still down.
EvdevOutputs::Keystroke EvdevOutputs::adjust(std::vector<Frame>& frames, quint64 output, quint64 flags,
                                             bool press)
{
    // The modifiers as applications see them now: those held, less those a held keystroke let
    // go of, with those a held keystroke pressed.
    Keystroke change;
    for (const auto& wrapped : kWrappedModifiers) {
        const bool wanted = (flags & wrapped.flag) != 0;
        // A modifier that a keystroke in progress pressed is down without being in
        // m_modifiersDown, and must not be pressed a second time.
        bool held = std::any_of(m_keystrokes.begin(), m_keystrokes.end(), [&](const Keystroke& k) {
            return std::any_of(k.pressed.begin(), k.pressed.begin() + k.pressedCount,
                               [&](quint16 code) { return code == wrapped.code; });
        });
        for (const Held& h : m_modifiersDown) {
            // Matched by flag, so when both keys of a modifier are held both are let go of.
            if ((modifierFlagForEvdevKey(h.code) & wrapped.flag) == 0 || isLifted(h))
                continue;
            held = true;
            if (!wanted && change.liftedCount < change.lifted.size())
                change.lifted[change.liftedCount++] = h;
        }
        if (press && wanted && !held)
            change.pressed[change.pressedCount++] = wrapped.code;
    }
    // The releases go to the outputs the modifiers are held on, the presses to the keystroke's
    // own. Sending starts after the decisions are made, so the releases come first.
    for (size_t i = 0; i < change.liftedCount; ++i)
        modifier(frames, change.lifted[i].output, change.lifted[i].code, false);
    for (size_t i = 0; i < change.pressedCount; ++i)
        modifier(frames, output, change.pressed[i], true);
    return change;
}

// Undoes adjust: pressed modifiers come up in the reverse of their order, then lifted ones go down
// again. Take the change out of m_keystrokes or m_scrollLift before the call, or isLifted will
// find it there and leave its modifiers up.
void EvdevOutputs::restore(std::vector<Frame>& frames, quint64 output, const Keystroke& change)
{
    for (size_t i = change.pressedCount; i-- > 0;)
        modifier(frames, output, change.pressed[i], false);
    for (size_t i = 0; i < change.liftedCount; ++i) {
        const Held& h = change.lifted[i];
        // Only what is still held goes down again: a modifier released meanwhile stays up.
        const bool stillHeld = std::any_of(m_modifiersDown.begin(), m_modifiersDown.end(), [&](const Held& d) {
            return d.code == h.code && d.output == h.output;
        });
        // A modifier that another keystroke or the scrolls still keep up is left to them.
        if (stillHeld && !isLifted(h))
            modifier(frames, h.output, h.code, true);
    }
}

// Sends one key event, with value 1 for a press, 2 for a repeat and 0 for a release, under the
// modifiers in `flags`. A press that had to change modifiers is remembered in m_keystrokes until
// its release, which puts them back; one that changed none is not remembered.
void EvdevOutputs::key(std::vector<Frame>& frames, quint64 output, quint16 code, qint32 value, quint64 flags,
                       bool scrollStep)
{
    // A key whose press changed the modifiers keeps them so until its release, so that the
    // desktop's key repeat repeats the combination; its repeats change nothing.
    const auto held = std::find_if(m_keystrokes.begin(), m_keystrokes.end(),
                                   [&](const Keystroke& k) { return k.code == code && k.output == output; });
    // The flags of this repeat or release are ignored in favour of those of the press.
    if (held != m_keystrokes.end() && value != 1) {
        append(frames, output, makeInputEvent(EV_KEY, code, value));
        if (value != 0)
            return;
        // Ends the frame so that the key is up before its modifiers change back.
        frames.back().events.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
        // A copy, since erasing ends the iterator's life and restore must run after the erase.
        const Keystroke done = *held;
        m_keystrokes.erase(held);
        restore(frames, output, done);
        return;
    }
    if (held != m_keystrokes.end()) {
        // Pressed again without a release between: the earlier press's modifiers stand.
        const Keystroke earlier = *held;
        m_keystrokes.erase(held);
        restore(frames, output, earlier);
    }
    Keystroke change = adjust(frames, output, flags, true);
    // The lifted modifiers pass to the scroll lift, which keeps them up over the following steps;
    // those pressed stay with this keystroke and come up with it.
    if (scrollStep) {
        liftForScroll(change);
        change.liftedCount = 0;
    }
    append(frames, output, makeInputEvent(EV_KEY, code, value));
    // The frame is left open here, so events that follow on the same output can join it.
    if (change.pressedCount == 0 && change.liftedCount == 0)
        return;
    frames.back().events.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
    if (value == 1) {
        change.code = code;
        change.output = output;
        m_keystrokes.push_back(change);
        return;
    }
    // A repeat or release without a remembered press has its modifiers changed around this one
    // event.
    restore(frames, output, change);
}

// Keeps one entry for a modifier key however many outputs name it. A second press adds nothing,
// and a release is sent to the output the press went to, even if `output` is another.
void EvdevOutputs::holdModifier(std::vector<Frame>& frames, quint64 output, quint16 code, bool down)
{
    const auto held = std::find_if(m_modifiersDown.begin(), m_modifiersDown.end(),
                                   [&](const Held& h) { return h.code == code; });
    if (down && held == m_modifiersDown.end()) {
        m_modifiersDown.push_back({code, output});
        append(frames, output, makeInputEvent(EV_KEY, code, 1));
    } else if (!down && held != m_modifiersDown.end()) {
        const Held h = *held;
        // Asked before the scroll lift is trimmed below; afterwards the answer could be no, and a
        // key already up would be released again.
        const bool lifted = isLifted(h);
        m_modifiersDown.erase(held);
        // Released, it is no longer the scrolls' to put back.
        const auto end = std::remove_if(m_scrollLift.lifted.begin(),
                                        m_scrollLift.lifted.begin() + m_scrollLift.liftedCount,
                                        [&](const Held& l) { return l.code == h.code && l.output == h.output; });
        m_scrollLift.liftedCount = size_t(end - m_scrollLift.lifted.begin());
        // One a held keystroke let go of is up already; it stays up after the keystroke.
        if (!lifted)
            append(frames, h.output, makeInputEvent(EV_KEY, code, 0));
    }
}

// Writes the records to frames appended to `frames`, the last of them ended. A record goes to the
// output its field names, or to `defaultOutput`. `gain` scales motion on the default output;
// motion on others goes out as it is.
void EvdevOutputs::encode(const std::vector<InputEvent>& events, quint64 defaultOutput,
                          std::vector<Frame>& frames, double gain)
{
    const size_t first = frames.size();
    // Reused from event to event; each user clears it before filling it.
    std::vector<input_event>& out = m_scratch;
    for (const InputEvent& event : events) {
        const quint64 output = event.fields().contains(EvdevField::output)
                                   ? quint64(event.integerField(EvdevField::output))
                                   : defaultOutput;
        // A device's key or button is the user's next act: the modifiers scrolls let go of
        // are down again for it (modifier keys themselves leave them as they are).
        if (m_scrollLift.liftedCount != 0 && output != kPostedOutput &&
            (isPressEventType(event.type) || isReleaseEventType(event.type))) {
            const std::optional<quint16> code =
                event.type == InputEventType::keyDown || event.type == InputEventType::keyUp
                    ? evdevKeyForVirtualKey(quint16(event.integerField(EventField::keyboardKeycode)))
                    : std::nullopt;
            // A held control or shift key pressed now leaves the lift alone, while a letter, caps
            // lock or a mouse button ends it.
            if (!code || (modifierFlagForEvdevKey(*code) & kHeldFlags) == 0)
                endScrollLift(frames);
        }
        switch (event.type) {
        case InputEventType::keyDown:
        case InputEventType::keyUp: {
            const std::optional<quint16> code =
                evdevKeyForVirtualKey(quint16(event.integerField(EventField::keyboardKeycode)));
            if (!code)
                break;
            const bool down = event.type == InputEventType::keyDown;
            const qint32 value = !down ? 0 : event.integerField(EventField::keyboardAutorepeat) != 0 ? 2 : 1;
            if (modifierFlagForEvdevKey(*code) & kHeldFlags) {
                // A modifier key posted as a key: held until its release, as typed.
                holdModifier(frames, output, *code, down);
                break;
            }
            // The record's flags decide the modifiers, so typing whose flags match the keys held
            // changes nothing around it.
            key(frames, output, *code, value, event.flags,
                event.integerField(EventField::scrollStepKeystroke) != 0);
            break;
        }
        case InputEventType::flagsChanged: {
            const std::optional<quint16> code =
                evdevKeyForVirtualKey(quint16(event.integerField(EventField::keyboardKeycode)));
            const quint64 flag = code ? modifierFlagForEvdevKey(*code) & kHeldFlags : 0;
            // A key without an evdev code comes here too, and the encoder writes nothing for it.
            if (!flag) {
                out.clear();
                encoder(output).encode(event, out);  // caps lock toggles on its own output
                for (const input_event& e : out)
                    append(frames, output, e);
                break;
            }
            // Pressed or released by the recorded value where there is one, since the flag stays
            // set while the modifier's other key is held.
            const bool down = event.fields().contains(EvdevField::keyValue)
                                  ? event.integerField(EvdevField::keyValue) != 0
                                  : (event.flags & flag) != 0;
            holdModifier(frames, output, *code, down);
            break;
        }
        case InputEventType::gesture: {
            const qint64 kind = event.integerField(kGestureHidType);
            const qint64 phase = event.integerField(kGesturePhase);
            // Acting on the beginning alone gives one press per swipe, whatever phases follow.
            if (kind == kGestureNavigationSwipe && phase == kPhaseBegan) {
                const qint64 mask = event.integerField(kGestureSwipeMask);
                const quint16 code = mask == kSwipeLeft ? KEY_BACK : mask == kSwipeRight ? KEY_FORWARD : 0;
                if (code) {
                    // With flags of 0 any held control, option, shift or command is let go of for
                    // the key and put back after its release.
                    key(frames, output, code, 1, 0);
                    key(frames, output, code, 0, 0);
                }
            } else if (kind == kGestureZoomToggle) {
                // Applications here have no zoom toggle: the first zooms in a step, the next
                // goes back to the default size, as Control with plus and with 0 do.
                const quint16 code = m_smartZoomedIn ? KEY_0 : KEY_KPPLUS;
                m_smartZoomedIn = !m_smartZoomedIn;
                key(frames, output, code, 1, EventFlags::control);
                key(frames, output, code, 0, EventFlags::control);
            } else if (kind == kGesturePinch) {
                // A pinch adds up; each whole zoom step of it goes out as one zoom key, and
                // what is left waits for the pinch's next change.
                if (phase != kPhaseChanged) {
                    // Any phase but a change clears the sum, so what one pinch left over does not
                    // count toward the next.
                    m_magnification = 0;
                    break;
                }
                const double amount = event.doubleField(kGestureMagnification);
                if (!std::isfinite(amount))
                    break;
                // Bounds the keys one change can send: a magnification of 100 is cut to 10, which
                // is 50 steps.
                m_magnification = std::clamp(m_magnification + amount, -kMaxZoomSteps * kZoomStep,
                                             kMaxZoomSteps * kZoomStep);
                // Three changes of 0.15 send nothing, then one key with 0.1 left, then one more
                // with 0.05 left. A single -0.45 sends two minus keys and leaves -0.05.
                while (std::abs(m_magnification) >= kZoomStep - kZoomStepTolerance) {
                    const bool in = m_magnification > 0;
                    m_magnification -= in ? kZoomStep : -kZoomStep;
                    const quint16 code = in ? KEY_KPPLUS : KEY_KPMINUS;
                    key(frames, output, code, 1, EventFlags::control);
                    key(frames, output, code, 0, EventFlags::control);
                }
            }
            break;
        }
        case InputEventType::scrollWheel: {
            // A modifier the program acted on (the event's flags no longer name it) is let go
            // of for the scroll, so that applications see the scroll it made, not the
            // modifier's own meaning; once for all of the scroll's steps, not around each.
            const bool namesLifted = std::any_of(
                m_scrollLift.lifted.begin(), m_scrollLift.lifted.begin() + m_scrollLift.liftedCount,
                [&](const Held& h) { return (event.flags & modifierFlagForEvdevKey(h.code)) != 0; });
            if (namesLifted || event.integerField(EventField::scrollMomentumPhase) == kScrollMomentumEnded)
                endScrollLift(frames);
            out.clear();
            // Encoded before the modifiers are touched: a step too small to send anything must not
            // make them go up.
            encoder(output).encode(event, out);
            if (out.empty())
                break;
            // A scroll lets go of modifiers but presses none. Those the earlier steps let go of
            // are passed over, so a glide sends their releases once.
            liftForScroll(adjust(frames, output, event.flags, false));
            for (const input_event& e : out)
                append(frames, output, e);
            break;
        }
        default:
            out.clear();
            // Motion, buttons and raw events, none of which change modifiers.
            encoder(output).encode(event, out, output == defaultOutput ? gain : 1);
            for (const input_event& e : out)
                append(frames, output, e);
            break;
        }
    }
    // Ends the last frame, so the next call starts a new one. With no frame added there is nothing
    // to end, and `frames` may even be empty.
    if (frames.size() > first && frames.back().events.back().type != EV_SYN)
        frames.back().events.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
}

// Clearing keeps a buffer's capacity, which append then reuses. The frames are gone afterwards, so
// call this when their events are no longer needed.
void EvdevOutputs::recycle(std::vector<Frame>& frames)
{
    for (Frame& frame : frames) {
        frame.events.clear();
        m_spare.push_back(std::move(frame.events));
    }
    frames.clear();
}

// Drops what is remembered of an output without sending any release to it. Keystrokes on other
// outputs stay, less the modifiers they had lifted on this one.
void EvdevOutputs::forget(quint64 output)
{
    std::erase_if(m_modifiersDown, [&](const Held& h) { return h.output == output; });
    std::erase_if(m_keystrokes, [&](const Keystroke& k) { return k.output == output; });
    const auto forgetLifted = [&](Keystroke& k) {
        const auto end = std::remove_if(k.lifted.begin(), k.lifted.begin() + k.liftedCount,
                                        [&](const Held& h) { return h.output == output; });
        k.liftedCount = size_t(end - k.lifted.begin());
    };
    forgetLifted(m_scrollLift);
    for (Keystroke& k : m_keystrokes)
        forgetLifted(k);
    // The unsent fractions and notch counts go with the encoder.
    m_encoders.erase(output);
}

// Gives the next frame, up to and including its SYN_REPORT. False means that no whole frame could
// be had: the stream ended, the read failed or a non-blocking descriptor had nothing more. Events
// of an unfinished frame then stay in m_buffer and begin the next call's frame.
bool RawFrameReader::next(std::vector<input_event>& frame)
{
    frame.clear();
    for (;;) {
        for (size_t i = m_start; i < m_buffer.size(); ++i) {
            if (m_buffer[i].type == EV_SYN && m_buffer[i].code == SYN_REPORT) {
                frame.assign(m_buffer.begin() + qsizetype(m_start), m_buffer.begin() + qsizetype(i) + 1);
                m_start = i + 1;
                return true;
            }
        }
        // Done once no whole frame is left, so several frames from one read are served by moving
        // m_start alone.
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + qsizetype(m_start));
        m_start = 0;
        const size_t have = m_buffer.size();
        m_buffer.resize(have + 64);
        ssize_t got;
        do {
            got = ::read(m_fd, m_buffer.data() + have, 64 * sizeof(input_event));
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            // Takes back the unused room. Its zeroed entries would read as SYN_REPORT, whose type
            // and code are both 0, and so as frame ends that never came.
            m_buffer.resize(have);
            return false;
        }
        // A pipe delivers whole structures as they were written; a partial one waits.
        size_t bytes = size_t(got);
        // With structures of 24 bytes, a read of 40 is 16 bytes into the second one, so 8 more are
        // asked for. They fit, since the room made is a whole number of structures.
        while (bytes % sizeof(input_event) != 0) {
            const ssize_t more = ::read(m_fd, reinterpret_cast<char*>(m_buffer.data() + have) + bytes,
                                        sizeof(input_event) - bytes % sizeof(input_event));
            if (more <= 0) {
                m_buffer.resize(have + bytes / sizeof(input_event));
                return false;
            }
            bytes += size_t(more);
        }
        // Cut to what arrived before the loop searches again, for the same reason as after a
        // failed read.
        m_buffer.resize(have + bytes / sizeof(input_event));
    }
}
