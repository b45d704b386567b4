/*
 * Shows one mapping as a list row and turns clicks on it into callbacks to the host. setMapping()
 * is the single way in for new content: it updates the trigger, action text, badge and override
 * button, then passes the current pointer state through setHover() again. setHover() creates the
 * edit and delete buttons on demand and fades them, while updateControlsVisibility() decides
 * whether they occupy the screen at all. Editing an action works on a copy: beginActionSelection()
 * fills it and opens the sheet, and finishActionSelection() reports it if it changed.
 */
#include "settings/buttons/ButtonMappingListItem.h"

#include "ui/kit/MappingDescriptions.h"
#include "ui/kit/PageKit.h"
#include "ui/kit/IconCatalogue.h"

#include <QDialog>
#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>

#include <utility>

namespace {

constexpr int kRowHeight = 30;
constexpr int kFadeMilliseconds = 200;
constexpr int kTrashSize = 18;

QColor grey(double alpha)
{
    QColor color(Qt::gray);
    color.setAlphaF(alpha);
    return color;
}

// Every row draws the same icon: made once.
const QIcon& trashIcon(const QColor& color)
{
    static const QIcon icon =
        IconCatalogue::tinted(QStringLiteral("trash.circle.fill"), color, 2 * kTrashSize);
    return icon;
}

// A mapping without an action counts as one with auto_, both in the row's text and when the
// sheet's result is compared with the start.
MappingAction actionOf(const ButtonMapping& mapping)
{
    return mapping.action.value_or(MappingAction(MappingAction::SimpleAction::auto_));
}

// Tells setMapping() whether the trigger widget can stay: a change of action alone does not need a
// new one.
bool sameTrigger(const ButtonMapping& a, const ButtonMapping& b)
{
    return a.button == b.button && a.key == b.key && a.scroll == b.scroll &&
           a.modifierFlags() == b.modifierFlags();
}

}  // namespace

UseFromGlobalBadge::UseFromGlobalBadge(QWidget* parent) : QLabel(tr("use from global"), parent)
{
    QFont caption = font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    setFont(caption);
    setContentsMargins(6, 2, 6, 2);
    setAlignment(Qt::AlignCenter);
    setTextColor(this, QColor(Qt::gray));
}

QSize UseFromGlobalBadge::sizeHint() const
{
    return QLabel::sizeHint();
}

void UseFromGlobalBadge::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QLabel::paintEvent starts its own; a widget can
        // have only one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath plate;
        // Half a pixel inward puts the one-pixel outline on pixel centres and inside the widget: a
        // width of 100 is drawn from 0.5 to 99.5.
        plate.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        painter.fillPath(plate, grey(0.2));
        painter.setPen(QPen(grey(0.5), 1));
        painter.drawPath(plate);
    }
    QLabel::paintEvent(event);
}

