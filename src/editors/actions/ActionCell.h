#pragma once

#include "editors/actions/ActionDisplay.h"

#include <QAbstractButton>

#include <functional>

// A card of the action chooser's grid, 110 × 75: the item's icon on its tile (the accent tile
// with a white icon when selected) over its title in at most two centred lines. With an edit
// callback a small pencil badge sits in its top-right corner.
class ActionCell : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr QSize cellSize{110, 75};

    ActionCell(ActionItem item, bool isSelected, std::function<void()> onTap,
               std::function<void()> onEdit = {}, QWidget* parent = nullptr);

    void update(ActionItem item, bool isSelected, std::function<void()> onTap);
    const ActionItem& item() const { return m_item; }
    bool isSelected() const { return m_isSelected; }
    // None without an edit callback.
    QAbstractButton* editBadge() const { return m_editBadge; }
    // The title as drawn: at most two lines.
    QString shownTitle() const;
    QSize sizeHint() const override { return cellSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ActionItem m_item;
    bool m_isSelected;
    std::function<void()> m_onTap;
    QAbstractButton* m_editBadge = nullptr;
};

// The compact pill of the "Default" and "Disable" entries: icon and title, on the accent
// colour when selected.
class ActionButton : public QAbstractButton {
    Q_OBJECT
public:
    ActionButton(ActionItem item, bool isSelected, std::function<void()> onTap, QWidget* parent = nullptr);

    void setSelected(bool selected);
    const ActionItem& item() const { return m_item; }
    bool isSelected() const { return m_isSelected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ActionItem m_item;
    bool m_isSelected;
};
