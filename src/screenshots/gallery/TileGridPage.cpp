/*
 * Draws a turning progress indicator and builds the frame of a tile section: a header above a
 * stack of loading, grid and empty pages. buildFrame() has to run before the methods that use the
 * buttons, the pages or the grid, as they do not test those pointers. Observers and late work
 * reach the section through weak copies of m_self, which detach() expires.
 */
#include "screenshots/gallery/TileGridPage.h"

#include "screenshots/gallery/TilePainting.h"
#include "ui/kit/IconCatalogue.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QTimerEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace TilePainting;

QColor primaryTextOn(const QColor& background, const QPalette& palette)
{
    // A lightness of exactly 0.5 counts as light and takes the palette's colour.
    return background.lightnessF() < 0.5 ? QColor(Qt::white) : palette.color(QPalette::Text);
}

// --- Spinner ---

ProgressSpinner::ProgressSpinner(double scale, QWidget* parent) : QWidget(parent), m_scale(scale) {}

QSize ProgressSpinner::sizeHint() const
{
    // Rounded up so that the drawing is not cut off: a scale of 0.7 gives 22.4, hence 23 pixels.
    const int side = int(std::ceil(32 * m_scale));
    return {side, side};
}

void ProgressSpinner::paintSpinner(QPainter& painter, QRectF rect, double scale, int step, QColor color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    const double outer = 14 * scale;
    const double inner = 7 * scale;
    for (int i = 0; i < 8; ++i) {
        // The spokes stand 45 degrees apart. As y grows downwards, a larger step turns them
        // clockwise; at step 2 spoke 0 points straight down.
        const double angle = (i + step) * M_PI / 4;
        // Opacity climbs from 0.25 at spoke 0 to 1 at spoke 7, so the brightest spoke leads the
        // turn. The line is 2.1 wide at scale 0.7 and never thinner than 1.
        QPen pen(withAlpha(color, 0.25 + 0.75 * (i / 7.0)), std::max(1.0, 3 * scale), Qt::SolidLine,
                 Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(inner * std::cos(angle), inner * std::sin(angle)),
                         QPointF(outer * std::cos(angle), outer * std::sin(angle)));
    }
    painter.restore();
}

void ProgressSpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintSpinner(painter, rect(), m_scale, m_step, palette().color(QPalette::WindowText));
}

void ProgressSpinner::showEvent(QShowEvent*)
{
    // The test keeps a second show from starting another timer and losing the first one's id.
    // Eight steps of 100 ms make a full turn in 0.8 s.
    if (!m_timer)
        m_timer = startTimer(100);
}

void ProgressSpinner::hideEvent(QHideEvent*)
{
    if (m_timer)
        killTimer(m_timer);
    // Zero stands for no timer, which lets the next show start one; the step is kept, so the turn
    // goes on where it stopped.
    m_timer = 0;
}

void ProgressSpinner::timerEvent(QTimerEvent*)
{
    m_step = (m_step + 1) % 8;
    update();
}

// --- The section ---

TileGridPage::TileGridPage(QWidget* parent) : QWidget(parent), m_self(std::make_shared<TileGridPage*>(this))
{}

TileGridPage::~TileGridPage()
{
    detach();
}

void TileGridPage::detach()
{
    // Calling this twice does no harm, so the base destructor can repeat it after a derived class
    // has done so.
    m_self.reset();
}

void TileGridPage::buildFrame(const Frame& frame, QAbstractItemView* grid)
{
    m_grid = grid;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout();
    header->setContentsMargins(frame.headerMargins);
    auto* title = new QLabel(frame.title, this);
    title->setFont(fontOf(13, QFont::DemiBold));
    header->addWidget(title);
    header->addStretch(1);
    m_refresh = headerButton(IconCatalogue::icon(QStringLiteral("arrow.clockwise")), tr("Refresh"), this);
    m_folder = headerButton(IconCatalogue::icon(QStringLiteral("folder")), tr("Open Folder"), this);
    m_deleteAll = headerButton(IconCatalogue::tinted(QStringLiteral("trash"), QColor(255, 59, 48)),
                               tr("Delete All"), this);
    header->addWidget(m_refresh);
    header->addWidget(m_folder);
    header->addWidget(m_deleteAll);
    column->addLayout(header);

    m_pages = new QStackedWidget(this);
    auto* loading = new QWidget(m_pages);
    loading->setObjectName(QStringLiteral("loading"));
    loading->setFixedHeight(200);
    auto* loadingColumn = new QVBoxLayout(loading);
    loadingColumn->addStretch(1);
    loadingColumn->addWidget(new ProgressSpinner(0.7, loading), 0, Qt::AlignCenter);
    loadingColumn->addStretch(1);

    // The stack becomes the grid's parent and so deletes it with the section.
    grid->setParent(m_pages);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setMaximumHeight(600);

    auto* empty = new QWidget(m_pages);
    empty->setObjectName(QStringLiteral("empty"));
    empty->setFixedHeight(200);
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setSpacing(8);
    emptyColumn->addStretch(1);
    auto* symbol = new QLabel(empty);
    symbol->setPixmap(IconCatalogue::tinted(frame.emptySymbol, Qt::gray, 64).pixmap(32, 32));
    symbol->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(symbol);
    auto* message = new QLabel(frame.emptyMessage, empty);
    message->setFont(fontOf(11, QFont::Normal));
    message->setForegroundRole(QPalette::PlaceholderText);
    message->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(message);
    emptyColumn->addStretch(1);

    // The order fixes the indexes 0, 1 and 2 that showPage() selects, while page() reports the
    // object names set above.
    m_pages->addWidget(loading);
    m_pages->addWidget(grid);
    m_pages->addWidget(empty);
    column->addWidget(m_pages, 1);
}

QString TileGridPage::page() const
{
    return m_pages->currentWidget()->objectName();
}

bool TileGridPage::deleteAllShown() const
{
    // Asks for the button's own hidden flag, because isVisible() would also be false while the
    // section itself is not on screen.
    return !m_deleteAll->isHidden();
}

void TileGridPage::showPage(bool loading, bool anyTiles)
{
    // The button follows the tiles alone, so it stays during a reload that still has tiles,
    // although the loading page is up.
    m_deleteAll->setVisible(anyTiles);
    m_pages->setCurrentIndex(loading ? 0 : anyTiles ? 1 : 2);
}

void TileGridPage::setHoveredUrl(const QString& url)
{
    // Pointer moves within one tile end here without a repaint.
    if (url == m_hoveredUrl)
        return;
    m_hoveredUrl = url;
    repaintTiles();
}

void TileGridPage::repaintTiles()
{
    // An item view paints its tiles on the viewport, so updating the view itself would not redraw
    // them.
    m_grid->viewport()->update();
}

void TileGridPage::tieObserver(NotificationCenter& notifications, const QString& name,
                               std::function<void()> observer)
{
    // The observers that observe() passes in test the weak handle themselves, so a notice that
    // arrives after detach() does nothing.
    m_observations.tie(notifications.observe(name, std::move(observer)));
}
