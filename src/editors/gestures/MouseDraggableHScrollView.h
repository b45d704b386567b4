#pragma once

#include <QPointer>
#include <QScrollArea>

#include <optional>

class QWindow;

// A horizontal strip (the gesture tiles) that also scrolls by dragging it sideways with the
// left button, besides its scroll bar (always shown) and the wheel. A press inside the strip
// arms a drag; once the pointer has moved strictly more than `dragThreshold` from the press,
// the press of the button under it is cancelled, the closed hand shows until the release,
// and every further move scrolls the content with the pointer. A click or a move within the
// threshold reaches the content as usual.
//
// The drag is watched on the strip's window (an event filter on its QWindow), so it sees the
// events before the widget under the pointer does.
class MouseDraggableHScrollView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr double dragThreshold = 4.0;

    // Takes ownership of `content`, whose height follows the strip's and width its own.
    explicit MouseDraggableHScrollView(QWidget* content = nullptr, QWidget* parent = nullptr);
    ~MouseDraggableHScrollView() override;

    void setContent(QWidget* content);
    bool isDragging() const { return m_isDragging; }
    bool isArmed() const { return m_dragStartWindowX.has_value(); }

    // Scrolls by `delta` (positive: towards the end), limited to the content's range.
    void scrollHorizontally(double delta);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void attach();
    void detach();
    bool handleMouseEvent(QMouseEvent* event);
    void cancelPressUnder(QPointF windowPosition);
    void fitContentHeight();

    QPointer<QWindow> m_window;
    std::optional<double> m_dragStartWindowX;
    QPointF m_pressWindowPosition;
    double m_lastWindowX = 0;
    bool m_isDragging = false;
};
