/*
 * Builds the home window's state, its collaborators and some extra simulated devices, so tests can
 * drive menus and views without a real desktop. The base fixture supplies the simulated platform,
 * preferences, configuration and device manager, and the members here are wired on top of them in
 * declaration order. Tests take the service bundles for the settings menu or the home view, steer
 * dialogs through the chosen file and folder, and read results from counters, the simulated
 * services and the log. Time moves when a test advances it, which also drains the Qt event queue.
 */
#pragma once

#include "input/devices/DevicesFixture.h"

#include "config/preferences/KeyboardShortcutsState.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/DiagnosticsReport.h"
#include "input/permission/AccessibilityPermission.h"
#include "ui/state/DeviceState.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/VersionRequirement.h"
#include "shell/home/HomeView.h"
#include "shell/home/HomeViewState.h"
#include "shell/home/HomeWindow.h"
#include "shell/home/LanguageManager.h"
#include "shell/home/SettingsTransfer.h"

#include <QApplication>
#include <QDir>

#include <memory>

// Simulated devices the home window's tests connect besides the fixture's mouse and trackpad.
namespace HomeDevices {

// A mouse with a touch surface: Apple's vendor and a Magic Mouse product, the touch pad usage.
inline SimHidService magicMouse(qint64 vendor = 0x004C, qint64 product = 0x0269)
{
    // The second list holds HID usage page and usage pairs. Page 1 usage 2 is a mouse and page 13
    // usage 5 a touch pad, and this device claims both. Another vendor or product can be passed to
    // get a near miss with the same usages.
    return {{{"VendorID", vendor}, {"ProductID", product}, {"Product", QStringLiteral("Magic Mouse")}},
            {{0x01, 0x02}, {0x0D, 0x05}}};
}

// A touch pad that reports no vendor.
inline SimHidService anonymousTouchPad()
{
    // VendorID is left out, not set to zero, so a lookup finds no entry. The first usage pair is a
    // pointer here, not a mouse.
    return {{{"ProductID", 0x0001}, {"Product", QStringLiteral("Touch Pad")}}, {{0x01, 0x01}, {0x0D, 0x05}}};
}

// A mouse that reports its buttons.
inline SimHidService fiveButtonMouse()
{
    return {{{"VendorID", 0x046D},
             {"ProductID", 0x4082},
             {"Product", QStringLiteral("M720 Triathlon")},
             {"HIDPointerButtonCount", 5}},
            {{0x01, 0x02}}};
}

}  // namespace HomeDevices

// The home window's state and collaborators over the simulated platform, on virtual time.
struct HomeFixture : DevicesFixture {
    explicit HomeFixture(bool readConfiguration = true) : DevicesFixture(readConfiguration)
    {
        // The body runs after every member below has been built, so the device and view states
        // already exist when the manager starts.
        manager.start();
        // The visible frame leaves out a 24 pixel strip at the top: 24 + 776 gives the full height
        // of 800.
        sim.screens.list = {ScreenInfo{
            .frame = QRectF(0, 0, 1280, 800), .isMain = true, .visibleFrame = QRectF(0, 24, 1280, 776)}};
    }

    // Must stay above the update state and the permission, whose initialisers read it: members are
    // built in the order they are declared. The log filter further down uses the same string.
    const QString subsystem = QStringLiteral("com.tervalin.Tervalin");
    DebugLog debugLog{sim.platform};
    DeviceState deviceState{preferences, manager, sim.scheduler};
    VersionRequirement versionCheckState;
    SoftwareUpdateState softwareUpdateState{sim.scheduler, sim.systemLog, subsystem};
    AccessibilityPermission permission{
        sim.accessibility, sim.eventTaps,
        EventLog(sim.systemLog, subsystem, QStringLiteral("AccessibilityPermission"))};
    KeyboardShortcutsState shortcuts{preferences};
    DiagnosticsReport report{debugLog};
    CrashPrompt crashPrompt{debugLog, report};
    // Stands below the collaborators it is handed, so a new one has to be declared above this
    // line.
    HomeViewState state{{.deviceManager = manager,
                         .deviceState = deviceState,
                         .versionCheckState = versionCheckState,
                         .softwareUpdateState = softwareUpdateState,
                         .accessibilityPermission = permission,
                         .accessibility = sim.accessibility,
                         .preferences = preferences,
                         .runningApplications = processes,
                         .eventTaps = sim.eventTaps,
                         .workspace = sim.workspace,
                         .updater = sim.updater,
                         .debugLog = debugLog,
                         .appName = QStringLiteral("Tervalin"),
                         .productSite = QUrl(QStringLiteral("https://tervalin.app/start?ref=1")),
                         .showOtherVendorPrompt = {},
                         .configuration = &configuration,
                         .compositorHelper = &sim.compositorHelper,
                         .launcher = &sim.launcher}};
    // No shipped translations and an American English user: the current language is English until
    // a test chooses another.
    LanguageManager languages{preferences, sim.alerts, QStringList{}, QStringList{QStringLiteral("en-US")}};
    SettingsTransfer transfer{configuration, preferences, shortcuts, sim.alerts};
    HomePages pages;
    int quits = 0;
    int settingsShown = 0;
    // What the file dialogs answer.
    std::optional<QString> chosenFile;
    // Left empty, it acts as a cancelled dialog. The callback reads it when it runs, so a test may
    // set it after building the view.
    std::optional<QString> chosenFolder;

    // The callbacks capture this fixture, so a view built from these services must not outlive it.
    // Quitting just raises a counter, which keeps the test process alive.
    SettingsButtonView::Services settingsMenu()
    {
        return {.launchAtLogin = sim.launchAtLogin,
                .preferences = preferences,
                .workspace = sim.workspace,
                .alerts = sim.alerts,
                .configuration = configuration,
                .keyboardShortcuts = shortcuts,
                .crashPrompt = crashPrompt,
                .debugLog = debugLog,
                .appName = QStringLiteral("Tervalin"),
                .quit = [this] { ++quits; },
                .chooseFolder = [this](QWidget*) { return chosenFolder; },
                .showSettings = [this] { ++settingsShown; }};
    }

    // The file chooser ignores its flag and gives the same answer for opening and saving.
    HomeView::Services viewServices()
    {
        return {.state = state,
                .scheduler = sim.scheduler,
                .windowServer = sim.windowServer,
                .languageManager = languages,
                .settingsMenu = settingsMenu(),
                .transfer = transfer,
                .pages = pages,
                .fileChooser = [this](QWidget*, bool) { return chosenFile; }};
    }

    void advance(std::chrono::milliseconds by)
    {
        // Scheduled work runs first, so the events it posts are still handled by the calls below.
        sim.scheduler.advance(by);
        // Twice: what the window system posts (exposure) queues the views' own re-evaluation.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The debug-log lines written so far.
    QStringList logLines()
    {
        // Flushing comes before reading, so lines still held by the debug log are included in the
        // result.
        debugLog.flushLog();
        QStringList lines;
        for (const SystemLogEntry& entry : sim.systemLog.recentEntries(subsystem, TimePoint()))
            lines << entry.message;
        return lines;
    }

    static QString outputPath(const QString& name)
    {
        QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
        return QStringLiteral(TERVALIN_TEST_OUTPUT "/") + name;
    }
};
