/*
 * Keeps one window for the gesture indicator and shows, moves and hides it around a press point.
 * show() rebuilds the view only when gesture or size differ from the last showing;
 * highlightDirection() touches only the model, whose signal repaints the view. followCompositing()
 * and placeWith() are optional: without them the window is never masked and is placed by its own
 * move alone.
 */
#include "actions/indicator/GestureIndicatorWindow.h"

#include "config/preferences/CustomGestureLookup.h"
#include "config/schemes/CustomGesture.h"
#include "platform/overlays/OverlayPlacement.h"
#include "platform/windowserver/WindowServer.h"

#include <QCoreApplication>
#include <QThread>
#include <QWindow>

GestureIndicatorWindow::GestureIndicatorWindow(const Preferences& preferences, IconLookup icons)
    : m_preferences(preferences), m_icons(std::move(icons)), m_window(std::make_unique<QWidget>())
{
    m_window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus |
                             Qt::X11BypassWindowManagerHint);
    m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_window->setAttribute(Qt::WA_ShowWithoutActivating);
    m_window->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_window->resize(200, 200);
    // A first view without icons, not counted as a build. m_imageSize is still 0, so the first
    // show() replaces it.
    m_view = new GestureIndicatorView(200, m_model, {}, m_window.get());
}

// m_window is declared after m_model and so is destroyed first, taking its child view along while
// the model that view refers to still exists.
GestureIndicatorWindow::~GestureIndicatorWindow() = default;

void GestureIndicatorWindow::followCompositing(WindowServer& server)
{
    m_server = &server;
    m_compositing = server.watchCompositing([this] { applyShape(); });
    // Takes on the present state at once; the watch then calls for it again.
    applyShape();
}

void GestureIndicatorWindow::placeWith(OverlayPlacement& overlays)
{
    m_overlays = &overlays;
    // Asking for the id creates the native window; before that windowHandle() is null.
    m_window->winId();
    overlays.prepare(*m_window->windowHandle(), OverlayRole::indicator);
}

// The mask is cut from the window's present size and does not follow a resize, so this has to run
// after one.
void GestureIndicatorWindow::applyShape()
{
    m_shaped = m_server && !m_server->isCompositing();
    if (m_shaped)
        m_window->setMask(QRegion(m_window->rect(), QRegion::Ellipse));
    else
        m_window->clearMask();
}

GestureIndicatorView::Icons
GestureIndicatorWindow::iconsFor(const std::optional<MappingAction>& gesture) const
{
    GestureIndicatorView::Icons icons;
    if (!gesture)
        return icons;
    // Custom gestures are looked up in the preferences, simple actions among the built-in
    // definitions. Whatever is found in neither leaves all four directions absent.
    std::optional<DirectionalGestureActions> actions;
    if (gesture->kind() == MappingAction::Kind::customGesture) {
        if (std::optional<CustomGestureConfig> config = findCustomGesture(m_preferences, gesture->text()))
            actions = config->actions();
    } else if (gesture->isSimpleAction()) {
        if (std::optional<BuiltInGestureDefinition> definition =
                builtInGestureDefinition(gesture->simpleActionValue()))
            actions = definition->actions();
    }
    if (!actions)
        return icons;
    // The order must match that of Icons. The pointers refer into `actions`, which lives until the
    // return.
    const std::optional<MappingAction>* directions[4] = {&actions->topAction, &actions->bottomAction,
                                                         &actions->leftAction, &actions->rightAction};
    for (int i = 0; i < 4; ++i)
        if (*directions[i])
            icons[i] = m_icons ? m_icons(**directions[i]) : QImage();
    return icons;
}

void GestureIndicatorWindow::show(const std::optional<MappingAction>& gesture, QPointF point)
{
    // 14 × 2 + 120 = 148, a half side of 74, which leaves room for icon discs reaching 52 + 16 =
    // 68 from the centre.
    const double side = kArrowSize * 2 + 120;
    m_window->resize(int(side), int(side));
    applyShape();
    // Clears the highlight left by the previous drag before the window appears.
    m_model.setAll(GestureIndicatorViewModel::kDimmed);
    if (m_imageSize != side || m_currentGesture != gesture) {
        m_imageSize = side;
        m_currentGesture = gesture;
        ++m_contentBuilds;
        delete m_view;
        m_view = new GestureIndicatorView(side, m_model, iconsFor(gesture), m_window.get());
    }
    m_view->setGeometry(0, 0, int(side), int(side));
    // A child added to a window already shown before stays hidden until it is shown itself.
    m_view->show();
    m_window->move(int(point.x() - side / 2), int(point.y() - side / 2));
    // Undoes the zero opacity that hideNow() leaves behind.
    m_window->setWindowOpacity(1);
    m_window->show();
    if (m_overlays)
        m_overlays->place(*m_window->windowHandle(), OverlayRole::indicator, m_window->geometry());
    m_window->raise();
}

void GestureIndicatorWindow::highlightDirection(double dx, double dy)
{
    m_model.highlightDirection(dx, dy);
}

void GestureIndicatorWindow::hide()
{
    // A blocking call to one's own thread would deadlock, so the owning thread hides directly.
    if (QThread::currentThread() == m_window->thread()) {
        hideNow();
        return;
    }
    // The caller sleeps until hideNow() has returned, which needs the window's thread to be
    // running its event loop.
    QMetaObject::invokeMethod(
        m_window.get(), [this] { hideNow(); }, Qt::BlockingQueuedConnection);
}

void GestureIndicatorWindow::hideNow()
{
    m_window->setWindowOpacity(0);
    m_window->move(-10000, -10000);
    m_window->hide();
}
