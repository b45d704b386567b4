/*
 * Builds a fixed-size top-level window around one HomeView and brings that window to the front on
 * request.
 */
#include "shell/home/HomeWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

HomeWindow::HomeWindow(const QString& appName, HomeView::Services services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(appName);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(800, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new HomeView(std::move(services), this);
    layout->addWidget(m_view);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Half the size is taken off the centre because move() sets the top-left corner: for 800 x
        // 600, 400 left and 300 up.
        move(available.center() - QPoint(width() / 2, height() / 2));
    }
}

void HomeWindow::showAndActivate()
{
    // Only the minimized bit is cleared, so other window states survive.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
