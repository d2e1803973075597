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

// 2^(j/64) for j from 0 to 63, each as the nearest double and what that leaves out.
constexpr double powers_of_two_64ths[64][2] = {
    {0x1.0000000000000p+0, 0x0.0p+0},
    {0x1.02c9a3e778061p+0, -0x1.19083535b085dp-56},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b465p-55},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284ffp-57},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc610bp-54},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c57b53p-59},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b3ap-54},
    {0x1.1429aaea92de0p+0, -0x1.32fbf9af1369ep-54},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78a76p-55},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4968e4p-55},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a2643cp-54},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a8495p-55},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70573p-54},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9d9p-55},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1255p-55},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db41d5p-54},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23182e4p-55},
    {0x1.33c08b26416ffp+0, 0x1.32721843659a6p-54},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42eae2p-54},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f5e3p-56},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09ebcp-55},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c309278p-58},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef80d0p-59},
    {0x1.486a2b5c13cd0p+0, 0x1.3c1a3b69062f0p-56},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec42e2p-56},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d25957e3p-54},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13cadp-55},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d93adp-54},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647adp-54},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e65ep-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b497p-54},
    {0x1.6623882552225p+0, -0x1.bb60987591c34p-54},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b26456p-54},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c88abp-57},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887a99p-55},
    {0x1.75feb564267c9p+0, -0x1.0245957316dd3p-54},
    {0x1.7a11473eb0187p+0, -0x1.41577ee04992fp-55},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba15797ep-56},
    {0x1.82589994cce13p+0, -0x1.d4c1dd41532d8p-54},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f6bap-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b27p-54},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e3976cp-55},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b57ebcp-57},
    {0x1.97d829fde4e50p+0, -0x1.d185b7c1b85d1p-54},
    {0x1.9c49182a3f090p+0, 0x1.c7c46b071f2bep-56},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd533p-54},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d41e1p-54},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fd31p-54},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcc81p-54},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084d708p-57},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54ac3bp-56},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d9e84p-55},
    {0x1.c199bdd85529cp+0, 0x1.11065895048ddp-55},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483cadp-54},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e949dbp-56},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a9cp-54},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b3707p-55},
    {0x1.da9e603db3285p+0, 0x1.c2300696db532p-54},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184b5cp-54},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9cc8fp-55},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c2893p-54},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b6b0p-54},
    {0x1.f50765b6e4540p+0, 0x1.9d3e12dd8a18bp-54},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a5931ep-55},
};

// ln 2 / 64 in two parts: n times the first is exact for the n that reach the ends of the range.
constexpr double ln2_64ths_high = ln2_high / 64;
constexpr double ln2_64ths_low = ln2_low / 64;
constexpr double inverse_ln2_64ths = 64 * inverse_ln2;
// Added to a number below 2^51, it leaves the nearest whole number in the last bits of the sum.
constexpr double rounding_shift = 6755399441055744.0;  // 1.5 * 2^52

// e^(x + tail), where the tail is far below a unit in the last place of x: x = (64 m + j) ln 2 / 64 + r
// with |r| up to ln 2 / 128, and e^x = 2^m 2^(j/64) e^r.
double exp_with_tail(double x, double tail) {
    if (is_nan(x)) return x;
    if (x > 709.782712893384) return infinity;
    if (x < -745.1332191019412) return 0;
    const double shifted = x * inverse_ln2_64ths + rounding_shift;
    const auto n = static_cast<std::int32_t>(std::bit_cast<std::uint64_t>(shifted));
    const double dn = shifted - rounding_shift;
    const double r = (x - dn * ln2_64ths_high) - (dn * ln2_64ths_low - tail);
    // e^r - 1 by its series to r^5 / 5!, which leaves less than 1e-17 out.
    const double r2 = r * r;
    const double e_r_1 = r + r2 * ((0.5 + r * (1.0 / 6)) + r2 * (1.0 / 24 + r * (1.0 / 120)));
    const auto& [high, low] = powers_of_two_64ths[n & 63];
    const double scaled = high + (low + high * e_r_1);
    const int m = n >> 6;  // rounds down, as the table needs
    // Scaled in two steps at the ends of the range, where 2^m alone is not a normal number.
    if (m > 1000) return scaled * power_of_two(m - 1000) * power_of_two(1000);
    if (m < -1000) return scaled * power_of_two(m + 1000) * power_of_two(-1000);
    return scaled * power_of_two(m);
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

// cos r for |r| up to pi / 4, by its series to r^18 / 18!.
double cosine_series(double r) {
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

double sine_series(double r) {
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
        case 0: return sine_series(r);
        case 1: return cosine_series(r);
        case 2: return -sine_series(r);
        default: return -cosine_series(r);
    }
}

double cosine(double x) {
    if (is_nan(x) || x == infinity || x == -infinity) return not_a_number;
    int quarter = 0;
    const double r = reduced(x, quarter);
    switch (quarter) {
        case 0: return cosine_series(r);
        case 1: return -sine_series(r);
        case 2: return -cosine_series(r);
        default: return sine_series(r);
    }
}

}  // namespace tavorin::runtime
