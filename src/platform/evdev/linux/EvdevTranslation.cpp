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

struct KeyPair {
    quint16 evdev;
    quint16 virtualKey;
};

// Each key the configuration can name, by its position on the keyboard.
constexpr KeyPair kKeys[] = {
    {KEY_A, KeyCode::ansiA},
    {KEY_S, KeyCode::ansiS},
    {KEY_D, KeyCode::ansiD},
    {KEY_F, KeyCode::ansiF},
    {KEY_H, KeyCode::ansiH},
    {KEY_G, KeyCode::ansiG},
    {KEY_Z, KeyCode::ansiZ},
    {KEY_X, KeyCode::ansiX},
    {KEY_C, KeyCode::ansiC},
    {KEY_V, KeyCode::ansiV},
    {KEY_102ND, KeyCode::isoSection},
    {KEY_B, KeyCode::ansiB},
    {KEY_Q, KeyCode::ansiQ},
    {KEY_W, KeyCode::ansiW},
    {KEY_E, KeyCode::ansiE},
    {KEY_R, KeyCode::ansiR},
    {KEY_Y, KeyCode::ansiY},
    {KEY_T, KeyCode::ansiT},
    {KEY_1, KeyCode::ansi1},
    {KEY_2, KeyCode::ansi2},
    {KEY_3, KeyCode::ansi3},
    {KEY_4, KeyCode::ansi4},
    {KEY_6, KeyCode::ansi6},
    {KEY_5, KeyCode::ansi5},
    {KEY_EQUAL, KeyCode::ansiEqual},
    {KEY_9, KeyCode::ansi9},
    {KEY_7, KeyCode::ansi7},
    {KEY_MINUS, KeyCode::ansiMinus},
    {KEY_8, KeyCode::ansi8},
    {KEY_0, KeyCode::ansi0},
    {KEY_RIGHTBRACE, KeyCode::ansiRightBracket},
    {KEY_O, KeyCode::ansiO},
    {KEY_U, KeyCode::ansiU},
    {KEY_LEFTBRACE, KeyCode::ansiLeftBracket},
    {KEY_I, KeyCode::ansiI},
    {KEY_P, KeyCode::ansiP},
    {KEY_ENTER, KeyCode::returnKey},
    {KEY_L, KeyCode::ansiL},
    {KEY_J, KeyCode::ansiJ},
    {KEY_APOSTROPHE, KeyCode::ansiQuote},
    {KEY_K, KeyCode::ansiK},
    {KEY_SEMICOLON, KeyCode::ansiSemicolon},
    {KEY_BACKSLASH, KeyCode::ansiBackslash},
    {KEY_COMMA, KeyCode::ansiComma},
    {KEY_SLASH, KeyCode::ansiSlash},
    {KEY_N, KeyCode::ansiN},
    {KEY_M, KeyCode::ansiM},
    {KEY_DOT, KeyCode::ansiPeriod},
    {KEY_TAB, KeyCode::tab},
    {KEY_SPACE, KeyCode::space},
    {KEY_GRAVE, KeyCode::ansiGrave},
    {KEY_BACKSPACE, KeyCode::deleteKey},
    {KEY_ESC, KeyCode::escape},
    {KEY_RIGHTMETA, KeyCode::rightCommand},
    {KEY_LEFTMETA, KeyCode::command},
    {KEY_LEFTSHIFT, KeyCode::shift},
    {KEY_CAPSLOCK, KeyCode::capsLock},
    {KEY_LEFTALT, KeyCode::option},
    {KEY_LEFTCTRL, KeyCode::control},
    {KEY_RIGHTSHIFT, KeyCode::rightShift},
    {KEY_RIGHTALT, KeyCode::rightOption},
    {KEY_RIGHTCTRL, KeyCode::rightControl},
    {KEY_FN, KeyCode::function},
    {KEY_F17, KeyCode::f17},
    {KEY_KPDOT, KeyCode::keypadDecimal},
    {KEY_KPASTERISK, KeyCode::keypadMultiply},
    {KEY_KPPLUS, KeyCode::keypadPlus},
    {KEY_NUMLOCK, KeyCode::keypadClear},
    {KEY_VOLUMEUP, KeyCode::volumeUp},
    {KEY_VOLUMEDOWN, KeyCode::volumeDown},
    {KEY_MUTE, KeyCode::mute},
    {KEY_KPSLASH, KeyCode::keypadDivide},
    {KEY_KPENTER, KeyCode::keypadEnter},
    {KEY_KPMINUS, KeyCode::keypadMinus},
    {KEY_F18, KeyCode::f18},
    {KEY_F19, KeyCode::f19},
    {KEY_KPEQUAL, KeyCode::keypadEquals},
    {KEY_KP0, KeyCode::keypad0},
    {KEY_KP1, KeyCode::keypad1},
    {KEY_KP2, KeyCode::keypad2},
    {KEY_KP3, KeyCode::keypad3},
    {KEY_KP4, KeyCode::keypad4},
    {KEY_KP5, KeyCode::keypad5},
    {KEY_KP6, KeyCode::keypad6},
    {KEY_KP7, KeyCode::keypad7},
    {KEY_F20, KeyCode::f20},
    {KEY_KP8, KeyCode::keypad8},
    {KEY_KP9, KeyCode::keypad9},
    {KEY_F5, KeyCode::f5},
    {KEY_F6, KeyCode::f6},
    {KEY_F7, KeyCode::f7},
    {KEY_F3, KeyCode::f3},
    {KEY_F8, KeyCode::f8},
    {KEY_F9, KeyCode::f9},
    {KEY_F11, KeyCode::f11},
    {KEY_F13, KeyCode::f13},
    {KEY_F16, KeyCode::f16},
    {KEY_F14, KeyCode::f14},
    {KEY_F10, KeyCode::f10},
    {KEY_F12, KeyCode::f12},
    {KEY_F15, KeyCode::f15},
    {KEY_INSERT, KeyCode::help},
    {KEY_HOME, KeyCode::home},
    {KEY_PAGEUP, KeyCode::pageUp},
    {KEY_DELETE, KeyCode::forwardDelete},
    {KEY_F4, KeyCode::f4},
    {KEY_END, KeyCode::end},
    {KEY_F2, KeyCode::f2},
    {KEY_PAGEDOWN, KeyCode::pageDown},
    {KEY_F1, KeyCode::f1},
    {KEY_LEFT, KeyCode::leftArrow},
    {KEY_RIGHT, KeyCode::rightArrow},
    {KEY_DOWN, KeyCode::downArrow},
    {KEY_UP, KeyCode::upArrow},
};

