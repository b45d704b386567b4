// The clipboard monitor and the tracker's reading against real owners on a private Xvfb
// display: an owner of our own over xcb that serves its types, sends large data in pieces,
// or never answers.
#include "ClipboardFixture.h"
#include "clipboard/ClipboardHistoryTracker.h"
#include "clipboard/ClipboardPaste.h"
#include "platform/typing/linux/LinuxTextTyping.h"
#include "platform/clipboardmonitor/linux/XcbClipboardMonitor.h"
#include "platform/windowserver/linux/X11WindowSystem.h"
#include "platform/xtest/linux/XTestKeyboard.h"
#include "support/XvfbDisplay.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <poll.h>
#include <thread>

namespace {

// How an owner sends large data: a pause before each piece, and the number of pieces after
// which it stops sending (none: it sends them all).
struct Pacing {
    int pauseMs = 0;
    std::optional<int> stallAfter;
};

// A clipboard owner on its own connection and thread.
class XcbOwner {
public:
    // Takes the clipboard on the display named by DISPLAY. The thread starts last, once the window
    // and atoms it reads are set; from then until the join in the destructor only serve() uses the
    // connection. A request that arrives before the thread runs waits on the connection. With
    // hangs set, the owner still takes the clipboard, so monitors see a change, but it answers no
    // request.
    XcbOwner(std::map<QByteArray, QByteArray> data, bool hangs = false, Pacing pacing = {})
        : m_data(std::move(data)), m_hangs(hangs), m_pacing(pacing)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        const uint32_t mask[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
        // The window is never mapped; it exists to own the selection. An input-only window must
        // have depth 0, which is the value of XCB_COPY_FROM_PARENT.
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, mask);
        m_clipboard = atom("CLIPBOARD");
        m_targets = atom("TARGETS");
        m_incr = atom("INCR");
        xcb_set_selection_owner(m_connection, m_window, m_clipboard, XCB_CURRENT_TIME);
        // Requests are buffered on the client side; without the flush the server might not learn
        // of the new owner, and the tests would wait for a change that never comes.
        xcb_flush(m_connection);
        m_thread = std::thread([this] { serve(); });
    }
    // The thread has to end before the connection it polls is closed. Disconnecting destroys the
    // window and leaves the clipboard without an owner, which the monitor counts as one more
    // change. The join can take as long as a pause in progress.
    ~XcbOwner()
    {
        m_stop = true;
        m_thread.join();
        xcb_disconnect(m_connection);
    }

private:
    xcb_atom_t atom(const QByteArray& name)
    {
        // The 0 asks the server to create the atom if no client has named it yet. Each call is a
        // round trip to the server.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t a = reply->atom;
        std::free(reply);
        return a;
    }
    QByteArray atomName(xcb_atom_t a)
    {
        xcb_get_atom_name_reply_t* reply =
            xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, a), nullptr);
        // The name in the reply has no terminating zero, so its length is passed, and the bytes
        // are copied before the reply is freed.
        QByteArray name(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
        return name;
    }
    // Tells the requestor that its request is settled. The data must already be in the property,
    // since the requestor may read it as soon as this arrives; XCB_NONE as the property means
    // refusal. Selection, target and time are echoed so that the requestor can match the answer to
    // its request.
    void notify(const xcb_selection_request_event_t& request, xcb_atom_t property)
    {
        xcb_selection_notify_event_t event{};
        event.response_type = XCB_SELECTION_NOTIFY;
        event.requestor = request.requestor;
        event.selection = request.selection;
        event.target = request.target;
        event.property = property;
        event.time = request.time;
        xcb_send_event(m_connection, 0, request.requestor, 0, reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }
    // The owner's event loop, run on m_thread. Small data is answered at once; large data becomes
    // a Transfer that later property deletions move forward. There is room for one transfer, so a
    // second large request replaces the first.
    void serve()
    {
        // The limit for a single answer and the size of a piece, 1048576 bytes. Data of exactly
        // this size still goes whole; one byte more goes in pieces.
        constexpr int kChunk = 1 << 20;
        struct Transfer {
            xcb_window_t requestor;
            xcb_atom_t property;
            xcb_atom_t type;
            QByteArray data;
            qsizetype sent = 0;
        };
        std::optional<Transfer> transfer;
        while (!m_stop) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
            if (!event) {
                // Waits for input, but at most 20 ms, so that m_stop is noticed soon even when no
                // events come.
                pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
                ::poll(&fd, 1, 20);
                continue;
            }
            // The top bit only marks events sent by another client, so it is masked off before
            // comparing.
            const uint8_t type = event->response_type & 0x7f;
            // A hanging owner still takes the request off the connection and frees it, but sends
            // no notification, so the requestor is left waiting.
            if (type == XCB_SELECTION_REQUEST && !m_hangs) {
                const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
                if (request.target == m_targets) {
                    // The answer to TARGETS lists TARGETS itself and then each name in m_data, in
                    // the map's sorted order, as 32-bit atoms.
                    std::vector<xcb_atom_t> atoms = {m_targets};
                    for (const auto& [name, bytes] : m_data)
                        atoms.push_back(atom(name));
                    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                        request.property, XCB_ATOM_ATOM, 32, uint32_t(atoms.size()),
                                        atoms.data());
                    notify(request, request.property);
                } else if (auto found = m_data.find(atomName(request.target)); found != m_data.end()) {
                    const QByteArray& bytes = found->second;
                    if (bytes.size() > kChunk) {
                        // In pieces: announce the size, then a piece after each deletion.
                        const uint32_t mask[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
                        // Events on the requestor's window are reported only to clients that ask.
                        // This comes before the property is written, so that the first deletion
                        // cannot be missed. Event masks are kept per client, so the requestor's
                        // own choice of events stays as it was.
                        xcb_change_window_attributes(m_connection, request.requestor, XCB_CW_EVENT_MASK,
                                                     mask);
                        const uint32_t size = uint32_t(bytes.size());
                        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                            request.property, m_incr, 32, 1, &size);
                        // Nothing is sent yet: the property holds only the size, under type INCR,
                        // and the first piece goes out when the requestor deletes it. The pieces
                        // carry the requested target as their type.
                        transfer = Transfer{request.requestor, request.property, request.target, bytes};
                    } else {
                        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                            request.property, request.target, 8, uint32_t(bytes.size()),
                                            bytes.constData());
                    }
                    notify(request, request.property);
                } else {
                    // A type the owner does not hold is refused rather than left unanswered, so
                    // the requestor need not wait for its deadline.
                    notify(request, XCB_NONE);
                }
            } else if (type == XCB_PROPERTY_NOTIFY && transfer) {
                const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
                // Counts the full pieces already sent. With stallAfter = 1, the first deletion
                // finds 0 and sends a piece; the next finds 1 and sends nothing more. An empty
                // stallAfter never equals a number, so such an owner keeps sending.
                const int sentPieces = int(transfer->sent / kChunk);
                // Writing a property also raises a property event, with another state. Only a
                // deletion means that the requestor has taken the last piece; reacting to the
                // owner's own writes would overwrite data not yet read.
                if (change->window == transfer->requestor && change->atom == transfer->property &&
                    change->state == XCB_PROPERTY_DELETE && sentPieces != m_pacing.stallAfter) {
                    // Sleeps on the serving thread, so other requests wait as well.
                    QThread::msleep(m_pacing.pauseMs);
                    // Once everything is sent, mid() gives an empty array, and writing that empty
                    // piece is what marks the end. For 3 MiB, sent goes 0, 1, 2, 3 MiB, so the
                    // fourth deletion brings the empty piece and closes the transfer.
                    const QByteArray piece = transfer->data.mid(transfer->sent, kChunk);
                    transfer->sent += piece.size();
                    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, transfer->requestor,
                                        transfer->property, transfer->type, 8, uint32_t(piece.size()),
                                        piece.constData());
                    xcb_flush(m_connection);
                    if (piece.isEmpty())
                        transfer.reset();
                }
            }
            std::free(event);
        }
    }

    std::map<QByteArray, QByteArray> m_data;
    bool m_hangs;
    Pacing m_pacing;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = 0, m_targets = 0, m_incr = 0;
    // Set by the test's thread and read by the serving thread.
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

