#pragma once

#include "editors/actions/ActionDisplay.h"
#include "editors/mousemap/GesturePreviewLayout.h"

#include <QWidget>

#include <optional>

class QPainter;

// A direction's action icon in its own colours, stretched over its frame; nothing without an
// action.
struct DirectionIcon {
    static void paint(QPainter& painter, const QRectF& frame, const std::optional<MappingAction>& action);
};

// The click action's icon as a template tinted white, stretched over its frame; nothing
// without an action.
struct CenterIcon {
    static void paint(QPainter& painter, const QRectF& frame, const std::optional<MappingAction>& action);
};

// A gesture as icons only: the four directions' actions around the click action, each at its
// place of GesturePreviewLayout. No texts, no marks for unset directions.
class GestureDirectionsPreviewLite : public QWidget {
    Q_OBJECT
public:
    GestureDirectionsPreviewLite(GestureInfo info, double directionSizeRatio, double centerSizeRatio,
                                 double edgeInsetRatio, QWidget* parent = nullptr);

    const GestureInfo& info() const { return m_info; }
    GesturePreviewLayout layoutFor(QSizeF area) const;
    // Draws the preview into `area`, for owners that draw it themselves.
    static void paint(QPainter& painter, const QRectF& area, const GestureInfo& info,
                      double directionSizeRatio, double centerSizeRatio, double edgeInsetRatio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GestureInfo m_info;
    double m_directionSizeRatio;
    double m_centerSizeRatio;
    double m_edgeInsetRatio;
};
