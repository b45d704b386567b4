#include "shell/PopoverWindow.h"

#include "platform/mousemonitor/GlobalMouseMonitor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

constexpr int kGap = 4;

}  // namespace

QPoint popoverPosition(std::optional<QRect> icon, QPoint pointer, QSize size, QRect available)
{
    QPoint position;
    if (!icon || icon->isEmpty()) {
        position = QPoint(pointer.x() - size.width() / 2, pointer.y() + kGap);
    } else {
        const QPoint centre(icon->x() + icon->width() / 2, icon->y() + icon->height() / 2);
        const QPoint screenCentre = available.center();
        const int dx = centre.x() - screenCentre.x();
        const int dy = centre.y() - screenCentre.y();
        // The icon's panel runs along the screen edge it touches: a top or bottom panel first
        // (a corner icon is in one of those), else a side panel, else the nearer edge.
        const QRect area = available.isEmpty() ? *icon : available;
        const int reach = 2 * std::max(icon->height(), icon->width());
        const bool atTop = icon->top() - area.top() <= reach;
        const bool atBottom = area.bottom() - icon->bottom() <= reach;
        const bool atSide = icon->left() - area.left() <= reach || area.right() - icon->right() <= reach;
        const bool vertical = atTop || atBottom ||
                              (!atSide && qAbs(dy) * area.width() >= qAbs(dx) * area.height());
        if (vertical) {
            const int x = centre.x() - size.width() / 2;
            position = dy <= 0 ? QPoint(x, icon->bottom() + 1 + kGap)
                               : QPoint(x, icon->top() - kGap - size.height());
        } else {
            const int y = centre.y() - size.height() / 2;
            position =
                dx <= 0 ? QPoint(icon->right() + 1 + kGap, y) : QPoint(icon->left() - kGap - size.width(), y);
        }
    }
    if (!available.isEmpty()) {
        position.setX(std::clamp(position.x(), available.left(),
                                 std::max(available.left(), available.right() + 1 - size.width())));
        position.setY(std::clamp(position.y(), available.top(),
                                 std::max(available.top(), available.bottom() + 1 - size.height())));
    }
    return position;
}

QPoint centredWindowPosition(QSize size, QRect available)
{
    if (available.isEmpty())
        return {};
    const QPoint centred(available.x() + (available.width() - size.width()) / 2,
                         available.y() + (available.height() - size.height()) / 2);
    return {std::max(available.left(), centred.x()), std::max(available.top(), centred.y())};
}

namespace {

Qt::WindowFlags flagsOf(PopoverWindow::Form form)
{
    if (form == PopoverWindow::Form::window)
        return Qt::Window;
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
}

}  // namespace

PopoverWindow::PopoverWindow(QWidget* content, Form form, const QString& fallbackTitle)
    : QWidget(nullptr, flagsOf(form)), m_content(content), m_form(form)
{
    // The user's application keeps the focus (and the paste of a copied result goes there).
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    if (form == Form::popover) {
        setAttribute(Qt::WA_X11DoNotAcceptFocus);
        setFocusPolicy(Qt::NoFocus);
        layout->setContentsMargins(1, 1, 1, 1);
    } else {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        followTitle(fallbackTitle);
    }
    layout->addWidget(content);
    adjustSize();
}

PopoverWindow::~PopoverWindow() = default;

void PopoverWindow::followTitle(const QString& fallbackTitle)
{
    const auto retitle = [this, fallbackTitle](const QString& title) {
        setWindowTitle(title.isEmpty() ? fallbackTitle : title);
    };
    retitle(m_content->windowTitle());
    connect(m_content, &QWidget::windowTitleChanged, this, retitle);
}

void PopoverWindow::showAt(QPoint topLeft)
{
    move(topLeft);
    show();
}

void PopoverWindow::dismiss()
{
    hide();
}

void PopoverWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_form == Form::window && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PopoverWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (m_form == Form::window)
        emit closedByUser();
}

void PopoverWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_form == Form::window)
        return;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

OutsidePressWatcher::OutsidePressWatcher(QWidget& window, GlobalMouseMonitor& monitor,
                                         std::function<void()> onOutside)
    : m_window(window), m_onOutside(std::move(onOutside))
{
    qApp->installEventFilter(this);
    if (!monitor.isAvailable()) {
        m_hadFocus = ownsFocus(QGuiApplication::focusWindow());
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &OutsidePressWatcher::focusChanged);
        return;
    }
    QPointer<QWidget> target(&window);
    m_global = monitor.observePresses([this, target] {
        // Raw presses include the program's own; one on the popover itself keeps it.
        if (target && target->isVisible() && target->frameGeometry().contains(QCursor::pos()))
            return;
        outside();
    });
}

OutsidePressWatcher::~OutsidePressWatcher()
{
    qApp->removeEventFilter(this);
}

bool OutsidePressWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const auto* press = static_cast<QMouseEvent*>(event);
        // A press that its widget passes on to the parents comes by again: once is enough.
        if (!widget || (press == m_lastPress && press->timestamp() == m_lastPressTime))
            return false;
        m_lastPress = press;
        m_lastPressTime = press->timestamp();
        if (!belongsToWindow(*widget))
            outside();
    }
    return false;  // the press always reaches its target
}

bool OutsidePressWatcher::belongsToWindow(const QWidget& widget) const
{
    // A menu or list that the popover opened (a chip's menu, a combo box's list) is a popup
    // window of its own whose parent is inside the popover.
    const QWidget* window = widget.window();
    while (window != &m_window && window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window == &m_window;
}

bool OutsidePressWatcher::ownsFocus(const QWindow* focus) const
{
    const QWindow* own = m_window.windowHandle();
    for (const QWindow* window = focus; own && window; window = window->transientParent()) {
        if (window == own)
            return true;
    }
    return false;
}

void OutsidePressWatcher::focusChanged(QWindow* focus)
{
    if (ownsFocus(focus)) {
        m_hadFocus = true;
        return;
    }
    // The focus went to another application (none of the program's windows has it) or to
    // another of the program's windows: the user clicked or switched elsewhere. A window that
    // was closed loses the focus too: that is no click (and its watcher may outlive it a moment).
    if (std::exchange(m_hadFocus, false) && m_window.isVisible())
        outside();
}

void OutsidePressWatcher::outside()
{
    // The handler may destroy this watcher.
    const std::function<void()> handler = m_onOutside;
    if (handler)
        handler();
}
