/*
 * Applies the actions of the held modifiers to a wheel scroll, one after another and on the event
 * itself. A false from apply ends the walk and swallows the event, so the modifiers after it no
 * longer act. When the event survives with changes, its facts are taken anew for the rest of the
 * chain.
 */
#include "input/transformers/ModifierActionsTransformer.h"

#include "platform/eventtap/EventTaps.h"

#include <array>
#include <utility>

InputEvent* ModifierActionsTransformer::transform(InputEvent& event, EventFacts& facts)
{
    if (facts.type != InputEventType::scrollWheel)
        return &event;
    // Chosen once, before any action runs: a diagonal scroll uses the vertical side, and turning
    // the scroll to the other axis does not switch sides midway.
    const std::optional<ScrollingModifiers>& side =
        facts.verticalDirection != 0 ? m_modifiers.vertical : m_modifiers.horizontal;
    if (!side)
        return &event;

    // The array's order is the order of action, and it shows in the result: command turning the
    // axis before shift zooms makes the zoom follow the turned movement. The entries point into
    // m_modifiers, so nothing is copied.
    const std::array<std::pair<quint64, const std::optional<ScrollingModifiers::Action>*>, 4> order{{
        {EventFlags::command, &side->command},
        {EventFlags::shift, &side->shift},
        {EventFlags::option, &side->option},
        {EventFlags::control, &side->control},
    }};
    bool changed = false;
    for (const auto& [flag, action] : order) {
        if ((event.flags & flag) == 0)
            continue;
        if (!*action || (*action)->type() == ScrollingModifiers::Action::ActionType::none)
            continue;
        if (!apply(**action, event))
            return nullptr;
        event.flags &= ~flag;
        changed = true;
    }
    // The facts still describe the scroll as it came. Without this, a scroll turned from vertical
    // to horizontal would be smoothed further on by its old axis.
    if (changed)
        facts = EventFacts::of(event);
    return &event;
}

bool ModifierActionsTransformer::apply(const ScrollingModifiers::Action& action, InputEvent& event)
{
    ScrollWheelEventView view(event, m_trace);
    switch (action.type()) {
    case ScrollingModifiers::Action::ActionType::none:
        return true;
    case ScrollingModifiers::Action::ActionType::changeSpeed: {
        const double scale = action.scale().toDouble();
        // Both axes get the same factor, so the direction of a diagonal scroll holds: with 2,
        // deltas of 3 and 1 become 6 and 2.
        view.transform({scale, 0}, {0, scale});
        return true;
    }
    case ScrollingModifiers::Action::ActionType::alterOrientation:
        // Each axis takes the other's delta: 0 and 5 become 5 and 0.
        view.transform({0, 1}, {1, 0});
        return true;
    case ScrollingModifiers::Action::ActionType::zoom: {
        // Read from the view and not from the facts, which do not yet know what earlier modifiers
        // did.
        const int vertical = view.verticalDirection();
        const int direction = vertical != 0 ? vertical : view.horizontalDirection();
        if (direction == 0)
            return true;
        postZoomKeys(direction);
        return false;
    }
    }
    return true;
}

// Sends one keystroke for each event, however far it scrolls; only the sign of the direction
// counts.
void ModifierActionsTransformer::postZoomKeys(int direction)
{
    const quint16 zoomKey = direction > 0 ? kKeypadPlusKeyCode : kKeypadMinusKeyCode;
    InputEvent zoomDown = makeKeyboardEvent(zoomKey, true);
    zoomDown.flags = EventFlags::control;
    InputEvent zoomUp = makeKeyboardEvent(zoomKey, false);
    zoomUp.flags = EventFlags::control;
    for (InputEvent* step : {&zoomDown, &zoomUp})
        step->setIntegerField(EventField::scrollStepKeystroke, 1);
    m_taps->post(EventTapLocation::session, zoomDown);
    m_taps->post(EventTapLocation::session, zoomUp);
}
