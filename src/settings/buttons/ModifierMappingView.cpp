/*
 * Lets the user give one mouse button a different action for no modifier and for each of four
 * modifier keys. The sheet holds the combinations and a parallel list of rows; a row click opens
 * an action sheet whose binding reads through currentMapping() and writes through selectAction().
 * The write goes to the buttons state, whose changed signal leads to a coalesced refresh of the
 * rows. Closing runs through done(), which shuts the action sheet first and tells the owner last.
 */
#include "settings/buttons/ModifierMappingView.h"

#include "editors/ButtonsSettingsState.h"
#include "ui/kit/PageControls.h"
#include "ui/state/SchemeState.h"
#include "ui/kit/PageKit.h"
#include "ui/kit/IconCatalogue.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kLeftClickButton = 0;

// The flags must be equal, not merely contained: a mapping that needs both Ctrl and Shift belongs
// to neither the Ctrl row nor the Shift row, and is not shown or changed here.
bool matchesCombination(const ButtonMapping& mapping, int button, const ModifierCombination& combination)
{
    return mapping.button == qint64(button) && mapping.modifierFlags() == combination.flags();
}

// Sizes are relative to the font passed in, so 10 points at a scale of 0.85 become 8.5. The weight
// is set as well, falling back to normal when none is given.
QFont adjusted(QFont font, double scale, QFont::Weight weight = QFont::Normal)
{
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setWeight(weight);
    return font;
}

}  // namespace

quint64 ModifierCombination::flags() const
{
    // Going through a mapping keeps the flags computed in one place, so that the comparison in
    // matchesCombination() cannot drift from what mappings report.
    ButtonMapping probe;
    probe.command = command;
    probe.option = option;
    probe.control = control;
    probe.shift = shift;
    return probe.modifierFlags();
}

QList<ModifierCombination> ModifierCombination::all()
{
    // The order is the order of the rows, and a position here is the index used by row() and
    // openActionPicker(). Exactly one switch is on in the last four, none in the first.
    return {
        {.id = QStringLiteral("none"), .name = ModifierMappingView::tr("No modifier")},
        {.id = QStringLiteral("cmd"), .name = ModifierMappingView::tr("Super"), .command = true},
        {.id = QStringLiteral("option"), .name = ModifierMappingView::tr("Alt"), .option = true},
        {.id = QStringLiteral("control"), .name = ModifierMappingView::tr("Ctrl"), .control = true},
        {.id = QStringLiteral("shift"), .name = ModifierMappingView::tr("Shift"), .shift = true},
    };
}

ModifierCombinationRow::ModifierCombinationRow(const ModifierCombination& combination, MouseButton button,
                                               const Preferences& preferences, QWidget* parent)
    : QWidget(parent), m_combination(combination), m_button(int(button)), m_preferences(&preferences)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(16);

    auto* column = new QWidget(this);
    column->setFixedWidth(180);
    auto* texts = new QVBoxLayout(column);
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(4);
    // For the right button this gives "Right Click" on the row without a modifier and "Right Click
    // + Super" on the next.
    const bool hasSwitch = combination.flags() != 0;
    const QString title =
        hasSwitch ? tr("%1 + %2").arg(buttonName(button), combination.name) : buttonName(button);
    m_title = new QLabel(title, column);
    m_title->setFont(adjusted(m_title->font(), 1.0, QFont::Medium));
    texts->addWidget(m_title);
    m_caption = new QLabel(column);
    m_caption->setFont(adjusted(m_caption->font(), 0.85));
    texts->addWidget(m_caption);
    layout->addWidget(column, 0, Qt::AlignVCenter);

    m_action = new QPushButton(this);
    m_action->setFlat(true);
    m_action->setCursor(Qt::PointingHandCursor);
    m_action->setStyleSheet(
        QStringLiteral("QPushButton { border: none; text-align: left; padding: 2px 4px; }"));
    auto* actionLayout = new QHBoxLayout(m_action);
    actionLayout->setContentsMargins(4, 0, 4, 0);
    m_actionLabel = new QLabel(m_action);
    // The labels lie on top of the button; letting mouse events pass through them makes a press on
    // the text or the chevron count as a press on the button.
    m_actionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    actionLayout->addWidget(m_actionLabel);
    actionLayout->addStretch(1);
    auto* chevron = new QLabel(m_action);
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    chevron->setPixmap(
        IconCatalogue::tinted(QStringLiteral("chevron.right"), secondaryTextColor(palette()), 20)
            .pixmap(10, 10));
    actionLayout->addWidget(chevron);
    m_action->setMinimumHeight(24);
    layout->addWidget(m_action, 1, Qt::AlignVCenter);

    if (isAllowed()) {
        m_caption->setText(combination.name.isEmpty() ? tr("No modifier keys") : combination.name);
        setTextColor(m_caption, secondaryTextColor(palette()));
    } else {
        m_caption->setText(tr("Not allowed without modifier"));
        setTextColor(m_caption, alertRedColor());
        // The widget takes ownership of the effect. Its presence is also what opacity() reports:
        // 0.6 for a row that is not allowed, 1.0 where no effect was installed.
        auto* faded = new QGraphicsOpacityEffect(this);
        faded->setOpacity(0.6);
        setGraphicsEffect(faded);
        m_action->setEnabled(false);
    }
    connect(m_action, &QPushButton::clicked, this, [this] {
        if (isAllowed())
            emit actionButtonClicked();
    });
}

