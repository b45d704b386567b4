/*
 * Turns a dragged selection into clipboard text: the selection is clamped to whole image pixels,
 * that crop is copied out and given to the recogniser, and the answer comes back through a shared
 * delivery object. The delivery posts its result to the main queue, where one static handler
 * writes the clipboard, the log and the toast. A missing recogniser sends an empty result down the
 * same path, so success and failure are told apart in one place. Bad selections end earlier with a
 * warning toast and leave the clipboard alone.
 */
#include "screenshots/editor/AreaTextRecognition.h"

#include "base/MainQueue.h"
#include "diagnostics/DebugLog.h"
#include "platform/pasteboard/Pasteboard.h"
#include "screenshots/annotation/ScreenshotEditingState.h"
#include "shell/EditorTextRecognizer.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace {

const QString kTag = QStringLiteral("EditorAreaOCR");
constexpr int kPreviewLength = 80;

// The translatable texts of this file.
struct AreaTextRecognitionTexts {
    Q_DECLARE_TR_FUNCTIONS(ScreenshotEditingView)
};

QString pixelsText(const QImage& image)
{
    return QStringLiteral("px=%1x%2").arg(image.width()).arg(image.height());
}

}  // namespace

std::optional<QRect> areaCropRect(const QRectF& selection, QSize pixelSize)
{
    const double pw = pixelSize.width();
    const double ph = pixelSize.height();
    // The origin is held to the last column and row, so in an image 100 pixels wide a selection
    // starting at 150 gives ox 99 and at most one column. The outer max comes last, so an image
    // without pixels still yields 0 and not -1.
    const double ox = std::max(0.0, std::min(selection.x(), pw - 1));
    const double oy = std::max(0.0, std::min(selection.y(), ph - 1));
    const double cw = std::min(pw - ox, selection.width());
    const double ch = std::min(ph - oy, selection.height());
    if (cw <= 0 || ch <= 0)
        return std::nullopt;
    // Widened to whole pixels, then kept inside the image.
    const int left = int(std::floor(ox));
    const int top = int(std::floor(oy));
    const int right = int(std::ceil(ox + cw));
    const int bottom = int(std::ceil(oy + ch));
    // The two-point QRect constructor takes an inclusive bottom right corner, hence the -1. For x
    // 10.4 and width 5.2, left is 10 and right is ceil(15.6) = 16, which covers columns 10 to 15.
    const QRect crop = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & QRect(QPoint(), pixelSize);
    if (crop.isEmpty())
        return std::nullopt;
    return crop;
}

int graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // The finder starts at position 0 and each boundary it reaches closes one cluster; -1 means
    // the end, so empty text counts 0.
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString recognitionPreview(const QString& text)
{
    QString preview = text;
    preview.replace(QLatin1Char('\n'), QLatin1Char(' '));
    preview.replace(QLatin1Char('\r'), QLatin1Char(' '));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, preview);
    int count = 0;
    qsizetype position = 0;
    while (count < kPreviewLength && (position = finder.toNextBoundary()) != -1)
        ++count;
    // One more boundary after the 80th exists only if text remains, so exactly 80 characters come
    // back whole and 81 are cut. `position` still holds the end of the 80th, which keeps the cut
    // from splitting a cluster.
    if (count < kPreviewLength || finder.toNextBoundary() == -1)
        return preview;
    return preview.left(position) + QStringLiteral("...");
}

AreaTextRecognition::AreaTextRecognition(Services services) : m_services(std::move(services)) {}

void AreaTextRecognition::recognizeSelectedArea(const QImage& image, const QRectF& selection)
{
    const std::optional<QRect> crop = areaCropRect(selection, image.size());
    if (!crop) {
        m_services.state.postToast(AreaTextRecognitionTexts::tr("Invalid selection area"),
                                   ScreenshotEditingState::NotificationType::warning);
        return;
    }
    if (image.isNull()) {
        m_services.state.postToast(AreaTextRecognitionTexts::tr("Failed to process image"),
                                   ScreenshotEditingState::NotificationType::warning);
        return;
    }
    const QImage cropped = image.copy(*crop);
    if (cropped.isNull()) {
        m_services.state.postToast(AreaTextRecognitionTexts::tr("Failed to crop image"),
                                   ScreenshotEditingState::NotificationType::warning);
        return;
    }
    runAreaRecognition(cropped);
}

void AreaTextRecognition::runAreaRecognition(const QImage& cropped)
{
    // The callback holds its own copies of the services and the crop and does not capture `this`,
    // so this object may be destroyed before the result arrives.
    auto delivery = std::make_shared<TextRecognizerDelivery>(
        [services = m_services, cropped](std::optional<QString> text) {
            MainQueue::async([services, cropped, text = std::move(text)] {
                handleAreaRecognitionResult(services, text, cropped);
            });
        });
    EditorTextRecognizer* recognizer = m_services.recognizer ? m_services.recognizer() : nullptr;
    if (!recognizer) {
        delivery->deliver(std::nullopt);
        return;
    }
    recognizer->runAccurateIfUndelivered(delivery, cropped, kTag, false, true);
}

void AreaTextRecognition::handleAreaRecognitionResult(const Services& services,
                                                      const std::optional<QString>& text,
                                                      const QImage& cropped)
{
    // No result and an empty result are treated alike; the clipboard is cleared only once there is
    // text to put there.
    if (text && !text->isEmpty()) {
        services.pasteboard.clearContents();
        services.pasteboard.setString(*text);
        services.debugLog.logLine(DebugLogCategory::ocr,
                                  kTag + QStringLiteral(" copied chars=%1 ").arg(graphemeCount(*text)) +
                                      pixelsText(cropped));
        services.state.postToast(
            AreaTextRecognitionTexts::tr("Text recognized and copied to clipboard\n\"%1\"")
                .arg(recognitionPreview(*text)),
            ScreenshotEditingState::NotificationType::success);
        return;
    }
    services.debugLog.logLine(DebugLogCategory::err,
                              kTag + QStringLiteral(" NO TEXT FOUND ") + pixelsText(cropped), true);
    services.debugLog.saveFailedCapture(cropped, kTag);
    services.state.postToast(AreaTextRecognitionTexts::tr("No text found in selected area"),
                             ScreenshotEditingState::NotificationType::warning);
}
