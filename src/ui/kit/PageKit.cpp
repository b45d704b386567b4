/*
 * Draws and assembles the building blocks of settings pages, taking most colours from the current
 * palette. The custom-painted widgets pair a sizeHint() with a paintEvent() that relies on the
 * same measurements, so the two have to change together. The composite widgets wrap standard Qt
 * ones and pass on their state and signals. A form is filled with its sections first and then
 * handed to FormViewModifier, which puts it inside a scroll area that the caller places on the
 * page.
 */
#include "ui/kit/PageKit.h"

#include "platform/workspace/Workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

// Derived from the window text by opacity rather than a fixed gray, so it suits light and dark
// palettes. The 0.6 replaces whatever alpha the palette colour had.
QColor secondaryTextColor(const QPalette& palette)
{
    QColor color = palette.color(QPalette::WindowText);
    color.setAlphaF(0.6);
    return color;
}

HyperLink::HyperLink(QUrl url, QString text, Workspace& workspace, QWidget* parent)
    : QAbstractButton(parent), m_url(std::move(url))
{
    setText(text);
    setAttribute(Qt::WA_Hover);
    // Fixed in both directions, so a layout gives the link just its sizeHint() and the empty space
    // beside the text is not clickable.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The workspace is held by reference and has to outlive the link.
    connect(this, &QAbstractButton::clicked, this, [this, &workspace] { workspace.openUrl(m_url); });
}

// Looks only at the part before the first space. A text without a space, or one that begins with a
// space, gives an empty result and is drawn in the normal font throughout.
QString HyperLink::leadingEmoji() const
{
    const QString first = text().section(QLatin1Char(' '), 0, 0);
    if (first.isEmpty() || first.size() == text().size())
        return {};
    // Symbols, their modifiers, variation selectors and joiners only: no letter or digit.
    for (const char32_t c : first.toUcs4()) {
        // Works on whole code points, since an emoji outside the basic plane is two QChars and
        // neither half has a useful category. The zero-width joiner counts as Other_Format and the
        // variation selectors as Mark_NonSpacing.
        const QChar::Category category = QChar::category(c);
        const bool part = category == QChar::Symbol_Other || category == QChar::Symbol_Modifier ||
                          category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing ||
                          category == QChar::Other_Format;
        if (!part)
            return {};
    }
    return first;
}

QFont HyperLink::emojiFont() const
{
    QFont emoji = font();
    // The link's own family comes second, for characters the emoji font lacks.
    emoji.setFamilies({QStringLiteral("Noto Color Emoji"), font().family()});
    return emoji;
}

// Measures the two parts in the fonts paintEvent() draws them with. The remainder begins with the
// space after the emoji, which provides the gap between them.
QSize HyperLink::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QString emoji = leadingEmoji();
    const int width = emoji.isEmpty() ? metrics.horizontalAdvance(text())
                                      : QFontMetrics(emojiFont()).horizontalAdvance(emoji) +
                                            metrics.horizontalAdvance(text().mid(emoji.size()));
    return {width + 2, metrics.height() + 2};
}

void HyperLink::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    const QString emoji = leadingEmoji();
    // The emoji leads: on the left, on the right in a right-to-left window; the rest beside it.
    const Qt::Alignment leading = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignVCenter;
    QRect area = rect();
    if (!emoji.isEmpty()) {
        const int emojiWidth = QFontMetrics(emojiFont()).horizontalAdvance(emoji);
        painter.setFont(emojiFont());
        // visualRect() mirrors the left-to-right rectangle when needed: in a link 100 wide with an
        // emoji 20 wide, the emoji starts at 0, or at 80 in a right-to-left window, where the rest
        // takes 0 to 79.
        painter.drawText(QStyle::visualRect(layoutDirection(), rect(), QRect(0, 0, emojiWidth, height())),
                         leading, emoji);
        area = QStyle::visualRect(layoutDirection(), rect(), QRect(emojiWidth, 0, width() - emojiWidth, height()));
        painter.setFont(font());
    }
    // Without an emoji, area is still the whole link and mid(0) is the whole text.
    painter.drawText(area, leading, text().mid(emoji.size()));
}

void HyperLink::enterEvent(QEnterEvent* event)
{
    // The override cursor is a stack shared by the whole application. The flag pairs each push
    // with one pop; an unmatched push would leave the hand showing everywhere.
    if (!m_cursorPushed) {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        m_cursorPushed = true;
    }
    QAbstractButton::enterEvent(event);
}

void HyperLink::leaveEvent(QEvent* event)
{
    if (m_cursorPushed) {
        QApplication::restoreOverrideCursor();
        m_cursorPushed = false;
    }
    QAbstractButton::leaveEvent(event);
}

SecondaryButton::SecondaryButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

double SecondaryButtonStyle::backgroundOpacity(bool pressed)
{
    return pressed ? 0.3 : 0.1;
}

