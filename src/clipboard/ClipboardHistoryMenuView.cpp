/*
 * Shows the clipboard history as a grid of tiles, in a menu or in the narrower manager window.
 * ClipboardHistoryViewModel holds the items; ClipboardTileModel passes its changes on to the grid,
 * and ClipboardTileDelegate paints each item. The grid turns mouse positions into
 * hoveredRowChanged and clicked signals, and the page decides by mode whether a click copies,
 * pastes or deletes. Painting and hit testing share the grid's rectangles, so they agree. Hover
 * and badges go by item url, and the delegate asks the page for both while painting.
 */
#include "clipboard/ClipboardHistoryMenuView.h"

#include "base/NotificationCenter.h"
#include "clipboard/ClipboardHistoryTracker.h"
#include "platform/workspace/Workspace.h"
#include "screenshots/gallery/ScreenshotMenuGalleryView.h"
#include "screenshots/gallery/TilePainting.h"
#include "ui/kit/IconCatalogue.h"
#include "ui/kit/TintedBlur.h"

#include <QAbstractListModel>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

using namespace TilePainting;

namespace {

constexpr int kPadding = 4;
constexpr int kRowSpacing = 8;

// Sizes for one mode. metricsOf() fills it by position, so the order of the fields must match both
// lists there.
struct Metrics {
    QSize content;
    int columnMinimum;
    int columnSpacing;
    int button;       // side of the tile's buttons
    int hintSize;     // "Tap to …"
    int previewSize;  // text previews
    int nameSize;     // file names under icons
    int iconSide;
    int docSide;
};

Metrics metricsOf(ClipboardViewMode mode)
{
    if (mode == ClipboardViewMode::menu)
        return {QSize(145, 80), 145, 12, 18, 10, 10, 9, 48, 32};
    return {QSize(85, 55), 85, 8, 16, 9, 8, 7, 32, 24};
}

}  // namespace

// Wraps the history model's list without copying it: rows are counted from the live items, and
// data() stays empty because the delegate takes whole items through item().
class ClipboardTileModel : public QAbstractListModel {
public:
    ClipboardTileModel(ClipboardHistoryViewModel& model, QObject* parent)
        : QAbstractListModel(parent), m_model(model)
    {
        connect(&model, &ClipboardHistoryViewModel::itemsChanged, this, [this] {
            // The handler takes no rows from the signal, so it resets the whole model: the view
            // drops its indexes and counts the rows again.
            beginResetModel();
            endResetModel();
        });
        connect(&model, &ClipboardHistoryViewModel::thumbnailChanged, this,
                [this](int row) { emit dataChanged(index(row), index(row)); });
    }
    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(m_model.items().size());
    }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    // Null for a row out of range, including the -1 that the grid sends for no tile. The pointer
    // leads into the history model's list, so a caller that may change the list copies what it
    // needs first, as deleteItem() does.
    const ClipboardItem* item(int row) const
    {
        return row >= 0 && row < m_model.items().size() ? &m_model.items()[row] : nullptr;
    }

private:
    ClipboardHistoryViewModel& m_model;
};

namespace {

// Holds only references: mode, hover and badge are read anew at each paint, so a repaint is enough
// to show a change.
class ClipboardTileDelegate : public QStyledItemDelegate {
public:
    ClipboardTileDelegate(ClipboardTileModel& tiles, ClipboardHistoryMenuView& view)
        : QStyledItemDelegate(&view), m_tiles(tiles), m_view(view)
    {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return m_view.grid().contentSize() + QSize(2 * kPadding, 2 * kPadding);
    }

