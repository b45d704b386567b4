#include "ClipboardFixture.h"
#include "base/NotificationCenter.h"
#include "clipboard/ClipboardManagerWindow.h"
#include "clipboard/ClipboardPaste.h"
#include "events/OwnEventMarkers.h"
#include "keys/KeyCodes.h"
#include "platform/events/InputEvent.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Which way the paste goes: the input backend, the display server's keyboard, or none; and
// only into the application that was in front.
TEST(ClipboardPaste, Paths)
{
    struct Case {
        const char* name;
        bool trusted;
        bool synthetic;
        bool appRuns;
        int backendEvents;
        int syntheticPastes;
    };
    for (const Case& c :
         {Case{"input backend", true, true, true, 4, 0}, Case{"display server", false, true, true, 0, 1},
          Case{"no way to type", false, false, true, 0, 0},
          Case{"application gone", true, true, false, 0, 0}}) {
        SimFixture sim;
        VirtualScheduler clock;
        LogCapture log;
        SimPlatform& p = *sim.sim;
        p.accessibility.trusted = c.trusted;
        p.syntheticKeyboard.isAvailable = c.synthetic;
        if (c.appRuns)
            p.windows.apps.append(SimWindowWorld::App{.pid = 42, .name = {}});
        p.windows.apps.append(SimWindowWorld::App{.pid = 7, .name = {}});
        p.windows.frontmost = 7;
        ClipboardPaste paste(p.platform, clock, log.sink());
        paste.sendPasteKeystroke(42);
        paste.sendPasteKeystroke(std::nullopt);
        clock.advance(100ms);
        EXPECT_TRUE(p.eventTaps.delivered.empty()) << c.name;
        clock.advance(50ms);
        EXPECT_EQ(int(p.eventTaps.delivered.size()), c.backendEvents) << c.name;
        EXPECT_EQ(p.syntheticKeyboard.pastes, c.syntheticPastes) << c.name;
        EXPECT_EQ(p.windows.frontmost, c.appRuns ? 42 : 7) << c.name;
        if (c.backendEvents) {
            const InputEvent& v = p.eventTaps.delivered[1];
            EXPECT_EQ(v.integerField(EventField::keyboardKeycode), KeyCode::ansiV) << c.name;
            EXPECT_EQ(v.flags, EventFlags::control) << c.name;
            EXPECT_EQ(p.eventTaps.delivered[0].integerField(EventField::keyboardKeycode), KeyCode::control)
                << c.name;
        }
        if (!c.backendEvents && !c.syntheticPastes) {
            EXPECT_EQ(log.matching(QStringLiteral("paste not sent")).size(), 1u) << c.name;
        }
    }
}

