#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include <functional>
#include <optional>

// The windows that an action brings up at the pointer.
enum class PointerWindow { emojiPicker, clipboardManager };

// What the actions hand to the parts of the program above them: the status item's popovers,
// the pasteboard, the annotation editor and the pointer windows.
// Those parts register an implementation at start-up; every call is on the main thread.
class ActionShell {
public:
    virtual ~ActionShell() = default;

    virtual void showScreenshotPopover(const QString& path) = 0;
    // No text: the popover says that nothing was found.
    virtual void showTextDetectedPopover(const std::optional<QString>& text) = 0;
    virtual void showTranslatePopover(const std::optional<QString>& text) = 0;
    virtual void showRecognizingPopover(const QString& label) = 0;
    // Puts the text on the clipboard as plain text; false on failure.
    virtual bool copyTextToPasteboard(const QString& text) = 0;
    // Opens the annotation editor on a capture near `point` (screen coordinates), saving to
    // `savePath`.
    virtual void openScreenshotEditor(const QImage& image, QPointF point, const QString& savePath) = 0;
    // `point` in screen coordinates (origin at the bottom left of the primary screen).
    virtual void showWindowAtPointer(PointerWindow window, QPointF point) = 0;
};

// Recognises the text in an image. `done` runs once, on the main thread, with the text, or
// with none when nothing was recognised or recognition is not available.
class ScreenTextRecognizer {
public:
    virtual ~ScreenTextRecognizer() = default;
    virtual void recognize(const QImage& image, const QString& label,
                           std::function<void(std::optional<QString>)> done) = 0;
};