struct KeyTables {
    std::array<qint32, KEY_MAX + 1> toVirtual;
    std::array<qint32, 128> toEvdev;

    KeyTables()
    {
        toVirtual.fill(-1);
        toEvdev.fill(-1);
        for (const KeyPair& pair : kKeys) {
            toVirtual[pair.evdev] = pair.virtualKey;
            toEvdev[pair.virtualKey] = pair.evdev;
        }
    }
};

const KeyTables& keyTables()
{
    static const KeyTables tables;
    return tables;
}

constexpr quint16 kButtonCodes[] = {BTN_LEFT,  BTN_RIGHT,   BTN_MIDDLE, BTN_SIDE,
                                    BTN_EXTRA, BTN_FORWARD, BTN_BACK,   BTN_TASK};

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
    button = std::countr_zero(buttonsDown);
    if (button == 0)
        return InputEventType::leftMouseDragged;
    if (button == 1)
        return InputEventType::rightMouseDragged;
    return InputEventType::otherMouseDragged;
}

quint64 nanoseconds(const input_event& event)
{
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

std::optional<quint16> virtualKeyForEvdevKey(quint16 code)
{
    if (code > KEY_MAX || keyTables().toVirtual[code] < 0)
        return std::nullopt;
    return quint16(keyTables().toVirtual[code]);
}

std::optional<quint16> evdevKeyForVirtualKey(quint16 key)
{
    if (key >= keyTables().toEvdev.size() || keyTables().toEvdev[key] < 0)
        return std::nullopt;
    return quint16(keyTables().toEvdev[key]);
}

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
    if (code < BTN_LEFT || code > BTN_TASK)
        return std::nullopt;
    return int(code - BTN_LEFT);
}

std::optional<quint16> evdevKeyForMouseButton(qint64 button)
{
    if (button < 0 || button >= qint64(std::size(kButtonCodes)))
        return std::nullopt;
    return kButtonCodes[button];
}

input_event makeInputEvent(quint16 type, quint16 code, qint32 value)
{
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    return event;
}

InputEvent EvdevTranslator::make(InputEventType type, quint64 timestamp) const
{
    InputEvent event;
    event.type = type;
    event.flags = m_flags;
    event.location = location;
    event.timestamp = timestamp;
    return event;
}

