// Feeds arbitrary window property values, in replies laid out as libxcb lays them out, to the
// property decoders, and checks that what they give stays within the value.

#include "FuzzCheck.h"
#include "PropertyReply.h"
#include "platform/windowserver/linux/X11Properties.h"

#include <cstdint>

namespace {

constexpr xcb_atom_t utf8String = 300;  // stands for UTF8_STRING, which has no fixed number

}  // namespace

// The first byte chooses the type and format and whether the value length claims more than
// the reply holds; the rest is the value.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t head = data[0];
    const xcb_atom_t types[] = {XCB_ATOM_STRING, XCB_ATOM_CARDINAL, XCB_ATOM_WINDOW, XCB_ATOM_ATOM,
                                utf8String};
    const uint8_t formats[] = {8, 16, 32, 0};
    const xcb_atom_t type = types[(head & 7) % 5];
    const uint8_t format = formats[(head >> 3) & 3];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    const int64_t claimed = (head & 0x20) ? int64_t(bytes.size()) * 4 + 7 : -1;
    const PropertyReply reply(type, format, bytes, claimed);
    const xcb_get_property_reply_t* r = reply.get();

    if (const auto v = X11Properties::value(r))
        check(v->size <= bytes.size() + 3, "a value lies within the reply");
    if (const auto items = X11Properties::items(r, type))
        check(items->size() * 4 <= bytes.size() + 3, "items lie within the reply");
    (void)X11Properties::firstItem(r, type);
    if (const auto text = X11Properties::utf8Text(r, type))
        check(text->size() <= qsizetype(bytes.size()), "text lies within the reply");
    (void)X11Properties::latin1Text(r, type);
    if (const auto cls = X11Properties::windowClass(r)) {
        check(cls->instance.size() + cls->className.size() <= 2 * qsizetype(bytes.size()),
              "class names lie within the reply");
    }
    (void)X11Properties::frameExtents(r);
    (void)X11Properties::strut(r, true);
    (void)X11Properties::strut(r, false);
    if (const auto icon = X11Properties::widestIcon(r)) {
        const auto* end =
            reinterpret_cast<const uint8_t*>(icon->pixels) + uint64_t(icon->width) * icon->height * 4;
        check(end <= reinterpret_cast<const uint8_t*>(r + 1) + r->length * 4,
              "an icon lies within the reply");
        uint32_t sum = 0;
        for (uint64_t i = 0; i < uint64_t(icon->width) * icon->height; ++i)
            sum += icon->pixels[i];
        (void)sum;
    }
    return 0;
}
