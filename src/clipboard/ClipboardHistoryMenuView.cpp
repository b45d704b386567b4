#include "clipboard/ClipboardHistoryMenuView.h"

#include "base/NotificationCenter.h"
#include "clipboard/ClipboardHistoryTracker.h"
#include "platform/workspace/Workspace.h"
#include "screenshots/gallery/ScreenshotMenuGalleryView.h"
#include "shell/IconCatalogue.h"
#include "shell/views/TintedBlur.h"

#include <QAbstractListModel>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int kContentWidth = 145;
constexpr int kContentHeight = 80;
constexpr int kPadding = 4;
constexpr int kCellWidth = kContentWidth + 2 * kPadding;
constexpr int kCellHeight = kContentHeight + 2 * kPadding;
constexpr int kColumnMinimum = 145;
constexpr int kColumnSpacing = 12;
constexpr int kRowSpacing = 8;
constexpr int kButtonSide = 18;

QFont fontOf(int pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QToolButton* headerButton(const QIcon& icon, const QString& tooltip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(13, 13));
    button->setAutoRaise(true);
    button->setToolTip(tooltip);
    return button;
}

}  // namespace

class ClipboardTileModel : public QAbstractListModel {
public:
    ClipboardTileModel(ClipboardHistoryViewModel& model, QObject* parent)
        : QAbstractListModel(parent), m_model(model)
    {
        connect(&model, &ClipboardHistoryViewModel::itemsChanged, this, [this] {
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
    const ClipboardItem* item(int row) const
    {
        return row >= 0 && row < m_model.items().size() ? &m_model.items()[row] : nullptr;
    }

private:
    ClipboardHistoryViewModel& m_model;
};

namespace {

class ClipboardTileDelegate : public QStyledItemDelegate {
public:
    ClipboardTileDelegate(ClipboardTileModel& tiles, ClipboardHistoryMenuView& view)
        : QStyledItemDelegate(&view), m_tiles(tiles), m_view(view)
    {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {kCellWidth, kCellHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const ClipboardItem* item = m_tiles.item(index.row());
        if (!item)
            return;
        const QPalette& palette = option.palette;
        const bool hovered = m_view.isHovered(item->url);
        const ClipboardHistoryMenuView::Badge badge = m_view.badge(item->url);
        const QRect content = ClipboardTileGrid::contentRect(option.rect);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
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
        paintContent(*painter, *item, content, sidebar, palette);
        if (hovered && badge == ClipboardHistoryMenuView::Badge::none) {
            painter->fillRect(content, withAlpha(Qt::black, 0.5));
            painter->setPen(Qt::white);
            painter->setFont(fontOf(10, QFont::DemiBold));
            painter->drawText(content, Qt::AlignCenter, QObject::tr("Tap to copy"));
            const QRect button = ClipboardTileGrid::deleteRect(option.rect);
            painter->fillPath(rounded(button, 3), withAlpha(QColor(255, 59, 48), 0.7));
            IconCatalogue::tinted(QStringLiteral("trash"), Qt::white, 24)
                .paint(painter, button.adjusted(4, 4, -4, -4));
        }
        if (badge != ClipboardHistoryMenuView::Badge::none) {
            const bool copied = badge == ClipboardHistoryMenuView::Badge::copied;
            const QString text = copied ? QObject::tr("Copied") : QObject::tr("Copy failed");
            const QFont font = fontOf(10, QFont::DemiBold);
            const QSize size(QFontMetrics(font).horizontalAdvance(text) + 12,
                             QFontMetrics(font).height() + 6);
            const QRect rect(content.center().x() - size.width() / 2,
                             content.bottom() + 1 - 4 - size.height(), size.width(), size.height());
            painter->fillPath(rounded(rect, 4),
                              withAlpha(copied ? QColor(52, 199, 89) : QColor(255, 59, 48), 0.8));
            painter->setPen(Qt::white);
            painter->setFont(font);
            painter->drawText(rect, Qt::AlignCenter, text);
        }
        painter->restore();
        painter->setPen(QPen(withAlpha(QColor(0, 122, 255), 0.6), 0.5));
        painter->drawPath(clip);
        painter->restore();
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        const ClipboardItem* item = m_tiles.item(index.row());
        if (item && m_view.isHovered(item->url) &&
            ClipboardTileGrid::deleteRect(option.rect).contains(event->pos())) {
            QToolTip::showText(event->globalPos(), QObject::tr("Delete"), view);
            return true;
        }
        QToolTip::hideText();
        return true;
    }

private:
    void paintContent(QPainter& painter, const ClipboardItem& item, const QRect& content,
                      const QColor& sidebar, const QPalette& palette) const
    {
        switch (item.type) {
        case ClipboardItemType::text:
            if (!item.textPreview)
                return;
            painter.fillRect(content, sidebar);
            painter.setPen(primaryTextOn(sidebar, palette));
            painter.setFont(fontOf(10, QFont::Normal));
            painter.drawText(content.adjusted(6, 6, -6, -6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                             *item.textPreview);
            return;
        case ClipboardItemType::image:
            painter.fillRect(content, sidebar);
            if (item.thumbnail && !item.thumbnail->isNull()) {
                const QSize fitted = item.thumbnail->size().scaled(content.size(), Qt::KeepAspectRatio);
                QRect target(QPoint(0, 0), fitted);
                target.moveCenter(content.center());
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(target, *item.thumbnail);
            } else {
                painter.fillRect(content, withAlpha(Qt::gray, 0.2));
                ProgressSpinner::paintSpinner(painter, content, 0.5, 0, palette.color(QPalette::WindowText));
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
                IconCatalogue::tinted(QStringLiteral("doc"), secondary, 64)
                    .paint(&painter, QRect(content.center() - QPoint(16, 16), QSize(32, 32)));
                return;
            }
            const QRect icon(content.center().x() - 24, content.top() + 6, 48, 48);
            icons.icon(QFileInfo(files.front())).paint(&painter, icon);
            painter.setPen(secondary);
            painter.setFont(fontOf(9, QFont::Normal));
            const QString label = files.size() == 1 ? QFileInfo(files.front()).fileName()
                                                    : QObject::tr("%1 files").arg(files.size());
            const QRect line(content.left() + 4, icon.bottom() + 4, content.width() - 8, 12);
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

ClipboardTileGrid::ClipboardTileGrid(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setWrapping(true);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setViewportMargins(8, 8, 8, 8);
    setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
}

QRect ClipboardTileGrid::contentRect(const QRect& cell)
{
    return QRect(cell.left() + (cell.width() - kContentWidth) / 2, cell.top() + kPadding, kContentWidth,
                 kContentHeight);
}

QRect ClipboardTileGrid::deleteRect(const QRect& cell)
{
    const QRect content = contentRect(cell);
    return QRect(content.right() + 1 - 4 - kButtonSide, content.bottom() + 1 - 4 - kButtonSide, kButtonSide,
                 kButtonSide);
}

void ClipboardTileGrid::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    layOut();
}

void ClipboardTileGrid::layOut()
{
    const int available = std::max(kColumnMinimum, viewport()->width());
    m_columns = std::max(1, (available + kColumnSpacing) / (kColumnMinimum + kColumnSpacing));
    setGridSize(QSize(available / m_columns, kCellHeight + kRowSpacing));
}

void ClipboardTileGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    emit hoveredRowChanged(index.isValid() ? index.row() : -1);
}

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
    if (deleteRect(cell).contains(point))
        emit clicked(index.row(), Hit::remove);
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

ClipboardHistoryMenuView::ClipboardHistoryMenuView(ClipboardViewServices& services, QWidget* parent)
    : QWidget(parent), m_services(services),
      m_model(std::make_unique<ClipboardHistoryViewModel>(services.modelServices())),
      m_self(std::make_shared<ClipboardHistoryMenuView*>(this))
{
    setFixedWidth(500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout();
    header->setContentsMargins(12, 8, 12, 8);
    auto* title = new QLabel(tr("Clipboard History"), this);
    title->setFont(fontOf(13, QFont::DemiBold));
    header->addWidget(title);
    header->addStretch(1);
    auto* refresh = headerButton(IconCatalogue::icon(QStringLiteral("arrow.clockwise")), tr("Refresh"), this);
    auto* folder = headerButton(IconCatalogue::icon(QStringLiteral("folder")), tr("Open Folder"), this);
    m_deleteAll = headerButton(IconCatalogue::tinted(QStringLiteral("trash"), QColor(255, 59, 48)),
                               tr("Delete All"), this);
    header->addWidget(refresh);
    header->addWidget(folder);
    header->addWidget(m_deleteAll);
    column->addLayout(header);

    m_pages = new QStackedWidget(this);
    auto* loading = new QWidget(m_pages);
    loading->setObjectName(QStringLiteral("loading"));
    loading->setFixedHeight(200);
    auto* loadingRow = new QHBoxLayout(loading);
    loadingRow->addWidget(new ProgressSpinner(0.7, loading), 0, Qt::AlignCenter);
    m_grid = new ClipboardTileGrid(m_pages);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setMaximumHeight(600);
    m_tiles = new ClipboardTileModel(*m_model, m_grid);
    m_grid->setModel(m_tiles);
    m_grid->setItemDelegate(new ClipboardTileDelegate(*m_tiles, *this));
    auto* empty = new QWidget(m_pages);
    empty->setObjectName(QStringLiteral("empty"));
    empty->setFixedHeight(200);
    auto* emptyColumn = new QVBoxLayout(empty);
    emptyColumn->setSpacing(8);
    emptyColumn->addStretch(1);
    auto* symbol = new QLabel(empty);
    symbol->setPixmap(IconCatalogue::tinted(QStringLiteral("doc.on.clipboard"), Qt::gray, 64).pixmap(32, 32));
    symbol->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(symbol);
    auto* message = new QLabel(tr("No clipboard history"), empty);
    message->setFont(fontOf(11, QFont::Normal));
    message->setForegroundRole(QPalette::PlaceholderText);
    message->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(message);
    emptyColumn->addStretch(1);
    m_pages->addWidget(loading);
    m_pages->addWidget(m_grid);
    m_pages->addWidget(empty);
    column->addWidget(m_pages, 1);

    connect(refresh, &QToolButton::clicked, this,
            [this] { m_model->reload(QStringLiteral("menu.refreshButton")); });
    connect(folder, &QToolButton::clicked, this, [this] { openFolder(); });
    connect(m_deleteAll, &QToolButton::clicked, this, [this] { m_model->deleteAll(); });
    connect(m_model.get(), &ClipboardHistoryViewModel::itemsChanged, this, [this] { updatePage(); });
    connect(m_model.get(), &ClipboardHistoryViewModel::isLoadingChanged, this, [this] { updatePage(); });
    connect(m_grid, &ClipboardTileGrid::hoveredRowChanged, this, [this](int row) { setHoveredRow(row); });
    connect(m_grid, &ClipboardTileGrid::clicked, this, [this](int row, ClipboardTileGrid::Hit hit) {
        const ClipboardItem* item = m_tiles->item(row);
        if (!item)
            return;
        if (hit == ClipboardTileGrid::Hit::remove && isHovered(item->url) && badge(item->url) == Badge::none)
            deleteItem(row);
        else
            copyItem(row);
    });

    std::weak_ptr<ClipboardHistoryMenuView*> weak = m_self;
    const auto withView = [weak](auto work) {
        return [weak, work] {
            if (std::shared_ptr<ClipboardHistoryMenuView*> self = weak.lock())
                work(**self);
        };
    };
    NotificationCenter& notifications = services.notifications;
    m_observations.tie(notifications.observe(ClipboardNotifications::refreshClipboardHistory(),
                                             withView([](ClipboardHistoryMenuView& v) {
                                                 v.m_model->invalidate(QStringLiteral("menu.notification"));
                                             })));
    m_observations.tie(notifications.observe(
        Notifications::galleryMenuDidOpen(),
        withView([](ClipboardHistoryMenuView& v) { v.m_model->markShown(QStringLiteral("menu.open")); })));
    m_observations.tie(
        notifications.observe(Notifications::galleryMenuDidClose(),
                              withView([](ClipboardHistoryMenuView& v) { v.m_model->markHidden(); })));
    updatePage();
}

ClipboardHistoryMenuView::~ClipboardHistoryMenuView()
{
    m_self.reset();
}

QString ClipboardHistoryMenuView::page() const
{
    return m_pages->currentWidget()->objectName();
}

bool ClipboardHistoryMenuView::deleteAllShown() const
{
    return !m_deleteAll->isHidden();
}

void ClipboardHistoryMenuView::updatePage()
{
    const bool any = !m_model->items().isEmpty();
    m_deleteAll->setVisible(any);
    m_pages->setCurrentIndex(m_model->isLoading() ? 0 : any ? 1 : 2);
}

void ClipboardHistoryMenuView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->markShown(QStringLiteral("menu.appear"));
}

void ClipboardHistoryMenuView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_model->markHidden();
    setHoveredRow(-1);
}

ClipboardHistoryMenuView::Badge ClipboardHistoryMenuView::badge(const QString& url) const
{
    const auto found = m_badges.find(url);
    return found == m_badges.end() ? Badge::none : found->second;
}

void ClipboardHistoryMenuView::setHoveredRow(int row)
{
    const ClipboardItem* item = m_tiles->item(row);
    const QString url = item ? item->url : QString();
    if (url == m_hoveredUrl)
        return;
    m_hoveredUrl = url;
    m_grid->viewport()->update();
}

void ClipboardHistoryMenuView::copyItem(int row)
{
    const ClipboardItem* item = m_tiles->item(row);
    if (!item)
        return;
    const QString url = item->url;
    // "Copied" only when the item went onto the clipboard.
    m_badges[url] = m_model->copyToPasteboard(*item) ? Badge::copied : Badge::failed;
    m_grid->viewport()->update();
    std::weak_ptr<ClipboardHistoryMenuView*> weak = m_self;
    m_services.scheduler.schedule(std::chrono::milliseconds(kBadgeMs), [weak, url] {
        if (std::shared_ptr<ClipboardHistoryMenuView*> self = weak.lock()) {
            (*self)->m_badges.erase(url);
            (*self)->m_grid->viewport()->update();
        }
    });
}

void ClipboardHistoryMenuView::deleteItem(int row)
{
    if (const ClipboardItem* item = m_tiles->item(row)) {
        const ClipboardItem copy = *item;
        m_model->deleteItem(copy);
    }
}

void ClipboardHistoryMenuView::openFolder()
{
    m_services.workspace.open(m_services.modelServices().folder());
}
