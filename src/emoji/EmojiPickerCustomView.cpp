/*
 * Lays out, paints and handles the mouse for a grid of emoji in labelled sections. A search term
 * and the history are turned into a cached section list, which sets the widget's height and
 * supplies painting, hit testing and selection. The selection is one index running across all
 * sections, and a commit hands the emoji at that index to the callback and then resets the search.
 * Painting, `indexAtPoint`, `cellOrigin` and `contentHeight` each walk the sections with the same
 * margin, header and cell sizes, so a layout change must be made in all four.
 */
#include "emoji/EmojiPickerCustomView.h"

#include "emoji/EmojiHistoryManager.h"
#include "emoji/EmojiTable.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {

// Rounds up, so a partly filled last row counts as a full one; an empty section has no rows.
int rowsOf(std::size_t count)
{
    return int(std::ceil(float(count) / float(EmojiPickerCustomView::kColumns)));
}

}  // namespace

EmojiPickerCustomView::EmojiPickerCustomView(const EmojiTable& table, const EmojiHistoryManager& history,
                                             QWidget* parent)
    : QWidget(parent), m_table(table), m_history(history)
{
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // not select.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_emojiFont.setFamilies({QStringLiteral("Noto Color Emoji"), font().family()});
    m_emojiFont.setPixelSize(29);
    m_headerFont = font();
    m_headerFont.setPixelSize(12);
    m_headerFont.setWeight(QFont::DemiBold);
    // The limit is in bytes, 24 MiB, to match the cost `glyph` gives each pixmap.
    m_glyphs.setMaxCost(24 * 1024 * 1024);
    rebuild();
}

void EmojiPickerCustomView::setSearchTerm(const QString& term)
{
    m_searchTerm = term;
    refresh();
}

void EmojiPickerCustomView::refresh()
{
    // The old index refers to the previous list, so the selection goes back to the first emoji
    // before the new list is built.
    m_selected = 0;
    rebuild();
    scrollToVisible(QRect(0, 0, 1, 1), true);
    update();
}

void EmojiPickerCustomView::rebuild()
{
    m_filterCache = buildEmojiCache(m_searchTerm, m_table, m_history.load());
    // The surrounding scroll area takes its range from this widget's size, so the height must
    // follow each new list.
    resize(width(), contentHeight(*m_filterCache));
}

std::vector<Emoji> EmojiPickerCustomView::shownEmojis()
{
    // Only the search term is compared here. A change in the history alone goes unnoticed until
    // `refresh` or another rebuild.
    if (!m_filterCache || m_filterCache->searchTerm != m_searchTerm)
        rebuild();
    return m_filterCache->allEmojis();
}

void EmojiPickerCustomView::select(qsizetype index)
{
    if (!m_filterCache || m_filterCache->totalEmojiCount == 0)
        return;
    const qsizetype total = m_filterCache->totalEmojiCount;
    // The index wraps at both ends. C++ keeps the sign of the remainder, hence the correction:
    // with 10 emoji, 10 becomes 0, and -1 stays -1 and then becomes 9.
    index %= total;
    if (index < 0)
        index += total;
    if (index == m_selected)
        return;
    const QRect old = cellRect(m_selected);
    m_selected = index;
    // Only the old and the new cell, each with a 5 pixel border, are repainted, not the whole
    // grid.
    if (!old.isNull())
        update(old.adjusted(-5, -5, 5, 5));
    const QRect now = cellRect(m_selected);
    if (now.isNull())
        return;
    update(now.adjusted(-5, -5, 5, 5));
    scrollToVisible(now, false);
}

void EmojiPickerCustomView::commitSelection()
{
    const std::vector<Emoji> list = shownEmojis();
    if (list.empty() || m_selected >= qsizetype(list.size()))
        return;
    // The emoji is copied out before the callbacks run, so it stays valid if they rebuild the
    // cache.
    const Emoji chosen = list[std::size_t(m_selected)];
    if (onCommit)
        onCommit(chosen);
    if (onClear)
        onClear();
    // Resetting comes last because it reloads the history: an emoji that `onCommit` stored there
    // is then picked up. It also returns the selection and the scroll position to the start.
    setSearchTerm(QString());
}

