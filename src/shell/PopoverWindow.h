#pragma once

#include "base/Subscription.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class GlobalMouseMonitor;
class QWindow;

// Where a popover of `size` goes: against the tray icon on the side that faces the screen's
// centre (below an icon in a top panel, above one in a bottom panel, beside one in a side
// panel), centred on the icon, then kept inside `available`. Without an icon geometry it
// hangs below the pointer. `available` is the screen's area without its panels.
QPoint popoverPosition(std::optional<QRect> icon, QPoint pointer, QSize size, QRect available);

// A short-lived panel beside the tray icon. It never takes the focus from the user's
// application: a frameless tool window, shown without activation, with no task-bar entry,
// whose buttons work without activating the program.
class PopoverWindow : public QWidget {
    Q_OBJECT
public:
    explicit PopoverWindow(QWidget* content);
    ~PopoverWindow() override;

    QWidget* content() const { return m_content; }
    // Shows it at `topLeft` (global coordinates).
    void showAt(QPoint topLeft);
    // Closes and hides it; the owner drops it later.
    void dismiss();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content;
};

// Calls `onOutside` for every mouse-button press outside `window` and the popups it opened
// (menus, lists): in the program's other windows (an application event filter) and in other
// applications (the platform's global monitor, when it has one). The press itself goes on to
// its target. Where the monitor cannot see other applications (Wayland), the window losing the
// keyboard focus that the compositor gave it, to a window that is not its own popup, stands for
// that press; a compositor that never focuses it leaves the closing to its owner's timers.
class OutsidePressWatcher : public QObject {
public:
    OutsidePressWatcher(QWidget& window, GlobalMouseMonitor& monitor, std::function<void()> onOutside);
    ~OutsidePressWatcher() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongsToWindow(const QWidget& widget) const;
    // Whether `focus` is the window or a popup it opened.
    bool ownsFocus(const QWindow* focus) const;
    void focusChanged(QWindow* focus);
    void outside();

    QWidget& m_window;
    std::function<void()> m_onOutside;
    const QEvent* m_lastPress = nullptr;
    quint64 m_lastPressTime = 0;
    // The window (or its popup) has had the focus since it last went elsewhere.
    bool m_hadFocus = false;
    Subscription m_global;
};
