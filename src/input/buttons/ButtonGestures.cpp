// The held-button gestures of ButtonActionsTransformer: latching, direction recognition,
// the continuous scroll and zoom modes, the window selectors, release and cancel.
#include "input/buttons/ButtonActionsTransformer.h"

#include "config/preferences/ActionDisplayText.h"
#include "config/preferences/CustomGestureLookup.h"
#include "config/schemes/CustomGesture.h"
#include "diagnostics/DebugLog.h"
#include "input/buttons/ButtonEventTypes.h"
#include "input/buttons/GestureIndicator.h"
#include "events/MouseButtons.h"
#include "input/gestureevents/GestureEvent.h"
#include "input/buttons/ActionRunner.h"
#include "platform/eventtap/EventTaps.h"

#include <cmath>

using Simple = MappingAction::SimpleAction;
using namespace ButtonEventTypes;

namespace {

// The right case leaves the switch and shares the final return, so a value comes back on every
// path. The result goes into log text alone and steers no behaviour.
const char* directionName(GestureDirection d)
{
    switch (d) {
    case GestureDirection::top:
        return "top";
    case GestureDirection::bottom:
        return "bottom";
    case GestureDirection::left:
        return "left";
    case GestureDirection::right:
        break;
    }
    return "right";
}

// Works for custom and built-in gestures alike, since both are passed here as a
// DirectionalGesture. The result is a reference obtained from the gesture, so the caller must keep
// the gesture alive while using it. An empty optional means that nothing is assigned to that
// direction.
const std::optional<MappingAction>& actionFor(const DirectionalGesture& gesture, GestureDirection d)
{
    switch (d) {
    case GestureDirection::top:
        return gesture.topAction();
    case GestureDirection::bottom:
        return gesture.bottomAction();
    case GestureDirection::left:
        return gesture.leftAction();
    case GestureDirection::right:
        break;
    }
    return gesture.rightAction();
}

// The wheel axis of a wheel action (true: horizontal); none for any other action.
std::optional<bool> wheelAxisIsHorizontal(const MappingAction& action)
{
    // A wheel action can arrive in two forms, as a kind of its own or as a simple action with a
    // wheel value. Both must be matched here, or one form would be run as a one-off action instead
    // of starting continuous scrolling.
    switch (action.kind()) {
    case MappingAction::Kind::mouseWheelScrollUp:
    case MappingAction::Kind::mouseWheelScrollDown:
        return false;
    case MappingAction::Kind::mouseWheelScrollLeft:
    case MappingAction::Kind::mouseWheelScrollRight:
        return true;
    case MappingAction::Kind::simpleAction:
        switch (action.simpleActionValue()) {
        case Simple::mouseWheelScrollUp:
        case Simple::mouseWheelScrollDown:
            return false;
        case Simple::mouseWheelScrollLeft:
        case Simple::mouseWheelScrollRight:
            return true;
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

// The scroll amount per point of movement grows with the largest distance from the press.
double scrollScale(double maxDistance)
{
    // With T as the gesture threshold, the factor is 0.6 per T of distance with a floor of 2.0. At
    // 2T the product is 1.2, so 2.0 applies; at 5T it is 3.0. The growth therefore starts to show
    // beyond about 3.3T.
    return std::max(2.0,
                    std::max(1.0, maxDistance / ButtonActionsTransformer::kGestureThreshold) * 0.06 * 10);
}

// A drag's own movement, as its device reported it.
QPointF dragMovement(const InputEvent& event)
{
    return {event.doubleField(EventField::mouseDeltaX), event.doubleField(EventField::mouseDeltaY)};
}

// Euclidean length, so a diagonal drag reaches the threshold at the same distance as a straight
// one.
double buttonGesturesLength(QPointF v)
{
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}

bool showsIndicatorAtOnce(const ButtonMapping& mapping)
{
    // The mapping must hold an action, because the optional is dereferenced without a check.
    const MappingAction& action = *mapping.action;
    // A custom gesture always waits for the hold delay: it may not act before it.
    if (action.kind() == MappingAction::Kind::customGesture)
        return false;
    // A setting on the mapping itself, true or false, wins over the defaults per gesture below.
    if (mapping.showIndicatorInstantly)
        return *mapping.showIndicatorInstantly;
    switch (action.simpleActionValue()) {
    case Simple::windowManagementGesture:
    case Simple::middleButtonGesture:
    case Simple::windowStackGesture:
    case Simple::sideTopButtonGesture:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Starts a held gesture for the pressed button and puts its state at the beginning. The mapping
// must hold an action. From here on handleLatchedGestureEvent feeds the drags in, until
// releaseGesture or cancelGesture ends it.
void ButtonActionsTransformer::latchGesture(const InputEvent& event, const ButtonMapping& mapping)
{
    m_gesture = LatchedGesture{event.location, mapping, event.integerField(EventField::mouseButtonNumber)};
    m_gestureFired = false;
    const MappingAction& action = *mapping.action;
    // A custom gesture starts unsatisfied, and recognizeGestureDirection ignores its drags until
    // the indicator timer sets this flag. Other gestures can be recognized from the first drag.
    m_gestureHoldSatisfied = action.kind() != MappingAction::Kind::customGesture;
    if (action.isSimpleAction(Simple::windowManagementGesture)) {
        m_customScroll = {};
        m_customScrollAxis.reset();
    } else if (action.isSimpleAction(Simple::horizontalScrollGesture)) {
        // The location arms the state: handleScrollDrag returns at once for a state without one.
        // Not active and a largest distance of 0 mean that no scrolling has happened in this hold.
        m_horizontalScroll = {event.location, false, 0};
    } else if (action.isSimpleAction(Simple::fourDirectionScrollGesture)) {
        m_fourDirectionScroll = {event.location, false, 0};
    }
    // Must come after m_gesture is set, because the scheduling reads the mapping from it.
    scheduleGestureIndicator(event.location);
}

// Routes one event while a gesture is latched; m_gesture must be set. Drags and the release of the
// latched button are swallowed. Other events return lookUp, some of them after cancelling the
// gesture.
ButtonActionsTransformer::Verdict ButtonActionsTransformer::handleLatchedGestureEvent(const InputEvent& event)
{
    const qint64 button = event.integerField(EventField::mouseButtonNumber);
    const bool mouse = isPress(event.type) || isRelease(event.type) || isDrag(event.type);
    if (!mouse)
        return Verdict::lookUp;
    // Another button's release cancels the gesture, while its press or drag leaves the gesture
    // latched. The event itself goes on to the lookup in each case.
    if (button != m_gesture->button) {
        if (isRelease(event.type))
            cancelGesture();
        return Verdict::lookUp;
    }
    // A second press of a button that is still latched cannot continue the old gesture, so that
    // one is cancelled and the press is looked up afresh.
    if (isPress(event.type)) {
        cancelGesture();
        return Verdict::lookUp;
    }
    if (isRelease(event.type)) {
        releaseGesture(event.location);
        return Verdict::swallow;
    }
    // Movement is summed from the deltas rather than taken from the pointer location. Deltas of
    // (3, 0) and (4, -2) give (7, -2). Recognition, the scroll distance and the stack selector all
    // work from this sum, so it must be updated before they are called.
    m_gesture->moved += dragMovement(event);
    const std::optional<MappingAction>& action = m_gesture->mapping.action;
    if (!action)
        return Verdict::swallow;
    // Continuous scroll and zoom are tested before m_gestureFired, because recognizing their
    // direction has already set that flag. In the opposite order the drags that should scroll or
    // zoom would be dropped.
    if (action->kind() == MappingAction::Kind::customGesture) {
        if (m_customScrollAxis)
            handleScrollDrag(event, m_customScroll,
                             *m_customScrollAxis == WheelAxis::horizontal ? ScrollAxes::horizontal
                                                                          : ScrollAxes::vertical);
        else if (m_customZoomDirection)
            handleCustomZoomDrag(event);
        else if (!m_gestureFired)
            recognizeGestureDirection(event);
        return Verdict::swallow;
    }
    const Simple kind = action->simpleActionValue();
    // An open selector takes the drags first. Opening one sets m_gestureFired back to false, so
    // without this order the same hold would go through direction recognition again.
    if ((kind == Simple::middleButtonGesture || kind == Simple::windowStackGesture) && m_stackSelectorActive)
        updateWindowStackSelection(event);
    else if (kind == Simple::horizontalScrollGesture)
        handleScrollDrag(event, m_horizontalScroll, ScrollAxes::mostlyHorizontal);
    else if (kind == Simple::fourDirectionScrollGesture)
        handleScrollDrag(event, m_fourDirectionScroll, ScrollAxes::both);
    else if (kind == Simple::windowMaximizeMinimizeGesture && m_browseSelectorActive)
        updateBrowseSelection(event);
    else if (!m_gestureFired)
        recognizeGestureDirection(event);
    return Verdict::swallow;
}

// Either shows the indicator now or starts the hold timer, replacing a pending one. For a custom
// gesture the timer does more than show the indicator: it also allows recognition to begin.
void ButtonActionsTransformer::scheduleGestureIndicator(QPointF location)
{
    cancelTimer(m_indicatorDelayTimer);
    if (showsIndicatorAtOnce(m_gesture->mapping)) {
        m_gestureHoldSatisfied = true;
        showGestureIndicator(location);
        return;
    }
    // The timer holds a weak pointer, so a pending callback neither keeps the transformer alive
    // nor touches it after destruction.
    std::weak_ptr<ButtonActionsTransformer> weak = weak_from_this();
    m_indicatorDelayTimer = m_services.scheduler.schedule(kIndicatorHoldDelay, [weak, location] {
        auto t = weak.lock();
        if (!t)
            return;
        // The hold delay has passed, so the next drag may be classified. The gesture is checked
        // first because it may be gone by the time the callback runs.
        if (t->m_gesture && t->m_gesture->mapping.action->kind() == MappingAction::Kind::customGesture)
            t->m_gestureHoldSatisfied = true;
        t->showGestureIndicator(location);
        t->m_indicatorDelayTimer = 0;
    });
}

void ButtonActionsTransformer::showGestureIndicator(QPointF location)
{
    // The conditions are tested inside the deferred call, since the gesture can end or fire before
    // it runs. Tested outside, they could let an indicator appear for a finished gesture.
    later([location](ButtonActionsTransformer& t) {
        if (!t.m_gesture || !t.m_gesture->mapping.action || t.m_gestureFired)
            return;
        t.m_services.indicator.show(t.m_gesture->mapping.action, location);
    });
}

void ButtonActionsTransformer::hideIndicatorNow()
{
    // The timer is cancelled as well as the indicator hidden; otherwise a pending delay could
    // bring the indicator back.
    cancelTimer(m_indicatorDelayTimer);
    m_services.indicator.hide();
}

// Turns the summed movement into a direction and starts what is assigned to it. It does nothing
// once m_gestureFired is set, so a hold fires one direction unless a selector opens and clears the
// flag.
void ButtonActionsTransformer::recognizeGestureDirection(const InputEvent& event)
{
    if (!m_gesture || !m_gesture->mapping.action || m_gestureFired)
        return;
    const MappingAction& action = *m_gesture->mapping.action;
    const bool custom = action.kind() == MappingAction::Kind::customGesture;
    // Movement made during the delay is still summed by the caller, so the first drag after it may
    // be recognized straight away.
    if (custom && !m_gestureHoldSatisfied)
        return;
    const QPointF v = m_gesture->moved;
    // Done before classification, so the indicator follows the pointer while the movement does not
    // yet amount to a direction.
    m_services.indicator.highlightDirection(v.x(), v.y());
    const std::optional<GestureDirection> dir = classifyGestureDirection(v.x(), v.y());
    if (!dir)
        return;
    hideIndicatorNow();
    // Set before the action is looked up or run. A missing gesture, an empty direction or a
    // failing action therefore uses up the hold too: there is no second attempt, and the release
    // does not run the click action.
    m_gestureFired = true;

    if (custom) {
        const std::optional<CustomGestureConfig> config =
            m_services.customGestures.find(action.text());
        if (!config) {
            m_log.error([&] { return QStringLiteral("Custom gesture not found: %1").arg(action.text()); });
            return;
        }
        const std::optional<MappingAction>& a = actionFor(*config, *dir);
        if (!a)
            return;
        // A wheel action is not run here. It selects a mode that later drags continue through
        // handleScrollDrag, until the gesture ends.
        if (const std::optional<bool> horizontal = wheelAxisIsHorizontal(*a)) {
            m_customScrollAxis = *horizontal ? WheelAxis::horizontal : WheelAxis::vertical;
            m_customScroll = {event.location, false, 0};
            m_log.info([&] {
                return QStringLiteral("Custom Gesture \"%1\" detected: %2 (continuous scroll)")
                    .arg(config->name(), QLatin1StringView(directionName(*dir)));
            });
        } else if (a->isSimpleAction(Simple::zoomIn) || a->isSimpleAction(Simple::zoomOut)) {
            // Having a direction is what marks the zoom as running. The began phase posted below
            // needs its ended phase, which endContinuousZoom posts for as long as this direction
            // is set.
            m_customZoomDirection = *dir;
            m_customZoomSign = a->isSimpleAction(Simple::zoomIn) ? 1.0 : -1.0;
            m_customZoomLastLocation = event.location;
            postMagnify(GesturePhase::began, 0);
            DebugLog::log(DebugLogCategory::gesture,
                          QStringLiteral("custom \"%1\" %2 -> %3 (continuous zoom)")
                              .arg(config->name(), QLatin1StringView(directionName(*dir)), actionText(*a)));
        } else if (const std::optional<QString> error = runInline(*a)) {
            DebugLog::log(
                DebugLogCategory::err,
                QStringLiteral("custom \"%1\" %2 failed action=%3 error=%4")
                    .arg(config->name(), QLatin1StringView(directionName(*dir)), actionText(*a), *error),
                true);
            m_log.error(
                [&] { return QStringLiteral("Failed to execute custom gesture action: %1").arg(*error); });
        } else {
            DebugLog::log(DebugLogCategory::gesture,
                          QStringLiteral("custom \"%1\" %2 -> %3")
                              .arg(config->name(), QLatin1StringView(directionName(*dir)), actionText(*a)));
            m_log.info([&] {
                return QStringLiteral("Custom Gesture \"%1\" detected: %2")
                    .arg(config->name(), QLatin1StringView(directionName(*dir)));
            });
        }
        // The code below reads a simple action value, so a custom gesture must not reach it.
        return;
    }

    const Simple kind = action.simpleActionValue();
    // Vertical movement opens the stack selector for the middle button and window stack gestures,
    // and sideways movement opens the browser for the maximize/minimize gesture. Their other two
    // directions run a built-in action.
    const bool vertical = *dir == GestureDirection::top || *dir == GestureDirection::bottom;
    switch (kind) {
    case Simple::windowManagementGesture:
    case Simple::sideTopButtonGesture:
    case Simple::snapWindowGesture:
        runBuiltInGestureDirection(kind, *dir);
        break;
    case Simple::middleButtonGesture:
    case Simple::windowStackGesture:
        if (vertical)
            startWindowStackSelector(*dir, event.location);
        else
            runBuiltInGestureDirection(kind, *dir);
        break;
    case Simple::windowMaximizeMinimizeGesture:
        if (vertical)
            runBuiltInGestureDirection(kind, *dir);
        else
            startWindowBrowseSelector(event.location);
        break;
    default:
        break;
    }
}

// Makes log text for an action. A custom gesture is looked up by its text and its configuration
// passed along; if it is not found, the description is made from an empty list.
QString ButtonActionsTransformer::actionText(const MappingAction& action) const
{
    if (action.kind() != MappingAction::Kind::customGesture)
        return actionDescription(action, {});
    const std::optional<CustomGestureConfig> gesture = m_services.customGestures.find(action.text());
    return actionDescription(action, gesture ? QList<CustomGestureConfig>{*gesture} : QList<CustomGestureConfig>{});
}

// Returns the error text, or nothing on success. A missing runner is reported as an error too, so
// callers have one failure path to handle.
std::optional<QString> ButtonActionsTransformer::runInline(const MappingAction& action)
{
    ActionRunner* runner = m_services.actions.runner();
    if (!runner)
        return QStringLiteral("no action executor");
    return runner->executeInline(action, m_log);
}

// Returns true if an action ran without error. A gesture without a definition or without an action
// for this direction gives false and logs nothing; a failed action is logged first. The definition
// stays in a local because the action is a reference obtained from it.
bool ButtonActionsTransformer::runBuiltInGestureDirection(Simple kind, GestureDirection direction)
{
    const std::optional<BuiltInGestureDefinition> definition = builtInGestureDefinition(kind);
    if (!definition)
        return false;
    const std::optional<MappingAction>& action = actionFor(*definition, direction);
    if (!action)
        return false;
    const QString name = definition->name();
    const QLatin1StringView dir(directionName(direction));
    if (const std::optional<QString> error = runInline(*action)) {
        DebugLog::log(
            DebugLogCategory::err,
            QStringLiteral("%1 %2 failed action=%3 error=%4").arg(name, dir, actionText(*action), *error),
            true);
        m_log.error(
            [&] { return QStringLiteral("Failed to execute %1 direction action: %2").arg(name, *error); });
        return false;
    }
    DebugLog::log(DebugLogCategory::gesture,
                  QStringLiteral("%1 %2 -> %3").arg(name, dir, actionText(*action)));
    m_log.info([&] {
        return QStringLiteral("%1 detected: %2")
            .arg(definition->name(), QLatin1StringView(directionName(direction)));
    });
    return true;
}

// The counterpart of runBuiltInGestureDirection for a release without a recognized direction.
// Having no click action is not an error: it returns false silently.
bool ButtonActionsTransformer::runBuiltInGestureClick(Simple kind)
{
    const std::optional<BuiltInGestureDefinition> definition = builtInGestureDefinition(kind);
    if (!definition || !definition->clickAction())
        return false;
    const MappingAction& click = *definition->clickAction();
    if (const std::optional<QString> error = runInline(click)) {
        DebugLog::log(DebugLogCategory::err,
                      QStringLiteral("%1 tap failed action=%2 error=%3")
                          .arg(definition->name(), actionText(click), *error),
                      true);
        m_log.error([&] {
            return QStringLiteral("Failed to execute %1 click action: %2").arg(definition->name(), *error);
        });
        return false;
    }
    DebugLog::log(DebugLogCategory::gesture,
                  QStringLiteral("%1 tap -> %2").arg(definition->name(), actionText(click)));
    m_log.info([&] { return QStringLiteral("%1 tap").arg(definition->name()); });
    return true;
}

// Ends the hold. An open selector commits its choice first; otherwise, if nothing fired, the hold
// counts as a click. There is no time limit, so a long hold without movement is a click as well.
void ButtonActionsTransformer::releaseGesture(QPointF pointer)
{
    cancelTimer(m_indicatorDelayTimer);
    if (m_stackSelectorActive) {
        const int index = m_stackSelectedIndex;
        // An index outside the list raises nothing, and the selector is just hidden.
        if (index >= 0 && index < m_stackWindows.size()) {
            // A copy is taken because the list is cleared below. The deferred dismissal likewise
            // carries its own copy of the bounds.
            const SelectorWindow window = m_stackWindows[index];
            m_services.selectors.raiseStackWindow(index);
            m_log.info([&] {
                return QStringLiteral("Window Stack Selector: raised index %1 (%2)")
                    .arg(index)
                    .arg(window.ownerName);
            });
            later([bounds = window.bounds](ButtonActionsTransformer& t) {
                t.m_services.selectors.dismissStackSelector(bounds);
            });
        } else {
            m_services.selectors.hideStackSelector();
        }
        m_stackSelectorActive = false;
        m_stackWindows.clear();
        m_stackAnchor.reset();
        // Opening the selector cleared this flag. It is set again so that the click handling below
        // does not run on top of the selector's choice.
        m_gestureFired = true;
    }
    if (m_browseSelectorActive) {
        const int index = m_browseSelectedIndex;
        if (index >= 0 && index < m_browseEntries.size()) {
            const SelectorWindow window = m_browseEntries[index];
            m_services.selectors.restoreBrowseWindow(index);
            m_log.info([&] {
                return QStringLiteral("Browse Windows Selector: raised index %1 (%2)")
                    .arg(index)
                    .arg(window.ownerName);
            });
            // A minimized window passes no target rectangle to the dismissal.
            const std::optional<QRectF> towards =
                window.isMinimized ? std::nullopt : std::optional<QRectF>(window.bounds);
            later([towards](ButtonActionsTransformer& t) {
                t.m_services.selectors.dismissBrowseOverlay(towards);
            });
        } else {
            m_services.selectors.hideBrowseOverlay();
        }
        m_browseSelectorActive = false;
        m_browseEntries.clear();
        m_gestureFired = true;
    }
    // This also covers a custom gesture dragged and released before its hold delay ended: no
    // direction was recognized, so its click action runs.
    if (!m_gestureFired) {
        const ButtonMapping& mapping = m_gesture->mapping;
        const MappingAction& action = *mapping.action;
        const qint64 button = m_gesture->button;
        // The release of the latched button is swallowed, so a plain click is posted in its place,
        // at the point of release and without modifier flags.
        const auto replay = [&](const char* what) {
            postClick(button, std::nullopt, pointer);
            m_log.info([&] {
                return QStringLiteral("%1: default action (button %2)")
                    .arg(QLatin1StringView(what))
                    .arg(button);
            });
        };
        // Tested before the kind of action, so a left button mapping gives its click back, with
        // the mapping's modifiers, whatever gesture it holds.
        if (mapping.button && *mapping.button == 0) {
            postClick(0, mapping.modifierFlags(), pointer);
            m_log.info([] { return QStringLiteral("Left button + modifier gesture: passthrough click"); });
        } else if (action.kind() == MappingAction::Kind::customGesture) {
            const std::optional<CustomGestureConfig> config =
                m_services.customGestures.find(action.text());
            if (config && config->clickAction()) {
                if (const std::optional<QString> error = runInline(*config->clickAction()))
                    m_log.error([&] {
                        return QStringLiteral("Failed to execute custom gesture click action: %1")
                            .arg(*error);
                    });
                else
                    m_log.info([&] {
                        return QStringLiteral("Custom Gesture \"%1\" click action executed")
                            .arg(config->name());
                    });
            }
        } else {
            switch (action.simpleActionValue()) {
            case Simple::windowManagementGesture:
            case Simple::windowStackGesture:
            case Simple::sideTopButtonGesture:
            case Simple::windowMaximizeMinimizeGesture:
                runBuiltInGestureClick(action.simpleActionValue());
                break;
            case Simple::middleButtonGesture:
                replay("Middle Button Gesture");
                break;
            case Simple::horizontalScrollGesture:
                // Scroll drags do not set m_gestureFired, so the active flag tells a scroll from a
                // click. A mainly vertical drag leaves this state inactive and still ends in a
                // click.
                if (!m_horizontalScroll.active)
                    replay("Horizontal Scroll Gesture");
                break;
            case Simple::fourDirectionScrollGesture:
                if (!m_fourDirectionScroll.active)
                    replay("Four Direction Scroll Gesture");
                break;
            case Simple::snapWindowGesture:
                replay("Snap Window Gesture");
                break;
            default:
                break;
            }
        }
    }
    // Comes last because the code above reads the latched mapping and the scroll states that this
    // clears.
    resetGestureState();
}

// Clears the state of the hold but neither stops the hold timer nor closes a selector on screen.
// releaseGesture and cancelGesture do both beforehand, while the flags that say a selector is open
// are still set.
void ButtonActionsTransformer::resetGestureState()
{
    m_services.indicator.hide();
    m_gesture.reset();
    m_gestureFired = false;
    m_gestureHoldSatisfied = false;
    m_horizontalScroll = {};
    m_fourDirectionScroll = {};
    m_customScroll = {};
    m_customScrollAxis.reset();
    endContinuousZoom();
    m_stackSelectorActive = false;
    m_stackWindows.clear();
    m_stackAnchor.reset();
    m_browseSelectorActive = false;
    m_browseEntries.clear();
}

// Ends the hold without running an action, raising a window or posting a click. The selectors must
// be hidden before the reset, which clears the flags tested here.
void ButtonActionsTransformer::cancelGesture()
{
    cancelTimer(m_indicatorDelayTimer);
    if (m_stackSelectorActive)
        m_services.selectors.hideStackSelector();
    if (m_browseSelectorActive)
        m_services.selectors.hideBrowseOverlay();
    resetGestureState();
}

void ButtonActionsTransformer::dropGestureForOutOfDateMode()
{
    hideIndicatorNow();
    m_gesture.reset();
    m_gestureFired = false;
    m_customScroll = {};
    m_customScrollAxis.reset();
    // A running zoom has posted its began phase, so the ended phase must follow even when the
    // gesture is dropped.
    endContinuousZoom();
}

void ButtonActionsTransformer::postClick(qint64 button, std::optional<quint64> flags, QPointF location)
{
    InputEvent press;
    press.type = mouseEventType(InputEventType::leftMouseDown, button);
    press.location = location;
    press.setIntegerField(EventField::mouseButtonNumber, button);
    // Without flags given, the event keeps those of a newly made InputEvent.
    if (flags)
        press.flags = *flags;
    // Copied from the finished press, so both halves of the click share location, button and
    // flags. The press must be posted first.
    InputEvent release = press;
    release.type = mouseEventType(InputEventType::leftMouseUp, button);
    m_services.taps.post(EventTapLocation::session, press);
    m_services.taps.post(EventTapLocation::session, release);
}

// Shared by the two scroll gestures and the wheel actions of custom gestures. The total movement
// decides whether to scroll and how fast; the movement of this one drag decides how far.
void ButtonActionsTransformer::handleScrollDrag(const InputEvent& event, ScrollDragState& state,
                                                ScrollAxes axes)
{
    if (!m_gesture || !state.lastLocation)
        return;
    const QPointF v = m_gesture->moved;
    // Compares the totals since the press, so a drag that turns mainly vertical pauses scrolling
    // even after it has begun. A total of (30, -40) stops here; (40, 30) goes on, and so does an
    // exact diagonal.
    if (axes == ScrollAxes::mostlyHorizontal && std::abs(v.y()) > std::abs(v.x()))
        return;
    const double d = buttonGesturesLength(v);
    // The distance is measured from the press, so coming back inside the threshold also pauses a
    // scroll that has already started.
    if (d < kGestureThreshold) {
        m_services.indicator.highlightDirection(v.x(), v.y());
    } else {
        // Runs on the first crossing in a hold. From then on releaseGesture no longer takes a
        // scroll gesture for a click.
        if (!state.active) {
            hideIndicatorNow();
            state.active = true;
            if (axes == ScrollAxes::mostlyHorizontal)
                m_log.info([&] {
                    return QStringLiteral("Horizontal scroll: Threshold crossed, distance=%1, threshold=%2")
                        .arg(d, 0, 'f', 2)
                        .arg(kGestureThreshold, 0, 'f', 2);
                });
        }
        // The largest distance is kept, so the speed does not drop when the pointer moves back
        // towards the press.
        state.maxDistance = std::max(state.maxDistance, d);
        const double k = scrollScale(state.maxDistance);
        const QPointF m = dragMovement(event);
        const bool horizontal = axes != ScrollAxes::vertical;
        const bool vertical = axes == ScrollAxes::vertical || axes == ScrollAxes::both;
        // Movement on an axis that is not served becomes zero, and a drag with nothing else in it
        // posts no event.
        const double mx = horizontal ? m.x() : 0;
        const double my = vertical ? m.y() : 0;
        // The content follows the pointer; the wheel action of a custom gesture only picks the axis.
        if (std::abs(mx) > 0.001 || std::abs(my) > 0.001) {
            if (axes == ScrollAxes::mostlyHorizontal)
                m_log.info([&] {
                    return QStringLiteral("Horizontal scroll: POSTING SCROLL - distance=%1, "
                                          "movementDeltaX=%2, scrollAmount=%3")
                        .arg(d, 0, 'f', 2)
                        .arg(mx, 0, 'f', 2)
                        .arg(-mx * k, 0, 'f', 2);
                });
            // The vertical amount is passed first. With k = 2.0 and both axes served, a movement
            // of (3, -1) gives 2 vertically and -6 horizontally.
            m_services.taps.post(EventTapLocation::session, makePointScrollEvent(-my * k, -mx * k));
        }
    }
    state.lastLocation = event.location;
}

void ButtonActionsTransformer::handleCustomZoomDrag(const InputEvent& event)
{
    if (!m_customZoomDirection || !m_customZoomLastLocation)
        return;
    const QPointF delta = dragMovement(event);
    m_customZoomLastLocation = event.location;
    // Movement along the direction that started the zoom counts as positive, and moving back
    // reverses it. With zoomIn on top, a delta y of -10 gives e = 10 and a magnification of 0.05;
    // with zoomOut it is -0.05.
    double e = 0;
    switch (*m_customZoomDirection) {
    case GestureDirection::top:
        e = -delta.y();
        break;
    case GestureDirection::bottom:
        e = delta.y();
        break;
    case GestureDirection::left:
        e = -delta.x();
        break;
    case GestureDirection::right:
        e = delta.x();
        break;
    }
    if (std::abs(e) > 0.001)
        postMagnify(GesturePhase::changed, e * 0.005 * m_customZoomSign);
}

// Posts the ended phase if a zoom is running. The direction is cleared afterwards, so a further
// call posts nothing.
void ButtonActionsTransformer::endContinuousZoom()
{
    if (m_customZoomDirection)
        postMagnify(GesturePhase::ended, 0);
    m_customZoomDirection.reset();
    m_customZoomSign = 1.0;
    m_customZoomLastLocation.reset();
}

void ButtonActionsTransformer::postMagnify(GesturePhase phase, double magnification)
{
    GestureEvent::magnify(phase, magnification).post(m_services.taps, EventTapLocation::session);
}

void ButtonActionsTransformer::startWindowStackSelector(GestureDirection direction, QPointF location)
{
    QList<SelectorWindow> windows = m_services.selectors.stackWindows();
    // With no windows the gesture stays marked as fired, so the later release does not turn into a
    // click.
    if (windows.isEmpty())
        return;
    const int n = int(windows.size());
    // The downward direction starts at the last window, and the upward one at the second, index 1.
    // With five windows that is 4 or 1; a single window gives 0 either way.
    const int initial = direction == GestureDirection::bottom || n < 2 ? n - 1 : 1;
    m_stackWindows = std::move(windows);
    m_stackInitialSelectedIndex = m_stackSelectedIndex = initial;
    // Steps are counted from the movement already made at this point, so the stretch that opened
    // the selector does not shift the selection.
    m_stackAnchor = m_gesture->moved;
    m_stackSelectorActive = true;
    m_gestureFired = false;
    hideIndicatorNow();
    later([initial, location](ButtonActionsTransformer& t) {
        t.m_services.selectors.showStackSelector(initial, location);
    });
}

void ButtonActionsTransformer::startWindowBrowseSelector(QPointF location)
{
    QList<SelectorWindow> entries = m_services.selectors.browseWindows(location);
    // Browsing needs at least two entries. With fewer, the gesture stays fired and the release
    // does nothing more.
    if (entries.size() < 2)
        return;
    // Starts on the first window that is not minimized, or on the last entry if they all are. For
    // minimized, open, minimized the result is 1; for three minimized windows it is 2.
    int initial = int(entries.size()) - 1;
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries[i].isMinimized) {
            initial = i;
            break;
        }
    }
    m_browseEntries = std::move(entries);
    m_browseSelectedIndex = initial;
    m_browseSelectorActive = true;
    m_gestureFired = false;
    hideIndicatorNow();
    later([initial, location](ButtonActionsTransformer& t) {
        t.m_services.selectors.showBrowseOverlay(initial, location);
        // The gesture may have ended before this deferred call ran, and then there is no selection
        // left to move.
        if (!t.m_browseSelectorActive)
            return;
        // The pointer is where the drag that opened the browser left it; the drags after it
        // move the selection on.
        const std::optional<int> nearest = t.m_services.selectors.nearestBrowseCard(location.x());
        if (nearest && *nearest != initial) {
            t.m_browseSelectedIndex = *nearest;
            t.m_services.selectors.setBrowseSelection(*nearest);
        }
    });
}

// Moves the selection one window per step of vertical movement since the selector opened, counted
// from the initial index. Moving up raises the index, and the list wraps at both ends.
void ButtonActionsTransformer::updateWindowStackSelection(const InputEvent& event)
{
    if (!m_stackAnchor || m_stackWindows.isEmpty())
        return;
    const int n = int(m_stackWindows.size());
    // std::round takes halves away from zero.
    const int steps = int(std::round((m_gesture->moved.y() - m_stackAnchor->y()) / -kWindowStackStepSize));
    // The remainder keeps the sign of the dividend, so it lies above -n and adding n once is
    // enough. With five windows, a start at 1 and three steps down, 1 - 3 = -2 becomes 3.
    int index = (m_stackInitialSelectedIndex + steps) % n;
    if (index < 0)
        index += n;
    if (index == m_stackSelectedIndex)
        return;
    m_stackSelectedIndex = index;
    later([index](ButtonActionsTransformer& t) { t.m_services.selectors.setStackSelection(index); });
}

// Goes by the pointer's horizontal position on the screen, unlike the stack selector, which counts
// movement. No nearest card leaves the selection as it is.
void ButtonActionsTransformer::updateBrowseSelection(const InputEvent& event)
{
    if (m_browseEntries.isEmpty())
        return;
    const std::optional<int> index = m_services.selectors.nearestBrowseCard(event.location.x());
    if (!index || *index == m_browseSelectedIndex)
        return;
    // Stored at once, while the overlay is updated later, so a release in between still uses the
    // new choice. A negative index is not sent to the overlay, and releaseGesture then restores no
    // window.
    m_browseSelectedIndex = *index;
    later([index = *index](ButtonActionsTransformer& t) {
        if (index >= 0)
            t.m_services.selectors.setBrowseSelection(index);
    });
}
