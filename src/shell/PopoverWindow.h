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

// Where a window of `size` goes on a desktop without a tray: centred in `available`, the
// usable area of the screen under the pointer (or of the primary screen), and kept inside it.
QPoint centredWindowPosition(QSize size, QRect available);

// A short-lived panel beside the tray icon. It never takes the focus from the user's
// application: a frameless tool window, shown without activation, with no task-bar entry,
// whose buttons work without activating the program.
// Where no tray can hold the icon, the same content goes into an ordinary window of the
// program (the `window` form): decorated, titled with the content's window title (or
// `fallbackTitle`), shown without taking the focus, and closed by the user (its close button,
// Escape) as well as by its owner.
class PopoverWindow : public QWidget {
    Q_OBJECT
public:
    enum class Form { popover, window };

    explicit PopoverWindow(QWidget* content, Form form = Form::popover, const QString& fallbackTitle = {});
    ~PopoverWindow() override;

    QWidget* content() const { return m_content; }
    Form form() const { return m_form; }
    // Shows it at `topLeft` (global coordinates).
    void showAt(QPoint topLeft);
    // Closes and hides it; the owner drops it later.
    void dismiss();

signals:
    // The user closed the window form (dismiss() only hides it).
    void closedByUser();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void followTitle(const QString& fallbackTitle);

    QWidget* m_content;
    Form m_form;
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
