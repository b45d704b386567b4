/*
 * Delivers a paste to another process by choosing among three ways of typing. The request waits
 * out a delay, then the target is brought to the front if it is not there already, and only then
 * is a way chosen. A terminal without a paste key gets the clipboard text typed out; other targets
 * get a key chord, posted as input events when the program is trusted and otherwise through the
 * synthetic keyboard. Failures are logged and reported as false, with no retry.
 */
#include "clipboard/ClipboardPaste.h"

#include "events/OwnEventMarkers.h"
#include "keys/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/events/InputEvent.h"
#include "platform/eventtap/EventTaps.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/typing/TextTyping.h"
#include "platform/workspace/WorkspaceApplications.h"
#include "platform/xtest/SyntheticKeyboard.h"

#include <span>

ClipboardPaste::ClipboardPaste(Platform& platform, Scheduler& scheduler, LogSink log)
    : m_platform(platform), m_scheduler(scheduler), m_log(std::move(log))
{}

void ClipboardPaste::sendPasteKeystroke(std::optional<pid_t> pid)
{
    // With no recorded application there is no target, so nothing is scheduled.
    if (!pid)
        return;
    // The process id is copied into the callback, but this object is held by plain pointer, so it
    // has to outlive the delay.
    m_scheduler.schedule(kDelay, [this, pid = *pid] { typeInto(pid); });
}

bool ClipboardPaste::typeInto(pid_t pid)
{
    WorkspaceApplications& applications = m_platform.desktop.workspaceApplications;
    const std::optional<WorkspaceApplication> front = applications.frontmostApplication();
    // The short circuit calls activate only when another process, or none, is in front. A failed
    // activation ends here, because the keys would otherwise land in whichever window has the
    // focus.
    if ((!front || front->pid != pid) && !applications.activate(pid)) {
        m_log(DebugLogCategory::clipboard,
              QStringLiteral("paste not sent: the application %1 could not be brought forward").arg(pid),
              false);
        return false;
    }
    // Terminal emulators paste on Ctrl+Shift+V (Ctrl+V reaches the shell as a control character).
    const std::optional<WorkspaceApplication> target = applications.application(pid);
    // A process that can't be looked up counts as no terminal and gets the plain Ctrl+V.
    const bool terminal = target && isTerminalEmulator(*target, m_platform.desktop.installedApplications);
    if (terminal && !terminalPastesClipboardOnKey(*target))
        return typeClipboardText();
    if (m_platform.input.accessibility.isTrusted()) {
        // Ctrl is Ctrl here: the keys go as they are, not through the command flag.
        const quint64 held = EventFlags::control | EventFlags::shift;
        // Each row is one key change with the modifiers that go with it. Modifiers go down first
        // and come up in reverse order, so no key is left held: releasing Shift still carries the
        // control flag, and releasing Ctrl carries 0.
        const struct {
            quint16 key;
            bool down;
            quint64 flags;
        } plain[] = {{KeyCode::control, true, EventFlags::control},
                     {KeyCode::ansiV, true, EventFlags::control},
                     {KeyCode::ansiV, false, EventFlags::control},
                     {KeyCode::control, false, 0}},
          shifted[] = {{KeyCode::control, true, EventFlags::control},
                       {KeyCode::shift, true, held},
                       {KeyCode::ansiV, true, held},
                       {KeyCode::ansiV, false, held},
                       {KeyCode::shift, false, EventFlags::control},
                       {KeyCode::control, false, 0}};
        using Step = std::remove_extent_t<decltype(plain)>;
        // The arrays differ in length, four and six steps, so a span lets one loop serve both.
        const std::span<Step> steps = terminal ? std::span<Step>(shifted) : std::span<Step>(plain);
        for (const auto& step : steps) {
            InputEvent event = makeKeyboardEvent(step.key, step.down);
            event.flags = step.flags;
            event.setUserData(OwnEventMarker::keystroke);
            m_platform.input.eventTaps.post(EventTapLocation::hid, event);
        }
        // True means the events were posted, not that the application acted on them.
        return true;
    }
    if (m_platform.desktop.syntheticKeyboard.typeControlV(terminal))
        return true;
    m_log(DebugLogCategory::clipboard, QStringLiteral("paste not sent: no way to type here"), false);
    return false;
}

bool ClipboardPaste::typeClipboardText()
{
    // No key of the terminal pastes the clipboard: its text is typed as keys where the desktop
    // lets the program type (X11).
    const std::optional<QString> text = m_platform.desktop.pasteboard.string();
    TextTyping& typing = m_platform.input.typing;
    if (!text || text->isEmpty()) {
        m_log(DebugLogCategory::clipboard, QStringLiteral("paste not sent: the clipboard holds no text to type"),
              false);
        return false;
    }
    // The route is tested first, so typeKeys runs only where text is really entered as keystrokes;
    // any other route is reported as a failure.
    if (typing.route() != TextTyping::Route::keystrokes || !typing.typeKeys(*text)) {
        m_log(DebugLogCategory::clipboard, QStringLiteral("paste not sent: the text could not be typed"), false);
        return false;
    }
    return true;
}
