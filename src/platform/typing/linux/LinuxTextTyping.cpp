/*
 * Types text over X11 by lending unused keycodes to the characters needed, and finds and raises
 * windows through window manager properties. Accepted text joins a queue; a batch takes as many
 * distinct characters as there are free keycodes, presses them and starts a one-shot timer. When
 * it fires, the keycodes are emptied and the next batch begins, so a running timer also means that
 * keycodes are still lent out. In a Wayland session the route is the clipboard, and the paste key
 * is posted as input events.
 */
#include "platform/typing/linux/LinuxTextTyping.h"
#include "platform/xtest/SyntheticKeyboard.h"

#include "keys/KeyCodes.h"
#include "platform/eventtap/EventTaps.h"
#include "platform/workspace/ApplicationActivation.h"

#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The keysym of one Unicode scalar: Latin-1 printables are their own keysym, every other
// scalar is 0x01000000 plus its code point.
quint32 keysymOf(quint32 scalar)
{
    // For example, "A" (0x41) stays 0x41, while the euro sign (U+20AC) becomes 0x010020AC.
    if ((scalar >= 0x20 && scalar <= 0x7e) || (scalar >= 0xa0 && scalar <= 0xff))
        return scalar;
    return 0x01000000 | scalar;
}

struct Mapping {
    quint8 firstKeycode = 0;
    quint8 perKeycode = 0;
    std::vector<quint32> keysyms;  // perKeycode per keycode, from firstKeycode

    // The table is flat: with firstKeycode 8 and perKeycode 7, keycode 10 starts at index (10 - 8)
    // * 7 = 14. The keycode must lie in the range that was read, and the pointer lives no longer
    // than the mapping.
    const quint32* of(quint8 keycode) const
    {
        return &keysyms[std::size_t(keycode - firstKeycode) * perKeycode];
    }
};

std::optional<Mapping> readMapping(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    Mapping mapping;
    mapping.firstKeycode = setup->min_keycode;
    // X11 keycodes lie between 8 and 255, so the count is at most 248 and fits the byte.
    const quint8 count = quint8(setup->max_keycode - setup->min_keycode + 1);
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr),
        &std::free);
    // A width of zero is refused here because spareKeycodes() divides by it.
    if (!reply || reply->keysyms_per_keycode == 0)
        return std::nullopt;
    mapping.perKeycode = reply->keysyms_per_keycode;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply.get());
    mapping.keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(reply.get()));
    // A reply shorter than the full table is refused, otherwise of() could point past the end for
    // the high keycodes.
    if (mapping.keysyms.size() < std::size_t(count) * mapping.perKeycode)
        return std::nullopt;
    return mapping;
}

// Keycodes without any symbol, highest first (the low ones are the real keys).
QList<quint8> spareKeycodes(const Mapping& mapping)
{
    QList<quint8> spares;
    const int count = int(mapping.keysyms.size() / mapping.perKeycode);
    for (int i = count - 1; i >= 0; --i) {
        const quint8 code = quint8(mapping.firstKeycode + i);
        const quint32* keysyms = mapping.of(code);
        if (std::all_of(keysyms, keysyms + mapping.perKeycode, [](quint32 k) { return k == 0; }))
            spares.append(code);
    }
    return spares;
}

void setKeysym(xcb_connection_t* connection, quint8 keycode, quint8 perKeycode, quint32 keysym)
{
    // Every column gets the same keysym, so the character comes out whichever shift level or
    // layout group is active. Keysym 0 in all columns makes the keycode spare again.
    const std::vector<xcb_keysym_t> keysyms(perKeycode, keysym);
    xcb_change_keyboard_mapping(connection, 1, keycode, perKeycode, keysyms.data());
}

// Only queues the event: the caller flushes the connection after the whole batch.
void press(xcb_connection_t* connection, quint8 keycode, bool down)
{
    xcb_test_fake_input(connection, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
}

}  // namespace

