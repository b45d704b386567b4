#pragma once

#include <QPointF>
#include <QtGlobal>

#include <linux/input.h>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

struct libevdev;

// Follows a touchpad's kernel frames (multitouch protocol B, or single touch with the tool keys
// counting the fingers) for two things: the movement of a two-finger scroll, and the state that
// frames written to another device have put there, so that frames held back can be ended
// cleanly. Keeps fixed room for kSlots fingers and allocates nothing per frame.
class TouchpadFrames {
public:
    static constexpr int kSlots = 10;
    // How far two fingers move together before their movement counts as a scroll; under it a
    // two-finger tap or a resting hand scrolls nothing.
    static constexpr double kScrollThresholdMm = 2;

    // `device`: the touchpad, for its axes' resolution (units per millimetre); none: 1.
    explicit TouchpadFrames(const libevdev* device = nullptr);

    // Reads one frame (its SYN_REPORT included or not). Answers how far, in millimetres, two
    // fingers moved together in it (the mean of the two; positive x right, positive y down)
    // once the scroll passed the threshold; none otherwise.
    std::optional<QPointF> read(const input_event* frame, std::size_t count);
    // Whether a finger is on the pad after the last frame.
    bool touching() const;

    // Follows a frame written to the other device.
    void wrote(const input_event* frame, std::size_t count);
    // The events that put `device`'s state as libevdev holds it (the fingers in its slots with
    // their axes, the keys down, the other axes) on the other device, fresh, before the
    // touchpad's own frames go there; ends with SYN_REPORT. Follows them as read and as written.
    void takeOver(const libevdev* device, std::vector<input_event>& out);
    // The events that lift every finger and release every key the written frames left down,
    // then select the slot the touchpad's own frames write to; ends with SYN_REPORT. Counts
    // them as written.
    void liftWritten(std::vector<input_event>& out);

private:
    using Keys = std::array<quint64, KEY_MAX / 64 + 1>;
    struct Slots {
        std::array<qint32, kSlots> tracking{};  // -1: no finger
        std::array<QPointF, kSlots> position{};
        int slot = 0;  // where the next slot values go; past kSlots: nowhere
        Slots() { tracking.fill(-1); }
    };
    static void apply(Slots& state, Keys& keys, const input_event& event);
    static bool isDown(const Keys& keys, quint16 code) { return keys[code / 64] >> (code % 64) & 1; }
    int fingers() const;

    double m_unitsPerMmX = 1;
    double m_unitsPerMmY = 1;
    Slots m_source;
    Keys m_sourceKeys{};
    QPointF m_singlePosition;  // single touch: where the first finger is
    // The two fingers that move together: their slots, and their mean at the last frame.
    std::array<int, 2> m_pair{-1, -1};
    std::optional<QPointF> m_lastMean;
    QPointF m_unspent;  // moved below the threshold, in millimetres
    bool m_scrolling = false;

    // The other device: its fingers and the keys it holds down.
    Slots m_written;
    Keys m_writtenKeys{};
};
