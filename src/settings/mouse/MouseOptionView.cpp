/*
 * Shows the mouse scrolling options and turns one speed slider into whichever stored setting
 * currently applies. The widgets hold no settings: user actions call setters on
 * ScrollingSettingsState or edit an application's scheme, and refresh() reads the result back. The
 * speed functions take the application as an optional, where none means the global settings and a
 * value means that application's own scheme. They work on the state's current direction only, so
 * vertical and horizontal speeds stay independent.
 */
#include "settings/mouse/MouseOptionView.h"

#include "ui/state/DecimalRounding.h"
#include "ui/kit/PageControls.h"
#include "settings/pages/ScrollingSettingsState.h"
#include "ui/state/SchemeState.h"
#include "ui/kit/PageKit.h"
#include "ui/kit/IconCatalogue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using Scrolling = Scheme::Scrolling;
using Distance = Scrolling::Distance;
using Direction = ScrollingSettingsState::Direction;
using Mode = ScrollingSettingsState::ScrollingMode;

// Factor between the slider and the stored accelerated speed: slider 5 is stored as 64, and slider
// 10 as 128.
constexpr double kSpeedPerStep = 12.8;

// Returns a reference, so that setSide() can assign through it; sideOf() below returns a copy for
// reading.
template <class T>
std::optional<T>& side(Scrolling::Bidirectional<T>& pair, Direction direction)
{
    return direction == Direction::vertical ? pair.vertical : pair.horizontal;
}

template <class T>
std::optional<T> sideOf(const ImplicitOptional<Scrolling::Bidirectional<T>>& field, Direction direction)
{
    return direction == Direction::vertical ? field->vertical : field->horizontal;
}

// Sets (or, with none, removes) the direction's side of a field; a field left with neither
// side becomes absent.
template <class T>
void setSide(ImplicitOptional<Scrolling::Bidirectional<T>>& field, Direction direction,
             std::optional<T> value)
{
    // Works on a copy so that the other direction's value survives. Removing vertical from a pair
    // that holds only vertical leaves both sides empty and makes the field absent, while a pair
    // that also holds horizontal stays present.
    Scrolling::Bidirectional<T> pair = *field;
    side(pair, direction) = std::move(value);
    if (!pair.vertical && !pair.horizontal)
        field = ImplicitOptional<Scrolling::Bidirectional<T>>();
    else
        field.setWrappedValue(std::move(pair));
}

QLabel* rowTitle(const QString& text, int width, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPixelSize(13);
    label->setFont(font);
    // The fixed width lines up the controls of rows that use the same value.
    label->setFixedWidth(width);
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    return label;
}

QCheckBox* smallToggle(QWidget* parent)
{
    auto* toggle = new QCheckBox(parent);
    toggle->setAccessibleName(QString());
    return toggle;
}

QFrame* divider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setContentsMargins(0, 2, 0, 2);
    QPalette palette = line->palette();
    // A plain frame line is drawn in the WindowText colour, so that role is what has to change.
    palette.setColor(QPalette::WindowText, secondaryTextColor(palette));
    line->setPalette(palette);
    return line;
}

QLabel* symbol(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(IconCatalogue::tinted(name, secondaryTextColor(label->palette()), 11).pixmap(11, 11));
    return label;
}

}  // namespace