// A terminal emulator gets Ctrl+Shift+V, told by its window class or its desktop entry's
// category; every other application Ctrl+V.
TEST(ClipboardPaste, TerminalsGetControlShiftV)
{
    struct Case {
        const char* name;
        std::optional<QString> windowClass;
        QString windowInstance;
        QStringList entryCategories;  // of the entry named after the class; none when empty
        bool terminal;
    };
    const Case cases[] = {
        {"known class", QStringLiteral("Gnome-terminal"), QStringLiteral("gnome-terminal-server"), {}, true},
        {"known instance", QStringLiteral("Unknown"), QStringLiteral("kitty"), {}, true},
        {"entry category",
         QStringLiteral("Shellbox"),
         QString(),
         {QStringLiteral("System"), QStringLiteral("TerminalEmulator")},
         true},
        {"other entry",
         QStringLiteral("Gedit"),
         QStringLiteral("gedit"),
         {QStringLiteral("TextEditor")},
         false},
        {"no class", std::nullopt, QString(), {}, false},
    };
    for (const Case& c : cases) {
        for (const bool trusted : {true, false}) {
            SimFixture sim;
            VirtualScheduler clock;
            LogCapture log;
            SimPlatform& p = *sim.sim;
            p.accessibility.trusted = trusted;
            p.windows.apps.append(
                SimWindowWorld::App{.pid = 42, .name = c.windowClass, .windowInstance = c.windowInstance});
            p.windows.frontmost = 42;
            if (!c.entryCategories.isEmpty())
                p.installedApplications.list.push_back(
                    DesktopApplication{.identifier = c.windowClass->toLower(),
                                       .name = *c.windowClass,
                                       .icon = {},
                                       .categories = c.entryCategories});
            ClipboardPaste paste(p.platform, clock, log.sink());
            ASSERT_TRUE(paste.typeInto(42)) << c.name;
            if (!trusted) {
                EXPECT_EQ(p.syntheticKeyboard.shiftedPastes, c.terminal ? 1 : 0) << c.name;
                continue;
            }
            QList<std::pair<quint16, bool>> keys;
            quint64 flagsOfV = 0;
            for (const InputEvent& event : p.eventTaps.delivered) {
                const auto key = quint16(event.integerField(EventField::keyboardKeycode));
                keys.append({key, event.type == InputEventType::keyDown});
                if (key == KeyCode::ansiV)
                    flagsOfV = event.flags;
            }
            using Keys = QList<std::pair<quint16, bool>>;
            const Keys expected = c.terminal ? Keys{{KeyCode::control, true}, {KeyCode::shift, true},
                                                    {KeyCode::ansiV, true},   {KeyCode::ansiV, false},
                                                    {KeyCode::shift, false},  {KeyCode::control, false}}
                                             : Keys{{KeyCode::control, true},
                                                    {KeyCode::ansiV, true},
                                                    {KeyCode::ansiV, false},
                                                    {KeyCode::control, false}};
            EXPECT_EQ(keys, expected) << c.name;
            EXPECT_EQ(flagsOfV, c.terminal ? (EventFlags::control | EventFlags::shift) : EventFlags::control)
                << c.name;
        }
    }
}

// xterm has no key that pastes the clipboard (its Shift+Insert pastes the primary selection):
// the clipboard's text is typed into it instead, and nothing is sent when there is no text to
// type or no way to type it.
TEST(ClipboardPaste, XtermGetsTheClipboardTextTyped)
{
    struct Case {
        const char* name;
        std::optional<QString> clipboard;
        TextTyping::Route route;
        bool typed;
    };
    const Case cases[] = {
        {"text", QStringLiteral("ls -l ~/Pictures"), TextTyping::Route::keystrokes, true},
        {"empty clipboard", std::nullopt, TextTyping::Route::keystrokes, false},
        {"no keystrokes on this desktop", QStringLiteral("ls"), TextTyping::Route::clipboard, false},
    };
    for (const Case& c : cases) {
        for (const bool trusted : {true, false}) {
            SimFixture sim;
            VirtualScheduler clock;
            LogCapture log;
            SimPlatform& p = *sim.sim;
            p.accessibility.trusted = trusted;
            p.windows.apps.append(SimWindowWorld::App{
                .pid = 42, .name = QStringLiteral("XTerm"), .windowInstance = QStringLiteral("xterm")});
            p.windows.frontmost = 42;
            if (c.clipboard)
                p.pasteboard.setString(*c.clipboard);
            p.typing.currentRoute = c.route;
            ClipboardPaste paste(p.platform, clock, log.sink());
            EXPECT_EQ(paste.typeInto(42), c.typed) << c.name;
            EXPECT_EQ(p.typing.typed, c.typed ? QStringList{*c.clipboard} : QStringList{}) << c.name;
            EXPECT_TRUE(p.eventTaps.delivered.empty()) << c.name << ": no paste keystroke";
            EXPECT_EQ(p.syntheticKeyboard.shiftedPastes, 0) << c.name;
            EXPECT_EQ(log.matching(QStringLiteral("paste not sent")).size(), c.typed ? 0u : 1u) << c.name;
        }
    }
}

struct ManagerFixture {
    SimFixture sim;
    VirtualScheduler clock;
    LogCapture log;
    ManualQueue decodes;
    ManualQueue background;
    ManualQueue main;
    NotificationCenter notifications{runAtOnce()};
    QString folder = makeFolder(sim);
    ThumbnailLoader loader{QStringLiteral("clipboard"), clock, log.sink(), decodes.runner(), runAtOnce()};
    ClipboardViewServices services{
        .scheduler = clock,
        .notifications = notifications,
        .workspace = sim.sim->workspace,
        .modelServices =
            [this] {
                return ClipboardHistoryViewModel::Services{.folder = [this] { return folder; },
                                                           .loader = loader,
                                                           .pasteboard = sim.sim->pasteboard,
                                                           .clock = clock,
                                                           .log = log.sink(),
                                                           .background = background.runner(),
                                                           .main = main.runner()};
            },
    };
    ClipboardPaste paste{sim.sim->platform, clock, log.sink()};
    void settle()
    {
        QCoreApplication::processEvents();
        while (background.runAll() + main.runAll() > 0)
            QCoreApplication::processEvents();
    }
};

