/*
 * Shows the screenshot list as a grid of painted tiles and turns clicks on them into copying,
 * revealing or deleting. Changes in the view model pass through a small list model to the grid,
 * and the delegate reads the item and its tile state at each paint, asking for a thumbnail when
 * there is none. Painting, tooltips and clicks take their rectangles from the same static
 * functions of the grid, so what is drawn and what reacts stay together. Hover and badges are kept
 * by file path, not by row, and so follow a file when the list is reordered.
 */
#include "screenshots/gallery/ScreenshotMenuGalleryView.h"

#include "actions/imagework/ImageWork.h"
#include "base/MainQueue.h"
#include "base/NotificationCenter.h"
#include "config/preferences/PreferenceKeys.h"
#include "platform/workspace/Workspace.h"
#include "screenshots/gallery/TilePainting.h"
#include "ui/kit/IconCatalogue.h"
#include "ui/kit/TintedBlur.h"

#include <QAbstractListModel>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollBar>
#include <QThreadPool>
#include <QToolButton>
#include <QToolTip>

using namespace std::chrono_literals;

using namespace TilePainting;

namespace {

constexpr int kPictureWidth = 90;
constexpr int kPictureHeight = 60;
constexpr int kTilePadding = 4;
// Two lines of the 9-pixel caption font.
constexpr int kNameHeight = 24;
// This gives 90 + 2 × 4 = 98. It must not exceed kColumnMinimum, the narrowest cell that layOut
// makes, or neighbouring tiles would overlap.
constexpr int kTileWidth = kPictureWidth + 2 * kTilePadding;
// From top to bottom: 4 + 60 + 4 + 24 + 4 = 96.
constexpr int kTileHeight = kTilePadding + kPictureHeight + kTilePadding + kNameHeight + kTilePadding;
constexpr int kColumnMinimum = 100;
constexpr int kColumnSpacing = 8;
constexpr int kRowSpacing = 8;
constexpr int kGridPadding = 8;
constexpr int kButtonSide = 18;

}  // namespace

// Makes a caption of two lines, date over time, for names with a timestamp, and a single line for
// others. "Shot_2024-05-01_10.20.30.png" becomes "2024-05-01" over "10.20.30"; the text before the
// date is dropped.
QString galleryTileCaption(const QString& fileName, const QFontMetrics& metrics, int width)
{
    const QString base = QFileInfo(fileName).completeBaseName();
    // The pattern is not tied to the start of the name, and its last group takes whatever follows
    // the time, so a suffix such as " (2)" stays visible on the second line. Being static, it is
    // compiled once.
    static const QRegularExpression stamp(
        QStringLiteral(R"((\d{4}-\d{2}-\d{2})[ _T](\d{2}[.:]\d{2}[.:]\d{2})(.*)$)"));
    const QRegularExpressionMatch match = stamp.match(base);
    // A name such as ".png" has an empty base, so the whole file name stands in for it.
    if (!match.hasMatch())
        return metrics.elidedText(base.isEmpty() ? fileName : base, Qt::ElideMiddle, width);
    return metrics.elidedText(match.captured(1), Qt::ElideMiddle, width) + QLatin1Char('\n') +
           metrics.elidedText(match.captured(2) + match.captured(3), Qt::ElideMiddle, width);
}

ScreenshotGalleryViewModel::Services GalleryServices::modelServices() const
{
    // The lambda captures the store itself, not this struct, so the store has to outlive the
    // models. The preference is read at each reload, which lets a changed folder take effect
    // without a new model.
    PreferenceStore* store = &preferences;
    return ScreenshotGalleryViewModel::Services{
        .folderPreference = [store] { return store->value(PreferenceKeys::screenshotFolderPath); },
        .loader = loader,
        .clock = scheduler,
        .log = log,
        .remove = remove,
        .birthTime = birthTime,
        .background =
            background ? background : ScreenshotGalleryViewModel::Runner([](std::function<void()> work) {
                QThreadPool::globalInstance()->start(std::move(work));
            }),
        .main = main ? main : ScreenshotGalleryViewModel::Runner([](std::function<void()> work) {
            MainQueue::async(std::move(work));
        }),
    };
}

// --- The list model and the tile delegate ---