    // Paints from back to front: hover background, item content, hover overlay with its buttons,
    // badge, outline. The overlay and the badge never show together.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const ClipboardTileGrid& grid = m_view.grid();
        const Metrics metrics = metricsOf(grid.mode());
        const bool menu = grid.mode() == ClipboardViewMode::menu;
        const ClipboardItem* item = m_tiles.item(index.row());
        if (!item)
            return;
        const QPalette& palette = option.palette;
        const bool hovered = m_view.isHovered(item->url);
        const ClipboardHistoryMenuView::Badge badge = m_view.badge(item->url);
        const QRect content = grid.contentRect(option.rect);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Drawn before the clip is set, since it reaches kPadding beyond the content on each side.
        if (hovered) {
            painter->fillPath(rounded(content.adjusted(-kPadding, -kPadding, kPadding, kPadding), 4),
                              TintedBlur::composite(VisualEffectMaterial::HudWindow,
                                                    VisualEffectBlendingMode::BehindWindow,
                                                    TintedBlur::blurTint(palette), 0.6, palette));
        }
        const QPainterPath clip = rounded(content, 4);
        painter->save();
        painter->setClipPath(clip);
        const QColor sidebar =
            TintedBlur::composite(VisualEffectMaterial::Sidebar, VisualEffectBlendingMode::BehindWindow,
                                  TintedBlur::blurTint(palette), 0.6, palette);
        paintContent(*painter, *item, content, sidebar, palette, metrics);
        // The page's click handler repeats this condition; change both together, or a button that
        // is not painted would act.
        if (hovered && badge == ClipboardHistoryMenuView::Badge::none) {
            painter->fillRect(content, withAlpha(Qt::black, 0.5));
            painter->setPen(Qt::white);
            painter->setFont(fontOf(metrics.hintSize, QFont::DemiBold));
            painter->drawText(content, Qt::AlignCenter,
                              menu ? QObject::tr("Click to copy") : QObject::tr("Click to paste"));
            const QRect button = grid.deleteRect(option.rect);
            painter->fillPath(rounded(button, 3), withAlpha(QColor(255, 59, 48), menu ? 0.7 : 0.8));
            IconCatalogue::tinted(QStringLiteral("trash"), Qt::white, 24)
                .paint(painter, button.adjusted(4, 4, -4, -4));
            // In the menu a click on the tile already copies, so only the manager, where it
            // pastes, gets a copy button.
            if (!menu) {
                const QRect copy = grid.copyRect(option.rect);
                painter->fillPath(rounded(copy, 3), withAlpha(QColor(0, 122, 255), 0.8));
                IconCatalogue::tinted(QStringLiteral("doc.on.doc"), Qt::white, 24)
                    .paint(painter, copy.adjusted(4, 4, -4, -4));
            }
        }
        if (badge != ClipboardHistoryMenuView::Badge::none) {
            const bool copied = badge == ClipboardHistoryMenuView::Badge::copied;
            const QString text = copied ? QObject::tr("Copied") : QObject::tr("Copy failed");
            const QFont font = fontOf(10, QFont::DemiBold);
            const QSize size(QFontMetrics(font).horizontalAdvance(text) + 12,
                             QFontMetrics(font).height() + 6);
            // Centred across the tile, its lower edge 4 pixels above the content's.
            // QRect::bottom() is top + height - 1, hence the + 1: in content 80 high from 0, a
            // badge 20 high starts at 56.
            const QRect rect(content.center().x() - size.width() / 2,
                             content.bottom() + 1 - 4 - size.height(), size.width(), size.height());
            painter->fillPath(rounded(rect, 4),
                              withAlpha(copied ? QColor(52, 199, 89) : QColor(255, 59, 48), 0.8));
            painter->setPen(Qt::white);
            painter->setFont(font);
            painter->drawText(rect, Qt::AlignCenter, text);
        }
        // Ends the clip first: the outline runs along the clip path, so the outer half of its
        // width would be cut off.
        painter->restore();
        painter->setPen(QPen(withAlpha(QColor(0, 122, 255), 0.6), 0.5));
        painter->drawPath(clip);
        painter->restore();
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        const ClipboardItem* item = m_tiles.item(index.row());
        const ClipboardTileGrid& grid = m_view.grid();
        if (item && m_view.isHovered(item->url) && grid.deleteRect(option.rect).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), QObject::tr("Delete"), view);
            return true;
        }
        if (item && m_view.isHovered(item->url) && grid.mode() == ClipboardViewMode::manager &&
            grid.copyRect(option.rect).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), QObject::tr("Copy"), view);
            return true;
        }
        QToolTip::hideText();
        return true;
    }

