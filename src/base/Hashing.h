#pragma once

#include <QHashFunctions>

#include <optional>

// An optional value's hash: absent and present differ even when the present value hashes
// like the marker of absence.
template <class T>
std::size_t hashOptional(const std::optional<T>& value, std::size_t seed = 0)
{
    return value ? qHashMulti(seed, true, *value) : qHash(false, seed);
}
