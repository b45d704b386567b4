/*
 * Pins down a decimal number type that compares by value yet remembers how it was written. Text
 * goes in through fromString, and the tests look at equality, hashing, order, the accepted range,
 * the text written back and the conversions to integer and double. Most cases are tables run
 * through d(), which reads a literal and reports one that does not parse. Value and spelling are
 * kept apart throughout: 1.50 equals 1.5 but is still written as 1.50.
 */
#include "json/Decimal.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

Decimal d(const char* text)
{
    const auto value = Decimal::fromString(std::string_view(text));
    // EXPECT rather than ASSERT, since an ASSERT cannot be used in a function that returns a
    // value. A bad literal is reported and the default Decimal stands in, so the test can go on.
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

TEST(Decimal, NumericallyEqualValuesAreEqualAndHashAlike)
{
    // All spellings in a row denote one number. Zero is the special row: its sign and its
    // exponent, even 99999, must not count.
    const std::vector<std::vector<const char*>> groups = {
        {"1.5", "1.50", "15e-1", "0.15E1", "+1.5", "001.5000"},
        {"0", "-0", "0.000", "0e99999", "-0.0e-7"},
        {"100", "1e2", "1E+2", "100.0", "0.001e5"},
        {"-0.001", "-1e-3", "-.001"},
    };
    for (const auto& group : groups) {
        for (const char* a : group) {
            // Pairs run in both directions and include each text with itself, so symmetry and
            // reflexivity are tested as well.
            for (const char* b : group) {
                SCOPED_TRACE(std::string(a) + " vs " + b);
                EXPECT_TRUE(d(a) == d(b));
                // Equal values with different hashes could sit side by side in a set, which the
                // sets below would reveal.
                EXPECT_EQ(qHash(d(a)), qHash(d(b)));
                EXPECT_EQ(std::hash<Decimal>()(d(a)), std::hash<Decimal>()(d(b)));
            }
        }
    }
    // Three spellings of 2.5 collapse into one element, and 2 is the other.
    const QSet<Decimal> set{d("2.5"), d("2.50"), d("25e-1"), Decimal(2)};
    EXPECT_EQ(set.size(), 2);
    const std::unordered_set<Decimal> stdSet{d("0.1"), d("0.10"), d("1e-1")};
    EXPECT_EQ(stdSet.size(), 1u);
}

TEST(Decimal, OrderingIsNumeric)
{
    // Neighbours must be strictly ascending. The 1e-1000 and 1e1000 entries rule out comparing
    // through double, where the first would become 0 and the second infinity.
    const char* ascending[] = {"-1e3",    "-10", "-1.5", "-1.49", "-0.001", "0",  "1e-1000", "0.001", "0.1",
                               "0.10001", "1",   "1.5",  "1.51",  "9.99",   "10", "1e3",     "1e1000"};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        SCOPED_TRACE(std::string(ascending[i]) + " < " + ascending[i + 1]);
        EXPECT_TRUE(d(ascending[i]) < d(ascending[i + 1]));
        EXPECT_TRUE(d(ascending[i + 1]) > d(ascending[i]));
        EXPECT_FALSE(d(ascending[i]) == d(ascending[i + 1]));
    }
}

TEST(Decimal, RejectsMalformedTextAndMagnitudesBeyondTheBound)
{
    // The last entry looks within range but equals 1e-1001. The very long exponents must be
    // refused without overflowing an integer on the way.
    const char* rejected[] = {"",         "-",
                              "+",        ".",
                              "-.",       "1e",
                              "1e+",      "e5",
                              "abc",      " 1",
                              "1 ",       "1..2",
                              "1.2.3",    "--1",
                              "0x10",     "1,5",
                              "inf",      "NaN",
                              "1e1001",   "1e-1001",
                              "1e999999", "-1e999999999999999999999",
                              "0.1e-1000"};
    for (const char* text : rejected)
        EXPECT_FALSE(Decimal::fromString(std::string_view(text)).has_value()) << text;

    EXPECT_TRUE(Decimal::fromString("1e1000").has_value());
    EXPECT_TRUE(Decimal::fromString("1e-1000").has_value());
    // The bound concerns where the digits stand, not how they are written.
    EXPECT_TRUE(Decimal::fromString("0.0001e1004").has_value());
    // A one followed by 1001 zeros is 1e1001, so plain digits meet the same bound as an exponent.
    // Leading zeros do not count: 2000 of them before a 7 is just 7.
    EXPECT_FALSE(Decimal::fromString(std::string("1") + std::string(1001, '0')).has_value());
    EXPECT_TRUE(Decimal::fromString(std::string(2000, '0') + "7").has_value());
}

