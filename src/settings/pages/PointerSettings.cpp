/*
 * Builds the controls for pointer acceleration and speed and ties them to a shared state object.
 * An edit goes straight into a setter of the state, and the state's changed signal comes back
 * through a coalescing helper to refresh(), which rewrites the controls from the state. The page
 * keeps no values of its own, so a change made elsewhere shows up by the same path as one made
 * here. The switch also decides whether the value rows are shown and the revert shortcut works.
 */
#include "settings/pages/PointerSettings.h"

#include "ui/kit/PageControls.h"
#include "ui/state/PointerSettingsState.h"
#include "ui/kit/PageKit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

PointerSettings::PointerSettings(PointerSettingsState& state, Workspace& workspace, QUrl productSite,
                                 QWidget* parent)
    : QWidget(parent), m_state(&state), m_refresh(new CoalescedRefresh([this] { refresh(); }, this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* form = new QWidget(this);
    auto* formLayout = new QVBoxLayout(form);
    auto* section = new SettingsSection(form);

    auto* switchRow = new QWidget(section);
    auto* switchLayout = new QHBoxLayout(switchRow);
    switchLayout->setContentsMargins(0, 0, 0, 0);
    switchLayout->setSpacing(15);
    m_disable = new SettingsToggle(tr("Disable pointer acceleration"), {}, switchRow);
    switchLayout->addWidget(m_disable);
    m_help = new HelpButton(std::move(productSite), workspace, switchRow);
    switchLayout->addWidget(m_help);
    switchLayout->addStretch(1);
    section->addRow(switchRow);

    // The rows share one container, so refresh() can hide them all with a single call.
    m_rows = new QWidget(section);
    auto* rows = new QVBoxLayout(m_rows);
    rows->setContentsMargins(0, 0, 0, 0);
    m_acceleration = new NumberSlider(tr("Pointer acceleration (0–20)"), 0, 20, std::nullopt, {}, {}, m_rows);
    m_accelerationField = new NumberField(4, 80, m_rows);
    rows->addWidget(numberRow(m_acceleration, m_accelerationField, m_rows));
    m_speed = new NumberSlider(tr("Pointer speed (0–1)"), 0, 1, std::nullopt, {}, {}, m_rows);
    m_speedField = new NumberField(4, 80, m_rows);
    rows->addWidget(numberRow(m_speed, m_speedField, m_rows));
    auto* revertRow = new QHBoxLayout;
    m_revert = new QPushButton(tr("Revert to system defaults"), m_rows);
    revertRow->addWidget(m_revert);
    revertRow->addStretch(1);
    rows->addLayout(revertRow);
    rows->addWidget(
        secondaryLabel(tr("You may also press Ctrl+Shift+Super+Z to revert to system defaults."), m_rows));
    section->addRow(m_rows);
    formLayout->addWidget(SectionViewModifier::apply(section));
    outer->addWidget(FormViewModifier::apply(form), 1);

    // Super is the Meta modifier on X11.
    m_shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::META | Qt::Key_Z), this);
    // The shortcut works wherever the focus is in this window, not just inside the page.
    m_shortcut->setContext(Qt::WindowShortcut);

    connect(m_disable, &SettingsToggle::toggled, this,
            [this](bool on) { m_state->setDisableAcceleration(on); });
    connect(m_acceleration, &NumberSlider::valueChanged, this,
            [this](double v) { m_state->setAcceleration(v); });
    connect(m_accelerationField, &NumberField::committed, this,
            [this](double v) { m_state->setAcceleration(v); });
    connect(m_speed, &NumberSlider::valueChanged, this, [this](double v) { m_state->setSpeed(v); });
    connect(m_speedField, &NumberField::committed, this, [this](double v) { m_state->setSpeed(v); });
    connect(m_revert, &QPushButton::clicked, this, [this] { m_state->revertToSystemDefaults(); });
    // isVisibleTo(this) tells whether the rows are hidden relative to the page, so the check
    // follows the switch even while the page itself is not on screen.
    connect(m_shortcut, &QShortcut::activated, this, [this] {
        if (m_rows->isVisibleTo(this))
            m_state->revertToSystemDefaults();
    });
    connect(m_state, &PointerSettingsState::changed, m_refresh, &CoalescedRefresh::request);
    // The first fill has to be made directly and last: the connection above reacts only to later
    // changes, and refresh() touches the widgets created before it.
    refresh();
}

void PointerSettings::refresh()
{
    const bool disabled = m_state->disableAcceleration();
    {
        // The inner toggle is silenced while the state's value is put in, so that this is not
        // taken for a click and written back.
        const QSignalBlocker blocker(m_disable->toggle());
        m_disable->setChecked(disabled);
    }
    m_rows->setVisible(!disabled);
    m_shortcut->setEnabled(!disabled);
    const double acceleration = m_state->acceleration();
    const double speed = m_state->speed();
    // Slider and field get the same number, which is how dragging one updates the other.
    m_acceleration->setValue(acceleration);
    m_accelerationField->setValue(acceleration);
    m_speed->setValue(speed);
    m_speedField->setValue(speed);
}
