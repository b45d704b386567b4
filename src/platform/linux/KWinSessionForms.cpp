#include "platform/linux/SessionForms.h"

#include "platform/clipboardmonitor/linux/WlrDataControlClipboardMonitor.h"
#include "platform/clipboardmonitor/linux/XcbClipboardMonitor.h"
#include "platform/screencapture/linux/KWinScreenShot.h"
#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "platform/targets/linux/KWinInputTargets.h"

#include <QDBusConnection>

SessionForms kwinSessionForms(const SessionFormsNeeds& needs)
{
    // KWin names the focused window and the one under the pointer to a script of the program's.
    SessionForms forms{.targets = KWinInputTargets::start(
                           {.application = needs.application, .parent = needs.parent, .group = needs.group}).release()};
    // The Wayland clipboard through data control, which KWin gives every client.
    if (std::unique_ptr<WlrDataControlClipboardMonitor> clipboard = WlrDataControlClipboardMonitor::start()) {
        forms.clipboardMonitor = clipboard.release();
    } else {
        forms.clipboardMonitor = new XcbClipboardMonitor;
        forms.lacks << QStringLiteral("the Wayland clipboard (KWin offers no data control; only XWayland's is watched)");
    }
    // KWin's own screenshots, read without a dialog, while it composites with OpenGL; else the
    // desktop's portal.
    if (kwinScreenShotAvailable(QDBusConnection::sessionBus())) {
        forms.screenCapture = new LinuxScreenCapture(
            [](QString* error) { return kwinScreenShotScreens(QDBusConnection::sessionBus(), error); });
    } else {
        forms.screenCapture = new LinuxScreenCapture;
        forms.lacks << QStringLiteral("KWin's screenshots (KWin does not composite with OpenGL; screenshots go "
                                      "through the desktop portal)");
    }
    // Moving and listing windows is XWayland's only.
    useX11Windows(forms);
    return forms;
}
