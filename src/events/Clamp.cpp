#include "events/Clamp.h"

// Instantiated once here for the types the device layer clamps.
template double clamped(const double&, const ClosedRange<double>&);
template qint64 clamped(const qint64&, const ClosedRange<qint64>&);
