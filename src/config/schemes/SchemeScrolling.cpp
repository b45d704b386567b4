/*
 * Converts the scrolling section to and from JSON, parses distance texts, and folds sections
 * together axis by axis. Each setting is a pair of axes whose own coding handles the bare and
 * per-axis forms; for distances it calls Distance::decode(), which takes a number directly and
 * sends a string through the text helpers. Those helpers return nothing for a bad text, and only
 * decode() turns that into a reported error.
 */
#include "config/schemes/SchemeScrolling.h"

namespace {

using Distance = SchemeScrolling::Distance;

// Digits and points, then "px" or nothing. Only ASCII digits: a line count must read as a
// decimal integer and a pixel count as a decimal with a point, and neither reads other
// scripts' digits.
struct DistanceText {
    // A view into the caller's text, so it must not outlive that text; distanceFromText() converts
    // it to a number before returning.
    QStringView number;
    bool pixels = false;
};

std::optional<DistanceText> splitDistanceText(QStringView text)
{
    DistanceText parts;
    // "12px" becomes the number "12" with pixels set. "px" alone leaves an empty text, which is
    // refused below.
    if (text.endsWith(u"px")) {
        parts.pixels = true;
        text.chop(2);
    }
    if (text.isEmpty())
        return std::nullopt;
    for (QChar c : text) {
        if (!(c >= u'0' && c <= u'9') && c != u'.')
            return std::nullopt;
    }
    parts.number = text;
    return parts;
}

std::optional<Distance> distanceFromText(QStringView text)
{
    // Must come before the split, which would refuse these letters.
    if (text == u"auto")
        return Distance::auto_();
    const std::optional<DistanceText> parts = splitDistanceText(text);
    if (!parts)
        return std::nullopt;
    if (parts->pixels) {
        // Several points, or a point alone, give no number: the whole part must be one.
        std::optional<Decimal> count = Decimal::fromString(parts->number);
        if (!count)
            return std::nullopt;
        return Distance::pixel(std::move(*count));
    }
    // Line counts are whole: "2.5" fails here, while "2.5px" has already taken the branch above.
    if (parts->number.contains(u'.'))
        return std::nullopt;
    bool ok = false;
    const qint64 count = parts->number.toLongLong(&ok);
    // Digits alone do not ensure success: 9223372036854775808 is one above the largest qint64 and
    // is refused, not wrapped.
    if (!ok)
        return std::nullopt;
    return Distance::line(count);
}

template <class T>
void mergeField(ImplicitOptional<SchemeScrolling::Bidirectional<T>>& merged,
                const ImplicitOptional<SchemeScrolling::Bidirectional<T>>& later)
{
    // Returns before edit(), so that an absent later field does not make the merged one present.
    if (!later.isPresent())
        return;
    SchemeScrolling::Bidirectional<T>& pair = merged.edit();
    const SchemeScrolling::Bidirectional<T>& laterPair = *later.projectedValue();
    // Presence decides, not the value, so a later false replaces an earlier true. Vertical true
    // merged with only horizontal false gives vertical true, horizontal false.
    if (laterPair.vertical)
        pair.vertical = laterPair.vertical;
    if (laterPair.horizontal)
        pair.horizontal = laterPair.horizontal;
}

}  // namespace

QString SchemeScrolling::Distance::invalidValueText()
{
    return tr("Distance must be \"auto\" or a number or a string representing value and unit");
}

Distance SchemeScrolling::Distance::decode(Decoder& decoder)
{
    // A number may be negative here, although the text form accepts no sign.
    if (const std::optional<qint64> count = decoder.json().toInt64())
        return line(*count);
    if (!decoder.expect(JsonValue::Type::String, CodingTypeName::String))
        return {};
    if (std::optional<Distance> distance = distanceFromText(*decoder.json().toString()))
        return std::move(*distance);
    decoder.failCustom(invalidValueText());
    return {};
}

