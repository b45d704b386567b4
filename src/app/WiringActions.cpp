// The actions: their executor and shell, the capture actions, and what the button actions
// show and run, handed to the main thread when the chain runs on an input thread.
#include "app/Components.h"

#include "actions/ActionExecutor.h"
#include "actions/ScreenTextCapture.h"
#include "actions/ScreenshotActions.h"
#include "actions/ShellStandIns.h"
#include "actions/imagework/ImageWork.h"
#include "actions/indicator/GestureIndicatorWindow.h"
#include "app/InputThreadBridges.h"
#include "app/StatusItemShell.h"
#include "base/NotificationCenter.h"
#include "config/preferences/CustomGestureLookup.h"
#include "config/preferences/PreferenceFlag.h"
#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/DebugLog.h"
#include "editors/actions/ActionDisplay.h"
#include "input/buttons/ActionRunner.h"
#include "input/buttons/ButtonActionsTransformer.h"
#include "input/buttons/GestureIndicator.h"
#include "input/buttons/WindowSelectors.h"
#include "platform/Platform.h"
#include "platform/screens/DesktopCoordinates.h"
#include "shell/ShellHooks.h"
#include "textrecognition/TextRecognizer.h"
#include "ui/state/SettingsState.h"
#include "windows/WindowOperationsProvider.h"
#include "windows/WindowStackManager.h"
#include "windows/panels/GestureWindowSelectors.h"
#include "windows/panels/WindowBrowserOverlayWindow.h"
#include "windows/panels/WindowPanelsBridge.h"
#include "windows/panels/WindowStackSelectorWindow.h"

// The order matters: each object is given references to ones made before it, so moving a step up
// could dereference an empty pointer. The preference store, image work, notifications, debug log,
// text recognizer, window operations and the window stack, panels, selector and browser overlay
// must already exist when this runs.
void Components::wireActions()
{
    shellStandIn = std::make_unique<ShellStandIn>(&platform.desktop.pasteboard);
    actionShell = std::make_unique<StatusItemShell>(*shellStandIn);
    // The capture actions give the pointer in screen coordinates (origin bottom left).
    actionShell->setEditorOpener([this](const QImage& image, QPointF point, const QString& savePath) {
        // The height is read when the editor opens, not here, so a change of screens in between is
        // taken into account. The hooks are likewise reached only at that moment.
        const double height = DesktopCoordinates::primaryHeight(this->platform.desktop.screens.screens());
        hooks->openEditor(image, DesktopCoordinates::flipped(point, height), savePath, false);
    });
    actionShell->setPointerWindows([this](PointerWindow window, QPointF point) { return showPointerWindow(window, point); });
    screenshotActions = std::make_unique<ScreenshotActions>(platform, *preferenceStore, *actionShell,
                                                            *imageWork, *notifications, *debugLog);
    screenTextCapture = std::make_unique<ScreenTextCapture>(platform, *preferenceStore, *debugLog,
                                                            *actionShell, *textRecognizer, *imageWork);
    // Designated initializers must follow the order in which Services declares its members, so a
    // reordering there has to be repeated here.
    actionExecutor =
        std::make_unique<ActionExecutor>(ActionExecutor::Services{.platform = platform,
                                                                  .preferences = *preferenceStore,
                                                                  .debugLog = *debugLog,
                                                                  .windows = *windowOperations,
                                                                  .screenshots = *screenshotActions,
                                                                  .screenText = *screenTextCapture,
                                                                  .shell = *actionShell});
    // With an input thread, the chain runs there and hands actions, the indicator and window
    // panels to the main thread.
    EventTapThread* inputThread = platform.input.eventTaps.callbackThread();
    // The chain's timed work has to run on the same thread as the chain itself. The input thread
    // is a Scheduler too and serves when there is one; otherwise the platform's scheduler does.
    Scheduler& chainScheduler =
        inputThread ? static_cast<Scheduler&>(*inputThread) : platform.system.scheduler;
    // The button actions get this slot and not a runner, so they are wired the same way whichever
    // runner is registered below. The slot is given a plain pointer; the runner itself is owned by
    // a member of this object.
    actionRunnerSlot = std::make_unique<ActionRunnerSlot>();
    if (inputThread) {
        // Wraps the executor, which is still the one that runs the actions; the wrapper only moves
        // the request over to the main thread.
        chainActionRunner = std::make_unique<MainQueueActionRunner>(*actionExecutor);
        actionRunnerSlot->registerRunner(chainActionRunner.get());
    } else {
        actionRunnerSlot->registerRunner(actionExecutor.get());
    }
    settingsState = std::make_unique<SettingsState>();
    // The indicator draws each direction's action icon white at 24 points; drawn at twice that
    // so it stays sharp on dense screens.
    gestureIndicator = std::make_unique<GestureIndicatorWindow>(
        platform.system.preferences, [](const MappingAction& action) { return actionIconImage(action, 48); });
    gestureIndicator->followCompositing(platform.desktop.windowServer);
    gestureIndicator->placeWith(platform.desktop.overlays);
    gestureSelectors = std::make_unique<GestureWindowSelectors>(*windowStack, *windowPanels, *stackSelector,
                                                                *browserOverlay);
    // These start out as the direct objects, which is right when the chain runs on the main
    // thread. The block below replaces them when it does not.
    GestureIndicator* indicator = gestureIndicator.get();
    WindowSelectors* selectors = gestureSelectors.get();
    KeyRepeatSettings* keyRepeat = &platform.input.keyRepeat;
    // The three are replaced together. One left out would be called straight from the input
    // thread, although the object behind it belongs to the main thread. Each wrapper refers to the
    // direct object, which therefore has to stay alive beneath it.
    if (inputThread) {
        chainIndicator = std::make_unique<MainQueueGestureIndicator>(*gestureIndicator);
        chainSelectors = std::make_unique<MainThreadWindowSelectors>(*gestureSelectors);
        chainKeyRepeat = std::make_unique<MainThreadKeyRepeatSettings>(platform.input.keyRepeat);
        indicator = chainIndicator.get();
        selectors = chainSelectors.get();
        keyRepeat = chainKeyRepeat.get();
    }
    // This flag and the custom gestures below are built the same way with or without an input
    // thread, so they need no wrapper.
    forceOutOfDateMode = std::make_unique<PreferenceFlag>(*preferenceStore, PreferenceKeys::forceOutOfDateMode);
    chainCustomGestures = std::make_unique<PublishedCustomGestures>(platform.system.preferences);
    // Must come last: it binds the objects chosen above, and changing the local pointers
    // afterwards would have no effect. The pointers end with this method, but what they point to
    // is owned by members or by the platform and stays valid.
    buttonActions =
        std::make_unique<ButtonActionsServices>(ButtonActionsServices{.taps = platform.input.eventTaps,
                                                                      .scheduler = chainScheduler,
                                                                      .keyRepeat = *keyRepeat,
                                                                      .forceOutOfDateMode = *forceOutOfDateMode,
                                                                      .customGestures = *chainCustomGestures,
                                                                      .recording = *settingsState,
                                                                      .actions = *actionRunnerSlot,
                                                                      .indicator = *indicator,
                                                                      .selectors = *selectors});
}
