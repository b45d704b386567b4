/*
 * Builds the popover contents shown after a screenshot, during text recognition and once its
 * result is known. The views are laid out in full in their constructors and have no setters: a new
 * state means a new view. Small private widgets paint the circle, the turning arc and the rounded
 * box, while labels and layouts do the rest. In the result view the text and the link found in it
 * are settled first, and title, icon, colours and preview all follow from these two. Presses leave
 * through the functions handed in by the caller.
 */
#include "textrecognition/CapturePopoverViews.h"

#include "ui/kit/IconCatalogue.h"
#include "textrecognition/LinkDetector.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Starts from the widget's own font, so the family stays the same and only size and weight change.
// Sizes may be fractional, such as 8.5.
QFont sizedFont(const QWidget* widget, qreal points, bool semibold)
{
    QFont font = widget->font();
    font.setPointSizeF(points);
    if (semibold)
        font.setWeight(QFont::DemiBold);
    return font;
}

// A 32 × 32 circle of the accent colour at 0.15, with content centred on it.
class AccentCircle : public QWidget {
public:
    AccentCircle(QColor accent, QWidget* parent) : QWidget(parent), m_accent(std::move(accent))
    {
        // The ellipse fills the whole widget, so it is a circle only while both sides are equal.
        setFixedSize(32, 32);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The alpha is set on a copy, which leaves the stored accent colour opaque for the next
        // paint.
        QColor fill = m_accent;
        fill.setAlphaF(0.15);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect());
    }

    QColor m_accent;
};

// A small indeterminate progress indicator: a turning arc.
class BusyIndicator : public QWidget {
public:
    explicit BusyIndicator(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(16, 16);
        // The timer is a child of the indicator and so stops with it. It runs from construction
        // on: 30 degrees every 80 ms makes 12 steps, a full turn in 960 ms.
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 30) % 360;
            update();
        });
        timer->start(80);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen track(palette().color(QPalette::Mid), 2);
        painter.setPen(track);
        // A pen 2 wide reaches 1 beyond the outline on each side, so the inset keeps the ring from
        // being cut off at the edge. The 16 × 16 widget leaves a 12 × 12 box.
        const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
        painter.drawEllipse(box);
        QPen arc(palette().color(QPalette::Text), 2);
        arc.setCapStyle(Qt::RoundCap);
        painter.setPen(arc);
        // Qt counts arcs in sixteenths of a degree, counter-clockwise, so the minus makes the arc
        // turn clockwise. At an angle of 30 it starts at -480 and spans 1600, which is 100
        // degrees.
        painter.drawArc(box, -m_angle * 16, 100 * 16);
    }

private:
    int m_angle = 0;
};

// The preview of a text with a link: the whole box is the button.
class PreviewButton : public QAbstractButton {
public:
    explicit PreviewButton(QWidget* parent) : QAbstractButton(parent) { setCursor(Qt::PointingHandCursor); }
    // The button has no text or icon of its own; its size is that of the labels laid out inside
    // it.
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(); }

protected:
    // The base class leaves painting pure virtual, so an empty body is needed. What is seen comes
    // from the child widgets.
    void paintEvent(QPaintEvent*) override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// The rounded box behind a preview.
class RoundedBox : public QWidget {
public:
    RoundedBox(QColor fill, QWidget* parent) : QWidget(parent), m_fill(std::move(fill))
    {
        // The box lies inside the preview, so it lets mouse events through to the widget it
        // decorates.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill);
        painter.drawRoundedRect(rect(), 8, 8);
    }

private:
    QColor m_fill;
};

// The text as it fits in `lines` wrapped lines of `width`: whole words, then "…".
QString fittedText(const QString& text, const QFont& font, int width, int lines)
{
    const QFontMetrics metrics(font);
    // Measures the wrapped height. The rectangle is far taller than needed so that only the width
    // limits the text.
    const auto height = [&](const QString& candidate) {
        return metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, candidate).height();
    };
    // With a line spacing of 14 and 3 lines, for example, the text may be 42 high.
    const int limit = metrics.lineSpacing() * lines;
    if (height(text) <= limit)
        return text;
    QString shorter = text;
    while (!shorter.isEmpty()) {
        const qsizetype space = shorter.lastIndexOf(u' ');
        // Drops the last word, or one unit when no blank is left to cut at, as in a long URL. "one
        // two three" becomes "one two", then "one", then "on". Each round shortens the text, so
        // the loop ends.
        shorter = space > 0 ? shorter.left(space) : shorter.chopped(1);
        if (height(shorter + QChar(0x2026)) <= limit)
            return shorter + QChar(0x2026);
    }
    // Reached only with an empty string, when not even the "…" alone fits.
    return shorter;
}

