#include "platform/linux/SessionForms.h"

#include "platform/clipboardmonitor/linux/XcbClipboardMonitor.h"
#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "platform/targets/linux/KWinInputTargets.h"
#include "platform/windowserver/linux/KWinWindowSystem.h"

SessionForms kwinSessionForms(const SessionFormsNeeds& needs)
{
    // KWin names the focused window and the one under the pointer to a script of the
    // program's; the clipboard watched is still XWayland's. Screenshots go through the
    // desktop's portal, as on every Wayland desktop.
    SessionForms forms{.targets = KWinInputTargets::start(
                           {.application = needs.application, .parent = needs.parent, .group = needs.group}).release(),
                       .screenCapture = new LinuxScreenCapture,
                       .clipboardMonitor = new XcbClipboardMonitor,
                       .lacks = {QStringLiteral("the Wayland clipboard (only XWayland's is watched)")}};
    // KWin moves, stacks and lists its windows for another script of the program's.
    auto* windows = new KWinWindowSystem;
    forms.windowElements = windows;
    forms.windowList = windows;
    forms.workspaceApplications = windows;
    forms.lacks << QStringLiteral("pictures of other applications' windows (KWin gives them only to its own effects)");
    return forms;
}
