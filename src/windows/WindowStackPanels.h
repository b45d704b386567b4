#pragma once

#include "windows/WindowEntry.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

// The window stack selector and the window browser overlay as the rotation and browse
// actions drive them. Main thread only.
class WindowStackPanels {
public:
    struct Row {
        QImage icon;  // null when the application is not running
        QString name;
        QImage windowImage;
    };

    virtual ~WindowStackPanels() = default;
    // Returns the showing's number; row pictures are delivered with it, so that a picture made
    // for an earlier showing is dropped.
    virtual quint64 showStackSelector(const QList<Row>& rows, int selectedIndex, QPointF point) = 0;
    // A null image: the window server gave none.
    virtual void updateRowImage(quint64 showing, int row, const QImage& image) = 0;
    virtual void dismissStackSelector(const QRectF& towards) = 0;
    virtual void showBrowseOverlay(const QList<WindowEntry>& entries, int selectedIndex, QPointF point) = 0;
    // No target frame for a minimised window.
    virtual void dismissBrowseOverlay(std::optional<QRectF> towards) = 0;
};