// Finds the slider position for the settings in force. It reads the merged scheme, so an
// application without a speed of its own shows the value it inherits. Smooth scrolling is checked
// first and hides the mode's own value.
double UnifiedScrollingSpeed::speedValue(const ScrollingSettingsState& state,
                                         const std::optional<QString>& app)
{
    const Scheme scheme = state.schemeState().mergedScheme(app);
    const Scrolling& scrolling = *scheme.scrolling;
    const Direction direction = state.direction();
    if (state.smooth()) {
        const std::optional<Decimal> value = sideOf(scrolling.smoothSpeed, direction);
        // A missing value gives 4; a stored 0.05 is shown as 0.1 and a stored 25 as 10.
        return std::clamp(value ? value->toDouble() : 4.0, 0.1, 10.0);
    }
    switch (state.scrollingMode()) {
    case Mode::accelerated: {
        const std::optional<Decimal> value = sideOf(scrolling.speed, direction);
        // A stored 64 gives 5, while 200 would give 15.6 and is held at 10. Negative values are
        // shown as 0.
        return std::clamp(value ? value->toDouble() / kSpeedPerStep : 0.0, 0.0, 10.0);
    }
    case Mode::byLines: {
        const std::optional<Distance> distance = sideOf(scrolling.distance, direction);
        // A distance that is missing or not counted in lines gives 3. Unlike the other cases, a
        // line count is returned without limits.
        return distance && distance->kind() == Distance::Kind::line ? double(distance->lineCount()) : 3.0;
    }
    // There is no slider value for pixels, so this falls through to 0; setSpeedValue() likewise
    // stores no speed for this mode unless smooth scrolling is on.
    case Mode::byPixels:
        break;
    }
    return 0;
}

// The counterpart of speedValue(). Without an application the value goes through the state's
// setters; with one, a copy of that application's scheme is changed and handed back.
void UnifiedScrollingSpeed::setSpeedValue(ScrollingSettingsState& state, const std::optional<QString>& app,
                                          double value)
{
    // NaN and infinity have no valid conversion to the integer line count below.
    if (!std::isfinite(value))
        return;
    // Both are read before any setter runs, so a setter cannot change which fields are written
    // halfway through.
    const bool smooth = state.smooth();
    const Mode mode = state.scrollingMode();
    if (!app) {
        // No else follows: with smooth scrolling on, the mode's own field is written as well. A
        // value of 5 in accelerated mode sets the smooth speed to 5 and the speed to 64, and a
        // value of 0 sets them to 0.1 and 0.
        if (smooth)
            state.setSmoothSpeed(std::max(value, 0.1));
        if (mode == Mode::accelerated)
            state.setSpeed(value * kSpeedPerStep);
        else if (mode == Mode::byLines)
            state.setDistanceInLines(value);
        return;
    }
    SchemeState& schemeState = state.schemeState();
    // The scheme for editing is used here and not the merged one speedValue() reads, so that
    // inherited values are not copied into the application's own scheme.
    Scheme scheme = schemeState.schemeForEditing(app);
    Scrolling scrolling = *scheme.scrolling;
    const Direction direction = state.direction();
    // If roundedDecimal() yields nothing, the field keeps its previous value; the speed below is
    // treated the same way.
    if (smooth)
        if (std::optional<Decimal> speed = roundedDecimal(std::max(value, 0.1), 2))
            setSide(scrolling.smoothSpeed, direction, std::move(speed));
    if (mode == Mode::accelerated) {
        if (std::optional<Decimal> speed = roundedDecimal(value * kSpeedPerStep, 2))
            setSide(scrolling.speed, direction, std::move(speed));
    } else if (mode == Mode::byLines) {
        // Fractions are cut off, not rounded: 3.9 becomes 3 lines and 0.7 becomes 0.
        setSide(scrolling.distance, direction,
                std::optional<Distance>(Distance::line(qint64(std::trunc(value)))));
    }
    // In pixel mode without smooth scrolling nothing was edited, and writing the copy back would
    // give the scheme a scrolling section for no reason.
    if (mode != Mode::byPixels || smooth)
        scheme.scrolling.setWrappedValue(std::move(scrolling));
    schemeState.updateScheme(scheme, app);
}

// Decides between the reset button and the "use from global" note. All three speed fields count,
// whichever mode is active: a line distance of the application's own counts even while the mode is
// accelerated. Values for the other direction do not.
bool UnifiedScrollingSpeed::hasOwnSpeedSettings(ScrollingSettingsState& state,
                                                const std::optional<QString>& app)
{
    if (!app)
        return false;
    const Scheme scheme = state.schemeState().schemeForEditing(app);
    const Scrolling& scrolling = *scheme.scrolling;
    const Direction direction = state.direction();
    return sideOf(scrolling.smoothSpeed, direction) || sideOf(scrolling.speed, direction) ||
           sideOf(scrolling.distance, direction);
}

