/*
 * Reads the window manager's client list from the root window, then each client's strut
 * properties, and turns every nonzero strut side into a strip in root-window pixels. The helpers
 * wrap the blocking xcb requests and own their replies. A missing client list yields no answer at
 * all, whereas clients without struts yield an empty list.
 */
#include "platform/screens/linux/X11WorkAreas.h"

#include "platform/windowserver/linux/X11Properties.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

using Property = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// Looks the atom up without creating it, so XCB_NONE means that no one on this server has used the
// name yet, or that the request failed.
xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : XCB_NONE;
}

// `longs` counts 32-bit units, not bytes. A failed request leaves the pointer null, and otherwise
// the reply is freed with the returned object.
Property property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type, uint32_t longs)
{
    return Property(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, longs), nullptr),
                    &std::free);
}

// The strips of one strut, each along its range of the edge (ends included).
void addStrut(QList<EdgeReservation>& out, const X11Properties::Strut& s, double rootWidth, double rootHeight)
{
    using Edge = EdgeReservation::Edge;
    // The end is inclusive, hence the one added: 0 to 1919 on a root 1920 wide spans 0 to 1920.
    // Adding it as a double keeps the largest uint32_t from wrapping to 0, and a reversed range
    // collapses to zero length.
    const auto span = [](uint32_t start, uint32_t end, double limit) {
        const double from = std::min<double>(start, limit);
        const double to = std::min<double>(double(end) + 1, limit);
        return std::pair(from, std::max(from, to));
    };
    if (s.left > 0) {
        const auto [y0, y1] = span(s.leftStartY, s.leftEndY, rootHeight);
        out.append({Edge::left, QRectF(0, y0, s.left, y1 - y0)});
    }
    // Right and bottom struts are thicknesses measured from the far edge of the root: 40 on a root
    // 3840 wide starts at x = 3800.
    if (s.right > 0) {
        const auto [y0, y1] = span(s.rightStartY, s.rightEndY, rootHeight);
        out.append({Edge::right, QRectF(rootWidth - s.right, y0, s.right, y1 - y0)});
    }
    if (s.top > 0) {
        const auto [x0, x1] = span(s.topStartX, s.topEndX, rootWidth);
        out.append({Edge::top, QRectF(x0, 0, x1 - x0, s.top)});
    }
    if (s.bottom > 0) {
        const auto [x0, x1] = span(s.bottomStartX, s.bottomEndX, rootWidth);
        out.append({Edge::bottom, QRectF(x0, rootHeight - s.bottom, x1 - x0, s.bottom)});
    }
}

}  // namespace

std::optional<QList<EdgeReservation>> X11WorkAreas::reservations() const
{
    xcb_connection_t* c = m_source ? m_source() : nullptr;
    if (!c || xcb_connection_has_error(c))
        return std::nullopt;
    // The first screen of the connection supplies both the root window and the size that struts
    // are measured against.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return std::nullopt;
    const xcb_atom_t clientList = atom(c, "_NET_CLIENT_LIST");
    const xcb_atom_t partial = atom(c, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t whole = atom(c, "_NET_WM_STRUT");
    if (clientList == XCB_NONE)
        return std::nullopt;
    // Reads at most 65536 window ids.
    const auto clients = X11Properties::items(
        property(c, screen->root, clientList, XCB_ATOM_WINDOW, 1u << 16).get(), XCB_ATOM_WINDOW);
    if (!clients)
        return std::nullopt;

    QList<EdgeReservation> out;
    for (const uint32_t w : *clients) {
        std::optional<X11Properties::Strut> s;
        if (partial != XCB_NONE)
            s = X11Properties::strut(property(c, w, partial, XCB_ATOM_CARDINAL, 12).get(), true);
        // The four-value property is consulted only when the twelve-value one gave nothing, so a
        // client that sets both is not counted twice.
        if (!s && whole != XCB_NONE)
            s = X11Properties::strut(property(c, w, whole, XCB_ATOM_CARDINAL, 4).get(), false);
        if (s)
            addStrut(out, *s, screen->width_in_pixels, screen->height_in_pixels);
    }
    return out;
}
