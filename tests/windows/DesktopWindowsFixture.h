#pragma once

// What the window tests against a real desktop share: the program's window actions and window
// stack over simulated services, with the windows of the desktop under test.
#include "platform/sim/SimPlatform.h"
#include "support/TempRoot.h"
#include "windows/WindowAccess.h"
#include "windows/WindowActions.h"
#include "windows/WindowSnapAnimator.h"
#include "windows/WindowStackManager.h"
#include "windows/WindowStackPanels.h"

#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

inline std::string describe(const std::optional<QRectF>& frame)
{
    return frame ? WindowAccess::describe(*frame).toStdString() : std::string("no frame");
}

// Keeps what the window browser was given; shows nothing.
struct RecordingPanels : WindowStackPanels {
    quint64 showStackSelector(const QList<Row>&, int, QPointF) override { return 0; }
    void updateRowImage(quint64, int, const QImage&) override {}
    void dismissStackSelector(const QRectF&) override {}
    void showBrowseOverlay(const QList<WindowEntry>& entries, int, QPointF) override { browsed = entries; }
    void dismissBrowseOverlay(std::optional<QRectF>) override {}
    QList<WindowEntry> browsed;
};

class DesktopWindowsFixture : public ::testing::Test {
protected:
    // The desktop's windows, given by the test's SetUp before the actions are first used.
    void useWindows(WindowElements& elements, WindowList& list, WorkspaceApplications& applications)
    {
        m_elements = &elements;
        m_list = &list;
        m_applications = &applications;
    }

    // The panels the window stack shows, given by the test's SetUp before it is first used;
    // else it keeps what the browser was given and shows nothing.
    void usePanels(WindowStackPanels& shown) { m_panels = &shown; }

    Platform platform()
    {
        SimPlatform& s = *f.sim;
        Platform p = s.platform;
        return Platform{.system = p.system,
                        .desktop = {.screens = s.screens,
                                    .windowServer = s.windowServer,
                                    .workspace = s.workspace,
                                    .runningApplications = s.runningApplications,
                                    .alerts = s.alerts,
                                    .windowElements = *m_elements,
                                    .windowList = *m_list,
                                    .workspaceApplications = *m_applications,
                                    .applicationActivation = s.applicationActivation,
                                    .desktopActions = s.desktopActions,
                                    .screenCapture = s.screenCapture,
                                    .pasteboard = s.pasteboard,
                                    .savePanels = s.savePanels,
                                    .clipboardMonitor = s.clipboardMonitor,
                                    .syntheticKeyboard = s.syntheticKeyboard,
                                    .installedApplications = s.installedApplications,
                                    .openPanels = s.openPanels,
                                    .overlays = s.overlays},
                        .input = p.input,
                        .shell = p.shell};
    }
    WindowActions& actions()
    {
        if (!m_actions) {
            m_platform = std::make_unique<Platform>(platform());
            m_actions = std::make_unique<WindowActions>(*m_platform, store, animator, minimized);
        }
        return *m_actions;
    }
    WindowStackManager& manager()
    {
        if (!m_manager) {
            if (!m_platform)
                m_platform = std::make_unique<Platform>(platform());
            m_manager = std::make_unique<WindowStackManager>(
                *m_platform, *m_panels, [](auto w) { w(); }, [](auto w) { w(); });
        }
        return *m_manager;
    }
    // The animation's ticks come at their real pace, so that the window manager keeps up with
    // the frames as it does for the running program.
    void runAnimations()
    {
        for (int i = 0; i < 20; ++i) {
            f.sim->scheduler.advance(std::chrono::milliseconds(16));
            QThread::msleep(16);
        }
    }
    static QStringList titles(const QList<WindowEntry>& entries)
    {
        QStringList out;
        for (const WindowEntry& e : entries)
            out << e.title.value_or(QString());
        return out;
    }
    QStringList stackTitles() { return titles(manager().stackWindows()); }

    SimFixture f;
    WindowSnapStateStore store;
    WindowSnapAnimator animator{f.sim->scheduler};
    WindowMinimizeStateStore minimized;
    RecordingPanels panels;
    WindowActionLog log{f.sim->systemLog, QStringLiteral("com.tervalin.Tervalin"),
                        QStringLiteral("ButtonActions")};

private:
    WindowElements* m_elements = nullptr;
    WindowList* m_list = nullptr;
    WorkspaceApplications* m_applications = nullptr;
    WindowStackPanels* m_panels = &panels;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<WindowActions> m_actions;
    std::unique_ptr<WindowStackManager> m_manager;
};