// Clears the same three fields that hasOwnSpeedSettings() checks, so the two must be kept in step.
// A field left out here would keep the reset button visible after a click.
void UnifiedScrollingSpeed::useGlobalSpeed(ScrollingSettingsState& state, const std::optional<QString>& app)
{
    if (!app)
        return;
    SchemeState& schemeState = state.schemeState();
    Scheme scheme = schemeState.schemeForEditing(app);
    // A scheme without a scrolling section has nothing to clear, and must not gain an empty one.
    if (scheme.scrolling.isPresent()) {
        Scrolling scrolling = *scheme.scrolling;
        const Direction direction = state.direction();
        setSide(scrolling.smoothSpeed, direction, std::optional<Decimal>());
        setSide(scrolling.speed, direction, std::optional<Decimal>());
        setSide(scrolling.distance, direction, std::optional<Distance>());
        scheme.scrolling.setWrappedValue(std::move(scrolling));
    }
    schemeState.updateScheme(scheme, app);
}

PanelButton::PanelButton(const QString& text, int pixelSize, QColor textColor, QMargins padding,
                         QWidget* parent)
    : QAbstractButton(parent), m_textColor(std::move(textColor)), m_padding(padding), m_pixelSize(pixelSize)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    // With a fixed policy, layouts keep the button at its sizeHint(), which follows from the text
    // and the padding.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont PanelButton::textFont() const
{
    QFont font = this->font();
    font.setPixelSize(m_pixelSize);
    return font;
}

QSize PanelButton::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    // A text measuring 50 x 13 with padding 8, 3, 8, 3 gives 66 x 19. paintEvent() removes the
    // same padding, which leaves the text exactly the measured area.
    return QSize(metrics.horizontalAdvance(text()), metrics.height()).grownBy(m_padding);
}

void PanelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor secondary = secondaryTextColor(palette());
    QColor fill = secondary;
    fill.setAlphaF(isDown() ? 0.35 : 0.2);
    QColor outline = secondary;
    outline.setAlphaF(0.3);
    QPainterPath path;
    // The inset is half the pen's width of 0.5, so the outline is not cut off at the widget's
    // edge.
    path.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 4, 4);
    painter.fillPath(path, fill);
    painter.setPen(QPen(outline, 0.5));
    painter.drawPath(path);
    painter.setFont(textFont());
    painter.setPen(m_textColor);
    painter.drawText(rect().marginsRemoved(m_padding), Qt::AlignCenter, text());
}

