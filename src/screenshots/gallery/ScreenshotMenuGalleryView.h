#pragma once

#include "base/Scheduler.h"
#include "screenshots/gallery/GalleryServices.h"
#include "screenshots/gallery/TileGridPage.h"

#include <QListView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

#include <map>
#include <memory>

class GalleryTileModel;
class QFontMetrics;
class GalleryTileDelegate;

// What a tile shows besides its item: the pointer over it, and the copy badge.
struct TileState {
    enum class Badge { none, copied, failed };
    Badge badge = Badge::none;
    bool hovered = false;
};

// What a tile shows under its picture, at most `width` pixels a line: a name that holds a
// date and time ("Screenshot 2024-05-02 09.30.00.png") as the date over the time and what
// follows it; any other name without its extension on one line, elided in the middle.
QString galleryTileCaption(const QString& fileName, const QFontMetrics& metrics, int width);

// The grid of screenshot tiles: four columns across the menu's width, each tile a 90 × 60
// picture with its name.
class GalleryTileGrid : public QListView {
    Q_OBJECT
public:
    enum class Hit { none, picture, reveal, remove };

    explicit GalleryTileGrid(QWidget* parent = nullptr);
    // The tile's box within its cell, and the parts of the tile.
    static QRect tileRect(const QRect& cell);
    static QRect pictureRect(const QRect& cell);
    static QRect revealRect(const QRect& cell);
    static QRect deleteRect(const QRect& cell);
    static Hit hitTest(const QRect& cell, QPoint point, bool buttonsShown);

    int columns() const { return m_columns; }

signals:
    void hoveredRowChanged(int row);
    void clicked(int row, GalleryTileGrid::Hit hit);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void layOut();
    int m_columns = 1;
};

// The screenshot section of the status-menu gallery: a header (title; refresh, folder and
// delete-all buttons), then the loading indicator, the grid of tiles or the empty state. It
// drives its model's shown and stale flags from its own showing and from the menu's open and
// close notifications.
class ScreenshotMenuGalleryView : public TileGridPage {
    Q_OBJECT
public:
    static constexpr int kBadgeMs = 1500;

    explicit ScreenshotMenuGalleryView(GalleryServices& services, QWidget* parent = nullptr);
    ~ScreenshotMenuGalleryView() override;

    ScreenshotGalleryViewModel& viewModel() { return *m_model; }
    GalleryTileGrid& grid() { return *m_grid; }
    // The tile actions, by row.
    void setHoveredRow(int row);
    void copyItem(int row);
    void revealItem(int row);
    void deleteItem(int row);
    void openFolder();
    TileState tileState(const QString& url) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updatePage();
    void setBadge(const QString& url, TileState::Badge badge);

    GalleryServices& m_services;
    std::unique_ptr<ScreenshotGalleryViewModel> m_model;
    GalleryTileGrid* m_grid = nullptr;
    GalleryTileModel* m_tiles = nullptr;
    GalleryTileDelegate* m_delegate = nullptr;
    std::map<QString, TileState> m_states;
};
