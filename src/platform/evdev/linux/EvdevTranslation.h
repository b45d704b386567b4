#pragma once

#include "platform/evdev/EvdevKeyTable.h"
#include "platform/events/InputEvent.h"

#include <linux/input.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

// Translation between the kernel's input events (evdev frames: events up to a SYN_REPORT) and
// the program's event record, both ways.
//
// Scrolling: one wheel notch is one line, kScrollPointsPerLine points; a high-resolution wheel
// reports 120 units a notch, so a partial notch moves by a fraction of a line. A vertical
// wheel moved up and a horizontal wheel moved left are positive deltas.

// virtualKeyForEvdevKey and evdevKeyForVirtualKey (a key the configuration cannot name passes
// through untranslated) come from the key table.
// The event-flag bit that an evdev modifier key holds (0 for any other key; caps lock toggles
// its bit rather than holding it).
quint64 modifierFlagForEvdevKey(quint16 code);
// Mouse button number for an evdev button code (BTN_LEFT 0, right 1, middle 2, side 3,
// extra 4, forward 5, back 6, task 7), and back.
std::optional<int> mouseButtonForEvdevKey(quint16 code);
std::optional<quint16> evdevKeyForMouseButton(qint64 button);

inline constexpr int kHighResolutionPerNotch = 120;
// A continuous (pixel) scroll, such as a smooth-scrolling glide, is written as wheel movement
// at this many points a notch: about what desktop applications scroll for one notch (three
// lines of text). Read wheels keep kScrollPointsPerLine.
inline constexpr double kContinuousPointsPerNotch = 50.0;

// Fields the backend writes into the records it makes, beside the program's own, numbered far
// from them. Transformers copy them along with the rest of a record.
namespace EvdevField {
// integer: the output device the record goes to: the registry number of the device it came
// from, or kPostedOutput.
inline constexpr quint32 output = 0x45560001;
// integer: on a flags-changed record, 1 when its key went down (as the desktop sees the key:
// its first press on any device) and 0 when it went up (its last release).
inline constexpr quint32 keyValue = 0x45560002;
// integer: a kernel event that no record expresses, carried in order among the frame's records
// on a record of type `null`: type << 48 | code << 32 | the value's 32 bits.
inline constexpr quint32 raw = 0x45560003;
// On a wheel record, the fixed-point lines of each axis as read; and both axes' line deltas as
// read (vertical in the high 32 bits), so the writer can tell what the program changed.
inline constexpr quint32 readFixed1 = 0x45560004;
inline constexpr quint32 readFixed2 = 0x45560005;
inline constexpr quint32 readLines = 0x45560006;
}  // namespace EvdevField

// The output device of events the program posts (keystrokes, gestures, glides).
inline constexpr quint64 kPostedOutput = 0;

// The most one wheel frame may scroll, in notches on each axis: a broken value cannot start a
// scroll without end.
inline constexpr qint64 kMaxNotchesPerFrame = 50;

// The modifier keys held on every device together, as the desktop sees them: a key is down
// from its first press on any device to its last release. Caps lock toggles on its first press.
class EvdevModifiers {
public:
    // Answers whether the key as the desktop sees it changed.
    bool press(quint64 device, quint16 code);
    bool release(quint64 device, quint16 code);
    bool isDown(quint64 device, quint16 code) const;
    // A device went: its keys are released; answers those no other device holds.
    std::vector<quint16> forget(quint64 device);
    quint64 flags() const;

private:
    struct Held {
        quint64 device;
        quint16 code;
        friend bool operator==(const Held&, const Held&) = default;
    };
    bool heldElsewhere(quint16 code) const;

    std::vector<Held> m_held;
    bool m_capsLock = false;
};

// Reads frames of one device. Holds what a frame alone does not say: the buttons down. The
// modifiers are those of every device sharing `modifiers` (the device's own when none is
// given). Relative motion moves no position of its own making: where the pointer is, only the
// desktop knows (the target lookup puts it on the records where it can).
class EvdevTranslator {
public:
    explicit EvdevTranslator(EvdevModifiers* modifiers = nullptr, quint64 device = 0)
        : m_modifiers(modifiers ? modifiers : &m_own), m_device(device)
    {}
    EvdevTranslator(const EvdevTranslator&) = delete;
    EvdevTranslator& operator=(const EvdevTranslator&) = delete;

    // Appends the events that `frame` makes, in order (the motion, then buttons and keys, then
    // the scroll). A kernel event that no record expresses goes, in its place among the keys,
    // into a record of type `null` (EvdevField::raw) that is written back as it came; with
    // `untranslated` given, such events go there instead. The frame's SYN_REPORT is in neither.
    void translate(const input_event* frame, size_t count, std::vector<InputEvent>& events,
                   std::vector<input_event>* untranslated = nullptr);
    void translate(const input_event* frame, size_t count, std::vector<InputEvent>& events,
                   std::vector<input_event>& untranslated)
    {
        translate(frame, count, events, &untranslated);
    }

    // The modifier flags now held, caps lock included.
    quint64 flags() const { return m_modifiers->flags(); }
private:
    InputEvent make(InputEventType type, quint64 timestamp) const;

    EvdevModifiers m_own;
    EvdevModifiers* m_modifiers;
    quint64 m_device;
    quint32 m_buttonsDown = 0;  // bit n: mouse button n
};

