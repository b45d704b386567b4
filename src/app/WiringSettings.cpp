// The settings window: the device picker, the log export and the device pages.
#include "app/Components.h"

#include "config/preferences/PreferenceKeys.h"
#include "config/state/ConfigurationState.h"
#include "editors/ButtonsSettingsState.h"
#include "editors/gestures/CustomGestureManager.h"
#include "editors/mousemap/MouseMapView.h"
#include "editors/picker/ActionSelectionView.h"
#include "input/devices/DeviceManager.h"
#include "platform/Platform.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/systeminfo/SystemInfo.h"
#include "platform/appinfo/BuildInfo.h"
#include "settings/buttons/AssignedActionsView.h"
#include "settings/buttons/ButtonsSettings.h"
#include "settings/buttons/EditorPieces.h"
#include "settings/buttons/ModifierMappingView.h"
#include "settings/mouse/MouseView.h"
#include "settings/mouse/TouchpadView.h"
#include "settings/pages/AppPicker.h"
#include "settings/pages/AppPickerState.h"
#include "settings/pages/PointerSettings.h"
#include "settings/pages/ScrollingSettings.h"
#include "settings/pages/ScrollingSettingsState.h"
#include "settings/window/DevicePicker.h"
#include "settings/window/LogExport.h"
#include "settings/window/SettingsPages.h"
#include "settings/window/SettingsWindow.h"
#include "shell/ShellHooks.h"
#include "shell/home/HomePages.h"
#include "ui/state/DevicePickerStates.h"
#include "ui/state/DeviceState.h"
#include "ui/state/PointerSettingsState.h"
#include "ui/state/SchemeState.h"
#include "ui/state/SettingsState.h"

#include <QLocale>

