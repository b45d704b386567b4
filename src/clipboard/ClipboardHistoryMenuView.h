#pragma once

#include "clipboard/ClipboardHistoryViewModel.h"
#include "screenshots/gallery/TileGridPage.h"

#include <QListView>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class NotificationCenter;
class Scheduler;
class Workspace;
class ClipboardTileModel;

// What the clipboard views work with; made once by the composition root.
struct ClipboardViewServices {
    Scheduler& scheduler;
    NotificationCenter& notifications;
    Workspace& workspace;
    // A new model over the program's folder, loader and clipboard.
    std::function<ClipboardHistoryViewModel::Services()> modelServices;
};

// Where a clipboard view lives: the status menu's gallery (tiles of 145 × 80 in columns of at
// least 145, 12 apart; a click copies) or the manager window (tiles of 85 × 55 in columns of
// at least 85, 8 apart; a click pastes, with a Copy button beside Delete).
enum class ClipboardViewMode { menu, manager };

// The grid of clipboard tiles.
class ClipboardTileGrid : public QListView {
    Q_OBJECT
public:
    enum class Hit { none, tile, copy, remove };
    explicit ClipboardTileGrid(ClipboardViewMode mode, QWidget* parent = nullptr);
    QSize contentSize() const;
    QRect contentRect(const QRect& cell) const;
    QRect deleteRect(const QRect& cell) const;
    QRect copyRect(const QRect& cell) const;
    ClipboardViewMode mode() const { return m_mode; }
    int columns() const { return m_columns; }

signals:
    void hoveredRowChanged(int row);
    void clicked(int row, ClipboardTileGrid::Hit hit);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void layOut();
    ClipboardViewMode m_mode;
    int m_columns = 1;
};

// The clipboard history's view: a header (title; refresh, folder and delete-all buttons),
// then the loading indicator, the grid or the empty state. In the status menu a click on a
// tile copies the item back and the badge says whether that happened; in the manager window
// a click hands the item to `onPaste`.
class ClipboardHistoryMenuView : public TileGridPage {
    Q_OBJECT
public:
    static constexpr int kBadgeMs = 1500;

    explicit ClipboardHistoryMenuView(ClipboardViewServices& services, QWidget* parent = nullptr)
        : ClipboardHistoryMenuView(services, ClipboardViewMode::menu, {}, parent)
    {}
    ClipboardHistoryMenuView(ClipboardViewServices& services, ClipboardViewMode mode,
                             std::function<void(const ClipboardItem&)> onPaste, QWidget* parent = nullptr);
    ~ClipboardHistoryMenuView() override;

    ClipboardHistoryViewModel& viewModel() { return *m_model; }
    ClipboardTileGrid& grid() { return *m_grid; }

    void setHoveredRow(int row);
    void copyItem(int row);
    void pasteItem(int row);
    void deleteItem(int row);
    void openFolder();
    // The badge of a tile: none, copied or failed.
    enum class Badge { none, copied, failed };
    Badge badge(const QString& url) const;
    bool isHovered(const QString& url) const { return !url.isEmpty() && url == hoveredUrl(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updatePage();

    QString reason(const char* what) const;

    ClipboardViewServices& m_services;
    ClipboardViewMode m_mode;
    std::function<void(const ClipboardItem&)> m_onPaste;
    std::unique_ptr<ClipboardHistoryViewModel> m_model;
    ClipboardTileGrid* m_grid = nullptr;
    ClipboardTileModel* m_tiles = nullptr;
    std::map<QString, Badge> m_badges;
};
