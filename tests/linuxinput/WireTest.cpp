// What applications receive: kernel frames from devices are read by the translation, run
// through the program's chain over the simulated stream, and written by the output encoder;
// the table compares the kernel events each output device gets.
#include "input/EventPipelineHarness.h"
#include "input/buttons/ButtonRecording.h"
#include "input/buttons/GestureIndicator.h"
#include "input/gestureevents/GestureEvent.h"
#include "keys/KeyCodes.h"
#include "platform/evdev/linux/EvdevDevices.h"
#include "platform/evdev/linux/EvdevTranslation.h"
#include "platform/hid/linux/LinuxHidEventSystem.h"
#include "platform/targets/InputTargets.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <limits>
#include <map>
#include <memory>

namespace {

// Drives kernel-style frames and posted events through the whole chain and checks the exact kernel
// events that come out. A table row becomes a Wire of its own, whose feed() turns steps into
// records: device frames go through a translator and the pipeline, posted events through the
// simulated event taps. Both paths meet in one encoder, and its frames are flattened into strings
// for comparison. Within a Wire the translators share one modifier state and the encoder lives
// across steps, so the order of steps matters. Two further tests cover a held-button gesture and
// the motion factor of a device without acceleration.
constexpr quint64 kMouse = 1;
// Device ids double as output numbers, so what this keyboard writes appears in the expected
// strings as "2". Zero is left free, because a posted step carries it as its device.
constexpr quint64 kKeyboard = 2;
constexpr quint64 kSecondKeyboard = 3;
// The process id that device records are aimed at. The constructor registers it as "firefox", so
// an application lookup for these records has an answer.
constexpr qint32 kBrowser = 900;
// The largest value a kernel event can carry, used to show that scaling and adding up saturate
// instead of wrapping round to the opposite direction.
constexpr qint32 kMax = std::numeric_limits<qint32>::max();

// Values follow the kernel's convention: 1 is a press, 0 a release and 2 a repeat.
input_event key(quint16 code, qint32 value)
{
    return makeInputEvent(EV_KEY, code, value);
}
// Wheel rows use two codes for the same turn: REL_WHEEL counts whole notches, while
// REL_WHEEL_HI_RES counts 120 to a notch.
input_event rel(quint16 code, qint32 value)
{
    return makeInputEvent(EV_REL, code, value);
}

// One step of a row: a frame from a device, or an event the program posts (as its actions do).
struct Step {
    quint64 device = 0;  // 0: `posted` is posted at the session location
    std::vector<input_event> frame;
    std::optional<InputEvent> posted;
};
// The frame is given without its closing report, which feed() appends, so a row lists only the
// events that matter to it.
Step from(quint64 device, std::vector<input_event> frame)
{
    return {device, std::move(frame), std::nullopt};
}
// A posted step has device 0 and no frame; feed() takes the posted path because the event is
// present, not because the device is 0.
Step post(InputEvent event)
{
    return {0, {}, std::move(event)};
}
// The flags are assigned over whatever the new event had, so 0 states outright that the keystroke
// wants no modifier. The rows with shift held depend on that.
InputEvent keystroke(quint16 keyCode, bool down, quint64 flags)
{
    InputEvent event = makeKeyboardEvent(keyCode, down);
    event.flags = flags;
    return event;
}
// Works on its own copy of the event. The mark is what makes the output a repeat: the press of C
// comes out as value 1, the marked one as value 2.
InputEvent repeated(InputEvent event)
{
    event.setIntegerField(EventField::keyboardAutorepeat, 1);
    return event;
}
// What smooth scrolling posts when a glide arrived.
InputEvent glideEnd()
{
    // No distance is scrolled here; only the ended phase tells the encoder that the glide is over
    // and that a modifier it let go of may go down again.
    InputEvent event = makePointScrollEvent(0, 0);
    event.setIntegerField(EventField::scrollMomentumPhase, kScrollMomentumEnded);
    return event;
}
// Takes just the first event of the gesture, so a row can post one phase at a time. The amount is
// the change of that step, not a running total.
InputEvent magnify(GesturePhase phase, double amount)
{
    return GestureEvent::magnify(phase, amount).events()[0];
}

// Records the actions the chain ran.
class RecordingRunner final : public ActionRunner {
public:
    // Nothing is carried out: the action is copied into the list, in order, so a test can check
    // both which actions ran and how many times.
    void execute(const MappingAction& action, const EventLog&) override { ran.push_back(action); }
    std::vector<MappingAction> ran;
};

// The button mappings ask this service whether a button is being recorded; the constant false lets
// them act on presses as in normal use.
class NotRecording final : public ButtonRecording {
public:
    bool recording() const override { return false; }
};

// The devices, the program's chain and the outputs, joined as the backend joins them.
class Wire {
public:
    struct Options {
        // Scales what device steps write. Posted steps are encoded with 1, whatever is set here.
        double gain = 1;
        bool buttonActions = false;  // the chain runs the scheme's button mappings
        // Where the display says the pointer is (X11's target lookup): every record that
        // reaches the chain is placed there. None: the records are where the reader put them.
        std::optional<QPointF> pointer;
    };
    explicit Wire(const char* schemes, double gain = 1) : Wire(schemes, Options{.gain = gain}) {}
    Wire(const char* schemes, Options options) : m_gain(options.gain), m_options(options)
    {
        // The mappings' actions end in this runner, so a gesture leaves an entry in its list.
        pipeline.actions.registerRunner(&runner);
        pipeline.processes.processes[kBrowser] = {QStringLiteral("firefox")};
        pipeline.setSchemes(QString::fromUtf8(schemes));
        // Each id gets both a pipeline device and a translator. feed() looks the translator up
        // with at(), which throws for an id that is not in this list.
        for (quint64 device : {kMouse, kKeyboard, kSecondKeyboard}) {
            pipeline.connect(device, {{"VendorID", 0x46d},
                                      {"ProductID", int(0xc000 + device)},
                                      {"Product", QStringLiteral("Device %1").arg(device)}});
            // The translators all get the same modifier state, which is how shift pressed on a
            // keyboard changes a wheel notch from the mouse. m_modifiers is declared before
            // m_translators and therefore outlives them.
            m_translators[device] = std::make_unique<EvdevTranslator>(&m_modifiers, device);
        }
    }

