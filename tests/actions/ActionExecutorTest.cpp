/*
 * Tests what actions do to a simulated platform. The main test runs each action on a fresh
 * fixture, turns every recorded effect into a line of text and compares the whole list, so an
 * unexpected extra effect fails as surely as a missing one. The other two cover the runner's
 * failure reports and the passage of posted keys through the program's own event tap. Nothing here
 * touches the real desktop.
 */
#include "actions/ActionsFixture.h"
#include "input/EventPipelineHarness.h"
#include "events/OwnEventMarkers.h"
#include "input/gestureevents/GestureEvent.h"
#include "platform/events/SystemDefinedKeyEvent.h"
#include "platform/events/sim/SimEvents.h"
#include "json/JsonWriter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using SimpleAction = MappingAction::SimpleAction;
using Distance = MappingAction::Distance;

// Turns an event into one line that holds only the fields that matter for its type. The prefix
// tells whether the event was seen at the hid tap or only further on, and is decided by the
// caller.
QString describe(const InputEvent& e, bool atHid)
{
    const QString where = atHid ? QStringLiteral("hid ") : QStringLiteral("session ");
    // The marker is printed only for key and system key events, so a keystroke posted without it
    // gives a different line and fails the comparison.
    const QString mark = e.userData() == OwnEventMarker::keystroke ? QStringLiteral(" marked") : QString();
    switch (e.type) {
    case InputEventType::keyDown:
    case InputEventType::keyUp:
        // Flags are printed in hexadecimal without a prefix: 0x100000 becomes flags=100000.
        return where + QStringLiteral("key %1 %2 flags=%3%4")
                           .arg(e.type == InputEventType::keyDown ? "down" : "up")
                           .arg(e.integerField(EventField::keyboardKeycode))
                           .arg(e.flags, 0, 16)
                           .arg(mark);
    case InputEventType::systemDefined: {
        // The result is dereferenced unchecked, so a system-defined event that carries no key
        // press must not reach this point.
        const auto press = systemDefinedKeyPress(e);
        return where + QStringLiteral("system key %1 %2%3")
                           .arg(press->keyType)
                           .arg(press->keyDown ? "down" : "up")
                           .arg(mark);
    }
    case InputEventType::scrollWheel:
        // Continuous events carry their distance in points, which may be fractional, and the
        // others in whole lines; each is read from its own fields. In both cases the first number
        // is axis 1, the vertical one, and the second is axis 2.
        if (e.integerField(EventField::scrollIsContinuous)) {
            return where + QStringLiteral("wheel points %1,%2")
                               .arg(e.doubleField(EventField::scrollPointDeltaAxis1))
                               .arg(e.doubleField(EventField::scrollPointDeltaAxis2));
        }
        return where + QStringLiteral("wheel lines %1,%2")
                           .arg(e.integerField(EventField::scrollDeltaAxis1))
                           .arg(e.integerField(EventField::scrollDeltaAxis2));
    case InputEventType::gesture:
        return where + QStringLiteral("gesture %1 phase %2 magnification %3")
                           .arg(e.integerField(GestureField::hidType))
                           .arg(e.integerField(GestureField::phase))
                           .arg(e.doubleField(GestureField::magnification));
    // Mouse button events end up here, told apart by the number of their type, as in "type 1
    // button 0 at 300,300".
    default:
        return where + QStringLiteral("type %1 button %2 at %3,%4")
                           .arg(quint32(e.type))
                           .arg(e.integerField(EventField::mouseButtonNumber))
                           .arg(e.location.x())
                           .arg(e.location.y());
    }
}