LinuxTextTyping::LinuxTextTyping(EventTaps& eventTaps, const ApplicationActivation& activation,
                                 SyntheticKeyboard& keyboard)
    : m_eventTaps(eventTaps), m_activation(activation), m_keyboard(keyboard), m_display(X11Display::open()),
      m_restoreTimer(std::make_unique<QTimer>())
{
    const QByteArray sessionType = qgetenv("XDG_SESSION_TYPE");
    // Either variable is enough. An X11 display can open inside a Wayland session too, so having a
    // display does not settle the route.
    m_wayland = sessionType == "wayland" || !qgetenv("WAYLAND_DISPLAY").isEmpty();
    if (m_display) {
        m_pidAtom = m_display->atom("_NET_WM_PID");
        m_activeAtom = m_display->atom("_NET_ACTIVE_WINDOW");
        m_clientListAtom = m_display->atom("_NET_CLIENT_LIST_STACKING");
    }
    m_restoreTimer->setSingleShot(true);
    m_restoreTimer->setInterval(kMappingHoldMs);
    // Restoring comes first: the next batch finds its spare keycodes by reading the mapping again,
    // and those just emptied then count.
    QObject::connect(m_restoreTimer.get(), &QTimer::timeout, [this] {
        restoreMapping();
        if (!m_pending.isEmpty())
            typeNextBatch();
    });
}

LinuxTextTyping::~LinuxTextTyping()
{
    // The keyboard is never left remapped, also when the program quits right after typing.
    if (m_restoreTimer->isActive())
        restoreMapping();
}

TextTyping::Route LinuxTextTyping::route() const
{
    return m_display && !m_wayland ? Route::keystrokes : Route::clipboard;
}

std::optional<pid_t> LinuxTextTyping::focusedProcess() const
{
    if (!m_display || !m_display->isUsable())
        return std::nullopt;
    const std::optional<quint32> window =
        m_display->property32(m_display->root(), m_activeAtom, XCB_ATOM_WINDOW);
    // Without an active window to ask, the answer comes from the application activation instead.
    if (!window || *window == XCB_NONE)
        return m_activation.frontmostProcess();
    const std::optional<quint32> pid = m_display->property32(*window, m_pidAtom, XCB_ATOM_CARDINAL);
    // Zero, or a value that turns negative as a signed number, is no process id.
    if (!pid || qint32(*pid) <= 0)
        return std::nullopt;
    return pid_t(*pid);
}

std::optional<quint32> LinuxTextTyping::windowOfProcess(pid_t pid) const
{
    xcb_connection_t* connection = m_display->connection();
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, m_display->root(), m_clientListAtom, XCB_ATOM_WINDOW, 0, 4096),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return std::nullopt;
    const auto* windows = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    // Stacking order is bottom to top: the topmost window of the process is the one it used last.
    for (int i = xcb_get_property_value_length(reply.get()) / 4 - 1; i >= 0; --i) {
        const std::optional<quint32> owner = m_display->property32(windows[i], m_pidAtom, XCB_ATOM_CARDINAL);
        if (owner && pid_t(*owner) == pid)
            return windows[i];
    }
    return std::nullopt;
}

void LinuxTextTyping::focusProcess(pid_t pid, std::function<void(bool)> done)
{
    if (!m_display || !m_display->isUsable()) {
        done(false);
        return;
    }
    const std::optional<quint32> window = windowOfProcess(pid);
    if (!window) {
        done(false);
        return;
    }
    // Asks the window manager to activate the window. The message names the target window but is
    // sent to the root with the substructure masks, which is where a window manager listens for
    // such requests.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = *window;
    message.type = m_activeAtom;
    message.data.data32[0] = 2;  // sent on the user's behalf, like a pager
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_display->connection(), 0, m_display->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m_display->connection());
    // The window manager answers in its own time: look every 20 ms, for at most half a second.
    auto* poll = new QTimer;
    // Counts the looks across timer ticks: 25 looks of 20 ms make the 500 ms. The focus is tested
    // before the count, so success on the last look still reports true.
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [this, poll, tries, pid, done = std::move(done)] {
        const bool focused = focusedProcess() == pid;
        if (focused || ++*tries >= 25) {
            poll->stop();
            // Deleted later, not at once, because this code runs inside the timer's own signal.
            poll->deleteLater();
            done(focused);
        }
    });
    poll->start(20);
}

