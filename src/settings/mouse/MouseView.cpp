/*
 * Builds the mouse page in its constructor: the application bar, a thin divider and a scrolling
 * form, side by side on a gradient background. The page keeps no copy of the chosen application:
 * the bar reads and writes it in the buttons state, and the options card asks for it through a
 * lambda. Once built, the page is driven by that state's changed signal, which refreshes both the
 * bar and the card.
 */
#include "settings/mouse/MouseView.h"

#include "editors/ButtonsSettingsState.h"
#include "settings/mouse/MouseOptionView.h"
#include "settings/pages/ScrollingSettingsState.h"
#include "ui/kit/GradientBackgroundModifier.h"
#include "ui/kit/PageKit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

MouseView::MouseView(Services services, QWidget* parent) : QWidget(parent)
{
    setMinimumSize(500, 300);
    auto* background = GradientBackgroundModifier::filling(this);
    auto* row = new QHBoxLayout(background);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    // The lambdas below refer to the buttons state itself, not to the services parameter, so they
    // remain usable after the constructor returns, for as long as that state exists.
    ButtonsSettingsState& state = services.state;
    m_selector =
        new AppSelectorView(services.selector,
                            Binding<std::optional<QString>>{
                                [&state] { return state.selectedApp(); },
                                [&state](const std::optional<QString>& app) { state.setSelectedApp(app); }},
                            {}, 8, background);
    m_selector->setFixedWidth(70);
    auto* bar = new QVBoxLayout;
    bar->setContentsMargins(8, 12, 8, 12);
    bar->addWidget(m_selector);
    row->addLayout(bar);

    auto* divider = new QFrame(background);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);
    QPalette dividerPalette = divider->palette();
    QColor line = secondaryTextColor(dividerPalette);
    line.setAlphaF(0.3);
    // A plain frame draws its line in the WindowText colour, so the faint shade goes into that
    // role.
    dividerPalette.setColor(QPalette::WindowText, line);
    divider->setPalette(dividerPalette);
    row->addWidget(divider);

    m_formArea = new QScrollArea(background);
    m_formArea->setFrameShape(QFrame::NoFrame);
    m_formArea->setWidgetResizable(true);
    m_formArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_formArea->viewport()->setAutoFillBackground(false);
    auto* form = new QWidget;
    auto* formLayout = new QVBoxLayout(form);
    // The toolkit's margins at the sides and below; the form starts higher than its margin.
    formLayout->setContentsMargins(20, 0, 20, 20);
    formLayout->setSpacing(20);
    // Without a factory the member stays null, so mouseMap() can return null; the same holds for
    // assignedActions().
    if (services.mouseMap) {
        m_mouseMap = services.mouseMap(form);
        formLayout->addWidget(m_mouseMap);
    }
    if (services.assignedActions) {
        m_assignedActions = services.assignedActions(form);
        formLayout->addWidget(m_assignedActions);
    }
    m_options = new MouseOptionView(
        services.scrolling, [&state] { return state.selectedApp(); }, form);
    formLayout->addWidget(m_options);
    formLayout->addStretch(1);
    m_formArea->setWidget(form);
    // QScrollArea::setWidget() switches the form's background filling on, so it has to be switched
    // off afterwards for the gradient to show through.
    form->setAutoFillBackground(false);
    row->addWidget(m_formArea, 1);

    connect(&state, &ButtonsSettingsState::changed, m_options, &MouseOptionView::requestRefresh);
    connect(&state, &ButtonsSettingsState::changed, m_selector, &AppSelectorView::refresh);
}
