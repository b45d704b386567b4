/*
 * Carries out a configured action in two steps: executeAction() picks by the action's kind, and
 * the simple kinds go on to executeSimpleAction(), which searches three tables before its switch.
 * Most branches end in a small helper that posts events or calls a platform service. Failures
 * travel back as a Status, but most helpers log or drop their own, so only the symbolic hot keys
 * can make that Status a failure. runAction() prints and logs such a failure, while
 * executeInline() hands its text to the caller.
 */
#include "actions/ActionExecutor.h"

#include "actions/ActionShell.h"
#include "actions/ScreenTextCapture.h"
#include "actions/ScreenshotActions.h"
#include "actions/WindowOperations.h"
#include "actions/hotkeys/SymbolicHotKeys.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "events/MouseButtons.h"
#include "events/OwnEventMarkers.h"
#include "input/gestureevents/GestureEvent.h"
#include "platform/Platform.h"
#include "platform/eventtap/EventTaps.h"
#include "platform/launcher/ProcessLauncher.h"
#include "platform/screens/DesktopCoordinates.h"
#include "platform/screens/Screens.h"
#include "platform/workspace/Workspace.h"

#include <QFileInfo>

#include <cstdio>
#include <limits>

using SimpleAction = MappingAction::SimpleAction;
using namespace std::chrono_literals;

