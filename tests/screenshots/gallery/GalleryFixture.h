/*
 * Gives gallery tests control over when queued work runs and a record of what was logged. A test
 * passes a runner or the log sink to the code under test, then drains the queue by hand and reads
 * the captured lines back. Both closures hold a pointer to the object they came from, which must
 * outlive them.
 */
#pragma once

#include "base/VirtualScheduler.h"
#include "screenshots/gallery/ThumbnailLoader.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <deque>
#include <functional>
#include <mutex>

// Lines the component wrote, with their notable flag.
struct LogCapture {
    struct Line {
        DebugLogCategory category;
        QString message;
        bool notable;
    };
    std::mutex mutex;
    std::vector<Line> lines;

    LogSink sink()
    {
        return [this](DebugLogCategory category, const QString& message, bool notable) {
            std::lock_guard lock(mutex);
            lines.push_back({category, message, notable});
        };
    }
    std::vector<Line> matching(const QString& part)
    {
        std::lock_guard lock(mutex);
        std::vector<Line> out;
        for (const Line& line : lines) {
            if (line.message.contains(part))
                out.push_back(line);
        }
        return out;
    }
    QStringList messages()
    {
        std::lock_guard lock(mutex);
        QStringList out;
        for (const Line& line : lines)
            out << line.message;
        return out;
    }
};

// Work handed to a queue that the test runs by hand, on its own thread.
struct ManualQueue {
    std::deque<std::function<void()>> items;

    std::function<void(std::function<void()>)> runner()
    {
        return [this](std::function<void()> work) { items.push_back(std::move(work)); };
    }
    bool runOne()
    {
        if (items.empty())
            return false;
        // Taken off the queue before it runs, so work that queues more work finds the deque in
        // order.
        std::function<void()> work = std::move(items.front());
        items.pop_front();
        work();
        return true;
    }
    int runAll()
    {
        // Work queued while draining runs too and is counted; zero means the queue was already
        // empty.
        int ran = 0;
        while (runOne())
            ++ran;
        return ran;
    }
};

inline std::function<void(std::function<void()>)> runAtOnce()
{
    return [](std::function<void()> work) { work(); };
}

inline QImage solidImage(QSize size, QColor color)
{
    // A new QImage has undefined pixels until it is filled.
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

inline bool writeImage(const QString& path, QSize size = {120, 80}, QColor color = QColor(40, 120, 200))
{
    return solidImage(size, color).save(path);
}

// Sets a file's modification time (and so its date in the gallery).
inline void setModified(const QString& path, const QDateTime& when)
{
    QFile file(path);
    // ReadWrite keeps the contents, where WriteOnly alone would truncate the file; setFileTime
    // needs the file open.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(when, QFileDevice::FileModificationTime);
}
