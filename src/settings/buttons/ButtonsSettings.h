#pragma once

#include "settings/buttons/ButtonsPageServices.h"

#include <QWidget>

class AssignedActionsView;
class ClickDebouncingSection;

// The Buttons page's content: universal back and forward, click debouncing and the assigned
// actions, one form over the buttons state.
class ButtonsSettings : public QWidget {
    Q_OBJECT
public:
    explicit ButtonsSettings(const ButtonsPageServices& services, QWidget* parent = nullptr);

    QWidget* universalBackForward() const { return m_universalBackForward; }
    ClickDebouncingSection* clickDebouncing() const { return m_clickDebouncing; }
    AssignedActionsView* assignedActions() const { return m_assignedActions; }

private:
    QWidget* m_universalBackForward;
    ClickDebouncingSection* m_clickDebouncing;
    AssignedActionsView* m_assignedActions;
};