void EvdevTranslator::translate(const input_event* frame, size_t count, std::vector<InputEvent>& events,
                                std::vector<input_event>& untranslated)
{
    qint32 dx = 0, dy = 0, wheel = 0, hwheel = 0, wheelHigh = 0, hwheelHigh = 0;
    bool highResolution = false;
    quint64 timestamp = 0;
    const size_t motionAt = events.size();
    // The motion goes before the frame's presses and releases, so it is judged by the buttons
    // held before them.
    const quint32 buttonsBefore = m_buttonsDown;
    for (size_t i = 0; i < count; ++i) {
        const input_event& in = frame[i];
        timestamp = nanoseconds(in);
        if (in.type == EV_SYN)
            continue;
        if (in.type == EV_MSC && in.code == MSC_SCAN)
            continue;  // the scan code of a key that follows
        if (in.type == EV_REL) {
            switch (in.code) {
            case REL_X:
                dx += in.value;
                continue;
            case REL_Y:
                dy += in.value;
                continue;
            case REL_WHEEL:
                wheel += in.value;
                continue;
            case REL_HWHEEL:
                hwheel += in.value;
                continue;
            case REL_WHEEL_HI_RES:
                wheelHigh += in.value;
                highResolution = true;
                continue;
            case REL_HWHEEL_HI_RES:
                hwheelHigh += in.value;
                highResolution = true;
                continue;
            default:
                break;
            }
        }
        if (in.type == EV_KEY) {
            if (const std::optional<int> button = mouseButtonForEvdevKey(in.code)) {
                if (in.value == 2)
                    continue;  // buttons do not repeat
                const bool down = in.value != 0;
                if (down == bool(m_buttonsDown & (1u << *button)))
                    continue;
                m_buttonsDown ^= 1u << *button;
                InputEvent event = make(buttonEventType(*button, down), nanoseconds(in));
                event.setIntegerField(EventField::mouseButtonNumber, *button);
                events.push_back(std::move(event));
                continue;
            }
            if (const std::optional<quint16> key = virtualKeyForEvdevKey(in.code)) {
                if (const quint64 flag = modifierFlagForEvdevKey(in.code)) {
                    if (in.value == 2)
                        continue;  // a held modifier changes nothing
                    const bool down = in.value != 0;
                    const bool wasDown = std::find(m_modifierKeysDown.begin(), m_modifierKeysDown.end(),
                                                   in.code) != m_modifierKeysDown.end();
                    if (down == wasDown)
                        continue;
                    toggle(m_modifierKeysDown, in.code);
                    if (flag == EventFlags::capsLock) {
                        if (down)
                            m_flags ^= flag;
                    } else {
                        const quint16 partner = in.code;
                        const bool anyDown = std::any_of(
                            m_modifierKeysDown.begin(), m_modifierKeysDown.end(), [&](quint16 held) {
                                return held != partner && modifierFlagForEvdevKey(held) == flag;
                            });
                        if (down || anyDown)
                            m_flags |= flag;
                        else
                            m_flags &= ~flag;
                    }
                    InputEvent event = make(InputEventType::flagsChanged, nanoseconds(in));
                    event.setIntegerField(EventField::keyboardKeycode, *key);
                    events.push_back(std::move(event));
                    continue;
                }
                InputEvent event =
                    make(in.value ? InputEventType::keyDown : InputEventType::keyUp, nanoseconds(in));
                event.setIntegerField(EventField::keyboardKeycode, *key);
                if (in.value == 2)
                    event.setIntegerField(EventField::keyboardAutorepeat, 1);
                events.push_back(std::move(event));
                continue;
            }
        }
        untranslated.push_back(in);
    }
    if (dx != 0 || dy != 0) {
        location += QPointF(dx, dy);
        int button = 0;
        InputEvent motion = make(motionEventType(buttonsBefore, button), timestamp);
        if (motion.type != InputEventType::mouseMoved)
            motion.setIntegerField(EventField::mouseButtonNumber, button);
        motion.setIntegerField(EventField::mouseDeltaX, dx);
        motion.setIntegerField(EventField::mouseDeltaY, dy);
        events.insert(events.begin() + qsizetype(motionAt), std::move(motion));
    }
    if (wheel != 0 || hwheel != 0 || wheelHigh != 0 || hwheelHigh != 0) {
        // Lines from the notch counts; fractions from the high-resolution counts when the
        // device has them.
        const double vertical = highResolution ? double(wheelHigh) / kHighResolutionPerNotch : wheel;
        const double horizontal = highResolution ? -double(hwheelHigh) / kHighResolutionPerNotch : -hwheel;
        InputEvent scroll = make(InputEventType::scrollWheel, timestamp);
        scroll.setIntegerField(EventField::scrollIsContinuous, 0);
        scroll.setIntegerField(EventField::scrollDeltaAxis1, wheel);
        scroll.setIntegerField(EventField::scrollDeltaAxis2, -hwheel);
        scroll.setDoubleField(EventField::scrollFixedPtDeltaAxis1, vertical);
        scroll.setDoubleField(EventField::scrollFixedPtDeltaAxis2, horizontal);
        scroll.setDoubleField(EventField::scrollPointDeltaAxis1, vertical * kScrollPointsPerLine);
        scroll.setDoubleField(EventField::scrollPointDeltaAxis2, horizontal * kScrollPointsPerLine);
        events.push_back(std::move(scroll));
    }
}

