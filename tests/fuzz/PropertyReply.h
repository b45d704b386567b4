#pragma once

// A GetProperty reply laid out as libxcb hands it over: the 32-byte reply, then the value in
// `length` 4-byte units, in one allocation of exactly that size, so that a read past the
// value is a read past the allocation.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

struct PropertyReply {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply{nullptr, &std::free};

    // `valueLength` in items of `format` bits as the reply claims it; by default what the
    // bytes hold.
    PropertyReply(xcb_atom_t type, uint8_t format, std::string_view bytes, int64_t valueLength = -1)
    {
        const std::size_t units = (bytes.size() + 3) / 4;
        auto* p =
            static_cast<xcb_get_property_reply_t*>(std::malloc(sizeof(xcb_get_property_reply_t) + units * 4));
        std::memset(p, 0, sizeof(xcb_get_property_reply_t) + units * 4);
        p->response_type = XCB_GET_PROPERTY;
        p->format = format;
        p->type = type;
        p->length = uint32_t(units);
        const unsigned itemSize = format >= 8 ? format / 8 : 1;
        p->value_len = valueLength >= 0 ? uint32_t(valueLength) : uint32_t(bytes.size() / itemSize);
        if (!bytes.empty())
            std::memcpy(p + 1, bytes.data(), bytes.size());
        reply.reset(p);
    }

    const xcb_get_property_reply_t* get() const { return reply.get(); }
};