QString ModifierCombinationRow::buttonName(MouseButton button)
{
    switch (button) {
    case MouseButton::leftClickButton:
        return tr("Left Click");
    case MouseButton::rightClickButton:
        return tr("Right Click");
    case MouseButton::middleClickButton:
        return tr("Middle Click");
    case MouseButton::leftBottomButton:
        return tr("Side Button (down)");
    case MouseButton::leftTopButton:
        return tr("Side Button (up)");
    }
    return {};
}

bool ModifierCombinationRow::isAllowed() const
{
    // The plain left click, button 0 with no flags, is the one refused pair. The left button with
    // Shift, or the right button alone, is allowed.
    return !(m_button == kLeftClickButton && m_combination.flags() == 0);
}

double ModifierCombinationRow::opacity() const
{
    const auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

void ModifierCombinationRow::display(const ButtonMapping& mapping, bool isInherited)
{
    m_mapping = mapping;
    m_isInherited = isInherited;
    m_actionLabel->setText(actionText());
    // A row that is not allowed keeps the secondary colour whatever its mapping holds.
    setTextColor(m_actionLabel, isAllowed() ? actionColor() : secondaryTextColor(palette()));
}

QString ModifierCombinationRow::actionText() const
{
    // Inheritance is tested before the action, so the row says that the value comes from elsewhere
    // and does not name the inherited action, although m_mapping holds it.
    if (m_isInherited)
        return tr("Use from global");
    return m_mapping.action.value_or(MappingAction()).description(*m_preferences);
}

QColor ModifierCombinationRow::actionColor() const
{
    // The order of the tests decides the colour: inherited is secondary, a missing or automatic
    // action primary, the action that does nothing red, and any other choice the accent colour.
    if (m_isInherited)
        return secondaryTextColor(palette());
    if (!m_mapping.action || m_mapping.action->isSimpleAction(MappingAction::SimpleAction::auto_))
        return primaryTextColor(palette());
    if (m_mapping.action->isSimpleAction(MappingAction::SimpleAction::none))
        return alertRedColor();
    return accentColor(palette());
}

// The services are copied, which copies the factories but still refers to the caller's state
// objects; those must outlive the sheet. The combinations are fixed here, before the rows are
// built from them.
ModifierMappingView::ModifierMappingView(const ButtonsPageServices& services, MouseButton button,
                                         std::function<void()> close, QWidget* parent)
    : Sheet(parent, QSize(500, 400)), m_services(services), m_button(int(button)),
      m_closeCallback(std::move(close)), m_combinations(ModifierCombination::all()),
      m_refresh(new CoalescedRefresh([this] { refresh(); }, this))
{
    setWindowTitle(tr("Modifier Keys"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QWidget(this);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(16, 16, 16, 16);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    m_title = new QLabel(tr("Map Actions for %1").arg(buttonTitle(button)), header);
    m_title->setFont(adjusted(m_title->font(), 1.0, QFont::Bold));
    titles->addWidget(m_title);
    auto* subtitle = new QLabel(tr("Assign actions to button combinations"), header);
    subtitle->setFont(adjusted(subtitle->font(), 0.92));
    setTextColor(subtitle, secondaryTextColor(palette()));
    titles->addWidget(subtitle);
    headerLayout->addLayout(titles);
    headerLayout->addStretch(1);
    m_close = new PlainIconButton(
        IconCatalogue::tinted(QStringLiteral("xmark.circle.fill"), secondaryTextColor(palette()), 44), 22,
        header);
    m_close->setToolTip(tr("Close"));
    headerLayout->addWidget(m_close, 0, Qt::AlignTop);
    layout->addWidget(header);
    setSheetHeader(*this, header);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    QPalette dividerPalette = divider->palette();
    QColor line = dividerPalette.color(QPalette::WindowText);
    line.setAlphaF(0.15);
    dividerPalette.setColor(QPalette::WindowText, line);
    divider->setPalette(dividerPalette);
    layout->addWidget(divider);

    auto* list = new SettingsSection(this);
    for (qsizetype index = 0; index < m_combinations.size(); ++index) {
        auto* row = new ModifierCombinationRow(m_combinations[index], button, m_services.preferences, list);
        list->addRow(row);
        m_rows << row;
        // The index is captured by value and stays valid because m_rows and m_combinations are
        // filled in the same order and not changed afterwards.
        connect(row, &ModifierCombinationRow::actionButtonClicked, this,
                [this, index] { openActionPicker(int(index)); });
    }
    list->rows()->setSpacing(0);
    auto* inset = new QVBoxLayout;
    inset->setContentsMargins(16, 12, 16, 12);
    inset->addWidget(list);
    inset->addStretch(1);
    layout->addLayout(inset, 1);

    connect(m_close, &QAbstractButton::clicked, this, [this] { reject(); });
    connect(&m_services.state, &ButtonsSettingsState::changed, m_refresh, &CoalescedRefresh::request);
    // Quitting takes the same path as the close button, so the close callback gets its call then
    // too.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { reject(); });
    refresh();
}

ModifierMappingView::~ModifierMappingView()
{
    // Covers a sheet destroyed without done(). After done() the guarded pointer is already null,
    // and deleting null does nothing.
    delete m_actionSheet.data();
}

QString ModifierMappingView::buttonTitle(MouseButton button)
{
    switch (button) {
    case MouseButton::leftClickButton:
        return tr("Left Click Button");
    case MouseButton::rightClickButton:
        return tr("Right Click Button");
    case MouseButton::middleClickButton:
        return tr("Middle Click Button");
    case MouseButton::leftBottomButton:
        return tr("Left Bottom Button");
    case MouseButton::leftTopButton:
        return tr("Left Top Button");
    }
    return {};
}

std::optional<ButtonMapping> ModifierMappingView::ownMapping(const ModifierCombination& combination) const
{
    // The first match in the edited scheme's own list is taken, while the merged list in
    // currentMapping() is searched from its end.
    for (const ButtonMapping& mapping : m_services.state.mappings())
        if (matchesCombination(mapping, m_button, combination))
            return mapping;
    return std::nullopt;
}

ButtonMapping ModifierMappingView::currentMapping(const ModifierCombination& combination) const
{
    if (std::optional<ButtonMapping> own = ownMapping(combination))
        return *own;
    // Reached when the edited scheme has no mapping of its own for the combination. Searching
    // backwards lets the later entry win: if the merged list holds Shift with the middle button at
    // positions 1 and 4, the one at 4 is returned.
    const Scheme effective = m_services.state.schemeState().mergedScheme(m_services.state.selectedApp());
    const QList<ButtonMapping> merged = effective.buttons->mappings.value_or(QList<ButtonMapping>{});
    for (auto it = merged.rbegin(); it != merged.rend(); ++it)
        if (matchesCombination(*it, m_button, combination))
            return *it;
    // With no match anywhere, the row still needs a mapping to show and edit, so one is made with
    // the automatic action. It is not stored until an action is chosen.
    ButtonMapping fresh;
    fresh.button = m_button;
    fresh.command = combination.command;
    fresh.shift = combination.shift;
    fresh.option = combination.option;
    fresh.control = combination.control;
    fresh.action = MappingAction(MappingAction::SimpleAction::auto_);
    return fresh;
}

bool ModifierMappingView::isInherited(const ModifierCombination& combination) const
{
    // True whenever an application is chosen and its own list has no entry, even if the merged
    // scheme has none either. With no application chosen there is nothing to inherit from, and the
    // row shows the action itself.
    return !ownMapping(combination) && m_services.state.selectedApp().has_value();
}

void ModifierMappingView::selectAction(const ModifierCombination& combination, const MappingAction& action)
{
    // Starting from the current mapping carries its other fields along, so choosing an action on
    // an inherited row passes the inherited settings on to the edited scheme with the new action
    // in place.
    ButtonMapping chosen = currentMapping(combination);
    chosen.action = action;
    m_services.state.updateMapping(chosen);
    // The mapping is read again so that the second update builds on what the first one stored. The
    // probe holds nothing but the action, so the repeat default follows from the action and not
    // from the mapping's earlier settings; a previous repeat choice is replaced.
    ButtonMapping repeating = currentMapping(combination);
    ButtonMapping probe;
    probe.action = action;
    repeating.repeat = probe.repeatsByDefault();
    m_services.state.updateMapping(repeating);
    // The sheet is accepted after both updates. The check also allows a call with no sheet open.
    if (m_actionSheet && m_actionSheet->isVisible())
        m_actionSheet->accept();
}

void ModifierMappingView::openActionPicker(int index)
{
    // A second sheet is refused while one exists; the guarded pointer becomes null once that sheet
    // is destroyed, which makes the next click work. `index` must be a valid row.
    if (m_actionSheet || !m_rows[index]->isAllowed())
        return;
    // Copied into both halves of the binding, which outlive this call. The getter looks the
    // mapping up each time, so the action sheet sees changes made while it is open.
    const ModifierCombination combination = m_combinations[index];
    m_actionSheet = openActionSheet(
        m_services.actionSheet, this,
        Binding<MappingAction>{
            [this, combination] { return currentMapping(combination).action.value_or(MappingAction()); },
            [this, combination](const MappingAction& action) { selectAction(combination, action); }},
        this, [] {});
}

void ModifierMappingView::refresh()
{
    // A coalesced refresh may still be pending when the sheet closes; it must not read the state
    // after that.
    if (m_closing)
        return;
    for (qsizetype index = 0; index < m_combinations.size(); ++index)
        m_rows[index]->display(currentMapping(m_combinations[index]), isInherited(m_combinations[index]));
}

void ModifierMappingView::done(int result)
{
    // The flag is set before anything else, so a second close request arriving during the steps
    // below returns at once and the callback is not run twice. The action sheet goes first because
    // its binding points back to this object, and the callback runs after the base class has
    // finished closing.
    if (m_closing)
        return;
    m_closing = true;
    delete m_actionSheet.data();
    Sheet::done(result);
    if (m_closeCallback)
        m_closeCallback();
}

std::function<Sheet*(MouseButton button, std::function<void()> close, QWidget* presenter)>
modifierMappingSheetFactory(std::function<ButtonsPageServices()> services)
{
    // `services` is called when a sheet is made, not when the factory is, so each sheet gets the
    // services current at that moment.
    return [services = std::move(services)](MouseButton button, std::function<void()> close,
                                            QWidget* presenter) -> Sheet* {
        return new ModifierMappingView(services(), button, std::move(close), presenter);
    };
}
