#pragma once

#include <QUrl>
#include <QWidget>

class CoalescedRefresh;
class HelpButton;
class NumberField;
class NumberSlider;
class PointerSettingsState;
class QLabel;
class QPushButton;
class QShortcut;
class SettingsToggle;
class Workspace;

// The Pointer page's content: the switch that turns pointer acceleration off with the help
// button, and while acceleration is on the acceleration and speed rows, the revert button
// (also Ctrl+Shift+Super+Z in the page's window) and its hint.
class PointerSettings : public QWidget {
    Q_OBJECT
public:
    PointerSettings(PointerSettingsState& state, Workspace& workspace, QUrl productSite,
                    QWidget* parent = nullptr);

    SettingsToggle* disableToggle() const { return m_disable; }
    HelpButton* helpButton() const { return m_help; }
    NumberSlider* accelerationSlider() const { return m_acceleration; }
    NumberField* accelerationField() const { return m_accelerationField; }
    NumberSlider* speedSlider() const { return m_speed; }
    NumberField* speedField() const { return m_speedField; }
    QPushButton* revertButton() const { return m_revert; }
    QShortcut* revertShortcut() const { return m_shortcut; }
    QWidget* valueRows() const { return m_rows; }

    void refresh();

private:
    PointerSettingsState* m_state;
    CoalescedRefresh* m_refresh;
    SettingsToggle* m_disable;
    HelpButton* m_help;
    QWidget* m_rows;
    NumberSlider* m_acceleration;
    NumberField* m_accelerationField;
    NumberSlider* m_speed;
    NumberField* m_speedField;
    QPushButton* m_revert;
    QShortcut* m_shortcut;
};
