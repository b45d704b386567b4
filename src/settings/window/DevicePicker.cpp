/*
 * Lets the user choose which device the settings edit. An indicator button shows the current name
 * and opens a sheet; the sheet holds a list of devices or, while auto switch is on, an OK button
 * in its place. A click on a row sets the choice on the shared DeviceState and closes the sheet
 * through a callback, and the indicator then updates from signals, not from the sheet. Rows read
 * their state while painting, so a change signal only has to ask for a repaint.
 */
#include "settings/window/DevicePicker.h"

#include "config/preferences/PreferenceKeys.h"
#include "ui/state/DevicePickerStates.h"
#include "ui/state/DeviceState.h"
#include "ui/kit/PageKit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kIndicatorMaximumWidth = 150;

QString productName(const Device& device)
{
    return device.pointerDevice().product().value_or(QStringLiteral("(unknown)"));
}

}  // namespace

bool isPickerMouse(const Device& device)
{
    // The order matters for a mouse with a touch surface: it counts as a mouse at once, even if it
    // also conforms to the usage tested after it.
    return device.isMagicMouse() || !device.pointerDevice().conformsTo(0x0D, 0x05);
}

double DeviceButtonStyle::backgroundOpacity(bool pressed)
{
    // Not pressed: 0.2 applied twice.
    return pressed ? 0.2 : 0.2 * 0.2;
}

// Leaves the pen set on the painter: paintPickerRow() draws the name with it straight afterwards,
// so a pen change at the end here recolours the names.
void DeviceButtonStyle::paint(QPainter& painter, const QRect& rect, const QPalette& palette, bool isSelected,
                              bool pressed)
{
    const QColor accent = palette.color(QPalette::Highlight);
    QColor base = isSelected ? accent : QColor(142, 142, 147);
    base.setAlphaF(backgroundOpacity(pressed));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect), 5, 5);
    painter.fillPath(shape, base);
    painter.setPen(isSelected ? accent : palette.color(QPalette::WindowText));
}

