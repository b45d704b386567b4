#include "platform/overlays/linux/LayerShellOverlayPlacement.h"

#include "platform/session/linux/WaylandConnection.h"

#include <LayerShellQt/Window>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cstring>

namespace {

// The output that holds the middle of `frame`, else the one that holds its top left, else the
// primary one.
QScreen* screenFor(QRect frame)
{
    if (QScreen* screen = QGuiApplication::screenAt(frame.center()))
        return screen;
    if (QScreen* screen = QGuiApplication::screenAt(frame.topLeft()))
        return screen;
    return QGuiApplication::primaryScreen();
}

// Puts the surface's top left at the frame's, on its output.
void anchor(QWindow& window, QRect frame)
{
    LayerShellQt::Window* surface = LayerShellQt::Window::get(&window);
    const QPoint offset = frame.topLeft() - window.screen()->geometry().topLeft();
    surface->setMargins(QMargins(offset.x(), offset.y(), 0, 0));
}

}  // namespace

bool LayerShellOverlayPlacement::available()
{
    bool offered = false;
    const std::unique_ptr<WaylandConnection> connection =
        WaylandConnection::open([&](wl_registry*, uint32_t, const char* interface, uint32_t) {
            offered = offered || std::strcmp(interface, "zwlr_layer_shell_v1") == 0;
        });
    return connection && offered;
}

void LayerShellOverlayPlacement::prepare(QWindow& window, OverlayRole role)
{
    // Asked before the window is first shown, so that it is made a layer surface, not a
    // toplevel.
    LayerShellQt::Window* surface = LayerShellQt::Window::get(&window);
    surface->setLayer(LayerShellQt::Window::LayerOverlay);
    surface->setScope(QStringLiteral("tervalin-overlay"));
    surface->setScreenConfiguration(LayerShellQt::Window::ScreenFromQWindow);
    surface->setAnchors(LayerShellQt::Window::Anchors(LayerShellQt::Window::AnchorTop) |
                        LayerShellQt::Window::AnchorLeft);
    // -1: placed over the panels' reserved edges too, not beside them.
    surface->setExclusiveZone(-1);
    surface->setKeyboardInteractivity(role == OverlayRole::areaSelection
                                          ? LayerShellQt::Window::KeyboardInteractivityExclusive
                                          : LayerShellQt::Window::KeyboardInteractivityNone);
}

void LayerShellOverlayPlacement::place(QWindow& window, OverlayRole, QRect frame)
{
    // A layer surface stays on the output it was made for: on another one it is made again.
    QScreen* screen = screenFor(frame);
    if (window.screen() != screen) {
        window.hide();
        window.setScreen(screen);
        anchor(window, frame);
        window.show();
        return;
    }
    anchor(window, frame);
}
