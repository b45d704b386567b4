#pragma once

#include "base/NotificationCenter.h"
#include "base/ObservationToken.h"

#include <QMargins>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractItemView;
class QStackedWidget;
class QToolButton;

// The primary text colour on a background: the palette's own text colour on a light one,
// white on a dark one.
QColor primaryTextOn(const QColor& background, const QPalette& palette);

// A small turning progress indicator, drawn at `scale` of its full 32-pixel size.
class ProgressSpinner : public QWidget {
    Q_OBJECT
public:
    explicit ProgressSpinner(double scale, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Draws the indicator centred in `rect`, turned by `step` eighths.
    static void paintSpinner(QPainter& painter, QRectF rect, double scale, int step, QColor color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    double m_scale;
    int m_step = 0;
    int m_timer = 0;
};

// A section of tiles: a header (title; refresh, folder and delete-all buttons), then one of three
// pages, "loading", "grid" or "empty". It keeps the tile under the pointer and a weak handle on
// itself for work that may finish after it is gone.
class TileGridPage : public QWidget {
    Q_OBJECT
public:
    // The page on show: "loading", "grid" or "empty".
    QString page() const;
    bool deleteAllShown() const;
    QToolButton* refreshButton() const { return m_refresh; }
    QToolButton* folderButton() const { return m_folder; }
    QToolButton* deleteAllButton() const { return m_deleteAll; }

protected:
    // What differs between sections.
    struct Frame {
        QString title;
        QMargins headerMargins;
        QString emptySymbol;  // icon name of the empty page
        QString emptyMessage;
    };

    explicit TileGridPage(QWidget* parent);
    ~TileGridPage() override;

    // Builds the header and the pages around `grid`, which becomes the "grid" page.
    void buildFrame(const Frame& frame, QAbstractItemView* grid);
    // Shows the loading page while loading, else the grid when there are tiles or the empty page;
    // the delete-all button only when there are tiles.
    void showPage(bool loading, bool anyTiles);
    // Lets go of the weak handle, so that no observer or pending work reaches the section any
    // more; a section calls it first thing in its destructor, before its members go.
    void detach();

    // Runs `work` on the section of type View while it lives.
    template <class View>
    static std::function<void()> whileAlive(std::weak_ptr<TileGridPage*> weak,
                                            std::function<void(View&)> work)
    {
        return [weak = std::move(weak), work = std::move(work)] {
            if (std::shared_ptr<TileGridPage*> self = weak.lock())
                work(static_cast<View&>(**self));
        };
    }
    std::weak_ptr<TileGridPage*> weakSelf() const { return m_self; }
    // Runs `work` while the section lives, on each notice named `name`.
    template <class View>
    void observe(NotificationCenter& notifications, const QString& name, std::function<void(View&)> work)
    {
        tieObserver(notifications, name, whileAlive<View>(m_self, std::move(work)));
    }

    // Runs `opened` and `closed` on the menu's open and close notices while the section lives.
    template <class View>
    void observeMenu(NotificationCenter& notifications, std::function<void(View&)> opened,
                     std::function<void(View&)> closed)
    {
        observe<View>(notifications, Notifications::galleryMenuDidOpen(), std::move(opened));
        observe<View>(notifications, Notifications::galleryMenuDidClose(), std::move(closed));
    }

    // The url of the tile under the pointer, empty for none; a change repaints the grid.
    const QString& hoveredUrl() const { return m_hoveredUrl; }
    void setHoveredUrl(const QString& url);
    void repaintTiles();

private:
    void tieObserver(NotificationCenter& notifications, const QString& name, std::function<void()> observer);

    QToolButton* m_refresh = nullptr;
    QToolButton* m_folder = nullptr;
    QToolButton* m_deleteAll = nullptr;
    QStackedWidget* m_pages = nullptr;
    QAbstractItemView* m_grid = nullptr;
    QString m_hoveredUrl;
    ObservationTokens m_observations;
    std::shared_ptr<TileGridPage*> m_self;
};
