#pragma once

#include "platform/desktopactions/linux/CompositorDesktopActions.h"
#include "platform/screens/WorkAreas.h"
#include "platform/session/DesktopSession.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include <sys/types.h>

class ClipboardMonitor;
class CompositorHelper;
class InputTargets;
class OverlayPlacement;
class Pasteboard;
class ScreenCapture;
class WindowElements;
class WindowList;
class WorkspaceApplications;

// What the forms of the session's facilities are given.
struct SessionFormsNeeds {
    // The application identifier of a process (desktop-file id, else executable name); called
    // on the thread that follows the targets.
    std::function<std::optional<QString>(pid_t)> application;
    // A process's parent and its process group, on that thread too.
    std::function<std::optional<pid_t>(pid_t)> parent;
    std::function<std::optional<pid_t>(pid_t)> group;
    // The one identifier of the application a window names (its app id or class; empty where
    // it names none) and its process (0 for none): the desktop-file id the application picker
    // lists. On that thread too.
    std::function<QString(const QString& named, pid_t)> identify;
};

// The facilities whose form depends on the display server and the compositor, made once at
// start-up and never destroyed (like the rest of the host platform).
struct SessionForms {
    InputTargets* targets = nullptr;  // none: events name no application
    ScreenCapture* screenCapture = nullptr;
    ClipboardMonitor* clipboardMonitor = nullptr;
    Pasteboard* pasteboard = nullptr;  // none: Qt's clipboard
    // Other applications' windows: read, moved, stacked and listed (snapping, the stack
    // selector, the window browser). Often one object serving all three.
    WindowElements* windowElements = nullptr;
    WindowList* windowList = nullptr;
    WorkspaceApplications* workspaceApplications = nullptr;
    // The space panels keep along the monitors' edges, in device pixels, where the compositor
    // tells it; none: the X11 desktop's reservations are read.
    std::function<std::optional<QList<EdgeReservation>>()> reservations;
    // Workspace switching and Show Desktop in the compositor's own way; none: the X11 window
    // manager's root-window messages.
    CompositorDesktopRoute desktopActions;
    // The program's helper in the compositor that the user turns on; none: the session has none.
    CompositorHelper* compositorHelper = nullptr;
    // How the program's own overlays are put above the other windows (the screen capture's
    // area selection included); none: they place themselves, as on X11.
    OverlayPlacement* overlays = nullptr;
    // What this session cannot give the program, one short phrase each, for the log.
    QStringList lacks;
};

// A monitor as a compositor lays it out: its frame and the work area its panels leave, in Qt's
// points, and its device pixels per point.
struct CompositorMonitor {
    QRectF frame;
    QRectF workArea;
    double scale = 1;
};
// The strips the monitors' work areas leave out, in device pixels (as the screens take them).
QList<EdgeReservation> reservationsOf(const QList<CompositorMonitor>& monitors);

// The overlays as layer surfaces, where the program was built with LayerShellQt and the
// compositor offers them; else none.
OverlayPlacement* layerSurfaceOverlays();

// Gives `forms` the windows that an EWMH window manager shows to Qt's own connection: under
// Wayland that is XWayland's windows only, or none.
void useX11Windows(SessionForms& forms);

// One maker per kind of session, each in a file of its own.
SessionForms x11SessionForms(const SessionFormsNeeds& needs);
SessionForms kwinSessionForms(const SessionFormsNeeds& needs);
SessionForms gnomeShellSessionForms(const SessionFormsNeeds& needs);
SessionForms wlrootsSessionForms(const SessionFormsNeeds& needs);
// A Wayland compositor the program has no form for, or no display at all.
SessionForms genericSessionForms(const SessionFormsNeeds& needs);

// Picks the maker for `session`; its notes say which session it found and what it lacks.
SessionForms makeSessionForms(const DesktopSession& session, const SessionFormsNeeds& needs);
// The lines for the program's log: the session found, then one "lacks" line each.
QStringList describeSession(const DesktopSession& session, const SessionForms& forms);
