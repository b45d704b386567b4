#pragma once

#include "platform/events/InputEvent.h"

#include <optional>

// A short-lived view over one input event: the pipeline and the scheme model wrap the event
// they are looking at, ask their questions, and drop the view before the event moves on.
//
// Contract:
// - The view does not own the event; the event must outlive the view. Changes made through
//   the view are changes of that event.
// - Reading never fails and never changes the event. The static forms answer the same
//   questions about an event that the caller may not change.
class MouseEventView {
public:
    explicit MouseEventView(InputEvent& event) : m_event(&event) {}

    InputEvent& event() { return *m_event; }
    const InputEvent& event() const { return *m_event; }
    void setEvent(InputEvent& event) { m_event = &event; }

    // The mouse button the event concerns (0 left, 1 right, 2 middle, 3 back, 4 forward...),
    // for presses, releases and drags only; none for every other event type. Never negative:
    // a negative number, from wherever it was read, answers none.
    std::optional<qint64> buttonNumber() const { return buttonNumber(*m_event); }
    static std::optional<qint64> buttonNumber(const InputEvent& event);

private:
    InputEvent* m_event;
};
