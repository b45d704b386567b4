/*
 * Decides whether a handled event passes on, is rewritten in place or is swallowed (null), and
 * starts the mapped action. transform() stops a running repeat, lets a latched gesture answer,
 * then looks for a mapping. A gesture mapping latches on a press; the rest go through
 * actionPath(), which re-targets the button or queues the action. The count of handled events
 * links a queued action to the event stream, so a repeat is armed only when nothing handled came
 * in between.
 */
#include "input/buttons/ButtonActionsTransformer.h"

#include "config/preferences/PreferenceFlag.h"
#include "input/buttons/ButtonEventTypes.h"
#include "input/buttons/GestureIndicator.h"
#include "input/buttons/ButtonRecording.h"
#include "events/MouseButtons.h"
#include "input/buttons/ActionRunner.h"

#include <cmath>
#include <limits>

using Simple = MappingAction::SimpleAction;
using namespace ButtonEventTypes;

namespace {

constexpr bool isHandled(InputEventType t)
{
    return isPress(t) || isRelease(t) || isDrag(t) || t == InputEventType::scrollWheel ||
           t == InputEventType::keyDown || t == InputEventType::keyUp;
}

bool isGestureKind(const MappingAction& action)
{
    if (action.kind() == MappingAction::Kind::customGesture)
        return true;
    if (!action.isSimpleAction())
        return false;
    const auto v = action.simpleActionValue();
    // The range test relies on the gesture values standing together in the enum: a value inserted
    // between these two becomes a gesture, and a gesture added outside them is not recognised.
    return v >= Simple::windowManagementGesture && v <= Simple::windowMaximizeMinimizeGesture;
}

bool isWindowStackRotation(const MappingAction& action)
{
    return action.kind() == MappingAction::Kind::rotateWindowStackUp ||
           action.kind() == MappingAction::Kind::rotateWindowStackDown ||
           action.isSimpleAction(Simple::rotateWindowStackUp) ||
           action.isSimpleAction(Simple::rotateWindowStackDown);
}

// The button a button action stands for; none for every other action.
std::optional<qint64> remappedButton(const MappingAction& action)
{
    if (!action.isSimpleAction())
        return std::nullopt;
    // The numbers follow the button-number field, where right is 1 and middle is 2;
    // mouseEventType() picks the event type from them.
    switch (action.simpleActionValue()) {
    case Simple::mouseButtonLeft:
        return 0;
    case Simple::mouseButtonMiddle:
        return 2;
    case Simple::mouseButtonRight:
        return 1;
    case Simple::mouseButtonBack:
        return 3;
    case Simple::mouseButtonForward:
        return 4;
    default:
        return std::nullopt;
    }
}

double length(QPointF v)
{
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}

}  // namespace

std::optional<GestureDirection> classifyGestureDirection(double dx, double dy)
{
    // The negated comparison also turns away a not-a-number length. A drag of (10, 9) is about
    // 13.5 long and gives none; (14, 0) gives right.
    if (!(std::sqrt(dx * dx + dy * dy) >= ButtonActionsTransformer::kGestureThreshold))
        return std::nullopt;
    // Radians of 30, 60, 120, 150, 210, 240, 300 and 330 degrees.
    double a = std::atan2(-dy, dx);
    // atan2 answers from minus pi to pi; a full turn is added to negative angles so that the
    // sectors can be compared from 0 upward. With y negated, an upward drag (0, -20) is 90
    // degrees, hence top.
    if (a < 0)
        a += 6.283185307179586;
    // This sector spans the 0 angle, so its bounds are joined with "or". A drag of (20, -20) lies
    // at 45 degrees, fits no sector and falls through to none.
    if (a >= 5.759586531581287 || a <= 0.5235987755982988)
        return GestureDirection::right;
    if (a >= 1.0471975511965979 && a <= 2.0943951023931953)
        return GestureDirection::top;
    if (a >= 2.6179938779914944 && a <= 3.665191429188092)
        return GestureDirection::left;
    if (a >= 4.1887902047863905 && a <= 5.235987755982989)
        return GestureDirection::bottom;
    return std::nullopt;
}

ButtonActionsTransformer::ButtonActionsTransformer(QList<ButtonMapping> mappings,
                                                   const ButtonActionsServices& services, EventLog log)
    : m_mappings(std::move(mappings)), m_services(services), m_log(std::move(log))
{}

ButtonActionsTransformer::~ButtonActionsTransformer()
{
    cancelTimer(m_repeatTimer);
    cancelTimer(m_scrollWheelResetTimer);
    cancelTimer(m_indicatorDelayTimer);
    m_services.indicator.hide();
}

void ButtonActionsTransformer::cancelTimer(Scheduler::TimerId& id)
{
    // An id of 0 means no timer. Clearing it makes a second cancel harmless and lets repeatArmed()
    // answer false.
    if (id)
        m_services.scheduler.cancel(id);
    id = 0;
}

