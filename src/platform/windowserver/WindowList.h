#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <optional>
#include <sys/types.h>

// Options of WindowList::windows(), as bits.
namespace WindowListOption {
inline constexpr unsigned onScreenOnly = 1;             // leave out windows not shown now
inline constexpr unsigned excludeDesktopElements = 16;  // leave out the desktop background and icons
// Front to back by the focus, the most recently focused first, where the desktop draws some
// windows above others focused later (sway's floating windows); elsewhere the same order.
inline constexpr unsigned byFocus = 32;
}  // namespace WindowListOption

// A window's bounds as reported; a part may be missing.
struct WindowListBounds {
    std::optional<double> x, y, width, height;
};

// One window of the window list, front to back. Any field may be missing: readers skip or
// default as they need. Bounds are in desktop coordinates (top left of the primary screen,
// y downward) and include the window manager's decorations.
struct WindowListRecord {
    std::optional<qint64> layer;  // 0 for ordinary application windows
    std::optional<pid_t> ownerPid;
    std::optional<quint32> number;
    std::optional<WindowListBounds> bounds;
    std::optional<QString> ownerName;
    std::optional<QString> name;
    std::optional<bool> isOnscreen;
};

// A picture of one window. No image because the window is not mapped (it is minimised or on
// another desktop) is told apart from a failure.
struct WindowPicture {
    enum class Missing { none, unmapped, failed };
    QImage image;
    Missing missing = Missing::none;
};

// The window server's list of all windows and pictures of single windows.
class WindowList {
public:
    virtual ~WindowList() = default;
    // Front to back; absent when the list cannot be read. Main thread.
    virtual std::optional<QList<WindowListRecord>> windows(unsigned options) const = 0;
    // The window alone, at its own bounds, one pixel per point. Safe from any thread.
    virtual WindowPicture picture(quint32 number) const = 0;
};
