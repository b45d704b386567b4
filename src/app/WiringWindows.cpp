// Window management: snapping, maximize and minimize, and the window-switching panels.
#include "app/Components.h"

#include "base/MainQueue.h"
#include "platform/Platform.h"
#include "platform/windowserver/WindowList.h"
#include "platform/workspace/WorkspaceApplications.h"
#include "windows/WindowActions.h"
#include "windows/WindowOperationsProvider.h"
#include "windows/WindowSnapAnimator.h"
#include "windows/WindowSnapStateStore.h"
#include "windows/WindowStackManager.h"
#include "windows/panels/WindowBrowserOverlayWindow.h"
#include "windows/panels/WindowPanelsBridge.h"
#include "windows/panels/WindowPictureLoader.h"
#include "windows/panels/WindowStackSelectorWindow.h"

#include <QThreadPool>

// The order follows the references passed along: snap states, animator and minimize states before
// the actions, both panels before the bridge, the bridge before the stack manager, and the
// operations provider last because it needs actions and stack. Moving a line above something it
// dereferences would use an empty pointer.
void Components::wireWindows()
{
    windowSnapStates = std::make_unique<WindowSnapStateStore>();
    windowSnapAnimator = std::make_unique<WindowSnapAnimator>(platform.system.scheduler);
    windowMinimizeStates = std::make_unique<WindowMinimizeStateStore>();
    windowActions = std::make_unique<WindowActions>(platform, *windowSnapStates, *windowSnapAnimator,
                                                    *windowMinimizeStates);
    stackSelector =
        std::make_unique<WindowStackSelectorWindow>(platform.system.scheduler, platform.desktop.screens);
    const WindowList& windowList = platform.desktop.windowList;
    // The closure keeps a reference to the platform's window list, not a copy, and asks it for the
    // picture when the loader calls. The panel's id is converted to the 32-bit form before the
    // lookup.
    windowPictures = std::make_unique<QueuedWindowPictureLoader>(
        [&windowList](const PanelWindow& window) { return windowList.picture(quint32(window.id)).image; });
    browserOverlay = std::make_unique<WindowBrowserOverlayWindow>(platform.system.scheduler,
                                                                  platform.desktop.screens, *windowPictures);
    stackSelector->followCompositing(platform.desktop.windowServer);
    browserOverlay->followCompositing(platform.desktop.windowServer);
    stackSelector->placeWith(platform.desktop.overlays);
    browserOverlay->placeWith(platform.desktop.overlays);
    const WorkspaceApplications& applications = platform.desktop.workspaceApplications;
    // The icon is looked up at call time by process id; when no application is found for it, the
    // bridge gets a null QImage.
    windowPanels =
        std::make_unique<WindowPanelsBridge>(*stackSelector, *browserOverlay, [&applications](pid_t pid) {
            const std::optional<WorkspaceApplication> app = applications.application(pid);
            return app ? app->icon : QImage();
        });
    // The first function runs work on a thread of the global pool, the second posts it to the main
    // queue. Anything that touches widgets must therefore go through the second.
    windowStack = std::make_unique<WindowStackManager>(
        platform, *windowPanels,
        [](std::function<void()> work) { QThreadPool::globalInstance()->start(std::move(work)); },
        [](std::function<void()> work) { MainQueue::async(std::move(work)); });

    windowOperations = std::make_unique<WindowOperationsProvider>(*windowActions, *windowStack);
}