class GalleryTileModel : public QAbstractListModel {
public:
    explicit GalleryTileModel(ScreenshotGalleryViewModel& model, QObject* parent)
        : QAbstractListModel(parent), m_model(model)
    {
        // The paths are remembered to tell a changed list from one with merely new contents. When
        // the same paths come back in the same order, a data change repaints the tiles without a
        // reset, which would discard the view's state.
        m_urls = urls();
        connect(&model, &ScreenshotGalleryViewModel::screenshotsChanged, this, [this] {
            const QStringList now = urls();
            if (now == m_urls) {
                if (!now.isEmpty())
                    emit dataChanged(index(0), index(int(now.size()) - 1));
                return;
            }
            beginResetModel();
            // The remembered paths, and with them the row count, change only between the begin and
            // end of the reset, as Qt requires, although the view model has already replaced its
            // own list.
            m_urls = now;
            endResetModel();
        });
        connect(&model, &ScreenshotGalleryViewModel::thumbnailChanged, this,
                [this](int row) { emit dataChanged(index(row), index(row)); });
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // A flat list has no children, so a valid parent has no rows.
        return parent.isValid() ? 0 : int(m_urls.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the name is offered through the model's roles; the delegate gets everything else
        // from item(). The row is checked against the view model's list, which may already be
        // shorter than the remembered one.
        if (role == Qt::DisplayRole && index.row() < m_model.screenshots().size())
            return m_model.screenshots()[index.row()].name;
        return {};
    }
    // Returns a pointer into the view model's list, or null for a row outside it, including the -1
    // used for no row. The pointer holds only until that list changes, so callers whose work goes
    // on later copy what they need.
    const ScreenshotItem* item(int row) const
    {
        return row >= 0 && row < m_model.screenshots().size() ? &m_model.screenshots()[row] : nullptr;
    }

private:
    QStringList urls() const
    {
        QStringList out;
        out.reserve(m_model.screenshots().size());
        for (const ScreenshotItem& item : m_model.screenshots())
            out.append(item.url);
        return out;
    }

    ScreenshotGalleryViewModel& m_model;
    QStringList m_urls;
};

class GalleryTileDelegate : public QStyledItemDelegate {
public:
    GalleryTileDelegate(GalleryTileModel& tiles, ScreenshotMenuGalleryView& view)
        : QStyledItemDelegate(&view), m_tiles(tiles), m_view(view)
    {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {kTileWidth, kTileHeight};
    }

    // Paints from the back to the front: hover tile, picture or spinner, hover layers or badge,
    // then the border and the name.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const ScreenshotItem* item = m_tiles.item(index.row());
        if (!item)
            return;
        const TileState state = m_view.tileState(item->url);
        const QRect cell = option.rect;
        const QPalette& palette = option.palette;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);

        const QRect tile = GalleryTileGrid::tileRect(cell);
        // The colour is also needed further down, where the name's text colour is chosen to suit
        // it.
        const QColor hover =
            TintedBlur::composite(VisualEffectMaterial::HudWindow, VisualEffectBlendingMode::BehindWindow,
                                  TintedBlur::blurTint(palette), 0.6, palette);
        if (state.hovered)
            painter->fillPath(rounded(tile, 4), hover);

