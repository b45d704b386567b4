/*
 * Checks that clamped returns a value inside a closed range unchanged and otherwise the nearer
 * bound, for doubles, integers and Decimal, where the written form counts as well.
 */
#include "events/Clamp.h"
#include "json/Decimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Clamp, BringsValuesIntoTheClosedRange)
{
    const ClosedRange<double> range{0.0, 20.0};
    struct Case {
        double value;
        double expected;
    } cases[] = {
        {-3.0, 0.0},
        {0.0, 0.0},
        {0.5, 0.5},
        {20.0, 20.0},
        {25.0, 20.0},
        {-std::numeric_limits<double>::infinity(), 0.0},
        {std::numeric_limits<double>::infinity(), 20.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clamped(c.value, range), c.expected) << c.value;

    // Value and bounds share the type qint64: -5 rises to 10 and 4000 falls to 1995.
    EXPECT_EQ(clamped(qint64(-5), ClosedRange<qint64>{10, 1995}), 10);
    EXPECT_EQ(clamped(qint64(4000), ClosedRange<qint64>{10, 1995}), 1995);
}

TEST(Clamp, KeepsAValueInsideTheRangeAsItWasWritten)
{
    const ClosedRange<Decimal> range{Decimal(0), Decimal(1)};
    struct Case {
        const char* value;
        const char* expected;
    } cases[] = {
        {"0.350", "0.350"}, {"1.000", "1.000"}, {"0.0", "0.0"}, {"1.5", "1"}, {"-0.2", "0"},
    };
    for (const Case& c : cases) {
        const Decimal value = *Decimal::fromString(std::string_view(c.value));
        // Compares text, not numbers: "1.000" equals the upper bound but must keep its zeros,
        // while "1.5" is replaced by the bound and reads "1".
        EXPECT_EQ(clamped(value, range).text(), c.expected) << c.value;
    }
}

}  // namespace
