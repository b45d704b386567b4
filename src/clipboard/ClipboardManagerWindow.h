#pragma once

#include "clipboard/ClipboardHistoryMenuView.h"
#include "clipboard/ClipboardPaste.h"

#include <QPointF>
#include <QWidget>

#include <optional>
#include <sys/types.h>

class ApplicationActivation;
class WindowServer;

// The clipboard manager: a small frameless window above the others on every workspace, opened
// with its top-left corner at the pointer, within the screen. A click on a tile puts the item
// back on the clipboard, hides the window and types Ctrl+V into the application that was in
// front; the window hides as soon as it loses the focus.
class ClipboardManagerWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{320, 450};

    ClipboardManagerWindow(ClipboardViewServices& services, ApplicationActivation& activation,
                           WindowServer& windowServer, ClipboardPaste& paste);

    // `point`: global, top-left origin; the window moves in from edges it would cross.
    void showAt(QPointF point);
    void hideWindow();
    ClipboardHistoryMenuView& view() { return *m_view; }
    std::optional<pid_t> previousFrontmostProcess() const { return m_previousFrontmost; }
    // Copies the item back and, when that happened, hides and pastes.
    void pasteItem(const ClipboardItem& item);

protected:
    void changeEvent(QEvent* event) override;

private:
    Scheduler& m_scheduler;
    ApplicationActivation& m_activation;
    WindowServer& m_windowServer;
    ClipboardPaste& m_paste;
    ClipboardHistoryMenuView* m_view = nullptr;
    std::optional<pid_t> m_previousFrontmost;
};
