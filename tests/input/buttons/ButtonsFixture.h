/*
 * Runs the button actions inside a simulated pipeline and turns the results into short strings
 * that tests can compare. run feeds events one by one and returns what came out, while actions,
 * indicator calls and selector calls gather in the recorders' own lists. Those lists are not
 * cleared between runs, so a test reads totals since construction. Member order matters, because
 * the pipeline and its services are built over the recorders and settings declared before them.
 * The free functions at the end make the mouse events that tests feed in.
 */
#pragma once

#include "input/EventPipelineHarness.h"

#include "input/buttons/ButtonActionsTransformer.h"
#include "input/buttons/ButtonEventTypes.h"
#include "input/buttons/GestureIndicator.h"
#include "ui/state/SettingsState.h"
#include "events/MouseButtons.h"
#include "input/gestureevents/GestureEvent.h"
#include "platform/events/sim/SimEvents.h"
#include "json/JsonWriter.h"

#include <QStringList>

#include <set>
#include <string>
#include <vector>

// The button actions in the running pipeline over the simulated platform, with the action
// executor, the indicator and the window selectors replaced by recorders.
struct ButtonsFixture {
    // Records what ran; inline runs of the actions in `failing` fail.
    class Runner final : public ActionRunner {
    public:
        // A simple action by its configuration text, any other as its compact JSON.
        static std::string text(const MappingAction& action)
        {
            // A simple action is written as a quoted JSON string, so the first and last characters
            // are cut off to leave launchpad. An object starts with a brace and stays whole.
            std::string json = JsonWriter::write(action.toJson()).toStdString();
            return json.starts_with('"') ? json.substr(1, json.size() - 2) : json;
        }
        void execute(const MappingAction& action, const EventLog&) override { ran.push_back(text(action)); }
        std::optional<QString> executeInline(const MappingAction& action, const EventLog&) override
        {
            // Recorded before the failure check, so a refused action still shows in ran and can be
            // told from one that was never tried. A returned text means failure, nullopt success.
            ran.push_back(text(action));
            if (failing.contains(ran.back()))
                return QStringLiteral("refused");
            return std::nullopt;
        }
        std::vector<std::string> ran;
        std::set<std::string> failing;
    };

    class Indicator final : public GestureIndicator {
    public:
        void show(const std::optional<MappingAction>&, QPointF point) override
        {
            calls.push_back(QStringLiteral("show %1,%2").arg(point.x()).arg(point.y()).toStdString());
        }
        void highlightDirection(double dx, double dy) override { lastHighlight = QPointF(dx, dy); }
        void hide() override { ++hides; }
        std::vector<std::string> calls;
        std::optional<QPointF> lastHighlight;
        int hides = 0;
    };

    // Both selectors write to one list, so their calls keep their order. Asking for the windows or
    // for the nearest card is not logged; only calls that show, change or close something are.
    class Selectors final : public WindowSelectors {
    public:
        QList<SelectorWindow> stackWindows() override { return windows; }
        void showStackSelector(int index, QPointF) override { log("stack show", index); }
        void setStackSelection(int index) override { log("stack select", index); }
        void raiseStackWindow(int index) override { log("stack raise", index); }
        void dismissStackSelector(QRectF) override { calls.push_back("stack dismiss"); }
        void hideStackSelector() override { calls.push_back("stack hide"); }
        QList<SelectorWindow> browseWindows(QPointF) override { return windows; }
        void showBrowseOverlay(int index, QPointF) override { log("browse show", index); }
        std::optional<int> nearestBrowseCard(double x) const override
        {
            // Cards are 100 points wide, so 530 gives 5 and 99 gives 0; a negative x has no card.
            // The index is not limited to the windows present.
            return x < 0 ? std::nullopt : std::optional<int>(int(x) / 100);
        }
        void setBrowseSelection(int index) override { log("browse select", index); }
        void restoreBrowseWindow(int index) override { log("browse restore", index); }
        void dismissBrowseOverlay(std::optional<QRectF> towards) override
        {
            calls.push_back(towards ? "browse dismiss towards" : "browse dismiss fading");
        }
        void hideBrowseOverlay() override { calls.push_back("browse hide"); }

        void log(const char* what, int index)
        {
            calls.push_back(std::string(what) + " " + std::to_string(index));
        }
        QList<SelectorWindow> windows;
        std::vector<std::string> calls;
    };

    // `mappings`: the JSON array of the scheme's button mappings.
    explicit ButtonsFixture(const char* mappings)
    {
        // Member initialisers have already run, so the factory is filled before the schemes are
        // set.
        pipeline.actions.registerRunner(&runner);
        pipeline.setSchemes(
            QStringLiteral(R"([{"buttons": {"mappings": %1}}])").arg(QLatin1String(mappings)));
    }

