#include "clipboard/ClipboardPaste.h"

#include "events/OwnEventMarkers.h"
#include "keys/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/events/InputEvent.h"
#include "platform/eventtap/EventTaps.h"
#include "platform/workspace/WorkspaceApplications.h"
#include "platform/xtest/SyntheticKeyboard.h"

ClipboardPaste::ClipboardPaste(Platform& platform, Scheduler& scheduler, LogSink log)
    : m_platform(platform), m_scheduler(scheduler), m_log(std::move(log))
{}

void ClipboardPaste::sendPasteKeystroke(std::optional<pid_t> pid)
{
    if (!pid)
        return;
    m_scheduler.schedule(kDelay, [this, pid = *pid] { typeInto(pid); });
}

bool ClipboardPaste::typeInto(pid_t pid)
{
    WorkspaceApplications& applications = m_platform.desktop.workspaceApplications;
    const std::optional<WorkspaceApplication> front = applications.frontmostApplication();
    if ((!front || front->pid != pid) && !applications.activate(pid)) {
        m_log(DebugLogCategory::clipboard,
              QStringLiteral("paste not sent: the application %1 could not be brought forward").arg(pid),
              false);
        return false;
    }
    if (m_platform.input.accessibility.isTrusted()) {
        // Ctrl is Ctrl here: the keys go as they are, not through the command flag.
        const struct {
            quint16 key;
            bool down;
            quint64 flags;
        } steps[] = {{KeyCode::control, true, EventFlags::control},
                     {KeyCode::ansiV, true, EventFlags::control},
                     {KeyCode::ansiV, false, EventFlags::control},
                     {KeyCode::control, false, 0}};
        for (const auto& step : steps) {
            InputEvent event = makeKeyboardEvent(step.key, step.down);
            event.flags = step.flags;
            event.setUserData(OwnEventMarker::keystroke);
            m_platform.input.eventTaps.post(EventTapLocation::hid, event);
        }
        return true;
    }
    if (m_platform.desktop.syntheticKeyboard.typeControlV())
        return true;
    m_log(DebugLogCategory::clipboard, QStringLiteral("paste not sent: no way to type here"), false);
    return false;
}
