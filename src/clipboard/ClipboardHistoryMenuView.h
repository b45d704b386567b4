#pragma once

#include "base/ObservationToken.h"
#include "clipboard/ClipboardHistoryViewModel.h"

#include <QListView>
#include <QWidget>

#include <map>
#include <memory>

class NotificationCenter;
class QStackedWidget;
class QToolButton;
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

// The grid of clipboard tiles: columns of at least 145 points, 12 apart.
class ClipboardTileGrid : public QListView {
    Q_OBJECT
public:
    enum class Hit { none, tile, remove };
    explicit ClipboardTileGrid(QWidget* parent = nullptr);
    static QRect contentRect(const QRect& cell);
    static QRect deleteRect(const QRect& cell);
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
    int m_columns = 1;
};

// The clipboard section of the status menu's gallery: a header (title; refresh, folder and
// delete-all buttons), then the loading indicator, the grid or the empty state. A click on a
// tile copies the item back; the badge says whether that happened.
class ClipboardHistoryMenuView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBadgeMs = 1500;

    explicit ClipboardHistoryMenuView(ClipboardViewServices& services, QWidget* parent = nullptr);
    ~ClipboardHistoryMenuView() override;

    ClipboardHistoryViewModel& viewModel() { return *m_model; }
    ClipboardTileGrid& grid() { return *m_grid; }
    QString page() const;
    bool deleteAllShown() const;

    void setHoveredRow(int row);
    void copyItem(int row);
    void deleteItem(int row);
    void openFolder();
    // The badge of a tile: none, copied or failed.
    enum class Badge { none, copied, failed };
    Badge badge(const QString& url) const;
    bool isHovered(const QString& url) const { return !url.isEmpty() && url == m_hoveredUrl; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updatePage();

    ClipboardViewServices& m_services;
    std::unique_ptr<ClipboardHistoryViewModel> m_model;
    QToolButton* m_deleteAll = nullptr;
    QStackedWidget* m_pages = nullptr;
    ClipboardTileGrid* m_grid = nullptr;
    ClipboardTileModel* m_tiles = nullptr;
    std::map<QString, Badge> m_badges;
    QString m_hoveredUrl;
    ObservationTokens m_observations;
    std::shared_ptr<ClipboardHistoryMenuView*> m_self;
};