QSize SecondaryButtonStyle::sizeFor(const QSize& label)
{
    // Twice the paddings of 6 and 3 that paint() takes off again: a label of 40 by 16 gives a
    // button of 52 by 22.
    return label + QSize(12, 6);
}

void SecondaryButtonStyle::paint(QPainter& painter, const QRect& rect, const QPalette& palette,
                                 const QString& text, bool pressed)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect), 3, 3);
    QColor gray(142, 142, 147);
    // The opacity is the only thing that differs between the pressed and the normal look.
    gray.setAlphaF(backgroundOpacity(pressed));
    painter.fillPath(shape, gray);
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawText(rect.adjusted(6, 3, -6, -3), Qt::AlignCenter | Qt::TextSingleLine, text);
}

QSize SecondaryButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return SecondaryButtonStyle::sizeFor(QSize(metrics.horizontalAdvance(text()), metrics.height()));
}

void SecondaryButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SecondaryButtonStyle::paint(painter, rect(), palette(), text(), isDown());
}

SettingsSection::SettingsSection(QWidget* parent) : QWidget(parent), m_rows(new QVBoxLayout(this))
{
    m_rows->setContentsMargins(12, 10, 12, 10);
    m_rows->setSpacing(10);
}

void SettingsSection::addRow(QWidget* row)
{
    m_rows->addWidget(row);
}

void SettingsSection::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Moved in by half a pixel so that the outline, one pixel wide, covers whole pixels and is not
    // cut off at the widget's edge.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(shape, palette().color(QPalette::Base));
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.1);
    painter.setPen(line);
    painter.drawPath(shape);
}

// The form needs its layout and all its sections before this call: margins are set on the existing
// layout, and rows added afterwards would land below the stretch. Call it once per form, as each
// call adds a stretch.
QWidget* FormViewModifier::apply(QWidget* form)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (QLayout* layout = form->layout()) {
        layout->setContentsMargins(20, 20, 20, 20);
        if (auto* box = qobject_cast<QVBoxLayout*>(layout)) {
            box->setSpacing(16);
            // Takes up the spare height, so that a short form keeps its sections together at the
            // top.
            box->addStretch(1);
        }
    }
    // The scroll area now owns the form. It has no parent itself, so the caller has to place or
    // delete it.
    scroll->setWidget(form);
    return scroll;
}

QWidget* SectionViewModifier::apply(QWidget* section)
{
    return section;
}

QWidget* PickerViewModifier::apply(QWidget* picker)
{
    return picker;
}

SettingsToggle::SettingsToggle(const QString& title, const QString& detail, QWidget* parent)
    : QWidget(parent), m_toggle(new QCheckBox(title, this)), m_detail(new QLabel(detail, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_toggle);
    m_detail->setWordWrap(true);
    // Indents the detail so that it lines up with the title rather than with the check box.
    m_detail->setContentsMargins(24, 0, 0, 0);
    QPalette palette = m_detail->palette();
    palette.setColor(QPalette::WindowText, secondaryTextColor(palette));
    m_detail->setPalette(palette);
    QFont small = m_detail->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_detail->setFont(small);
    // A hidden label takes no room in the layout. Text given later through detail() stays unseen
    // until the label is shown as well.
    m_detail->setVisible(!detail.isEmpty());
    layout->addWidget(m_detail);
    connect(m_toggle, &QAbstractButton::toggled, this, &SettingsToggle::toggled);
}

bool SettingsToggle::isChecked() const
{
    return m_toggle->isChecked();
}

// Unlike NumberSlider::setValue(), this sends toggled() when the state changes, so a listener that
// writes settings also hears changes made by the program.
void SettingsToggle::setChecked(bool checked)
{
    m_toggle->setChecked(checked);
}

QColor primaryTextColor(const QPalette& palette)
{
    return palette.color(QPalette::WindowText);
}

QColor accentColor(const QPalette& palette)
{
    return palette.color(QPalette::Highlight);
}

QColor alertRedColor()
{
    return QColor(0xd9, 0x30, 0x25);
}

// Covers the roles that labels, buttons and text inputs draw with, so the caller need not know
// which kind of widget it has.
void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

PlainIconButton::PlainIconButton(const QIcon& icon, int iconSize, QWidget* parent) : QAbstractButton(parent)
{
    setIcon(icon);
    setIconSize(QSize(iconSize, iconSize));
    setCursor(Qt::PointingHandCursor);
    // A click leaves the focus where it was, so a field being edited does not commit because of
    // it. The button cannot be reached with the Tab key either.
    setFocusPolicy(Qt::NoFocus);
}

QSize PlainIconButton::sizeHint() const
{
    return iconSize();
}

void PlainIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isDown() || !isEnabled())
        painter.setOpacity(0.5);
    QRect target(QPoint(0, 0), iconSize());
    // The widget may be larger than its icon, for instance when a layout stretches it.
    target.moveCenter(rect().center());
    icon().paint(&painter, target);
}
