#pragma once

#include "config/schemes/MappingAction.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class Preferences;

// One of the five parts of a gesture: the click without movement, or a move up, down, left or
// right. The raw value is the name ("click", "top", ...), matched exactly.
enum class GestureDirection { click, top, bottom, left, right };
QString rawValue(GestureDirection direction);
std::optional<GestureDirection> gestureDirectionFromRawValue(QStringView text);

// The five actions of a gesture as a cross of clickable cells, drawn like the read-only
// preview; a click on a cell reports its direction, the cell under the pointer is outlined in
// the accent colour and slightly enlarged.
class EditableGesturePreview : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::optional<MappingAction> click, top, bottom, left, right;
    };

    EditableGesturePreview(Actions actions, std::function<void(GestureDirection)> onSelect,
                           const Preferences& preferences, double verticalPadding = 6, double rowSpacing = 6,
                           double centerSpacing = 6, QWidget* parent = nullptr);

    void setActions(Actions actions);
    const Actions& actions() const { return m_actions; }
    std::optional<GestureDirection> hoveredDirection() const { return m_hoveredDirection; }
    QAbstractButton* cell(GestureDirection direction) const;
    static constexpr double hoverScale = 1.04;

    // The pointer entered or left the cell of `direction`.
    void cellEntered(GestureDirection direction);
    void cellLeft(GestureDirection direction);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Actions m_actions;
    std::function<void(GestureDirection)> m_onSelect;
    const Preferences* m_preferences;
    double m_verticalPadding;
    double m_rowSpacing;
    double m_centerSpacing;
    std::optional<GestureDirection> m_hoveredDirection;
    std::array<QAbstractButton*, 5> m_cells{};
};