void ButtonActionsTransformer::forgetPresses()
{
    // A held button's repeat and gesture end without running anything more.
    cancelTimer(m_repeatTimer);
    if (m_gesture)
        cancelGesture();
}

InputEvent* ButtonActionsTransformer::transform(InputEvent& event, EventFacts& facts)
{
    if (!isHandled(event.type))
        return &event;
    // Events returned up to here touch neither the counter nor the repeat timer, so they do not
    // end a repeat.
    if (m_services.recording.recording())
        return &event;
    // Must rise before any action is queued, since queueAction() stores the new count as the mark
    // of this event.
    ++m_handledEvents;
    cancelTimer(m_repeatTimer);
    const bool outOfDate = m_services.forceOutOfDateMode.value();
    if (outOfDate && m_gesture) {
        dropGestureForOutOfDateMode();
        return &event;
    }
    if (m_gesture) {
        switch (handleLatchedGestureEvent(event)) {
        case Verdict::pass:
            return &event;
        case Verdict::swallow:
            return nullptr;
        // The event goes on to the mapping search as if no gesture were latched.
        case Verdict::lookUp:
            break;
        }
    }
    const ButtonMapping* mapping = matchingMapping(event);
    if (!mapping || !mapping->action || mapping->action->isSimpleAction(Simple::auto_))
        return &event;
    if (isGestureKind(*mapping->action)) {
        // Releases and drags that match a gesture mapping pass through when no gesture took them
        // above.
        if (outOfDate || !isPress(event.type))
            return &event;
        const qint64 button = event.integerField(EventField::mouseButtonNumber);
        if (button < 0 || button > std::numeric_limits<qint32>::max())
            return &event;
        latchGesture(event, *mapping);
        return nullptr;
    }
    return actionPath(event, facts, *mapping);
}

const ButtonMapping* ButtonActionsTransformer::matchingMapping(const InputEvent& event) const
{
    // The event type is not tested, so this covers whatever event has 0 in the button field, not
    // just left clicks.
    if (event.integerField(EventField::mouseButtonNumber) == 0 &&
        (event.flags & (EventFlags::command | EventFlags::shift)) != 0)
        return nullptr;
    // Searching from the end lets the last match win: if entries 0 and 2 match, entry 2 answers.
    // The result points into m_mappings and is valid only while that list is unchanged.
    for (qsizetype i = m_mappings.size() - 1; i >= 0; --i)
        if (m_mappings[i].matches(event))
            return &m_mappings[i];
    // A second pass, reached when matches() accepted no entry: a mapping with both a button and a
    // key is found by key and exact modifiers alone.
    if (event.type == InputEventType::keyDown || event.type == InputEventType::keyUp) {
        const qint64 key = event.integerField(EventField::keyboardKeycode);
        const quint64 modifiers = event.flags & EventFlags::modifierMask;
        for (qsizetype i = m_mappings.size() - 1; i >= 0; --i) {
            const ButtonMapping& m = m_mappings[i];
            if (m.button && m.key && *m.key == key && m.modifierFlags() == modifiers)
                return &m;
        }
    }
    return nullptr;
}

InputEvent* ButtonActionsTransformer::actionPath(InputEvent& event, EventFacts& facts,
                                                 const ButtonMapping& mapping)
{
    const MappingAction& action = *mapping.action;
    if (event.type == InputEventType::scrollWheel) {
        const bool repeats = mapping.repeat ? *mapping.repeat : mapping.repeatsByDefault();
        if (repeats) {
            // For a wheel, repeating means one action per event, so no repeat timer is requested.
            queueAction(action, false, {});
            return nullptr;
        }
        cancelTimer(m_scrollWheelResetTimer);
        // A wheel turn at one spot acts once: each further event is swallowed and restarts the 200
        // ms wait. Events at 0, 100 and 250 ms run the action once; one arriving after the wait
        // has run out acts again. Moving the pointer by 0.1 or more from the remembered place also
        // acts again.
        if (m_lastScrollWheelLocation && length(event.location - *m_lastScrollWheelLocation) < 0.1) {
            restartScrollWheelResetTimer();
            return nullptr;
        }
        m_lastScrollWheelLocation = event.location;
        restartScrollWheelResetTimer();
        queueAction(action, false, {});
        return nullptr;
    }

    KeyRepeatTiming timing;
    bool repeats = false;
    // Window stack rotations ignore the repeat setting and so act on release, like other plain
    // mappings.
    if (mapping.repeat.value_or(false) && !isWindowStackRotation(action)) {
        timing = m_services.keyRepeat.timing();
        repeats = timing.repeats();
    }
    // Press, drag and release are each rewritten and passed on, so the receiver sees a complete
    // click of the new button. When the mapping repeats, the action is queued instead.
    if (!repeats && isMouseButtonEventType(event.type)) {
        if (const std::optional<qint64> button = remappedButton(action)) {
            event.type = mouseEventType(event.type, *button);
            event.setIntegerField(EventField::mouseButtonNumber, *button);
            // buttonNumber() prefers this value to the raw field, so it must be cleared before the
            // facts are remade, or they would still name the old button.
            event.applicationButtonNumber.reset();
            facts = EventFacts::of(event);
            return &event;
        }
    }
    // A plain mapping acts on the release, a repeating one on the press because the hold drives
    // it. Other matched events, such as drags, are swallowed without acting.
    const bool triggers = (repeats ? isPress(event.type) : isRelease(event.type)) ||
                          (mapping.key && event.type == InputEventType::keyDown);
    if (triggers)
        queueAction(action, repeats, timing);
    return nullptr;
}

