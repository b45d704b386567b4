#pragma once

#include "actions/ActionShell.h"

#include <functional>

class StatusItem;

// What the actions show through the shell: the popovers go to the status item once it
// exists; the rest (and the popovers before it exists) to the stand-in until their parts
// are there.
class StatusItemShell final : public ActionShell {
public:
    explicit StatusItemShell(ActionShell& fallback) : m_fallback(fallback) {}
    void setStatusItem(StatusItem* statusItem) { m_statusItem = statusItem; }
    // Where captures for the annotation editor go (the point in screen coordinates).
    void setEditorOpener(std::function<void(const QImage&, QPointF, const QString&)> opener)
    {
        m_openEditor = std::move(opener);
    }

    void showScreenshotPopover(const QString& path) override;
    void showTextDetectedPopover(const std::optional<QString>& text) override;
    void showTranslatePopover(const std::optional<QString>& text) override;
    void showRecognizingPopover(const QString& label) override;
    bool copyTextToPasteboard(const QString& text) override { return m_fallback.copyTextToPasteboard(text); }
    void openScreenshotEditor(const QImage& image, QPointF point, const QString& savePath) override
    {
        if (m_openEditor)
            m_openEditor(image, point, savePath);
        else
            m_fallback.openScreenshotEditor(image, point, savePath);
    }
    // The windows shown at the pointer, as their parts register them; a handler answers
    // whether it showed the window.
    void setPointerWindows(std::function<bool(PointerWindow, QPointF)> show)
    {
        m_pointerWindows = std::move(show);
    }
    void showWindowAtPointer(PointerWindow window, QPointF point) override
    {
        if (!m_pointerWindows || !m_pointerWindows(window, point))
            m_fallback.showWindowAtPointer(window, point);
    }

private:
    ActionShell& m_fallback;
    StatusItem* m_statusItem = nullptr;
    std::function<void(const QImage&, QPointF, const QString&)> m_openEditor;
    std::function<bool(PointerWindow, QPointF)> m_pointerWindows;
};
