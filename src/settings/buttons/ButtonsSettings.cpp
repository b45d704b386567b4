/*
 * Builds the page as one form of three sections stacked over the same buttons state, then keeps
 * the application being edited in step with the scheme state. The scheme state's application wins
 * when the page is made; after that a change on either side is copied to the other. The sections
 * get the state or the services directly, so this class passes no values between them.
 */
#include "settings/buttons/ButtonsSettings.h"

#include "editors/ButtonsSettingsState.h"
#include "editors/UniversalBackForwardSection.h"
#include "settings/buttons/AssignedActionsView.h"
#include "settings/buttons/ClickDebouncingSection.h"
#include "ui/kit/PageKit.h"
#include "ui/state/SchemeState.h"

#include <QVBoxLayout>

ButtonsSettings::ButtonsSettings(const ButtonsPageServices& services, QWidget* parent) : QWidget(parent)
{
    // The page edits the application chosen in the window's application indicator, like the
    // other pages of the window; a choice made meanwhile on the mouse page shows there too.
    if (services.state.selectedApp() != services.state.schemeState().currentApp())
        services.state.setSelectedApp(services.state.schemeState().currentApp());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget(this);
    auto* formLayout = new QVBoxLayout(form);
    m_universalBackForward = new UniversalBackForwardSection(services.state, form);
    formLayout->addWidget(SectionViewModifier::apply(m_universalBackForward));
    m_clickDebouncing = new ClickDebouncingSection(services.state, form);
    formLayout->addWidget(m_clickDebouncing);
    m_assignedActions = new AssignedActionsView(services, form);
    formLayout->addWidget(m_assignedActions);
    outer->addWidget(FormViewModifier::apply(form), 1);

    // Both directions compare before they write. If the indicator moves from A to B, the first
    // handler selects B here; the change signal that may follow finds both sides at B and stops,
    // so the two handlers cannot keep triggering each other.
    ButtonsSettingsState& state = services.state;
    SchemeState& schemes = state.schemeState();
    connect(&schemes, &SchemeState::currentAppChanged, this, [&state](const std::optional<QString>& app) {
        if (state.selectedApp() != app)
            state.setSelectedApp(app);
    });
    connect(&state, &ButtonsSettingsState::changed, this, [&state, &schemes] {
        if (state.selectedApp() != schemes.currentApp())
            schemes.setCurrentApp(state.selectedApp());
    });
}
