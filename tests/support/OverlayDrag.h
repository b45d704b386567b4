#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

// A drag with the left button from `from` to `to` (the widget's coordinates) over a widget, such
// as the screenshot's area selection overlay, sent to it directly.
inline void dragOver(QWidget& widget, QPoint from, QPoint to)
{
    const struct {
        QEvent::Type type;
        QPoint at;
        Qt::MouseButtons held;
    } steps[] = {
        {QEvent::MouseButtonPress, from, Qt::LeftButton},
        {QEvent::MouseMove, to, Qt::LeftButton},
        {QEvent::MouseButtonRelease, to, Qt::NoButton},
    };
    for (const auto& step : steps) {
        QMouseEvent event(step.type, QPointF(step.at), widget.mapToGlobal(QPointF(step.at)),
                          step.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, step.held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    }
}
