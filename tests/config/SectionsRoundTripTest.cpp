/*
 * Reads a small configuration document from JSON, writes it back, and checks both the text and the
 * errors reported from deep inside it. Condition, Scheme and Document pair a static decode with
 * toJson, so decoding or encoding one Document passes through the section types under test. Two
 * fixtures carry the round trip: the input must come out as the expected text, and the expected
 * text must survive another pass unchanged. The last test decodes broken text and compares the
 * message together with its path.
 */
#include "config/coding/ImplicitOptional.h"
#include "config/coding/SingleValueOrArray.h"
#include "config/schemes/DeviceMatcher.h"
#include "config/schemes/SchemePointer.h"
#include "config/schemes/SchemeScrolling.h"

#include "JsonTestSupport.h"
#include "support/TempRoot.h"

#include <gtest/gtest.h>

namespace {

// Just enough of a configuration document around the sections to read and write a file of
// the real shape: schemes with conditions naming devices, and their scrolling and pointer
// sections.
struct Condition {
    std::optional<DeviceMatcher> device;
    std::optional<QString> app;

    static Condition decode(Decoder& decoder)
    {
        KeyedDecoder object = decoder.keyed();
        return {object.decodeIfPresent<DeviceMatcher>("device"), object.decodeIfPresent<QString>("app")};
    }
    JsonValue toJson() const
    {
        ObjectEncoder object;
        object.encodeIfPresent("device", device);
        object.encodeIfPresent("app", app);
        return object.take();
    }
    friend bool operator==(const Condition&, const Condition&) = default;
};

struct Scheme {
    SingleValueOrArray<Condition> conditions;
    ImplicitOptional<SchemeScrolling> scrolling;
    ImplicitOptional<SchemePointer> pointer;

    static Scheme decode(Decoder& decoder)
    {
        KeyedDecoder object = decoder.keyed();
        Scheme scheme;
        // A scheme without "if" keeps its default conditions. toJson tests wrappedValue for the
        // same reason: encode writes its key unconditionally, so the test is what keeps "if" out
        // of a scheme that had none.
        if (auto conditions = object.decodeIfPresent<SingleValueOrArray<Condition>>("if"))
            scheme.conditions = *conditions;
        scheme.scrolling = object.decodeIfPresent<SchemeScrolling>("scrolling");
        scheme.pointer = object.decodeIfPresent<SchemePointer>("pointer");
        return scheme;
    }
    JsonValue toJson() const
    {
        ObjectEncoder object;
        if (conditions.wrappedValue)
            object.encode("if", conditions);
        object.encodeIfPresent("scrolling", scrolling.projectedValue());
        object.encodeIfPresent("pointer", pointer.projectedValue());
        return object.take();
    }
    friend bool operator==(const Scheme&, const Scheme&) = default;
};

struct Document {
    QList<Scheme> schemes;

    static Document decode(Decoder& decoder)
    {
        KeyedDecoder object = decoder.keyed();
        // This is the one key read with decode instead of decodeIfPresent. Without it decoding
        // fails at the root, where the path is empty, hence the message "Missing key schemes at "
        // with nothing after it.
        return {object.decode<QList<Scheme>>("schemes")};
    }
    JsonValue toJson() const
    {
        ObjectEncoder object;
        // The value is a constant and decode does not look at the key, so whatever the input held
        // there is replaced on writing and plays no part in comparing two documents.
        object.encode("$schema", QStringLiteral("https://example.invalid/schema"));
        object.encode("schemes", schemes);
        return object.take();
    }
    friend bool operator==(const Document&, const Document&) = default;
};

QByteArray fixture(const char* name)
{
    QByteArray bytes = readAll(QStringLiteral(TERVALIN_TEST_DATA "/config/") + QLatin1StringView(name));
    EXPECT_FALSE(bytes.isEmpty()) << name;
    // White space around the file's text, such as a final line feed, is dropped so that it can be
    // compared exactly with the writer's output.
    return bytes.trimmed();
}

Document readDocument(const QByteArray& text)
{
    Result<JsonValue> value = JsonParser::parse(QByteArrayView(text));
    EXPECT_TRUE(value) << (value ? "" : value.message().toStdString());
    // The failure is already recorded by then; an empty document lets the caller carry on without
    // dereferencing a failed result.
    if (!value)
        return {};
    DecodeResult<Document> document = decodeJson<Document>(*value);
    EXPECT_TRUE(document) << messageOf(document);
    return document ? *document : Document{};
}

TEST(SectionsRoundTrip, WritesTheReadDocumentInItsNormalForm)
{
    const Document document = readDocument(fixture("sections.input.json"));
    EXPECT_EQ(JsonWriter::write(encodeJson(document), JsonWriter::Pretty).toStdString(),
              fixture("sections.expected.json").toStdString());
}

TEST(SectionsRoundTrip, TheNormalFormReadsBackUnchanged)
{
    const QByteArray normal = fixture("sections.expected.json");
    const Document document = readDocument(normal);
    EXPECT_EQ(document, readDocument(fixture("sections.input.json")));
    EXPECT_EQ(JsonWriter::write(encodeJson(document), JsonWriter::Pretty), normal);
}

TEST(SectionsRoundTrip, ErrorsInsideSchemesCarryTheirFullPath)
{
    // Paths use zero-based "Index n" steps, so the second scheme is "schemes.Index 1". A lone
    // condition object adds no index after "if", while the array form adds "Index 0". A value that
    // is neither, such as 5, is reported as a failed Dictionary.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"schemes": [{}, {"scrolling": {"distance": {"vertical": "3 px"}}}]})",
         "Invalid JSON: Distance must be \"auto\" or a number or a string representing value and unit "
         "(schemes.Index 1.scrolling.distance.vertical)"},
        {R"({"schemes": [{"if": {"device": {"vendorID": "0X46d"}}}]})",
         "Type mismatch: expected Int at schemes.Index 0.if.device.vendorID"},
        {R"({"schemes": [{"if": [{"device": {"category": "Mouse"}}]}]})",
         "\"Mouse\" is not one of mouse, trackpad, keyboard at schemes.Index 0.if.Index 0.device.category"},
        {R"({"schemes": [{"pointer": {"speed": "0.5"}}]})",
         "Type mismatch: expected Decimal at schemes.Index 0.pointer.speed"},
        {R"({"schemes": [{"if": 5}]})", "Type mismatch: expected Dictionary at schemes.Index 0.if"},
        {R"({"$schema": 1})", "Missing key schemes at "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(messageOf(decodeText<Document>(c.text)), c.expected) << c.text;
}

}  // namespace
