#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class DebugLog;
class EditorTextRecognizer;
class Pasteboard;
class ScreenshotEditingState;

// The whole pixels of the image that a selection covers: the origin limited to the image
// (first to its last column and row, then to 0), the size to what is left of the image from
// there, and the rectangle widened to whole pixels inside the image. None when nothing is left.
std::optional<QRect> areaCropRect(const QRectF& selection, QSize pixelSize);

// The number of characters as the user sees them (grapheme clusters).
int graphemeCount(const QString& text);
// The toast's preview of recognised text: line feeds and carriage returns made spaces, and more
// than 80 characters cut to the first 80 with "..." after them.
QString recognitionPreview(const QString& text);

// Recognising the text of an area that the user selected in an editor: the crop goes to the
// text recogniser's accurate pass, the text to the clipboard as plain text, and the editor's
// toast says what happened. Nothing is added to the annotations. Main thread only; the
// recognition itself runs on the recogniser's queue.
class AreaTextRecognition {
public:
    struct Services {
        Pasteboard& pasteboard;
        DebugLog& debugLog;
        ScreenshotEditingState& state;
        // The registered recogniser, or none yet.
        std::function<EditorTextRecognizer*()> recognizer;
    };

    explicit AreaTextRecognition(Services services);

    // The selection in pixels of `image`, as the end of an area drag gives it.
    void recognizeSelectedArea(const QImage& image, const QRectF& selection);
    // Hands the crop to the recogniser; without one, the no-text path runs at once.
    void runAreaRecognition(const QImage& cropped);
    // A result that arrives after the editor closed is still handled: it only touches the
    // shared state, the clipboard and the log, which outlive every editor.
    static void handleAreaRecognitionResult(const Services& services, const std::optional<QString>& text,
                                            const QImage& cropped);

private:
    Services m_services;
};
