/*
 * Puts a status item together from simulated parts, so that tests of the shell need no desktop and
 * move time by hand. A test adjusts the simulation and the hooks, then asks for the item, which is
 * built on first use from the fixture's services. A program with platform facilities of its own
 * can pass them in and take the rest from here. Afterwards time is advanced step by step, and the
 * log lines and the count of quits show what happened.
 */
#pragma once

#include "config/preferences/PreferenceKeys.h"
#include "diagnostics/CrashPrompt.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/DiagnosticsReport.h"
#include "platform/appinfo/AppInfo.h"
#include "platform/systemlog/SystemLog.h"
#include "shell/ShellHooks.h"
#include "shell/SoftwareUpdateState.h"
#include "shell/StatusItem.h"
#include "shell/VersionRequirement.h"
#include "support/TempRoot.h"

#include <QApplication>
#include <QDir>

#include <memory>

// A status item over the simulated platform, on virtual time, with the input permission given.
struct ShellFixture {
    explicit ShellFixture(bool permission = true)
    {
        sim.accessibility.trusted = permission;
        // One main screen whose top 24 rows are reserved: the visible part starts at 24 and is 776
        // high, 800 together. The pointer starts at its centre.
        sim.screens.list = {ScreenInfo{
            .frame = QRectF(0, 0, 1280, 800), .isMain = true, .visibleFrame = QRectF(0, 24, 1280, 776)}};
        sim.screens.pointer = QPointF(640, 400);
    }

    // The popovers' watchers that were closed are deleted later: before the platform they watch.
    ~ShellFixture()
    {
        // The item goes first, as its destruction may post deferred deletes. They are sent by hand
        // because no event loop will run them, and the members they may refer to still exist in
        // this body.
        item.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    StatusItem& statusItem()
    {
        // Built on the first call, so the simulation can be set up beforehand; later calls return
        // the same item.
        if (!item)
            item = std::make_unique<StatusItem>(services(sim.tray, sim.mouseMonitor, sim.screens, sim.scheduler));
        return *item;
    }

    // The status item's services: these platform facilities, the rest the fixture's.
    StatusItem::Services services(SystemTray& tray, GlobalMouseMonitor& mouseMonitor, Screens& screens,
                                  Scheduler& scheduler)
    {
        // `quit` captures this fixture and only counts, so the process goes on. An item made from
        // these services must not outlive the fixture.
        return StatusItem::Services{
            .tray = tray,
            .mouseMonitor = mouseMonitor,
            .screens = screens,
            .scheduler = scheduler,
            .preferences = preferences,
            .accessibility = sim.accessibility,
            .eventTaps = sim.eventTaps,
            .systemLog = sim.systemLog,
            .subsystem = QStringLiteral("com.tervalin.Tervalin"),
            .debugLog = debugLog,
            .crashPrompt = crashPrompt,
            .workspace = sim.workspace,
            .updater = sim.updater,
            .versionCheckState = versionCheckState,
            .softwareUpdateState = softwareUpdateState,
            .hooks = hooks,
            .appName = QStringLiteral("Tervalin"),
            .productSite = QUrl(QStringLiteral("https://tervalin.app/start?x=1")),
            .quit = [this] { ++quits; },
        };
    }

    void advance(std::chrono::milliseconds by)
    {
        // Virtual time moves first, so that Qt events posted during the step are delivered before
        // this returns.
        sim.scheduler.advance(by);
        QCoreApplication::processEvents();
    }

    // The debug-log lines written so far.
    QStringList logLines()
    {
        // Flushed first, so that lines still held by the debug log are among the entries read
        // below.
        debugLog.flushLog();
        QStringList lines;
        for (const SystemLogEntry& entry :
             sim.systemLog.recentEntries(QStringLiteral("com.tervalin.Tervalin"), TimePoint()))
            lines << entry.message;
        return lines;
    }

    SimFixture fixture;
    // Members are initialised in the order they are declared, and those below take references into
    // the simulation, so `fixture` and `sim` have to stay at the top.
    SimPlatform& sim = *fixture.sim;
    PreferenceStore preferences{sim.preferences, sim.paths, sim.appInfo};
    DebugLog debugLog{sim.platform};
    DiagnosticsReport report{debugLog};
    CrashPrompt crashPrompt{debugLog, report};
    ShellHooks hooks;
    VersionRequirement versionCheckState;
    SoftwareUpdateState softwareUpdateState{sim.scheduler, sim.systemLog,
                                            QStringLiteral("com.tervalin.Tervalin")};
    std::unique_ptr<StatusItem> item;
    // How often the item has asked the program to quit.
    int quits = 0;
};