// Runs one action on a fresh world and lists everything it did.
QStringList effectsOf(const MappingAction& action)
{
    auto f = std::make_unique<ActionsFixture>();
    // A fixed folder makes the expected text of the downloads action independent of the machine.
    f->simulated().workspace.downloads = QStringLiteral("/home/u/Downloads");
    // Both windows overlap, and window 1 is the one the window actions work on; window 2 is the
    // only other one that rotating or browsing can bring forward.
    f->add(1, ActionsFixture::editor, QRectF(100, 100, 400, 300));
    f->add(2, ActionsFixture::viewer, QRectF(200, 150, 400, 300));
    std::vector<InputEvent> atHid;
    // A listening tap at the hid location records what was posted there. It takes all event types
    // and passes each on, so it does not change what is delivered. Events posted at the session
    // location do not go through it.
    auto tap = f->simulated().eventTaps.createTap({.location = EventTapLocation::hid,
                                                   .placement = EventTapPlacement::headInsert,
                                                   .options = EventTapOptions::listenOnly,
                                                   .mask = ~EventMask(0)},
                                                  [&](EventTapProxy, InputEvent& e) {
                                                      atHid.push_back(e);
                                                      return EventTapAnswer::pass();
                                                  });
    // A copy, not a reference: the comparison below needs the windows as they were before the
    // action.
    const auto before = f->world().stack;
    const Status status = f->executor.executeAction(action, f->buttonActions);
    // Lets delayed work, such as timed steps of an action, finish before the effects are
    // collected.
    f->advance(2000);

    QStringList out;
    // Delivered events are matched with those of the hid tap in order. For a posted key, both
    // lists hold down and up, so hidSeen goes from 0 to 2 and both lines say hid. For a click the
    // tap saw nothing, so both lines say session.
    std::size_t hidSeen = 0;
    for (const InputEvent& e : f->simulated().eventTaps.delivered) {
        const bool fromHid = hidSeen < atHid.size() && atHid[hidSeen] == e;
        if (fromHid)
            ++hidSeen;
        out << describe(e, fromHid);
    }
    // From here the effects are listed by kind, not by time: desktop actions, opened paths,
    // launches, captures, shell and panel calls, then window changes. Expected lists must follow
    // that order.
    for (DesktopAction a : f->simulated().desktopActions.performed)
        out << QStringLiteral("desktop ") + desktopActionName(a);
    for (const QString& path : f->simulated().workspace.opened)
        out << QStringLiteral("open ") + path;
    // Arguments are joined with a bar so that their boundaries stay visible; spaces inside an
    // argument do not look like separators.
    for (const auto& p : f->simulated().launcher.launches())
        out << QStringLiteral("launch ") + p->request.program + u' ' + p->request.arguments.join(u'|');
    // Captures are listed while still pending, so screenshot, text recognition and translation all
    // read "capture area"; what they do with the picture is not tested here.
    for (const auto& r : f->simulated().screenCapture.pending)
        out << (r.kind == CaptureKind::area ? QStringLiteral("capture area")
                                            : QStringLiteral("capture whole screen"));
    out << f->shell.calls << f->panels.calls;
    const auto& after = f->world().stack;
    for (const auto& w : after) {
        // Windows are paired by number because the action may have reordered the stack. The result
        // is used unchecked, which relies on no action adding a window.
        auto old =
            std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.number == w.number; });
        if (old->frame != w.frame) {
            out << QStringLiteral("window %1 to %2,%3 %4x%5")
                       .arg(w.number)
                       .arg(w.frame.x())
                       .arg(w.frame.y())
                       .arg(w.frame.width())
                       .arg(w.frame.height());
        }
        if (old->minimized != w.minimized)
            out << QStringLiteral("window %1 minimized").arg(w.number);
    }
    // The first entry of the stack is the front window, so only a change at the top is reported,
    // not other reordering.
    if (before.first().number != after.first().number)
        out << QStringLiteral("window %1 in front").arg(after.first().number);
    // Comes last, so an action that should have no effect also fails the test if it returns an
    // error.
    if (!status)
        out << QStringLiteral("failure ") + status.message();
    return out;
}

// One row of the table: an action and the exact lines, in order, that effectsOf must return for
// it.
struct Case {
    MappingAction action;
    QStringList effects;
};

// A media or brightness key is a press and a release, both posted at the hid location and both
// marked as the program's own.
QStringList keyPair(int keyType)
{
    return {QStringLiteral("hid system key %1 down marked").arg(keyType),
            QStringLiteral("hid system key %1 up marked").arg(keyType)};
}

// The event types of press and release are passed separately from the button because the left and
// right buttons have types of their own, while the middle, back and forward buttons share 25 and
// 26 and differ only in the button number.
QStringList click(int down, int up, int button)
{
    return {QStringLiteral("session type %1 button %2 at 300,300").arg(down).arg(button),
            QStringLiteral("session type %1 button %2 at 300,300").arg(up).arg(button)};
}

