// The few functions of real numbers that the stages need, written here so that the module does without the
// system's mathematics library: loading that library took longer than making the first audio of a word.
// Each is within a unit or two in the last place of the usual library's, and the rounding and the remainder
// are exact.
#pragma once

#include <cstdint>

namespace tavorin::runtime {

// e to the power x.
double natural_exp(double x);
// The natural logarithm; NaN below 0, minus infinity at 0.
double natural_log(double x);
// 10 to the power x, as decibels need it.
double ten_to_the(double x);
double sine(double x);
// The sine of r by its series to r^17 / 17!, without reducing r first: within 1e-13 for |r| up to pi / 2.
double sine_series(double r);
double cosine(double x);
// The nearest whole number, halves away from zero, for values within 2^62.
std::int64_t nearest_whole(double x);
// x - n y for the whole n that truncates x / y, exactly; NaN when y is 0 or x is not finite.
double remainder_after(double x, double y);

}  // namespace tavorin::runtime
