#pragma once

#include "base/ObservationToken.h"
#include "base/Scheduler.h"
#include "screenshots/gallery/ThumbnailLoader.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class NotificationCenter;
class SerialQueue;

// Permanent removal of one file (a link itself, never what it points to); false with the
// reason when it failed. A seam, so tests can make removals fail.
using RemoveFile = std::function<bool(const QString& path, QString* error)>;
bool removeFilePermanently(const QString& path, QString* error);

// The stamp of a screenshot file name ("Screenshot " + 19 characters shaped like
// "9999-99-99 99.99.99" + ".png" or " - Edited.png"); none for any other name. Characters are
// counted as the user sees them, and any numeric character takes a digit's place.
std::optional<QString> screenshotNameTimestamp(const QString& name);

// The folder that the screenshot preference names; none when it is empty or relative, so
// that nothing is ever listed or deleted in the process's working folder.
std::optional<QString> screenshotFolderFrom(const QString& preference);

// Keeps the screenshot folder at the 500 newest files with screenshot names (by the stamp in
// the name); older ones are deleted permanently. Other files are never touched. Passes run
// one at a time on the pruner's own queue: once at start and after every
// "RefreshScreenshotGallery". A pass that removed files posts that notification, so a shown
// gallery lists the folder again; a pass whose removals all failed posts nothing, so it does
// not set off another.
class ScreenshotPruner {
public:
    using Runner = std::function<void(std::function<void()>)>;

    struct Services {
        NotificationCenter& notifications;
        // The preference "screenshotFolderPath", read when a pass is queued.
        std::function<QString()> folderPreference;
        const Scheduler& clock;
        LogSink log;
        RemoveFile remove = removeFilePermanently;
    };

    static constexpr int kKept = 500;

    // The program's pruner: a serial queue "<bundleIdentifier>.screenshotPrune" (utility),
    // the notification posted from the main queue.
    ScreenshotPruner(Services services, const QString& bundleIdentifier);
    // A pruner whose passes run through `queue` and hand back through `main`.
    ScreenshotPruner(Services services, Runner queue, Runner main);
    ~ScreenshotPruner();
    ScreenshotPruner(const ScreenshotPruner&) = delete;
    ScreenshotPruner& operator=(const ScreenshotPruner&) = delete;

    QString queueLabel() const;
    // Observes the notification and queues the first pass; later calls do nothing. Main thread.
    void start();
    bool isStarted() const { return m_started; }
    // Queues one pass with the folder the preference names now.
    void prune(const QString& reason);

private:
    Services m_services;
    std::unique_ptr<SerialQueue> m_serial;
    Runner m_queue;
    Runner m_main;
    ObservationToken m_observer;
    bool m_started = false;
    std::shared_ptr<ScreenshotPruner*> m_self;
};