namespace {

// The simple actions that press a media, volume, brightness or keyboard-light key.
struct SystemKeyAction {
    SimpleAction action;
    SystemDefinedKey key;
};
// Searched first by executeSimpleAction(), so an action listed here never reaches the switch.
// mediaMute, for example, matches its row, posts SystemDefinedKey::mute and returns success.
constexpr SystemKeyAction kSystemKeyActions[] = {
    {SimpleAction::displayBrightnessUp, SystemDefinedKey::brightnessUp},
    {SimpleAction::displayBrightnessDown, SystemDefinedKey::brightnessDown},
    {SimpleAction::mediaVolumeUp, SystemDefinedKey::soundUp},
    {SimpleAction::mediaVolumeDown, SystemDefinedKey::soundDown},
    {SimpleAction::mediaMute, SystemDefinedKey::mute},
    {SimpleAction::mediaPlayPause, SystemDefinedKey::play},
    {SimpleAction::mediaNext, SystemDefinedKey::next},
    {SimpleAction::mediaPrevious, SystemDefinedKey::previous},
    {SimpleAction::mediaFastForward, SystemDefinedKey::fast},
    {SimpleAction::mediaRewind, SystemDefinedKey::rewind},
    {SimpleAction::keyboardBrightnessUp, SystemDefinedKey::illuminationUp},
    {SimpleAction::keyboardBrightnessDown, SystemDefinedKey::illuminationDown},
};

// The simple actions that are a function of the desktop.
struct DesktopFunction {
    SimpleAction action;
    DesktopAction function;
};
// Run through desktopAction(), which logs a function the desktop lacks and drops the status, so a
// row here counts as done even when nothing happened.
constexpr DesktopFunction kDesktopFunctions[] = {
    {SimpleAction::missionControl, DesktopAction::overview},
    {SimpleAction::appExpose, DesktopAction::applicationWindows},
    {SimpleAction::launchpad, DesktopAction::applicationGrid},
    {SimpleAction::showDesktop, DesktopAction::showDesktop},
};

// The click of each button action, by button number.
struct ClickAction {
    SimpleAction action;
    qint64 button;
};
// The numbers don't follow the left, middle, right order: right is 1 and middle is 2. postClick()
// uses the number both to choose the event type and to fill the button field, so a wrong one here
// presses another button.
constexpr ClickAction kClickActions[] = {
    {SimpleAction::mouseButtonLeft, 0},    {SimpleAction::mouseButtonMiddle, 2},
    {SimpleAction::mouseButtonRight, 1},   {SimpleAction::mouseButtonBack, 3},
    {SimpleAction::mouseButtonForward, 4},
};

// The event log may have no system log of its own; the platform's log then takes its place, with
// the subsystem and category still those of the event log.
SystemLogHandle windowLog(const EventLog& log, SystemLog& fallback)
{
    return {log.systemLog() ? *log.systemLog() : fallback, log.subsystem(), log.category()};
}

// Standard output is normally fully buffered when it goes to a pipe or file, so the flush is what
// makes a line appear before the action runs rather than at some later point.
void writeOut(const QString& line)
{
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

}  // namespace

void ActionExecutor::runAction(const MappingAction& action, const EventLog& log)
{
    // The description is built once and reused, so the announcement and both failure lines carry
    // the same text and can be matched up.
    const QString text = action.description(m_services.platform.system.preferences);
    writeOut(QStringLiteral("[ActionExecutor] Execute action: ") + text);
    m_services.debugLog.logLine(DebugLogCategory::action, QStringLiteral("execute ") + text);
    const Status status = executeAction(action, log);
    if (status)
        return;
    writeOut(QStringLiteral("[ActionExecutor] Failed to execute: ") + text + QStringLiteral(": ") +
             status.message());
    m_services.debugLog.logLine(
        DebugLogCategory::err,
        QStringLiteral("execute failed action=") + text + QStringLiteral(" error=") + status.message(), true);
}

// An empty answer means success, the reverse of what an optional often suggests. Unlike
// runAction(), nothing is announced or printed here; the caller gets the message and decides what
// to do with it.
std::optional<QString> ActionExecutor::executeInline(const MappingAction& action, const EventLog& log)
{
    const Status status = executeAction(action, log);
    if (status.ok())
        return std::nullopt;
    return status.message();
}

// Branches that break answer success, whatever their helper met. Only those that return
// executeSimpleAction() can pass on a failure.
Status ActionExecutor::executeAction(const MappingAction& action, const EventLog& log)
{
    using Kind = MappingAction::Kind;
    // There is no default, so a compiler that checks enum switches can point out a kind added
    // without a case. At run time such a kind would do nothing and still answer success.
    switch (action.kind()) {
    case Kind::simpleAction:
        return executeSimpleAction(action.simpleActionValue(), log);
    case Kind::run:
        run(action.text(), log);
        break;
    case Kind::mouseWheelScrollUp:
    case Kind::mouseWheelScrollDown:
    case Kind::mouseWheelScrollLeft:
    case Kind::mouseWheelScrollRight:
        // The four wheel kinds share one call because postWheel() reads both direction and
        // distance from the action itself.
        postWheel(action);
        break;
    case Kind::customGesture:
        break;  // custom gestures act through the gesture recogniser
    case Kind::keystroke:
        postKeystroke(action.keyCode(), action.modifierFlags());
        break;
    case Kind::openFileOrApp:
        openFileOrApplication(action.text(), log);
        break;
    // The stack rotations exist both as kinds and as simple actions. Sending the kind through the
    // simple action keeps the two forms identical in effect.
    case Kind::rotateWindowStackUp:
        return executeSimpleAction(SimpleAction::rotateWindowStackUp, log);
    case Kind::rotateWindowStackDown:
        return executeSimpleAction(SimpleAction::rotateWindowStackDown, log);
    }
    return {};
}

// Tries the three tables in turn, then the switch. No action appears in more than one table, so
// the order of the loops doesn't affect the result. A value found nowhere falls to the default and
// counts as success.
Status ActionExecutor::executeSimpleAction(SimpleAction action, const EventLog& log)
{
    const Platform& platform = m_services.platform;
    for (const SystemKeyAction& entry : kSystemKeyActions) {
        if (entry.action == action) {
            postSystemDefinedKey(platform.input.eventTaps, entry.key);
            return {};
        }
    }
    for (const DesktopFunction& entry : kDesktopFunctions) {
        if (entry.action == action) {
            desktopAction(entry.function, log);
            return {};
        }
    }
    for (const ClickAction& entry : kClickActions) {
        if (entry.action == action) {
            postClick(entry.button);
            return {};
        }
    }
    const SystemLogHandle windows = windowLog(log, platform.system.systemLog);
    switch (action) {
    case SimpleAction::missionControlSpaceLeft:
        // These two cases return the status instead of breaking, which is how a failed desktop
        // switch reaches the caller.
        return postSymbolicHotKey(platform.desktop.desktopActions, SymbolicHotKey::spaceLeft);
    case SimpleAction::missionControlSpaceRight:
        return postSymbolicHotKey(platform.desktop.desktopActions, SymbolicHotKey::spaceRight);
    case SimpleAction::openDownloadsFolder:
        openDownloadsFolder();
        break;
    case SimpleAction::smartZoom:
        GestureEvent::smartZoom().post(platform.input.eventTaps, EventTapLocation::session);
        break;
    case SimpleAction::zoomIn:
        // Zooming in and out differ only in sign: 0.2 enlarges and -0.2 shrinks. Smart zoom above
        // is a single event and needs no amount.
        postZoomGesture(0.2);
        break;
    case SimpleAction::zoomOut:
        postZoomGesture(-0.2);
        break;
    case SimpleAction::mouseWheelScrollUp:
        // A simple action carries no distance, so a wheel action with the automatic distance is
        // built for it. postWheel() turns that into 3 lines: scrolling up posts 3 and scrolling
        // down posts -3.
        postWheel(MappingAction::mouseWheelScrollUp(MappingAction::Distance::auto_()));
        break;
    case SimpleAction::mouseWheelScrollDown:
        postWheel(MappingAction::mouseWheelScrollDown(MappingAction::Distance::auto_()));
        break;
    case SimpleAction::mouseWheelScrollLeft:
        postWheel(MappingAction::mouseWheelScrollLeft(MappingAction::Distance::auto_()));
        break;
    case SimpleAction::mouseWheelScrollRight:
        postWheel(MappingAction::mouseWheelScrollRight(MappingAction::Distance::auto_()));
        break;
    case SimpleAction::screenshotArea:
        m_services.screenshots.captureAreaScreenshot(log);
        break;
    case SimpleAction::screenshotWholeScreen:
        m_services.screenshots.captureWholeScreenScreenshot(log);
        break;
    case SimpleAction::screenshotAreaEditor:
        m_services.screenshots.captureAreaScreenshotToEditor(log);
        break;
    case SimpleAction::screenshotAreaCopy:
        m_services.screenshots.captureAreaScreenshotToClipboard(log);
        break;
    case SimpleAction::detectText:
        m_services.screenText.captureTextFromScreen(ScreenTextCapture::Purpose::detectText, log);
        break;
    case SimpleAction::translate:
        m_services.screenText.captureTextFromScreen(ScreenTextCapture::Purpose::translate, log);
        break;
    case SimpleAction::emojiPicker:
    case SimpleAction::clipboardManager: {
        // Both windows open the same way, so the cases share their code and only this value tells
        // them apart.
        const PointerWindow window = action == SimpleAction::emojiPicker ? PointerWindow::emojiPicker
                                                                         : PointerWindow::clipboardManager;
        atPointer([this, window](QPointF pointer) {
            // showWindowAtPointer() expects an origin at the bottom left of the primary screen, so
            // the pointer position is flipped against that screen's height first.
            const QPointF point = DesktopCoordinates::flipped(
                pointer, DesktopCoordinates::primaryHeight(m_services.platform.desktop.screens.screens()));
            // The point is captured by value, so the window opens where the pointer was when the
            // action ran, even if it has moved since. The callback holds a plain `this`, so the
            // executor must outlive it.
            m_services.platform.system.scheduler.schedule(
                0ms, [this, window, point] { m_services.shell.showWindowAtPointer(window, point); });
        });
        break;
    }
    case SimpleAction::rotateWindowStackUp:
        // The window operations get the pointer just as pointerLocation() gives it, without the
        // flip that the pointer windows need.
        atPointer([this](QPointF pointer) { m_services.windows.rotateStackUp(pointer); });
        break;
    case SimpleAction::rotateWindowStackDown:
        atPointer([this](QPointF pointer) { m_services.windows.rotateStackDown(pointer); });
        break;
    case SimpleAction::browseWindowsLeft:
        atPointer([this](QPointF pointer) { m_services.windows.browseLeft(pointer); });
        break;
    case SimpleAction::browseWindowsRight:
        atPointer([this](QPointF pointer) { m_services.windows.browseRight(pointer); });
        break;
    case SimpleAction::snapWindowTopHalf:
        // Snapping, maximizing and minimizing don't ask for the pointer, so they go ahead even
        // when its location is unknown. They take the log handle chosen above.
        m_services.windows.snapFocusedWindow(WindowOperations::Half::top, windows);
        break;
    case SimpleAction::snapWindowBottomHalf:
        m_services.windows.snapFocusedWindow(WindowOperations::Half::bottom, windows);
        break;
    case SimpleAction::snapWindowLeftHalf:
        m_services.windows.snapFocusedWindow(WindowOperations::Half::left, windows);
        break;
    case SimpleAction::snapWindowRightHalf:
        m_services.windows.snapFocusedWindow(WindowOperations::Half::right, windows);
        break;
    case SimpleAction::windowMaximizeToggle:
        m_services.windows.toggleMaximizeWindow(windows);
        break;
    case SimpleAction::windowMinimizeToggle:
        m_services.windows.toggleMinimizeWindow(windows);
        break;
    default:
        break;  // auto, none and the mouse-button gestures do nothing here
    }
    return {};
}

// Calls `work` before returning, at most once. With no known pointer location the work is skipped
// without a log line, and the action still counts as a success.
void ActionExecutor::atPointer(const std::function<void(QPointF)>& work)
{
    if (const std::optional<QPointF> pointer = m_services.platform.desktop.screens.pointerLocation())
        work(*pointer);
}

// Posts a press and then a release; without the second the key would seem to stay held. The
// modifiers travel as flags on both events, not as key events of their own.
void ActionExecutor::postKeystroke(quint16 keyCode, quint64 flags)
{
    for (const bool down : {true, false}) {
        InputEvent event = makeKeyboardEvent(keyCode, down);
        // Assigned rather than combined, so the event carries exactly the configured modifiers and
        // none that makeKeyboardEvent() may have set.
        event.flags = flags;
        event.setUserData(OwnEventMarker::keystroke);
        m_services.platform.input.eventTaps.post(EventTapLocation::hid, event);
    }
}

// Expects one of the four wheel kinds; any other would be taken for a scroll to the right. The
// sign and axis come from the kind, the size from the distance. Five lines down become
// makeLineScrollEvent(-5, 0), and 12.5 pixels left become makePointScrollEvent(0, 12.5).
void ActionExecutor::postWheel(const MappingAction& action)
{
    using Kind = MappingAction::Kind;
    const Kind kind = action.kind();
    // Up and left move by a positive amount, down and right by a negative one.
    const double sign = kind == Kind::mouseWheelScrollUp || kind == Kind::mouseWheelScrollLeft ? 1 : -1;
    const bool vertical = kind == Kind::mouseWheelScrollUp || kind == Kind::mouseWheelScrollDown;
    const MappingAction::Distance& distance = action.distance();
    InputEvent event;
    // Pixel amounts stay a double so that fractions survive; the other distances are whole lines.
    if (distance.kind() == MappingAction::Distance::Kind::pixel) {
        const double amount = sign * distance.pixelCount().toDouble();
        event = vertical ? makePointScrollEvent(amount, 0) : makePointScrollEvent(0, amount);
    } else {
        // Any distance that is neither pixels nor lines, such as the automatic one, scrolls 3
        // lines.
        const qint64 count =
            distance.kind() == MappingAction::Distance::Kind::line ? distance.lineCount() : 3;
        // A wheel value is a signed 32-bit number; a count beyond it cannot be posted.
        const qint64 lines = sign > 0 ? count : -count;
        // An oversized count is dropped, not clamped, and the action still counts as done. The
        // range is lopsided: 2147483648 lines down fit as -2147483648, while the same count up is
        // one too many.
        if (count == std::numeric_limits<qint64>::min() || lines < std::numeric_limits<qint32>::min() ||
            lines > std::numeric_limits<qint32>::max()) {
            return;
        }
        event = vertical ? makeLineScrollEvent(lines, 0) : makeLineScrollEvent(0, lines);
    }
    // Clears the modifiers so that the target sees a plain scroll. Many applications treat a
    // scroll with a modifier as something else, such as zooming.
    event.flags = 0;
    m_services.platform.input.eventTaps.post(EventTapLocation::session, event);
}

// Reads the location once, before the loop, so press and release land on the same point even if
// the pointer moves in between, and the pair can't turn into a drag. With no location, neither
// event is posted.
void ActionExecutor::postClick(qint64 button)
{
    const std::optional<QPointF> location = m_services.platform.desktop.screens.pointerLocation();
    if (!location)
        return;
    // The left types merely stand for press and release here; mouseEventType() picks the type that
    // suits the button number.
    for (const InputEventType type : {InputEventType::leftMouseDown, InputEventType::leftMouseUp}) {
        InputEvent event;
        event.type = mouseEventType(type, button);
        event.location = *location;
        event.setIntegerField(EventField::mouseButtonNumber, button);
        m_services.platform.input.eventTaps.post(EventTapLocation::session, event);
    }
}

// A magnification is a sequence, so the phases must go out in this order, and leaving out the last
// would leave the gesture open for the receiver. The whole amount sits in the middle event:
// zooming in sends 0, 0.2 and 0.
void ActionExecutor::postZoomGesture(double amount)
{
    EventTaps& taps = m_services.platform.input.eventTaps;
    GestureEvent::magnify(GesturePhase::began, 0).post(taps, EventTapLocation::session);
    GestureEvent::magnify(GesturePhase::changed, amount).post(taps, EventTapLocation::session);
    GestureEvent::magnify(GesturePhase::ended, 0).post(taps, EventTapLocation::session);
}

// The existence check accepts folders too, which lets application bundles through. A symbolic link
// whose target is gone counts as missing. An empty path takes the same error line as a missing
// one, and neither is reported to the caller.
void ActionExecutor::openFileOrApplication(const QString& path, const EventLog& log)
{
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        m_services.platform.desktop.workspace.open(path);
        log.info([&] { return QStringLiteral("Opened file or app: %1").arg(path); });
        return;
    }
    log.error([&] { return QStringLiteral("File or app not found at path: %1").arg(path); });
}

