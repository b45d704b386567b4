/*
 * Shows and edits what a two-finger scroll does in each direction while a chosen modifier key is
 * held. Clicking a direction opens the action picker, whose choice goes through assignAction()
 * into the buttons state; the widgets are then rebuilt by buildAssignments(), which ends in
 * refresh(). What is displayed comes from the merged scheme, while edits start from the state's
 * own mapping list. Separately, while the page is shown, an event filter on the native window
 * watches wheel events and passes recognised directions to showDetection(), which shows them for a
 * limited time. The selected modifier is shared by both paths.
 */
#include "settings/mouse/TouchpadView.h"

#include "editors/ButtonsSettingsState.h"
#include "editors/picker/ActionSelectionView.h"
#include "ui/kit/PageControls.h"
#include "ui/state/SchemeState.h"
#include "ui/kit/GradientBackgroundModifier.h"
#include "ui/kit/PageKit.h"
#include "ui/kit/IconCatalogue.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace {

using Action = ButtonMapping::Action;

// Works on its own copy, so the colour passed in keeps its alpha; the value runs from 0 (clear) to
// 1 (opaque).
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// Starts from the widget's font, so family and style are inherited and only size and weight
// differ.
QFont sizedFont(const QWidget* widget, int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// A rounded panel in one colour; its children lie on it.
class Panel : public QWidget {
public:
    // Takes a function of the palette instead of a fixed colour. It is evaluated at each paint, so
    // the panel follows a palette change without being told.
    Panel(std::function<QColor(const QPalette&)> color, QWidget* parent = nullptr)
        : QWidget(parent), m_color(std::move(color))
    {}
    void setColor(std::function<QColor(const QPalette&)> color)
    {
        m_color = std::move(color);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(path, m_color(palette()));
    }

private:
    std::function<QColor(const QPalette&)> m_color;
};

QColor controlBackground(const QPalette& palette)
{
    return withAlpha(palette.color(QPalette::Base), 0.5);
}

// A plain button of a fixed size: an image over a text on a rounded tile, marked with the
// accent colour.
class TileButton : public QAbstractButton {
public:
    // The flag selects between two looks. With it (the key tiles), text is 10 pixels, unmarked
    // content is in the secondary colour, and marking adds a 2 pixel border and a heavier font.
    // Without it (the direction tiles), text is 12 pixels and stays in the normal colour, and
    // marking changes the fill, border and image.
    TileButton(QString image, const QString& text, QSize size, bool boldWhenMarked, QWidget* parent)
        : QAbstractButton(parent), m_image(std::move(image)), m_boldWhenMarked(boldWhenMarked)
    {
        setText(text);
        setAccessibleName(text);
        setFixedSize(size);
        setCursor(Qt::PointingHandCursor);
    }
    void setMarked(bool marked)
    {
        m_marked = marked;
        // Mirrored as a dynamic property because this class is local to the file: code elsewhere
        // can read the mark through QObject::property().
        setProperty("marked", marked);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = palette().color(QPalette::Highlight);
        const QColor secondary = secondaryTextColor(palette());
        const double border = m_marked && m_boldWhenMarked ? 2 : 1;
        QPainterPath path;
        // A pen straddles its path, so the path is moved in by half the border; at width 2 that is
        // 1 pixel per side. Otherwise the outer half of the outline would be cut off at the
        // widget's edge.
        path.addRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), 8, 8);
        if (m_marked)
            painter.fillPath(path, withAlpha(accent, 0.2));
        painter.setPen(QPen(m_marked ? accent : withAlpha(Qt::gray, 0.3), border));
        painter.drawPath(path);

        const QColor imageColor =
            m_marked ? accent : (m_boldWhenMarked ? secondary : palette().color(QPalette::WindowText));
        const QColor textColor =
            m_marked || !m_boldWhenMarked ? palette().color(QPalette::WindowText) : secondary;
        const QFont font = sizedFont(this, m_boldWhenMarked ? 10 : 12,
                                     m_marked && m_boldWhenMarked ? QFont::DemiBold : QFont::Normal);
        const int textHeight = QFontMetrics(font).height();
        // Centres a 16 pixel image, a 4 pixel gap and the text as one block. In a tile 50 high
        // with text 14 high, top is (50 - 34) / 2 = 8, and the text starts at 8 + 20 = 28.
        const int top = (height() - 16 - 4 - textHeight) / 2;
        const QIcon icon = IconCatalogue::tinted(m_image, imageColor, 16);
        icon.paint(&painter, QRect((width() - 16) / 2, top, 16, 16));
        painter.setFont(font);
        painter.setPen(textColor);
        painter.drawText(QRect(0, top + 20, width(), textHeight), Qt::AlignHCenter | Qt::AlignTop, text());
    }

