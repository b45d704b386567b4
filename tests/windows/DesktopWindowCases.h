#pragma once

// The cases that each desktop's form of the window facilities passes against its real window
// manager or compositor. A desktop's test derives a fixture from DesktopWindows, which opens
// client windows and gives the form, and instantiates the cases for it:
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, DesktopWindowCases, TheFixture);
#include "platform/sim/SimPlatform.h"
#include "support/TempRoot.h"
#include "support/WaitFor.h"
#include "windows/WindowActions.h"
#include "windows/WindowSnapAnimator.h"
#include "windows/WindowStackManager.h"
#include "windows/WindowStackPanels.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// Keeps what the window browser was given; shows nothing.
struct RecordingPanels : WindowStackPanels {
    quint64 showStackSelector(const QList<Row>&, int, QPointF) override { return 0; }
    void updateRowImage(quint64, int, const QImage&) override {}
    void dismissStackSelector(const QRectF&) override {}
    void showBrowseOverlay(const QList<WindowEntry>& entries, int, QPointF) override { browsed = entries; }
    void dismissBrowseOverlay(std::optional<QRectF>) override {}
    QList<WindowEntry> browsed;
};

class DesktopWindows : public ::testing::Test {
protected:
    using Forms = std::tuple<WindowElements*, WindowList*, WorkspaceApplications*>;
    struct Opened {
        WindowElement window;
        pid_t pid = 0;
        QString title;
    };

    // `count` windows of one application started for it, named after `name` (alone: `name`;
    // several: "<name> 1", "<name> 2", ...), each managed, shown and active in turn, so that the
    // last is in front. None when the desktop did not take them.
    virtual QList<Opened> open(const QString& name, int count = 1) = 0;
    // The form under test: the desktop's WindowElements, WindowList and WorkspaceApplications.
    virtual Forms forms() = 0;

    // The first monitor's area for windows, as the fixture set it in the simulated screens.
    QRectF workArea() const { return f.sim->screens.list.value(0).visibleFrame; }

    WindowElements& elements() { return *std::get<0>(forms()); }
    WorkspaceApplications& applications() { return *std::get<2>(forms()); }

    static std::string describe(const std::optional<QRectF>& frame)
    {
        return frame ? WindowAccess::describe(*frame).toStdString() : std::string("no frame");
    }
    // The frame as the desktop shows it.
    virtual std::optional<QRectF> frameOf(const WindowElement& w) { return WindowAccess::windowFrame(elements(), w); }
    // A desktop whose clients may still draw a late frame holds it for a while.
    virtual bool frameBecomes(const WindowElement& w, const QRectF& expected)
    {
        return waitServing([&] { return frameOf(w) == expected; }, 10);
    }
    bool frontmostBecomes(pid_t pid)
    {
        return waitServing([&] {
            const auto app = applications().frontmostApplication();
            return app && app->pid == pid;
        });
    }
    static QStringList titles(const QList<WindowEntry>& entries)
    {
        QStringList out;
        for (const WindowEntry& e : entries)
            out << e.title.value_or(QString());
        return out;
    }
    QStringList stackTitles() { return titles(manager().stackWindows()); }
    // The panels the window stack shows, given by the test's SetUp before it is first used;
    // else it keeps what the browser was given and shows nothing.
    void usePanels(WindowStackPanels& shown) { m_panels = &shown; }

