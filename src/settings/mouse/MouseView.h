#pragma once

#include "settings/mouse/AppSelectorView.h"

#include <QWidget>

class ButtonsSettingsState;
class MouseOptionView;
class QScrollArea;
class QVBoxLayout;
class ScrollingSettingsState;

// The mouse page of the home window, for the selected device or the default mouse: the
// application selector bar (bound to the buttons state's chosen application) beside a
// scrolling form of the mouse picture, the assigned actions and the scrolling options card.
class MouseView : public QWidget {
    Q_OBJECT
public:
    struct Services {
        ButtonsSettingsState& state;
        ScrollingSettingsState& scrolling;
        AppSelectorView::Services selector;
        // The form's blocks above the scrolling options, in order, each made for the page;
        // an empty one is left out.
        std::function<QWidget*(QWidget* parent)> mouseMap;
        std::function<QWidget*(QWidget* parent)> assignedActions;
    };

    explicit MouseView(Services services, QWidget* parent = nullptr);

    AppSelectorView* appSelector() const { return m_selector; }
    QScrollArea* formArea() const { return m_formArea; }
    QWidget* mouseMap() const { return m_mouseMap; }
    QWidget* assignedActions() const { return m_assignedActions; }
    MouseOptionView* options() const { return m_options; }

private:
    AppSelectorView* m_selector;
    QScrollArea* m_formArea;
    QWidget* m_mouseMap = nullptr;
    QWidget* m_assignedActions = nullptr;
    MouseOptionView* m_options;
};
