#pragma once

#include "base/Scheduler.h"
#include "base/Subscription.h"
#include "config/schemes/ButtonMapping.h"
#include "input/buttons/WindowSelectors.h"
#include "input/chain/EventTransformer.h"
#include "events/EventLog.h"
#include "input/gestureevents/GestureEvent.h"
#include "platform/keyrepeat/KeyRepeat.h"

#include <QList>
#include <QPointF>

#include <atomic>
#include <memory>
#include <optional>

class ActionRunnerSlot;
class EventTaps;
class GestureIndicator;
class KeyRepeatSettings;
class PreferenceFlag;
class PublishedCustomGestures;
class ButtonRecording;

// What the button actions work with. Everything must outlive the transformers built over it.
struct ButtonActionsServices {
    EventTaps& taps;         // replayed clicks, wheel scrolls and pinches, at the session
    Scheduler& scheduler;    // timers, and the main-queue turns that run mapped actions
    // Read where the chain runs: with an input thread, values the main thread published.
    const KeyRepeatSettings& keyRepeat;
    const PreferenceFlag& forceOutOfDateMode;
    const PublishedCustomGestures& customGestures;
    const ButtonRecording& recording;
    const ActionRunnerSlot& actions;
    GestureIndicator& indicator;
    WindowSelectors& selectors;
};

enum class GestureDirection : quint8 { top, bottom, left, right };

// The direction of a drag (dx, dy from the press point, y downward): none below 14 points and
// inside the 30-degree dead zones around the diagonals; each direction's sector reaches 30
// degrees either side of its axis, bounds included.
std::optional<GestureDirection> classifyGestureDirection(double dx, double dy);

