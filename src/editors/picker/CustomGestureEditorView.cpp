/*
 * Builds the sheet in which a custom gesture's name, description, five directional actions and
 * indicator option are edited. The constructor copies a given gesture, or the defaults for a new
 * one, into members and widgets. A click in the preview leads through chooseDirection() to an
 * action chooser, whose result returns through setAction() and refreshes the preview. Saving
 * collects the current state with gesture(), passes it to the callback and accepts the sheet; the
 * close button rejects it without calling the callback. The small painted widgets and label
 * helpers before the class supply its look.
 */
#include "editors/picker/CustomGestureEditorView.h"

#include "config/preferences/PreferenceKeys.h"
#include "ui/kit/ActionCellPainting.h"
#include "ui/kit/PageKit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace EditorPainting;

namespace {

// A card of the editor: rounded 16, a soft control-background gradient and a thin border.
class EditorCard final : public QWidget {
public:
    explicit EditorCard(QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 16, 16, 16);
    }
    // The cast holds because the constructor installs a QVBoxLayout; replacing the layout by
    // another type would break it.
    QVBoxLayout* column() const { return static_cast<QVBoxLayout*>(layout()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A one-pixel pen is centred on its path, so the half-pixel inset keeps the border inside
        // the widget: at a width of 300 the path runs from 0.5 to 299.5 and the line covers pixels
        // 0 to 299.
        const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient fill(card.topLeft(), card.bottomRight());
        // The colours are taken from the palette at each paint, so the card follows a palette
        // change without being told.
        fill.setColorAt(0, withAlpha(controlBackground(palette()), 0.95));
        fill.setColorAt(1, withAlpha(controlBackground(palette()), 0.75));
        painter.setBrush(fill);
        painter.setPen(QPen(secondary(palette(), 0.12), 1));
        painter.drawRoundedRect(card, 16, 16);
    }
};

// A symbol on a small filled shape.
class Badge final : public QWidget {
public:
    // Both colours are fixed at construction, unlike those of the card, which are read while
    // painting. With `gradient` the fill fades diagonally to 70% opacity; otherwise it is flat.
    Badge(QString symbol, QSize size, double radius, double symbolSize, QColor fill, QColor symbolColor,
          bool gradient, QWidget* parent)
        : QWidget(parent), m_symbol(std::move(symbol)), m_radius(radius), m_symbolSize(symbolSize),
          m_fill(std::move(fill)), m_symbolColor(std::move(symbolColor)), m_gradient(gradient)
    {
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        if (m_gradient) {
            QLinearGradient fill(QPointF(0, 0), QPointF(width(), height()));
            fill.setColorAt(0, m_fill);
            fill.setColorAt(1, withAlpha(m_fill, 0.7));
            painter.setBrush(fill);
        } else {
            painter.setBrush(m_fill);
        }
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
        // The symbol's square is centred on the badge: a 16-pixel symbol on a 36 by 36 badge
        // starts at 18 - 8 = 10 in both directions.
        const QPointF c = QRectF(rect()).center();
        paintIcon(painter,
                  QRectF(c.x() - m_symbolSize / 2, c.y() - m_symbolSize / 2, m_symbolSize, m_symbolSize),
                  m_symbol, m_symbolColor);
    }

private:
    QString m_symbol;
    double m_radius;
    double m_symbolSize;
    QColor m_fill;
    QColor m_symbolColor;
    bool m_gradient;
};

// The header's close button: "xmark" on a light circle.
class CloseButton final : public QAbstractButton {
public:
    explicit CloseButton(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedSize(24, 24);
        // Without a focus policy neither a click nor Tab moves the keyboard focus here, so it
        // stays in the field being edited.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(secondary(palette(), 0.12));
        painter.drawEllipse(QRectF(rect()));
        // The 11-pixel symbol is centred in the fixed 24-pixel button: (24 - 11) / 2 = 6.5. A
        // change of the button's size needs a new offset here.
        paintIcon(painter, QRectF(6.5, 6.5, 11, 11), QStringLiteral("xmark"), secondary(palette()));
    }
};

// "Save Gesture": the full-width accent button, brighter while the pointer is over it.
class SaveButton final : public QAbstractButton {
public:
    explicit SaveButton(QWidget* parent) : QAbstractButton(parent)
    {
        setText(CustomGestureEditorView::tr("Save Gesture"));
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        // The width grows with the layout while the height stays at the size hint, so the 200 in
        // sizeHint() is only a preferred width.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFont(systemFont(14, QFont::DemiBold));
    }
    // The height follows the font, with 13 pixels above and below the line of text.
    QSize sizeHint() const override { return {200, QFontMetrics(font()).height() + 26}; }
    bool isHovering() const { return m_hovering; }

protected:
    void enterEvent(QEnterEvent* event) override
    {
        // The flag is set before the repaint is requested, because paintEvent() chooses the
        // gradient's opacities from it.
        m_hovering = true;
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        m_hovering = false;
        update();
        QAbstractButton::leaveEvent(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF button = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const QColor accentColor = accent(palette());
        QLinearGradient fill(button.topLeft(), button.bottomRight());
        fill.setColorAt(0, withAlpha(accentColor, m_hovering ? 1.0 : 0.95));
        fill.setColorAt(1, withAlpha(accentColor, m_hovering ? 0.85 : 0.75));
        painter.setBrush(fill);
        painter.setPen(QPen(QColor(255, 255, 255, 38), 1));
        painter.drawRoundedRect(button, 12, 12);
        const QFontMetricsF metrics(font());
        const double textWidth = metrics.horizontalAdvance(text());
        // The mark, a gap of 8 and the text are centred as one group. In a button 200 wide with a
        // text of 90 the total is 114, so the mark starts at 43 and the text at 43 + 24 = 67.
        const double total = 16 + 8 + textWidth;
        const double left = (width() - total) / 2;
        // The check is cut out of the white disc: drawn in the button's colour over it.
        const QRectF mark(left, (height() - 16) / 2.0, 16, 16);
        paintIcon(painter, mark, QStringLiteral("checkmark.circle.fill"), Qt::white);
        paintIcon(painter, mark.adjusted(3.5, 3.5, -3.5, -3.5), QStringLiteral("checkmark"), accentColor);
        painter.setPen(Qt::white);
        painter.setFont(font());
        // The text box is 2 pixels wider than measured, so that rounding does not cut off the last
        // letter.
        painter.drawText(QRectF(left + 24, 0, textWidth + 2, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         text());
    }

private:
    bool m_hovering = false;
};

// Sets the colour through the label's own palette, in the role QLabel draws its text with. The
// colour is fixed from then on, so a later palette change of the parent does not alter it.
QLabel* label(const QString& text, double size, QFont::Weight weight, const QColor& color, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setFont(systemFont(size, weight));
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, color);
    l->setPalette(palette);
    return l;
}

// Makes one row of badge, upper-case title and, when given, a dot and a subtitle. The title is put
// in capitals after translation, so translators supply ordinary text.
QWidget* sectionTitle(const QString& symbol, const QString& title, const QString& subtitle, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const QColor accentColor = accent(row->palette());
    layout->addWidget(
        new Badge(symbol, QSize(18, 18), 5, 11, withAlpha(accentColor, 0.15), accentColor, false, row));
    QLabel* heading = label(title.toUpper(), 11, QFont::Bold, secondary(row->palette()), row);
    // label() sets only size and weight, so the letter spacing is added to a copy of its font,
    // which then has to be set again.
    QFont font = heading->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    heading->setFont(font);
    layout->addWidget(heading);
    // An empty subtitle leaves out the separating dot too, so the title never ends in a loose dot.
    if (!subtitle.isEmpty()) {
        layout->addWidget(
            label(QStringLiteral("\u00B7"), 11, QFont::Bold, secondary(row->palette(), 0.5), row));
        layout->addWidget(label(subtitle, 11, QFont::Normal, secondary(row->palette(), 0.8), row));
    }
    // The stretch takes the spare width and keeps the parts together at the left.
    layout->addStretch(1);
    return row;
}

// A labelled field box of the details card.
QWidget* fieldBox(const QString& caption, QWidget* field, QWidget* parent)
{
    auto* box = new QFrame(parent);
    // The style is tied to this object name because QLabel and QPlainTextEdit are QFrames as well:
    // a plain QFrame rule would also draw the border and background around the heading and the
    // description field.
    box->setObjectName(QStringLiteral("fieldBox"));
    box->setStyleSheet(
        QStringLiteral("QFrame#fieldBox { border: 1px solid rgba(128, 128, 128, 0.12); border-radius: "
                       "10px; background: rgba(128, 128, 128, 0.08); }"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(4);
    QLabel* heading = label(caption.toUpper(), 10, QFont::DemiBold, secondary(box->palette()), box);
    QFont font = heading->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    heading->setFont(font);
    layout->addWidget(heading);
    // The fields are created without a parent; from here on the box owns them and deletes them
    // with itself.
    field->setParent(box);
    layout->addWidget(field);
    return box;
}

}  // namespace

// A given gesture keeps its id and fills the fields. Without one the sheet starts with a new id,
// the name "New Gesture", no description, no actions and the indicator option on. The objects
// referred to in `services` must outlive the sheet, since the chooser opened later uses them too.
CustomGestureEditorView::CustomGestureEditorView(QWidget* presenter,
                                                 std::optional<CustomGestureConfig> gesture,
                                                 const ActionSelectionServices& services,
                                                 std::function<void(const CustomGestureConfig&)> onSave)
    : Sheet(presenter, sheetSize), m_services(services), m_onSave(std::move(onSave))
{
    setWindowTitle(tr("Custom Gesture"));
    if (gesture) {
        m_gestureId = gesture->id();
        m_click = gesture->clickAction();
        m_top = gesture->topAction();
        m_bottom = gesture->bottomAction();
        m_left = gesture->leftAction();
        m_right = gesture->rightAction();
    } else {
        // The id is drawn once here and not in gesture(), so repeated calls of gesture() describe
        // the same gesture.
        m_gestureId = newGestureId();
    }

    QVBoxLayout* column = sheetBackgroundColumn(this);
    // The column is the layout of the background widget, which is thus the right parent for the
    // header and the divider.
    QWidget* background = column->parentWidget();

    // Header.
    auto* header = new QWidget(background);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(20, 14, 20, 14);
    headerRow->setSpacing(12);
    headerRow->addWidget(new Badge(QStringLiteral("hand.draw.fill"), QSize(36, 36), 10, 16, accent(palette()),
                                   Qt::white, true, header));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    m_title = label(tr("Custom Gesture"), 15, QFont::DemiBold, palette().color(QPalette::WindowText), header);
    titles->addWidget(m_title);
    titles->addWidget(
        label(tr("Configure directions and actions"), 11, QFont::Normal, secondary(palette()), header));
    headerRow->addLayout(titles);
    headerRow->addStretch(1);
    m_close = new CloseButton(header);
    m_close->setToolTip(tr("Close"));
    // Rejecting skips m_onSave, so edits made in the sheet are dropped with it.
    connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);
    headerRow->addWidget(m_close);
    column->addWidget(header);
    setSheetHeader(*this, header);
    column->addWidget(sheetDivider(background, 0.15));

    // The scrolling area.
    auto* content = new QWidget;
    auto* cards = new QVBoxLayout(content);
    cards->setContentsMargins(20, 20, 20, 20);
    cards->setSpacing(18);

    auto* details = new EditorCard(content);
    details->column()->setSpacing(14);
    details->column()->addWidget(
        sectionTitle(QStringLiteral("pencil.and.outline"), tr("Details"), {}, details));
    // A new gesture starts with a real name rather than only the placeholder, which appears once
    // the field is emptied.
    m_name = new QLineEdit(gesture ? gesture->name() : tr("New Gesture"));
    m_name->setFrame(false);
    m_name->setPlaceholderText(tr("Enter gesture name"));
    m_name->setFont(systemFont(14, QFont::Medium));
    m_name->setStyleSheet(QStringLiteral("background: transparent;"));
    details->column()->addWidget(fieldBox(tr("Gesture Name"), m_name, details));
    m_description = new QPlainTextEdit(gesture ? gesture->description() : QString());
    m_description->setFrameShape(QFrame::NoFrame);
    m_description->setPlaceholderText(tr("Describe what this gesture does (optional)"));
    m_description->setFont(systemFont(13));
    m_description->setStyleSheet(QStringLiteral("background: transparent;"));
    // Tab moves on to the next widget instead of inserting a tab character, so the keyboard can
    // leave this field.
    m_description->setTabChangesFocus(true);
    const int lineHeight = QFontMetrics(m_description->font()).lineSpacing();
    // Room for three lines plus 8 pixels of margin, 56 at a line spacing of 16. Longer text
    // scrolls inside the field, so the card keeps its height.
    m_description->setFixedHeight(lineHeight * 3 + 8);
    details->column()->addWidget(fieldBox(tr("Description"), m_description, details));
    cards->addWidget(details);

    auto* actions = new EditorCard(content);
    actions->column()->setSpacing(12);
    actions->column()->addWidget(sectionTitle(QStringLiteral("dot.radiowaves.left.and.right"), tr("Actions"),
                                              tr("Click a cell to assign an action"), actions));
    // The actions are passed in the order click, top, bottom, left, right, the same as in
    // refreshPreview() and gesture(). They share one type, so a swapped pair would compile and
    // show an action in the wrong direction.
    m_preview = new EditableGesturePreview(
        {m_click, m_top, m_bottom, m_left, m_right},
        [this](GestureDirection direction) { chooseDirection(direction); },
        services.preferences.preferences(), 6, 6, 6, actions);
    m_preview->setFixedHeight(220);
    actions->column()->addWidget(m_preview);
    cards->addWidget(actions);

    auto* indicator = new EditorCard(content);
    auto* indicatorRow = new QHBoxLayout;
    indicatorRow->setSpacing(12);
    const QColor accentColor = accent(palette());
    // A radius of 16 on a 32-pixel square makes this badge a full circle.
    indicatorRow->addWidget(new Badge(QStringLiteral("bolt.fill"), QSize(32, 32), 16, 13,
                                      withAlpha(accentColor, 0.15), accentColor, false, indicator));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(label(tr("Show Indicator Instantly"), 13, QFont::Medium,
                           palette().color(QPalette::WindowText), indicator));
    QLabel* explanation =
        label(tr("Show the gesture indicator immediately on press instead of after a short delay."), 11,
              QFont::Normal, secondary(palette()), indicator);
    explanation->setWordWrap(true);
    texts->addWidget(explanation);
    // The texts take the spare width, which lets the explanation wrap and pushes the check box to
    // the right edge.
    indicatorRow->addLayout(texts, 1);
    indicatorRow->addSpacing(12);
    m_indicator = new QCheckBox(indicator);
    m_indicator->setChecked(gesture ? gesture->showIndicatorInstantly() : true);
    // The check box has no text of its own, and the visible title is a separate label, so screen
    // readers need the name set here.
    m_indicator->setAccessibleName(tr("Show Indicator Instantly"));
    indicatorRow->addWidget(m_indicator);
    indicator->column()->addLayout(indicatorRow);
    cards->addWidget(indicator);

    m_save = new SaveButton(content);
    // The callback runs before accept(), so the gesture has been handed over by the time the sheet
    // reports that it finished. `this->gesture()` reads the fields as they are now; the
    // constructor's parameter of the same name holds the values from before editing.
    connect(m_save, &QAbstractButton::clicked, this, [this] {
        if (m_onSave)
            m_onSave(this->gesture());
        accept();
    });
    cards->addWidget(m_save);
    // The stretch keeps the cards at their own heights at the top when the visible area is taller
    // than they are. The save button is part of the content and scrolls with them.
    cards->addStretch(1);
    m_scroll = transparentScrollArea(background, content);
    column->addWidget(m_scroll, 1);
}

// Returns a copy, so changing it has no effect on the editor; changes go through setAction(). An
// empty result means that the direction has no action.
std::optional<MappingAction> CustomGestureEditorView::action(GestureDirection direction) const
{
    switch (direction) {
    case GestureDirection::click:
        return m_click;
    case GestureDirection::top:
        return m_top;
    case GestureDirection::bottom:
        return m_bottom;
    case GestureDirection::left:
        return m_left;
    case GestureDirection::right:
        return m_right;
    }
    return std::nullopt;
}

// Stores the action, or clears the direction when it is empty, and redraws the preview at once.
// The preview must already exist, so the constructor fills the members directly instead of calling
// this.
void CustomGestureEditorView::setAction(GestureDirection direction, std::optional<MappingAction> action)
{
    switch (direction) {
    case GestureDirection::click:
        m_click = std::move(action);
        break;
    case GestureDirection::top:
        m_top = std::move(action);
        break;
    case GestureDirection::bottom:
        m_bottom = std::move(action);
        break;
    case GestureDirection::left:
        m_left = std::move(action);
        break;
    case GestureDirection::right:
        m_right = std::move(action);
        break;
    }
    refreshPreview();
}

void CustomGestureEditorView::refreshPreview()
{
    // All five actions are sent again, so the preview needs no record of which one changed.
    m_preview->setActions({m_click, m_top, m_bottom, m_left, m_right});
}

void CustomGestureEditorView::chooseDirection(GestureDirection direction)
{
    // The chooser works on a plain action and cannot show "no action", so an empty direction is
    // lent to it as `none`. The value sits in a member because the chooser's binding still uses it
    // after this function has returned.
    m_pickerSelectedAction = action(direction).value_or(MappingAction(MappingAction::SimpleAction::none));
    m_editingDirection = direction;
    // The first flag hides the gesture section, so a custom gesture cannot be picked as the action
    // of another gesture's direction.
    m_chooser = new ActionSelectionView(this, Binding<MappingAction>::of(m_pickerSelectedAction), true, false,
                                        m_services);
    // However the chooser closes, its working value goes back to the direction: "Disable"
    // clears it, and closing without a choice leaves the value it started with.
    connect(m_chooser, &QDialog::finished, this, [this, direction] {
        // `none` is turned back into an empty direction: an empty top lent as `none` and closed
        // without a choice is empty again. A direction that held an explicit `none` also ends up
        // empty. The direction is captured by value, so the result goes to the one the chooser was
        // opened for.
        const MappingAction chosen = m_pickerSelectedAction;
        setAction(direction, chosen.isSimpleAction(MappingAction::SimpleAction::none)
                                 ? std::nullopt
                                 : std::optional<MappingAction>(chosen));
        m_editingDirection.reset();
    });
    // Presented after the connection is made, so the handler is in place before the chooser can
    // finish.
    m_chooser->present();
}

// Assembles the gesture from the members and the fields' present contents without storing or
// changing anything, so it can be called at any time while editing. Name and description are taken
// as typed, without trimming.
CustomGestureConfig CustomGestureEditorView::gesture() const
{
    return CustomGestureConfig(m_gestureId, m_name->text(), m_description->toPlainText(),
                               DirectionalGestureActions{m_click, m_top, m_bottom, m_left, m_right},
                               m_indicator->isChecked());
}