    // The kernel events written, as "output:code=value" (the posted events' device is "P",
    // a frame's end ";").
    QStringList feed(const std::vector<Step>& steps)
    {
        // For example, left control pressed on keyboard 2 is written as "2:29=1" followed by ";".
        // Steps that cause no output add nothing to the list.
        QStringList written;
        for (const Step& step : steps) {
            std::vector<InputEvent> records;
            if (step.posted) {
                // The list of delivered events grows over the whole life of the Wire. Remembering
                // its size before posting picks out only what this post delivered; otherwise
                // earlier events would be encoded again.
                const std::size_t before = pipeline.sim.eventTaps.delivered.size();
                pipeline.sim.eventTaps.post(EventTapLocation::session, *step.posted);
                records.assign(pipeline.sim.eventTaps.delivered.begin() + qsizetype(before),
                               pipeline.sim.eventTaps.delivered.end());
            } else {
                std::vector<input_event> frame = step.frame;
                // A sync report closes a kernel frame, so it is added to the copy before the
                // translator reads it.
                frame.push_back(makeInputEvent(EV_SYN, SYN_REPORT, 0));
                std::vector<InputEvent> read;
                m_translators.at(step.device)->translate(frame.data(), frame.size(), read);
                for (InputEvent& event : read) {
                    event = fromDevice(event, step.device);
                    // Tells the encoder which output the record belongs to. Without it, the loop
                    // below would take the record for a posted one and it would come out under
                    // "P".
                    event.setIntegerField(EvdevField::output, qint64(step.device));
                    event.setTargetProcessId(kBrowser);
                    // Without a pointer the records keep the position they already have. With one,
                    // they all get the same place, drags included, so only their movement fields
                    // can tell how far the mouse went.
                    if (m_options.pointer)
                        annotateWithTargets({.known = true,
                                             .pointerX = m_options.pointer->x(),
                                             .pointerY = m_options.pointer->y()},
                                            event);
                }
                // The whole frame goes through in one call, so events that arrived together, such
                // as the two wheels of a diagonal notch, stay together.
                records = pipeline.run(read);
            }
            // What the program posted carries no output of its own.
            for (InputEvent& record : records)
                if (!record.fields().contains(EvdevField::output))
                    record.setIntegerField(EvdevField::output, qint64(kPostedOutput));
            std::vector<EvdevOutputs::Frame> frames;
            // A device step can also yield records for other outputs: a wheel notch from mouse 1
            // may first release shift on output 2, or send zoom keys on "P". The gain applies to
            // device steps alone.
            m_outputs.encode(records, step.device, frames, step.device ? m_gain : 1);
            for (const EvdevOutputs::Frame& frame : frames) {
                // The label comes from the frame's own output, not from the device of the step,
                // since the two can differ.
                const QString output =
                    frame.output == kPostedOutput ? QStringLiteral("P") : QString::number(frame.output);
                // Only code and value are written, not the event type; a sync event becomes the
                // bare ";" that ends a frame.
                for (const input_event& e : frame.events)
                    written << (e.type == EV_SYN
                                    ? QStringLiteral(";")
                                    : QStringLiteral("%1:%2=%3").arg(output).arg(e.code).arg(e.value));
            }
        }
        return written;
    }