// Walks down the sections until one contains the point. Margins, headers and the empty cells after
// a section's last emoji give no index.
std::optional<qsizetype> EmojiPickerCustomView::indexAtPoint(const EmojiCache& cache, QPointF point)
{
    double top = kMargin;
    for (const EmojiSection& section : cache.sections) {
        const int rows = rowsOf(section.emojis.size());
        const double gridTop = top + kHeader;
        if (point.y() >= top && point.y() < gridTop)
            return std::nullopt;
        if (point.y() >= gridTop && point.y() < gridTop + kCell * rows) {
            const int x = int(point.x()) - kMargin;
            if (x < 0 || x >= kCell * kColumns)
                return std::nullopt;
            // Column plus full rows above: a point 2.5 cells across and 1.2 cells down lies in
            // column 2 of row 1, so k is kColumns + 2.
            const qsizetype k = x / kCell + kColumns * (int(point.y() - gridTop) / kCell);
            if (k >= qsizetype(section.emojis.size()))
                return std::nullopt;
            return section.startIndex + k;
        }
        top = gridTop + kCell * rows;
    }
    return std::nullopt;
}

std::optional<QPoint> EmojiPickerCustomView::cellOrigin(const EmojiCache& cache, qsizetype index)
{
    int top = kMargin;
    for (const EmojiSection& section : cache.sections) {
        const qsizetype n = qsizetype(section.emojis.size());
        // `startIndex` turns the overall index into a position within the section.
        // `commitSelection` uses the same overall index on `allEmojis`, so the two orders must
        // agree.
        if (index >= section.startIndex && index < section.startIndex + n) {
            const qsizetype k = index - section.startIndex;
            return QPoint(kMargin + kCell * int(k % kColumns), top + kHeader + kCell * int(k / kColumns));
        }
        top += kHeader + kCell * rowsOf(section.emojis.size());
    }
    return std::nullopt;
}

int EmojiPickerCustomView::contentHeight(const EmojiCache& cache)
{
    int height = 2 * kMargin;
    for (const EmojiSection& section : cache.sections)
        height += kHeader + kCell * rowsOf(section.emojis.size());
    return height;
}

// Gives a null rectangle when there is no cache or no such index; `select` relies on that to skip
// repainting and scrolling.
QRect EmojiPickerCustomView::cellRect(qsizetype index) const
{
    if (!m_filterCache)
        return {};
    const std::optional<QPoint> origin = cellOrigin(*m_filterCache, index);
    return origin ? QRect(*origin, QSize(kCell, kCell)) : QRect();
}

void EmojiPickerCustomView::scrollToVisible(const QRect& rect, bool top)
{
    // The grid is the document of a scroll area: viewport, then the area.
    QWidget* viewport = parentWidget();
    auto* area = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    if (!area)
        return;
    // Half the size as margin around the centre asks for the whole cell to be visible, not just
    // its middle.
    if (top)
        area->verticalScrollBar()->setValue(0);
    else
        area->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2, rect.height() / 2);
}

