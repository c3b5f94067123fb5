// The sine and cosine of headings: exact at the quarter turns, close to the true
// value everywhere else. That they give the same bits on every build is held by
// tests/scenarios/journey_heading_same_everywhere.txt, which also runs in the
// browser page and under Wine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "core/degrees.h"

namespace enginetest {
namespace {

TEST(DegreesTest, QuarterTurnsAreExactWithoutNegativeZeros) {
    struct Case {
        double degrees, sin, cos;
    } cases[] = {{0, 0, 1},    {90, 1, 0},    {180, 0, -1}, {270, -1, 0},  {360, 0, 1},
                 {-90, -1, 0}, {-180, 0, -1}, {450, 1, 0},  {-630, 1, 0},  {720 * 1e6, 0, 1}};
    for (const Case& c : cases) {
        const engine::SineCosine t = engine::sinCosDegrees(c.degrees);
        EXPECT_EQ(t.sin, c.sin) << c.degrees;
        EXPECT_EQ(t.cos, c.cos) << c.degrees;
        // Plain zeros: signbit, copysign and a division tell a -0 apart.
        EXPECT_FALSE(std::signbit(t.sin) && t.sin == 0) << c.degrees;
        EXPECT_FALSE(std::signbit(t.cos) && t.cos == 0) << c.degrees;
    }
}

// The reference works in long double (64 bits of mantissa on this machine, 11
// more than a double): the angle is brought within 45 degrees of a quarter turn
// exactly, so the reference is good to a small part of an ulp, even near the
// zeros where a sine of rounded radians is not.
struct Reference {
    double sin, cos;
};

Reference reference(double degrees) {
    const long double turn = std::fmod((long double)degrees, 360.0L);
    const long double quarters = std::round(turn / 90.0L);
    const long double r = (turn - quarters * 90.0L) * (3.141592653589793238462643383279502884L / 180.0L);
    const double s = double(std::sin(r)), c = double(std::cos(r));
    switch ((int(quarters) % 4 + 4) % 4) {
        case 0: return {s, c};
        case 1: return {c, -s};
        case 2: return {-s, -c};
        default: return {-c, s};
    }
}

std::int64_t ulpsApart(double a, double b) {
    std::int64_t x, y;
    std::memcpy(&x, &a, 8);
    std::memcpy(&y, &b, 8);
    if (x < 0) x = std::numeric_limits<std::int64_t>::min() - x;  // order negative doubles too
    if (y < 0) y = std::numeric_limits<std::int64_t>::min() - y;
    return x > y ? x - y : y - x;
}

TEST(DegreesTest, WithinTwoUlpsOfTheTrueValueAcrossHeadings) {
    static_assert(std::numeric_limits<long double>::digits >= 64, "the reference needs extended precision");
    std::uint32_t state = 7;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1664525u + 1013904223u;
        // Headings of the arc (-500 to 2300) and, every tenth, any stored one.
        const double degrees = i % 10 ? -500.0 + state / 4294967296.0 * 2800.0 : (double(state) - 2e9) * 8.37;
        const engine::SineCosine t = engine::sinCosDegrees(degrees);
        const Reference want = reference(degrees);
        ASSERT_LE(ulpsApart(t.sin, want.sin), 2) << "sin " << degrees;
        ASSERT_LE(ulpsApart(t.cos, want.cos), 2) << "cos " << degrees;
    }
}

TEST(DegreesTest, NonFiniteAnglesGiveNaN) {
    for (double d : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        const engine::SineCosine t = engine::sinCosDegrees(d);
        EXPECT_TRUE(std::isnan(t.sin) && std::isnan(t.cos)) << d;
    }
}

}  // namespace
}  // namespace enginetest
