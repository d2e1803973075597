#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tavorin::tests {
namespace {

using namespace runtime;

// How many doubles lie between two results.
std::uint64_t units_apart(double a, double b) {
    if (a == b) return 0;
    const auto ordered = [](double x) {
        const auto bits = std::bit_cast<std::int64_t>(x);
        return bits < 0 ? INT64_MIN - bits : bits;
    };
    const std::int64_t x = ordered(a), y = ordered(b);
    return static_cast<std::uint64_t>(x > y ? x - y : y - x);
}

// Each function against the system library's over the range that it is used in and beyond, a few thousand
// points each, spread evenly with no point on a round number.
TEST(Numbers, AgreeWithTheLibraryInTheirLastPlaces) {
    struct Case {
        const char* name;
        double (*ours)(double);
        double (*library)(double);
        double from, to;
    };
    const Case cases[] = {
        {"exp", natural_exp, [](double x) { return std::exp(x); }, -740, 709},
        {"exp near 0", natural_exp, [](double x) { return std::exp(x); }, -1, 1},
        {"log", natural_log, [](double x) { return std::log(x); }, 1e-300, 1e300},
        {"log near 1", natural_log, [](double x) { return std::log(x); }, 0.5, 2},
        {"10^x", ten_to_the, [](double x) { return std::pow(10.0, x); }, -300, 300},
        {"10^x of decibels", ten_to_the, [](double x) { return std::pow(10.0, x); }, -8, 8},
        {"sin", sine, [](double x) { return std::sin(x); }, -1e5, 1e5},
        {"sin near 0", sine, [](double x) { return std::sin(x); }, -7, 7},
        {"cos", cosine, [](double x) { return std::cos(x); }, -1e5, 1e5},
        {"cos near 0", cosine, [](double x) { return std::cos(x); }, -7, 7},
    };
    for (const Case& c : cases) {
        const bool logarithmic = c.from > 0;
        for (int i = 0; i <= 4000; ++i) {
            const double w = (i + 0.3183) / 4001;
            const double x = logarithmic
                                 ? std::exp(std::log(c.from) + w * (std::log(c.to) - std::log(c.from)))
                                 : c.from + w * (c.to - c.from);
            const double ours = c.ours(x), theirs = c.library(x);
            // Close to a zero of sin or cos only the absolute error means anything.
            if (std::abs(theirs) < 1e-3 && std::abs(ours - theirs) < 1e-18) continue;
            ASSERT_LE(units_apart(ours, theirs), 2U)
                << c.name << " of " << x << ": " << ours << " " << theirs;
        }
    }
}

TEST(Numbers, HandleTheEndsOfTheirRanges) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(natural_exp(710), inf);
    EXPECT_EQ(natural_exp(-746), 0);
    EXPECT_EQ(natural_exp(0), 1);
    EXPECT_GT(natural_exp(-744), 0);  // a number below the normal ones
    EXPECT_EQ(natural_log(1), 0);
    EXPECT_EQ(natural_log(0), -inf);
    EXPECT_TRUE(std::isnan(natural_log(-1)));
    EXPECT_EQ(units_apart(natural_log(4.9e-324), std::log(4.9e-324)), 0U);
    EXPECT_EQ(ten_to_the(0), 1);
    EXPECT_EQ(ten_to_the(1), 10);
    EXPECT_EQ(ten_to_the(400), inf);
    EXPECT_TRUE(std::isnan(sine(inf)));
    EXPECT_TRUE(std::isnan(cosine(std::nan(""))));
    EXPECT_LE(std::abs(sine(3e15)), 1);
    EXPECT_EQ(sine(0), 0);
    EXPECT_EQ(cosine(0), 1);
}

// Rounding and the remainder are exact, so they must give the library's results to the bit.
TEST(Numbers, RoundAndDivideExactly) {
    for (const double x : {0.0, 0.5, -0.5, 1.5, -1.5, 2.5, 0.49999999999999994, -0.49999999999999994,
                           1e15 + 0.5, 4503599627370497.0, -7.3, 123456.789})
        EXPECT_EQ(nearest_whole(x), std::llround(x)) << x;
    EXPECT_EQ(nearest_whole(std::nan("")), 0);
    for (const double x : {0.0, -0.0, 1.0, 7.5, -7.5, 1e-9, 1e300, 4.9e-324, 1234.567 + 1e-9, 6.0})
        for (const double y : {1.0, -3.0, 0.1, 5.0, 1e-300, 4.9e-324, 1e300}) {
            const double ours = remainder_after(x, y), theirs = std::fmod(x, y);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ours), std::bit_cast<std::uint64_t>(theirs))
                << x << " " << y;
        }
    EXPECT_TRUE(std::isnan(remainder_after(1, 0)));
    EXPECT_TRUE(std::isnan(remainder_after(std::numeric_limits<double>::infinity(), 2)));
    EXPECT_EQ(remainder_after(5, std::numeric_limits<double>::infinity()), 5);
}

}  // namespace
}  // namespace tavorin::tests
