#pragma once

#include "platform/accessibility/WindowElements.h"

#include <QList>
#include <QRectF>

#include <optional>

enum class WindowSnapTarget { topHalf, bottomHalf, leftHalf, rightHalf, fullScreen };

// Where recently snapped windows were before their first snap, so that the same snap again
// puts a window back. In memory only, for the life of the process; main thread only.
class WindowSnapStateStore {
public:
    static constexpr int maxEntries = 32;

    struct Entry {
        WindowElement window;
        WindowSnapTarget lastTarget;
        QRectF originalFrame;     // before the first snap of the chain; never changed
        QRectF lastSnappedFrame;  // where the window really ended up after the latest snap
    };

    std::optional<int> entryIndex(const WindowElement& window) const;
    Entry* entry(const WindowElement& window);
    // Replaces any entry of the window with a new newest one; drops the oldest beyond 32.
    void record(const WindowElement& window, WindowSnapTarget target, const QRectF& originalFrame,
                const QRectF& snappedFrame);
    // Removes the window's entry and gives its original frame.
    std::optional<QRectF> take(const WindowElement& window);
    const QList<Entry>& entries() const { return m_entries; }

private:
    QList<Entry> m_entries;  // oldest first
};
