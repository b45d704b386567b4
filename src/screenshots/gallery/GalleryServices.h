#pragma once

#include "screenshots/gallery/ScreenshotGalleryViewModel.h"

#include <functional>

class DebugLog;
class ImageWorkQueue;
class NotificationCenter;
class Pasteboard;
class PreferenceStore;
class QWidget;
class Workspace;

// What the status-menu gallery and its screenshot grid work with. Made once by the
// composition root; every grid gets its own model over these.
struct GalleryServices {
    Scheduler& scheduler;
    PreferenceStore& preferences;
    NotificationCenter& notifications;
    ThumbnailLoader& loader;
    ImageWorkQueue& imageWork;
    Pasteboard& pasteboard;
    Workspace& workspace;
    DebugLog& debugLog;
    LogSink log;
    RemoveFile remove = removeFilePermanently;
    BirthTime birthTime = fileBirthTime;
    // Where listings run (default: Qt's shared thread pool) and come back (the main queue).
    ScreenshotGalleryViewModel::Runner background;
    ScreenshotGalleryViewModel::Runner main;
    // The clipboard segment's grid, registered by the clipboard history; until then the
    // segment is empty.
    std::function<QWidget*()> clipboardGrid;

    // A new model for a grid, over these services.
    ScreenshotGalleryViewModel::Services modelServices() const;
};
