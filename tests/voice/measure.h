// Measurements of sound, as a phonetician would take them: formants from an LPC envelope, pitch from
// autocorrelation, the frequency where noise is strongest.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace tavorin::tests {

inline std::vector<double> as_doubles(std::span<const std::int32_t> samples) {
    return {samples.begin(), samples.end()};
}

inline double rms(std::span<const double> x) {
    double sum = 0;
    for (const double v : x) sum += v * v;
    return x.empty() ? 0 : std::sqrt(sum / x.size());
}

// The peaks of the all-pole envelope of the stretch, lowest first.
inline std::vector<double> formants(std::span<const double> x, int rate, int order = 12) {
    std::vector<double> y(x.size());
    for (std::size_t n = 1; n < x.size(); ++n) {
        const double window = 0.54 - 0.46 * std::cos(2 * std::numbers::pi * n / (x.size() - 1));
        y[n] = (x[n] - 0.9 * x[n - 1]) * window;  // pre-emphasis, so the upper formants stand out
    }
    std::vector<double> r(order + 1), a(order + 1), previous;
    for (int k = 0; k <= order; ++k)
        for (std::size_t n = k; n < y.size(); ++n) r[k] += y[n] * y[n - k];
    a[0] = 1;
    double error = r[0];
    for (int i = 1; i <= order && error > 0; ++i) {
        double k = -r[i];
        for (int j = 1; j < i; ++j) k -= a[j] * r[i - j];
        k /= error;
        previous = a;
        for (int j = 1; j < i; ++j) a[j] = previous[j] + k * previous[i - j];
        a[i] = k;
        error *= 1 - k * k;
    }
    std::vector<double> envelope;
    constexpr double step_hz = 10;
    for (double f = 0; f < rate / 2.0; f += step_hz) {
        std::complex<double> sum = 0;
        for (int j = 0; j <= order; ++j) sum += a[j] * std::polar(1.0, -2 * std::numbers::pi * f * j / rate);
        envelope.push_back(1 / std::abs(sum));
    }
    std::vector<double> peaks;
    for (std::size_t i = 1; i + 1 < envelope.size(); ++i)
        if (envelope[i] > envelope[i - 1] && envelope[i] >= envelope[i + 1] && i * step_hz > 150)
            peaks.push_back(i * step_hz);
    return peaks;
}

// The fundamental frequency of a voiced stretch: the strongest autocorrelation between 60 and 400 Hz of the
// centre-clipped signal, which keeps the formants' ringing out of it.
inline double pitch(std::span<const double> x, int rate) {
    double loudest = 0;
    for (const double v : x) loudest = std::max(loudest, std::abs(v));
    const double clip = loudest * 0.3;
    std::vector<double> y;
    for (const double v : x) y.push_back(v > clip ? v - clip : v < -clip ? v + clip : 0);
    std::vector<double> r;
    for (int lag = rate / 400; lag <= rate / 60 && static_cast<std::size_t>(lag) < y.size(); ++lag) {
        double sum = 0;
        for (std::size_t n = lag; n < y.size(); ++n) sum += y[n] * y[n - lag];
        r.push_back(sum / static_cast<double>(y.size() - lag));
    }
    if (r.empty()) return 0;
    // The shortest lag that is nearly as strong as the strongest, so that a multiple of the period loses.
    const double strongest = *std::ranges::max_element(r);
    if (strongest <= 0) return 0;
    for (std::size_t i = 1; i + 1 < r.size(); ++i)
        if (r[i] >= 0.85 * strongest && r[i] >= r[i - 1] && r[i] >= r[i + 1])
            return static_cast<double>(rate) / (rate / 400 + static_cast<int>(i));
    return 0;
}

// The frequency at which the stretch has most energy, searched in 50 Hz steps.
inline double spectral_peak(std::span<const double> x, int rate, double from_hz, double to_hz) {
    double best = 0, best_f = 0;
    for (double f = from_hz; f <= to_hz; f += 50) {
        // The energy of a band 300 Hz wide around f.
        double energy = 0;
        for (double g = f - 150; g <= f + 150; g += 50) {
            std::complex<double> sum = 0;
            for (std::size_t n = 0; n < x.size(); ++n)
                sum += x[n] * std::polar(1.0, -2 * std::numbers::pi * g * n / rate);
            energy += std::norm(sum);
        }
        if (energy > best) best = energy, best_f = f;
    }
    return best_f;
}

}  // namespace tavorin::tests