void ButtonActionsTransformer::queueAction(const MappingAction& action, bool repeat, KeyRepeatTiming timing)
{
    // A runner that only hands the action over already runs it on a later turn: no timer (and
    // nothing allocated) is needed for that.
    if (ActionRunner* runner = m_services.actions.runner(); runner && runner->runsLater() && !repeat) {
        runMapped(action);
        return;
    }
    // The action is copied and the object held strongly, so the turn still works if the chain has
    // let go of this transformer meanwhile.
    m_services.scheduler.schedule(std::chrono::milliseconds(0), [self = shared_from_this(), action, repeat,
                                                                 timing, armedAt = m_handledEvents] {
        self->executeWithRepeat(action, repeat, timing, armedAt);
    });
}

void ButtonActionsTransformer::runMapped(const MappingAction& action)
{
    // Looked up at each run, because the runner may be registered after this object was made.
    if (ActionRunner* runner = m_services.actions.runner())
        runner->execute(action, m_log);
    else
        m_log.error([] { return QStringLiteral("No action executor to run the action"); });
}

void ButtonActionsTransformer::executeWithRepeat(const MappingAction& action, bool repeat,
                                                 KeyRepeatTiming timing, quint64 armedAt)
{
    runMapped(action);
    // A handled event since the press (its drag or release) has ended the hold: arming now
    // would leave a repeat that nothing stops.
    if (!repeat || armedAt != m_handledEvents)
        return;
    // The first wait is the delay, later ones the interval: with 400 and 50 ms the action runs at
    // about 0, 400, 450 and 500 ms.
    armRepeat(action, timing, timing.delay);
}

void ButtonActionsTransformer::armRepeat(const MappingAction& action, KeyRepeatTiming timing,
                                         std::chrono::milliseconds after)
{
    cancelTimer(m_repeatTimer);
    std::weak_ptr<ButtonActionsTransformer> weak = weak_from_this();
    // The callback needs its own id, which is known only once schedule() has returned; the shared
    // box is filled then, so the callback must not run inside schedule().
    auto id = std::make_shared<Scheduler::TimerId>(0);
    *id = m_services.scheduler.schedule(after, [weak, action, timing, id] {
        std::shared_ptr<ButtonActionsTransformer> t = weak.lock();
        // Only the current timer acts: one that was replaced or stopped is spent.
        if (!t || t->m_repeatTimer != *id)
            return;
        // Cleared before the action runs, since this timer is spent and each round arms a new one.
        t->m_repeatTimer = 0;
        const quint64 handled = t->m_handledEvents;
        t->runMapped(action);
        // An event handled while the action ran has ended the hold, so the chain of timers stops
        // here.
        if (t->m_handledEvents == handled)
            t->armRepeat(action, timing, timing.interval);
    });
    m_repeatTimer = *id;
}

void ButtonActionsTransformer::restartScrollWheelResetTimer()
{
    // An older timer left running would forget the location too early and let the same turn act
    // twice.
    cancelTimer(m_scrollWheelResetTimer);
    std::weak_ptr<ButtonActionsTransformer> weak = weak_from_this();
    m_scrollWheelResetTimer = m_services.scheduler.schedule(kScrollWheelResetTimeout, [weak] {
        if (auto t = weak.lock()) {
            t->m_lastScrollWheelLocation.reset();
            t->m_scrollWheelResetTimer = 0;
        }
    });
}

// Unlike a queued action, this work is dropped when the transformer is gone by its turn.
void ButtonActionsTransformer::later(std::function<void(ButtonActionsTransformer&)> work)
{
    std::weak_ptr<ButtonActionsTransformer> weak = weak_from_this();
    m_services.scheduler.schedule(std::chrono::milliseconds(0), [weak, work = std::move(work)] {
        if (auto t = weak.lock())
            work(*t);
    });
}
