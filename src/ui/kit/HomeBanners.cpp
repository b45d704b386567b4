/*
 * Builds the coloured banner rows and the numbered instruction rows from labels, layouts and a
 * hand-painted button. Each banner paints only its background colour; its labels and button are
 * child widgets, which Qt draws on top. A click on a banner's button runs the callback given at
 * construction, and an empty callback makes the click do nothing.
 */
#include "ui/kit/HomeBanners.h"

#include "ui/kit/IconCatalogue.h"
#include "ui/kit/HomeButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// An unknown symbol leaves the label blank, but its fixed size still holds the place in the row.
QLabel* symbolLabel(const QString& symbol, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    // The symbol is drawn at twice the shown size, 32 pixels for a 16-pixel label, so that the
    // icon has enough detail for a high-density screen.
    label->setPixmap(IconCatalogue::tinted(symbol, Qt::white, size * 2).pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

// The opacity travels as the alpha of the WindowText colour, which QLabel draws its text with, so
// no graphics effect is needed.
QLabel* whiteText(const QString& text, const QFont& font, double opacity, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    QColor white = Qt::white;
    white.setAlphaF(opacity);
    palette.setColor(QPalette::WindowText, white);
    label->setPalette(palette);
    return label;
}

}  // namespace

BannerButton::BannerButton(const QString& title, QWidget* parent) : QPushButton(title, parent)
{
    setFont(homeFont(13, QFont::Normal));
    setCursor(Qt::ArrowCursor);
    // With a fixed policy the layout gives the button exactly its sizeHint().
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize BannerButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Leaves 12 pixels either side of the title and 6 above and below: a title 100 wide and 16
    // high gives 124 by 28.
    return {metrics.horizontalAdvance(text()) + 24, metrics.height() + 12};
}

void BannerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset puts the one-pixel outline on pixel centres. On the bare edge it would
    // smear over two pixels and lose its outer half to the widget's clipping.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // An alpha of 51 out of 255 is 0.2; while pressed it rises to 90, about 0.35, which is the
    // button's only pressed feedback.
    painter.fillPath(shape, QColor(255, 255, 255, isDown() ? 90 : 51));
    painter.setPen(QPen(QColor(255, 255, 255, 77), 1));
    painter.drawPath(shape);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

HomeBanner::HomeBanner(QColor color, const QString& symbol, const QString& text, const QString& buttonTitle,
                       std::function<void()> action, QWidget* parent)
    : QWidget(parent), m_color(color)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->addWidget(symbolLabel(symbol, 16, this), 0, Qt::AlignVCenter);
    m_text = whiteText(text, homeFont(13, QFont::Medium), 1.0, this);
    row->addWidget(m_text, 0, Qt::AlignVCenter);
    // Takes up the spare width and so pushes the button to the right edge. setTextWraps() later
    // hands this stretch to the text.
    row->addStretch(1);
    m_button = new BannerButton(buttonTitle, this);
    row->addWidget(m_button, 0, Qt::AlignVCenter);
    // The callback is moved into the connection, which ends with the banner. Calling an empty
    // std::function would throw, hence the test.
    connect(m_button, &QPushButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HomeBanner::setText(const QString& text)
{
    m_text->setText(text);
}

QString HomeBanner::text() const
{
    return m_text->text();
}

void HomeBanner::setTextWraps()
{
    m_text->setWordWrap(true);
    // The text takes the room the stretch before the button had.
    if (auto* row = qobject_cast<QHBoxLayout*>(layout())) {
        // The row holds symbol, text, spacer and button at 0 to 3. The spacer is found by its
        // type, so item 2 drops to stretch 0 and the text gets 1. Calling this again changes
        // nothing.
        for (int i = 0; i < row->count(); ++i) {
            if (row->itemAt(i)->spacerItem())
                row->setStretch(i, 0);
        }
        row->setStretchFactor(m_text, 1);
    }
}

void HomeBanner::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), m_color);
}

// Symbol and button are aligned to the top so that they stay level with the heading when the steps
// below it wrap onto more lines.
AccessibilityPermissionBanner::AccessibilityPermissionBanner(const QString& appName,
                                                             std::function<void()> requestPermission,
                                                             QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 16, 10);
    row->setSpacing(10);
    row->addWidget(symbolLabel(QStringLiteral("lock.shield.fill"), 16, this), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(
        whiteText(tr("%1 needs input access").arg(appName), homeFont(13, QFont::DemiBold), 1.0, this));
    QLabel* steps = whiteText(
        tr("Click \"Set Up Input Access\" and give %1 access to your mouse and keyboard.").arg(appName),
        homeFont(12, QFont::Normal), 0.95, this);
    steps->setWordWrap(true);
    column->addWidget(steps);
    // The text column gets all the spare width, so the steps wrap as late as possible and the
    // button sits at the right edge.
    row->addLayout(column, 1);
    m_button = new BannerButton(tr("Set Up Input Access"), this);
    row->addWidget(m_button, 0, Qt::AlignTop);
    connect(m_button, &QPushButton::clicked, this, [requestPermission = std::move(requestPermission)] {
        if (requestPermission)
            requestPermission();
    });
    // The height may grow beyond the size hint for wrapped lines, but not shrink below it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void AccessibilityPermissionBanner::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), HomeBanner::systemOrange());
}

InstructionStep::InstructionStep(const QString& number, const QString& text, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* badge = new QLabel(number, this);
    badge->setFixedSize(20, 20);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFont(homeFont(12, QFont::Bold));
    const QColor accent = palette().color(QPalette::Highlight);
    // A radius of 10 on the 20-pixel square makes a circle. The accent colour is written into the
    // style sheet as text, taken from the palette at construction.
    badge->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: %1; border-radius: 10px; }").arg(accent.name()));
    row->addWidget(badge, 0, Qt::AlignTop);
    auto* label = new QLabel(text, this);
    label->setFont(homeFont(12, QFont::Normal));
    label->setWordWrap(true);
    row->addWidget(label, 1, Qt::AlignTop);
}