private:
    void paintContent(QPainter& painter, const ClipboardItem& item, const QRect& content,
                      const QColor& sidebar, const QPalette& palette, const Metrics& metrics) const
    {
        switch (item.type) {
        case ClipboardItemType::text:
            if (!item.textPreview)
                return;
            painter.fillRect(content, sidebar);
            painter.setPen(primaryTextOn(sidebar, palette));
            painter.setFont(fontOf(metrics.previewSize, QFont::Normal));
            {
                // Lines break between words, and inside a word longer than the tile is wide;
                // whatever does not fit is cut at the tile's edge.
                const int inset = metrics.previewSize == 10 ? 6 : 4;
                // The inset is 6 in the menu, whose preview size is 10, and 4 in the manager. A
                // menu tile of 145 by 80 leaves 133 by 68 for the text.
                QRect text = content.adjusted(inset, inset, -inset, -inset);
                // Whole lines only: the last one that fits ends the preview.
                const int lineHeight = painter.fontMetrics().lineSpacing();
                // Rounds the height down to whole lines: 68 pixels with a 15-pixel line give 4
                // lines, so 60 pixels. One line is kept even when it is taller than the space.
                text.setHeight(std::max(1, text.height() / lineHeight) * lineHeight);
                QTextOption wrapping(Qt::AlignLeft | Qt::AlignTop);
                wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                painter.save();
                // Intersects, because replacing the clip would lose the tile's rounded corners.
                painter.setClipRect(text, Qt::IntersectClip);
                painter.drawText(QRectF(text), *item.textPreview, wrapping);
                painter.restore();
            }
            return;
        case ClipboardItemType::image:
            painter.fillRect(content, sidebar);
            if (item.thumbnail && !item.thumbnail->isNull()) {
                // The whole image is shown in proportion: 1600 by 800 in a 145 by 80 tile becomes
                // 145 by 72, with the sidebar colour left above and below.
                const QSize fitted = item.thumbnail->size().scaled(content.size(), Qt::KeepAspectRatio);
                QRect target(QPoint(0, 0), fitted);
                target.moveCenter(content.center());
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(target, *item.thumbnail);
            } else {
                // Placeholder until the thumbnail arrives: thumbnailChanged then makes the tile
                // model report the row as changed, which paints the tile again.
                painter.fillRect(content, withAlpha(Qt::gray, 0.2));
                ProgressSpinner::paintSpinner(painter, content, 0.5, 0, palette.color(QPalette::WindowText));
                // Asks for the thumbnail from the event loop instead of from inside paint(), where
                // the request could change the model being painted. By the time the call runs the
                // view may be gone, hence the QPointer, and the list may have changed, hence the
                // lookup by url. Several paints may queue this call, so the thumbnail is tested
                // again before it is requested.
                QMetaObject::invokeMethod(
                    &m_view,
                    [view = QPointer<ClipboardHistoryMenuView>(&m_view), url = item.url] {
                        if (!view)
                            return;
                        for (const ClipboardItem& current : view->viewModel().items()) {
                            if (current.url == url) {
                                if (!current.thumbnail)
                                    view->viewModel().requestThumbnail(url);
                                break;
                            }
                        }
                    },
                    Qt::QueuedConnection);
            }
            return;
        case ClipboardItemType::file: {
            painter.fillRect(content, sidebar);
            const QStringList files = item.fileURLs.value_or(QStringList());
            static QFileIconProvider icons;
            const QColor secondary = palette.color(QPalette::PlaceholderText);
            if (files.isEmpty()) {
                const int side = metrics.docSide;
                IconCatalogue::tinted(QStringLiteral("doc"), secondary, 64)
                    .paint(&painter, QRect(content.center() - QPoint(side / 2, side / 2), QSize(side, side)));
                return;
            }
            const int side = metrics.iconSide;
            // The icon and a 16-pixel strip for the label are centred together: in the menu's 80
            // pixels a 48-pixel icon starts (80 - 48 - 16) / 2 = 8 below the top.
            const QRect icon(content.center().x() - side / 2,
                             content.top() + (content.height() - side - 16) / 2, side, side);
            icons.icon(QFileInfo(files.front())).paint(&painter, icon);
            painter.setPen(secondary);
            painter.setFont(fontOf(metrics.nameSize, QFont::Normal));
            const QString label = files.size() == 1 ? QFileInfo(files.front()).fileName()
                                                    : QObject::tr("%n files", nullptr, int(files.size()));
            const QRect line(content.left() + 4, icon.bottom() + 3, content.width() - 8,
                             metrics.nameSize + 3);
            painter.drawText(line, Qt::AlignCenter,
                             QFontMetrics(painter.font()).elidedText(label, Qt::ElideMiddle, line.width()));
            return;
        }
        }
    }

    ClipboardTileModel& m_tiles;
    ClipboardHistoryMenuView& m_view;
};

}  // namespace

