/*
 * Builds the state objects behind the settings window on top of the simulated devices, screens,
 * log and workspace of DevicesFixture. Tests change the preferences or states, pass services() or
 * picker() to the widget under test, and call advance() so that timed and queued work takes
 * effect. The members depend on one another in the order of their declaration, which is also the
 * order of construction.
 */
#pragma once

#include "input/devices/DevicesFixture.h"

#include "ui/state/DevicePickerStates.h"
#include "ui/state/DeviceState.h"
#include "ui/state/SchemeState.h"
#include "ui/state/SettingsState.h"
#include "settings/window/LogExport.h"
#include "settings/window/SettingsPages.h"
#include "settings/window/SettingsWindow.h"

#include <QApplication>
#include <QDir>

// The settings window's states over the simulated platform, on virtual time.
struct SettingsFixture : DevicesFixture {
    explicit SettingsFixture(bool readConfiguration = true) : DevicesFixture(readConfiguration)
    {
        // Runs after the members below are built, so the states already exist when the manager
        // starts.
        manager.start();
        sim.screens.list = {ScreenInfo{
            .frame = QRectF(0, 0, 1280, 800), .isMain = true, .visibleFrame = QRectF(0, 24, 1280, 776)}};
    }

    // Has to stay above exporter, whose initializer uses it.
    const QString subsystem = QStringLiteral("com.tervalin.Tervalin");
    DeviceState deviceState{preferences, manager, sim.scheduler};
    SchemeState schemeState{configuration, deviceState};
    SettingsState settingsState;
    DevicePickerState pickerState{manager, deviceState, sim.scheduler};
    DeviceIndicatorState indicatorState{deviceState, sim.scheduler};
    DevicePickerSectionState sectionState{deviceState};
    LogExporter exporter{{.systemLog = sim.systemLog,
                          .paths = sim.paths,
                          .workspace = sim.workspace,
                          .alerts = sim.alerts,
                          .subsystem = subsystem,
                          .appName = QStringLiteral("Tervalin")}};
    // A test that wants its own page content sets a builder here before it calls services().
    SettingsPages pages;

    DevicePickerSheet::Services picker()
    {
        return {.preferences = preferences, .pickerState = pickerState, .sectionState = sectionState};
    }

    Settings::Services services()
    {
        const QUrl site(QStringLiteral("https://tervalin.app/"));
        return {.state = settingsState,
                .schemeState = schemeState,
                .deviceIndicatorState = indicatorState,
                .picker = picker(),
                .general = {.preferences = preferences,
                            .launchAtLogin = sim.launchAtLogin,
                            .configuration = configuration,
                            .workspace = sim.workspace,
                            .logExporter = exporter,
                            .appName = QStringLiteral("Tervalin"),
                            .productSite = site,
                            .reportUrl = reportUrl(site, QStringLiteral("Debian GNU/Linux"),
                                                   QStringLiteral("12.4.0"), QStringLiteral("1.2.0"))},
                .pages = pages};
    }

    // Moves the virtual clock, then runs the event loop twice, so that work queued by handlers in
    // the first pass gets a turn in the second. With 0ms no virtual time passes and just the
    // queued work runs.
    void advance(std::chrono::milliseconds by)
    {
        sim.scheduler.advance(by);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The build has to define TERVALIN_TEST_OUTPUT as a string literal, because it is joined to
    // the slash at compile time. The folder is made on demand, and making it again does no harm.
    static QString outputPath(const QString& name)
    {
        QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
        return QStringLiteral(TERVALIN_TEST_OUTPUT "/") + name;
    }
};
