#pragma once

#include "ui/kit/PageKit.h"

class ButtonsSettingsState;
class CoalescedRefresh;

// The section of the buttons page that switches universal back and forward on and off for the
// scheme being edited: one switch with its title over its description. It shows the effective
// setting ("backOnly" and "forwardOnly" read as on) and writes "both" or "none" through the
// state; after every write, and after every change the state publishes, it shows the state's
// value again, so a write that changed nothing puts the switch back.
class UniversalBackForwardSection : public SettingsSection {
    Q_OBJECT
public:
    explicit UniversalBackForwardSection(ButtonsSettingsState& state, QWidget* parent = nullptr);

    SettingsToggle* toggle() const { return m_toggle; }
    // Shows the state's value now.
    void refresh();

private:
    ButtonsSettingsState* m_state;
    SettingsToggle* m_toggle;
    CoalescedRefresh* m_refresh;
};
