/*
 * Stores the selected settings page and the recording flag, and emits a change signal only when a
 * call really changes the stored state.
 */
#include "ui/state/SettingsState.h"

void SettingsState::setNavigation(Navigation page)
{
    // After clearNavigation() the same page still counts as a change, because m_hasNavigation is
    // then false.
    if (m_hasNavigation && m_navigation == page)
        return;
    m_navigation = page;
    m_hasNavigation = true;
    emit navigationChanged();
}

void SettingsState::clearNavigation()
{
    if (!m_hasNavigation)
        return;
    m_hasNavigation = false;
    emit navigationChanged();
}

void SettingsState::setRecording(bool on)
{
    if (m_recording == on)
        return;
    m_recording = on;
    emit recordingChanged();
}
