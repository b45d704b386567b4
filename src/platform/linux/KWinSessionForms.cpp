#include "platform/linux/SessionForms.h"

#include "platform/clipboardmonitor/linux/XcbClipboardMonitor.h"
#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "platform/targets/linux/KWinInputTargets.h"

SessionForms kwinSessionForms(const SessionFormsNeeds& needs)
{
    // KWin names the focused window and the one under the pointer to a script of the
    // program's; the clipboard and the screen are still XWayland's.
    return {.targets = KWinInputTargets::start({.application = needs.application}).release(),
            .screenCapture = new LinuxScreenCapture,
            .clipboardMonitor = new XcbClipboardMonitor,
            .lacks = {QStringLiteral("the Wayland clipboard (only XWayland's is watched)"),
                      QStringLiteral("the screen of Wayland windows (screenshots read XWayland's, which shows "
                                     "none)")}};
}