// True means that the text was accepted, possibly to be pressed later; empty text counts as done.
// The checks come before anything is queued, so a refused text leaves no characters behind.
bool LinuxTextTyping::typeKeys(const QString& text)
{
    if (!m_display || !m_display->isUsable())
        return false;
    // UCS-4 joins surrogate pairs, so an emoji outside the basic plane is one entry and needs one
    // keycode.
    const QList<uint> scalars = text.toUcs4();
    if (scalars.isEmpty())
        return true;
    const std::optional<Mapping> mapping = readMapping(m_display->connection());
    if (!mapping)
        return false;
    // Keycodes still remapped by the typing before count as spare: they are given back first.
    if (spareKeycodes(*mapping).isEmpty() && m_remapped.isEmpty())
        return false;
    for (uint scalar : scalars)
        m_pending.append(scalar);
    // A typing still holding its keycodes goes first; this text follows when they are free.
    if (!m_restoreTimer->isActive())
        typeNextBatch();
    return true;
}

// With two spare keycodes and "aabc" waiting, "a" takes the first keycode, the second "a" reuses
// it and "b" takes the other. "c" finds none free and stays at the head of the queue until the
// timer has restored both.
void LinuxTextTyping::typeNextBatch()
{
    xcb_connection_t* connection = m_display->connection();
    const std::optional<Mapping> mapping = readMapping(connection);
    if (!mapping) {
        // The waiting text is dropped, so that a later typing does not begin with its remains.
        m_pending.clear();
        return;
    }
    const QList<quint8> spares = spareKeycodes(*mapping);
    if (spares.isEmpty()) {
        m_pending.clear();
        return;
    }
    // One keycode per distinct scalar of the batch, so a sequence like a joiner sequence
    // needs one remapping only; a scalar seen again reuses its keycode.
    QList<quint32> batch;
    QList<quint8> codes;
    while (!m_pending.isEmpty()) {
        const quint32 keysym = keysymOf(m_pending.first());
        const qsizetype known = batch.indexOf(keysym);
        if (known < 0 && codes.size() == spares.size())
            break;
        if (known < 0) {
            batch.append(keysym);
            codes.append(spares[codes.size()]);
            setKeysym(connection, codes.last(), mapping->perKeycode, keysym);
        }
        m_pending.removeFirst();
        // A new scalar's keycode is the last one appended; a known one sits at the same index in
        // both lists.
        const quint8 code = codes[known < 0 ? codes.size() - 1 : known];
        // Repeated scalars put the same keycode in this list again; restoreMapping() skips the
        // repeats.
        m_remapped.append(code);
        // Pressed after its mapping is in place: the server handles one client's requests in order.
        press(connection, code, true);
        press(connection, code, false);
    }
    xcb_flush(connection);
    // Started after the flush, so the hold time counts from when the presses were sent.
    m_restoreTimer->start();
}

void LinuxTextTyping::restoreMapping()
{
    // Needed for the call from the destructor, where the timer is still running.
    m_restoreTimer->stop();
    if (m_remapped.isEmpty() || !m_display || !m_display->isUsable())
        return;
    const std::optional<Mapping> mapping = readMapping(m_display->connection());
    // If the mapping cannot be read now, the keycodes are still emptied, with a width of two
    // columns.
    const quint8 perKeycode = mapping ? mapping->perKeycode : 2;
    QList<quint8> done;
    for (quint8 code : std::as_const(m_remapped)) {
        if (done.contains(code))
            continue;
        done.append(code);
        setKeysym(m_display->connection(), code, perKeycode, 0);
    }
    m_remapped.clear();
    xcb_flush(m_display->connection());
}

// On the clipboard route true means that the events were posted, not that the other window has
// pasted.
bool LinuxTextTyping::pressPaste(bool terminal)
{
    if (route() == Route::clipboard) {
        // Through the input backend's virtual keyboard, which reaches Wayland windows.
        for (const bool down : {true, false}) {
            InputEvent event = makeKeyboardEvent(KeyCode::ansiV, down);
            // The modifiers are set on the press and the release alike, so both events describe
            // the same key combination.
            event.flags = EventFlags::control | (terminal ? EventFlags::shift : 0);
            m_eventTaps.post(EventTapLocation::session, event);
        }
        return true;
    }
    return m_keyboard.typeControlV(terminal);
}