// The text survives only if it is valid JSON number text. The plain form resolves the exponent, so
// 1.5e-3 becomes 0.0015, but keeps trailing zeros and the sign of -0.
TEST(Decimal, TextKeepsTheDigitsItWasReadFrom)
{
    const struct {
        const char* in;
        const char* text;
        const char* plain;
    } cases[] = {
        {"1.50", "1.50", "1.50"},
        {"1E2", "1E2", "100"},
        {"-0", "-0", "-0"},
        {"1.5e-3", "1.5e-3", "0.0015"},
        {"2.5", "2.5", "2.5"},
        // Not JSON number text: written in the shortest exact form instead.
        {"+2", "2", "2"},
        {".5", "0.5", "0.5"},
        {"5.", "5", "5"},
        {"007", "7", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(d(c.in).text(), c.text);
        EXPECT_EQ(d(c.in).toString(), QString::fromLatin1(c.text));
        EXPECT_EQ(d(c.in).toPlainString(), QString::fromLatin1(c.plain));
    }
}

TEST(Decimal, BuiltValuesWriteTheirShortestExactText)
{
    EXPECT_EQ(Decimal(1500).text(), "1500");
    EXPECT_EQ(Decimal(-7).text(), "-7");
    EXPECT_EQ(Decimal(0).text(), "0");
    EXPECT_EQ(Decimal(std::numeric_limits<qint64>::min()).text(), "-9223372036854775808");
    EXPECT_EQ(Decimal(std::numeric_limits<quint64>::max()).text(), "18446744073709551615");
    // The shortest digits that read back as the same double, not its full binary expansion.
    EXPECT_EQ(Decimal::fromDouble(0.1)->text(), "0.1");
    EXPECT_EQ(Decimal::fromDouble(0.6875)->text(), "0.6875");
    EXPECT_EQ(Decimal::fromDouble(1e30)->text(), "1e30");
    EXPECT_EQ(Decimal::fromDouble(-1.5e-10)->text(), "-1.5e-10");
    EXPECT_EQ(Decimal::fromDouble(1e30)->toPlainString(), QStringLiteral("1") + QString(30, '0'));
    // NaN and infinity have no decimal value, so the result is empty.
    EXPECT_FALSE(Decimal::fromDouble(std::nan("")).has_value());
    EXPECT_FALSE(Decimal::fromDouble(INFINITY).has_value());
}

// The limits of qint64 convert and their neighbours one step outside do not. What matters is the
// value, not the spelling: 2.0 and 1e2 are whole, 1.5 is not.
TEST(Decimal, ConvertsToIntegersOnlyWhenExact)
{
    const struct {
        const char* text;
        std::optional<qint64> value;
    } cases[] = {
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"1e19", std::nullopt},
        {"1e2", 100},
        {"2.0", 2},
        {"-0", 0},
        {"1.5", std::nullopt},
        {"1e-1", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(d(c.text).toInt64(), c.value) << c.text;
}

TEST(Decimal, ConvertsToTheNearestDouble)
{
    EXPECT_EQ(d("0.1").toDouble(), 0.1);
    EXPECT_EQ(d("0.35").toDouble(), 0.35);
    EXPECT_EQ(d("-2.5e3").toDouble(), -2500.0);
    // This is 2^53 + 1, halfway between two doubles, and the tie goes to the even one, 2^53.
    EXPECT_EQ(d("9007199254740993").toDouble(), 9007199254740992.0);
    // Outside the range of double the result goes to zero or a signed infinity instead of failing.
    EXPECT_EQ(d("1e-400").toDouble(), 0.0);
    EXPECT_EQ(d("1e400").toDouble(), INFINITY);
    EXPECT_EQ(d("-1e400").toDouble(), -INFINITY);
}

}  // namespace