    // Feeds the events, lets the main queue run, and answers what reached the applications. A
    // drag that names no movement moved from the last mouse event's place to its own, as a
    // device's drag does.
    std::vector<std::string> run(const std::vector<InputEvent>& events)
    {
        std::vector<std::string> out;
        for (InputEvent e : events) {
            using namespace ButtonEventTypes;
            if (isPress(e.type) || isRelease(e.type) || isDrag(e.type)) {
                // A press at (100, 100) and a bare drag to (120, 100) give a movement of (20, 0).
                // A drag that brings its own mouseDeltaX keeps it. The event is a copy, so the
                // caller's stays as it was.
                if (isDrag(e.type) && !e.fields().contains(EventField::mouseDeltaX)) {
                    e.setDoubleField(EventField::mouseDeltaX, e.location.x() - m_pointer.x());
                    e.setDoubleField(EventField::mouseDeltaY, e.location.y() - m_pointer.y());
                }
                // Kept across calls, so a drag in a later run is measured from where the last
                // mouse event was.
                m_pointer = e.location;
            }
            for (const InputEvent& d : pipeline.run({e}))
                out.push_back(describe(d));
            // Runs what the event queued, such as the start of a repeat, without moving virtual
            // time forward.
            pipeline.sim.scheduler.advance(std::chrono::milliseconds(0));
        }
        return out;
    }

    // Flags appear in hexadecimal, only for button events and only when set. Scrolls give axis 1,
    // the vertical one, before axis 2.
    static std::string describe(const InputEvent& e)
    {
        const auto button = [&] { return std::to_string(e.integerField(EventField::mouseButtonNumber)); };
        std::string flags =
            e.flags ? QStringLiteral(" flags=%1").arg(e.flags, 0, 16).toStdString() : std::string();
        switch (e.type) {
        case InputEventType::leftMouseDown:
        case InputEventType::rightMouseDown:
        case InputEventType::otherMouseDown:
            return "down " + button() + flags;
        case InputEventType::leftMouseUp:
        case InputEventType::rightMouseUp:
        case InputEventType::otherMouseUp:
            return "up " + button() + flags;
        case InputEventType::leftMouseDragged:
        case InputEventType::rightMouseDragged:
        case InputEventType::otherMouseDragged:
            return "drag " + button() + flags;
        case InputEventType::keyDown:
            return "key down " + std::to_string(e.integerField(EventField::keyboardKeycode));
        case InputEventType::keyUp:
            return "key up " + std::to_string(e.integerField(EventField::keyboardKeycode));
        case InputEventType::scrollWheel:
            return QStringLiteral("scroll %1,%2")
                .arg(e.doubleField(EventField::scrollPointDeltaAxis1), 0, 'f', 2)
                .arg(e.doubleField(EventField::scrollPointDeltaAxis2), 0, 'f', 2)
                .toStdString();
        case InputEventType::gesture:
            return QStringLiteral("magnify %1 %2")
                .arg(e.integerField(GestureField::phase))
                .arg(e.doubleField(GestureField::magnification), 0, 'f', 3)
                .toStdString();
        default:
            return "type " + std::to_string(quint32(e.type));
        }
    }

    Runner runner;
    Indicator indicator;
    Selectors selectors;
    SettingsState settings;
    // Empty until built assigns it. The lambda below reads it through this at the time of the
    // call, so a slot can be made only after that, and a copied or moved fixture would still point
    // at the old object.
    TransformerFactory factory;
    EventPipelineHarness pipeline{[this](const ChainSlot& slot) { return factory(slot); }};
    ButtonActionsServices services = pipeline.buttonServices(settings, indicator, selectors);
    QPointF m_pointer{100, 100};
    // Declared last: built over the members above.
    bool built = (factory = pipeline.programTransformers(&services), true);
};

// A press, drag or release of `button` at `at`.
inline InputEvent mouse(InputEventType kind, qint64 button, QPointF at = {100, 100}, quint64 flags = 0)
{
    // The helpers below pass the left-button kind, and mouseEventType picks the type that fits the
    // button number.
    return simEvent(SimMouseEvent{
        .type = mouseEventType(kind, button), .button = button, .location = at, .flags = flags});
}
inline InputEvent press(qint64 button, QPointF at = {100, 100}, quint64 flags = 0)
{
    return mouse(InputEventType::leftMouseDown, button, at, flags);
}
// Carries neither flags nor movement; ButtonsFixture::run fills in the movement.
inline InputEvent drag(qint64 button, QPointF at)
{
    return mouse(InputEventType::leftMouseDragged, button, at);
}
inline InputEvent release(qint64 button, QPointF at = {100, 100}, quint64 flags = 0)
{
    return mouse(InputEventType::leftMouseUp, button, at, flags);
}