// One zoom step is three gesture events, and only the middle one carries an amount. It is passed
// as text so that it is compared exactly as it is printed, for example "-0.2".
QStringList zoom(const char* amount)
{
    return {QStringLiteral("session gesture 8 phase 1 magnification 0"),
            QStringLiteral("session gesture 8 phase 2 magnification %1").arg(QLatin1StringView(amount)),
            QStringLiteral("session gesture 8 phase 4 magnification 0")};
}

// Every simple action and every kind with a payload, with what it does to the platform, the
// windows and the parts of the program above the actions. The screenshot folder is the
// default one under the temporary home.
TEST(ActionExecutor, EachActionHasItsEffectAndNoOther)
{
    // Used where an action must leave no trace: the gesture kinds do nothing when executed
    // directly, and neither does opening a missing file or a scroll whose distance does not fit.
    const QStringList nothing;
    // Rotating shows the stack panel and brings the next window forward; browsing shows the
    // browse overlay and raises the neighbouring window.
    const QStringList stackFront = {QStringLiteral("stack selector 1"), QStringLiteral("window 2 in front")};
    // With only two windows, the neighbour to the left and the one to the right are the same, so
    // both directions share this list.
    const QStringList browse = {QStringLiteral("browse overlay 1 of 2"), QStringLiteral("window 2 in front")};
    // The usable screen area is 0,25 1000x775, so halves are 387.5 high or 500 wide and the bottom
    // one starts at 25 + 387.5 = 412.5. Wheel lines are 3 by default, positive for up and left;
    // right negates its distance, so -2 becomes 2. The two rows with 2^31 lines test the 32-bit
    // limit: up would need 2147483648, which does not fit, so nothing is sent, while down needs
    // -2147483648, which just fits.
    const std::vector<Case> cases = {
        {SimpleAction::auto_, nothing},
        {SimpleAction::none, nothing},
        {SimpleAction::missionControl, {"desktop overview"}},
        {SimpleAction::missionControlSpaceLeft, {"desktop desktop left"}},
        {SimpleAction::missionControlSpaceRight, {"desktop desktop right"}},
        {SimpleAction::appExpose, {"desktop application windows"}},
        {SimpleAction::launchpad, {"desktop application grid"}},
        {SimpleAction::showDesktop, {"desktop show desktop"}},
        {SimpleAction::openDownloadsFolder, {"open /home/u/Downloads"}},
        {SimpleAction::smartZoom, {"session gesture 22 phase 0 magnification 0"}},
        {SimpleAction::zoomIn, zoom("0.2")},
        {SimpleAction::zoomOut, zoom("-0.2")},
        {SimpleAction::displayBrightnessUp, keyPair(2)},
        {SimpleAction::displayBrightnessDown, keyPair(3)},
        {SimpleAction::mediaVolumeUp, keyPair(0)},
        {SimpleAction::mediaVolumeDown, keyPair(1)},
        {SimpleAction::mediaMute, keyPair(7)},
        {SimpleAction::mediaPlayPause, keyPair(16)},
        {SimpleAction::mediaNext, keyPair(17)},
        {SimpleAction::mediaPrevious, keyPair(18)},
        {SimpleAction::mediaFastForward, keyPair(19)},
        {SimpleAction::mediaRewind, keyPair(20)},
        {SimpleAction::keyboardBrightnessUp, keyPair(21)},
        {SimpleAction::keyboardBrightnessDown, keyPair(22)},
        {SimpleAction::mouseWheelScrollUp, {"session wheel lines 3,0"}},
        {SimpleAction::mouseWheelScrollDown, {"session wheel lines -3,0"}},
        {SimpleAction::mouseWheelScrollLeft, {"session wheel lines 0,3"}},
        {SimpleAction::mouseWheelScrollRight, {"session wheel lines 0,-3"}},
        {SimpleAction::mouseButtonLeft, click(1, 2, 0)},
        {SimpleAction::mouseButtonMiddle, click(25, 26, 2)},
        {SimpleAction::mouseButtonRight, click(3, 4, 1)},
        {SimpleAction::mouseButtonBack, click(25, 26, 3)},
        {SimpleAction::mouseButtonForward, click(25, 26, 4)},
        {SimpleAction::screenshotArea, {"capture area"}},
        {SimpleAction::screenshotWholeScreen, {"capture whole screen"}},
        {SimpleAction::screenshotAreaEditor, {"capture area"}},
        {SimpleAction::screenshotAreaCopy, {"capture area"}},
        {SimpleAction::detectText, {"capture area"}},
        {SimpleAction::translate, {"capture area"}},
        {SimpleAction::emojiPicker, {"emoji at 300,500"}},
        {SimpleAction::clipboardManager, {"clipboard at 300,500"}},
        {SimpleAction::windowManagementGesture, nothing},
        {SimpleAction::middleButtonGesture, nothing},
        {SimpleAction::horizontalScrollGesture, nothing},
        {SimpleAction::fourDirectionScrollGesture, nothing},
        {SimpleAction::windowStackGesture, nothing},
        {SimpleAction::sideTopButtonGesture, nothing},
        {SimpleAction::snapWindowGesture, nothing},
        {SimpleAction::windowMaximizeMinimizeGesture, nothing},
        {SimpleAction::rotateWindowStackUp, stackFront},
        {SimpleAction::rotateWindowStackDown, stackFront},
        {SimpleAction::snapWindowTopHalf, {"window 1 to 0,25 1000x387.5"}},
        {SimpleAction::snapWindowBottomHalf, {"window 1 to 0,412.5 1000x387.5"}},
        {SimpleAction::snapWindowLeftHalf, {"window 1 to 0,25 500x775"}},
        {SimpleAction::snapWindowRightHalf, {"window 1 to 500,25 500x775"}},
        {SimpleAction::windowMaximizeToggle, {"window 1 to 0,25 1000x775"}},
        {SimpleAction::windowMinimizeToggle, {"window 1 minimized"}},
        {SimpleAction::browseWindowsLeft, browse},
        {SimpleAction::browseWindowsRight, browse},
        // The kinds with a payload.
        {MappingAction::run(QStringLiteral("echo 'a b' > /dev/null; exit 3")),
         {"launch /bin/bash -c|echo 'a b' > /dev/null; exit 3"}},
        {MappingAction::mouseWheelScrollDown(Distance::line(5)), {"session wheel lines -5,0"}},
        {MappingAction::mouseWheelScrollUp(
             Distance::pixel(Decimal::fromString(QStringLiteral("12.5")).value())),
         {"session wheel points 12.5,0"}},
        {MappingAction::mouseWheelScrollDown(
             Distance::pixel(Decimal::fromString(QStringLiteral("12.5")).value())),
         {"session wheel points -12.5,0"}},
        {MappingAction::mouseWheelScrollLeft(Distance::auto_()), {"session wheel lines 0,3"}},
        {MappingAction::mouseWheelScrollRight(Distance::line(-2)), {"session wheel lines 0,2"}},
        {MappingAction::mouseWheelScrollUp(Distance::line(qint64(1) << 31)), nothing},
        {MappingAction::mouseWheelScrollDown(Distance::line(qint64(1) << 31)),
         {"session wheel lines -2147483648,0"}},
        {MappingAction::customGesture(QStringLiteral("g1")), nothing},
        {MappingAction::keystroke(4, 0x100000),
         {"hid key down 4 flags=100000 marked", "hid key up 4 flags=100000 marked"}},
        {MappingAction::keystroke(36, 0), {"hid key down 36 flags=0 marked", "hid key up 36 flags=0 marked"}},
        {MappingAction::openFileOrApp(QStringLiteral("/")), {"open /"}},
        {MappingAction::openFileOrApp(QStringLiteral("/no/such/file")), nothing},
        {MappingAction::rotateWindowStackUp(Distance::line(9)), stackFront},
        {MappingAction::rotateWindowStackDown(Distance::auto_()), stackFront},
    };
    // The first 59 rows of the table hold one simple action each. Adding a simple action makes
    // this fail, as a reminder to add its row and raise the number.
    ASSERT_EQ(MappingAction::simpleActionCount, 59);
    for (const Case& c : cases) {
        // Each action gets its own world, so no row depends on an earlier one. The action's JSON
        // in the message tells which row failed.
        EXPECT_EQ(effectsOf(c.action), c.effects) << JsonWriter::write(c.action.toJson()).toStdString();
    }
}

