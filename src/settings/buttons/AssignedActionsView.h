#pragma once

#include "config/schemes/ButtonMapping.h"
#include "settings/buttons/AssignedMappings.h"
#include "settings/buttons/ButtonMappingEditSheet.h"
#include "settings/buttons/ButtonsPageServices.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class ButtonMappingListItem;
class CoalescedRefresh;
class NumberSlider;
class QLabel;
class QPushButton;
class QAbstractButton;
class QVBoxLayout;

// The list of button mappings of the selection (and, with an application chosen, what its
// scheme adds or replaces), with the add button, and, while no application is chosen, the
// tracking speed. Every value is read afresh at each refresh; every change goes through the
// buttons state at once.
class AssignedActionsView : public QWidget {
    Q_OBJECT
public:
    explicit AssignedActionsView(const ButtonsPageServices& services, QWidget* parent = nullptr);
    ~AssignedActionsView() override;

    // What the list shows, read now.
    AssignedMappings assigned() const;

    QAbstractButton* addButton() const { return m_add; }
    QWidget* trackingSection() const { return m_tracking; }
    NumberSlider* trackingSlider() const { return m_trackingSlider; }
    QPushButton* resetButton() const { return m_reset; }
    // The rows shown, in order.
    QList<ButtonMappingListItem*> rows() const;
    ButtonMappingEditSheet* addSheet() const { return m_addSheet; }

    // Empties the mapping to add and opens the add sheet.
    void openAddSheet();
    void deleteMapping(const ButtonMapping& mapping);
    void changeAction(const ButtonMapping& mapping, const MappingAction& action);

    // Shows the state now (the view does so once per main-loop turn after changes).
    void refresh();

private:
    ButtonsPageServices m_services;
    CoalescedRefresh* m_refresh;
    QAbstractButton* m_add;
    QWidget* m_list;
    QVBoxLayout* m_rows;
    std::vector<ButtonMappingListItem*> m_items;
    QWidget* m_tracking;
    NumberSlider* m_trackingSlider;
    QPushButton* m_reset;
    ButtonMapping m_mappingToAdd;
    QPointer<ButtonMappingEditSheet> m_addSheet;
};
