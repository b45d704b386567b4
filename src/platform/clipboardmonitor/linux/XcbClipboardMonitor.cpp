/*
 * Watches and reads the X11 clipboard over two separate connections. The watcher connection
 * belongs to a thread that sleeps in poll, counts XFixes owner changes and runs the observer,
 * until a byte in the stop pipe ends it. The reader connection serves targets() and data(), which
 * both go through convert() on the caller's thread: it asks the owner to convert the selection,
 * waits for the answer and reads the result from a property of a hidden window. As each connection
 * has its own event queue, a read never swallows a change notice. If any part of the setup fails,
 * no thread starts and reads return none.
 */
#include "platform/clipboardmonitor/linux/XcbClipboardMonitor.h"

#include "platform/clipboardmonitor/linux/IncrementalTransfer.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

// One link to the X server with its own window and its own CLIPBOARD atom. The destructor also
// disconnects a link that failed to open, since xcb_connect() returns an object even then.
struct XcbClipboardMonitor::Connection {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = XCB_NONE;
    xcb_atom_t clipboard = XCB_NONE;

    ~Connection()
    {
        if (connection)
            xcb_disconnect(connection);
    }

    // Waits for a server round trip. The 0 makes the server create the atom when the name is new,
    // so XCB_NONE comes back only when the request failed.
    xcb_atom_t atom(const QByteArray& name) const
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return atom;
    }

    // Opens the display and a hidden window of our own; false without a display.
    bool open(uint32_t eventMask)
    {
        int screenNumber = 0;
        connection = xcb_connect(nullptr, &screenNumber);
        if (!connection || xcb_connection_has_error(connection))
            return false;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // Walks to the display's default screen: screen number 1 takes one step. The check below
        // catches a number past the last screen.
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        if (!screens.rem)
            return false;
        window = xcb_generate_id(connection);
        const uint32_t values[] = {eventMask};
        // The window is input-only, 1 by 1 and never mapped, so nothing shows. It exists to
        // receive events and to hold the property that owners write into.
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, values);
        clipboard = atom("CLIPBOARD");
        xcb_flush(connection);
        return true;
    }
};

namespace {

// The next event, waiting until `timeoutMs` have passed on `timer`; none on time-out or a
// broken link.
xcb_generic_event_t* nextEvent(xcb_connection_t* connection, const QElapsedTimer& timer, int timeoutMs)
{
    for (;;) {
        // The queue is checked before the socket: xcb may have read the event already while
        // waiting for some reply, and poll() would then sleep although an event is there. The
        // caller frees the event.
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            return event;
        if (xcb_connection_has_error(connection))
            return nullptr;
        // Worked out anew on each turn, so wake-ups without an event do not stretch the deadline.
        // With 30000 ms allowed and 29990 gone, poll() waits 10 ms at most.
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            return nullptr;
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        ::poll(&fd, 1, int(left));
    }
}

}  // namespace