        const QRect picture = GalleryTileGrid::pictureRect(cell);
        const QPainterPath clip = rounded(picture, 4);
        // This inner save limits the rounded clip to the picture and what lies over it; the
        // matching restore comes before the border and the name, which must not be clipped.
        painter->save();
        painter->setClipPath(clip);
        painter->fillRect(picture, TintedBlur::composite(VisualEffectMaterial::Sidebar,
                                                         VisualEffectBlendingMode::BehindWindow,
                                                         TintedBlur::blurTint(palette), 0.6, palette));
        if (item->thumbnail && !item->thumbnail->isNull()) {
            const QImage& image = *item->thumbnail;
            // A 1920 × 1080 image fits into 90 × 60 as 90 × 50, and the sidebar colour filled in
            // before shows as bands above and below.
            const QSize fitted = image.size().scaled(picture.size(), Qt::KeepAspectRatio);
            QRect target(QPoint(0, 0), fitted);
            target.moveCenter(picture.center());
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(target, image);
        } else {
            painter->fillRect(picture, withAlpha(Qt::gray, 0.2));
            ProgressSpinner::paintSpinner(*painter, picture, 0.5, 0, palette.color(QPalette::WindowText));
            // The request is queued so that it runs after the painting; an answer arriving at once
            // would otherwise change the model in the middle of a paint.
            QMetaObject::invokeMethod(
                &m_view,
                [view = QPointer<ScreenshotMenuGalleryView>(&m_view), url = item->url] {
                    // The view may be gone by the time the queued call runs.
                    if (!view)
                        return;
                    const QList<ScreenshotItem>& items = view->viewModel().screenshots();
                    // The file is looked up again by path, since the list may have changed after
                    // the paint. One that has left the list, or has got its thumbnail meanwhile,
                    // is not requested.
                    for (const ScreenshotItem& current : items) {
                        if (current.url == url && !current.thumbnail)
                            view->viewModel().requestThumbnail(url);
                        if (current.url == url)
                            break;
                    }
                },
                Qt::QueuedConnection);
        }
        // A badge takes the place of the hover layers and both buttons. The tooltip and click code
        // repeat this same test, and all three have to agree, or a button could react while it is
        // not drawn.
        const bool hoverLayers = state.hovered && state.badge == TileState::Badge::none;
        if (hoverLayers) {
            painter->fillRect(picture, withAlpha(Qt::black, 0.5));
            painter->setPen(Qt::white);
            painter->setFont(fontOf(10, QFont::DemiBold));
            painter->drawText(picture, Qt::AlignCenter, QObject::tr("Click to copy"));
            paintButton(*painter, GalleryTileGrid::revealRect(cell), QStringLiteral("folder"),
                        withAlpha(Qt::black, 0.5));
            paintButton(*painter, GalleryTileGrid::deleteRect(cell), QStringLiteral("trash"),
                        withAlpha(QColor(255, 59, 48), 0.7));
        }
        if (state.badge != TileState::Badge::none) {
            const bool copied = state.badge == TileState::Badge::copied;
            const QString text = copied ? QObject::tr("Copied") : QObject::tr("Copy failed");
            const QFont font = fontOf(10, QFont::DemiBold);
            const QFontMetrics metrics(font);
            const QSize size(metrics.horizontalAdvance(text) + 12, metrics.height() + 6);
            // QRect::bottom() is the last row inside the rectangle, hence the + 1. For a picture
            // over rows 4 to 63 and a badge 20 high, the top is 63 - 4 - 20 + 1 = 40, so the badge
            // ends at row 59 and leaves 4 rows free.
            const QRect badge(picture.center().x() - size.width() / 2,
                              picture.bottom() - 4 - size.height() + 1, size.width(), size.height());
            painter->fillPath(rounded(badge, 4),
                              withAlpha(copied ? QColor(52, 199, 89) : QColor(255, 59, 48), 0.8));
            painter->setPen(Qt::white);
            painter->setFont(font);
            painter->drawText(badge, Qt::AlignCenter, text);
        }
        painter->restore();
        // Drawn after the clip is lifted, so the outer half of the line is not cut away.
        painter->setPen(QPen(withAlpha(QColor(0, 122, 255), 0.6), 0.5));
        painter->drawPath(clip);

        // Adding 1 to bottom() gives the first row below the picture, and the name starts one
        // padding further down.
        const QRect name(picture.left(), picture.bottom() + 1 + kTilePadding, kPictureWidth, kNameHeight);
        const QFont nameFont = fontOf(9, QFont::Normal);
        painter->setFont(nameFont);
        painter->setPen(state.hovered ? primaryTextOn(hover, palette) : palette.color(QPalette::Text));
        painter->drawText(name, Qt::AlignHCenter | Qt::AlignTop,
                          galleryTileCaption(item->name, QFontMetrics(nameFont), kPictureWidth));
        painter->restore();
    }

    // Gives each button its own tooltip although neither is a widget. Elsewhere on a tile it hides
    // any tooltip still showing and counts the event as handled.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        const ScreenshotItem* item = m_tiles.item(index.row());
        if (!item || event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const TileState state = m_view.tileState(item->url);
        // Uses the paint's condition, so a button hidden by a badge, or on a tile that is not
        // hovered, has no tooltip.
        const bool buttons = state.hovered && state.badge == TileState::Badge::none;
        switch (GalleryTileGrid::hitTest(option.rect, event->pos(), buttons)) {
        case GalleryTileGrid::Hit::reveal:
            QToolTip::showText(event->globalPos(), QObject::tr("Open in File Manager"), view);
            return true;
        case GalleryTileGrid::Hit::remove:
            QToolTip::showText(event->globalPos(), QObject::tr("Delete"), view);
            return true;
        default:
            QToolTip::hideText();
            return true;
        }
    }

private:
    static void paintButton(QPainter& painter, const QRect& rect, const QString& symbol,
                            const QColor& background)
    {
        painter.fillPath(rounded(rect, 3), background);
        const QIcon icon = IconCatalogue::tinted(symbol, Qt::white, 24);
        // An inset of 4 on each side leaves 10 × 10 for the icon in a button of 18.
        icon.paint(&painter, rect.adjusted(4, 4, -4, -4));
    }

    GalleryTileModel& m_tiles;
    ScreenshotMenuGalleryView& m_view;
};