JsonValue SchemeScrolling::Distance::toJson() const
{
    // A line count read from the text "3" is therefore written back as the number 3.
    if (m_kind == Kind::line)
        return m_line;
    return description();
}

QString SchemeScrolling::Distance::description() const
{
    switch (m_kind) {
    case Kind::auto_:
        return QStringLiteral("auto");
    case Kind::line:
        return QString::number(m_line);
    case Kind::pixel:
        // Plain digits are needed for reading back: splitDistanceText() would refuse an exponent.
        return m_pixel.toPlainString() + QStringLiteral("px");
    }
    return {};
}

SchemeScrolling SchemeScrolling::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    SchemeScrolling scrolling;
    // For this and the fields below, a bare value sets both axes: true gives vertical and
    // horizontal true, while {"vertical": true} leaves horizontal unset.
    scrolling.reverse = object.decodeIfPresent<Bidirectional<bool>>("reverse");
    scrolling.distance = object.decodeIfPresent<Bidirectional<Distance>>("distance");
    scrolling.acceleration = object.decodeIfPresent<Bidirectional<Decimal>>("acceleration");
    scrolling.speed = object.decodeIfPresent<Bidirectional<Decimal>>("speed");
    scrolling.modifiers = object.decodeIfPresent<Bidirectional<Modifiers>>("modifiers");
    scrolling.smooth = object.decodeIfPresent<Bidirectional<bool>>("smooth");
    scrolling.smoothDuration = object.decodeIfPresent<Bidirectional<Decimal>>("smoothDuration");
    scrolling.smoothStep = object.decodeIfPresent<Bidirectional<Decimal>>("smoothStep");
    scrolling.smoothSpeed = object.decodeIfPresent<Bidirectional<Decimal>>("smoothSpeed");
    return scrolling;
}

JsonValue SchemeScrolling::toJson() const
{
    ObjectEncoder object;
    object.encodeIfPresent("reverse", reverse.projectedValue());
    object.encodeIfPresent("distance", distance.projectedValue());
    object.encodeIfPresent("acceleration", acceleration.projectedValue());
    object.encodeIfPresent("speed", speed.projectedValue());
    object.encodeIfPresent("modifiers", modifiers.projectedValue());
    object.encodeIfPresent("smooth", smooth.projectedValue());
    object.encodeIfPresent("smoothDuration", smoothDuration.projectedValue());
    object.encodeIfPresent("smoothStep", smoothStep.projectedValue());
    object.encodeIfPresent("smoothSpeed", smoothSpeed.projectedValue());
    return object.take();
}

void SchemeScrolling::merge(const SchemeScrolling& later)
{
    // A field left out here would silently keep its earlier value, so a new setting needs a line
    // here as well as in decode() and toJson().
    mergeField(reverse, later.reverse);
    mergeField(distance, later.distance);
    mergeField(acceleration, later.acceleration);
    mergeField(speed, later.speed);
    mergeField(modifiers, later.modifiers);
    mergeField(smooth, later.smooth);
    mergeField(smoothDuration, later.smoothDuration);
    mergeField(smoothStep, later.smoothStep);
    mergeField(smoothSpeed, later.smoothSpeed);
}

QString bidirectionalDirectionText(SchemeScrolling::BidirectionalDirection direction)
{
    return direction == SchemeScrolling::BidirectionalDirection::vertical ? QStringLiteral("Vertical")
                                                                          : QStringLiteral("Horizontal");
}

std::optional<SchemeScrolling::BidirectionalDirection> bidirectionalDirectionFromText(QStringView text)
{
    for (SchemeScrolling::BidirectionalDirection direction : SchemeScrolling::allDirections) {
        // Compares with the exact text written by bidirectionalDirectionText(), so the two stay
        // inverse; the lower-case JSON key "vertical" is not recognised.
        if (text == bidirectionalDirectionText(direction))
            return direction;
    }
    return std::nullopt;
}
