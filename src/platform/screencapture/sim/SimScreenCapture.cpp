/*
 * Ends queued captures oldest first, writing a picture where the outcome calls for one and then
 * running the request's callback.
 */
#include "platform/screencapture/sim/SimScreenCapture.h"

void SimScreenCapture::finish(const CaptureOutcome& outcome, const QImage& image, bool writeFile)
{
    if (pending.empty())
        return;
    // Moved out and popped before the callback runs, so a callback that starts another capture
    // does not disturb this request.
    Request request = std::move(pending.front());
    pending.pop_front();
    if (outcome.kind == CaptureOutcome::Kind::saved && writeFile) {
        QImage picture = image.isNull() ? QImage(8, 8, QImage::Format_RGB32) : image;
        if (image.isNull())
            picture.fill(Qt::white);
        picture.save(request.path, "PNG");
    }
    request.done(outcome);
}