private:
    QString m_image;
    bool m_boldWhenMarked;
    bool m_marked = false;
};

// The action of a row: its text and a chevron, plain.
class ChevronButton : public QAbstractButton {
public:
    explicit ChevronButton(QWidget* parent) : QAbstractButton(parent) { setCursor(Qt::PointingHandCursor); }
    // The extra 4 + 12 are the gap and the chevron, and paintEvent() reserves the same 16 pixels
    // at the right. The two must change together, or the text gets clipped.
    QSize sizeHint() const override
    {
        const QFontMetrics metrics(font());
        return {metrics.horizontalAdvance(text()) + 4 + 12, std::max(metrics.height(), 16)};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QColor color = isDown() ? secondaryTextColor(palette()) : palette().color(QPalette::WindowText);
        painter.setPen(color);
        painter.drawText(QRect(0, 0, width() - 16, height()), Qt::AlignRight | Qt::AlignVCenter, text());
        IconCatalogue::tinted(QStringLiteral("chevron.right"), secondaryTextColor(palette()), 12)
            .paint(&painter, QRect(width() - 12, (height() - 12) / 2, 12, 12));
    }
};

QLabel* headline(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(sizedFont(label, 15, QFont::DemiBold));
    return label;
}

// The colour is baked into the pixmap here, so the label does not follow a later palette change
// until it is created again.
QLabel* image(const QString& name, const QColor& color, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(IconCatalogue::tinted(name, color, size).pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

// One entry of the how-to block: an image beside a title over a secondary line.
QWidget* howToEntry(const QString& imageName, QLabel* title, const QString& detail, QWidget* parent)
{
    auto* entry = new QWidget(parent);
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(image(imageName, entry->palette().color(QPalette::Highlight), 20, entry), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title->setParent(entry);
    title->setFont(sizedFont(title, 13, QFont::Medium));
    title->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(secondaryLabel(detail, entry));
    row->addLayout(texts, 1);
    return entry;
}

}  // namespace

// Builds the fixed parts once: key tiles, pad background, detection line, how-to block and the
// empty containers for the assignments. Texts that depend on the selected key or on mappings are
// left blank here and filled in by refresh().
TouchpadView::TouchpadView(DevicePtr device, Services services, QWidget* parent)
    : QWidget(parent), m_device(std::move(device)), m_services(std::move(services)),
      m_refresh(new CoalescedRefresh([this] { refresh(); }, this))
{
    setMinimumSize(500, 400);
    auto* background = GradientBackgroundModifier::filling(this);
    auto* backgroundLayout = new QVBoxLayout(background);
    backgroundLayout->setContentsMargins(0, 0, 0, 0);

    m_scroll = new QScrollArea(background);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    backgroundLayout->addWidget(m_scroll);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(30);

    // The gesture block: the key selector and the direction pad, then the detection line.
    auto* gestures = new QWidget(content);
    auto* gestureColumn = new QVBoxLayout(gestures);
    gestureColumn->setContentsMargins(0, 0, 0, 0);
    gestureColumn->setSpacing(12);
    gestureColumn->addWidget(headline(tr("Touchpad Gestures"), gestures));
    auto* selectorRow = new QHBoxLayout;
    selectorRow->setSpacing(20);
    auto* keys = new Panel(controlBackground, gestures);
    auto* keyColumn = new QVBoxLayout(keys);
    keyColumn->setContentsMargins(8, 8, 8, 8);
    keyColumn->setSpacing(8);
    for (ModifierKey key : ModifierKeys::all) {
        auto* button = new TileButton(ModifierKeys::imageName(key), ModifierKeys::displayName(key),
                                      QSize(60, 50), true, keys);
        connect(button, &QAbstractButton::clicked, this, [this, key] { setSelectedModifier(key); });
        // The enum value serves as the array index, here and for the direction arrays, so the
        // enumerators have to stay consecutive from zero and within the array size.
        m_keyButtons[size_t(key)] = button;
        keyColumn->addWidget(button);
    }
    selectorRow->addWidget(keys, 0, Qt::AlignTop);

    // The pad is three layers of siblings at fixed positions: the shadowed base, the picture and
    // the button area. Siblings created later lie on top, so the order of creation keeps the
    // buttons visible and clickable.
    auto* pad = new QWidget(gestures);
    pad->setFixedSize(300, 200);
    auto* padBase = new Panel([](const QPalette& palette) { return palette.color(QPalette::Base); }, pad);
    padBase->setGeometry(0, 0, 300, 200);
    // A graphics effect covers a widget together with its children. The base has none, so the
    // shadow is drawn for the panel alone and not for the picture or the buttons.
    auto* shadow = new QGraphicsDropShadowEffect(padBase);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(withAlpha(Qt::black, 0.15));
    padBase->setGraphicsEffect(shadow);
    auto* picture = new QLabel(pad);
    const QImage example = IconCatalogue::picture(QStringLiteral("track pad example"), 150);
    if (!example.isNull()) {
        // The picture is drawn once at 0.3 opacity into a transparent image, then fitted into 250
        // by 150 and centred. One of 600 by 450, for example, becomes 200 by 150 at (50, 25). If
        // the picture cannot be loaded, the label just stays empty.
        QImage faded(example.size(), QImage::Format_ARGB32_Premultiplied);
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.3);
        painter.drawImage(0, 0, example);
        painter.end();
        const QPixmap scaled =
            QPixmap::fromImage(faded).scaled(250, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture->setPixmap(scaled);
        picture->setGeometry((300 - scaled.width()) / 2, (200 - scaled.height()) / 2, scaled.width(),
                             scaled.height());
    }
    m_padArea = new QWidget(pad);
    m_padArea->setGeometry(0, 0, 300, 200);
    selectorRow->addWidget(pad, 0, Qt::AlignTop);
    selectorRow->addStretch(1);
    gestureColumn->addLayout(selectorRow);

    m_detectionLine = new Panel(
        [](const QPalette& palette) { return withAlpha(secondaryTextColor(palette), 0.05); }, gestures);
    auto* detectionRow = new QHBoxLayout(m_detectionLine);
    detectionRow->setContentsMargins(10, 6, 10, 6);
    detectionRow->setSpacing(6);
    m_detectionIcon = new QLabel(m_detectionLine);
    detectionRow->addWidget(m_detectionIcon);
    m_detectionText = new QLabel(m_detectionLine);
    // Wide enough for every form of the line, so that it never has to grow while shown.
    int widest = 0;
    for (ModifierKey key : ModifierKeys::all)
        widest =
            std::max(widest, m_detectionText->fontMetrics().horizontalAdvance(
                                 tr("Swipe 2 fingers while holding %1").arg(ModifierKeys::displayName(key))));
    for (ScrollDirection direction : ButtonMapping::allScrollDirections)
        widest = std::max(widest, m_detectionText->fontMetrics().horizontalAdvance(
                                      tr("Detected 2-finger gesture: %1").arg(directionName(direction))));
    m_detectionText->setMinimumWidth(widest + 2);
    detectionRow->addWidget(m_detectionText);
    gestureColumn->addWidget(m_detectionLine, 0, Qt::AlignLeading);
    column->addWidget(gestures);

    // The how-to block.
    auto* howTo = new Panel(controlBackground, content);
    auto* howToColumn = new QVBoxLayout(howTo);
    howToColumn->setContentsMargins(16, 16, 16, 16);
    howToColumn->setSpacing(12);
    howToColumn->addWidget(headline(tr("How to use:"), howTo));
    // Left without text, since the line names the selected key; refresh() writes it.
    m_howTo = new QLabel;
    howToColumn->addWidget(howToEntry(QStringLiteral("hand.raised.two.fingers"), m_howTo,
                                      tr("Move 2 fingers in any direction (up, down, left, right)"), howTo));
    auto* line = new QFrame(howTo);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette linePalette = line->palette();
    linePalette.setColor(QPalette::WindowText, withAlpha(secondaryTextColor(linePalette), 0.4));
    line->setPalette(linePalette);
    howToColumn->addWidget(line);
    howToColumn->addWidget(
        howToEntry(QStringLiteral("hand.point.up.left"),
                   new QLabel(tr("Or click on the direction buttons above to assign actions")),
                   tr("Click any direction button to configure its action"), howTo));
    column->addWidget(howTo);

    // The assigned actions.
    auto* assigned = new Panel(controlBackground, content);
    auto* assignedColumn = new QVBoxLayout(assigned);
    assignedColumn->setContentsMargins(16, 16, 16, 16);
    assignedColumn->setSpacing(8);
    assignedColumn->addWidget(headline(tr("Assigned Actions"), assigned));
    m_rowsArea = new QWidget(assigned);
    m_rowsLayout = new QVBoxLayout(m_rowsArea);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(6);
    assignedColumn->addWidget(m_rowsArea);
    column->addWidget(assigned);
    column->addStretch(1);
    m_scroll->setWidget(content);
    // Has to follow setWidget(), which turns the content's background filling on and would hide
    // the gradient.
    content->setAutoFillBackground(false);

    // Changes of the state go through the coalescing object, so that several in a row need not
    // each cost a full refresh.
    connect(&m_services.state, &ButtonsSettingsState::changed, m_refresh, &CoalescedRefresh::request);
    // Comes last because it ends in refresh(), which uses the key tiles, the how-to label and the
    // detection line created above.
    buildAssignments();
}

// The pending timer's callback holds a plain pointer to the page, so it has to be cancelled before
// the page goes away. A handle of 0 means that none is pending.
TouchpadView::~TouchpadView()
{
    stopMonitoring();
    if (m_detectionTimer)
        m_services.scheduler.cancel(m_detectionTimer);
}

// Replaces the pad's buttons and the rows with new ones and fills them through refresh(). It
// deletes buttons whose clicks can lead here, so a caller reacting to such a click has to queue
// the call, as assignAction() does. The button and title arrays hold stale pointers until they are
// refilled, and nothing may read them in between.
void TouchpadView::buildAssignments()
{
    // The pad's buttons: Up over Left, 100 empty points and Right, over Down.
    delete m_padArea->layout();
    // Deleting a layout leaves its widgets alive, so the old buttons are deleted separately. The
    // old layout has to be gone first because a widget accepts only one layout at a time.
    for (QAbstractButton* button : m_padButtons)
        delete button;
    auto* padColumn = new QVBoxLayout(m_padArea);
    padColumn->setContentsMargins(0, 0, 0, 0);
    padColumn->setSpacing(0);
    padColumn->setAlignment(Qt::AlignCenter);
    for (ScrollDirection direction : ButtonMapping::allScrollDirections) {
        auto* button = new TileButton(directionImage(direction), directionName(direction), QSize(80, 60),
                                      false, m_padArea);
        connect(button, &QAbstractButton::clicked, this, [this, direction] { selectDirection(direction); });
        m_padButtons[size_t(direction)] = button;
    }
    // The tiles are 80 by 60, so the cross measures 80 + 100 + 80 = 260 by 3 * 60 = 180 and fits
    // into the 300 by 200 pad.
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(m_padButtons[size_t(ScrollDirection::left)]);
    middle->addSpacing(100);
    middle->addWidget(m_padButtons[size_t(ScrollDirection::right)]);
    padColumn->addWidget(m_padButtons[size_t(ScrollDirection::up)], 0, Qt::AlignHCenter);
    padColumn->addLayout(middle);
    padColumn->addWidget(m_padButtons[size_t(ScrollDirection::down)], 0, Qt::AlignHCenter);

    // The rows, one per direction.
    while (QLayoutItem* item = m_rowsLayout->takeAt(0)) {
        // Deleting the row also deletes its arrow, title and button, which are its children. The
        // layout item is separate, and takeAt() has handed its ownership over to this loop.
        delete item->widget();
        delete item;
    }
    const QColor accent = palette().color(QPalette::Highlight);
    for (ScrollDirection direction : ButtonMapping::allScrollDirections) {
        auto* row =
            new Panel([](const QPalette& palette) { return palette.color(QPalette::Base); }, m_rowsArea);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(12, 8, 12, 8);
        auto* arrow = new QWidget(row);
        arrow->setFixedWidth(24);
        auto* arrowLayout = new QHBoxLayout(arrow);
        arrowLayout->setContentsMargins(0, 0, 0, 0);
        arrowLayout->addWidget(image(directionImage(direction), accent, 16, arrow));
        layout->addWidget(arrow);
        m_rowTitles[size_t(direction)] = new QLabel(row);
        layout->addWidget(m_rowTitles[size_t(direction)]);
        layout->addStretch(1);
        auto* button = new ChevronButton(row);
        connect(button, &QAbstractButton::clicked, this, [this, direction] { selectDirection(direction); });
        m_rowButtons[size_t(direction)] = button;
        layout->addWidget(button);
        m_rowsLayout->addWidget(row);
    }
    refresh();
}

// Rewrites what depends on the selected key or the mappings, without creating or deleting
// assignment widgets. It can therefore run at any time after buildAssignments() has filled the
// arrays.
void TouchpadView::refresh()
{
    // The casts are unchecked: the key and pad arrays are declared with the base button type but
    // may hold only TileButton objects.
    for (ModifierKey key : ModifierKeys::all)
        static_cast<TileButton*>(m_keyButtons[size_t(key)])->setMarked(key == m_selectedModifier);
    const QString keyName = ModifierKeys::displayName(m_selectedModifier);
    m_howTo->setText(tr("Hold %1 key and use 2 fingers to scroll on the touchpad").arg(keyName));
    for (ScrollDirection direction : ButtonMapping::allScrollDirections) {
        const std::optional<ButtonMapping> mapping = assignedMapping(direction);
        static_cast<TileButton*>(m_padButtons[size_t(direction)])->setMarked(mapping.has_value());
        m_rowTitles[size_t(direction)]->setText(tr("%1 + %2").arg(keyName, directionName(direction)));
        QAbstractButton* button = m_rowButtons[size_t(direction)];
        // The tile is marked as soon as a mapping exists, while the row's text also needs an
        // action in it; a mapping without one reads "Disable".
        button->setText(mapping && mapping->action ? mapping->action->description(m_services.preferences)
                                                   : tr("Disable"));
        button->updateGeometry();
    }
    // Passes the current value back in, so the hint picks up a newly selected key. As this is no
    // change from none to a direction, it does not start another timer.
    showDetection(m_detectedDirection);
}

// Switches the line between the muted hint (no direction) and the green result. The timer starts
// only when a result appears after the hint. If up is detected and then down before the time is
// over, the text changes to down, but the line still goes back to the hint when the time counted
// from up has passed. So at most one timer is pending, and one handle is enough.
void TouchpadView::showDetection(std::optional<ScrollDirection> direction)
{
    const bool cameOnScreen = direction && !m_detectedDirection;
    m_detectedDirection = direction;
    auto* panel = static_cast<Panel*>(m_detectionLine);
    if (!direction) {
        const QColor muted = secondaryTextColor(palette());
        m_detectionIcon->setPixmap(
            IconCatalogue::tinted(QStringLiteral("hand.raised.two.fingers"), muted, 16).pixmap(16, 16));
        QPalette textPalette = m_detectionText->palette();
        textPalette.setColor(QPalette::WindowText, muted);
        m_detectionText->setPalette(textPalette);
        m_detectionText->setText(
            tr("Swipe 2 fingers while holding %1").arg(ModifierKeys::displayName(m_selectedModifier)));
        panel->setColor([](const QPalette& palette) { return withAlpha(secondaryTextColor(palette), 0.05); });
        return;
    }
    const QColor green(52, 168, 83);
    // Two 16 pixel images with a gap of 4 make 36, which puts the second one at x = 20.
    QPixmap icons(36, 16);
    icons.fill(Qt::transparent);
    {
        QPainter painter(&icons);
        IconCatalogue::tinted(QStringLiteral("checkmark.circle.fill"), green, 16)
            .paint(&painter, QRect(0, 0, 16, 16));
        IconCatalogue::tinted(QStringLiteral("hand.raised.two.fingers"), green, 16)
            .paint(&painter, QRect(20, 0, 16, 16));
    }
    m_detectionIcon->setPixmap(icons);
    QPalette textPalette = m_detectionText->palette();
    textPalette.setColor(QPalette::WindowText, green);
    m_detectionText->setPalette(textPalette);
    m_detectionText->setText(tr("Detected 2-finger gesture: %1").arg(directionName(*direction)));
    panel->setColor([green](const QPalette&) { return withAlpha(green, 0.1); });
    if (cameOnScreen) {
        m_detectionTimer = m_services.scheduler.schedule(kDetectionShown, [this] {
            // The handle is cleared first, since this timer has fired and the destructor must not
            // cancel it.
            m_detectionTimer = 0;
            showDetection(std::nullopt);
        });
    }
}

// Refreshes at once, because a different key selects different mappings for the tiles and rows as
// well as different texts.
void TouchpadView::setSelectedModifier(ModifierKey key)
{
    m_selectedModifier = key;
    refresh();
}

// Opens the picker with the direction's current action. A choice is stored through assignAction(),
// and then the selection is cleared. Without a picker service the direction is only remembered.
void TouchpadView::selectDirection(ScrollDirection direction)
{
    m_selectedDirection = direction;
    if (!m_services.pickAction)
        return;
    // The picker keeps the callback and may call it after the page is gone; the guarded pointer
    // then turns the call into nothing.
    QPointer<TouchpadView> self(this);
    m_picker = m_services.pickAction(this, currentAction(direction), [self, direction](const Action& action) {
        if (!self)
            return;
        self->assignAction(action, direction);
        self->m_selectedDirection.reset();
    });
    if (m_picker)
        connect(m_picker, &QDialog::finished, this, [this, direction] {
            // Covers closing without a choice. The comparison protects a newer selection: if left
            // was picked after up, the late end of the dialog for up leaves left selected.
            if (m_selectedDirection == direction)
                m_selectedDirection.reset();
        });
}

// Adapts the action selection dialog to the picker signature. The services are copied into the
// returned function, so it does not depend on the caller's object. The binding's getter keeps
// giving the action the dialog was opened with, while the setter forwards a choice to the
// callback.
TouchpadView::ActionPicker TouchpadView::actionSelectionPicker(ActionSelectionServices services)
{
    return [services](QWidget* page, const Action& current,
                      std::function<void(const Action&)> chosen) -> QDialog* {
        return ActionSelectionView::presentOver(
            page,
            Binding<Action>{[current] { return current; },
                            [chosen](const Action& action) { chosen(action); }},
            true, false, services);
    };
}

// The scheme is merged anew on each call, so the result reflects the state and the chosen
// application at that moment. Mappings that are not set count as an empty list.
QList<ButtonMapping> TouchpadView::mergedMappings() const
{
    const Scheme merged = m_services.state.schemeState().mergedScheme(m_services.state.selectedApp());
    return merged.buttons->mappings.value_or(QList<ButtonMapping>());
}

// Returns the first match in list order. The switch is optional, and both unset and false fail the
// comparison with true. The other keys' switches are not looked at, so a mapping that sets Control
// and Shift is found under either of them.
std::optional<ButtonMapping> TouchpadView::assignedMapping(ScrollDirection direction) const
{
    const auto keySwitch = ModifierKeys::mappingSwitch(m_selectedModifier);
    for (const ButtonMapping& mapping : mergedMappings())
        if (mapping.scroll == direction && mapping.*keySwitch == true)
            return mapping;
    return std::nullopt;
}

// Without a mapping, or with one that has no action, the picker starts at auto_, the same value
// that assignAction() takes as a request to remove.
Action TouchpadView::currentAction(ScrollDirection direction) const
{
    const std::optional<ButtonMapping> mapping = assignedMapping(direction);
    return mapping && mapping->action ? *mapping->action : Action(Action::SimpleAction::auto_);
}

// Replaces the assignment for the direction and the key selected at the time of the call. Matching
// entries are removed first, by the same test as in assignedMapping(), so duplicates disappear as
// well. Choosing auto_ stops there. With Control+Up and Control+Down stored, a new action for Up
// still leaves two entries, while auto_ for Up leaves just Control+Down.
void TouchpadView::assignAction(const Action& action, ScrollDirection direction)
{
    const auto keySwitch = ModifierKeys::mappingSwitch(m_selectedModifier);
    // This is the list the state offers for editing. Starting from mergedMappings() instead would
    // write inherited mappings back as if they had been set here.
    QList<ButtonMapping> mappings = m_services.state.mappings();
    mappings.removeIf([&](const ButtonMapping& mapping) {
        return mapping.scroll == direction && mapping.*keySwitch == true;
    });
    if (!action.isSimpleAction(Action::SimpleAction::auto_)) {
        ButtonMapping mapping;
        mapping.scroll = direction;
        mapping.*keySwitch = true;
        mapping.action = action;
        // Asked after the direction, key and action are filled in, so that the answer is about the
        // finished mapping.
        mapping.repeat = mapping.repeatsByDefault();
        mappings.append(mapping);
    }
    sortMappings(mappings);
    m_services.state.setMappings(mappings);
    // Queued because the call can come from a picker opened by one of the buttons that the rebuild
    // deletes; it waits until control is back in the event loop. With the page as context, the
    // call is dropped if the page is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            ++m_refreshTrigger;
            buildAssignments();
        },
        Qt::QueuedConnection);
}

