// Screenshots: the image-work queue, the annotation editors, the gallery of the status menu
// and the pruner of the screenshot folder.
#include "app/Components.h"

#include "actions/imagework/ImageWork.h"
#include "base/NotificationCenter.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/pasteboard/Pasteboard.h"
#include "screenshots/annotation/ScreenshotEditingState.h"
#include "screenshots/editor/ScreenshotEditors.h"
#include "screenshots/gallery/GalleryServices.h"
#include "screenshots/gallery/ScreenshotMenuView.h"
#include "screenshots/gallery/ScreenshotPruner.h"
#include "screenshots/gallery/ThumbnailLoader.h"
#include "shell/ShellHooks.h"
#include "textrecognition/CapturePopoverViews.h"

// Sets up what happens to a screenshot once it is taken: editing, copying, browsing and the
// pruning of its folder. One image-work queue is built first and shared by the editors and the
// gallery, which hold references to it. The rest of the program gets in through the hooks, whose
// lambdas look up the members when they are called. This runs before wireClipboardAndEmoji, which
// adds its grid to the gallery made here.
void Components::wireScreenshots()
{
    imageWork = std::make_unique<ImageWorkQueue>(platform.system.scheduler, *debugLog,
                                                 AppInfoManager(platform.system.appInfo).bundleIdentifier());
    screenshotEditingState = std::make_unique<ScreenshotEditingState>();
    // The editors share one editing state, kept in its own member because they are given a
    // reference to it. The recognizer is left empty here.
    screenshotEditors = std::make_unique<ScreenshotEditors>(EditorServices{.platform = platform,
                                                                           .preferences = *preferenceStore,
                                                                           .imageWork = *imageWork,
                                                                           .notifications = *notifications,
                                                                           .debugLog = *debugLog,
                                                                           .state = *screenshotEditingState,
                                                                           .recognizer = {}});
    // The hook passes the image and its path on unchanged. It reaches the editors through this
    // object, so it must not be called after they are gone.
    hooks->openEditor = [this](const QImage& image, QPointF point, const QString& path, bool openedFromFile) {
        screenshotEditors->open(image, point, path, openedFromFile);
    };
    const QString bundle = AppInfoManager(platform.system.appInfo).bundleIdentifier();
    Scheduler& scheduler = platform.system.scheduler;
    // These thumbnails have their own loader under their own name, apart from the clipboard's.
    screenshotThumbnails = std::make_unique<ThumbnailLoader>(QStringLiteral("screenshots"), bundle,
                                                             scheduler, logSinkFor(*debugLog));
    PreferenceStore* store = preferenceStore.get();
    // The pruner asks for the folder through a callback, so it sees the stored preference at the
    // time of the call and not the one at start-up.
    screenshotPruner = std::make_unique<ScreenshotPruner>(
        ScreenshotPruner::Services{
            .notifications = *notifications,
            .folderPreference = [store] { return store->value(PreferenceKeys::screenshotFolderPath); },
            .clock = scheduler,
            .log = logSinkFor(*debugLog),
        },
        bundle);
    // The clipboard grid is empty at this point and is filled in by wireClipboardAndEmoji. The
    // background and main callbacks are left empty too, unlike those of the clipboard models.
    gallery = std::make_unique<GalleryServices>(GalleryServices{
        .scheduler = scheduler,
        .preferences = *preferenceStore,
        .notifications = *notifications,
        .loader = *screenshotThumbnails,
        .imageWork = *imageWork,
        .pasteboard = platform.desktop.pasteboard,
        .workspace = platform.desktop.workspace,
        .debugLog = *debugLog,
        .log = logSinkFor(*debugLog),
        .background = {},
        .main = {},
        .clipboardGrid = {},
    });
    // Each call makes a new view without a parent; the caller has to take it over.
    hooks->galleryView = [this]() -> QWidget* { return new ScreenshotMenuView(*gallery); };
    // The screenshot popover's Copy: the file's bytes as PNG on the clipboard.
    hooks->copyPng = [&pasteboard = platform.desktop.pasteboard](const QByteArray& bytes) {
        // The conversion comes before the clipboard is touched, so data that can't be turned into
        // PNG leaves the user's clipboard as it was and the hook returns false.
        const std::optional<QByteArray> png = pngDataFromImageData(bytes);
        if (!png)
            return false;
        // The old contents go first, so that no other format from an earlier copy stays beside the
        // PNG. If setData then fails, the hook returns false with the clipboard already cleared.
        pasteboard.clearContents();
        return pasteboard.setData(*png, Pasteboard::pngType());
    };
    // Wiring only prepares the pruner; it starts when the shell calls this hook.
    hooks->startScreenshotPruner = [this] { screenshotPruner->start(); };
    hooks->screenshotView = [](const QString& path, std::function<void()> onCopy,
                               std::function<void()> onEdit) {
        // The popover keeps its own callbacks, moved in from the arguments, and needs nothing from
        // this object.
        return new ScreenshotPopoverView(path, std::move(onCopy), std::move(onEdit));
    };
}
