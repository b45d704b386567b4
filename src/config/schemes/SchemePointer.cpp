/*
 * Reads, writes and merges the pointer section, and supplies the bounds that Clamp applies to
 * speed and acceleration. Decoding goes through Clamp, so an acceleration of 25 is stored, merged
 * and written back as 20.
 */
#include "config/schemes/SchemePointer.h"

const ClosedRange<Decimal>& SchemeAcceleration::range()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ClosedRange<Decimal> range{Decimal(0), Decimal(20)};
    return range;
}

const ClosedRange<Decimal>& SchemeSpeed::range()
{
    static const ClosedRange<Decimal> range{Decimal(0), Decimal(1)};
    return range;
}

SchemePointer SchemePointer::decode(Decoder& decoder)
{
    KeyedDecoder object = decoder.keyed();
    SchemePointer pointer;
    if (auto acceleration = object.decodeIfPresent<Clamp<SchemeAcceleration>>("acceleration"))
        pointer.acceleration = *acceleration;
    if (auto speed = object.decodeIfPresent<Clamp<SchemeSpeed>>("speed"))
        pointer.speed = *speed;
    pointer.disableAcceleration = object.decodeIfPresent<bool>("disableAcceleration");
    return pointer;
}

JsonValue SchemePointer::toJson() const
{
    ObjectEncoder object;
    // An unset Clamp encodes as null, so without this test the key would be written with a null
    // value.
    if (acceleration.hasValue())
        object.encode("acceleration", acceleration);
    if (speed.hasValue())
        object.encode("speed", speed);
    object.encodeIfPresent("disableAcceleration", disableAcceleration);
    return object.take();
}

void SchemePointer::merge(const SchemePointer& later)
{
    if (later.acceleration.hasValue())
        acceleration = later.acceleration.value();
    if (later.speed.hasValue())
        speed = later.speed.value();
    if (later.disableAcceleration)
        disableAcceleration = later.disableAcceleration;
}