// Writes records back as evdev events for one output device. Holds the scroll and motion that
// have not yet made a whole unit.
class EvdevEncoder {
public:
    // Appends the events for `event` (no SYN_REPORT); nothing for a record that no device
    // event expresses. Relative motion is multiplied by `gain`. Flags are not written: a
    // flags-changed record presses or releases its key (EvdevField::keyValue, else as the
    // record's flags say); EvdevOutputs keeps what applications see of the modifiers.
    void encode(const InputEvent& event, std::vector<input_event>& out, double gain = 1);

private:
    // One scroll axis: the high-resolution units not yet written (under one unit), and those
    // written that have not yet made a whole notch.
    struct ScrollAxis {
        double unsent = 0;
        qint64 notchRemainder = 0;
    };

    std::vector<quint16> m_modifierKeysDown;
    ScrollAxis m_vertical;
    ScrollAxis m_horizontal;
    double m_motionRemainderX = 0;
    double m_motionRemainderY = 0;
};

// Writes records to the output devices: each record to its EvdevField::output (records without
// one to the default given), each output with an encoder of its own. Keeps which output holds
// each modifier key down, so that applications see exactly the modifiers a key event carries:
// before a key goes down, modifiers held that its flags do not name are let go of and those
// its flags name that no output holds are pressed; they stay so until the key goes up, and
// are then put back (a modifier released meanwhile stays up). A wheel scroll whose flags lack
// a modifier held (one the program acted on) has it let go of before it; it stays up over the
// scroll's further steps and goes down again once, at the glide's end (kScrollMomentumEnded),
// before a device's next key or button, or before a scroll that names it; released meanwhile,
// it stays up. A modifier key goes up on the output that pressed it. A navigation
// swipe becomes the back or forward key, a pinch Control with keypad plus or minus for each 0.2
// of magnification it adds up to (the rest carried to its next change), and a zoom
// toggle (smart zoom) Control with keypad plus and, the next time, Control with 0 (the default
// size).
class EvdevOutputs {
public:
    struct Frame {
        quint64 output = kPostedOutput;
        std::vector<input_event> events;  // ends with SYN_REPORT
    };

    // Appends the frames for `events`, in order; `gain` scales the motion of records going to
    // `defaultOutput`.
    void encode(const std::vector<InputEvent>& events, quint64 defaultOutput, std::vector<Frame>& frames,
                double gain = 1);
    // The output is gone: the keys it held are no longer held.
    void forget(quint64 output);
    // Empties `frames`, keeping their buffers for the next frames, so that encoding a steady
    // stream allocates nothing.
    void recycle(std::vector<Frame>& frames);

private:
    struct Held {
        quint16 code = 0;
        quint64 output = 0;
    };
    // A key pressed with other modifiers than those held: the modifiers let go of for it and
    // those pressed for it (on its output), put back when it is released.
    struct Keystroke {
        quint16 code = 0;
        quint64 output = 0;
        std::array<Held, 8> lifted{};
        size_t liftedCount = 0;
        std::array<quint16, 4> pressed{};
        size_t pressedCount = 0;
    };
    void append(std::vector<Frame>& frames, quint64 output, const input_event& event);
    // A key event written with exactly the modifiers `flags` names; for a step of a scroll, the
    // modifiers let go of for it stay up with the scroll's (see m_scrollLift).
    void key(std::vector<Frame>& frames, quint64 output, quint16 code, qint32 value, quint64 flags,
             bool scrollStep = false);
    // Lets go of the modifiers applications see that `flags` does not name and, with `press`,
    // presses those it names that they do not see; answers what it did.
    Keystroke adjust(std::vector<Frame>& frames, quint64 output, quint64 flags, bool press);
    // Undoes what adjust() did, but for modifiers released meanwhile.
    void restore(std::vector<Frame>& frames, quint64 output, const Keystroke& change);
    bool isLifted(const Held& held) const;
    // The modifiers `change` let go of stay up until the scroll ends.
    void liftForScroll(const Keystroke& change);
    // Puts back what scrolls let go of.
    void endScrollLift(std::vector<Frame>& frames);
    void modifier(std::vector<Frame>& frames, quint64 output, quint16 code, bool down);
    // A modifier key goes down on `output` unless an output holds it already; it goes up on
    // the output that holds it.
    void holdModifier(std::vector<Frame>& frames, quint64 output, quint16 code, bool down);
    EvdevEncoder& encoder(quint64 output) { return m_encoders[output]; }

    std::map<quint64, EvdevEncoder> m_encoders;
    std::vector<Held> m_modifiersDown;  // as held on the devices and posted as keys
    std::vector<Keystroke> m_keystrokes;  // held keys that changed the modifiers
    Keystroke m_scrollLift;               // the modifiers scrolls let go of (lifted only)
    std::vector<input_event> m_scratch;
    std::vector<std::vector<input_event>> m_spare;
    bool m_smartZoomedIn = false;  // the last zoom toggle zoomed in
    double m_magnification = 0;    // the pinch's changes not yet sent as zoom steps
};

// Builds one kernel input event.
input_event makeInputEvent(quint16 type, quint16 code, qint32 value);

// Reads whole frames of input_event structures from a descriptor (a pipe in tests and the
// benchmark): blocks for the next frame and answers false at the end of the stream.
class RawFrameReader {
public:
    explicit RawFrameReader(int fd) : m_fd(fd) {}
    bool next(std::vector<input_event>& frame);

private:
    int m_fd;
    std::vector<input_event> m_buffer;
    size_t m_start = 0;
};
