/*
 * Selects the facilities that depend on the desktop session and reports what the session lacks.
 * makeSessionForms() hands over to one maker by compositor; the generic maker takes the X11 forms
 * and adds notes on their limits. The notes gathered in `lacks` become log lines in
 * describeSession(). The helpers for edge strips, layer surfaces and X11 windows are kept apart
 * from the makers so that several can use them.
 */
#include "platform/linux/SessionForms.h"

#include "platform/clipboardmonitor/linux/XcbClipboardMonitor.h"
#ifdef TERVALIN_LAYER_SHELL
#include "platform/overlays/linux/LayerShellOverlayPlacement.h"
#endif
#include "platform/screencapture/linux/LinuxScreenCapture.h"
#include "platform/targets/linux/X11InputTargets.h"
#include "platform/windowserver/linux/X11WindowSystem.h"


QList<EdgeReservation> reservationsOf(const QList<CompositorMonitor>& monitors)
{
    QList<EdgeReservation> reserved;
    for (const CompositorMonitor& m : monitors)
        for (EdgeReservation r : WorkAreas::leftOut(m.frame, m.workArea)) {
            // Position and size are both scaled: at scale 2 a strip at (1920, 0) of 1920 by 32
            // points becomes one at (3840, 0) of 3840 by 64 pixels.
            r.area = QRectF(r.area.topLeft() * m.scale, r.area.size() * m.scale);
            reserved << r;
        }
    return reserved;
}

OverlayPlacement* layerSurfaceOverlays()
{
#ifdef TERVALIN_LAYER_SHELL
    if (LayerShellOverlayPlacement::available())
        return new LayerShellOverlayPlacement;
#endif
    return nullptr;
}

void useX11Windows(SessionForms& forms)
{
    // One object stands behind all three pointers, so code that replaces it must delete it once
    // and reset all three.
    auto* windows = new X11WindowSystem(X11WindowSystem::qtConnection);
    forms.windowElements = windows;
    forms.windowList = windows;
    forms.workspaceApplications = windows;
}

SessionForms x11SessionForms(const SessionFormsNeeds& needs)
{
    // Where events go, followed on a thread of its own: the input thread only reads it.
    SessionForms forms{.targets = X11InputTargets::start(
                           {.application = needs.application, .parent = needs.parent, .group = needs.group}).release(),
                       .screenCapture = new LinuxScreenCapture,
                       .clipboardMonitor = new XcbClipboardMonitor};
    useX11Windows(forms);
    return forms;
}

SessionForms genericSessionForms(const SessionFormsNeeds& needs)
{
    // XWayland's windows and clipboard are all an unknown compositor lets the program see.
    SessionForms forms = x11SessionForms(needs);
    forms.lacks << QStringLiteral("the application of Wayland windows (per-application settings apply only to "
                                  "X11 windows)")
                << QStringLiteral("the Wayland clipboard (only XWayland's is watched)");
    return forms;
}

SessionForms makeSessionForms(const DesktopSession& session, const SessionFormsNeeds& needs)
{
    SessionForms forms;
    switch (session.compositor) {
    case DesktopSession::Compositor::kwin:
        forms = kwinSessionForms(needs);
        break;
    case DesktopSession::Compositor::gnomeShell:
        forms = gnomeShellSessionForms(needs);
        break;
    case DesktopSession::Compositor::wlroots:
        forms = wlrootsSessionForms(needs);
        break;
    case DesktopSession::Compositor::other:
        forms = genericSessionForms(needs);
        break;
    case DesktopSession::Compositor::none:
        // Without a known compositor the display server decides: X11 gets the plain X11 forms,
        // anything else the generic ones.
        forms = session.server == DesktopSession::Server::x11 ? x11SessionForms(needs) : genericSessionForms(needs);
        break;
    }
    // Tested here, after the switch, so that one check covers every maker whose targets did not
    // start.
    if (!forms.targets)
        forms.lacks << QStringLiteral("the target of events (events name no application)");
    return forms;
}

QStringList describeSession(const DesktopSession& session, const SessionForms& forms)
{
    // Both texts go in through a single arg() call, so a "%1" inside a desktop name is not
    // replaced in turn.
    QStringList notes{QStringLiteral("session: %1%2").arg(
        session.name(), session.desktop.isEmpty() ? QString() : QStringLiteral(", desktop \"%1\"").arg(session.desktop))};
    for (const QString& lack : forms.lacks)
        notes << QStringLiteral("session: lacks %1").arg(lack);
    return notes;
}
