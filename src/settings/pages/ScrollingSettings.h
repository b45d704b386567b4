#pragma once

#include "config/schemes/ScrollingModifiers.h"

#include <QWidget>

#include <optional>

class CoalescedRefresh;
class NumberField;
class NumberSlider;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class ScrollingSettingsState;
class SettingsToggle;

// The scale a modifier row's slider stores: steps of 0.05 below 0.1, of 0.1 below 1 and of
// 0.5 from 1 on, halves up. None for a number that is not finite.
std::optional<Decimal> modifierScale(double value);

// One modifier key's row: the action picker and, for "Change speed", the scale slider with
// its "%0.2f ×" text.
class ModifierKeyActionPicker : public QWidget {
    Q_OBJECT
public:
    using Action = ScrollingModifiers::Action;
    ModifierKeyActionPicker(const QString& label, QWidget* parent = nullptr);
    QComboBox* picker() const { return m_picker; }
    NumberSlider* scaleSlider() const { return m_scale; }
    QLabel* scaleText() const { return m_scaleText; }
    void show(const std::optional<Action>& action);

signals:
    void actionChosen(const Action& action);

private:
    QComboBox* m_picker;
    QWidget* m_scaleRow;
    NumberSlider* m_scale;
    QLabel* m_scaleText;
};

// The Scrolling page's content: the direction picker, then the reverse-scrolling, scrolling
// mode and modifier-key sections, all over the shared scrolling state.
class ScrollingSettings : public QWidget {
    Q_OBJECT
public:
    explicit ScrollingSettings(ScrollingSettingsState& state, QWidget* parent = nullptr);

    QAbstractButton* directionButton(int index) const;
    SettingsToggle* reverseToggle() const { return m_reverse; }
    QComboBox* modePicker() const { return m_mode; }
    NumberSlider* accelerationSlider() const { return m_acceleration; }
    NumberField* accelerationField() const { return m_accelerationField; }
    NumberSlider* speedSlider() const { return m_speed; }
    NumberField* speedField() const { return m_speedField; }
    NumberSlider* linesSlider() const { return m_lines; }
    NumberSlider* pixelsSlider() const { return m_pixels; }
    NumberField* pixelsField() const { return m_pixelsField; }
    QLabel* disabledMessage() const { return m_disabled; }
    QPushButton* revertButton() const { return m_revert; }
    QPushButton* copyButton() const { return m_copy; }
    ModifierKeyActionPicker* modifierRow(int index) const { return m_modifierRows[index]; }

    // Shows the state's values now (the page does so once per main-loop turn after changes).
    void refresh();

private:
    void chooseModifier(int index, const ScrollingModifiers::Action& action);

    ScrollingSettingsState* m_state;
    CoalescedRefresh* m_refresh;
    QButtonGroup* m_direction;
    SettingsToggle* m_reverse;
    QComboBox* m_mode;
    QWidget* m_acceleratedRows;
    NumberSlider* m_acceleration;
    NumberField* m_accelerationField;
    NumberSlider* m_speed;
    NumberField* m_speedField;
    NumberSlider* m_lines;
    NumberSlider* m_pixels;
    NumberField* m_pixelsField;
    QWidget* m_pixelsRow;
    QLabel* m_disabled;
    QPushButton* m_revert;
    QPushButton* m_copy;
    ModifierKeyActionPicker* m_modifierRows[4];
};
