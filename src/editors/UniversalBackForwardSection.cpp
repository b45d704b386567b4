/*
 * Ties one switch to the state in both directions: a user's toggle is written at once, while
 * changes of the state arrive through a coalesced refresh.
 */
#include "editors/UniversalBackForwardSection.h"

#include "editors/ButtonsSettingsState.h"
#include "ui/kit/PageControls.h"

#include <QSignalBlocker>

UniversalBackForwardSection::UniversalBackForwardSection(ButtonsSettingsState& state, QWidget* parent)
    : SettingsSection(parent), m_state(&state),
      m_toggle(new SettingsToggle(tr("Enable universal back and forward"),
                                  tr("Convert the back and forward side buttons to swiping gestures to allow "
                                     "universal back and forward functionality."))),
      m_refresh(new CoalescedRefresh([this] { refresh(); }, this))
{
    addRow(m_toggle);
    connect(m_toggle, &SettingsToggle::toggled, this, [this](bool on) {
        m_state->setUniversalBackForwardEnabled(on);
        refresh();
    });
    connect(m_state, &ButtonsSettingsState::changed, m_refresh, &CoalescedRefresh::request);
    refresh();
}

void UniversalBackForwardSection::refresh()
{
    // setChecked() emits toggled when the value differs; without the blocker, merely showing the
    // state's value would write it back as a user's choice.
    const QSignalBlocker blocker(m_toggle);
    m_toggle->setChecked(m_state->isUniversalBackForwardEnabled());
}