// --- The grid ---

GalleryTileGrid::GalleryTileGrid(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    // Icon mode would otherwise let the user drag the items about.
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setFlow(QListView::LeftToRight);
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
    setViewportMargins(kGridPadding, kGridPadding, kGridPadding, kGridPadding);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    layOut();
}

// Centres the tile across its cell and keeps it at the top: in a cell 117 wide it starts (117 -
// 98) / 2 = 9 from the left. The space left below it separates the rows.
QRect GalleryTileGrid::tileRect(const QRect& cell)
{
    return QRect(cell.left() + (cell.width() - kTileWidth) / 2, cell.top(), kTileWidth, kTileHeight);
}

QRect GalleryTileGrid::pictureRect(const QRect& cell)
{
    const QRect tile = tileRect(cell);
    return QRect(tile.left() + kTilePadding, tile.top() + kTilePadding, kPictureWidth, kPictureHeight);
}

// The button sits 4 inside the picture's bottom right corner. With the picture at 0, 0 it starts
// at 90 - 4 - 18 = 68 across and 60 - 4 - 18 = 38 down; the + 1 makes up for QRect's inclusive
// edges.
QRect GalleryTileGrid::deleteRect(const QRect& cell)
{
    const QRect picture = pictureRect(cell);
    return QRect(picture.right() + 1 - 4 - kButtonSide, picture.bottom() + 1 - 4 - kButtonSide, kButtonSide,
                 kButtonSide);
}

QRect GalleryTileGrid::revealRect(const QRect& cell)
{
    // Shifted left by the button's width and a gap of 4, so it starts at 46 where the delete
    // button starts at 68.
    return deleteRect(cell).translated(-(kButtonSide + 4), 0);
}

// The buttons lie inside the picture, so they are tested first; the other way round the picture
// would take their clicks.
GalleryTileGrid::Hit GalleryTileGrid::hitTest(const QRect& cell, QPoint point, bool buttonsShown)
{
    if (buttonsShown && revealRect(cell).contains(point))
        return Hit::reveal;
    if (buttonsShown && deleteRect(cell).contains(point))
        return Hit::remove;
    if (pictureRect(cell).contains(point))
        return Hit::picture;
    return Hit::none;
}

// Chooses the number of columns and spreads the width over them. The room for the scroll bar is
// set aside whether or not the bar shows, so its coming or going cannot change the columns and
// start the layout over.
void GalleryTileGrid::layOut()
{
    // The width the view lays its items out in: it keeps room for a scroll bar that may come.
    const int available = std::max(
        kColumnMinimum, maximumViewportSize().width() -
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar()));
    // One spacing is added because n columns have only n - 1 gaps. With 470 available, (470 + 8) /
    // 108 gives 4 columns, each 470 / 4 = 117 wide, and the 2 left over stay unused.
    m_columns = std::max(1, (available + kColumnSpacing) / (kColumnMinimum + kColumnSpacing));
    setGridSize(QSize(available / m_columns, kTileHeight + kRowSpacing));
}

void GalleryTileGrid::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    layOut();
}

void GalleryTileGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    int row = -1;
    // A cell is wider and taller than its tile, so the pointer can be in a cell and still between
    // tiles; that counts as no row.
    if (index.isValid() && tileRect(visualRect(index)).contains(event->position().toPoint()))
        row = index.row();
    emit hoveredRowChanged(row);
}

void GalleryTileGrid::mousePressEvent(QMouseEvent* event)
{
    // Accepted without the base class, so a press starts none of the list view's own handling;
    // clicks are made from the release alone.
    event->accept();
}

void GalleryTileGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return;
    // Reports the button areas as if the buttons were showing, because the grid knows neither
    // hover nor badges. The receiver decides whether a button was really there.
    emit clicked(index.row(), Hit(int(hitTest(visualRect(index), point, true))));
}

void GalleryTileGrid::leaveEvent(QEvent* event)
{
    QListView::leaveEvent(event);
    emit hoveredRowChanged(-1);
}

bool GalleryTileGrid::viewportEvent(QEvent* event)
{
    // Moving onto the scroll bar leaves the viewport but not the view, so leaveEvent alone would
    // miss it and a tile would stay hovered.
    if (event->type() == QEvent::Leave)
        emit hoveredRowChanged(-1);
    // The viewport narrows without the view resizing when the scroll bar comes.
    if (event->type() == QEvent::Resize)
        layOut();
    return QListView::viewportEvent(event);
}

