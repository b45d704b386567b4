#pragma once

#include <QWidget>

class ButtonsSettingsState;
class ClickDebouncingTimeoutFormatter;
class CoalescedRefresh;
class NumberField;
class NumberSlider;
class QCheckBox;
class SettingsToggle;

// The click-debouncing section of the Buttons page: the switch, and while it is on the
// time-out slider and field (5 to 500 ms), the reset-on-mouse-up switch and the left, right and
// middle button boxes. Reads and writes only through the buttons state; keeps nothing itself.
class ClickDebouncingSection : public QWidget {
    Q_OBJECT
public:
    explicit ClickDebouncingSection(ButtonsSettingsState& state, QWidget* parent = nullptr);

    SettingsToggle* enabledToggle() const { return m_enabled; }
    QWidget* detailRows() const { return m_details; }
    NumberSlider* timeoutSlider() const { return m_slider; }
    NumberField* timeoutField() const { return m_field; }
    SettingsToggle* resetToggle() const { return m_reset; }
    QCheckBox* buttonBox(int button) const { return m_buttons[button]; }

    void refresh();

private:
    void commitField();

    ButtonsSettingsState* m_state;
    CoalescedRefresh* m_refresh;
    ClickDebouncingTimeoutFormatter* m_formatter;
    SettingsToggle* m_enabled;
    QWidget* m_details;
    NumberSlider* m_slider;
    NumberField* m_field;
    SettingsToggle* m_reset;
    QCheckBox* m_buttons[3];
};
