#pragma once

#include "actions/ActionShell.h"

#include <functional>
#include <map>

class StatusItem;

// What the actions show through the shell: the popovers go to the status item once it
// exists; the rest (and the popovers before it exists) to the stand-in until their parts
// are there.
class StatusItemShell final : public ActionShell {
public:
    explicit StatusItemShell(ActionShell& fallback) : m_fallback(fallback) {}
    void setStatusItem(StatusItem* statusItem) { m_statusItem = statusItem; }
    // The part that shows a pointer window, once it is there.
    void setPointerWindow(PointerWindow window, std::function<void(QPointF)> show)
    {
        m_pointerWindows[window] = std::move(show);
    }

    void showScreenshotPopover(const QString& path) override;
    void showTextDetectedPopover(const std::optional<QString>& text) override;
    void showTranslatePopover(const std::optional<QString>& text) override;
    void showRecognizingPopover(const QString& label) override;
    bool copyTextToPasteboard(const QString& text) override { return m_fallback.copyTextToPasteboard(text); }
    void openScreenshotEditor(const QImage& image, QPointF point, const QString& savePath) override
    {
        m_fallback.openScreenshotEditor(image, point, savePath);
    }
    void showWindowAtPointer(PointerWindow window, QPointF point) override
    {
        const auto found = m_pointerWindows.find(window);
        if (found != m_pointerWindows.end() && found->second)
            found->second(point);
        else
            m_fallback.showWindowAtPointer(window, point);
    }

private:
    ActionShell& m_fallback;
    StatusItem* m_statusItem = nullptr;
    std::map<PointerWindow, std::function<void(QPointF)>> m_pointerWindows;
};
