// The clipboard history (its tracker, views, manager window and paste) and the emoji picker.
#include "app/Components.h"

#include "base/MainQueue.h"
#include "base/NotificationCenter.h"
#include "clipboard/ClipboardFiles.h"
#include "clipboard/ClipboardHistoryMenuView.h"
#include "clipboard/ClipboardHistoryTracker.h"
#include "clipboard/ClipboardHistoryViewModel.h"
#include "clipboard/ClipboardManagerWindow.h"
#include "clipboard/ClipboardPaste.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "emoji/EmojiHistoryManager.h"
#include "emoji/EmojiPickerWindow.h"
#include "emoji/EmojiTable.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/screens/DesktopCoordinates.h"
#include "screenshots/gallery/GalleryServices.h"
#include "screenshots/gallery/ThumbnailLoader.h"
#include "shell/ShellHooks.h"

#include <QThreadPool>

// Sets up the clipboard history and the emoji history, and shows the two windows that open at the
// pointer. Wiring builds the tracker, the thumbnails and the shared view services, then hands the
// rest of the program its way in through the hooks and the gallery. It needs the gallery, the
// hooks, the notifications, the debug log and the preference store to exist already, because it
// dereferences them. The windows themselves wait for showPointerWindow, which builds them from the
// services and histories kept here, so wiring has to come before the first window is shown.
void Components::wireClipboardAndEmoji()
{
    const QString bundle = AppInfoManager(platform.system.appInfo).bundleIdentifier();
    Scheduler& scheduler = platform.system.scheduler;
    clipboardThumbnails = std::make_unique<ThumbnailLoader>(QStringLiteral("clipboard"), bundle,
                                                            scheduler, logSinkFor(*debugLog));
    PreferenceStore* store = preferenceStore.get();
    // The folder is worked out again on each call, so a changed preference is seen without
    // rebuilding the tracker or the views. The lambda keeps a raw pointer, so the preference store
    // must outlive both of them.
    const std::function<QString()> clipboardFolder = [store] {
        return ClipboardFiles::currentFolderPath(
            store->value(PreferenceKeys::clipboardFolderPath),
            store->defaultValue(PreferenceKeys::clipboardFolderPath));
    };
    clipboardTracker = std::make_unique<ClipboardHistoryTracker>(
        ClipboardHistoryTracker::Services{.monitor = platform.desktop.clipboardMonitor,
                                          .scheduler = scheduler,
                                          .notifications = *notifications,
                                          .systemLog = platform.system.systemLog,
                                          .subsystem = bundle,
                                          .folder = clipboardFolder,
                                          .log = logSinkFor(*debugLog)},
        bundle);
    clipboardViews = std::make_unique<ClipboardViewServices>(ClipboardViewServices{
        .scheduler = scheduler,
        .notifications = *notifications,
        .workspace = platform.desktop.workspace,
        .modelServices =
            [this, clipboardFolder] {
                // A model gets its services when it is created, not during wiring. The tracker and
                // the models share one folder lookup, so both look in the same place.
                return ClipboardHistoryViewModel::Services{
                    .folder = clipboardFolder,
                    .loader = *clipboardThumbnails,
                    .pasteboard = platform.desktop.pasteboard,
                    .clock = platform.system.scheduler,
                    .log = logSinkFor(*debugLog),
                    .background =
                        [](std::function<void()> work) {
                            // Work given here runs on a pool thread. Whatever touches widgets has
                            // to come back through the main callback below.
                            QThreadPool::globalInstance()->start(std::move(work));
                        },
                    .main = [](std::function<void()> work) { MainQueue::async(std::move(work)); },
                };
            },
    });
    // Fills the slot that wireScreenshots leaves empty, which is why the gallery has to be wired
    // first. The widget is created without a parent, so its receiver has to take it over.
    gallery->clipboardGrid = [this]() -> QWidget* {
        return new ClipboardHistoryMenuView(*clipboardViews);
    };
    hooks->startClipboardTracking = [this] { clipboardTracker->startTracking(); };
    hooks->stopClipboardTracking = [this] { clipboardTracker->stopTracking(); };
    clipboardPaste = std::make_unique<ClipboardPaste>(platform, scheduler, logSinkFor(*debugLog));
    emojiHistory = std::make_unique<EmojiHistoryManager>(platform.system.preferences);
}

bool Components::showPointerWindow(PointerWindow window, QPointF screenPoint)
{
    // The actions give the pointer with the origin at the primary screen's bottom left; the
    // windows take it with the origin at the top left.
    const QPointF point = DesktopCoordinates::flipped(
        screenPoint, DesktopCoordinates::primaryHeight(platform.desktop.screens.screens()));
    // The point is already converted here: on a primary screen 1080 high, a pointer 200 above the
    // bottom is 880 below the top.
    switch (window) {
    case PointerWindow::clipboardManager:
        // The window is built on the first request and kept, so a later request moves and shows
        // the same one.
        if (!clipboardManager)
            clipboardManager = std::make_unique<ClipboardManagerWindow>(
                *clipboardViews, platform.desktop.applicationActivation,
                platform.desktop.windowServer, *clipboardPaste);
        clipboardManager->showAt(point);
        return true;
    case PointerWindow::emojiPicker:
        if (!emojiPicker)
            emojiPicker = std::make_unique<EmojiPickerWindow>(this->platform, EmojiTable::embedded(),
                                                              *emojiHistory);
        emojiPicker->showAt(point);
        return true;
    // A value without a window here is answered with false, which tells the caller that nothing
    // was shown.
    default:
        return false;
    }
}