    Platform platform()
    {
        SimPlatform& s = *f.sim;
        Platform p = s.platform;
        const auto [windowElements, windowList, workspaceApplications] = forms();
        return Platform{.system = p.system,
                        .desktop = {.screens = s.screens,
                                    .windowServer = s.windowServer,
                                    .workspace = s.workspace,
                                    .runningApplications = s.runningApplications,
                                    .alerts = s.alerts,
                                    .windowElements = *windowElements,
                                    .windowList = *windowList,
                                    .workspaceApplications = *workspaceApplications,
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
            if (!m_platform)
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
            waitServing([] { return false; }, 0.016);
        }
    }
    // Runs a snap's animation at its real pace, waits until the desktop gave the window
    // `expected`, and only then lets the program read the frame back (0.1 s after the last
    // frame): a compositor whose clients resize in their own time would otherwise be read
    // before it caught up.
    bool animatesTo(const WindowElement& w, const QRectF& expected)
    {
        for (int i = 0; i < 12; ++i) {  // 192 ms: past the 180 ms animation, before the read-back
            f.sim->scheduler.advance(std::chrono::milliseconds(16));
            waitServing([] { return false; }, 0.016);
        }
        const bool reached = frameBecomes(w, expected);
        f.sim->scheduler.advance(std::chrono::milliseconds(150));
        // The program reads the frame back once the window manager says it has carried out the
        // moves; the test's next step comes after that, as a person's next action would.
        if (m_platform) {
            const auto settled = std::make_shared<bool>(false);
            m_platform->desktop.windowElements.whenSettled(w, [settled] { *settled = true; });
            waitServing([&settled] { return *settled; }, 5);
        }
        return reached;
    }
    // The forms and components go before the desktop's windows and connections.
    void dropComponents()
    {
        m_manager.reset();
        m_actions.reset();
        m_platform.reset();
    }

    SimFixture f;
    WindowSnapStateStore store;
    WindowSnapAnimator animator{f.sim->scheduler};
    WindowMinimizeStateStore minimized;
    RecordingPanels panels;
    WindowStackPanels* m_panels = &panels;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<WindowActions> m_actions;
    std::unique_ptr<WindowStackManager> m_manager;
    WindowActionLog log{f.sim->systemLog, QStringLiteral("com.tervalin.Tervalin"),
                        QStringLiteral("ButtonActions")};
};

template <class Desktop>
class DesktopWindowCases : public Desktop {};

TYPED_TEST_SUITE_P(DesktopWindowCases);

TYPED_TEST_P(DesktopWindowCases, SnapsLeftAndRightAndRestores)
{
    const QList<DesktopWindows::Opened> opened = this->open(QStringLiteral("editor"));
    ASSERT_EQ(opened.size(), 1);
    const WindowElement w = opened[0].window;
    ASSERT_TRUE(this->frontmostBecomes(opened[0].pid));
    const std::optional<QRectF> before = this->frameOf(w);
    ASSERT_TRUE(before);
    const QRectF area = this->workArea();
    const QRectF left(area.x(), area.y(), area.width() / 2, area.height());
    const QRectF right(area.x() + area.width() / 2, area.y(), area.width() / 2, area.height());

    // Snapping to the side it is on already gives the window its frame back.
    for (const auto& [target, expected] : {std::pair{WindowSnapTarget::leftHalf, left},
                                           std::pair{WindowSnapTarget::rightHalf, right},
                                           std::pair{WindowSnapTarget::rightHalf, *before}}) {
        this->actions().snapFocusedWindow(target, this->log);
        EXPECT_TRUE(this->animatesTo(w, expected))
            << this->describe(this->frameOf(w)) << ", not " << this->describe(expected);
    }
}

TYPED_TEST_P(DesktopWindowCases, MaximizesAndRestores)
{
    const QList<DesktopWindows::Opened> opened = this->open(QStringLiteral("viewer"));
    ASSERT_EQ(opened.size(), 1);
    const WindowElement w = opened[0].window;
    ASSERT_TRUE(this->frontmostBecomes(opened[0].pid));
    const std::optional<QRectF> before = this->frameOf(w);
    ASSERT_TRUE(before);
    this->actions().toggleMaximizeWindow(this->log);
    EXPECT_TRUE(this->animatesTo(w, this->workArea())) << this->describe(this->frameOf(w));
    this->actions().toggleMaximizeWindow(this->log);
    EXPECT_TRUE(this->animatesTo(w, *before)) << this->describe(this->frameOf(w)) << " " << this->describe(before);
}

TYPED_TEST_P(DesktopWindowCases, MinimizesAndRestores)
{
    const QList<DesktopWindows::Opened> opened = this->open(QStringLiteral("notes"));
    ASSERT_EQ(opened.size(), 1);
    const WindowElement w = opened[0].window;
    ASSERT_TRUE(this->frontmostBecomes(opened[0].pid));
    this->actions().toggleMinimizeWindow(this->log);
    EXPECT_TRUE(waitServing([&] { return this->elements().isMinimized(w) == true; }));
    EXPECT_TRUE(waitServing([&] { return this->stackTitles().isEmpty(); }))
        << "a minimised window leaves the on-screen stack";
    ASSERT_EQ(this->manager().minimizedWindows().size(), 1);
    EXPECT_EQ(this->manager().minimizedWindows()[0].title, opened[0].title);

    this->actions().toggleMinimizeWindow(this->log);
    EXPECT_TRUE(waitServing([&] { return this->elements().isMinimized(w) == false; }));
    EXPECT_TRUE(waitServing([&] { return this->stackTitles() == QStringList{opened[0].title}; }));
}

// The stack and the browse overlay list the windows front to back with their titles; raising
// the backmost brings it and its application to the front.
TYPED_TEST_P(DesktopWindowCases, ListsTheStackFrontToBackAndRaises)
{
    QList<DesktopWindows::Opened> opened;
    for (const char* name : {"first", "second", "third"}) {
        const QList<DesktopWindows::Opened> one = this->open(QString::fromLatin1(name));
        ASSERT_EQ(one.size(), 1) << name;
        opened << one;
    }
    const QStringList frontToBack{opened[2].title, opened[1].title, opened[0].title};
    EXPECT_TRUE(waitServing([&] { return this->stackTitles() == frontToBack; }))
        << this->stackTitles().join(',').toStdString();
    QStringList browsed;
    for (const WindowEntry& e : this->manager().buildBrowseEntries(this->workArea().center()))
        browsed << e.title.value_or(QString());
    EXPECT_EQ(browsed, frontToBack);

    const QList<WindowEntry> stack = this->manager().stackWindows();
    ASSERT_EQ(stack.size(), 3);
    EXPECT_EQ(stack[2].pid, opened[0].pid);
    const std::optional<WorkspaceApplication> first = this->applications().application(opened[0].pid);
    ASSERT_TRUE(first);
    EXPECT_EQ(stack[2].ownerName, first->localizedName.value_or(QString()));
    this->manager().raiseWindow(stack[2]);
    const QStringList raised{opened[0].title, opened[2].title, opened[1].title};
    EXPECT_TRUE(waitServing([&] { return this->stackTitles() == raised; }))
        << this->stackTitles().join(',').toStdString();
    EXPECT_TRUE(this->frontmostBecomes(opened[0].pid));
}

// Rotating the stack down brings the backmost of the application's windows to the front and
// gives it the focus, each time.
TYPED_TEST_P(DesktopWindowCases, RotatingTheStackActivatesTheWindowChosen)
{
    const QList<DesktopWindows::Opened> opened = this->open(QStringLiteral("pages"), 3);
    ASSERT_EQ(opened.size(), 3);
    const QString a = opened[0].title, b = opened[1].title, c = opened[2].title;
    ASSERT_TRUE(waitServing([&] { return this->stackTitles() == QStringList{c, b, a}; }))
        << this->stackTitles().join(',').toStdString();
    for (const DesktopWindows::Opened& raised : opened) {
        this->manager().rotateStackDown(this->workArea().center());
        this->f.sim->scheduler.advance(std::chrono::milliseconds(0));
        this->f.sim->scheduler.advance(std::chrono::milliseconds(250));  // the selector shows for 0.22 s
        EXPECT_TRUE(waitServing(
            [&] {
                const FocusedWindowAnswer focused = this->elements().focusedWindow(raised.pid);
                return focused.window == raised.window && this->stackTitles().value(0) == raised.title;
            },
            10))
            << raised.title.toStdString() << ": " << this->stackTitles().join(',').toStdString();
    }
}

REGISTER_TYPED_TEST_SUITE_P(DesktopWindowCases, SnapsLeftAndRightAndRestores, MaximizesAndRestores,
                            MinimizesAndRestores, ListsTheStackFrontToBackAndRaises,
                            RotatingTheStackActivatesTheWindowChosen);
