#pragma once

#include <QString>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Decoding of window properties from GetProperty replies. Any client writes its own
// properties, so every decoder reads only within the value that the reply holds, whatever its
// type, format or length claim; a reply of another type or format than the property's reads
// as absent.
namespace X11Properties {

// A reply's value: its bytes and the size of one item in bits (8, 16 or 32).
struct Value {
    xcb_atom_t type = XCB_NONE;
    uint8_t format = 0;
    const uint8_t* data = nullptr;
    std::size_t size = 0;  // in bytes, within the reply
};

// Absent for no reply or a property the window does not have.
std::optional<Value> value(const xcb_get_property_reply_t* reply);

// Format-32 items (CARDINAL, WINDOW, ATOM) of the given type; absent when the type or format
// differs. Half an item at the end is left out.
std::optional<std::vector<uint32_t>> items(const xcb_get_property_reply_t* reply, xcb_atom_t type);
// The first format-32 item of the type.
std::optional<uint32_t> firstItem(const xcb_get_property_reply_t* reply, xcb_atom_t type);

// Format-8 text of the type, up to its first NUL; UTF-8 or Latin-1.
std::optional<QString> utf8Text(const xcb_get_property_reply_t* reply, xcb_atom_t type);
std::optional<QString> latin1Text(const xcb_get_property_reply_t* reply, xcb_atom_t type);

// WM_CLASS: the instance name and the class name, two NUL-terminated strings. A value with one
// string has that string as both; the terminating NULs may be missing.
struct WindowClass {
    QString instance;
    QString className;
};
std::optional<WindowClass> windowClass(const xcb_get_property_reply_t* reply);

// _NET_FRAME_EXTENTS: left, right, top, bottom.
std::optional<std::array<uint32_t, 4>> frameExtents(const xcb_get_property_reply_t* reply);

// _NET_WM_STRUT_PARTIAL (12 items) or _NET_WM_STRUT (4 items, the ranges then span the edge):
// the width reserved at each edge of the root window and the range along that edge.
struct Strut {
    uint32_t left = 0, right = 0, top = 0, bottom = 0;
    uint32_t leftStartY = 0, leftEndY = 0, rightStartY = 0, rightEndY = 0;
    uint32_t topStartX = 0, topEndX = 0, bottomStartX = 0, bottomEndX = 0;
};
std::optional<Strut> strut(const xcb_get_property_reply_t* reply, bool partial);

// _NET_WM_ICON: the widest of the icons (width, height, then width × height ARGB pixels each).
struct Icon {
    uint32_t width = 0;
    uint32_t height = 0;
    const uint32_t* pixels = nullptr;  // inside the reply
};
std::optional<Icon> widestIcon(const xcb_get_property_reply_t* reply);

}  // namespace X11Properties
