#include "platform/linux/SessionForms.h"

#include "platform/clipboardmonitor/linux/GnomeShellClipboardMonitor.h"
#include "platform/compositorhelper/linux/GnomeShellExtensionSwitch.h"
#include "platform/compositorhelper/linux/LinuxCompositorHelper.h"
#include "platform/pasteboard/linux/GnomeShellPasteboard.h"
#include "platform/screencapture/linux/GnomeShellScreenshot.h"
#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "platform/targets/linux/GnomeShellInputTargets.h"
#include "platform/windowserver/linux/GnomeShellWindows.h"

#include <QStandardPaths>

SessionForms gnomeShellSessionForms(const SessionFormsNeeds& needs)
{
    // The shell names the focused window and the one under the pointer to an extension of the
    // program's, which the user enables; it is kept up to date in the user's extensions folder,
    // in the form the running shell loads.
    const QString extensions =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/gnome-shell/extensions");
    // The windows, the clipboard (XWayland's among them), the work areas and the screen come
    // from the extension too; the area to keep is chosen over the still screen, as on X11.
    auto* windows = new GnomeShellWindows;
    // Until the user has turned the extension on (it takes effect at the next login), the home
    // window says how, and screenshots go through the desktop's portal.
    auto* helper = new LinuxCompositorHelper;
    GnomeShellInputTargets* targets =
        GnomeShellInputTargets::start({.application = needs.application,
                                       .parent = needs.parent,
                                       .group = needs.group,
                                       .identify = needs.identify,
                                       .extensionsFolder = extensions})
            .release();
    if (targets)
        targets->setAvailabilityListener([helper](bool) { helper->announceChange(); });
    const auto extensionWorks = [targets] { return targets && targets->running(); };
    *helper = LinuxCompositorHelper(
        {.working = extensionWorks,
         .command = {.program = QStringLiteral("gnome-extensions"),
                     .arguments = {QStringLiteral("enable"), GnomeShellInputTargets::extensionUuid()}},
         // The button writes what the command would into the shell's settings: the command
         // refuses an extension the running shell has not loaded yet, as the program's is at
         // its first start.
         .turnOn = [] { return enableGnomeShellExtension(GnomeShellInputTargets::extensionUuid()); }});
    SessionForms forms{.targets = targets,
                        .screenCapture = new LinuxScreenCapture(
                            [](QString* error) { return gnomeShellScreens(error); }, extensionWorks),
                        .clipboardMonitor = new GnomeShellClipboardMonitor,
                        .pasteboard = new GnomeShellPasteboard,
                        .windowElements = windows,
                        .windowList = windows,
                        .workspaceApplications = windows,
                        .reservations = [windows]() -> std::optional<QList<EdgeReservation>> {
                            // The strips the shell's work areas leave out, in device pixels.
                            const std::optional<QList<GnomeShellWindows::Monitor>> monitors = windows->monitors();
                            if (!monitors)
                                return std::nullopt;
                            QList<CompositorMonitor> out;
                            for (const GnomeShellWindows::Monitor& m : *monitors)
                                out << CompositorMonitor{m.frame, m.workArea, m.scale};
                            return reservationsOf(out);
                        }};
    forms.desktopActions = gnomeShellDesktopRoute();
    forms.compositorHelper = helper;
    return forms;
}