// A tile chosen: the item on the clipboard, the window hidden, Ctrl+V into the application
// that was in front; with the item's file gone, nothing changes on the clipboard and nothing
// is typed.
TEST(ClipboardManager, PastesIntoThePreviousApplication)
{
    ManagerFixture f;
    SimPlatform& p = *f.sim.sim;
    p.windows.apps.append(SimWindowWorld::App{.pid = 42, .name = {}});
    p.windows.frontmost = 42;
    p.applicationActivation.activate(42);
    for (int i = 0; i < 7; ++i)
        writeAll(f.folder + QStringLiteral("/clipboard_text_2024-05-01_10-00-0%1.txt").arg(i),
                 QStringLiteral("clipboard item number %1 with some words").arg(i).toUtf8());
    ClipboardManagerWindow window(f.services, p.applicationActivation, p.windowServer, f.paste);
    window.showAt(QPointF(300, 100));
    EXPECT_EQ(window.pos(), QPoint(300, 100));
    EXPECT_EQ(p.windowServer.onAllWorkspaces, std::vector<quint64>{quint64(window.winId())});
    EXPECT_EQ(window.size(), QSize(320, 450));
    EXPECT_EQ(window.previousFrontmostProcess(), 42);
    f.settle();
    ASSERT_EQ(window.view().viewModel().items().size(), 7);
    EXPECT_EQ(window.view().grid().columns(), 3);
    window.view().setHoveredRow(0);
    QDir().mkpath(QStringLiteral(TERVALIN_TEST_OUTPUT));
    EXPECT_TRUE(window.grab().save(QStringLiteral(TERVALIN_TEST_OUTPUT "/clipboard-manager.png")));

    const ClipboardItem first = window.view().viewModel().items()[0];
    const QString text = QString::fromUtf8(readAll(first.url));
    window.pasteItem(first);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.view().viewModel().isShown());
    EXPECT_EQ(p.pasteboard.string(), text);
    f.clock.advance(150ms);
    EXPECT_EQ(p.eventTaps.delivered.size(), 4u);

    // The file gone: the clipboard keeps its content and nothing is typed.
    window.showAt(QPointF(10, 10));
    const ClipboardItem second = window.view().viewModel().items()[1];
    QFile::remove(second.url);
    window.pasteItem(second);
    f.clock.advance(1s);
    EXPECT_EQ(p.pasteboard.string(), text);
    EXPECT_EQ(p.eventTaps.delivered.size(), 4u);
}

// Opened with the pointer near an edge of the screen, the window moves in just enough to be
// whole on it.
TEST(ClipboardManager, OpensWholeOnTheScreenNearItsEdges)
{
    ManagerFixture f;
    SimPlatform& p = *f.sim.sim;
    ClipboardManagerWindow window(f.services, p.applicationActivation, p.windowServer, f.paste);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = ClipboardManagerWindow::kSize;
    ASSERT_GE(screen.height(), size.height());
    struct Case {
        QPoint pointer;
        QPoint expected;
    };
    const Case cases[] = {
        {screen.topLeft() + QPoint(10, 20), screen.topLeft() + QPoint(10, 20)},
        {screen.bottomRight() - QPoint(5, 5),
         screen.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height())},
        {QPoint(screen.left() + 40, screen.bottom() - 10),
         QPoint(screen.left() + 40, screen.bottom() + 1 - size.height())},
    };
    for (const Case& c : cases) {
        window.showAt(QPointF(c.pointer));
        EXPECT_EQ(window.pos(), c.expected) << c.pointer.x() << "," << c.pointer.y();
        EXPECT_TRUE(screen.contains(window.geometry())) << c.pointer.x() << "," << c.pointer.y();
        window.hideWindow();
    }
}

}  // namespace