// The pixmap and the label get the same size, so the layout can neither stretch nor squeeze the
// icon. The parent owns the label.
QLabel* iconLabel(const QString& name, const QColor& colour, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(IconCatalogue::tinted(name, colour, size).pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

}  // namespace

ScreenshotPopoverView::ScreenshotPopoverView(QString imagePath, std::function<void()> onCopy,
                                             std::function<void()> onEdit, QWidget* parent)
    : QWidget(parent)
{
    Q_UNUSED(imagePath);
    // 200 × 85, taller when the title needs a second line.
    setFixedWidth(200);
    setMinimumHeight(85);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(8);
    column->setContentsMargins(10, 8, 10, 8);
    column->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(tr("Screenshot captured"), this);
    title->setFont(sizedFont(this, 11, true));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    setWindowTitle(title->text());
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* copy = new QPushButton(IconCatalogue::icon(QStringLiteral("doc.on.doc")), tr("Copy"), this);
    copy->setDefault(true);
    auto* edit = new QPushButton(IconCatalogue::icon(QStringLiteral("pencil")), tr("Edit"), this);
    for (QPushButton* button : {copy, edit}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A press does not move the keyboard focus to the button.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(12, 12));
        // Equal stretch shares the row evenly: 200 less the margins of 20 and the gap of 8 leaves
        // 86 for each button, as long as the labels fit.
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);
    // The lambda holds its own copy of the function, and an empty one makes the press do nothing.
    connect(copy, &QPushButton::clicked, this, [onCopy] {
        if (onCopy)
            onCopy();
    });
    connect(edit, &QPushButton::clicked, this, [onEdit] {
        if (onEdit)
            onEdit();
    });
    m_copy = copy;
    m_edit = edit;
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The size is taken from the finished layout, so this has to come after the last child is
    // added.
    adjustSize();
}