void EvdevEncoder::encode(const InputEvent& event, std::vector<input_event>& out, double gain)
{
    switch (event.type) {
    case InputEventType::mouseMoved:
    case InputEventType::leftMouseDragged:
    case InputEventType::rightMouseDragged:
    case InputEventType::otherMouseDragged: {
        // Whole counts go out; the fraction a transformer left waits for the next move.
        m_motionRemainderX += event.doubleField(EventField::mouseDeltaX) * gain;
        m_motionRemainderY += event.doubleField(EventField::mouseDeltaY) * gain;
        const qint32 dx = qint32(std::trunc(m_motionRemainderX));
        const qint32 dy = qint32(std::trunc(m_motionRemainderY));
        m_motionRemainderX -= dx;
        m_motionRemainderY -= dy;
        if (dx != 0)
            out.push_back(makeInputEvent(EV_REL, REL_X, dx));
        if (dy != 0)
            out.push_back(makeInputEvent(EV_REL, REL_Y, dy));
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
        if (event.type == InputEventType::leftMouseDown || event.type == InputEventType::leftMouseUp)
            button = 0;
        if (event.type == InputEventType::rightMouseDown || event.type == InputEventType::rightMouseUp)
            button = 1;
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
        out.push_back(makeInputEvent(EV_KEY, *code, toggle(m_modifierKeysDown, *code) ? 1 : 0));
        return;
    }
    case InputEventType::scrollWheel: {
        // A continuous scroll moves by its points (its line delta counts a whole line for any
        // movement); a notched one by its fixed-point lines, fractions included. The part of a
        // high-resolution unit a step leaves waits for the next step, so that the steps of a
        // glide add up to its distance; whole notches go out as they accumulate, for readers
        // of the plain wheel.
        const bool continuous = event.integerField(EventField::scrollIsContinuous) != 0;
        const auto lines = [&](quint32 pointField, quint32 lineField) {
            return continuous ? event.doubleField(pointField) / kContinuousPointsPerNotch
                              : event.doubleField(lineField);
        };
        const auto emitAxis = [&out](double lines, ScrollAxis& axis, quint16 highCode, quint16 notchCode,
                                     int sign) {
            if (!std::isfinite(lines))
                return;
            axis.unsent += lines * kHighResolutionPerNotch * sign;
            const double whole = std::round(axis.unsent);
            if (whole == 0)
                return;
            if (std::fabs(whole) > std::numeric_limits<qint32>::max()) {  // no wheel moves that far
                axis.unsent = 0;
                return;
            }
            const qint32 high = qint32(whole);
            axis.unsent -= high;
            out.push_back(makeInputEvent(EV_REL, highCode, high));
            axis.notchRemainder += high;
            const auto notches = qint32(axis.notchRemainder / kHighResolutionPerNotch);
            axis.notchRemainder -= notches * kHighResolutionPerNotch;
            if (notches != 0)
                out.push_back(makeInputEvent(EV_REL, notchCode, notches));
        };
        emitAxis(lines(EventField::scrollPointDeltaAxis1, EventField::scrollFixedPtDeltaAxis1), m_vertical,
                 REL_WHEEL_HI_RES, REL_WHEEL, 1);
        emitAxis(lines(EventField::scrollPointDeltaAxis2, EventField::scrollFixedPtDeltaAxis2), m_horizontal,
                 REL_HWHEEL_HI_RES, REL_HWHEEL, -1);
        return;
    }
    default:
        return;
    }
}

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
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + qsizetype(m_start));
        m_start = 0;
        const size_t have = m_buffer.size();
        m_buffer.resize(have + 64);
        ssize_t got;
        do {
            got = ::read(m_fd, m_buffer.data() + have, 64 * sizeof(input_event));
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            m_buffer.resize(have);
            return false;
        }
        // A pipe delivers whole structures as they were written; a partial one waits.
        size_t bytes = size_t(got);
        while (bytes % sizeof(input_event) != 0) {
            const ssize_t more = ::read(m_fd, reinterpret_cast<char*>(m_buffer.data() + have) + bytes,
                                        sizeof(input_event) - bytes % sizeof(input_event));
            if (more <= 0) {
                m_buffer.resize(have + bytes / sizeof(input_event));
                return false;
            }
            bytes += size_t(more);
        }
        m_buffer.resize(have + bytes / sizeof(input_event));
    }
}
