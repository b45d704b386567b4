/*
 * Lists the button mappings that apply to the current device and app, with a tracking speed slider
 * below, and writes edits to the settings state. Signals from that state and from the device state
 * ask m_refresh for an update, which ends in refresh(). There the mappings are read anew through
 * assigned() and put into reused rows. Row callbacks, the add sheet and the slider change
 * m_services.state and leave the rows alone, so the display follows from the state's change
 * signal.
 */
#include "settings/buttons/AssignedActionsView.h"

#include "config/state/ConfigurationState.h"
#include "editors/ButtonsSettingsState.h"
#include "settings/buttons/ButtonMappingEditSheet.h"
#include "settings/buttons/ButtonMappingListItem.h"
#include "ui/kit/PageControls.h"
#include "ui/state/DeviceState.h"
#include "ui/state/SchemeState.h"
#include "ui/kit/PageKit.h"
#include "ui/kit/IconCatalogue.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// "Reset to Defaults": small text on a faint rounded plate with a thin outline.
class ResetButton : public QPushButton {
public:
    explicit ResetButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
    {
        // The small control size: a step below the body text.
        QFont small = font();
        // Scales the inherited font, so a 10-point body text gives 8.5 points here.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        setFont(small);
        setFlat(true);
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override
    {
        // Leaves 12 pixels on each side of the text and 4 above and below, room for the plate that
        // paintEvent() draws.
        const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
        return {text.width() + 24, text.height() + 8};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath plate;
        // The inset is half the width of the 0.5 outline, which keeps the whole stroke inside the
        // widget.
        plate.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 4, 4);
        QColor fill = secondaryTextColor(palette());
        // The base class paints nothing here, so the pressed state has to be shown by this denser
        // fill.
        fill.setAlphaF(isDown() ? 0.35 : 0.2);
        painter.fillPath(plate, fill);
        QColor line = secondaryTextColor(palette());
        line.setAlphaF(0.3);
        painter.setPen(QPen(line, 0.5));
        painter.drawPath(plate);
        painter.setPen(primaryTextColor(palette()));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

QWidget* sectionHeader(const QString& title, QWidget* trailing, QWidget* parent)
{
    auto* header = new QWidget(parent);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(4, 0, 4, 0);
    auto* label = new QLabel(title, header);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    layout->addStretch(1);
    // Adding the widget to this layout makes the header its parent, whatever parent it was created
    // with.
    layout->addWidget(trailing);
    return header;
}

QLabel* symbol(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(IconCatalogue::tinted(name, secondaryTextColor(parent->palette()), 22).pixmap(11, 11));
    return label;
}

}  // namespace

AssignedActionsView::AssignedActionsView(const ButtonsPageServices& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_refresh(new CoalescedRefresh([this] { refresh(); }, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    // The mappings.
    m_add = new PlainIconButton(IconCatalogue::icon(QStringLiteral("Plus")), 16, this);
    m_add->setFixedSize(16, 16);
    m_add->setToolTip(tr("Add"));
    layout->addWidget(sectionHeader(tr("Assigned Actions for Mouse Buttons"), m_add, this));
    auto* listSection = new SettingsSection(this);
    m_list = listSection;
    m_rows = listSection->rows();
    m_rows->setSpacing(2);
    layout->addWidget(SectionViewModifier::apply(listSection));

    // The tracking speed.
    m_tracking = new QWidget(this);
    // Header, reset button and slider share this one container, so refresh() can show or hide them
    // together.
    auto* tracking = new QVBoxLayout(m_tracking);
    tracking->setContentsMargins(0, 10, 0, 0);
    tracking->setSpacing(6);
    m_reset = new ResetButton(tr("Reset to Defaults"), m_tracking);
    tracking->addWidget(sectionHeader(tr("Mouse Tracking Speed"), m_reset, m_tracking));
    auto* speedSection = new SettingsSection(m_tracking);
    auto* speedRow = new QWidget(speedSection);
    speedRow->setFixedHeight(20);
    auto* row = new QHBoxLayout(speedRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The body text in a 180-pixel frame, narrower only when the page is.
    auto* title = new QLabel(tr("Tracking speed"), speedRow);
    title->setMaximumWidth(180);
    title->setMinimumWidth(title->sizeHint().width());
    row->addWidget(title);
    row->addSpacing(20);
    row->addStretch(1);
    row->addWidget(symbol(QStringLiteral("tortoise.fill"), speedRow));
    m_trackingSlider = new NumberSlider({}, 0, 1, 0.1, {}, {}, speedRow);
    // 400 wide where the page has the room, narrower rather than wider than the page.
    m_trackingSlider->setMaximumWidth(400);
    m_trackingSlider->setMinimumWidth(160);
    m_trackingSlider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The slider takes the room first, up to its 400; the space before it the rest.
    row->addWidget(m_trackingSlider, 100);
    row->addWidget(symbol(QStringLiteral("hare.fill"), speedRow));
    speedSection->addRow(speedRow);
    tracking->addWidget(SectionViewModifier::apply(speedSection));
    layout->addWidget(m_tracking);

    connect(m_add, &QAbstractButton::clicked, this, [this] { openAddSheet(); });
    connect(m_reset, &QPushButton::clicked, this, [this] { m_services.state.resetTracking(); });
    // The slider works both ways: a change of its value goes to the state here, and refresh() sets
    // it from the state.
    connect(m_trackingSlider, &NumberSlider::valueChanged, this,
            [this](double value) { m_services.state.setTrackingSpeed(value); });
    // assigned() depends on the settings state, the current device and the default mouse
    // selection, so a change in any of them has to ask for a refresh.
    connect(&m_services.state, &ButtonsSettingsState::changed, m_refresh, &CoalescedRefresh::request);
    connect(&m_services.deviceState, &DeviceState::currentDeviceChanged, m_refresh,
            &CoalescedRefresh::request);
    connect(&m_services.deviceState, &DeviceState::isDefaultMouseSelectedChanged, m_refresh,
            &CoalescedRefresh::request);
    // Called directly, so the rows are already filled when the constructor returns.
    refresh();
}

// The sheet is a child of window(), not of this view, so Qt would not delete it along with the
// view.
AssignedActionsView::~AssignedActionsView()
{
    // The open add sheet edits this view's mapping to add; it goes with the view.
    delete m_addSheet.data();
}

// Nothing is kept between calls: each one combines the configuration's schemes with the device and
// app selected at that moment.
AssignedMappings AssignedActionsView::assigned() const
{
    return AssignedMappings::read(
        m_services.configuration.configuration().schemes, m_services.deviceState.isDefaultMouseSelected(),
        m_services.deviceState.currentDevice().get(), m_services.state.selectedApp());
}

// Leaves out the spare rows that refresh() has hidden. After five mappings shrink to three,
// m_items still holds five rows and this returns three. The hidden flag is also right while the
// view itself is not on screen.
QList<ButtonMappingListItem*> AssignedActionsView::rows() const
{
    QList<ButtonMappingListItem*> shown;
    for (ButtonMappingListItem* item : m_items)
        if (!item->isHidden())
            shown << item;
    return shown;
}

void AssignedActionsView::refresh()
{
    // This local copy ends with refresh(), which is why the callbacks below capture each mapping
    // by value.
    const AssignedMappings read = assigned();
    // Rows are reused by position; the ones left over are hidden, not destroyed, so that an
    // open action sheet of a row outlives a refresh.
    while (m_items.size() < size_t(read.displayed.size())) {
        // The number of rows only grows: with three rows and five mappings two are added, and with
        // two mappings later the last three are hidden.
        auto* item = new ButtonMappingListItem(m_services.preferences, m_services.actionSheet, m_list);
        m_rows->addWidget(item);
        m_items.push_back(item);
    }
    for (size_t index = 0; index < m_items.size(); ++index) {
        ButtonMappingListItem* item = m_items[index];
        if (index >= size_t(read.displayed.size())) {
            // A hidden row keeps its last mapping and callbacks until a longer list needs it
            // again.
            item->hide();
            continue;
        }
        const ButtonMapping& mapping = read.displayed[qsizetype(index)];
        const bool inherited = read.isInherited(mapping);
        // The callbacks are replaced on every refresh because a row may now stand for another
        // mapping. They carry the mapping itself and not its position, which a sort or a deletion
        // can shift. Overriding an inherited mapping adds that same mapping to the settings state.
        item->setMapping(
            mapping, !inherited, inherited,
            {.onEdit = {},
             .onDelete = [this, mapping] { deleteMapping(mapping); },
             .onActionChange = [this,
                                mapping](const MappingAction& action) { changeAction(mapping, action); },
             .onOverride = [this, mapping] { m_services.state.addMapping(mapping); }});
        item->show();
    }
    m_list->setVisible(!read.displayed.isEmpty());
    // The tracking speed is offered only while no app is selected. With an app selected the slider
    // is hidden and keeps its old value until the next refresh without one.
    const bool global = !m_services.state.selectedApp().has_value();
    m_tracking->setVisible(global);
    if (global)
        m_trackingSlider->setValue(m_services.state.trackingSpeed());
}

void AssignedActionsView::openAddSheet()
{
    // Done before the test for an open sheet, so each click starts again from a blank mapping,
    // while a second sheet is never made.
    m_mappingToAdd = ButtonMapping{};
    if (m_addSheet)
        return;
    // The sheet edits m_mappingToAdd through the binding, and the function given here adds the
    // mapping it receives to the settings state. Both reach into this view, so the sheet must not
    // outlive it.
    m_addSheet = new ButtonMappingEditSheet(
        m_services, Binding<ButtonMapping>::of(m_mappingToAdd), ButtonMappingEditSheet::Mode::create,
        [this](const ButtonMapping& mapping) { m_services.state.addMapping(mapping); }, window());
    m_addSheet->present();
}

void AssignedActionsView::deleteMapping(const ButtonMapping& mapping)
{
    QList<ButtonMapping> mappings = m_services.state.mappings();
    // Removes every entry equal to the captured mapping. If none is equal, the list is written
    // back as it was.
    mappings.removeAll(mapping);
    m_services.state.setMappings(mappings);
}

void AssignedActionsView::changeAction(const ButtonMapping& mapping, const MappingAction& action)
{
    QList<ButtonMapping> mappings = m_services.state.mappings();
    for (ButtonMapping& own : mappings) {
        // Matched by trigger and modifiers instead of full equality, so the entry is found even if
        // its action or repeat setting has changed since the row was filled. Without a match
        // nothing is written.
        if (!sameTriggerAndModifiers(own, mapping))
            continue;
        own.action = action;
        // A new action repeats while held only when it is one that steps a level.
        own.repeat = own.repeatsByDefault();
        // Sorting can move another entry into the place `own` refers to, so the reference is not
        // used after this and the loop ends with the return. Only the first match is changed.
        sortMappings(mappings);
        m_services.state.setMappings(mappings);
        return;
    }
}