// Keeps no pointers to its children because nothing here changes later; the indicator turns by its
// own timer.
RecognizingPopoverView::RecognizingPopoverView(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(280);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(10);
    auto* circle = new AccentCircle(palette().color(QPalette::Highlight), this);
    // A layout on the circle itself centres the indicator, leaving 8 on each side of its 16.
    auto* centre = new QHBoxLayout(circle);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(new BusyIndicator(circle), 0, Qt::AlignCenter);
    row->addWidget(circle, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new QLabel(tr("Recognizing text…"), this);
    title->setFont(sizedFont(this, 10, true));
    auto* subtitle = new QLabel(tr("The recognizer may be loading its text model"), this);
    subtitle->setFont(sizedFont(this, 8.5, false));
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    // The texts have 280 less 28 for margins, 32 for the circle and 10 for the gap, which is 210.
    // Wrapping lets a longer translation grow downwards instead of being cut.
    subtitle->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(subtitle);
    row->addLayout(texts, 1);
    setWindowTitle(title->text());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    adjustSize();
}

// Members are initialised in the order they are declared. The link is detected from m_text, not
// from the parameter that was just moved from, so m_text has to stay declared before m_link.
TextDetectedPopoverView::TextDetectedPopoverView(std::optional<QString> text, OpenUrl openUrl,
                                                 QWidget* parent)
    : QWidget(parent), m_text(std::move(text)), m_link(detectedLink(m_text)), m_openUrl(std::move(openUrl))
{
    setFixedWidth(280);
    const QColor blue(0x1f, 0x6f, 0xeb);
    // The missing text is tested first, then the link. A text that is present but empty counts as
    // text.
    const QColor accent = !m_text     ? QColor(0xf5, 0x8a, 0x07)
                          : hasLink() ? blue
                                      : palette().color(QPalette::Highlight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->setSpacing(10);
    auto* circle = new AccentCircle(accent, this);
    auto* centre = new QHBoxLayout(circle);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(iconLabel(iconName(), accent, 16, circle), 0, Qt::AlignCenter);
    header->addWidget(circle, 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    setWindowTitle(title());
    auto* titleLabel = new QLabel(title(), this);
    titleLabel->setObjectName(QStringLiteral("title"));
    titleLabel->setFont(sizedFont(this, 10, true));
    auto* subtitleLabel = new QLabel(subtitle(), this);
    subtitleLabel->setObjectName(QStringLiteral("subtitle"));
    subtitleLabel->setFont(sizedFont(this, 8.5, false));
    subtitleLabel->setForegroundRole(QPalette::PlaceholderText);
    titleLabel->setWordWrap(true);
    subtitleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    texts->addWidget(subtitleLabel);
    header->addLayout(texts, 1);
    column->addLayout(header);

    if (m_text) {
        // Both branches need one common type, hence the cast. The same hasLink() test decides
        // below whether the box may be treated as a button.
        QWidget* box = hasLink() ? static_cast<QWidget*>(new PreviewButton(this)) : new QWidget(this);
        box->setObjectName(QStringLiteral("preview"));
        QColor fill = hasLink() ? blue : palette().color(QPalette::WindowText);
        fill.setAlphaF(hasLink() ? 0.08 : 0.06);
        // The background is a child of the box but not part of its layout, so nothing sizes it
        // except the event filter.
        auto* background = new RoundedBox(fill, box);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(10, 8, 10, 8);
        // This gap of 6 and the arrow of 14 are the 20 that a link takes from the preview's width:
        // 232 without a link, 212 with one. Change them together.
        row->setSpacing(6);
        auto* preview = new QLabel(previewText(m_text), box);
        preview->setObjectName(QStringLiteral("previewText"));
        QFont previewFont = sizedFont(this, 8.5, false);
        previewFont.setStyleHint(QFont::SansSerif);
        previewFont.setUnderline(hasLink());
        preview->setFont(previewFont);
        preview->setWordWrap(true);
        // Recognised text may look like markup; as plain text, "<b>" is shown as it was read
        // instead of being interpreted.
        preview->setTextFormat(Qt::PlainText);
        preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // At most three lines: 280 less the margins of the view and the box, and the arrow.
        preview->setText(fittedText(preview->text(), previewFont, 280 - 28 - 20 - (hasLink() ? 20 : 0), 3));
        // Presses on the words have to reach the box underneath, which is the button.
        preview->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette colours = preview->palette();
        QColor ink = hasLink() ? blue : palette().color(QPalette::WindowText);
        if (!hasLink())
            ink.setAlphaF(0.85);
        colours.setColor(QPalette::WindowText, ink);
        preview->setPalette(colours);
        row->addWidget(preview, 1);
        if (hasLink()) {
            QColor arrow = blue;
            arrow.setAlphaF(0.8);
            QLabel* icon = iconLabel(QStringLiteral("arrow.up.forward.square.fill"), arrow, 14, box);
            icon->setAttribute(Qt::WA_TransparentForMouseEvents);
            row->addWidget(icon, 0, Qt::AlignVCenter);
            box->setToolTip(tr("Open link"));
            // The cast holds because the box was made as a PreviewButton under the same condition.
            connect(static_cast<PreviewButton*>(box), &QAbstractButton::clicked, this,
                    [this] { openDetectedLink(); });
        }
        // Siblings overlap here, so the background goes to the bottom, beneath the text and the
        // arrow.
        background->lower();
        // The layout decides the size of the box, so the view listens for its resize events. Both
        // members are set before adjustSize(), so a resize that it causes finds them.
        box->installEventFilter(this);
        column->addWidget(box);
        m_preview = box;
        // The rounded box follows the preview's size (eventFilter).
        m_background = background;
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    adjustSize();
}

// The event is only observed: it goes on to the base class, and the box still handles its own
// resize.
bool TextDetectedPopoverView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_preview && event->type() == QEvent::Resize && m_background)
        m_background->setGeometry(m_preview->rect());
    return QWidget::eventFilter(watched, event);
}

// Title, subtitle and icon name test the same two conditions in the same order, so the three
// agree. A new state has to be added to each, and to the accent colour.
QString TextDetectedPopoverView::title() const
{
    return !m_text ? tr("No text found") : hasLink() ? tr("Link copied") : tr("Text copied");
}

QString TextDetectedPopoverView::subtitle() const
{
    return !m_text     ? tr("Try selecting a different area")
           : hasLink() ? tr("Click the link to open it in your browser")
                       : tr("Saved to clipboard — ready to paste");
}

QString TextDetectedPopoverView::iconName() const
{
    return !m_text     ? QStringLiteral("exclamationmark.triangle.fill")
           : hasLink() ? QStringLiteral("link")
                       : QStringLiteral("text.viewfinder");
}

// Can be called in any state: without a link or without a function to open it, nothing happens.
void TextDetectedPopoverView::openDetectedLink()
{
    if (m_link && m_openUrl)
        m_openUrl(*m_link);
}