struct X11Fixture : testing::Test {
    static inline XvfbDisplay display;
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(display.start());
        // Set for the whole process: xcb_connect(nullptr, nullptr) and the child programs find the
        // private display through it, so it has to come before any test connects.
        qputenv("DISPLAY", display.name.toLocal8Bit());
    }
};

QByteArray pngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    image.fill(QColor(30, 140, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each kind of owner, read and classified as the history does.
TEST_F(X11Fixture, ReadsRealOwners)
{
    XcbClipboardMonitor monitor;
    ASSERT_TRUE(monitor.available());
    SimFixture sim;
    const QString file = sim.root.path() + QStringLiteral("/report.pdf");
    writeAll(file, "%PDF");
    const QByteArray big(3 << 20, 'x');  // sent in pieces
    struct Case {
        const char* name;
        std::map<QByteArray, QByteArray> data;
        ClipboardReading::Kind kind;
    };
    // Two cases offer plain text beside another type, to show which one decides: a file list wins
    // over the text, and the password manager's hint makes the reading skip the copy although its
    // text is there. The 70 MB case is too large to be kept and reads as nothing.
    const std::vector<Case> cases = {
        {"text", {{"UTF8_STRING", "hello from X"}}, ClipboardReading::Kind::text},
        {"files",
         {{"text/uri-list", QUrl::fromLocalFile(file).toEncoded()}, {"UTF8_STRING", "x"}},
         ClipboardReading::Kind::files},
        {"png", {{"image/png", pngOf({40, 30})}}, ClipboardReading::Kind::image},
        {"password",
         {{"UTF8_STRING", "hunter2"}, {"x-kde-passwordManagerHint", "secret"}},
         ClipboardReading::Kind::skipped},
        {"large text in pieces", {{"UTF8_STRING", big}}, ClipboardReading::Kind::text},
        {"70 MB", {{"UTF8_STRING", QByteArray(70 << 20, 'y')}}, ClipboardReading::Kind::nothing},
    };
    for (const Case& c : cases) {
        // Taken before the owner exists, so that its change cannot slip in uncounted.
        const qint64 before = monitor.changeCount();
        // The owner holds a thread and an atomic, so it can be neither copied nor moved; it is
        // built in place, and the optional lets the loop end it early with reset().
        std::optional<XcbOwner> owner(std::in_place, c.data);
        ASSERT_TRUE(waitFor([&] { return monitor.changeCount() > before; })) << c.name;
        // Read while the owner lives: X keeps no copy of the data, so it comes from the owner on
        // request.
        const ClipboardReading reading = readClipboard(monitor);
        // The owner's leaving is a change of its own: it is awaited, so that the next case's
        // change is never this one arriving late.
        const qint64 owned = monitor.changeCount();
        owner.reset();
        ASSERT_TRUE(waitFor([&] { return monitor.changeCount() > owned; })) << c.name;
        EXPECT_EQ(reading.kind, c.kind) << c.name;
        if (c.kind == ClipboardReading::Kind::text) {
            EXPECT_EQ(reading.text.toUtf8(), c.data.at("UTF8_STRING")) << c.name;
        }
        if (c.kind == ClipboardReading::Kind::image) {
            EXPECT_EQ(reading.image.size(), QSize(40, 30)) << c.name;
        }
        if (c.kind == ClipboardReading::Kind::files) {
            EXPECT_EQ(reading.files, QStringList{file}) << c.name;
        }
    }
}

// An owner that sends large data slowly: the transfer takes longer than the monitor's
// deadline, but each piece comes within it and the read goes on; an owner that stops sending
// ends the read after the deadline, without a result.
TEST_F(X11Fixture, LargeTransfersWaitForEachPiece)
{
    constexpr int kDeadlineMs = 4000;
    XcbClipboardMonitor monitor(kDeadlineMs);
    const QByteArray text(3 << 20, 'p');  // three pieces and the empty last one
    struct Case {
        const char* name;
        Pacing pacing;
        bool read;
    };
    // The slow owner pauses 1500 ms before each of four pieces, the empty one included, about 6000
    // ms in all: over the 4000 ms deadline as a whole, but well under it for each piece. The other
    // sends one piece and then leaves the reader to run into the deadline.
    const std::vector<Case> cases = {
        {"slow owner", {.pauseMs = 1500}, true},
        {"owner that stops after one piece", {.stallAfter = 1}, false},
    };
    for (const Case& c : cases) {
        const qint64 before = monitor.changeCount();
        XcbOwner owner({{"UTF8_STRING", text}}, false, c.pacing);
        ASSERT_TRUE(waitFor([&] { return monitor.changeCount() > before; })) << c.name;
        QElapsedTimer timer;
        timer.start();
        const std::optional<QByteArray> data = monitor.data(QStringLiteral("UTF8_STRING"));
        EXPECT_EQ(data.has_value(), c.read) << c.name;
        if (c.read) {
            EXPECT_GT(timer.elapsed(), kDeadlineMs) << c.name;
            // Compared inside EXPECT_TRUE so that a failure does not print 3 MiB of text.
            EXPECT_TRUE(data == text) << c.name;
        } else {
            // The 100 ms leave room for differences between the monitor's timing and this timer.
            EXPECT_GE(timer.elapsed(), kDeadlineMs - 100) << c.name;
        }
    }
}

// Another program as the owner of large copies, sent in pieces at its own pace: the whole
// text arrives, byte for byte, however long the transfer takes in all.
TEST_F(X11Fixture, ReadsLargeCopiesOfAnotherProgram)
{
    XcbClipboardMonitor monitor;
    ASSERT_TRUE(monitor.available());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const int megabytes : {20, 60}) {
        // Printable text that differs from piece to piece, so that a piece lost, repeated or
        // out of order shows.
        QByteArray text(qsizetype(megabytes) << 20, Qt::Uninitialized);
        // A fixed start gives the same text on every run. The 32-bit state wraps around, and its
        // upper 16 bits modulo 95 pick a character from space to '~'. The first step gives
        // 3554416254, upper half 54236, remainder 86, hence 'v'. All of it is ASCII, so the text
        // read back converts to the same bytes.
        quint32 state = 12345;
        for (char& c : text) {
            state = state * 1103515245u + 12345u;
            c = char(' ' + (state >> 16) % 95);
        }
        const QString file = folder.filePath(QStringLiteral("copy-%1mb.txt").arg(megabytes));
        ASSERT_TRUE(writeAll(file, text));
        const qint64 before = monitor.changeCount();
        QProcess owner;
        owner.setChildProcessModifier(XvfbDisplay::dieWithParent);
        // With -quiet xclip stays in the foreground instead of leaving a background process as the
        // owner, so kill() below ends the real owner and the clipboard is given up.
        owner.start(QStringLiteral("xclip"),
                    {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                     QStringLiteral("-target"), QStringLiteral("UTF8_STRING"), QStringLiteral("-in"), file});
        ASSERT_TRUE(owner.waitForStarted(5000)) << megabytes;
        ASSERT_TRUE(waitFor([&] { return monitor.changeCount() > before; }, 60)) << megabytes;
        const ClipboardReading reading = readClipboard(monitor);
        const qint64 owned = monitor.changeCount();
        owner.kill();
        owner.waitForFinished(5000);
        ASSERT_TRUE(waitFor([&] { return monitor.changeCount() > owned; })) << megabytes;
        EXPECT_EQ(reading.kind, ClipboardReading::Kind::text) << megabytes;
        EXPECT_TRUE(reading.text.toUtf8() == text)
            << megabytes << " MB: " << reading.text.size() << " characters read";
    }
}

// An owner that never answers: the read ends after its time-out, without a result.
TEST_F(X11Fixture, SilentOwner)
{
    XcbClipboardMonitor monitor(1500);
    const qint64 before = monitor.changeCount();
    XcbOwner owner({{"UTF8_STRING", "never sent"}}, true);
    ASSERT_TRUE(waitFor([&] { return monitor.changeCount() > before; }));
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(monitor.targets());
    // The lower bound shows that the read waited for its 1500 ms, less a small margin; the upper
    // one that it did not wait without end.
    EXPECT_GE(timer.elapsed(), 1400);
    EXPECT_LT(timer.elapsed(), 10000);
}

// Ctrl+V through XTest into a real client's text field, which pastes what the clipboard
// holds; into a terminal emulator (its window class says so), Ctrl+Shift+V, which is its paste;
// into xterm, which has no key that pastes the clipboard, the text typed as keys.
TEST_F(X11Fixture, PastesIntoTheClientInFront)
{
    for (const char* name : {"", "kitty", "xterm"}) {
        const QString terminal = QString::fromLatin1(name);
        SCOPED_TRACE(terminal.isEmpty() ? "text field" : name);
        QProcess client;
        client.start(QStringLiteral(PASTE_CLIENT),
                     !terminal.isEmpty()
                         ? QStringList{QStringLiteral("-name"), terminal, QStringLiteral("--terminal")}
                         : QStringList{});
        ASSERT_TRUE(client.waitForStarted(5000));
        // Keys sent before the client's window is shown would be lost, so the test waits for its
        // "ready" line.
        ASSERT_TRUE(waitFor([&] {
            client.waitForReadyRead(50);
            return client.canReadLine() && client.readLine().trimmed() == "ready";
        }));
        // The text is offered under both names, so the client finds it whichever of them it asks
        // for.
        XcbOwner owner({{"UTF8_STRING", "pasted from the history"},
                        {"text/plain;charset=utf-8", "pasted from the history"}});

        SimFixture sim;
        xcb_connection_t* own = xcb_connect(nullptr, nullptr);
        X11WindowSystem windows([own] { return own; });
        XTestKeyboard keyboard;
        ASSERT_TRUE(keyboard.available());
        const pid_t pid = pid_t(client.processId());
        // Activation takes effect some time after the request, so it is repeated until the client
        // is reported in front. XTest keys go to whatever window has the focus, so typing must not
        // begin earlier.
        ASSERT_TRUE(waitFor([&] {
            const auto front = windows.frontmostApplication();
            if (!front || front->pid != pid)
                windows.activate(pid);
            return front && front->pid == pid;
        }));
        SimPlatform& s = *sim.sim;
        s.accessibility.trusted = false;  // no input backend: the display server types
        // The same text is held twice: the XcbOwner serves it to the client when a paste key
        // arrives, while the code under test sees this simulated pasteboard.
        s.pasteboard.setString(QStringLiteral("pasted from the history"));
        LinuxTextTyping typing(s.eventTaps, s.applicationActivation, keyboard);
        Platform p = s.platform;
        // A mixed platform: windows and keyboard act on the real display, and typing sends through
        // that same keyboard, while the other parts stay simulated. All three window interfaces
        // come from the same object, so they agree on which client is in front.
        Platform platform{.system = p.system,
                          .desktop = {.screens = s.screens,
                                      .windowServer = s.windowServer,
                                      .workspace = s.workspace,
                                      .runningApplications = s.runningApplications,
                                      .alerts = s.alerts,
                                      .windowElements = windows,
                                      .windowList = windows,
                                      .workspaceApplications = windows,
                                      .applicationActivation = s.applicationActivation,
                                      .desktopActions = s.desktopActions,
                                      .screenCapture = s.screenCapture,
                                      .pasteboard = s.pasteboard,
                                      .savePanels = s.savePanels,
                                      .clipboardMonitor = s.clipboardMonitor,
                                      .syntheticKeyboard = keyboard,
                                      .installedApplications = s.installedApplications,
                                      .openPanels = s.openPanels,
                                      .overlays = s.overlays},
                          .input = {.accessibility = p.input.accessibility,
                                    .eventTaps = p.input.eventTaps,
                                    .hid = p.input.hid,
                                    .displayLinks = p.input.displayLinks,
                                    .keyRepeat = p.input.keyRepeat,
                                    .desktopAcceleration = p.input.desktopAcceleration,
                                    .typing = typing,
                                    .threadPriority = p.input.threadPriority,
                                    .targetApplications = p.input.targetApplications,
                                    .targets = p.input.targets},
                          .shell = p.shell};
        VirtualScheduler clock;
        LogCapture log;
        ClipboardPaste paste(platform, clock, log.sink());
        EXPECT_TRUE(paste.typeInto(pid));
        QByteArray typed;
        // The client prints its field after each change, so text typed key by key arrives as "p",
        // "pa", "pas" and so on; only the newest line is kept and compared. Had the terminal
        // client received a plain Ctrl+V, its field would hold "^V" and this would not match.
        EXPECT_TRUE(waitFor([&] {
            client.waitForReadyRead(50);
            while (client.canReadLine())
                typed = client.readLine().trimmed();
            return typed == "pasted from the history";
        })) << typed.toStdString();
        // The client runs its event loop until it is ended from outside; it must be gone before
        // the next round brings another window to the front.
        client.kill();
        client.waitForFinished(3000);
        xcb_disconnect(own);
    }
}

}  // namespace
