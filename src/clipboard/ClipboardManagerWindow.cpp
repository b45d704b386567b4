/*
 * Shows the clipboard popup near the pointer and turns a chosen tile into a paste in the
 * application the user came from. Showing first records which process is in front, then places and
 * activates the window and tells the view's model it is shown. A choice in the view comes back
 * through a callback that copies, hides and then asks for the keystroke. Hiding by choice and
 * hiding by lost focus share one method, so the model is told in both cases.
 */
#include "clipboard/ClipboardManagerWindow.h"

#include "platform/windowserver/WindowServer.h"
#include "platform/workspace/ApplicationActivation.h"
#include "ui/kit/TintedBlur.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

using namespace std::chrono_literals;

ClipboardManagerWindow::ClipboardManagerWindow(ClipboardViewServices& services,
                                               ApplicationActivation& activation, WindowServer& windowServer,
                                               ClipboardPaste& paste)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_scheduler(services.scheduler), m_activation(activation), m_windowServer(windowServer), m_paste(paste)
{
    setWindowTitle(tr("Clipboard Manager"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kSize);
    auto* background = TintedBlur::standard(VisualEffectMaterial::HudWindow, this);
    background->setCornerRadius(16);
    background->setGeometry(rect());
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    m_view = new ClipboardHistoryMenuView(
        services, ClipboardViewMode::manager, [this](const ClipboardItem& item) { pasteItem(item); },
        background);
    m_view->setFixedHeight(kSize.height());
    column->addWidget(m_view);
}

void ClipboardManagerWindow::showAt(QPointF point)
{
    // Must be read before the window is shown and activated; afterwards this window could itself
    // be in front, and the paste would be aimed at it.
    m_previousFrontmost = m_activation.frontmostProcess();
    // The top-left corner at the pointer, moved in as far as the screen's edges need.
    QPoint topLeft = point.toPoint();
    const QScreen* screen = QGuiApplication::screenAt(topLeft);
    // A point in a gap between screens belongs to none of them, so the primary screen supplies the
    // limits. With no screen at all the point is used as it is.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919, a
        // pointer at 1800 gives min(1800, 1920 - 320) = 1600. The outer max comes last, so an area
        // smaller than the window still shows its top-left corner.
        topLeft.setX(std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - width())));
        topLeft.setY(std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - height())));
    }
    move(topLeft);
    m_windowServer.showOnAllWorkspaces(quint64(winId()));
    show();
    raise();
    activateWindow();
    // Some window managers hand the focus over only once the window is mapped.
    QPointer<ClipboardManagerWindow> self(this);
    m_scheduler.schedule(50ms, [self] {
        if (self && self->isVisible() && !self->isActiveWindow())
            self->activateWindow();
    });
    m_view->viewModel().markShown(QStringLiteral("window.show"));
}

void ClipboardManagerWindow::hideWindow()
{
    m_view->viewModel().markHidden();
    hide();
}

void ClipboardManagerWindow::pasteItem(const ClipboardItem& item)
{
    // The keystroke follows only an item that went onto the clipboard.
    const bool copied = m_view->viewModel().copyToPasteboard(item);
    // Hidden before the paste is requested, so that the focus can go back to the other application
    // during the paste's delay.
    hideWindow();
    if (copied)
        m_paste.sendPasteKeystroke(m_previousFrontmost);
}

void ClipboardManagerWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The visibility test ignores an activation change that arrives once the window is hidden,
    // such as the one hiding brings about.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hideWindow();
}
