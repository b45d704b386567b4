#pragma once

#include <QPointF>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// Event types, by the numbers the program's event masks, stored configuration and
// transformers compare against, so a backend translates its own events into them rather than
// the other way round. A record may carry a number that is not listed here; it is kept as it is.
enum class InputEventType : quint32 {
    null = 0,
    leftMouseDown = 1,
    leftMouseUp = 2,
    rightMouseDown = 3,
    rightMouseUp = 4,
    mouseMoved = 5,
    leftMouseDragged = 6,
    rightMouseDragged = 7,
    keyDown = 10,
    keyUp = 11,
    flagsChanged = 12,
    systemDefined = 14,
    scrollWheel = 22,
    otherMouseDown = 25,
    otherMouseUp = 26,
    otherMouseDragged = 27,
    gesture = 29,
    // Not events: notices that the tap handing them in was switched off.
    tapDisabledByTimeout = 0xFFFFFFFE,
    tapDisabledByUserInput = 0xFFFFFFFF,
};

// The presses, releases and drags of a mouse button (left, right or other). Mouse moved is not
// one of them: it concerns no button.
constexpr bool isMouseButtonEventType(InputEventType type)
{
    switch (type) {
    case InputEventType::leftMouseDown:
    case InputEventType::leftMouseUp:
    case InputEventType::rightMouseDown:
    case InputEventType::rightMouseUp:
    case InputEventType::leftMouseDragged:
    case InputEventType::rightMouseDragged:
    case InputEventType::otherMouseDown:
    case InputEventType::otherMouseUp:
    case InputEventType::otherMouseDragged:
        return true;
    default:
        return false;
    }
}

// The presses of a mouse button or a key, and their releases.
constexpr bool isPressEventType(InputEventType type)
{
    return type == InputEventType::leftMouseDown || type == InputEventType::rightMouseDown ||
           type == InputEventType::otherMouseDown || type == InputEventType::keyDown;
}
constexpr bool isReleaseEventType(InputEventType type)
{
    return type == InputEventType::leftMouseUp || type == InputEventType::rightMouseUp ||
           type == InputEventType::otherMouseUp || type == InputEventType::keyUp;
}

// Bits of an event's flags word. Stored key combinations and mappings keep these values.
namespace EventFlags {
inline constexpr quint64 capsLock = 0x10000;  // "alpha shift"
inline constexpr quint64 shift = 0x20000;
inline constexpr quint64 control = 0x40000;
inline constexpr quint64 option = 0x80000;  // "alternate"
inline constexpr quint64 command = 0x100000;
inline constexpr quint64 numericPad = 0x200000;
inline constexpr quint64 help = 0x400000;
inline constexpr quint64 function = 0x800000;  // "secondary Fn"
inline constexpr quint64 nonCoalesced = 0x100;
// The four modifiers a mapping or shortcut names; caps lock, fn, the numeric pad and the
// device-specific low bits are left out on purpose.
inline constexpr quint64 modifierMask = shift | control | option | command;
}  // namespace EventFlags