ClipboardTileGrid::ClipboardTileGrid(ClipboardViewMode mode, QWidget* parent)
    : QListView(parent), m_mode(mode)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, move events come only while a button is held, and the hover would not
    // follow the pointer.
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setViewportMargins(8, 8, 8, 8);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
}

QSize ClipboardTileGrid::contentSize() const
{
    return metricsOf(m_mode).content;
}

// Centred across the cell, which can be wider than the content because layOut() shares the row's
// width among the columns.
QRect ClipboardTileGrid::contentRect(const QRect& cell) const
{
    const QSize size = contentSize();
    return QRect(cell.left() + (cell.width() - size.width()) / 2, cell.top() + kPadding, size.width(),
                 size.height());
}

// In the content's lower right corner, 4 pixels from both edges. In menu content of 145 by 80 at
// (0, 0), the 18-pixel button starts at (123, 58).
QRect ClipboardTileGrid::deleteRect(const QRect& cell) const
{
    const QRect content = contentRect(cell);
    const int side = metricsOf(m_mode).button;
    return QRect(content.right() + 1 - 4 - side, content.bottom() + 1 - 4 - side, side, side);
}

// Left of the delete button with a 3-pixel gap, so the manager's 16-pixel buttons start 19 apart.
// The menu gets a rectangle too, though no such button is painted there, so callers check the
// mode.
QRect ClipboardTileGrid::copyRect(const QRect& cell) const
{
    return deleteRect(cell).translated(-(metricsOf(m_mode).button + 3), 0);
}

void ClipboardTileGrid::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    layOut();
}

void ClipboardTileGrid::layOut()
{
    const Metrics metrics = metricsOf(m_mode);
    // The width the view lays its items out in: it keeps room for a scroll bar that may come.
    const int available =
        std::max(metrics.columnMinimum,
                 maximumViewportSize().width() -
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar()));
    // n columns need n minimum widths and n - 1 spacings, so one spacing is added before dividing.
    // In the menu a width of 460 gives (460 + 12) / (145 + 12) = 3 columns, with cells 460 / 3 =
    // 153 wide and 80 + 8 + 8 = 96 high.
    m_columns =
        std::max(1, (available + metrics.columnSpacing) / (metrics.columnMinimum + metrics.columnSpacing));
    setGridSize(QSize(available / m_columns, metrics.content.height() + 2 * kPadding + kRowSpacing));
}

void ClipboardTileGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    emit hoveredRowChanged(index.isValid() ? index.row() : -1);
}