// Turns mouse buttons, keys and wheel directions into the actions of the scheme's button
// mappings, and runs the held-button gestures.
//
// Contract:
// - The mapping that matches is the last one in the list; while Super or Shift is held no
//   left-button, key or wheel mapping matches.
// - Mapped actions never run inside transform(): they run on a later main-queue turn. The
//   direction and click actions of gestures run inline.
// - A repeating action repeats at the desktop's key-repeat timing until the next event this
//   transformer handles; a repeat never outlives that event, even when the action's turn
//   comes after it.
// - Must be made with std::make_shared: timers hold it weakly, queued actions strongly.
class ButtonActionsTransformer final : public EventTransformer,
                                       public std::enable_shared_from_this<ButtonActionsTransformer> {
public:
    static constexpr const char* kLogCategory = "ButtonActions";
    static constexpr double kGestureThreshold = 14;
    static constexpr double kWindowStackStepSize = 34;
    static constexpr std::chrono::milliseconds kIndicatorHoldDelay{150};
    static constexpr std::chrono::milliseconds kScrollWheelResetTimeout{200};

    ButtonActionsTransformer(QList<ButtonMapping> mappings, const ButtonActionsServices& services,
                             EventLog log);
    ~ButtonActionsTransformer() override;

    InputEvent* transform(InputEvent& event, EventFacts& facts) override;
    void forgetPresses() override;
    const char* name() const override { return "ButtonActionsTransformer"; }

    // For tests: whether a gesture is latched, and whether a repeat timer is armed.
    bool gestureLatched() const { return m_gesture.has_value(); }
    bool repeatArmed() const { return m_repeatTimer != 0; }

private:
    enum class Verdict { pass, swallow, lookUp };

    struct ScrollDragState {
        std::optional<QPointF> lastLocation;
        bool active = false;
        double maxDistance = 0;
    };
    struct LatchedGesture {
        QPointF start;  // the pointer at the press, where the indicator shows
        ButtonMapping mapping;
        qint64 button = 0;
        // The gesture's vector: the drags' movement added up since the press. Never taken from
        // the events' locations, which may come from another source than the movement.
        QPointF moved;
    };
    enum class WheelAxis : quint8 { vertical, horizontal };
    // Which movement a scroll drag turns into wheel scrolling; mostlyHorizontal scrolls
    // horizontally and ignores drags more vertical than horizontal from the press point.
    enum class ScrollAxes : quint8 { vertical, horizontal, both, mostlyHorizontal };

    const ButtonMapping* matchingMapping(const InputEvent& event) const;
    InputEvent* actionPath(InputEvent& event, EventFacts& facts, const ButtonMapping& mapping);
    void queueAction(const MappingAction& action, bool repeat, KeyRepeatTiming timing);
    void executeWithRepeat(const MappingAction& action, bool repeat, KeyRepeatTiming timing, quint64 armedAt);
    void armRepeat(const MappingAction& action, KeyRepeatTiming timing, std::chrono::milliseconds after);
    void runMapped(const MappingAction& action);
    void cancelTimer(Scheduler::TimerId& id);
    void restartScrollWheelResetTimer();

    // Gestures.
    void latchGesture(const InputEvent& event, const ButtonMapping& mapping);
    Verdict handleLatchedGestureEvent(const InputEvent& event);
    void scheduleGestureIndicator(QPointF location);
    void showGestureIndicator(QPointF location);
    void recognizeGestureDirection(const InputEvent& event);
    bool runBuiltInGestureDirection(MappingAction::SimpleAction kind, GestureDirection direction);
    bool runBuiltInGestureClick(MappingAction::SimpleAction kind);
    std::optional<QString> runInline(const MappingAction& action);
    // The action's one-line text for the debug log.
    QString actionText(const MappingAction& action) const;
    void hideIndicatorNow();
    // `pointer`: where the release happened, where a replayed click goes.
    void releaseGesture(QPointF pointer);
    void resetGestureState();
    void cancelGesture();
    void dropGestureForOutOfDateMode();
    void postClick(qint64 button, std::optional<quint64> flags, QPointF location);

    // Continuous modes.
    void handleScrollDrag(const InputEvent& event, ScrollDragState& state, ScrollAxes axes);
    void handleCustomZoomDrag(const InputEvent& event);
    void endContinuousZoom();
    void postMagnify(GesturePhase phase, double magnification);

    // Selectors.
    // `location`: the pointer, where the panel shows.
    void startWindowStackSelector(GestureDirection direction, QPointF location);
    void startWindowBrowseSelector(QPointF location);
    void updateWindowStackSelection(const InputEvent& event);
    void updateBrowseSelection(const InputEvent& event);
    void later(std::function<void(ButtonActionsTransformer&)> work);

    QList<ButtonMapping> m_mappings;
    ButtonActionsServices m_services;
    EventLog m_log;

    Scheduler::TimerId m_repeatTimer = 0;
    // Counts the handled events; a queued repeating action arms its repeat only when no
    // handled event came after the one that queued it.
    quint64 m_handledEvents = 0;

    std::optional<LatchedGesture> m_gesture;
    bool m_gestureFired = false;
    bool m_gestureHoldSatisfied = false;
    Scheduler::TimerId m_indicatorDelayTimer = 0;

    ScrollDragState m_horizontalScroll;
    ScrollDragState m_fourDirectionScroll;
    ScrollDragState m_customScroll;
    std::optional<WheelAxis> m_customScrollAxis;
    std::optional<GestureDirection> m_customZoomDirection;
    double m_customZoomSign = 1.0;
    std::optional<QPointF> m_customZoomLastLocation;

    bool m_stackSelectorActive = false;
    QList<SelectorWindow> m_stackWindows;
    int m_stackSelectedIndex = 0;
    int m_stackInitialSelectedIndex = 0;
    std::optional<QPointF> m_stackAnchor;  // the gesture's vector when the panel opened
    bool m_browseSelectorActive = false;
    QList<SelectorWindow> m_browseEntries;
    int m_browseSelectedIndex = 0;

    std::optional<QPointF> m_lastScrollWheelLocation;
    Scheduler::TimerId m_scrollWheelResetTimer = 0;
};
