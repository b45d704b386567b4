/*
 * Holds at most one snap record per window in a short list and finds it by linear search. The
 * pointer from entry() points into that list, so it must not be kept across a call to record or
 * take.
 */
#include "windows/WindowSnapStateStore.h"

std::optional<int> WindowSnapStateStore::entryIndex(const WindowElement& window) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].window == window)
            return i;
    }
    return std::nullopt;
}

WindowSnapStateStore::Entry* WindowSnapStateStore::entry(const WindowElement& window)
{
    const std::optional<int> index = entryIndex(window);
    return index ? &m_entries[*index] : nullptr;
}

void WindowSnapStateStore::record(const WindowElement& window, WindowSnapTarget target,
                                  const QRectF& originalFrame, const QRectF& snappedFrame)
{
    // Removing and appending, rather than updating in place, keeps the list in order of age, which
    // the trimming below relies on.
    m_entries.removeIf([&](const Entry& e) { return e.window == window; });
    m_entries.append({window, target, originalFrame, snappedFrame});
    while (m_entries.size() > maxEntries)
        m_entries.removeFirst();
}

std::optional<QRectF> WindowSnapStateStore::take(const WindowElement& window)
{
    const std::optional<int> index = entryIndex(window);
    if (!index)
        return std::nullopt;
    return m_entries.takeAt(*index).originalFrame;
}