DevicePickerSectionItem::DevicePickerSectionItem(std::shared_ptr<DeviceModel> model,
                                                 std::function<void()> action, QWidget* parent, bool bypassed)
    : QAbstractButton(parent), m_model(std::move(model)), m_bypassed(bypassed)
{
    setText(name());
    setMinimumHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_model.get(), &DeviceModel::isActiveChanged, this, qOverload<>(&QWidget::update));
    connect(m_model.get(), &DeviceModel::isSelectedChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

QString DevicePickerSectionItem::name() const
{
    return productName(*m_model->device());
}

bool DevicePickerSectionItem::showsActive() const
{
    return m_model->isActive();
}

QString DevicePickerSectionItem::marks() const
{
    // With m_bypassed set, an active device of another program gives "(another program's)
    // (bypassed) (active)"; an ordinary active device gives only "(active)", whatever m_bypassed
    // says. Without marks the result is empty and only the name is drawn.
    QStringList marks;
    if (m_model->device()->pointerDevice().isMadeByAnotherProgram()) {
        marks << tr("(another program's)");
        if (m_bypassed)
            marks << tr("(bypassed)");
    }
    if (m_model->isActive())
        marks << tr("(active)");
    return marks.join(QLatin1Char(' '));
}

QSize DevicePickerSectionItem::sizeHint() const
{
    return {QFontMetrics(font()).horizontalAdvance(name()) + 80, 30};
}

namespace {

// A picker row: its name, and `mark` in the secondary colour after it when there is one.
void paintPickerRow(QAbstractButton& button, const QString& name, bool selected, const QString& mark)
{
    QPainter painter(&button);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect row = button.rect().adjusted(0, 2, 0, -2);
    DeviceButtonStyle::paint(painter, row, button.palette(), selected, button.isDown());
    // Laid out from the leading edge, mirrored for a right-to-left layout.
    const Qt::LayoutDirection direction = button.layoutDirection();
    const QRect text = row.adjusted(6, 3, -6, -3);
    // Capped so a long name stays inside the row. In a row 330 wide the text box starts at 6, so a
    // name measured at 99 gets 100 pixels and its mark starts at 6 + 100 + 5 = 111.
    const int nameWidth = std::min(QFontMetrics(button.font()).horizontalAdvance(name) + 1, text.width());
    // visualRect() below mirrors each box inside the text area for a right-to-left layout; the
    // alignment is flipped to match, so the text still begins at its box's leading edge.
    const Qt::Alignment leading = QStyle::visualAlignment(direction, Qt::AlignLeft) | Qt::AlignVCenter;
    painter.drawText(QStyle::visualRect(direction, text, QRect(text.left(), text.top(), nameWidth, text.height())),
                     leading, name);
    if (!mark.isEmpty()) {
        QFont small = button.font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        painter.setFont(small);
        painter.setPen(secondaryTextColor(button.palette()));
        const int x = text.left() + nameWidth + 5;
        painter.drawText(QStyle::visualRect(direction, text, QRect(x, text.top(), text.right() - x, text.height())),
                         leading, mark);
    }
}

}  // namespace

void DevicePickerSectionItem::paintEvent(QPaintEvent*)
{
    paintPickerRow(*this, name(), m_model->isSelected(), marks());
}

DefaultMousePickerItem::DefaultMousePickerItem(DeviceState& deviceState, std::function<void()> action,
                                               QWidget* parent)
    : QAbstractButton(parent), m_deviceState(&deviceState)
{
    setText(name());
    setMinimumHeight(30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_deviceState, &DeviceState::isDefaultMouseSelectedChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

QString DefaultMousePickerItem::name()
{
    return tr("Default Mouse");
}

bool DefaultMousePickerItem::isSelected() const
{
    return m_deviceState->isDefaultMouseSelected();
}

QSize DefaultMousePickerItem::sizeHint() const
{
    return {QFontMetrics(font()).horizontalAdvance(name()) + 80, 30};
}

void DefaultMousePickerItem::paintEvent(QPaintEvent*)
{
    paintPickerRow(*this, name(), isSelected(), tr("(settings for new mice)"));
}

// bypassed is taken once: every rebuild() hands the same value to its rows, so a later change of
// the preference shows only in a newly made picker.
DevicePicker::DevicePicker(DevicePickerState& state, DevicePickerSectionState& sectionState,
                           std::function<void()> close, QWidget* parent, bool bypassed)
    : QWidget(parent), m_state(&state), m_bypassed(bypassed), m_sectionState(&sectionState), m_close(std::move(close)),
      m_layout(new QVBoxLayout(this))
{
    setMinimumWidth(350);
    m_layout->setContentsMargins(10, 10, 10, 10);
    m_layout->setSpacing(4);
    connect(m_state, &DevicePickerState::devicesChanged, this, &DevicePicker::rebuild);
    rebuild();
}

QStringList DevicePicker::sectionTitles() const
{
    QStringList titles;
    for (const QLabel* header : m_headers)
        titles << header->text();
    return titles;
}

void DevicePicker::rebuild()
{
    // The layout holds the old headers, rows and gaps; a gap has no widget, and deleting null does
    // nothing. Rows are destroyed at once, so pointers got earlier from mouseRows() do not survive
    // a rebuild.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_headers.clear();
    m_mouseRows.clear();
    m_trackpadRows.clear();
    for (const bool mice : {true, false}) {
        auto* header = new QLabel(mice ? tr("Mouse") : tr("Touchpad"), this);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        m_headers.append(header);
        m_layout->addWidget(header);
        if (mice) {
            DeviceState& deviceState = m_sectionState->deviceState();
            m_defaultMouseRow = new DefaultMousePickerItem(
                deviceState,
                [this, &deviceState] {
                    deviceState.setDefaultMouseSelected(true);
                    if (m_close)
                        m_close();
                },
                this);
            m_layout->addWidget(m_defaultMouseRow);
        }
        for (const std::shared_ptr<DeviceModel>& model : m_state->devices()) {
            if (isPickerMouse(*model->device()) != mice)
                continue;
            auto* row = new DevicePickerSectionItem(
                model, [this, model] { selectDevice(model); }, this, m_bypassed);
            (mice ? m_mouseRows : m_trackpadRows).append(row);
            m_layout->addWidget(row);
        }
        m_layout->addSpacing(8);
    }
    m_layout->addStretch(1);
}

void DevicePicker::selectDevice(const std::shared_ptr<DeviceModel>& model)
{
    m_sectionState->deviceState().setCurrentDevice(model->device());
    if (m_close)
        m_close();
}

DevicePickerSheet::DevicePickerSheet(Services services, QWidget* parent)
    : QDialog(parent), m_services(services), m_layout(new QVBoxLayout(this))
{
    makeSheetWindow(*this);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Device"));
    m_layout->setSpacing(10);
    m_toggle = new QCheckBox(tr("Auto switch to the active device"), this);
    m_layout->addWidget(m_toggle);
    m_okRow = new QWidget(this);
    auto* okLayout = new QHBoxLayout(m_okRow);
    okLayout->setContentsMargins(0, 0, 0, 0);
    okLayout->addStretch(1);
    m_ok = new QPushButton(tr("OK"), m_okRow);
    m_ok->setDefault(true);
    okLayout->addWidget(m_ok);
    m_layout->addWidget(m_okRow);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    PreferenceStore& preferences = m_services.preferences;
    connect(m_toggle, &QCheckBox::toggled, this,
            [&preferences](bool on) { preferences.set(PreferenceKeys::autoSwitchToActiveDevice, on); });
    // Comes last because follow() touches the toggle, the OK row and its button. From here on the
    // sheet's contents follow the stored preference, whoever changes it; the toggle only writes
    // it.
    m_subscription = preferences.observe<bool>(
        PreferenceKeys::autoSwitchToActiveDevice, [this](bool, bool on) { follow(on); },
        ObserveOption::initial);
}

// Keeps one rule: the picker exists just while auto switch is off. A repeated value neither
// rebuilds nor deletes it. OK is hidden beside the list, where picking a row already closes the
// sheet.
void DevicePickerSheet::follow(bool autoSwitch)
{
    {
        // Showing the stored value is no change by the user: nothing is written back.
        const QSignalBlocker quiet(m_toggle);
        m_toggle->setChecked(autoSwitch);
    }
    if (!autoSwitch && !m_picker) {
        m_picker = new DevicePicker(
            m_services.pickerState, m_services.sectionState, [this] { accept(); }, this,
            m_services.preferences.value(PreferenceKeys::bypassEventsFromOtherApplications));
        m_picker->setMinimumHeight(300);
        m_layout->insertWidget(0, m_picker, 1);
        // At once rather than on the layout's next turn, so the size below counts it.
        m_picker->show();
    } else if (autoSwitch && m_picker) {
        // Deleted at once rather than later, so the layout no longer counts it when the size is
        // worked out below.
        delete m_picker;
        m_picker = nullptr;
    }
    m_okRow->setVisible(autoSwitch);
    m_ok->setDefault(autoSwitch);
    // Not on screen yet, or no window to centre on: only the size is set, and the place is left to
    // showing.
    if (!isVisible() || !parentWidget()) {
        adjustSize();
        return;
    }
    // Shown: given its new size and its place together, centred on the window under it. A
    // frameless window resized alone may be put where the window system last reported it, on
    // X11 at times the screen's top-left corner.
    const QWidget* under = parentWidget()->window();
    // Applies the pending changes first, so that sizeHint() counts the list and the OK row as they
    // now stand.
    m_layout->activate();
    QRect frame(QPoint(), sizeHint().expandedTo(minimumSizeHint()));
    // mapToGlobal() with size() gives the window's area without its title bar, the same terms
    // setGeometry() uses. For a window 800 wide at x = 100, a sheet 400 wide lands at x = 300.
    frame.moveCenter(QRect(under->mapToGlobal(QPoint(0, 0)), under->size()).center());
    setGeometry(frame);
}

DeviceIndicator::DeviceIndicator(DeviceIndicatorState& state, DevicePickerSheet::Services sheetServices,
                                 QWidget* parent)
    : QWidget(parent), m_state(&state), m_sheetServices(sheetServices),
      m_button(new SecondaryButton({}, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    QFont small = m_button->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_button->setFont(small);
    connect(m_button, &QPushButton::clicked, this, &DeviceIndicator::toggleSheet);
    connect(m_state, &DeviceIndicatorState::activeDeviceNameChanged, this, &DeviceIndicator::follow);
    // fullText() draws on two sources, so both signals lead to follow(); with one missing, moving
    // to or from the default mouse could leave the old name standing.
    connect(&m_sheetServices.sectionState.deviceState(), &DeviceState::isDefaultMouseSelectedChanged, this,
            &DeviceIndicator::follow);
    follow();
}

DeviceIndicator::~DeviceIndicator()
{
    // The sheet's parent is the window, not the indicator, so it could otherwise outlive this. The
    // QPointer is null when the sheet has already gone, which makes the delete do nothing.
    delete m_sheet;
}

QString DeviceIndicator::fullText() const
{
    if (m_sheetServices.sectionState.deviceState().isDefaultMouseSelected())
        return DefaultMousePickerItem::name();
    return m_state->activeDeviceName().value_or(tr("Unknown"));
}

void DeviceIndicator::follow()
{
    const QString text = fullText();
    const QString elided =
        QFontMetrics(m_button->font()).elidedText(text, Qt::ElideRight, kIndicatorMaximumWidth - 12);
    m_button->setText(elided);
    // A tooltip is set only for a shortened name; an empty one clears what an earlier, longer name
    // left.
    m_button->setToolTip(elided == text ? QString() : text);
    m_button->setFixedSize(m_button->sizeHint());
}

bool DeviceIndicator::showDevicePickerSheet() const
{
    // Both tests are needed: the pointer is null before the first opening and after deletion, and
    // a closed sheet can exist hidden until its deferred deletion.
    return m_sheet && m_sheet->isVisible();
}

void DeviceIndicator::toggleSheet()
{
    if (showDevicePickerSheet()) {
        m_sheet->reject();
        return;
    }
    m_sheet = new DevicePickerSheet(m_sheetServices, window());
    // A new sheet is made at each opening; closing deletes it and the QPointer goes null. open()
    // returns at once, with the sheet modal to this window.
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet->open();
}

SchemeIndicator::SchemeIndicator(DeviceIndicatorState& state, DevicePickerSheet::Services sheetServices,
                                 QWidget* applicationIndicator, QWidget* parent)
    : QWidget(parent), m_device(new DeviceIndicator(state, sheetServices, this))
{
    setFixedHeight(35);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(8);
    layout->addWidget(m_device);
    // addWidget() makes this row the parent, and so the owner, of the indicator passed in; null
    // leaves the slot out.
    if (applicationIndicator)
        layout->addWidget(applicationIndicator);
    layout->addStretch(1);
}