    // The callback reads m_options and m_buttons when it is called. Both are declared further down
    // and so are built after the pipeline; it must not run before they exist.
    EventPipelineHarness pipeline{[this](const ChainSlot& slot) {
        // A null pointer leaves the button mappings' services out, so rows of the table run
        // without them and only the gesture test asks for them.
        return pipeline.programTransformers(m_options.buttonActions ? &m_buttons : nullptr)(slot);
    }};
    RecordingRunner runner;

private:
    NotRecording m_recording;
    NoGestureIndicator m_indicator;
    NoWindowSelectors m_selectors;
    // Built from the pipeline and the three members above, which have to stay declared before it
    // because members are initialised in the order of declaration.
    ButtonActionsServices m_buttons = pipeline.buttonServices(m_recording, m_indicator, m_selectors);
    double m_gain;
    Options m_options;
    EvdevModifiers m_modifiers;
    std::map<quint64, std::unique_ptr<EvdevTranslator>> m_translators;
    // Kept for the life of the Wire because it remembers held keys and wheel remainders. With
    // control down on keyboards 2 and 3, the press is written once on 2, and the release also
    // comes out on 2, but only after both have let go.
    EvdevOutputs m_outputs;
};

// Must build exactly the text that feed() writes, since the two are compared as strings: k("P",
// KEY_C, 2) gives "P:46=2".
QString k(const char* output, quint16 code, qint32 value)
{
    return QStringLiteral("%1:%2=%3").arg(QLatin1String(output)).arg(code).arg(value);
}
const QString end = QStringLiteral(";");

// The gain comes last with a default, so a row names it only when it needs something other than 1.
struct WireCase {
    // Says what the row expects and is printed when the comparison fails.
    const char* fault;
    const char* schemes;
    // Steps run in order on one Wire, so a modifier pressed in the first is still held in the
    // later ones until a step releases it.
    std::vector<Step> steps;
    // Wheel figures follow from 120 to a notch. Three lines a notch give 360 with 3 clicks, while
    // a quarter notch of 30 gives 90 and no click, being short of 120. The cap of 6000 is 50
    // notches.
    QStringList written;
    // With 1.5, a move of 2 comes out as 3. The maximal move before it would pass the integer
    // range and is written as the maximum, leaving no excess behind for the next move.
    double gain = 1;
};

// The modifier rows share one rule. A modifier the event names but nobody holds is pressed on "P"
// around it. One the user holds but the event does not want is released on the keyboard's own
// output and pressed again afterwards, unless the user has let go of it meanwhile.
TEST(Wire, WhatApplicationsReceive)
{
    // Two rows rest on sums. In the glide, 25 points make 60 units, so the second step reaches 120
    // and adds a click. In the pinch, 0.05 + 0.1 + 0.1 makes 0.25: one step in, 0.05 carried. Then
    // -0.45 leaves -0.4, which is two steps out. After the next pinch begins, 0.15 is too little
    // for a step.
    const WireCase cases[] = {
        {"a keystroke holds the modifiers its flags name from its press to its release, repeats included",
         "[]",
         {post(keystroke(KeyCode::ansiC, true, EventFlags::control)),
          post(repeated(keystroke(KeyCode::ansiC, true, EventFlags::control))),
          post(keystroke(KeyCode::ansiC, false, EventFlags::control))},
         {k("P", KEY_LEFTCTRL, 1), end, k("P", KEY_C, 1), end, k("P", KEY_C, 2), end, k("P", KEY_C, 0), end,
          k("P", KEY_LEFTCTRL, 0), end}},
        {"a modifier the user holds and the keystroke does not name is let go once around it",
         "[]",
         {from(kKeyboard, {key(KEY_LEFTCTRL, 1)}), post(keystroke(KeyCode::ansiZ, true, EventFlags::command)),
          post(keystroke(KeyCode::ansiZ, false, EventFlags::command))},
         {k("2", KEY_LEFTCTRL, 1), end, k("2", KEY_LEFTCTRL, 0), end, k("P", KEY_LEFTMETA, 1), end,
          k("P", KEY_Z, 1), end, k("P", KEY_Z, 0), end, k("P", KEY_LEFTMETA, 0), end, k("2", KEY_LEFTCTRL, 1),
          end}},
        {"shift held for a keystroke without it stays up for the whole key",
         "[]",
         {from(kKeyboard, {key(KEY_LEFTSHIFT, 1)}), post(keystroke(KeyCode::ansiV, true, 0)),
          post(keystroke(KeyCode::ansiV, false, 0))},
         {k("2", KEY_LEFTSHIFT, 1), end, k("2", KEY_LEFTSHIFT, 0), end, k("P", KEY_V, 1), end, k("P", KEY_V, 0),
          end, k("2", KEY_LEFTSHIFT, 1), end}},
        {"a modifier released while a keystroke holds it up stays up",
         "[]",
         {from(kKeyboard, {key(KEY_LEFTSHIFT, 1)}), post(keystroke(KeyCode::ansiV, true, 0)),
          from(kKeyboard, {key(KEY_LEFTSHIFT, 0)}), post(keystroke(KeyCode::ansiV, false, 0))},
         {k("2", KEY_LEFTSHIFT, 1), end, k("2", KEY_LEFTSHIFT, 0), end, k("P", KEY_V, 1), end, k("P", KEY_V, 0),
          end}},
        {"shift that changed the scroll's speed is let go of once for its notches, down again for the next click",
         R"([{"scrolling": {"modifiers": {"shift": {"type": "changeSpeed", "scale": 2}}}}])",
         {from(kKeyboard, {key(KEY_LEFTSHIFT, 1)}),
          from(kMouse, {rel(REL_WHEEL, 1), rel(REL_WHEEL_HI_RES, 120)}),
          from(kMouse, {rel(REL_WHEEL, 1), rel(REL_WHEEL_HI_RES, 120)}), from(kMouse, {key(BTN_LEFT, 1)})},
         {k("2", KEY_LEFTSHIFT, 1), end, k("2", KEY_LEFTSHIFT, 0), end, k("1", REL_WHEEL_HI_RES, 240),
          k("1", REL_WHEEL, 2), end, k("1", REL_WHEEL_HI_RES, 240), k("1", REL_WHEEL, 2), end,
          k("2", KEY_LEFTSHIFT, 1), end, k("1", BTN_LEFT, 1), end}},
        {"control times three reaches the application as a plain scroll three times as far; released, it stays up",
         R"([{"scrolling": {"smooth": false, "modifiers": {"control": {"type": "changeSpeed", "scale": 3}}}}])",
         {from(kKeyboard, {key(KEY_LEFTCTRL, 1)}),
          from(kMouse, {rel(REL_WHEEL, 1), rel(REL_WHEEL_HI_RES, 120)}), from(kKeyboard, {key(KEY_LEFTCTRL, 0)}),
          from(kMouse, {key(BTN_LEFT, 1)}), from(kKeyboard, {key(KEY_LEFTCTRL, 1)}),
          from(kMouse, {rel(REL_WHEEL, 1), rel(REL_WHEEL_HI_RES, 120)})},
         {k("2", KEY_LEFTCTRL, 1), end, k("2", KEY_LEFTCTRL, 0), end, k("1", REL_WHEEL_HI_RES, 360),
          k("1", REL_WHEEL, 3), end, k("1", BTN_LEFT, 1), end, k("2", KEY_LEFTCTRL, 1), end, k("2", KEY_LEFTCTRL, 0),
          end, k("1", REL_WHEEL_HI_RES, 360), k("1", REL_WHEEL, 3), end}},
        {"super under a glide is let go of before its first step and down again at its end",
         "[]",
         {from(kKeyboard, {key(KEY_LEFTMETA, 1)}), post(makePointScrollEvent(25, 0)),
          post(makePointScrollEvent(25, 0)), post(glideEnd()), post(makePointScrollEvent(25, 0))},
         {k("2", KEY_LEFTMETA, 1), end, k("2", KEY_LEFTMETA, 0), end, k("P", REL_WHEEL_HI_RES, 60), end,
          k("P", REL_WHEEL_HI_RES, 60), k("P", REL_WHEEL, 1), end, k("2", KEY_LEFTMETA, 1), end,
          k("2", KEY_LEFTMETA, 0), end, k("P", REL_WHEEL_HI_RES, 60), end}},
        {"half a notch up, then a whole notch down, clicks the plain wheel once down",
         "[]",
         {from(kMouse, {rel(REL_WHEEL_HI_RES, 60)}), from(kMouse, {rel(REL_WHEEL_HI_RES, -120), rel(REL_WHEEL, -1)})},
         {k("1", REL_WHEEL_HI_RES, 60), end, k("1", REL_WHEEL_HI_RES, -120), k("1", REL_WHEEL, -1), end}},
        {"shift with no action of its own stays held for the desktop's sideways scroll",
         "[]",
         {from(kKeyboard, {key(KEY_LEFTSHIFT, 1)}),
          from(kMouse, {rel(REL_WHEEL, 1), rel(REL_WHEEL_HI_RES, 120)})},
         {k("2", KEY_LEFTSHIFT, 1), end, k("1", REL_WHEEL_HI_RES, 120), k("1", REL_WHEEL, 1), end}},
        {"control held on two keyboards is down until its last release",
         "[]",
         {from(kKeyboard, {key(KEY_LEFTCTRL, 1)}), from(kSecondKeyboard, {key(KEY_LEFTCTRL, 1)}),
          from(kKeyboard, {key(KEY_LEFTCTRL, 0)}), from(kSecondKeyboard, {key(KEY_J, 1)}),
          from(kSecondKeyboard, {key(KEY_LEFTCTRL, 0)})},
         {k("2", KEY_LEFTCTRL, 1), end, k("3", KEY_J, 1), end, k("2", KEY_LEFTCTRL, 0), end}},
        {"universal back becomes the back key",
         R"([{"buttons": {"universalBackForward": true}}])",
         {from(kMouse, {key(BTN_SIDE, 1)}), from(kMouse, {key(BTN_SIDE, 0)})},
         {k("P", KEY_BACK, 1), k("P", KEY_BACK, 0), end}},
        {"a posted swipe forward becomes the forward key",
         "[]",
         {post(GestureEvent::swipe(SwipeMask::swipeRight).events()[0]),
          post(GestureEvent::swipe(SwipeMask::swipeRight).events()[1])},
         {k("P", KEY_FORWARD, 1), k("P", KEY_FORWARD, 0), end}},
        {"three lines a notch",
         R"([{"scrolling": {"distance": 3}}])",
         {from(kMouse, {rel(REL_WHEEL, 1), rel(REL_WHEEL_HI_RES, 120)})},
         {k("1", REL_WHEEL_HI_RES, 360), k("1", REL_WHEEL, 3), end}},
        // The horizontal distance is set first and clears the vertical lines, so the vertical
        // one then finds nothing to set: three lines left, none up.
        {"a diagonal notch at three lines scrolls three lines on the horizontal axis alone",
         R"([{"scrolling": {"distance": 3}}])",
         {from(kMouse, {rel(REL_WHEEL, 1), rel(REL_HWHEEL, -1)})},
         {k("1", REL_HWHEEL_HI_RES, -360), k("1", REL_HWHEEL, -3), end}},
        {"a quarter notch of a high-resolution wheel passes the chain",
         R"([{"scrolling": {"distance": 3}}])",
         {from(kMouse, {rel(REL_WHEEL_HI_RES, 30)})},
         {k("1", REL_WHEEL_HI_RES, 90), end}},
        {"codes the program has no name for keep their place",
         "[]",
         {from(kKeyboard, {key(KEY_COMPOSE, 1), key(KEY_E, 1)}),
          from(kMouse, {rel(REL_DIAL, 2), makeInputEvent(EV_MSC, MSC_SERIAL, 7), key(BTN_LEFT, 1)})},
         {k("2", KEY_COMPOSE, 1), k("2", KEY_E, 1), end, k("1", REL_DIAL, 2), k("1", MSC_SERIAL, 7),
          k("1", BTN_LEFT, 1), end}},
        {"a maximal move saturates and the next one comes out as it is",
         "[]",
         {from(kMouse, {rel(REL_X, kMax)}), from(kMouse, {rel(REL_X, 2)})},
         {k("1", REL_X, kMax), end, k("1", REL_X, 3), end},
         1.5},
        {"two maximal wheel events in one frame keep their direction, capped",
         "[]",
         {from(kMouse, {rel(REL_WHEEL, kMax), rel(REL_WHEEL, kMax)}),
          from(kMouse, {rel(REL_HWHEEL, std::numeric_limits<qint32>::min())})},
         {k("1", REL_WHEEL_HI_RES, 6000), k("1", REL_WHEEL, 50), end, k("1", REL_HWHEEL_HI_RES, -6000),
          k("1", REL_HWHEEL, -50), end}},
        {"smart zoom zooms in a step, then back to the default size",
         "[]",
         {post(GestureEvent::smartZoom().events()[0]), post(GestureEvent::smartZoom().events()[0])},
         {k("P", KEY_LEFTCTRL, 1), end, k("P", KEY_KPPLUS, 1), end, k("P", KEY_KPPLUS, 0), end,
          k("P", KEY_LEFTCTRL, 0), end, k("P", KEY_LEFTCTRL, 1), end, k("P", KEY_0, 1), end, k("P", KEY_0, 0),
          end, k("P", KEY_LEFTCTRL, 0), end}},
        {"modifier zoom sends control and keypad plus a notch with super let go of once, down again for the next click",
         R"([{"scrolling": {"modifiers": {"command": {"type": "zoom"}}}}])",
         {from(kKeyboard, {key(KEY_LEFTMETA, 1)}), from(kMouse, {rel(REL_WHEEL, 1)}),
          from(kMouse, {rel(REL_WHEEL, 1)}), from(kMouse, {key(BTN_LEFT, 1)})},
         {k("2", KEY_LEFTMETA, 1), end, k("2", KEY_LEFTMETA, 0), end, k("P", KEY_LEFTCTRL, 1), end,
          k("P", KEY_KPPLUS, 1), end, k("P", KEY_KPPLUS, 0), end, k("P", KEY_LEFTCTRL, 0), end,
          k("P", KEY_LEFTCTRL, 1), end, k("P", KEY_KPPLUS, 1), end, k("P", KEY_KPPLUS, 0), end,
          k("P", KEY_LEFTCTRL, 0), end, k("2", KEY_LEFTMETA, 1), end, k("1", BTN_LEFT, 1), end}},
        {"super released during a zoom stays released",
         R"([{"scrolling": {"modifiers": {"command": {"type": "zoom"}}}}])",
         {from(kKeyboard, {key(KEY_LEFTMETA, 1)}), from(kMouse, {rel(REL_WHEEL, -1)}),
          from(kKeyboard, {key(KEY_LEFTMETA, 0)}), from(kMouse, {key(BTN_LEFT, 1)})},
         {k("2", KEY_LEFTMETA, 1), end, k("2", KEY_LEFTMETA, 0), end, k("P", KEY_LEFTCTRL, 1), end,
          k("P", KEY_KPMINUS, 1), end, k("P", KEY_KPMINUS, 0), end, k("P", KEY_LEFTCTRL, 0), end,
          k("1", BTN_LEFT, 1), end}},
        {"a pinch zooms a step for each 0.2 it adds up to, the rest carried",
         "[]",
         {post(magnify(GesturePhase::began, 0)), post(magnify(GesturePhase::changed, 0.05)),
          post(magnify(GesturePhase::changed, 0.1)), post(magnify(GesturePhase::changed, 0.1)),
          post(magnify(GesturePhase::changed, -0.45)), post(magnify(GesturePhase::ended, 0)),
          post(magnify(GesturePhase::began, 0)), post(magnify(GesturePhase::changed, 0.15))},
         {k("P", KEY_LEFTCTRL, 1), end, k("P", KEY_KPPLUS, 1), end, k("P", KEY_KPPLUS, 0), end,
          k("P", KEY_LEFTCTRL, 0), end, k("P", KEY_LEFTCTRL, 1), end, k("P", KEY_KPMINUS, 1), end,
          k("P", KEY_KPMINUS, 0), end, k("P", KEY_LEFTCTRL, 0), end, k("P", KEY_LEFTCTRL, 1), end,
          k("P", KEY_KPMINUS, 1), end, k("P", KEY_KPMINUS, 0), end, k("P", KEY_LEFTCTRL, 0), end}},
    };
    for (const WireCase& c : cases) {
        // A new Wire for each row, so that no held modifier, wheel remainder or zoom state passes
        // from one row to the next.
        Wire wire(c.schemes, c.gain);
        // Joining the lists shows the whole sequence on a mismatch, and EXPECT lets the remaining
        // rows run.
        EXPECT_EQ(wire.feed(c.steps).join(QLatin1Char(' ')).toStdString(),
                  c.written.join(QLatin1Char(' ')).toStdString())
            << c.fault;
    }
}

// A held-button gesture goes by the drags' movement since its press, whether the press is where
// the display says the pointer is (X11) or where the reader put it (no display to ask).
TEST(Wire, AMiddleButtonGestureGoesByTheDragsMovement)
{
    // Both placements must give the same result, which shows that the gesture does not depend on
    // where the press was.
    const std::optional<QPointF> pointers[] = {std::nullopt, QPointF(640, 400)};
    for (const std::optional<QPointF>& pointer : pointers) {
        Wire wire(R"([{"buttons": {"mappings": [{"button": 2, "action": "desktopDownloadGesture"}]}}])",
                  {.buttonActions = true, .pointer = pointer});
        // The first move comes before the press and must not count towards the gesture. The drags
        // of 3 and 27 add up to 30 to the right.
        const QStringList written = wire.feed({
            from(kMouse, {rel(REL_X, 300), rel(REL_Y, 100)}),
            from(kMouse, {key(BTN_MIDDLE, 1)}),
            from(kMouse, {rel(REL_X, 3)}),
            from(kMouse, {rel(REL_X, 27)}),
            from(kMouse, {key(BTN_MIDDLE, 0)}),
        });
        const char* where = pointer ? "on X11" : "without a display";
        // Only the move before the press reaches the application; the press, the drags and the
        // release are kept back by the chain.
        EXPECT_EQ(written.join(QLatin1Char(' ')).toStdString(),
                  QStringList({k("1", REL_X, 300), k("1", REL_Y, 100), end}).join(QLatin1Char(' ')).toStdString())
            << where;
        // Comparing the whole list also checks that the gesture ran once, not again for a further
        // drag or at the release.
        EXPECT_EQ(wire.runner.ran,
                  std::vector<MappingAction>{MappingAction(MappingAction::SimpleAction::missionControlSpaceRight)})
            << where;
    }
}

// A device whose scheme sets no acceleration gets the desktop's own back, which adds none of
// the program's: a move comes out as it came.
TEST(Wire, RestoredAccelerationAddsNone)
{
    LinuxHidEventSystem hid;
    PointerMotionSettings motion;
    // The system value is fixed point with 65536 as one, so 45056 would mean 0.6875, the same
    // figure used when the system has no value to give.
    const std::optional<qint32> system = hid.systemParameter(QStringLiteral("HIDMouseAcceleration"));
    motion.set(kMouse, std::nullopt, system ? double(*system) / 65536.0 : 0.6875);
    // The factor must be exactly 1 for a move of 10 to the right, so that multiplying by it
    // changes nothing.
    EXPECT_EQ(motion.factor(kMouse, 10, 0), 1);
}

}  // namespace
