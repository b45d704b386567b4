#pragma once

#include "config/coding/Coding.h"

#include <QLatin1StringView>

#include <limits>

// Unsigned integers of the configuration (key codes, event flags, mouse-button numbers).
//
// A fraction is a number of another type (a type mismatch for typeName); a negative whole
// number, or one above max, is one of this type that does not fit (data corrupted). A value
// that is not a number is a type mismatch, null a value not found.
quint64 decodeUnsigned(Decoder& decoder, quint64 max, QLatin1StringView typeName);

namespace UnsignedTypeName {
inline constexpr QLatin1StringView UInt16("UInt16");
inline constexpr QLatin1StringView UInt32("UInt32");
inline constexpr QLatin1StringView UInt64("UInt64");
}  // namespace UnsignedTypeName

inline quint16 decodeUInt16(Decoder& decoder)
{
    return quint16(decodeUnsigned(decoder, std::numeric_limits<quint16>::max(), UnsignedTypeName::UInt16));
}

inline quint32 decodeUInt32(Decoder& decoder)
{
    return quint32(decodeUnsigned(decoder, std::numeric_limits<quint32>::max(), UnsignedTypeName::UInt32));
}

inline quint64 decodeUInt64(Decoder& decoder)
{
    return decodeUnsigned(decoder, std::numeric_limits<quint64>::max(), UnsignedTypeName::UInt64);
}
