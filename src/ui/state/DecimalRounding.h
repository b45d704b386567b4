#pragma once

#include "json/Decimal.h"

#include <optional>

// The decimal a settings control stores for a number: the shortest decimal that reads back as
// the same double, rounded to `places` decimal places with halves away from zero (a typed 1.239
// stores 1.24 at two places; 0.075 becomes 0.1 at one). None for NaN and infinities, which are
// never written.
std::optional<Decimal> roundedDecimal(double value, int places);
// The same for a decimal already held.
Decimal roundedDecimal(const Decimal& value, int places);