ButtonMappingListItem::ButtonMappingListItem(const Preferences& preferences, ActionSheetFactory actionSheet,
                                             QWidget* parent)
    : QWidget(parent), m_preferences(&preferences), m_actionSheetFactory(std::move(actionSheet))
{
    setAttribute(Qt::WA_Hover);
    setFixedHeight(kRowHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_trigger = new ButtonMappingButtonDescription(m_mapping, false, {}, this);
    layout->addWidget(m_trigger, 0, Qt::AlignVCenter);
    layout->addStretch(1);

    m_trailing = new QHBoxLayout;
    m_trailing->setContentsMargins(0, 0, 0, 0);
    m_trailing->setSpacing(8);
    m_actionText = new ButtonMappingActionDescription(actionOf(m_mapping), preferences, this);
    m_trailing->addWidget(m_actionText, 0, Qt::AlignVCenter);
    layout->addLayout(m_trailing);
    // Passes the row's own empty mapping, so the trigger made above is kept and only the text and
    // visibility are set.
    setMapping(m_mapping, false, false, {});
}

void ButtonMappingListItem::ensureControls()
{
    if (m_controls)
        return;
    // Made when first needed: a long list has few rows that are ever pointed at.
    m_controls = new QWidget(this);
    auto* controls = new QHBoxLayout(m_controls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(8);
    m_edit = new QPushButton(tr("Edit"), m_controls);
    m_edit->setFocusPolicy(Qt::NoFocus);
    controls->addWidget(m_edit, 0, Qt::AlignVCenter);
    m_delete = new PlainIconButton(trashIcon(secondaryTextColor(palette())), kTrashSize, m_controls);
    m_delete->setToolTip(tr("Delete"));
    controls->addWidget(m_delete, 0, Qt::AlignVCenter);
    m_opacity = new QGraphicsOpacityEffect(m_controls);
    m_opacity->setOpacity(0);
    m_controls->setGraphicsEffect(m_opacity);
    // Matches the opacity of 0: the buttons take no clicks until setHover() shows them.
    m_controls->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Faded out, the buttons are hidden with their room kept, so the action text stays put.
    QSizePolicy keepRoom = m_controls->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_controls->setSizePolicy(keepRoom);
    m_controls->hide();
    m_fade = new QPropertyAnimation(m_opacity, "opacity", this);
    m_fade->setDuration(kFadeMilliseconds);
    m_fade->setEasingCurve(QEasingCurve::InOutQuad);
    // When a fade-out ends, the animation is no longer running, so this call is what finally hides
    // the buttons.
    connect(m_fade, &QPropertyAnimation::finished, this, [this] { updateControlsVisibility(); });
    // Position 0 puts the buttons before the action text, while the badge and the override button
    // are appended after it.
    m_trailing->insertWidget(0, m_controls, 0, Qt::AlignVCenter);

    connect(m_edit, &QPushButton::clicked, this, [this] { beginActionSelection(); });
    connect(m_delete, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onDelete)
            m_callbacks.onDelete();
    });
}

ButtonMappingListItem::ButtonMappingListItem(const ButtonMapping& mapping, bool isCustom, bool isFromGlobal,
                                             Callbacks callbacks, const Preferences& preferences,
                                             ActionSheetFactory actionSheet, QWidget* parent)
    : ButtonMappingListItem(preferences, std::move(actionSheet), parent)
{
    setMapping(mapping, isCustom, isFromGlobal, std::move(callbacks));
}

// The order matters: the trigger and the identity are compared with the old m_mapping before it is
// overwritten, and everything after that reads the new flags and callbacks.
void ButtonMappingListItem::setMapping(const ButtonMapping& mapping, bool isCustom, bool isFromGlobal,
                                       Callbacks callbacks)
{
    if (!sameTrigger(mapping, m_mapping) || !m_trigger) {
        auto* replacement = new ButtonMappingButtonDescription(mapping, false, {}, this);
        static_cast<QHBoxLayout*>(layout())->replaceWidget(m_trigger, replacement);
        delete m_trigger;
        m_trigger = replacement;
    }
    const bool changedIdentity = mapping != m_mapping;
    m_mapping = mapping;
    m_isCustom = isCustom;
    m_isFromGlobal = isFromGlobal;
    m_callbacks = std::move(callbacks);
    m_actionText->setText(actionOf(mapping).description(*m_preferences));
    // Once made, the badge stays with the row and is only hidden when a later mapping is not
    // inherited.
    if (isFromGlobal && !m_badge) {
        m_badge = new UseFromGlobalBadge(this);
        m_trailing->addWidget(m_badge, 0, Qt::AlignVCenter);
    }
    if (m_badge)
        m_badge->setVisible(isFromGlobal);
    // Without an onOverride callback an inherited row shows its badge but offers no button.
    const bool overridable = isFromGlobal && m_callbacks.onOverride;
    if (overridable && !m_override) {
        m_override = new QPushButton(tr("Override for this app"), this);
        m_override->setFocusPolicy(Qt::NoFocus);
        m_trailing->addWidget(m_override, 0, Qt::AlignVCenter);
        // The handler reads the callbacks at the time of the click, so one connection serves each
        // later mapping. The function is copied before the call because setMapping() replaces
        // m_callbacks, which would destroy it while it runs.
        connect(m_override, &QPushButton::clicked, this, [this] {
            // The host rebuilds this row from the stored change; the call is the last thing done.
            if (m_isFromGlobal && m_callbacks.onOverride)
                std::function<void()>(m_callbacks.onOverride)();
        });
    }
    if (m_override)
        m_override->setVisible(overridable);
    m_actionText->setVisible(!isFromGlobal);
    if (changedIdentity && m_controls) {
        // Another mapping in this row: its pointer state starts afresh, without animation.
        m_fade->stop();
        m_opacity->setOpacity(areControlsShown() ? 1 : 0);
    }
    // The pointer has not moved, but the flags may have changed, so the buttons' enabled state and
    // visibility are worked out again.
    setHover(m_hover);
}