// Field numbers of an event: the numbers by which the pipeline and the stored configuration
// read and write its values.
namespace EventField {
inline constexpr quint32 mouseButtonNumber = 3;  // 0 left, 1 right, 2 middle, 3 back, 4 forward
inline constexpr quint32 mouseDeltaX = 4;        // relative motion of a move or drag, in device counts
inline constexpr quint32 mouseDeltaY = 5;
inline constexpr quint32 keyboardAutorepeat = 8;  // 1 for a key down repeated by holding the key
inline constexpr quint32 keyboardKeycode = 9;
inline constexpr quint32 scrollDeltaAxis1 = 11;  // vertical, whole lines
inline constexpr quint32 scrollDeltaAxis2 = 12;  // horizontal, whole lines
inline constexpr quint32 targetUnixProcessId = 40;
inline constexpr quint32 sourceUnixProcessId = 41;
inline constexpr quint32 sourceUserData = 42;
inline constexpr quint32 scrollIsContinuous = 88;       // 0 for a notched wheel
inline constexpr quint32 scrollFixedPtDeltaAxis1 = 93;  // lines with a fraction
inline constexpr quint32 scrollFixedPtDeltaAxis2 = 94;
inline constexpr quint32 scrollPointDeltaAxis1 = 96;  // points
inline constexpr quint32 scrollPointDeltaAxis2 = 97;
inline constexpr quint32 scrollPhase = 99;
inline constexpr quint32 scrollMomentumPhase = 123;
// integer: 1 on a keystroke the program sends for a step of a scroll (a zoom step): a modifier
// it lets go of stays up for the rest of the scroll instead of going down again after each key.
inline constexpr quint32 scrollStepKeystroke = 0x54560001;
}  // namespace EventField

// The momentum phase of the scroll event that ends a glide (no movement of its own).
inline constexpr qint64 kScrollMomentumEnded = 3;

// How the encodings of a scroll event's movement are filled, per axis, wherever the program
// makes a scroll event or sets a delta from a distance in points:
// - whole lines (a notched wheel): continuous flag 0; line delta n; fixed-point delta n;
//   point delta n x kScrollPointsPerLine.
// - points (continuous scrolling): continuous flag 1; point delta p; fixed-point delta
//   p / kScrollPointsPerLine; line delta scrollLinesForPoints(p), which has the sign of p,
//   moves at least one line while p moves, and is 0 only when p is 0.
// The HID scroll values belong to the device: an event the program makes has no HID event.
inline constexpr double kScrollPointsPerLine = 10;

// The whole lines that a movement of `points` counts as: sign(p) x max(1, trunc(|p| / 10)),
// 0 for 0 and not-a-number, saturating at the 64-bit limits.
qint64 scrollLinesForPoints(double points);

// The source process of an event that another program posted when the system does not say
// which program: a number no process has (Linux's stay below 2^22).
inline constexpr qint32 kUnknownSourceProcess = 0x7fffffff;

// Numbered values of an event, each kept as the kind it was written as (integer or double).
// Either kind can be read as the other: a double read as an
// integer is truncated toward zero and saturates at the 64-bit limits (not-a-number reads 0).
// A field never written reads 0.
//
// Every event passes through here, so the record never allocates for the fields the program
// knows (fixed slots) nor for a handful of others (an inline overflow); only a record with
// more unknown fields than that spills onto the heap. Copying a record copies its values.
class EventFieldValues {
public:
    qint64 integerValue(quint32 field) const;
    double doubleValue(quint32 field) const;
    void setIntegerValue(quint32 field, qint64 value)
    {
        write(field, Kind::integer, Value{.integer = value});
    }
    void setDoubleValue(quint32 field, double value) { write(field, Kind::real, Value{.real = value}); }
    bool contains(quint32 field) const { return find(field).kind != Kind::none; }
    // Whether the field was last written as an integer.
    bool holdsInteger(quint32 field) const { return find(field).kind == Kind::integer; }

    // Equal when the same fields were written, each with the same kind and an equal value.
    friend bool operator==(const EventFieldValues& a, const EventFieldValues& b);

    // How many unknown fields fit before the record spills onto the heap.
    static constexpr int kInlineOverflow = 6;

private:
    enum class Kind : quint8 { none, integer, real };
    union Value {
        qint64 integer;
        double real;
    };
    struct Entry {
        quint32 field = 0;
        Kind kind = Kind::none;
        Value value{.integer = 0};
    };
    struct Found {
        Kind kind;
        Value value;
    };

    static constexpr int kSlotCount = 16;

    Found find(quint32 field) const;
    void write(quint32 field, Kind kind, Value value);
    int writtenCount() const;

