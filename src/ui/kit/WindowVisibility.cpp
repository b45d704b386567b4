/*
 * Combines events from a widget, its window and the window's native handle with occlusion reports
 * into one answer. Events on the widget lead to finding its window again; events on the window or
 * handle queue an evaluation, while occlusion reports evaluate at once. An evaluation compares
 * isVisible() with the last answer and emits only on a difference. The event filter only observes:
 * it returns false, so events go on to their receivers.
 */
#include "ui/kit/WindowVisibility.h"

#include "platform/windowserver/WindowServer.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

WindowVisibility::WindowVisibility(WindowServer& windowServer, QWidget& widget)
    : QObject(&widget), m_widget(widget)
{
    m_occlusion = windowServer.watchOcclusion([this](quint64 window, bool covered) {
        // Reports carry a native window id, so those for other windows are dropped, as are those
        // that come before this window has a handle.
        if (!m_window || !m_window->windowHandle() || quint64(m_window->windowHandle()->winId()) != window)
            return;
        m_covered = covered;
        evaluate();
    });
    m_widget.installEventFilter(this);
    movedToWindow();
}

WindowVisibility::~WindowVisibility()
{
    m_widget.removeEventFilter(this);
    if (m_window)
        m_window->removeEventFilter(this);
    if (m_handle)
        m_handle->removeEventFilter(this);
}

bool WindowVisibility::eventFilter(QObject* watched, QEvent* event)
{
    // Shown again, the widget may be in another window: one of its parents may have moved.
    if (watched == &m_widget && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)) {
        movedToWindow();
        return false;
    }
    if (watched == m_window || (m_handle && watched == m_handle)) {
        // The handle may have been created since the last event, so it is looked up again first.
        if (watched == m_window)
            watchHandle();
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Expose:
        case QEvent::WindowStateChange:
        case QEvent::ParentChange:
            evaluateLater();
            break;
        default:
            break;
        }
    }
    return false;
}

void WindowVisibility::movedToWindow()
{
    // A widget without a parent counts as being in no window, even though window() would return
    // the widget itself.
    QWidget* window = m_widget.parentWidget() ? m_widget.window() : nullptr;
    if (window != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        if (m_handle)
            m_handle->removeEventFilter(this);
        m_handle = nullptr;
        m_window = window;
        // The last report was about the old window; the new one counts as uncovered until a report
        // says otherwise.
        m_covered = false;
        if (m_window)
            m_window->installEventFilter(this);
        watchHandle();
    }
    evaluateLater();
}

void WindowVisibility::watchHandle()
{
    // The native window gets the exposure events; it exists once the window was shown.
    QWindow* handle = m_window ? m_window->windowHandle() : nullptr;
    if (handle == m_handle)
        return;
    if (m_handle)
        m_handle->removeEventFilter(this);
    m_handle = handle;
    if (m_handle)
        m_handle->installEventFilter(this);
}

bool WindowVisibility::isVisible() const
{
    if (!m_window || !m_window->isVisible() || m_window->isMinimized() || m_covered)
        return false;
    const QWindow* handle = m_window->windowHandle();
    return handle && handle->isExposed();
}

void WindowVisibility::evaluateLater()
{
    // Queued: the window's own handling (exposure, state) is done by then.
    QMetaObject::invokeMethod(this, &WindowVisibility::evaluate, Qt::QueuedConnection);
}

void WindowVisibility::evaluate()
{
    const bool visible = isVisible();
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged(visible);
}