bool ButtonMappingListItem::areControlsShown() const
{
    return m_hover && m_isCustom && !m_isFromGlobal;
}

void ButtonMappingListItem::setHover(bool hover)
{
    const bool wasShown = areControlsShown();
    m_hover = hover;
    const bool shown = areControlsShown();
    // A row that has never had to show its buttons leaves here without creating them.
    if (!m_controls && !shown)
        return;
    ensureControls();
    // Clicks are cut off as soon as the fade-out begins, not when it ends, so a half-faded delete
    // button cannot be hit.
    m_controls->setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    m_edit->setEnabled(shown);
    m_delete->setEnabled(shown);
    const double target = shown ? 1.0 : 0.0;
    // No fade is needed when nothing changes or the opacity is already at its target. A running
    // one is always replaced, as its end value may now be wrong.
    if ((shown == wasShown || m_opacity->opacity() == target) &&
        m_fade->state() != QAbstractAnimation::Running) {
        updateControlsVisibility();
        return;
    }
    m_fade->stop();
    // Starting from the current opacity avoids a jump: if the pointer leaves at 0.6, the buttons
    // fade from 0.6 to 0 over the full 200 ms.
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(target);
    m_fade->start();
    // Must follow start(): during a fade-out only the running animation keeps the buttons visible,
    // and an earlier call would hide them at once.
    updateControlsVisibility();
}

void ButtonMappingListItem::updateControlsVisibility()
{
    if (!m_controls)
        return;
    // Rows of inherited mappings, and rows the host does not let edit, never show controls;
    // the others while shown, fading in or fading out.
    const bool fading = m_fade->state() == QAbstractAnimation::Running;
    m_controls->setVisible(m_isCustom && !m_isFromGlobal && (areControlsShown() || fading));
}

void ButtonMappingListItem::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    setHover(true);
}

void ButtonMappingListItem::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHover(false);
}

void ButtonMappingListItem::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    setHover(false);
}

// m_sheet reads null once the sheet is gone, and deleting null does nothing. Doing it here, in the
// destructor's body, means m_selectedAction still exists while the sheet is taken down.
ButtonMappingListItem::~ButtonMappingListItem()
{
    // The open sheet writes into this row's selection; it goes with the row.
    delete m_sheet.data();
}

void ButtonMappingListItem::beginActionSelection()
{
    if (!m_callbacks.onActionChange) {
        if (m_callbacks.onEdit)
            m_callbacks.onEdit();
        return;
    }
    // A second call while the sheet is open must not reset the selection it is editing.
    if (m_sheet)
        return;
    m_selectedAction = actionOf(m_mapping);
    // The sheet changes m_selectedAction through its binding; this second copy keeps the starting
    // value for the comparison at the end.
    m_originalAction = m_selectedAction;
    // The change goes to the mapping the sheet was opened for, even if a refresh shows another
    // mapping in this row meanwhile.
    m_reportChange = m_callbacks.onActionChange;
    m_sheet = openActionSheet(m_actionSheetFactory, window(), Binding<MappingAction>::of(m_selectedAction),
                              this, [this] { finishActionSelection(); });
    // The sheet covers the row; the pointer's next move over the row brings the controls back.
    setHover(false);
}

void ButtonMappingListItem::finishActionSelection()
{
    m_sheet = nullptr;
    // Taking the function out of the member lets one sheet report at most once, and the local copy
    // outlives the row if the host destroys it during the call.
    const auto onActionChange = std::exchange(m_reportChange, {});
    // Choosing auto_ for a mapping that had no action counts as no change and is not reported.
    if (!onActionChange || m_selectedAction == m_originalAction)
        return;
    // The host may rebuild this row from the stored change; the call is the last thing done.
    onActionChange(m_selectedAction);
}