XcbClipboardMonitor::XcbClipboardMonitor(int readTimeoutMs) : m_readTimeoutMs(readTimeoutMs)
{
    auto watcher = std::make_unique<Connection>();
    auto reader = std::make_unique<Connection>();
    // The reader needs property events to follow a transfer in pieces. The watcher asks for none
    // here, as its XFixes events are selected separately below.
    if (!watcher->open(0) || !reader->open(XCB_EVENT_MASK_PROPERTY_CHANGE))
        return;
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(watcher->connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return;
    // XFixes requires a client to state its version before it uses other requests. The answer is
    // waited for and then dropped.
    xcb_xfixes_query_version_reply_t* version = xcb_xfixes_query_version_reply(
        watcher->connection, xcb_xfixes_query_version(watcher->connection, 5, 0), nullptr);
    std::free(version);
    // Besides a new owner, this covers an owner whose window or client goes away, so the count
    // also rises when the clipboard loses its content.
    xcb_xfixes_select_selection_input(watcher->connection, watcher->window, watcher->clipboard,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    // The thread only polls for incoming data, so an unsent request would leave it waiting for
    // events that never come.
    xcb_flush(watcher->connection);
    if (::pipe2(m_stopPipe, O_CLOEXEC) != 0)
        return;
    m_watcher = std::move(watcher);
    m_reader = std::move(reader);
    m_available = true;
    // Started last because watch() uses m_watcher and the stop pipe.
    m_thread = std::thread([this, firstEvent = xfixes->first_event] {
        (void)firstEvent;
        watch();
    });
}

XcbClipboardMonitor::~XcbClipboardMonitor()
{
    if (m_thread.joinable()) {
        const char stop = 1;
        // The thread sleeps in poll() without a time limit, and this byte wakes it. It must be
        // joined before the pipe is closed and the connection goes.
        [[maybe_unused]] const ssize_t ignored = ::write(m_stopPipe[1], &stop, 1);
        m_thread.join();
    }
    for (int fd : m_stopPipe) {
        if (fd >= 0)
            ::close(fd);
    }
}

void XcbClipboardMonitor::watch()
{
    xcb_connection_t* connection = m_watcher->connection;
    const uint8_t selectionNotify =
        xcb_get_extension_data(connection, &xcb_xfixes_id)->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    for (;;) {
        bool changed = false;
        // Empties the queue before telling anyone: three owner changes read in one go raise the
        // count by 3 but call the observer once.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            // The top bit marks events sent by other clients, and the mask removes it to leave the
            // plain event number.
            if ((event->response_type & 0x7f) == selectionNotify) {
                ++m_changeCount;
                changed = true;
            }
            std::free(event);
        }
        if (changed) {
            // Copied under the lock and called outside it, so the observer may subscribe or
            // unsubscribe from within. In turn, a call already under way can still be running
            // after its subscription has ended.
            std::function<void()> observer;
            {
                std::lock_guard lock(m_changedMutex);
                observer = m_changed;
            }
            if (observer)
                observer();
        }
        if (xcb_connection_has_error(connection))
            return;
        pollfd fds[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[1].revents)
            return;
    }
}

// Fetches the selection as one type, either in one value or in pieces. `isAtomList` may be null
// and is written only once a first value has been read, so callers set it beforehand.
std::optional<QByteArray> XcbClipboardMonitor::convert(const QString& type, bool* isAtomList)
{
    if (!m_reader)
        return std::nullopt;
    Connection& c = *m_reader;
    xcb_connection_t* connection = c.connection;
    if (xcb_connection_has_error(connection))
        return std::nullopt;
    const xcb_atom_t target = c.atom(type.toUtf8());
    const xcb_atom_t property = c.atom("TERVALIN_CLIPBOARD");
    const xcb_atom_t incr = c.atom("INCR");
    // Removes what an earlier, abandoned read may have left, so that it is not taken for this
    // answer.
    xcb_delete_property(connection, c.window, property);
    xcb_convert_selection(connection, c.window, c.clipboard, target, property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    // Each wait on the owner (its answer, then every piece) has a deadline of its own: a large
    // transfer takes as long as the owner needs, a stalled one ends.
    QElapsedTimer timer;
    timer.start();
    // The owner's answer.
    bool answered = false;
    // Other events, such as the property's own change notices, are freed and skipped. The timer is
    // not restarted for them, so they cannot prolong the wait.
    while (!answered) {
        xcb_generic_event_t* event = nextEvent(connection, timer, m_readTimeoutMs);
        if (!event)
            return std::nullopt;
        if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
            // Read before the event is freed. An owner that cannot supply the type, or a selection
            // without an owner, answers with no property.
            const bool refused = notify->property == XCB_NONE;
            std::free(event);
            if (refused)
                return std::nullopt;
            answered = true;
        } else {
            std::free(event);
        }
    }
    // Reads the property and deletes it in one request. In a transfer by pieces that deletion
    // tells the owner to write the next one. The length is given in 4-byte units, plus one: a
    // limit of 64 MiB makes 16777217 units.
    const auto readProperty = [&](bool* incremental, xcb_atom_t* type) -> std::optional<QByteArray> {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 1, c.window, property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             uint32_t(ClipboardMonitor::kMaxBytes / 4 + 1)),
            nullptr);
        if (!reply)
            return std::nullopt;
        *type = reply->type;
        *incremental = reply->type == incr;
        const int length = xcb_get_property_value_length(reply);
        QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply)), length);
        // Bytes left on the server mean that the value is over the limit. The server then keeps
        // the property, and the next convert() deletes it.
        const bool tooLong = reply->bytes_after > 0;
        std::free(reply);
        xcb_flush(connection);
        if (tooLong)
            return std::nullopt;
        return bytes;
    };
    bool incremental = false;
    xcb_atom_t valueType = XCB_NONE;
    std::optional<QByteArray> first = readProperty(&incremental, &valueType);
    if (!first)
        return std::nullopt;
    if (isAtomList)
        *isAtomList = valueType == XCB_ATOM_ATOM;
    // An INCR value only announces the pieces and is not data itself. Reading it above has already
    // deleted it, which starts the transfer.
    if (!incremental)
        return first;
    timer.restart();
    // Large data comes in pieces: each new value of the property is the next piece, an empty
    // one ends it.
    IncrementalTransfer transfer;
    for (;;) {
        xcb_generic_event_t* event = nextEvent(connection, timer, m_readTimeoutMs);
        if (!event)
            return std::nullopt;
        // Deleting the property raises a notice as well, so only a new value counts as a piece.
        // Without the state check, each deletion would trigger a read of a missing property, whose
        // empty result would end the transfer early.
        const bool piece =
            (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == property &&
            reinterpret_cast<xcb_property_notify_event_t*>(event)->state == XCB_PROPERTY_NEW_VALUE;
        std::free(event);
        if (!piece)
            continue;
        bool more = false;
        std::optional<QByteArray> bytes = readProperty(&more, &valueType);
        if (!bytes)
            return std::nullopt;
        // Each piece gives the owner the full time again.
        timer.restart();
        // With a limit of 64 MiB, a piece of 40 MiB is kept, and a following one of 30 MiB is
        // refused, as only 24 MiB remain.
        switch (transfer.add(*bytes)) {
        case IncrementalTransfer::Step::more:
            break;
        case IncrementalTransfer::Step::done:
            return transfer.take();
        case IncrementalTransfer::Step::tooLarge:
            xcb_delete_property(connection, c.window, property);
            xcb_flush(connection);
            return std::nullopt;
        }
    }
}