// Kept from QListView, which would start its own press handling; the click is decided on release.
void ClipboardTileGrid::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ClipboardTileGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    if (event->button() != Qt::LeftButton || !index.isValid())
        return;
    const QRect cell = visualRect(index);
    // Both buttons lie inside the content, so they are tested before it. A release in the cell's
    // margin sends nothing.
    if (deleteRect(cell).contains(point))
        emit clicked(index.row(), Hit::remove);
    else if (m_mode == ClipboardViewMode::manager && copyRect(cell).contains(point))
        emit clicked(index.row(), Hit::copy);
    else if (contentRect(cell).contains(point))
        emit clicked(index.row(), Hit::tile);
}

bool ClipboardTileGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        emit hoveredRowChanged(-1);
    // The viewport narrows without the view resizing when the scroll bar comes.
    if (event->type() == QEvent::Resize)
        layOut();
    return QListView::viewportEvent(event);
}

// The order of setup matters: the view model exists from the initialiser list on, the grid is made
// before the tile model it owns, and both exist before buildFrame() takes the grid and the signals
// are connected. updatePage() comes last, to show the state the model already has.
ClipboardHistoryMenuView::ClipboardHistoryMenuView(ClipboardViewServices& services, ClipboardViewMode mode,
                                                   std::function<void(const ClipboardItem&)> onPaste,
                                                   QWidget* parent)
    : TileGridPage(parent), m_services(services), m_mode(mode), m_onPaste(std::move(onPaste)),
      m_model(std::make_unique<ClipboardHistoryViewModel>(services.modelServices()))
{
    setFixedWidth(mode == ClipboardViewMode::menu ? 500 : 320);
    m_grid = new ClipboardTileGrid(mode, this);
    m_tiles = new ClipboardTileModel(*m_model, m_grid);
    m_grid->setModel(m_tiles);
    m_grid->setItemDelegate(new ClipboardTileDelegate(*m_tiles, *this));
    buildFrame(
        {.title = tr("Clipboard History"),
         .headerMargins = mode == ClipboardViewMode::menu ? QMargins(12, 8, 12, 8) : QMargins(12, 10, 12, 4),
         .emptySymbol = QStringLiteral("doc.on.clipboard"),
         .emptyMessage = tr("No clipboard history")},
        m_grid);

    connect(refreshButton(), &QToolButton::clicked, this,
            [this] { m_model->reload(reason("refreshButton")); });
    connect(folderButton(), &QToolButton::clicked, this, [this] { openFolder(); });
    connect(deleteAllButton(), &QToolButton::clicked, this, [this] { m_model->deleteAll(); });
    connect(m_model.get(), &ClipboardHistoryViewModel::itemsChanged, this, [this] { updatePage(); });
    connect(m_model.get(), &ClipboardHistoryViewModel::isLoadingChanged, this, [this] { updatePage(); });
    connect(m_grid, &ClipboardTileGrid::hoveredRowChanged, this, [this](int row) { setHoveredRow(row); });
    connect(m_grid, &ClipboardTileGrid::clicked, this, [this](int row, ClipboardTileGrid::Hit hit) {
        const ClipboardItem* item = m_tiles->item(row);
        if (!item)
            return;
        // The buttons act only while they are painted. Otherwise a click in their place counts as
        // one on the tile: in the menu, with "Copied" still showing, a click where the trash was
        // copies again instead of deleting.
        const bool buttons = isHovered(item->url) && badge(item->url) == Badge::none;
        if (hit == ClipboardTileGrid::Hit::remove && buttons)
            deleteItem(row);
        else if (hit == ClipboardTileGrid::Hit::copy && buttons)
            m_model->copyToPasteboard(*item);
        else if (m_mode == ClipboardViewMode::manager)
            pasteItem(row);
        else
            copyItem(row);
    });

    NotificationCenter& notifications = services.notifications;
    observe<ClipboardHistoryMenuView>(
        notifications, ClipboardNotifications::refreshClipboardHistory(),
        [](ClipboardHistoryMenuView& v) { v.m_model->invalidate(v.reason("notification")); });
    if (mode == ClipboardViewMode::menu)
        observeMenu<ClipboardHistoryMenuView>(
            notifications,
            [](ClipboardHistoryMenuView& v) { v.m_model->markShown(QStringLiteral("menu.open")); },
            [](ClipboardHistoryMenuView& v) { v.m_model->markHidden(); });
    updatePage();
}

