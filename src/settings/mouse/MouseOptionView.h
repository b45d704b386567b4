#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class CoalescedRefresh;
class NumberSlider;
class QButtonGroup;
class QLabel;
class ScrollingSettingsState;

// The mouse page's speed slider, one number from 0 to 10 for the edited direction. What it
// means follows the smooth switch and the mode that the scrolling state reports: the smooth
// speed (0.1 to 10), the speed / 12.8 (0 to 10), the line count, or nothing (by pixels).
//
// Contract:
// - With an application, it reads that application's merged scheme and writes that
//   application's scheme for editing, one write of the whole scheme per move (also when no
//   field changes). Without one, it reads the merged scheme without application and writes
//   through the scrolling state.
// - With smooth on, a move stores the smooth speed and the speed value of the current mode.
// - Only the edited direction's values are read or written; the other direction keeps its own.
namespace UnifiedScrollingSpeed {
double speedValue(const ScrollingSettingsState& state, const std::optional<QString>& app);
void setSpeedValue(ScrollingSettingsState& state, const std::optional<QString>& app, double value);
// Whether the application's own scheme sets the smooth speed, the speed or the distance for
// the direction. Asking creates the application's scheme when it has none; false without one.
bool hasOwnSpeedSettings(ScrollingSettingsState& state, const std::optional<QString>& app);
// Removes those three values for the direction from the application's scheme.
void useGlobalSpeed(ScrollingSettingsState& state, const std::optional<QString>& app);
}  // namespace UnifiedScrollingSpeed

// A small flat button: its text on a rounded panel of the secondary colour at 0.2, outlined
// at 0.3.
class PanelButton : public QAbstractButton {
    Q_OBJECT
public:
    PanelButton(const QString& text, int pixelSize, QColor textColor, QMargins padding,
                QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;

    QColor m_textColor;
    QMargins m_padding;
    int m_pixelSize;
};

// The speed row: "Scrolling Speed", under it (with an application chosen) "reset" or the
// "(use from global)" note, and the slider between the tortoise and the hare.
class UnifiedScrollingSpeedView : public QWidget {
    Q_OBJECT
public:
    UnifiedScrollingSpeedView(ScrollingSettingsState& state, QWidget* parent = nullptr);
    NumberSlider* slider() const { return m_slider; }
    QAbstractButton* resetButton() const { return m_reset; }
    QLabel* useFromGlobal() const { return m_useFromGlobal; }
    // Shows the values for the application (none: the scheme without application).
    void show(const std::optional<QString>& app);

private:
    ScrollingSettingsState* m_state;
    std::optional<QString> m_app;
    NumberSlider* m_slider;
    PanelButton* m_reset;
    QLabel* m_useFromGlobal;
};

// The card "Mouse Scrolling Options": reverse and smooth switches, the speed row and the mode
// picker, for the direction the scrolling state edits. The reverse, smooth and mode rows and
// "Reset to Defaults" edit what the scrolling state edits; the speed row the application that
// `selectedApp` gives. It follows the scrolling state by itself; refresh() after the selected
// application changed.
class MouseOptionView : public QWidget {
    Q_OBJECT
public:
    MouseOptionView(ScrollingSettingsState& state, std::function<std::optional<QString>()> selectedApp,
                    QWidget* parent = nullptr);

    // Back to the defaults for the edited direction, one write per value: reverse off,
    // Accelerated, acceleration 2, speed 0, smooth on, duration 2.5, step 40, smooth speed 4.
    static void resetToDefaults(ScrollingSettingsState& state);

    QAbstractButton* resetButton() const { return m_resetButton; }
    QAbstractButton* reverseToggle() const { return m_reverse; }
    QAbstractButton* smoothToggle() const { return m_smooth; }
    QLabel* horizontalWarning() const { return m_warning; }
    UnifiedScrollingSpeedView* speedRow() const { return m_speed; }
    QAbstractButton* modeButton(int index) const;

    // Shows the current values now (the card does so once per main-loop turn after changes).
    void refresh();
    void requestRefresh();

private:
    ScrollingSettingsState* m_state;
    std::function<std::optional<QString>()> m_selectedApp;
    CoalescedRefresh* m_refresh;
    PanelButton* m_resetButton;
    QAbstractButton* m_reverse;
    QLabel* m_warning;
    QAbstractButton* m_smooth;
    UnifiedScrollingSpeedView* m_speed;
    QButtonGroup* m_mode;
};