UnifiedScrollingSpeedView::UnifiedScrollingSpeedView(ScrollingSettingsState& state, QWidget* parent)
    : QWidget(parent), m_state(&state), m_slider(new NumberSlider({}, 0, 10, 1, {}, {}, this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    auto* titleColumn = new QWidget(this);
    titleColumn->setFixedWidth(180);
    auto* column = new QVBoxLayout(titleColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(rowTitle(tr("Scrolling Speed"), 180, titleColumn));
    QColor red(Qt::red);
    red.setAlphaF(0.75);
    m_reset = new PanelButton(tr("reset"), 10, red, QMargins(8, 3, 8, 3), titleColumn);
    column->addWidget(m_reset, 0, Qt::AlignLeading);
    m_useFromGlobal = new QLabel(tr("(%1)").arg(tr("use from global")), titleColumn);
    QFont small = m_useFromGlobal->font();
    small.setPixelSize(10);
    m_useFromGlobal->setFont(small);
    QPalette secondary = m_useFromGlobal->palette();
    secondary.setColor(QPalette::WindowText, secondaryTextColor(secondary));
    m_useFromGlobal->setPalette(secondary);
    column->addWidget(m_useFromGlobal, 0, Qt::AlignLeading);
    row->addWidget(titleColumn);
    row->addSpacing(20);
    row->addStretch(1);

    row->addWidget(symbol(QStringLiteral("tortoise.fill"), this));
    // 400 wide where the page has room; narrower on the smallest page rather than scrolling.
    m_slider->setMaximumWidth(400);
    m_slider->setMinimumWidth(120);
    // The slider has stretch 4 against 1 for the gap before it, so it takes most of the spare
    // width until it reaches its maximum.
    row->addWidget(m_slider, 4);
    row->addWidget(symbol(QStringLiteral("hare.fill"), this));

    // Both handlers read m_app when they run, so they act on the application last given to show().
    connect(m_slider, &NumberSlider::valueChanged, this,
            [this](double value) { UnifiedScrollingSpeed::setSpeedValue(*m_state, m_app, value); });
    connect(m_reset, &QAbstractButton::clicked, this,
            [this] { UnifiedScrollingSpeed::useGlobalSpeed(*m_state, m_app); });
    // Starts with the global settings until the owner passes a selection. It touches the reset
    // button, the note and the slider, so it has to come after they are created.
    show(std::nullopt);
}

void UnifiedScrollingSpeedView::show(const std::optional<QString>& app)
{
    // Stored first, so that the slider and the reset button act on the application being shown.
    m_app = app;
    const bool own = UnifiedScrollingSpeed::hasOwnSpeedSettings(*m_state, app);
    // An application shows either the reset button or the note, never both. For the global
    // settings both are hidden, as there is nothing to fall back to.
    m_reset->setVisible(app && own);
    m_useFromGlobal->setVisible(app && !own);
    m_slider->setValue(UnifiedScrollingSpeed::speedValue(*m_state, app));
}

MouseOptionView::MouseOptionView(ScrollingSettingsState& state,
                                 std::function<std::optional<QString>()> selectedApp, QWidget* parent)
    : QWidget(parent), m_state(&state), m_selectedApp(std::move(selectedApp)),
      m_refresh(new CoalescedRefresh([this] { refresh(); }, this))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* section = new SettingsSection(this);

    auto* header = new QWidget(section);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Mouse Scrolling Options"), header);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    headerRow->addWidget(title);
    headerRow->addStretch(1);
    m_resetButton = new PanelButton(tr("Reset to Defaults"), 11, palette().color(QPalette::WindowText),
                                    QMargins(12, 4, 12, 4), header);
    headerRow->addWidget(m_resetButton);
    section->addRow(header);

    auto* content = new QWidget(section);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(10);

    // Adds one row with the title at the start and the checkbox at the end, and hands the checkbox
    // back through the reference.
    const auto toggleRow = [&](const QString& text, QCheckBox*& toggle) {
        auto* row = new QWidget(content);
        row->setFixedHeight(20);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(rowTitle(text, 180, row));
        layout->addStretch(1);
        toggle = smallToggle(row);
        layout->addWidget(toggle);
        column->addWidget(row);
    };
    // The reference needs a QCheckBox pointer variable, so a local receives the checkbox before it
    // goes into the member.
    QCheckBox* reverse = nullptr;
    toggleRow(tr("Reverse Scrolling"), reverse);
    m_reverse = reverse;
    m_warning = new QLabel(tr("Some gestures, such as swiping back and forward, may stop working."), content);
    QFont warningFont = m_warning->font();
    warningFont.setPixelSize(10);
    m_warning->setFont(warningFont);
    QPalette secondary = m_warning->palette();
    secondary.setColor(QPalette::WindowText, secondaryTextColor(secondary));
    m_warning->setPalette(secondary);
    m_warning->setWordWrap(true);
    m_warning->setContentsMargins(2, 0, 0, 0);
    column->addWidget(m_warning);
    column->addWidget(divider(content));
    QCheckBox* smooth = nullptr;
    toggleRow(tr("Smooth Scrolling"), smooth);
    m_smooth = smooth;
    column->addWidget(divider(content));
    m_speed = new UnifiedScrollingSpeedView(state, content);
    column->addWidget(m_speed);
    column->addWidget(divider(content));

    auto* modeRow = new QWidget(content);
    modeRow->setFixedHeight(20);
    auto* modeLayout = new QHBoxLayout(modeRow);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    modeLayout->addWidget(rowTitle(tr("Scrolling Mode"), 120, modeRow));
    modeLayout->addStretch(1);
    auto* segments = new QWidget(modeRow);
    segments->setMaximumWidth(200);
    auto* segmentLayout = new QHBoxLayout(segments);
    segmentLayout->setContentsMargins(0, 0, 0, 0);
    segmentLayout->setSpacing(0);
    m_mode = new QButtonGroup(this);
    m_mode->setExclusive(true);
    for (int index = 0; index < int(ScrollingSettingsState::allModes.size()); ++index) {
        auto* button =
            new QPushButton(ScrollingSettingsState::title(ScrollingSettingsState::allModes[index]), segments);
        button->setCheckable(true);
        QFont font = button->font();
        font.setPixelSize(11);
        button->setFont(font);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The button's id is its index in allModes. The click handler, modeButton() and refresh()
        // all rely on this.
        m_mode->addButton(button, index);
        segmentLayout->addWidget(button);
    }
    modeLayout->addWidget(segments);
    column->addWidget(modeRow);
    section->addRow(content);
    outer->addWidget(SectionViewModifier::apply(section));

    // The clicked signals fire for user actions but not for setChecked(), so refresh() can set the
    // controls without writing the values back into the state.
    connect(m_resetButton, &QAbstractButton::clicked, this, [this] { resetToDefaults(*m_state); });
    connect(m_reverse, &QAbstractButton::clicked, this, [this](bool on) { m_state->setReverse(on); });
    connect(m_smooth, &QAbstractButton::clicked, this, [this](bool on) { m_state->setSmooth(on); });
    connect(m_mode, &QButtonGroup::idClicked, this,
            [this](int id) { m_state->setScrollingMode(ScrollingSettingsState::allModes[id]); });
    // Changes go through m_refresh instead of calling refresh() for every signal;
    // resetToDefaults() alone calls eight setters.
    connect(m_state, &ScrollingSettingsState::changed, m_refresh, &CoalescedRefresh::request);
    // Fills the controls directly this once, so they are right before the first change arrives.
    refresh();
}

// Works on the state alone and takes no application, so the selection plays no part here. Speed 0
// and smooth speed 4 are also what speedValue() shows when nothing is stored.
void MouseOptionView::resetToDefaults(ScrollingSettingsState& state)
{
    state.setReverse(false);
    state.setScrollingMode(Mode::accelerated);
    state.setAcceleration(2);
    state.setSpeed(0);
    state.setSmooth(true);
    state.setSmoothDuration(2.5);
    state.setSmoothStep(40);
    state.setSmoothSpeed(4);
}

QAbstractButton* MouseOptionView::modeButton(int index) const
{
    // Gives null for an index that has no mode.
    return m_mode->button(index);
}

void MouseOptionView::requestRefresh()
{
    // The selected application comes from a callback that sends no signal, so whoever changes the
    // selection has to call this for the speed row to follow.
    m_refresh->request();
}

// Copies the state into the controls and writes nothing back. The selected application is asked
// for anew each time, not remembered here.
void MouseOptionView::refresh()
{
    m_reverse->setChecked(m_state->reverse());
    m_warning->setVisible(m_state->direction() == Direction::horizontal);
    m_smooth->setChecked(m_state->smooth());
    const Mode mode = m_state->scrollingMode();
    // The group is exclusive, so unchecking the current button by itself has no effect. Checking
    // the matching button is what releases the old one.
    for (int index = 0; index < int(ScrollingSettingsState::allModes.size()); ++index)
        m_mode->button(index)->setChecked(ScrollingSettingsState::allModes[index] == mode);
    // An empty function must not be called, as that would throw; it counts as the global
    // selection.
    m_speed->show(m_selectedApp ? m_selectedApp() : std::nullopt);
}