// Prepares the state and the page factories behind the settings window and the device pages of the
// home window. The state objects are made at once and shared, so that an edit on one page reaches
// the others through the same object; the pages are made by lambdas when a window asks for them.
// This runs after wireInput and wireShell, which supply the device manager, the device and scheme
// states and the set of home pages. The window itself is built by ensureSettingsWindow on first
// use and then kept.
void Components::wireSettings()
{
    // The three picker objects follow the same device state. They are members because the settings
    // window takes references to them.
    devicePickerState =
        std::make_unique<DevicePickerState>(*deviceManager, *deviceState, platform.system.scheduler);
    deviceIndicatorState = std::make_unique<DeviceIndicatorState>(*deviceState, platform.system.scheduler);
    devicePickerSectionState = std::make_unique<DevicePickerSectionState>(*deviceState);
    // The exporter is made before the window because the general page holds a reference to it. The
    // identifier it gets is the one the rest of the program writes its log lines under, so the two
    // have to stay the same.
    logExporter = std::make_unique<LogExporter>(LogExporter::Services{
        .systemLog = platform.system.systemLog,
        .paths = platform.system.paths,
        .workspace = platform.desktop.workspace,
        .alerts = platform.desktop.alerts,
        .subsystem = AppInfoManager(platform.system.appInfo).bundleIdentifier(),
        .appName = AppInfoManager(platform.system.appInfo).appName(),
    });
    // Starts without factories; the assignments below fill it. The window is given a reference to
    // this object, so it has to stay in place once the window exists.
    settingsPages = std::make_unique<SettingsPages>();
    scrollingSettingsState = std::make_unique<ScrollingSettingsState>(*schemeState);
    pointerSettingsState = std::make_unique<PointerSettingsState>(*schemeState, *deviceManager);
    // This one state serves the Buttons page, the mouse map, the assigned actions and the touchpad
    // page, which is why it lives here and not in a page.
    buttonsSettingsState =
        std::make_unique<ButtonsSettingsState>(*schemeState, *deviceState, *configuration, *deviceManager);
    customGestures = std::make_unique<CustomGestureManager>(*preferenceStore);
    // The locale is given as a language and country name, such as de_DE. It is read once, so a
    // default locale changed after this line isn't passed on here.
    schemeState->setInstalledApplications(&platform.desktop.installedApplications, QLocale().name());
    // The picker works with the scheme state that the line above has just told about the installed
    // applications.
    appPickerState = std::make_unique<AppPickerState>(AppPickerState::Services{
        .schemeState = *schemeState,
        .deviceState = *deviceState,
        .workspaceApplications = platform.desktop.workspaceApplications,
        .runningApplications = platform.desktop.runningApplications,
    });
    // The page factories capture this object and not the states, so they dereference the members
    // when a page is made. Each call gives a new widget, and its receiver has to take it over.
    settingsPages->applicationIndicator = [this] { return new AppIndicator(*appPickerState, *schemeState); };
    settingsPages->scrollingPage = [this] { return new ScrollingSettings(*scrollingSettingsState); };
    settingsPages->pointerPage = [this] {
        // The site is a string literal fixed at build time, as QStringLiteral requires.
        return new PointerSettings(*pointerSettingsState, this->platform.desktop.workspace,
                                   QUrl(QStringLiteral(TERVALIN_PRODUCT_SITE)));
    };
    // What the Buttons page and its sheets work with, the editors' pieces included.
    const auto buttonsPageServices = [this] {
        // The sheet, the recorder and the action picker start empty because their makers live with
        // the editors. The services are given to useEditorPieces before they are returned, so a
        // caller shouldn't build this struct by hand and skip that step.
        ButtonsPageServices services{.state = *buttonsSettingsState,
                                     .deviceState = *deviceState,
                                     .configuration = *configuration,
                                     .settingsState = *settingsState,
                                     .preferences = this->platform.system.preferences,
                                     .actionSheet = {},
                                     .recorder = {},
                                     .actionPicker = {}};
        // The action selection services are a temporary holding references to members and the
        // platform, apart from the identifier string. Those referred-to objects have to outlive
        // the pages.
        useEditorPieces(
            services, this->platform.system.scheduler,
            ActionSelectionServices{.preferences = *preferenceStore,
                                    .openPanels = this->platform.desktop.openPanels,
                                    .systemLog = this->platform.system.systemLog,
                                    .logSubsystem =
                                        AppInfoManager(this->platform.system.appInfo).bundleIdentifier()});
        return services;
    };
    // The lambda is copied into the factory, so it stays usable after this function returns. Each
    // page gets services of its own that refer to the shared state.
    settingsPages->buttonsPage = [buttonsPageServices]() -> QWidget* {
        return new ButtonsSettings(buttonsPageServices());
    };
    // The mouse map presents the modifier-combination sheet through this factory.
    modifierMappingSheet = modifierMappingSheetFactory(buttonsPageServices);
    // The settings window isn't built here: the first call of the hook builds it, and later calls
    // bring the same one to the front.
    hooks->showSettingsWindow = [this] { ensureSettingsWindow().showAndActivate(); };

    // The home window's device pages; the mouse map presents the modifier-combination sheet
    // registered above.
    const auto actionSelectionServices = [this] {
        // The same services as the Buttons page uses, made anew for each caller. A dependency
        // added to the action selection has to be added in both places, and for the keyboard view
        // in wireShell too.
        return ActionSelectionServices{.preferences = *preferenceStore,
                                       .openPanels = this->platform.desktop.openPanels,
                                       .systemLog = this->platform.system.systemLog,
                                       .logSubsystem =
                                           AppInfoManager(this->platform.system.appInfo).bundleIdentifier()};
    };
    // The device argument is ignored. The mouse page follows the device and scheme states, so it
    // shows what is selected there and not a device fixed when the page was made.
    homePages->mouseView = [this, buttonsPageServices,
                            actionSelectionServices](const DevicePtr&) -> QWidget* {
        // The mouse map and the list of assigned actions are passed as factories, so the page
        // decides when to build them and under which parent.
        return new MouseView(MouseView::Services{
            .state = *buttonsSettingsState,
            .scrolling = *scrollingSettingsState,
            .selector = {.sources = {.configuration = *configuration,
                                     .deviceState = *deviceState,
                                     .schemeState = *schemeState,
                                     .workspaceApplications = this->platform.desktop.workspaceApplications,
                                     .runningApplications = this->platform.desktop.runningApplications},
                         .scheduler = this->platform.system.scheduler,
                         .windowServer = this->platform.desktop.windowServer},
            .mouseMap = [this, actionSelectionServices](QWidget* parent) -> QWidget* {
                // The map gets the address of the sheet factory, not a copy. The factory is a
                // member for this reason, and must not be moved or destroyed while a map is open.
                return new MouseMapView({.state = *buttonsSettingsState,
                                         .deviceState = *deviceState,
                                         .configuration = *configuration,
                                         .actionSelection = actionSelectionServices(),
                                         .scheduler = this->platform.system.scheduler,
                                         .windowServer = &this->platform.desktop.windowServer,
                                         .modifierMappingSheet = &modifierMappingSheet},
                                        parent);
            },
            .assignedActions = [buttonsPageServices](QWidget* parent) -> QWidget* {
                // Uses the same services as the Buttons page, so both edit one buttons state.
                return new AssignedActionsView(buttonsPageServices(), parent);
            },
        });
    };
    // Unlike the mouse page, this one is tied to the device it is given.
    homePages->trackpadView = [this, actionSelectionServices](const DevicePtr& device) -> QWidget* {
        // The picker is built together with the page and keeps the action services it was given
        // then.
        return new TouchpadView(
            device, TouchpadView::Services{
                        .state = *buttonsSettingsState,
                        .scheduler = this->platform.system.scheduler,
                        .preferences = this->platform.system.preferences,
                        .pickAction = TouchpadView::actionSelectionPicker(actionSelectionServices())});
    };
}

// Gives the one settings window, building it on the first call. It dereferences the picker states,
// the exporter and the pages, so wireSettings must have run before.
SettingsWindow& Components::ensureSettingsWindow()
{
    // The early return keeps a window that is already open, with its page and position, when the
    // user asks for the settings again.
    if (settingsWindow)
        return *settingsWindow;
    // The name and the version below both come from this object.
    const AppInfoManager info(platform.system.appInfo);
    const QUrl site(QStringLiteral(TERVALIN_PRODUCT_SITE));
    // The window is built from references to members, so those members have to outlive it. The
    // report address is put together here, once, from the site, the distribution, the system
    // version and the program version; it doesn't follow later changes to them.
    settingsWindow = std::make_unique<SettingsWindow>(
        info.appName(), Settings::Services{
                            .state = *settingsState,
                            .schemeState = *schemeState,
                            .deviceIndicatorState = *deviceIndicatorState,
                            .picker = {.preferences = *preferenceStore,
                                       .pickerState = *devicePickerState,
                                       .sectionState = *devicePickerSectionState},
                            .general = {.preferences = *preferenceStore,
                                        .launchAtLogin = platform.shell.launchAtLogin,
                                        .configuration = *configuration,
                                        .workspace = platform.desktop.workspace,
                                        .logExporter = *logExporter,
                                        .appName = info.appName(),
                                        .productSite = site,
                                        .reportUrl = reportUrl(
                                            site, platform.system.systemInfo.distributionName(),
                                            platform.system.systemInfo.osVersionString(), info.appVersion())},
                            .pages = *settingsPages,
                        });
    // The member keeps ownership; callers get a reference and must not delete the window.
    return *settingsWindow;
}