// --- The section ---

ScreenshotMenuGalleryView::ScreenshotMenuGalleryView(GalleryServices& services, QWidget* parent)
    : TileGridPage(parent), m_services(services),
      m_model(std::make_unique<ScreenshotGalleryViewModel>(services.modelServices()))
{
    setFixedWidth(500);
    m_grid = new GalleryTileGrid(this);
    // The tile model connects to the view model before the page does further down. Qt calls slots
    // in the order of connection, so the rows are up to date when updatePage runs.
    m_tiles = new GalleryTileModel(*m_model, m_grid);
    m_delegate = new GalleryTileDelegate(*m_tiles, *this);
    m_grid->setModel(m_tiles);
    m_grid->setItemDelegate(m_delegate);
    buildFrame({.title = tr("Screenshots"),
                .headerMargins = QMargins(12, 8, 12, 8),
                .emptySymbol = QStringLiteral("photo.on.rectangle"),
                .emptyMessage = tr("No screenshots")},
               m_grid);

    connect(refreshButton(), &QToolButton::clicked, this,
            [this] { m_model->reload(QStringLiteral("refreshButton")); });
    connect(folderButton(), &QToolButton::clicked, this, [this] { openFolder(); });
    // Deletes without asking here; which files go is decided in the view model.
    connect(deleteAllButton(), &QToolButton::clicked, this, [this] { m_model->deleteAll(); });
    connect(m_model.get(), &ScreenshotGalleryViewModel::screenshotsChanged, this, [this] { updatePage(); });
    connect(m_model.get(), &ScreenshotGalleryViewModel::isLoadingChanged, this, [this] { updatePage(); });
    connect(m_grid, &GalleryTileGrid::hoveredRowChanged, this, [this](int row) { setHoveredRow(row); });
    connect(m_grid, &GalleryTileGrid::clicked, this, [this](int row, GalleryTileGrid::Hit hit) {
        const ScreenshotItem* item = m_tiles->item(row);
        if (!item)
            return;
        // A release on a button's area counts as that button only while it is drawn, and otherwise
        // as a click on the picture beneath. While a "Copied" badge shows, a click where the
        // delete button would be copies again and deletes nothing.
        const TileState state = tileState(item->url);
        const bool buttons = state.hovered && state.badge == TileState::Badge::none;
        switch (hit) {
        case GalleryTileGrid::Hit::picture:
            copyItem(row);
            break;
        case GalleryTileGrid::Hit::reveal:
            buttons ? revealItem(row) : copyItem(row);
            break;
        case GalleryTileGrid::Hit::remove:
            buttons ? deleteItem(row) : copyItem(row);
            break;
        case GalleryTileGrid::Hit::none:
            break;
        }
    });

    NotificationCenter& notifications = services.notifications;
    observe<ScreenshotMenuGalleryView>(
        notifications, Notifications::refreshScreenshotGallery(),
        [](ScreenshotMenuGalleryView& view) { view.m_model->invalidate(QStringLiteral("notification")); });
    // The menu's opening and the show event both report the grid as shown. Whichever comes second
    // lists nothing new unless the list has become stale in between.
    observeMenu<ScreenshotMenuGalleryView>(
        notifications,
        [](ScreenshotMenuGalleryView& view) { view.m_model->gridShown(QStringLiteral("open")); },
        [](ScreenshotMenuGalleryView& view) { view.m_model->gridHidden(); });
    // Sets the first page, as the view model has sent no signal yet.
    updatePage();
}

ScreenshotMenuGalleryView::~ScreenshotMenuGalleryView()
{
    // Runs while this class's members still exist, before they and the base class are destroyed.
    detach();
}

void ScreenshotMenuGalleryView::updatePage()
{
    showPage(m_model->isLoading(), !m_model->screenshots().isEmpty());
    // Forgets the hover when its file is no longer listed, since deleting a tile under a resting
    // pointer brings no move event of its own.
    if (!hoveredUrl().isEmpty()) {
        bool still = false;
        for (const ScreenshotItem& item : m_model->screenshots())
            still = still || item.url == hoveredUrl();
        if (!still)
            setHoveredRow(-1);
    }
}

void ScreenshotMenuGalleryView::showEvent(QShowEvent* event)
{
    TileGridPage::showEvent(event);
    m_model->gridShown(QStringLiteral("appear"));
}