    std::array<Value, kSlotCount> m_slots{};
    std::array<Kind, kSlotCount> m_kinds{};
    quint8 m_overflowCount = 0;
    std::array<Entry, kInlineOverflow> m_overflow{};
    std::vector<Entry> m_spill;
};

// HID event types and fields, as the HID event behind an input event numbers them.
inline constexpr quint32 kHidScrollEventType = 6;
namespace HidEventField {
inline constexpr quint32 scrollX = 0x60000;  // horizontal
inline constexpr quint32 scrollY = 0x60001;  // vertical
}  // namespace HidEventField

// The device-level event an input event was made from. Writing its fields changes what the
// input event carries onward, so it belongs to the record rather than being a copy.
struct HidEvent {
    quint32 type = 0;
    // The HID service that produced it, as the device layer numbers its services; 0 when the
    // sender is unknown. Device attribution keys on it.
    quint64 senderID = 0;
    EventFieldValues fields;

    friend bool operator==(const HidEvent&, const HidEvent&) = default;
};

// One input event: a value that a backend fills from the device, the pipeline reads and
// rewrites, and a backend posts onward.
class InputEvent {
public:
    InputEventType type = InputEventType::null;
    quint64 flags = 0;  // EventFlags bits
    QPointF location;   // global, in points, origin at the top left of the main screen
    std::optional<HidEvent> hidEvent;
    // The button number reported when the event is converted to an application event (a
    // negative number meaning none); absent when that conversion fails, in which case readers
    // fall back to the mouse-button-number field.
    std::optional<qint64> applicationButtonNumber;
    // When the event happened, in nanoseconds of the system's monotonic uptime; 0 for an
    // event the program made itself.
    quint64 timestamp = 0;

    qint64 integerField(quint32 field) const { return m_fields.integerValue(field); }
    double doubleField(quint32 field) const { return m_fields.doubleValue(field); }
    void setIntegerField(quint32 field, qint64 value) { m_fields.setIntegerValue(field, value); }
    void setDoubleField(quint32 field, double value) { m_fields.setDoubleValue(field, value); }
    const EventFieldValues& fields() const { return m_fields; }

    // The process identifiers live in fields 40 and 41 as 32-bit values; 0 or below means the
    // event names no process. An event of another program whose process is not known carries
    // kUnknownSourceProcess as its source.
    qint32 sourceProcessId() const { return qint32(integerField(EventField::sourceUnixProcessId)); }
    qint32 targetProcessId() const { return qint32(integerField(EventField::targetUnixProcessId)); }
    void setSourceProcessId(qint32 pid) { setIntegerField(EventField::sourceUnixProcessId, pid); }
    void setTargetProcessId(qint32 pid) { setIntegerField(EventField::targetUnixProcessId, pid); }
    // The event source's user data; the program marks the events it posts itself with it.
    qint64 userData() const { return integerField(EventField::sourceUserData); }
    void setUserData(qint64 value) { setIntegerField(EventField::sourceUserData, value); }

    friend bool operator==(const InputEvent&, const InputEvent&) = default;

private:
    EventFieldValues m_fields;
};

// Events the program makes itself, to post. They name no process and carry no user data, no
// HID event, no location and no time.
//
// A scroll-wheel event moving by whole lines on each axis, filled as the rule above says.
InputEvent makeLineScrollEvent(qint64 vertical, qint64 horizontal);
// A scroll-wheel event moving by points on each axis, filled as the rule above says.
InputEvent makePointScrollEvent(double vertical, double horizontal);
// Sets one axis of a scroll event to a distance in points, filled as the rule above says; the
// continuous flag and the other axis are left as they are.
void setScrollPointDelta(InputEvent& event, bool horizontal, double points);
// A key press or release of `keyCode`, with no modifier flags.
InputEvent makeKeyboardEvent(quint16 keyCode, bool keyDown);
// A gesture event with no gesture fields yet: its maker fills them.
InputEvent makeGestureEvent();
