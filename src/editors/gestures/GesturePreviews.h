#pragma once

#include "editors/actions/ActionDisplay.h"

#include <QAbstractButton>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

class Preferences;
class QMenu;
class QToolButton;

// Where the five cells of a gesture's cross lie in an area of `size`: three rows spaced
// `rowSpacing`, padded `verticalPadding` above and below; cells of height
// c = (height - 2 padding - 2 spacing) / 3 (0 when negative), the four directions 1.5 c wide,
// the centre c by c; the middle row spaced `centerSpacing`; every row centred.
struct GestureCrossLayout {
    double cell = 0;
    QRectF top;
    QRectF left;
    QRectF center;
    QRectF right;
    QRectF bottom;
};
GestureCrossLayout gestureCrossLayout(QSizeF size, double verticalPadding, double rowSpacing,
                                      double centerSpacing);

// The look of one cell of the cross, shared by the read-only and the editable previews: the
// action's icon and display text, or for a direction without action "minus" and "None", for
// the centre without a click action "hand.tap" and "Click". The centre cell has its accent
// background and four chevrons.
void paintDirectionSquare(QPainter& painter, const QRectF& rect, const std::optional<MappingAction>& action,
                          const Preferences& preferences, const QPalette& palette);
// `gap`: the room between the centre and the cells around it, where its chevrons go.
void paintCenterSquare(QPainter& painter, const QRectF& rect, const std::optional<MappingAction>& action,
                       const Preferences& preferences, const QPalette& palette, double gap = 12);

// One cell of a read-only cross and the action it shows.
class GestureSquare : public QWidget {
    Q_OBJECT
public:
    GestureSquare(std::optional<MappingAction> action, const Preferences& preferences,
                  QWidget* parent = nullptr);
    const std::optional<MappingAction>& action() const { return m_action; }

protected:
    std::optional<MappingAction> m_action;
    const Preferences* m_preferences;
};

// A direction cell.
class DirectionSquare : public GestureSquare {
    Q_OBJECT
public:
    using GestureSquare::GestureSquare;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The centre cell: the click action, with its chevrons (drawn inside its 10-point margin).
class CenterSquare : public GestureSquare {
    Q_OBJECT
public:
    using GestureSquare::GestureSquare;
    // The room to the cells around, which the chevrons fit into.
    void setGap(double gap) { m_gap = gap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_gap = 12;
};

// A gesture's five actions as a cross filling the widget; without `showClickAction` the
// centre stays empty but keeps its place.
class GestureDirectionsPreview : public QWidget {
    Q_OBJECT
public:
    GestureDirectionsPreview(const GestureInfo& info, bool showClickAction, double verticalPadding,
                             double rowSpacing, double centerSpacing, const Preferences& preferences,
                             QWidget* parent = nullptr);

    DirectionSquare* topSquare() const { return m_top; }
    DirectionSquare* leftSquare() const { return m_left; }
    DirectionSquare* rightSquare() const { return m_right; }
    DirectionSquare* bottomSquare() const { return m_bottom; }
    // None when the click action is hidden.
    CenterSquare* centerSquare() const { return m_center; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    double m_verticalPadding;
    double m_rowSpacing;
    double m_centerSpacing;
    DirectionSquare* m_top;
    DirectionSquare* m_left;
    DirectionSquare* m_right;
    DirectionSquare* m_bottom;
    CenterSquare* m_center = nullptr;
};

// "Custom" or "Built-in" on its colour.
class GestureKindBadge : public QWidget {
    Q_OBJECT
public:
    explicit GestureKindBadge(bool isCustom, QWidget* parent = nullptr);
    QString text() const;
    QSize sizeHint() const override;

    static QColor customColor();
    static QColor builtInColor();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isCustom;
};

// A gesture tile of the action chooser: the cross, the name and a two-line description, the
// kind badge and a round menu button. A click on the tile runs `onTap`; the menu holds Edit
// (custom gestures with onEdit), Duplicate (with onDuplicate) and Delete (custom gestures with
// onDelete), in that order.
class GestureCell : public QAbstractButton {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onTap;
        std::function<void()> onEdit;
        std::function<void()> onDuplicate;
        std::function<void()> onDelete;
    };
    static constexpr int side = 240;

    GestureCell(GestureInfo info, bool isSelected, Callbacks callbacks, bool isCustom, bool showClickAction,
                const Preferences& preferences, QWidget* parent = nullptr);

    // Replaces what the tile shows, keeping the widget (and its hover and press state).
    void update(GestureInfo info, bool isSelected, Callbacks callbacks, bool isCustom, bool showClickAction);

    const GestureInfo& info() const { return m_info; }
    bool isSelected() const { return m_isSelected; }
    bool isCustom() const { return m_isCustom; }
    QToolButton* menuButton() const { return m_menuButton; }
    QMenu* menu() const { return m_menu; }
    GestureDirectionsPreview* preview() const { return m_preview; }
    GestureKindBadge* badge() const { return m_badge; }
    // The description as drawn: at most two lines.
    QString shownDescription() const;
    // The rectangle of the name and description block.
    QRectF textBlock() const;

    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildMenu();
    void rebuildPreview();

    GestureInfo m_info;
    bool m_isSelected;
    Callbacks m_callbacks;
    bool m_isCustom;
    bool m_showClickAction;
    const Preferences* m_preferences;
    GestureDirectionsPreview* m_preview = nullptr;
    GestureKindBadge* m_badge;
    QToolButton* m_menuButton;
    QMenu* m_menu;
};