std::optional<QStringList> XcbClipboardMonitor::targets()
{
    bool atoms = false;
    const std::optional<QByteArray> bytes = convert(QStringLiteral("TARGETS"), &atoms);
    // An answer that is not typed as a list of atoms is dropped, since its bytes would be read as
    // atom numbers below.
    if (!bytes || !atoms)
        return std::nullopt;
    xcb_connection_t* connection = m_reader->connection;
    const auto* list = reinterpret_cast<const xcb_atom_t*>(bytes->constData());
    // Atoms take 4 bytes each, so 12 bytes make 3, and an incomplete one at the end is ignored.
    const qsizetype count = bytes->size() / qsizetype(sizeof(xcb_atom_t));
    std::vector<xcb_get_atom_name_cookie_t> cookies;
    // All names are requested before the first reply is awaited, which saves a round trip for each
    // type.
    for (qsizetype i = 0; i < count; ++i)
        cookies.push_back(xcb_get_atom_name(connection, list[i]));
    QStringList names;
    for (xcb_get_atom_name_cookie_t cookie : cookies) {
        xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(connection, cookie, nullptr);
        // An atom the server cannot name is left out, so the list can be shorter than the owner's.
        if (!reply)
            continue;
        // The name has no terminating zero, so its length must be passed along.
        names << QString::fromUtf8(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
    }
    return names;
}

std::optional<QByteArray> XcbClipboardMonitor::data(const QString& type)
{
    return convert(type, nullptr);
}

Subscription XcbClipboardMonitor::observeChanges(std::function<void()> changed)
{
    {
        std::lock_guard lock(m_changedMutex);
        m_changed = std::move(changed);
    }
    return Subscription([this] {
        std::lock_guard lock(m_changedMutex);
        m_changed = nullptr;
    });
}
