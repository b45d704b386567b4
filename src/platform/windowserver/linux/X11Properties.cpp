/*
 * Turns raw GetProperty replies into typed values without talking to the server. The bytes pass
 * through value(), which bounds them by what the reply holds, then through valueOf(), which also
 * demands the property's type and format; the decoders for lists, text, struts and icons build on
 * these two. Strings and vectors come out as copies, while a Value or an Icon still points into
 * the reply, so the reply must outlive them.
 */
#include "platform/windowserver/linux/X11Properties.h"

#include <algorithm>
#include <cstring>

namespace X11Properties {

namespace {

// Absent as well when the type or the format differs, so callers can read the bytes as one known
// item size.
std::optional<Value> valueOf(const xcb_get_property_reply_t* reply, xcb_atom_t type, uint8_t format)
{
    const std::optional<Value> v = value(reply);
    if (!v || v->type != type || v->format != format)
        return std::nullopt;
    return v;
}

// The text up to the first NUL of [data, data + size).
std::size_t textLength(const uint8_t* data, std::size_t size)
{
    const void* nul = std::memchr(data, 0, size);
    return nul ? std::size_t(static_cast<const uint8_t*>(nul) - data) : size;
}

QString fromUtf8(const uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

}  // namespace

std::optional<Value> value(const xcb_get_property_reply_t* reply)
{
    if (!reply || reply->type == XCB_NONE)
        return std::nullopt;
    Value v;
    v.type = reply->type;
    v.format = reply->format;
    if (v.format != 8 && v.format != 16 && v.format != 32)
        return v;  // no items can be read
    // The value as claimed, but never past the reply's own length (in 4-byte units after its
    // 32-byte header), which is what libxcb allocated.
    const uint64_t claimed = uint64_t(reply->value_len) * (v.format / 8);
    // The smaller figure wins: 100 items of format 32 claim 400 bytes, but a reply of length 10
    // holds 40, so 40 are read. The other way round, 5 bytes of text arrive padded to 8, and the
    // claim of 5 keeps the padding out.
    const uint64_t held = uint64_t(reply->length) * 4;
    v.size = std::size_t(std::min(claimed, held));
    v.data = static_cast<const uint8_t*>(xcb_get_property_value(reply));
    return v;
}

std::optional<std::vector<uint32_t>> items(const xcb_get_property_reply_t* reply, xcb_atom_t type)
{
    const std::optional<Value> v = valueOf(reply, type, 32);
    if (!v)
        return std::nullopt;
    // The division drops a partial item: 10 bytes give 2 items.
    std::vector<uint32_t> out(v->size / 4);
    if (!out.empty())
        std::memcpy(out.data(), v->data, out.size() * 4);
    return out;
}

std::optional<uint32_t> firstItem(const xcb_get_property_reply_t* reply, xcb_atom_t type)
{
    const std::optional<Value> v = valueOf(reply, type, 32);
    if (!v || v->size < 4)
        return std::nullopt;
    // Copied bytewise, which needs no alignment of the data.
    uint32_t out = 0;
    std::memcpy(&out, v->data, 4);
    return out;
}

std::optional<QString> utf8Text(const xcb_get_property_reply_t* reply, xcb_atom_t type)
{
    const std::optional<Value> v = valueOf(reply, type, 8);
    if (!v)
        return std::nullopt;
    return fromUtf8(v->data, textLength(v->data, v->size));
}

std::optional<QString> latin1Text(const xcb_get_property_reply_t* reply, xcb_atom_t type)
{
    const std::optional<Value> v = valueOf(reply, type, 8);
    if (!v)
        return std::nullopt;
    return QString::fromLatin1(reinterpret_cast<const char*>(v->data),
                               qsizetype(textLength(v->data, v->size)));
}

std::optional<WindowClass> windowClass(const xcb_get_property_reply_t* reply)
{
    const std::optional<Value> v = valueOf(reply, XCB_ATOM_STRING, 8);
    if (!v || v->size == 0)
        return std::nullopt;
    const std::size_t first = textLength(v->data, v->size);
    WindowClass out;
    out.instance = fromUtf8(v->data, first);
    // For "xterm", NUL, "XTerm", NUL the size is 12 and first is 5, so the second string starts at
    // 6 with 6 bytes left. Without a second string this test fails, and className stays empty
    // until the fallback below.
    if (first + 1 < v->size) {
        const uint8_t* second = v->data + first + 1;
        out.className = fromUtf8(second, textLength(second, v->size - first - 1));
    }
    if (out.className.isEmpty())
        out.className = out.instance;
    return out;
}

std::optional<std::array<uint32_t, 4>> frameExtents(const xcb_get_property_reply_t* reply)
{
    const std::optional<std::vector<uint32_t>> v = items(reply, XCB_ATOM_CARDINAL);
    if (!v || v->size() < 4)
        return std::nullopt;
    return std::array<uint32_t, 4>{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}

std::optional<Strut> strut(const xcb_get_property_reply_t* reply, bool partial)
{
    const std::optional<std::vector<uint32_t>> v = items(reply, XCB_ATOM_CARDINAL);
    if (!v || v->size() < (partial ? 12u : 4u))
        return std::nullopt;
    const std::vector<uint32_t>& s = *v;
    Strut out{s[0], s[1], s[2], s[3]};
    if (partial) {
        out.leftStartY = s[4];
        out.leftEndY = s[5];
        out.rightStartY = s[6];
        out.rightEndY = s[7];
        out.topStartX = s[8];
        out.topEndX = s[9];
        out.bottomStartX = s[10];
        out.bottomEndX = s[11];
    } else {
        // The short form carries no ranges, so each starts at 0 and ends at the largest value,
        // covering the whole edge.
        out.leftEndY = out.rightEndY = out.topEndX = out.bottomEndX = UINT32_MAX;
    }
    return out;
}

std::optional<Icon> widestIcon(const xcb_get_property_reply_t* reply)
{
    const std::optional<Value> v = valueOf(reply, XCB_ATOM_CARDINAL, 32);
    if (!v)
        return std::nullopt;
    const auto* words = reinterpret_cast<const uint32_t*>(v->data);
    const std::size_t count = v->size / 4;
    std::optional<Icon> best;
    std::size_t at = 0;
    // The subtraction cannot wrap: an icon is accepted only when its pixels fit in the words left,
    // so at never passes count.
    while (count - at >= 2) {
        const uint32_t width = words[at];
        const uint32_t height = words[at + 1];
        // Multiplied in 64 bits, since two large 32-bit sides would wrap to a small product and
        // pass the check below.
        const uint64_t pixels = uint64_t(width) * height;
        if (width == 0 || height == 0 || pixels > count - at - 2)
            break;
        // Of icons equally wide, the first is kept.
        if (!best || width > best->width)
            best = Icon{width, height, words + at + 2};
        // Past the two size words and the pixels: a 16 by 16 icon at 0 puts the next one at 258.
        at += 2 + std::size_t(pixels);
    }
    return best;
}

}  // namespace X11Properties
