#include "runtime/numbers.h"

#include <bit>
#include <limits>

namespace tavorin::runtime {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// ln 2 in two parts, the first with its last 21 bits clear, so that k times it is exact for any exponent k.
constexpr double ln2_high = 6.93147180369123816490e-01;
constexpr double ln2_low = 1.90821492927058770002e-10;
constexpr double inverse_ln2 = 1.44269504088896338700e+00;
// ln 10 and what the double leaves out of it.
constexpr double ln10 = 2.302585092994046;
constexpr double ln10_low = -2.1707562233822494e-16;
// pi / 2 in three parts of 33 bits each: n times the first two is exact for n below 2^20.
constexpr double half_pi_1 = 1.57079632673412561417e+00;
constexpr double half_pi_2 = 6.07710050630396597660e-11;
constexpr double half_pi_3 = 2.02226624871116645580e-21;
constexpr double two_over_pi = 6.36619772367581382433e-01;
constexpr double two_pi = 6.283185307179586;

bool is_nan(double x) { return x != x; }

// 2^k for k from -1022 to 1023.
double power_of_two(int k) { return std::bit_cast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

// e^(x + tail), where the tail is far below a unit in the last place of x.
double exp_with_tail(double x, double tail) {
    if (is_nan(x)) return x;
    if (x > 709.782712893384) return infinity;
    if (x < -745.1332191019412) return 0;
    const int k = static_cast<int>(nearest_whole(x * inverse_ln2));
    const double r = (x - k * ln2_high) - (k * ln2_low - tail);
    // e^r - 1 - r for |r| up to ln 2 / 2, by the series to r^14 / 14!.
    double sum = 1.0 / 87178291200;
    sum = sum * r + 1.0 / 6227020800;
    sum = sum * r + 1.0 / 479001600;
    sum = sum * r + 1.0 / 39916800;
    sum = sum * r + 1.0 / 3628800;
    sum = sum * r + 1.0 / 362880;
    sum = sum * r + 1.0 / 40320;
    sum = sum * r + 1.0 / 5040;
    sum = sum * r + 1.0 / 720;
    sum = sum * r + 1.0 / 120;
    sum = sum * r + 1.0 / 24;
    sum = sum * r + 1.0 / 6;
    sum = sum * r + 0.5;
    const double e_r = 1 + (r + r * r * sum);
    // Scaled in two steps at the ends of the range, where 2^k alone is not a normal number.
    if (k > 1000) return e_r * power_of_two(k - 1000) * power_of_two(1000);
    if (k < -1000) return e_r * power_of_two(k + 1000) * power_of_two(-1000);
    return e_r * power_of_two(k);
}

// The two halves of a double for an exact product: 27 bits and the rest.
struct Halves {
    double high, low;
};
Halves halves_of(double a) {
    const double c = 134217729.0 * a;
    const double high = c - (c - a);
    return {high, a - high};
}

// sin r and cos r for |r| up to pi / 4, by their series to r^17 / 17! and r^18 / 18!.
double sine_near_zero(double r) {
    const double z = r * r;
    double sum = 1.0 / 355687428096000;
    sum = sum * z - 1.0 / 1307674368000;
    sum = sum * z + 1.0 / 6227020800;
    sum = sum * z - 1.0 / 39916800;
    sum = sum * z + 1.0 / 362880;
    sum = sum * z - 1.0 / 5040;
    sum = sum * z + 1.0 / 120;
    sum = sum * z - 1.0 / 6;
    return r + r * z * sum;
}

double cosine_near_zero(double r) {
    const double z = r * r;
    double sum = -1.0 / 6402373705728000;
    sum = sum * z + 1.0 / 20922789888000;
    sum = sum * z - 1.0 / 87178291200;
    sum = sum * z + 1.0 / 479001600;
    sum = sum * z - 1.0 / 3628800;
    sum = sum * z + 1.0 / 40320;
    sum = sum * z - 1.0 / 720;
    sum = sum * z + 1.0 / 24;
    return 1 - (0.5 * z - z * z * sum);
}

// x as r + n pi / 2 with |r| up to a little over pi / 4; `quarter` is n mod 4.
double reduced(double x, int& quarter) {
    // Far out (some thousand hours of a 12 Hz tremor) only the turn of a double's 2 pi is kept.
    if (x > 1e9 || x < -1e9) x = remainder_after(x, two_pi);
    const std::int64_t n = nearest_whole(x * two_over_pi);
    const auto dn = static_cast<double>(n);
    quarter = static_cast<int>(n & 3);
    return ((x - dn * half_pi_1) - dn * half_pi_2) - dn * half_pi_3;
}

}  // namespace

std::int64_t nearest_whole(double x) {
    constexpr double limit = 4611686018427387904.0;  // 2^62
    if (is_nan(x)) return 0;
    if (x >= limit || x <= -limit) return x > 0 ? INT64_C(1) << 62 : -(INT64_C(1) << 62);
    const auto whole = static_cast<std::int64_t>(x);
    // Exact: x and its whole part differ by less than one.
    const double part = x - static_cast<double>(whole);
    return whole + (part >= 0.5) - (part <= -0.5);
}

double remainder_after(double x, double y) {
    if (is_nan(x) || is_nan(y) || y == 0 || x == infinity || x == -infinity) return not_a_number;
    double rest = x < 0 ? -x : x;
    const double divisor = y < 0 ? -y : y;
    if (rest < divisor) return x;
    // Long division in binary: each step takes off y 2^j where it fits, which is exact (rest < 2 y 2^j).
    double step = divisor;
    while (step * 2 <= rest) step *= 2;
    for (; step >= divisor; step *= 0.5)
        if (rest >= step) rest -= step;
    return x < 0 ? -rest : rest;
}

double natural_exp(double x) { return exp_with_tail(x, 0); }

double ten_to_the(double x) {
    const double product = x * ln10;
    if (is_nan(x) || product > 800 || product < -800) return natural_exp(product);
    // The part of x ln 10 that the rounded product lost, so that the result keeps its last places.
    const auto [xh, xl] = halves_of(x);
    const auto [lh, ll] = halves_of(ln10);
    const double lost = (((xh * lh - product) + xh * ll) + xl * lh) + xl * ll + x * ln10_low;
    return exp_with_tail(product, lost);
}

double natural_log(double x) {
    if (is_nan(x) || x < 0) return not_a_number;
    if (x == 0) return -infinity;
    if (x == infinity) return x;
    int exponent = 0;
    if (x < 2.2250738585072014e-308) {  // below the normal numbers
        x *= 18014398509481984.0;       // 2^54
        exponent = -54;
    }
    const auto bits = std::bit_cast<std::uint64_t>(x);
    exponent += static_cast<int>(bits >> 52) - 1023;
    // x = m 2^exponent with m from sqrt(1/2) to sqrt(2).
    double m = std::bit_cast<double>((bits & 0x000FFFFFFFFFFFFFull) | 0x3FF0000000000000ull);
    if (m > 1.4142135623730951) {
        m *= 0.5;
        ++exponent;
    }
    // ln(1 + f) = 2 atanh(s) for s = f / (2 + f), and 2 s = f - s f.
    const double f = m - 1, s = f / (2 + f), z = s * s;
    double sum = 2.0 / 25;
    sum = sum * z + 2.0 / 23;
    sum = sum * z + 2.0 / 21;
    sum = sum * z + 2.0 / 19;
    sum = sum * z + 2.0 / 17;
    sum = sum * z + 2.0 / 15;
    sum = sum * z + 2.0 / 13;
    sum = sum * z + 2.0 / 11;
    sum = sum * z + 2.0 / 9;
    sum = sum * z + 2.0 / 7;
    sum = sum * z + 2.0 / 5;
    sum = sum * z + 2.0 / 3;
    const double log_m = f - s * (f - z * sum);
    return exponent * ln2_high + (exponent * ln2_low + log_m);
}

double sine(double x) {
    if (is_nan(x) || x == infinity || x == -infinity) return not_a_number;
    int quarter = 0;
    const double r = reduced(x, quarter);
    switch (quarter) {
        case 0: return sine_near_zero(r);
        case 1: return cosine_near_zero(r);
        case 2: return -sine_near_zero(r);
        default: return -cosine_near_zero(r);
    }
}

double cosine(double x) {
    if (is_nan(x) || x == infinity || x == -infinity) return not_a_number;
    int quarter = 0;
    const double r = reduced(x, quarter);
    switch (quarter) {
        case 0: return cosine_near_zero(r);
        case 1: return -sine_near_zero(r);
        case 2: return -cosine_near_zero(r);
        default: return sine_near_zero(r);
    }
}

}  // namespace tavorin::runtime
