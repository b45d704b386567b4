#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <optional>

// A borderless window over all screens that shows a frozen image of them, dimmed, and lets
// the user drag out a rectangle, shown undimmed with its size. Releasing the button after a
// drag chooses the area; Escape, a click without a drag, or closing the window (the window
// manager's close, Alt+F4) cancels.
class AreaSelectionOverlay final : public QWidget {
    Q_OBJECT

public:
    // `screens`: the image of the whole desktop; `desktop`: where it lies, in desktop
    // coordinates (the image may have more pixels than points).
    AreaSelectionOverlay(QImage screens, QRect desktop);

    // The chosen rectangle in widget coordinates; empty while nothing is dragged.
    QRect selection() const { return m_selection; }
    // The part of the frozen image under a widget rectangle, in image pixels.
    QImage crop(QRect area) const;

signals:
    void areaChosen(QImage image);
    void cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QImage m_screens;
    std::optional<QPoint> m_anchor;
    QRect m_selection;
    bool m_finished = false;
};
