#include "synthesis/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace tavorin::synthesis {
namespace {

double amplitude(double level) { return level <= 0 ? 0 : std::pow(10, (level - 60) / 20); }

}  // namespace

void Synthesizer::Resonator::tune(double frequency, double bandwidth, int sample_rate) {
    const double radius = std::exp(-std::numbers::pi * std::max(bandwidth, 40.0) / sample_rate);
    b = 2 * radius * std::cos(2 * std::numbers::pi * std::min(frequency / sample_rate, 0.48));
    c = -radius * radius;
    a = 1 - b - c;
}

double Synthesizer::Resonator::step(double x) {
    y2 = std::exchange(y1, a * x + b * y1 + c * y2);
    return y1;
}

double Synthesizer::noise() {
    noise_state_ = noise_state_ * 1664525 + 1013904223;
    return static_cast<std::int32_t>(noise_state_) / 2147483648.0;
}

void Synthesizer::render(const ParamFrame& frame, int sample_rate, double gain,
                         std::span<std::int32_t> samples) {
    using enum Param;
    const auto nth = [&](Param first, int i) { return frame.values[static_cast<int>(first) + i]; };
    double parallel_gains[5];
    for (int i = 0; i < 5; ++i) {
        cascade_[i].tune(nth(F1, i), nth(B1, i), sample_rate);
        parallel_[i].tune(nth(F1, i), 300, sample_rate);
        parallel_gains[i] = amplitude(nth(A1F, i)) * (i % 2 ? -0.03 : 0.03);
    }
    const double voicing = amplitude(frame[AV]), aspiration = amplitude(frame[AH]) * 0.3;
    const double frication = amplitude(frame[AF]), bypass = amplitude(frame[AB]) * 0.05;
    const double open_part = std::max(frame[OQ], 10.0) * 0.01;

    for (std::int32_t& sample : samples) {
        phase_ = std::fmod(phase_ + frame[F0] * 0.1 / sample_rate, 1.0);
        const double t = phase_ / open_part;
        double sound = (t < 1 ? voicing * t * (2 - 3 * t) : 0) + aspiration * noise();
        for (Resonator& formant : cascade_) sound = formant.step(sound);
        const double hiss = frication * noise();
        sound += bypass * hiss;
        for (int i = 0; i < 5; ++i) sound += parallel_gains[i] * parallel_[i].step(hiss);
        sample = static_cast<std::int32_t>(std::clamp(sound * gain * 2500, -32767.0, 32767.0));
    }
}

}  // namespace tavorin::synthesis
