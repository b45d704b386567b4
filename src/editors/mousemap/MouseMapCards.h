#pragma once

#include "config/schemes/ButtonMapping.h"
#include "editors/actions/ActionDisplay.h"
#include "editors/mousemap/MouseMapOperations.h"

#include <QAbstractButton>
#include <QFont>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class Preferences;
class QVariantAnimation;

// The action a card or row shows as assigned: none for no action, Default and Disable.
std::optional<MappingAction> assignedAction(const std::optional<MappingAction>& action);

// A text set in at most `maxLines` lines of `width`: at the font's size when it fits, else at
// a smaller size down to `minimumScale` of it, and at that size cut at the end of the last
// line with an ellipsis.
struct FittedText {
    QFont font;
    // The text is laid out at `font` and drawn scaled by this.
    double scale = 1;
    QStringList lines;

    double height() const;

    static FittedText fit(const QString& text, const QFont& font, double width, int maxLines,
                          double minimumScale);
};

// Scales a control about its centre while the pointer is over it: `hovered` scale over 0.15 s
// eased out, back to 1 when the pointer leaves.
class HoverScale : public QObject {
    Q_OBJECT
public:
    HoverScale(double hoveredScale, QWidget* target);
    bool isHovered() const { return m_hovered; }
    double scale() const { return m_scale; }
    void setHovered(bool hovered);
    // The running change of scale; jumping it to its end shows the hovered look at once.
    QVariantAnimation* animation() const { return m_animation; }

private:
    QWidget* m_target;
    QVariantAnimation* m_animation;
    double m_hoveredScale;
    double m_scale = 1;
    bool m_hovered = false;
};

// The card of a right, middle or side button, 130 points square: "Tap to assign" under a
// dashed border when nothing is assigned; a gesture's compact preview on the blank indicator;
// otherwise the action's icon and title under an accent border, the title secondary when the
// mapping is inherited. Scales to 1.06 while hovered. A click runs onTap.
class MouseButtonInfoCard : public QAbstractButton {
    Q_OBJECT
public:
    enum class Content { unassigned, gesture, action };
    static constexpr double kSide = 130;
    static constexpr double kHoverScale = 1.06;

    MouseButtonInfoCard(const Preferences& preferences, QWidget* parent = nullptr);

    void setContent(std::optional<ButtonMapping> mapping, bool isUsingGlobal);
    const std::optional<ButtonMapping>& mapping() const { return m_mapping; }
    bool isUsingGlobal() const { return m_isUsingGlobal; }
    Content content() const { return m_content; }
    const std::optional<GestureInfo>& gesture() const { return m_gesture; }
    const ActionItem& item() const { return m_item; }
    // The title's colour in the action case.
    QColor titleColor() const;
    const HoverScale& hover() const { return *m_hover; }
    // The card's own square within the widget, which leaves room to grow while hovered.
    QRectF cardRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const Preferences* m_preferences;
    std::optional<ButtonMapping> m_mapping;
    bool m_isUsingGlobal = false;
    Content m_content = Content::unassigned;
    std::optional<GestureInfo> m_gesture;
    ActionItem m_item;
    HoverScale* m_hover;
};

// One row of the left button's card: the modifier's badge over the action's name ("Tap to
// assign" when unassigned), on an accent tint when assigned. Scales to 1.04 while hovered. A
// click calls onTap with the row's modifier flags, assigned or not.
class ModifierSlotRow : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kHoverScale = 1.04;
    // Room around the row for it to grow while hovered.
    static constexpr int kMargin = 4;

    ModifierSlotRow(const Preferences& preferences, std::function<void(quint64)> onTap,
                    QWidget* parent = nullptr);

    void setSlot(LeftClickModifierSlot slot);
    const LeftClickModifierSlot& slotData() const { return m_slot; }
    bool isAssigned() const { return assignedAction(m_slot.action).has_value(); }
    // The action text as the row shows it, before fitting.
    QString actionText() const;
    FittedText fittedActionText() const;
    QRectF badgeRect() const;
    const HoverScale& hover() const { return *m_hover; }
    QRectF rowRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const Preferences* m_preferences;
    std::function<void(quint64)> m_onTap;
    LeftClickModifierSlot m_slot;
    HoverScale* m_hover;
};

// The left button's card, 155 × 130: one row per modifier combination.
class LeftClickModifierCard : public QWidget {
    Q_OBJECT
public:
    static constexpr double kWidth = 155;
    static constexpr double kHeight = 130;
    // Room around the card for its shadow.
    static constexpr int kMargin = 10;

    LeftClickModifierCard(const Preferences& preferences, std::function<void(quint64)> onTap,
                          QWidget* parent = nullptr);

    void setSlots(const QList<LeftClickModifierSlot>& slotList);
    const QList<ModifierSlotRow*>& rows() const { return m_rows; }
    QRectF cardRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutRows();

    const Preferences* m_preferences;
    std::function<void(quint64)> m_onTap;
    QList<ModifierSlotRow*> m_rows;
};