// Runs while the window is still delivering the event, so the display is updated later from the
// event loop. Only the direction is captured, since the event object does not outlive its
// delivery.
void TouchpadView::handleWheelEvent(const QWheelEvent& event)
{
    const std::optional<ScrollDirection> direction =
        detectDirection(m_selectedModifier, event.modifiers(), event.pixelDelta(), event.angleDelta(),
                        windowSystemSwapsAxesUnderAlt());
    if (!direction)
        return;
    QPointer<TouchpadView> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, direction] {
            if (self)
                self->showDetection(direction);
        },
        Qt::QueuedConnection);
}

// Filtering the native window shows wheel events before they are handed to the widget under the
// pointer, so a gesture counts anywhere in the window. Returning false lets the event continue,
// and the page still scrolls.
bool TouchpadView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_monitored && event->type() == QEvent::Wheel)
        handleWheelEvent(*static_cast<QWheelEvent*>(event));
    return false;
}

// Monitoring starts here and not in the constructor, because a native window may not exist until
// the page is shown.
void TouchpadView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    startMonitoring();
}

void TouchpadView::hideEvent(QHideEvent* event)
{
    stopMonitoring();
    QWidget::hideEvent(event);
}

// Leaves quietly when there is no native window yet; the next show event tries again. If the page
// has moved to another window, the filter is taken off the old one first, so that a single window
// is watched.
void TouchpadView::startMonitoring()
{
    QWidget* top = window();
    if (!top)
        return;
    QWindow* handle = top->windowHandle();
    if (!handle || handle == m_monitored)
        return;
    stopMonitoring();
    handle->installEventFilter(this);
    m_monitored = handle;
}

// Can be called repeatedly: with nothing monitored it has no effect, so hiding the page and then
// destroying it is fine.
void TouchpadView::stopMonitoring()
{
    if (m_monitored)
        m_monitored->removeEventFilter(this);
    m_monitored.clear();
}

// Key tiles are created once in the constructor, so this pointer stays valid for as long as the
// page exists.
QAbstractButton* TouchpadView::keyButton(ModifierKey key) const
{
    return m_keyButtons[size_t(key)];
}

// The pointer is valid until the next buildAssignments(), which deletes the pad's buttons, so
// fetch it again after an assignment. The same goes for rowButton().
QAbstractButton* TouchpadView::padButton(ScrollDirection direction) const
{
    return m_padButtons[size_t(direction)];
}

QAbstractButton* TouchpadView::rowButton(ScrollDirection direction) const
{
    return m_rowButtons[size_t(direction)];
}
