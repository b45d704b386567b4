// Window properties are written by any client: the decoders read only within the value.
#include "platform/windowserver/linux/X11Properties.h"
#include "fuzz/PropertyReply.h"

#include <gtest/gtest.h>

using namespace std::string_view_literals;

namespace {

TEST(X11Properties, WindowClassIsSplitWithinItsLength)
{
    struct Case {
        const char* name;
        std::string_view value;
        std::optional<std::pair<QString, QString>> expected;
        xcb_atom_t type = XCB_ATOM_STRING;
    };
    // The sv suffix keeps the NUL bytes inside the text and counts them: "xeyes\0"sv is six bytes
    // long, while "abcd"sv is four with no terminator in its length. A plain C string would end at
    // the first NUL and lose the second name.
    const Case cases[] = {
        {"Empty", ""sv, std::nullopt},
        {"FourBytesNoNul", "abcd"sv, std::pair{QStringLiteral("abcd"), QStringLiteral("abcd")}},
        {"OneString", "xeyes\0"sv, std::pair{QStringLiteral("xeyes"), QStringLiteral("xeyes")}},
        {"TwoStrings", "xeyes\0XEyes\0"sv, std::pair{QStringLiteral("xeyes"), QStringLiteral("XEyes")}},
        {"SecondWithoutNul", "xeyes\0XEyes"sv, std::pair{QStringLiteral("xeyes"), QStringLiteral("XEyes")}},
        {"NotAString", "xeyes\0XEyes\0"sv, std::nullopt, XCB_ATOM_CARDINAL},
    };
    for (const Case& c : cases) {
        const PropertyReply reply(c.type, 8, c.value);
        const auto cls = X11Properties::windowClass(reply.get());
        // Stops the test on a mismatch, because the lines below read both values once the result
        // has one.
        ASSERT_EQ(cls.has_value(), c.expected.has_value()) << c.name;
        if (cls) {
            EXPECT_EQ(cls->instance, c.expected->first) << c.name;
            EXPECT_EQ(cls->className, c.expected->second) << c.name;
        }
    }
}

TEST(X11Properties, ReadsStayInsideTheReplyWhateverItClaims)
{
    // A reply whose value length claims more than it holds: only what it holds is read.
    const PropertyReply text(XCB_ATOM_STRING, 8, "abcd"sv, 4096);
    EXPECT_EQ(X11Properties::latin1Text(text.get(), XCB_ATOM_STRING), QStringLiteral("abcd"));

    // Three words make 12 bytes, but the reply claims 1000 items; exactly 7, 8 and 9 must come
    // back.
    const uint32_t words[] = {7, 8, 9};
    const std::string_view bytes(reinterpret_cast<const char*>(words), sizeof words);
    const PropertyReply list(XCB_ATOM_WINDOW, 32, bytes, 1000);
    EXPECT_EQ(X11Properties::items(list.get(), XCB_ATOM_WINDOW), (std::vector<uint32_t>{7, 8, 9}));
    EXPECT_FALSE(X11Properties::items(list.get(), XCB_ATOM_ATOM)) << "another type";
    EXPECT_FALSE(
        X11Properties::firstItem(PropertyReply(XCB_ATOM_CARDINAL, 16, bytes).get(), XCB_ATOM_CARDINAL))
        << "another format";
    // Four 32-bit extents need 16 bytes and only 12 are there, so there is no result rather than a
    // partly filled one.
    EXPECT_FALSE(X11Properties::frameExtents(PropertyReply(XCB_ATOM_CARDINAL, 32, bytes).get()))
        << "three of four extents";
    EXPECT_FALSE(X11Properties::value(nullptr));
}

TEST(X11Properties, StrutsAndIcons)
{
    // Index 2 is the space reserved at the top and index 9 the last column it spans, hence 30 and
    // 1279 below.
    const uint32_t partial[] = {0, 0, 30, 0, 0, 0, 0, 0, 0, 1279, 0, 0};
    const auto s = X11Properties::strut(
        PropertyReply(XCB_ATOM_CARDINAL, 32, {reinterpret_cast<const char*>(partial), sizeof partial}).get(),
        true);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->top, 30u);
    EXPECT_EQ(s->topEndX, 1279u);
    // The length of 16 bytes cuts the same array to its first four values.
    EXPECT_FALSE(X11Properties::strut(
        PropertyReply(XCB_ATOM_CARDINAL, 32, {reinterpret_cast<const char*>(partial), 16}).get(), true))
        << "four values are a plain strut, not a partial one";

    // A 1×1 icon, then one that claims more pixels than follow.
    const uint32_t icons[] = {1, 1, 0xff00ff00, 2, 2, 1, 2};
    // The icon's pixels lie in the reply, which must outlive it.
    const PropertyReply iconReply(XCB_ATOM_CARDINAL, 32,
                                  {reinterpret_cast<const char*>(icons), sizeof icons});
    const auto icon = X11Properties::widestIcon(iconReply.get());
    ASSERT_TRUE(icon);
    // Width 1 shows that the cut-off icon was passed over although it claims to be the wider one.
    EXPECT_EQ(icon->width, 1u);
    EXPECT_EQ(icon->pixels[0], 0xff00ff00u);
}

}  // namespace
