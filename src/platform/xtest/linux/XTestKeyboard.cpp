/*
 * Sends a paste shortcut as fake key events through the XTest extension. The connection is opened
 * by the first call of available() or typeControlV() and kept until the destructor. Keys are named
 * by keysym here, while XTest takes keycodes, so typeControlV() looks them up in the server's
 * keyboard mapping each time it runs.
 */
#include "platform/xtest/linux/XTestKeyboard.h"

#include <cstdlib>
#include <xcb/xtest.h>

namespace {
constexpr xcb_keysym_t kControlL = 0xffe3;
constexpr xcb_keysym_t kShiftL = 0xffe1;
constexpr xcb_keysym_t kLowerV = 0x0076;
}  // namespace

XTestKeyboard::XTestKeyboard() = default;

XTestKeyboard::~XTestKeyboard()
{
    // A connection that failed to open is kept as well and is released here.
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool XTestKeyboard::connect()
{
    // One attempt per object: a failure is remembered too, and later calls do not try again.
    if (m_tried)
        return m_available;
    m_tried = true;
    m_connection = xcb_connect(nullptr, nullptr);
    if (!m_connection || xcb_connection_has_error(m_connection))
        return false;
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(m_connection, &xcb_test_id);
    m_available = xtest && xtest->present;
    return m_available;
}

bool XTestKeyboard::available() const
{
    return const_cast<XTestKeyboard*>(this)->connect();
}

// Returns the first keycode that carries the keysym in any column, or 0 for none; X11 keycodes
// start at 8, so 0 is free. The table has perCode entries per key: with min_keycode 8 and 7
// entries, row 47 starts at index 329 and stands for keycode 55.
xcb_keycode_t XTestKeyboard::keycodeOf(xcb_keysym_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)), nullptr);
    if (!mapping)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perCode = mapping->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    for (int code = 0; code < count && !found; ++code) {
        for (int i = 0; i < perCode; ++i) {
            if (symbols[code * perCode + i] == keysym) {
                found = xcb_keycode_t(setup->min_keycode + code);
                break;
            }
        }
    }
    std::free(mapping);
    return found;
}

bool XTestKeyboard::typeControlV(bool withShift)
{
    if (!connect())
        return false;
    const xcb_keycode_t control = keycodeOf(kControlL);
    const xcb_keycode_t v = keycodeOf(kLowerV);
    const xcb_keycode_t shift = withShift ? keycodeOf(kShiftL) : 0;
    // Checked before anything is sent, so a missing key cannot leave half a shortcut behind.
    if (!control || !v || (withShift && !shift))
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const auto send = [&](uint8_t type, xcb_keycode_t code) {
        // Code 0 is the Shift that was not asked for; it is passed over.
        if (code)
            xcb_test_fake_input(m_connection, type, code, XCB_CURRENT_TIME, root, 0, 0, 0);
    };
    // The modifiers go down before V and come up after it, otherwise a plain "v" could be typed.
    send(XCB_KEY_PRESS, control);
    send(XCB_KEY_PRESS, shift);
    send(XCB_KEY_PRESS, v);
    send(XCB_KEY_RELEASE, v);
    send(XCB_KEY_RELEASE, shift);
    send(XCB_KEY_RELEASE, control);
    // xcb buffers requests; the flush sends them now. True then means the connection still works,
    // not that an application pasted.
    xcb_flush(m_connection);
    return !xcb_connection_has_error(m_connection);
}
