#include "settings/buttons/ButtonsSettings.h"

#include "editors/ButtonsSettingsState.h"
#include "editors/UniversalBackForwardSection.h"
#include "settings/buttons/AssignedActionsView.h"
#include "settings/buttons/ClickDebouncingSection.h"
#include "ui/kit/PageKit.h"

#include <QVBoxLayout>

ButtonsSettings::ButtonsSettings(const ButtonsPageServices& services, QWidget* parent) : QWidget(parent)
{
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
}