void EmojiPickerCustomView::paintEvent(QPaintEvent* event)
{
    if (!m_filterCache || m_filterCache->sections.empty())
        return;
    // The `isDark` callback decides when it is set; otherwise the lightness of the window colour
    // does.
    const bool dark = isDark ? isDark() : palette().color(QPalette::Window).lightness() < 128;
    QColor header = dark ? QColor(Qt::white) : palette().color(QPalette::WindowText);
    header.setAlphaF(0.7f);
    const QColor selection = dark ? QColor(Qt::white) : QColor(Qt::black);
    const QRect dirty = event->rect();

    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    int top = kMargin;
    for (const EmojiSection& section : m_filterCache->sections) {
        const QRect headerRect(kMargin, top, width() - 2 * kMargin, kHeader);
        if (headerRect.intersects(dirty)) {
            painter.setFont(m_headerFont);
            painter.setPen(header);
            painter.drawText(headerRect.adjusted(0, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, section.label);
        }
        const int gridTop = top + kHeader;
        const int rows = rowsOf(section.emojis.size());
        // Only the rows that meet the dirty rectangle.
        const int firstRow = std::max(0, (dirty.top() - gridTop) / kCell);
        // Division truncates toward zero, so a dirty area ending just above the grid still gives
        // row 0; the intersection test below drops it. An area below the section makes the first
        // row larger than the last, and the loop does not run.
        const int lastRow = std::min(rows - 1, (dirty.bottom() - gridTop) / kCell);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const std::size_t k = std::size_t(row * kColumns + column);
                if (k >= section.emojis.size())
                    break;
                const QRect cell(kMargin + kCell * column, gridTop + kCell * row, kCell, kCell);
                if (!cell.intersects(dirty))
                    continue;
                painter.drawPixmap(cell.topLeft(),
                                   glyph(section.emojis[k].character, painter.device()->devicePixelRatioF()));
                if (section.startIndex + qsizetype(k) == m_selected) {
                    painter.setPen(QPen(selection, 1));
                    painter.setBrush(Qt::NoBrush);
                    // Drawn after the glyph so that it stays on top. The half-pixel inset centres
                    // the one-pixel line on the cell's outermost pixels, keeping it inside the
                    // cell.
                    painter.drawRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5));
                }
            }
        }
        top = gridTop + kCell * rows;
    }
}

const QPixmap& EmojiPickerCustomView::glyph(const QString& character, qreal ratio)
{
    // A glyph the colour font lacks is drawn in the text colour, which follows the appearance.
    const QColor ink = palette().color(QPalette::WindowText);
    // Everything that changes the pixels is in the key, so a new screen ratio or text colour
    // misses the cache and draws afresh.
    const QString key =
        character + QChar(u'@') + QString::number(ratio) + QChar(u'@') + ink.name(QColor::HexArgb);
    if (const QPixmap* cached = m_glyphs.object(key))
        return *cached;
    // Shaping and scaling a colour glyph costs far more than copying its pixels: each emoji is
    // drawn once per pixel ratio. A sequence the font cannot join is drawn as its parts, which
    // stay inside the cell.
    auto* pixmap = new QPixmap(QSize(kCell, kCell) * ratio);
    // Set before painting, so the drawing below can use logical units: at ratio 2 the pixmap has 2
    // × kCell pixels a side, yet the text rectangle stays kCell wide.
    pixmap->setDevicePixelRatio(ratio);
    pixmap->fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixmap is handed to the cache.
        QPainter painter(pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setFont(m_emojiFont);
        painter.setPen(ink);
        painter.drawText(QRect(0, 0, kCell, kCell), Qt::AlignCenter, character);
    }
    const int cost = pixmap->width() * pixmap->height() * 4;
    m_glyphs.insert(key, pixmap, cost);
    // The cache owns the pixmap and may delete it when a later insertion needs room, so the
    // reference is for immediate use only.
    return *m_glyphs.object(key);
}

void EmojiPickerCustomView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_filterCache)
        return;
    if (const std::optional<qsizetype> index = indexAtPoint(*m_filterCache, event->position()))
        select(*index);
}

void EmojiPickerCustomView::mousePressEvent(QMouseEvent* event)
{
    // The cell under the click, not only the last hovered one: after a wheel scroll or a key
    // move the two differ. Over a header or outside the grid the selection stays.
    if (m_filterCache) {
        if (const std::optional<qsizetype> index = indexAtPoint(*m_filterCache, event->position()))
            select(*index);
    }
    // The commit does not depend on a hit: a press over a header commits the emoji already
    // selected.
    commitSelection();
}
