#include "platform/linux/SessionForms.h"

#include "platform/clipboardmonitor/linux/WlrDataControlClipboardMonitor.h"
#include "platform/clipboardmonitor/linux/XcbClipboardMonitor.h"
#include "platform/screencapture/linux/KWinScreenShot.h"
#include "platform/targets/linux/KWinInputTargets.h"
#include "platform/windowserver/linux/KWinWindowSystem.h"

#include <QDBusConnection>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

SessionForms kwinSessionForms(const SessionFormsNeeds& needs)
{
    // KWin names the focused window and the one under the pointer to a script of the program's.
    SessionForms forms{.targets = KWinInputTargets::start(
                           {.application = needs.application, .parent = needs.parent, .group = needs.group, .identify = needs.identify}).release()};
    // The Wayland clipboard through data control, which KWin gives every client.
    if (std::unique_ptr<WlrDataControlClipboardMonitor> clipboard = WlrDataControlClipboardMonitor::start()) {
        forms.clipboardMonitor = clipboard.release();
    } else {
        forms.clipboardMonitor = new XcbClipboardMonitor;
        forms.lacks << QStringLiteral("the Wayland clipboard (KWin offers no data control; only XWayland's is watched)");
    }
    // The overlays as layer surfaces where the program has them; else KWin places them by
    // their own flags.
    forms.overlays = layerSurfaceOverlays();
    // KWin's own screenshots, read without a dialog, while it composites with OpenGL; else the
    // desktop's portal. KWin answers later: what the session lacks is logged then.
    forms.screenCapture = new KWinScreenCapture(QDBusConnection::sessionBus(), forms.overlays, [] {
        qInfo().noquote() << QStringLiteral(
            "session: lacks KWin's screenshots (KWin does not composite with OpenGL; screenshots go through the "
            "desktop portal)");
    });
    // KWin moves, stacks and lists its windows for another script of the program's.
    auto* windows = new KWinWindowSystem;
    forms.windowElements = windows;
    forms.windowList = windows;
    forms.workspaceApplications = windows;
    // KWin's work areas are in the points of Qt's screens; the screens take device pixels.
    forms.reservations = [windows]() -> std::optional<QList<EdgeReservation>> {
        const std::optional<QList<KWinWindowSystem::Output>> outputs = windows->outputs();
        if (!outputs)
            return std::nullopt;
        QList<CompositorMonitor> monitors;
        for (const KWinWindowSystem::Output& output : *outputs) {
            const QScreen* screen = QGuiApplication::screenAt(output.frame.center().toPoint());
            monitors << CompositorMonitor{output.frame, output.workArea, screen ? screen->devicePixelRatio() : 1.0};
        }
        return reservationsOf(monitors);
    };
    forms.desktopActions = kwinDesktopRoute();
    forms.lacks << QStringLiteral("pictures of other applications' windows (KWin gives them only to its own effects)");
    return forms;
}
