/*
 * Converts the buttons section of a scheme to and from JSON, folds sections together, and answers
 * whether debouncing, back or forward is in force. Failures are reported through the Decoder
 * passed in and not through the return value, so a decoded result counts only while that decoder
 * has not failed. Writing takes the reverse path and leaves absent fields out. Sections must be
 * merged from least to most specific, because later values win and later mappings go to the end.
 */
#include "config/schemes/SchemeButtons.h"

#include "config/coding/UnsignedCoding.h"

namespace {

using UniversalBackForward = SchemeButtons::UniversalBackForward;

// The mouse-button numbers of a debouncing record, each an unsigned 32-bit number.
QList<quint32> decodeButtonNumbers(Decoder& decoder)
{
    if (!decoder.expect(JsonValue::Type::Array, CodingTypeName::Array))
        return {};
    // The dereference relies on the check above: past it the value is known to be an array.
    const JsonArray& elements = *decoder.json().array();
    QList<quint32> buttons;
    buttons.reserve(qsizetype(elements.size()));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Decoder element = decoder.child(CodingKey::index(qsizetype(i)), elements[i]);
        const quint32 button = decodeUInt32(element);
        // One unreadable element discards the whole list, including the numbers already read.
        if (decoder.failed())
            return {};
        buttons.append(button);
    }
    return buttons;
}

}  // namespace

bool SchemeButtons::ClickDebouncing::isInForce() const
{
    return timeout && *timeout > 0 && buttons && !buttons->isEmpty();
}

double SchemeButtons::ClickDebouncing::timeoutSeconds() const
{
    // The conversion comes before the division: 250 ms gives 0.25, where an integer division would
    // give 0.
    return timeout ? double(*timeout) / 1000.0 : 0.0;
}

SchemeButtons::ClickDebouncing SchemeButtons::ClickDebouncing::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    ClickDebouncing debouncing;
    debouncing.timeout = object.decodeIfPresent<qint64>("timeout");
    debouncing.resetTimerOnMouseUp = object.decodeIfPresent<bool>("resetTimerOnMouseUp");
    if (!object.failed() && object.hasValue("buttons")) {
        Decoder buttons = object.nested("buttons");
        QList<quint32> numbers = decodeButtonNumbers(buttons);
        // After a failure the list is empty only because reading stopped, so the field stays
        // absent and does not become a present empty list.
        if (!decoder.failed())
            debouncing.buttons = std::move(numbers);
    }
    return debouncing;
}

JsonValue SchemeButtons::ClickDebouncing::toJson() const
{
    JsonObject object;
    if (timeout)
        object.insert("timeout", *timeout);
    if (resetTimerOnMouseUp)
        object.insert("resetTimerOnMouseUp", *resetTimerOnMouseUp);
    // Tests presence and not content: a present empty list is written as [], which keeps it
    // distinct from an absent one.
    if (buttons) {
        JsonArray numbers;
        numbers.reserve(std::size_t(buttons->size()));
        for (quint32 button : *buttons)
            numbers.emplace_back(button);
        object.insert("buttons", std::move(numbers));
    }
    return object;
}

QString SchemeButtons::invalidUniversalBackForwardText()
{
    return QCoreApplication::translate(
        "SchemeButtons", "UniversalBackForward must be true, false, \"backOnly\" or \"forwardOnly\"");
}

UniversalBackForward JsonCoding<UniversalBackForward>::decode(Decoder& decoder)
{
    // The condition tests whether a Boolean was found, not its value, so false also enters the
    // branch and gives none.
    if (const std::optional<bool> flag = decoder.json().toBool())
        return *flag ? UniversalBackForward::both : UniversalBackForward::none;
    // Not a Boolean: the value is read as a text, and a failure of that reading is the one
    // reported, so a number gives a type mismatch for String rather than the message below.
    if (!decoder.expect(JsonValue::Type::String, CodingTypeName::String))
        return UniversalBackForward::none;
    const QString text = *decoder.json().toString();
    if (text == u"backOnly")
        return UniversalBackForward::backOnly;
    if (text == u"forwardOnly")
        return UniversalBackForward::forwardOnly;
    // The comparisons above are exact, so "backonly" ends here too. The none returned next is a
    // placeholder beside the recorded error.
    decoder.failCustom(SchemeButtons::invalidUniversalBackForwardText());
    return UniversalBackForward::none;
}

JsonValue JsonCoding<UniversalBackForward>::encode(UniversalBackForward value)
{
    switch (value) {
    case UniversalBackForward::none:
        return false;
    case UniversalBackForward::both:
        return true;
    case UniversalBackForward::backOnly:
        return "backOnly";
    case UniversalBackForward::forwardOnly:
        return "forwardOnly";
    }
    // Reached only by a value outside the enumerators, which is then written like none.
    return false;
}

SchemeButtons SchemeButtons::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    SchemeButtons buttons;
    buttons.mappings = object.decodeIfPresent<QList<Mapping>>("mappings");
    buttons.universalBackForward = object.decodeIfPresent<UniversalBackForward>("universalBackForward");
    buttons.clickDebouncing = object.decodeIfPresent<ClickDebouncing>("clickDebouncing");
    return buttons;
}

JsonValue SchemeButtons::toJson() const
{
    ObjectEncoder object;
    object.encodeIfPresent("mappings", mappings);
    object.encodeIfPresent("universalBackForward", universalBackForward);
    object.encodeIfPresent("clickDebouncing", clickDebouncing.projectedValue());
    return object.take();
}

void SchemeButtons::merge(const SchemeButtons& later)
{
    // Appended in place: merging many schemes one after another stays linear in their
    // mappings.
    if (later.mappings && !later.mappings->isEmpty()) {
        // Order and duplicates survive: [A, B] merged with [B] gives [A, B, B]. A later empty list
        // never gets here, so an absent list stays absent.
        if (mappings)
            mappings->append(*later.mappings);
        else
            mappings = later.mappings;
    }
    if (later.universalBackForward)
        universalBackForward = later.universalBackForward;
    // Earlier fields are not kept: a record with timeout 100 and buttons [3], followed by one with
    // only timeout 200, ends without buttons, and isInForce() turns false.
    if (later.clickDebouncing.isPresent())
        clickDebouncing = later.clickDebouncing;
}

bool universalBackEnabled(std::optional<SchemeButtons::UniversalBackForward> setting)
{
    // An empty optional compares unequal to every enumerator, so an absent setting gives false
    // without a check of its own.
    return setting == UniversalBackForward::both || setting == UniversalBackForward::backOnly;
}

bool universalForwardEnabled(std::optional<SchemeButtons::UniversalBackForward> setting)
{
    return setting == UniversalBackForward::both || setting == UniversalBackForward::forwardOnly;
}
