#pragma once

#include "platform/events/InputEvent.h"

#include <linux/input.h>

#include <optional>
#include <vector>

// Translation between the kernel's input events (evdev frames: events up to a SYN_REPORT) and
// the program's event record, both ways.
//
// Scrolling: one wheel notch is one line, kScrollPointsPerLine points; a high-resolution wheel
// reports 120 units a notch, so a partial notch moves by a fraction of a line. A vertical
// wheel moved up and a horizontal wheel moved left are positive deltas.

// The virtual key code for an evdev key code, or none for a key the configuration cannot name
// (such a key passes through untranslated).
std::optional<quint16> virtualKeyForEvdevKey(quint16 code);
// The evdev key code for a virtual key code, or none.
std::optional<quint16> evdevKeyForVirtualKey(quint16 key);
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

// Reads frames of one device. Holds what a frame alone does not say: the buttons and
// modifier keys down, caps lock, and the pointer's position as moved by relative motion.
class EvdevTranslator {
public:
    // Appends the events that `frame` makes, in order (the motion, then buttons and keys, then
    // the scroll), and the frame's events that have no place in a record to `untranslated`
    // (they are passed on as they are). The frame's SYN_REPORT is not included in either.
    void translate(const input_event* frame, size_t count, std::vector<InputEvent>& events,
                   std::vector<input_event>& untranslated);

    // The modifier flags now held, caps lock included.
    quint64 flags() const { return m_flags; }
    // Where the pointer is believed to be; a caller that knows the on-screen cursor sets it.
    QPointF location;

private:
    InputEvent make(InputEventType type, quint64 timestamp) const;

    quint32 m_buttonsDown = 0;  // bit n: mouse button n
    quint64 m_flags = 0;
    // Modifier keys down, by flag bit, counting left and right keys separately.
    std::vector<quint16> m_modifierKeysDown;
};

// Writes records back as evdev events for the virtual device. Holds the modifier keys it has
// pressed (a flags-changed record toggles its key) and the scroll that has not yet made a
// whole notch.
class EvdevEncoder {
public:
    // Appends the events for `event` (no SYN_REPORT); nothing for a record that no device
    // event expresses. Relative motion is multiplied by `gain`.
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
