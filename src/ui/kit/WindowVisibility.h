#pragma once

#include "base/Subscription.h"

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;
class WindowServer;

// Whether the window showing a widget is visible: shown, not minimized, exposed and (where the
// window system reports it) not fully covered. Follows the widget when it (or, seen when it
// is shown again, one of its parents) moves to another window.
//
// Contract:
// - The answer is re-evaluated on the window's show, hide, expose and window-state changes
//   (on a later turn of the main loop, once the window's own handling is done), on the window
//   server's covered/visible reports for that window, and after the widget moved to a window.
// - visibleChanged() is emitted when an evaluation gives another answer than the last one;
//   the first answer is false.
// - Main thread only; the widget outlives the object.
class WindowVisibility : public QObject {
    Q_OBJECT
public:
    WindowVisibility(WindowServer& windowServer, QWidget& widget);
    ~WindowVisibility() override;

    // Whether the window counts as visible now.
    bool isVisible() const;
    // The last answer announced.
    bool wasVisible() const { return m_visible; }

signals:
    void visibleChanged(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void movedToWindow();
    void watchHandle();
    void evaluateLater();
    void evaluate();

    QWidget& m_widget;
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
    Subscription m_occlusion;
    bool m_covered = false;
    bool m_visible = false;
};
