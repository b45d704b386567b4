/*
 * Captures run one after another on the loader's queue, and each picture, null or not, is posted
 * to the main queue before the next capture starts.
 */
#include "windows/panels/WindowPictureLoader.h"

#include "base/MainQueue.h"

void QueuedWindowPictureLoader::load(QList<std::pair<int, PanelWindow>> windows, Deliver deliver)
{
    m_queue.async([this, windows = std::move(windows), deliver = std::move(deliver)] {
        for (const auto& [index, window] : windows) {
            QImage picture = m_capture(window);
            MainQueue::async(
                [deliver, index = index, picture = std::move(picture)] { deliver(index, picture); });
        }
    });
}