// A failing desktop switch is reported by the runner on standard output and as a notable
// error line of the debug log; any other action runs silently there apart from its announcement.
TEST(ActionExecutor, RunActionReportsAFailedDesktopSwitch)
{
    ActionsFixture f;
    // Only the switch to the left is made to fail; the one to the right is the control that must
    // succeed without a report.
    f.simulated().desktopActions.unavailable = {DesktopAction::desktopLeft};
    // The log is started before the first action, so that the failure can be recorded in it.
    f.debugLog.startLog();
    struct Case {
        MappingAction action;
        bool fails;
    };
    const Case cases[] = {{SimpleAction::missionControlSpaceLeft, true},
                          {SimpleAction::missionControlSpaceRight, false}};
    for (const Case& c : cases) {
        // Read in advance because both the announcement and the failure line quote it.
        const QString text = c.action.description(f.simulated().preferences);
        // The capture surrounds only the execute call, so output of the inline run further down
        // cannot mix with the text checked here.
        testing::internal::CaptureStdout();
        f.executor.execute(c.action, f.buttonActions);
        const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
        // The announcement must come first and end right after the description, whether or not the
        // action fails.
        EXPECT_TRUE(out.startsWith(QStringLiteral("[ActionExecutor] Execute action: ") + text + u'\n'))
            << out.toStdString();
        // Comparing with the expected outcome checks both sides: the failure line must be there
        // for the left switch and absent for the right one.
        EXPECT_EQ(out.contains(QStringLiteral("[ActionExecutor] Failed to execute: ") + text +
                               QStringLiteral(": ")),
                  c.fails)
            << out.toStdString();
        // Written out before the file is read, so that a line still held back is not taken for a
        // missing one.
        f.debugLog.flushLog();
        const QString milestones = QString::fromUtf8(
            readAll(f.simulated().paths.dataFolder() + QStringLiteral("/Tervalin/Logs/milestone-a.txt")));
        // The log is not emptied between the two cases, so the left switch's failure is still in
        // it during the second. The description in the searched text keeps the two apart.
        EXPECT_EQ(
            milestones.contains(QStringLiteral("execute failed action=") + text + QStringLiteral(" error=")),
            c.fails)
            << milestones.toStdString();
        // The gesture path runs actions inline and reports the outcome itself.
        EXPECT_EQ(f.executor.executeInline(c.action, f.buttonActions).has_value(), c.fails);
    }
}

