/*
 * Begins with the complete generic set and swaps in a Wayland form for each thing the compositor
 * proves to offer: event targets, clipboard, window management and screen copies. A replacement is
 * put in only once it is known to be available, and the object it displaces is deleted; otherwise
 * the earlier one stays and the gap is noted in `lacks`. The overlays are settled before the
 * screen capture, which is given them.
 */
#include "platform/linux/SessionForms.h"

#include "platform/clipboardmonitor/linux/WlrDataControlClipboardMonitor.h"
#include "platform/overlays/linux/SwayOverlayPlacement.h"
#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "platform/screencapture/linux/WlrScreencopy.h"
#include "platform/screens/linux/SwayWorkAreas.h"
#include "platform/targets/linux/WlrootsInputTargets.h"
#include "platform/windowserver/linux/SwayWindowSystem.h"

#include <QProcessEnvironment>

SessionForms wlrootsSessionForms(const SessionFormsNeeds& needs)
{
    // What the compositor does not offer falls back to XWayland's, as in an unknown compositor.
    SessionForms forms = genericSessionForms(needs);
    // The generic notes are dropped because the steps below write their own. Kept, they would
    // report the Wayland clipboard as missing even after data control had started.
    forms.lacks.clear();
    // An unset variable gives an empty string, which is the test for "no sway IPC" from here on.
    const QString swaySocket = QProcessEnvironment::systemEnvironment().value(QStringLiteral("SWAYSOCK"));
    // The compositor's toplevel list names Wayland and XWayland windows alike.
    if (std::unique_ptr<WlrootsInputTargets> targets = WlrootsInputTargets::start(
            {.application = needs.identify ? std::function<QString(const QString&)>(
                                                 [identify = needs.identify](const QString& appId) {
                                                     // The 0 means no process is given, so the identifier
                                                     // has to come from the app id alone.
                                                     return identify(appId, 0);
                                                 })
                                           : nullptr,
             .swaySocket = swaySocket,
             .processes = {.application = needs.application, .parent = needs.parent, .group = needs.group}})) {
        // By now the new targets have started. The old pointer may be null if the X11 form did not
        // start, and deleting null does nothing.
        delete forms.targets;
        forms.targets = targets.release();
        if (swaySocket.isEmpty())
            forms.lacks << QStringLiteral("the process of the focused window (the compositor has no sway IPC): "
                                          "per-application settings do not apply");
        forms.lacks << QStringLiteral("the window under the pointer (pointer events go to the focused window)");
    } else {
        forms.lacks << QStringLiteral("the application of Wayland windows (the compositor offers no toplevel "
                                      "list; per-application settings apply only to X11 windows)");
    }
    if (std::unique_ptr<WlrDataControlClipboardMonitor> clipboard = WlrDataControlClipboardMonitor::start()) {
        delete forms.clipboardMonitor;
        forms.clipboardMonitor = clipboard.release();
    } else {
        forms.lacks << QStringLiteral("the Wayland clipboard (the compositor offers no data control; only "
                                      "XWayland's is watched)");
    }
    if (!swaySocket.isEmpty()) {
        // Every window, Wayland's and XWayland's, is read and moved through sway's IPC.
        delete forms.windowElements;  // the X11 form, which also served the other two
        auto* windows = new SwayWindowSystem(swaySocket);
        // All three pointers are reset together, since each still holds the address of the X11
        // object just deleted.
        forms.windowElements = windows;
        forms.windowList = windows;
        forms.workspaceApplications = windows;
        auto* workAreas = new SwayWorkAreas(swaySocket);
        forms.reservations = [workAreas] { return workAreas->reservations(); };
        forms.desktopActions = swayDesktopRoute(swaySocket);
        // Layer surfaces where the program has them, else floating windows by sway's rules.
        forms.overlays = layerSurfaceOverlays();
        if (!forms.overlays)
            forms.overlays = new SwayOverlayPlacement(swaySocket);
        forms.lacks << QStringLiteral("pictures of windows (the window browser shows application icons)");
    } else {
        forms.lacks << QStringLiteral("window management of Wayland windows (the compositor has no sway IPC; "
                                      "XWayland's windows are managed only when the program runs on X11)");
        // Here null may remain: host() then uses the Qt placement, while the sway branch above
        // always ends with a placement of its own.
        forms.overlays = layerSurfaceOverlays();
        if (!forms.overlays)
            forms.lacks << QStringLiteral("a place of their own for the program's overlays (the compositor has "
                                          "neither layer surfaces for the program nor sway IPC: it places them as "
                                          "ordinary windows)");
    }
    // This has to come after the branches above: forms.overlays is passed by its present value, so
    // a placement chosen later would not reach the capture.
    if (wlrScreencopyAvailable()) {
        delete forms.screenCapture;
        forms.screenCapture =
            new LinuxScreenCapture([](QString* error) { return wlrScreencopyScreens(error); }, {}, forms.overlays);
    } else {
        forms.lacks << QStringLiteral("a screen copy from the compositor (screenshots go through the desktop portal)");
    }
    return forms;
}
