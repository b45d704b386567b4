/*
 * Holds what the strip's view paints and what its window measures: the window list, a sparse map
 * of pictures that arrive later, and the strip's width, all announced through the one changed
 * signal.
 */
#pragma once

#include "windows/panels/OverlayPanelViewModel.h"
#include "windows/panels/PanelWindow.h"

#include <QImage>
#include <QList>
#include <QMap>

// The window browser's strip: its windows in browse order, their pictures by index and how
// it appears and goes.
class WindowBrowserOverlayViewModel final : public OverlayPanelViewModel {
    Q_OBJECT
    Q_PROPERTY(double stripWidth READ stripWidth NOTIFY changed)

public:
    explicit WindowBrowserOverlayViewModel(QObject* parent = nullptr) : OverlayPanelViewModel(0.85, parent) {}

    const QList<PanelWindow>& entries() const { return m_entries; }
    void setEntries(QList<PanelWindow> entries);
    const QMap<int, QImage>& thumbnails() const { return m_thumbnails; }
    void setThumbnail(int index, QImage image);
    void clearThumbnails();
    double stripWidth() const { return m_stripWidth; }
    void setStripWidth(double width);

    double cardsWidth() const;
    QList<double> cardCenters() const;
    double selectedCardOffset() const;

private:
    QList<PanelWindow> m_entries;
    // Keys are positions in m_entries, not window ids; a position without a key has no picture.
    QMap<int, QImage> m_thumbnails;
    // Stays 0 until a showing has laid the strip out.
    double m_stripWidth = 0;
};