// A keystroke action bound to the very shortcut it types: its keys carry the marker, pass the
// program's own tap untouched and reach the applications, and the shortcut does not run again.
TEST(ActionExecutor, PostedKeystrokesPassTheProgramsTapWithoutRunningShortcuts)
{
    EventPipelineHarness pipeline;
    // The executor works on the pipeline's own simulated platform, so the keys it posts run
    // through the same taps as the typed ones.
    ActionsParts parts(pipeline.sim.platform, pipeline.sim);
    // Connects the pipeline's actions to the executor; the shortcut can type nothing until a
    // runner is registered.
    pipeline.actions.registerRunner(&parts.executor);
    const quint64 command = EventFlags::command;
    // The shortcut's trigger and its output are the same key with the same flags, so only the
    // marker distinguishes a posted press from a typed one. If it were ignored, each posted press
    // would trigger the shortcut again.
    pipeline.shortcuts.setShortcuts({{4, command, MappingAction::keystroke(4, command)}});

    // Returns what gets through to the applications, in order of arrival.
    std::vector<InputEvent> arrived =
        pipeline.run({simEvent(SimKeyEvent{.type = InputEventType::keyDown, .keyCode = 4, .flags = command}),
                      simEvent(SimKeyEvent{.type = InputEventType::keyUp, .keyCode = 4, .flags = command})});
    // The typed press is swallowed and its release passes; the action's press and release
    // come in between, and no second run of the shortcut adds more.
    ASSERT_EQ(arrived.size(), 3u);
    // The last event is the user's own release: it has no marker, which shows that it was not
    // posted by the action.
    EXPECT_EQ(arrived[2].userData(), 0);
    EXPECT_EQ(arrived[2].type, InputEventType::keyUp);
    // With the typed release removed, what is left must be the action's press and release alone.
    arrived.pop_back();
    for (const InputEvent& e : arrived) {
        EXPECT_EQ(e.userData(), OwnEventMarker::keystroke);
        EXPECT_EQ(e.integerField(EventField::keyboardKeycode), 4);
        // The flags must match exactly, so the application sees the full shortcut and not the bare
        // key.
        EXPECT_EQ(e.flags, command);
    }
    EXPECT_EQ(arrived[0].type, InputEventType::keyDown);
    EXPECT_EQ(arrived[1].type, InputEventType::keyUp);
}

}  // namespace
