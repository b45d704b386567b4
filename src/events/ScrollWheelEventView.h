#pragma once

#include "events/MouseEventView.h"

#include <QString>

#include <array>

class SystemLog;

// One axis of a scroll event's movement in every encoding the event carries it.
struct ScrollAxisDeltas {
    double line = 0;        // whole lines (an integer field)
    double fixedPoint = 0;  // lines with a fraction
    double point = 0;       // points
    double hid = 0;         // the HID event's scroll value; 0 when there is no HID event

    friend bool operator==(const ScrollAxisDeltas&, const ScrollAxisDeltas&) = default;
};

struct ScrollDeltas {
    ScrollAxisDeltas horizontal;
    ScrollAxisDeltas vertical;

    friend bool operator==(const ScrollDeltas&, const ScrollDeltas&) = default;
};

// The text form of deltas in log lines: "{h (line 1, fixedPt 1, point 10, hid 0), v (...)}".
QString scrollDeltasText(const ScrollDeltas& deltas);

// A column of the 2 x 2 axis matrix: (factor of the horizontal delta, factor of the vertical).
using ScrollAxisColumn = std::array<double, 2>;

// The view through which scrolling code reads and rewrites a scroll-wheel event. All
// encodings of a delta (lines, fixed point, points, HID) move together, so that scaling,
// reversing and swapping axes stay consistent whichever one an application reads.
class ScrollWheelEventView : public MouseEventView {
public:
    // Where transform() writes its trace. Passing one is the caller's way of saying traces
    // are wanted: one line per transformed event is too much for the log by default.
    struct TraceLog {
        SystemLog& log;
        QString subsystem;
    };
    static constexpr const char* kLogCategory = "ScrollWheelEventView";

    explicit ScrollWheelEventView(InputEvent& event, const TraceLog* trace = nullptr)
        : MouseEventView(event), m_trace(trace)
    {}

    // -1, 0 or +1: for a notched wheel the sign of the line delta, for continuous scrolling
    // the sign of the point delta (0 also for not-a-number).
    int horizontalDirection() const { return horizontalDirection(event()); }
    int verticalDirection() const { return verticalDirection(event()); }
    static int horizontalDirection(const InputEvent& event);
    static int verticalDirection(const InputEvent& event);

    ScrollDeltas deltas() const { return deltas(event()); }
    static ScrollDeltas deltas(const InputEvent& event);

    // Applies the matrix with columns a and b to every encoding:
    //   new horizontal = a[0] * horizontal + a[1] * vertical
    //   new vertical   = b[0] * horizontal + b[1] * vertical
    // and writes all of them back. A line delta that was moving keeps moving by at least one
    // whole line (halves round away from zero); one that computes to exactly 0 stays 0. The
    // continuous flag is never changed.
    void transform(ScrollAxisColumn a, ScrollAxisColumn b);
    // Note the argument order: the vertical switch comes first but flips the second column.
    void reverse(bool vertically, bool horizontally);

    // The whole-line value written for a computed line delta (saturating at the 64-bit limits).
    static qint64 integralLineValue(double value);

private:
    const TraceLog* m_trace;
};
