#pragma once

#include "config/schemes/SchemeScrolling.h"
#include "input/chain/EventTransformer.h"
#include "input/chain/TransformerChainPlan.h"
#include "events/EventLog.h"
#include "events/ScrollWheelEventView.h"

// The transformers that shape wheel scrolling before modifiers, buttons and smooth scrolling
// see it. Each passes every event that is not a scroll-wheel event untouched and never
// swallows one; none keeps state between events.

// Negates the deltas of the chosen axes, every encoding alike, whatever the event's phase.
class ReverseScrollingTransformer final : public EventTransformer {
public:
    ReverseScrollingTransformer(ReverseScrollingSettings settings,
                                const ScrollWheelEventView::TraceLog* trace)
        : m_settings(settings), m_trace(trace)
    {}

    InputEvent* transform(InputEvent& event, EventFacts& facts) override;
    const char* name() const override { return "ReverseScrollingTransformer"; }

private:
    ReverseScrollingSettings m_settings;
    const ScrollWheelEventView::TraceLog* m_trace;
};

// Turns each step on its own axis into a fixed distance: a number of whole lines (a notched
// event) or of points (a continuous one). The other axis is zeroed in the encoding written,
// so a diagonal step becomes a step on this axis alone. An `auto` distance, a step that does
// not move this axis, and momentum events pass unchanged. The HID values are left alone.
class LinearScrollingTransformer final : public EventTransformer {
public:
    enum class Axis { horizontal, vertical };
    static constexpr const char* kHorizontalLogCategory = "LinearScrollingHorizontal";
    static constexpr const char* kVerticalLogCategory = "LinearScrollingVertical";

    // `log` is the axis's category.
    LinearScrollingTransformer(Axis axis, SchemeScrolling::Distance distance, EventLog log)
        : m_axis(axis), m_distance(std::move(distance)), m_log(std::move(log))
    {}

    InputEvent* transform(InputEvent& event, EventFacts& facts) override;
    const char* name() const override;

private:
    Axis m_axis;
    SchemeScrolling::Distance m_distance;
    EventLog m_log;
};

// Multiplies each moving axis by its acceleration (every encoding, lines kept whole), then
// adds its speed in points to the point delta and fills the line and fixed-point deltas from
// the result by the scroll-event rule of the event record: the line delta takes the sign of
// the new point delta and is 0 only when that is 0. Speed leaves the HID value alone. An
// acceleration of exactly 1 or a speed of exactly 0 does nothing; an axis that does not move
// is not touched.
class ScrollingAccelerationSpeedAdjustmentTransformer final : public EventTransformer {
public:
    ScrollingAccelerationSpeedAdjustmentTransformer(const AccelerationSpeedSettings& settings,
                                                    const ScrollWheelEventView::TraceLog* trace);

    InputEvent* transform(InputEvent& event, EventFacts& facts) override;
    const char* name() const override { return "ScrollingAccelerationSpeedAdjustmentTransformer"; }

private:
    std::optional<double> m_accelerationVertical;
    std::optional<double> m_accelerationHorizontal;
    std::optional<double> m_speedVertical;
    std::optional<double> m_speedHorizontal;
    const ScrollWheelEventView::TraceLog* m_trace;
};
