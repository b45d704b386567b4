#pragma once

#include "base/SerialQueue.h"
#include "windows/panels/PanelWindow.h"

#include <QImage>
#include <QList>

#include <functional>
#include <utility>

// Takes pictures of windows off the main thread, one window at a time.
class WindowPictureLoader {
public:
    using Deliver = std::function<void(int index, QImage picture)>;

    virtual ~WindowPictureLoader() = default;
    // Pictures each (index, window) in order and hands every picture to `deliver` on the main
    // thread with its index; a null picture when the window could not be pictured.
    virtual void load(QList<std::pair<int, PanelWindow>> windows, Deliver deliver) = 0;
};

// Pictures windows through `capture`, which runs on a queue of its own.
class QueuedWindowPictureLoader final : public WindowPictureLoader {
public:
    explicit QueuedWindowPictureLoader(std::function<QImage(const PanelWindow&)> capture)
        : m_capture(std::move(capture))
    {}

    void load(QList<std::pair<int, PanelWindow>> windows, Deliver deliver) override;

private:
    std::function<QImage(const PanelWindow&)> m_capture;
    SerialQueue m_queue{QStringLiteral("window-pictures"), SerialQueue::Priority::UserInitiated};
};