// If the platform knows no downloads folder, nothing opens and nothing is logged.
void ActionExecutor::openDownloadsFolder()
{
    Workspace& workspace = m_services.platform.desktop.workspace;
    if (const std::optional<QString> folder = workspace.downloadsFolder())
        workspace.open(*folder);
}

// Bash parses the text, so pipes, variables and quotes work as in a terminal: `ls | wc -l` arrives
// whole as the argument after -c.
void ActionExecutor::run(const QString& command, const EventLog& log)
{
    // The command line is the user's own and running it is the action's job; it reaches the
    // shell as one argument, never spliced into another command.
    const auto launched =
        m_services.platform.system.launcher.launch(LaunchRequest{.program = QStringLiteral("/bin/bash"),
                                                                 .arguments = {QStringLiteral("-c"), command},
                                                                 .standardOutputFile = {}});
    // A failed launch goes to the log only; executeAction() still answers success.
    if (!launched) {
        log.error([&] {
            return QStringLiteral("Failed to run command: %1, error: %2").arg(command, launched.message());
        });
    }
}

// A missing desktop function is logged as information rather than as an error, and the status
// stops here.
void ActionExecutor::desktopAction(DesktopAction action, const EventLog& log)
{
    const Status status = m_services.platform.desktop.desktopActions.perform(action);
    if (!status)
        log.info([&] { return QStringLiteral("Unavailable on this desktop: %1").arg(status.message()); });
}