void ScreenshotMenuGalleryView::hideEvent(QHideEvent* event)
{
    TileGridPage::hideEvent(event);
    // From here on, announced changes only mark the list stale. The hover is cleared as well, so
    // the page does not come back with an old tile lit up.
    m_model->gridHidden();
    setHoveredRow(-1);
}

// Joins the stored badge with a hover worked out at each call. The hover is never written to
// m_states, so moving the pointer leaves no entries behind.
TileState ScreenshotMenuGalleryView::tileState(const QString& url) const
{
    TileState state;
    const auto found = m_states.find(url);
    if (found != m_states.end())
        state = found->second;
    // An empty hovered path means that no tile is hovered, so an empty path must not match it.
    state.hovered = !url.isEmpty() && url == hoveredUrl();
    return state;
}

void ScreenshotMenuGalleryView::setHoveredRow(int row)
{
    const ScreenshotItem* item = m_tiles->item(row);
    // The row is turned into a path at once. Row -1, or one outside the list, has no item and
    // clears the hover.
    setHoveredUrl(item ? item->url : QString());
}

void ScreenshotMenuGalleryView::setBadge(const QString& url, TileState::Badge badge)
{
    // Removing the badge erases the whole entry, so the map holds only files with a badge at the
    // moment.
    if (badge == TileState::Badge::none)
        m_states.erase(url);
    else
        m_states[url].badge = badge;
    repaintTiles();
}

// Makes PNG data from the file through the image work queue, puts it on the pasteboard, then shows
// the outcome as a badge for kBadgeMs milliseconds. The row matters only at the start; everything
// later goes by path, so the badge lands on the right tile even if the list changes during the
// work.
void ScreenshotMenuGalleryView::copyItem(int row)
{
    const ScreenshotItem* item = m_tiles->item(row);
    if (!item)
        return;
    // Copied because the item pointer may be dead before the work ends.
    const QString path = item->url;
    const QString tag = QStringLiteral("galleryCopyScreenshot");
    // The callbacks hold the page weakly and take the services as plain pointers, so the services
    // have to outlive any copy under way.
    std::weak_ptr<TileGridPage*> weak = weakSelf();
    Pasteboard* pasteboard = &m_services.pasteboard;
    DebugLog* log = &m_services.debugLog;
    Scheduler* scheduler = &m_services.scheduler;
    runImageWork(
        m_services.imageWork, tag, [path] { return pngDataFromImageFile(path); },
        [weak, pasteboard, log, scheduler, tag, path](const std::optional<QByteArray>& png) {
            // Writing to the pasteboard does not depend on the page; only the badge needs it to be
            // alive.
            copyPNGToPasteboard(*pasteboard, *log, png, tag, path, [weak, scheduler, path](bool copied) {
                whileAlive<ScreenshotMenuGalleryView>(weak, [&](ScreenshotMenuGalleryView& view) {
                    view.setBadge(path, copied ? TileState::Badge::copied : TileState::Badge::failed);
                    // The inner whileAlive result is handed to the scheduler to be called later,
                    // while the outer one is called on the spot by its trailing parentheses. The
                    // page is checked again then, as it may have closed while the badge was
                    // showing.
                    scheduler->schedule(
                        std::chrono::milliseconds(kBadgeMs),
                        whileAlive<ScreenshotMenuGalleryView>(weak, [path](ScreenshotMenuGalleryView& later) {
                            later.setBadge(path, TileState::Badge::none);
                        }));
                })();
            });
        });
}

void ScreenshotMenuGalleryView::revealItem(int row)
{
    // A row that no longer exists gives null and nothing happens.
    if (const ScreenshotItem* item = m_tiles->item(row))
        m_services.workspace.selectInFileManager(item->url);
}

void ScreenshotMenuGalleryView::deleteItem(int row)
{
    if (const ScreenshotItem* item = m_tiles->item(row)) {
        // The view model removes the entry from its list and still reads the path afterwards, so a
        // reference into that list would dangle. The copy keeps the path alive through the call.
        const ScreenshotItem copy = *item;
        m_model->deleteItem(copy);
    }
}

// Reads the preference afresh and creates the folder if it is missing, so the button also works
// before the first screenshot. An empty or relative preference gives no folder, and nothing is
// opened.
void ScreenshotMenuGalleryView::openFolder()
{
    const std::optional<QString> folder =
        galleryFolderPath(m_services.preferences.value(PreferenceKeys::screenshotFolderPath));
    if (folder)
        m_services.workspace.open(*folder);
}
