#pragma once

#include "config/schemes/SchemeScrolling.h"
#include "config/schemes/ScrollingModifiers.h"
#include "input/chain/EventTransformer.h"
#include "events/ScrollWheelEventView.h"

class EventTaps;

// What holding Super, Shift, Alt or Ctrl does to a wheel scroll: change its speed,
// turn it to the other axis, or turn it into zooming.
//
// Contract:
// - Only scroll-wheel events are looked at. The vertical side's actions apply when the event
//   moves vertically, the horizontal side's otherwise; with no actions for that side the event
//   passes unchanged.
// - Held modifiers act in the order command, shift, option, control, each on the deltas the
//   previous one left; a modifier that acted is removed from the event's flags, so the
//   application sees a plain scroll. A modifier with no action or `none` stays in the flags.
// - Zoom swallows the scroll and posts the zoom key down and up (keypad plus when the scroll
//   goes up or left, keypad minus otherwise; flags exactly Control, which the output presses
//   for the key's press and no other modifier) at the session location, past the program's
//   own tap: the keys that applications on the desktop zoom with. A scroll that moves neither axis
//   posts nothing and goes on as after any action that keeps the event.
class ModifierActionsTransformer final : public EventTransformer {
public:
    static constexpr quint16 kKeypadPlusKeyCode = 69;
    static constexpr quint16 kKeypadMinusKeyCode = 78;

    ModifierActionsTransformer(SchemeScrolling::Bidirectional<ScrollingModifiers> modifiers, EventTaps& taps,
                               const ScrollWheelEventView::TraceLog* trace)
        : m_modifiers(std::move(modifiers)), m_taps(&taps), m_trace(trace)
    {}

    InputEvent* transform(InputEvent& event, EventFacts& facts) override;
    const char* name() const override { return "ModifierActionsTransformer"; }

private:
    // Answers false when the event is swallowed.
    bool apply(const ScrollingModifiers::Action& action, InputEvent& event);
    void postZoomKeys(int direction);

    SchemeScrolling::Bidirectional<ScrollingModifiers> m_modifiers;
    EventTaps* m_taps;
    const ScrollWheelEventView::TraceLog* m_trace;
};