ClipboardHistoryMenuView::~ClipboardHistoryMenuView()
{
    // Called in the body, because members such as m_model and m_badges are already destroyed when
    // the base class destructor runs.
    detach();
}

void ClipboardHistoryMenuView::updatePage()
{
    showPage(m_model->isLoading(), !m_model->items().isEmpty());
}

QString ClipboardHistoryMenuView::reason(const char* what) const
{
    return (m_mode == ClipboardViewMode::menu ? QStringLiteral("menu.") : QStringLiteral("window.")) +
           QLatin1StringView(what);
}

// The manager window marks its list shown and hidden itself.
void ClipboardHistoryMenuView::showEvent(QShowEvent* event)
{
    TileGridPage::showEvent(event);
    if (m_mode == ClipboardViewMode::menu)
        m_model->markShown(reason("appear"));
}

void ClipboardHistoryMenuView::hideEvent(QHideEvent* event)
{
    TileGridPage::hideEvent(event);
    if (m_mode == ClipboardViewMode::menu)
        m_model->markHidden();
    // A hidden widget may get no leave event, and the hover would then still be there on the next
    // show.
    setHoveredRow(-1);
}

void ClipboardHistoryMenuView::pasteItem(int row)
{
    if (const ClipboardItem* item = m_tiles->item(row)) {
        // The callback gets a copy, because the list may change while it runs.
        const ClipboardItem copy = *item;
        if (m_onPaste)
            m_onPaste(copy);
    }
}

ClipboardHistoryMenuView::Badge ClipboardHistoryMenuView::badge(const QString& url) const
{
    const auto found = m_badges.find(url);
    return found == m_badges.end() ? Badge::none : found->second;
}

void ClipboardHistoryMenuView::setHoveredRow(int row)
{
    // Row -1 has no item and so clears the hover. Going by url instead of row keeps the hover with
    // its item when rows shift.
    const ClipboardItem* item = m_tiles->item(row);
    setHoveredUrl(item ? item->url : QString());
}

void ClipboardHistoryMenuView::copyItem(int row)
{
    const ClipboardItem* item = m_tiles->item(row);
    if (!item)
        return;
    const QString url = item->url;
    // "Copied" only when the item went onto the clipboard.
    m_badges[url] = m_model->copyToPasteboard(*item) ? Badge::copied : Badge::failed;
    repaintTiles();
    // The view may be destroyed before the badge's time is up, so the work reaches it through a
    // weak reference instead of a captured this. Once the entry is erased, a hovered tile shows
    // its buttons again.
    m_services.scheduler.schedule(
        std::chrono::milliseconds(kBadgeMs),
        whileAlive<ClipboardHistoryMenuView>(weakSelf(), [url](ClipboardHistoryMenuView& v) {
            v.m_badges.erase(url);
            v.repaintTiles();
        }));
}

void ClipboardHistoryMenuView::deleteItem(int row)
{
    if (const ClipboardItem* item = m_tiles->item(row)) {
        // A copy, since deleting may take the item out of the list while the reference passed in
        // is still in use.
        const ClipboardItem copy = *item;
        m_model->deleteItem(copy);
    }
}

void ClipboardHistoryMenuView::openFolder()
{
    // The folder is asked for at each click, so the view keeps no path that could go stale.
    m_services.workspace.open(m_services.modelServices().folder());
}
