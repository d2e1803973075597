#include "synthesis/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace tavorin::synthesis {
namespace {

using std::numbers::pi;

// Levels are decibels, 0 is off; 60 is the unit amplitude of each source before its own scale.
double amplitude(double level) { return level <= 0 ? 0 : std::pow(10.0, (level - 60) * 0.05); }

// The scale of each source, so that a vowel at AV 58 peaks near a third of full scale, `s` and `S` lie
// about 10 dB below a vowel, and `f`, `T` and `h` 20 to 25 dB below.
constexpr double voicing_scale = 1850;
constexpr double reference_pitch_hz = 100;
// Aspiration 3 dB lower than it was before F1 was damped under it: a damped F1 passes more of the upper
// formants, and a child's close F3 to F5 lifted the breath of "people" to nine tenths of full scale.
constexpr double aspiration_scale = 800;
constexpr double parallel_scale = 6800;
constexpr double bypass_scale = 120;

// Noise made in front of a constriction excites the lower formants less: the parallel formants' own offsets,
// so that a burst through F2 at A2F 70 stays some 10 dB below a vowel, as `s` through F5 does at A5F 50.
constexpr double parallel_offsets_db[5] = {-15, -10, 0, 0, 0};

// Bandwidths of the lower parallel formants and the fixed poles (the others are the span's constants).
constexpr double parallel_bandwidths[2] = {100, 200};
constexpr double nasal_bandwidth = 100;
constexpr double tracheal_bandwidth = 180;
// While only breath sounds (h, the aspiration of p t k), the open glottis damps the first formant: at its
// vowel's narrow bandwidth the noise rang at F1 like a voice, and "pot" was heard as "bot" or "thought".
constexpr double breath_b1_bandwidth = 1000;

// A resonator at or above this part of the sample rate would fold over: the parallel branch moves it just
// below. The cascade passes one by a little earlier: close to half the sample rate a resonator normalised
// at 0 Hz stands some 10 dB taller than at 11025 Hz, and F4 at 3600 Hz would shout at 8000 Hz.
constexpr double nyquist_part = 0.48;
constexpr double cascade_part = 0.45;

constexpr double full_scale = 32767;

// Spectral tilt: a one-pole low-pass that is `tilt_db` down at 3 kHz.
double tilt_coefficient(double tilt_db, int sample_rate) {
    if (tilt_db <= 0) return 0;
    const double g2 = std::pow(10.0, -tilt_db * 0.1);
    const double c = std::cos(2 * pi * std::min(3000.0, 0.45 * sample_rate) / sample_rate);
    const double bb = (1 - g2 * c) / (1 - g2);
    return bb - std::sqrt(std::max(bb * bb - 1, 0.0));
}

}  // namespace

void Synthesizer::Resonator::tune(double frequency, double bandwidth, int sample_rate) {
    through = frequency <= 0 || frequency >= cascade_part * sample_rate;
    if (through) return;
    tune_at(frequency, bandwidth, sample_rate);
}

void Synthesizer::Resonator::tune_at(double frequency, double bandwidth, int sample_rate) {
    through = false;
    const double radius = std::exp(-pi * std::max(bandwidth, 20.0) / sample_rate);
    b = 2 * radius * std::cos(2 * pi * frequency / sample_rate);
    c = -radius * radius;
    a = 1 - b - c;
}

void Synthesizer::Resonator::tune_peak(double frequency, double bandwidth, int sample_rate) {
    const double centre = std::clamp(frequency, 50.0, (nyquist_part - 0.02) * sample_rate);
    tune_at(centre, bandwidth, sample_rate);
    const std::complex<double> z = std::polar(1.0, -2 * pi * centre / sample_rate);
    const double gain = a / std::abs(1.0 - b * z - c * z * z);
    a /= gain;
}

void Synthesizer::Antiresonator::tune(double frequency, double bandwidth, int sample_rate) {
    through = frequency <= 0 || frequency >= nyquist_part * sample_rate;
    if (through) return;
    const double radius = std::exp(-pi * std::max(bandwidth, 20.0) / sample_rate);
    const double rb = 2 * radius * std::cos(2 * pi * frequency / sample_rate);
    const double rc = -radius * radius;
    const double ra = 1 - rb - rc;
    a = 1 / ra;
    b = -rb / ra;
    c = -rc / ra;
}

double Synthesizer::noise() {
    // Two uniform numbers make a rounder distribution than one.
    noise_state_ = noise_state_ * 1664525u + 1013904223u;
    const double first = static_cast<std::int32_t>(noise_state_) / 2147483648.0;
    noise_state_ = noise_state_ * 1664525u + 1013904223u;
    const double second = static_cast<std::int32_t>(noise_state_) / 2147483648.0;
    return (first + second) * 0.7;
}

// One sample of the derivative of the glottal flow: a flow of t^2 (1 - t) over the open part of the
// period, then closure. Its sharp fall at closure is what excites the formants.
double Synthesizer::glottal_flow_derivative(double av, double f0, double oq, double di, double fl,
                                            int sample_rate) {
    phase_ += 1 / period_samples_;
    if (phase_ >= 1) {
        phase_ -= std::floor(phase_);
        ++periods_;
        double hz = f0 > 20 ? f0 : 100;
        if (fl > 0) {
            // Flutter: slow wandering of the pitch, a few percent at most.
            const double t = static_cast<double>(samples_done_) / sample_rate;
            hz *= 1 +
                  fl * 0.0005 *
                      (std::sin(2 * pi * 12.7 * t) + std::sin(2 * pi * 7.1 * t) + std::sin(2 * pi * 4.7 * t));
        }
        period_samples_ = std::max(2.0, sample_rate / hz);
        // The same loudness at any pitch: more pulses a second, each weaker.
        period_gain_ = std::sqrt(reference_pitch_hz / hz);
        if (di > 0 && periods_ % 2 == 1) {
            // Diplophonia: every other pulse comes late and weak.
            period_samples_ *= 1 + di * 0.002;
            period_gain_ = 1 - std::min(di, 100.0) * 0.01;
        } else if (di > 0) {
            period_samples_ *= 1 - di * 0.002;
        }
        open_samples_ = std::clamp(oq > 0 ? oq : 50, 10.0, 100.0) * 0.01 * period_samples_;
    }
    const double n = phase_ * period_samples_;
    open_ = n < open_samples_;
    if (!open_ || av <= 0) return 0;
    const double t = n / open_samples_;
    return av * period_gain_ * (2 * t - 3 * t * t) * 3;
}

void Synthesizer::render(const ParamFrame& start, const ParamFrame& end, const ParamFrame& mid,
                         const SourceSettings& settings, std::span<std::int32_t> samples) {
    using enum Param;
    if (samples.empty()) return;
    const int rate = settings.sample_rate;

    const double upper_bandwidths[3] = {constants_.b3f, constants_.b4f, constants_.b5f};
    for (int i = 0; i < 5; ++i) {
        const double f = mid.values[static_cast<int>(F1) + i];
        cascade_[i].tune(f, mid.values[static_cast<int>(B1) + i], rate);
        const double parallel_bandwidth = i == 0   ? std::max(mid[B1], 60.0)
                                          : i == 1 ? parallel_bandwidths[1]
                                                   : upper_bandwidths[i - 2];
        parallel_[i].tune_peak(f, parallel_bandwidth, rate);
    }
    if (mid[AV] <= 0 && mid[AH] > 0) cascade_[0].tune(mid[F1], std::max(mid[B1], breath_b1_bandwidth), rate);
    f1_open_ = cascade_[0];
    if (constants_.df1 > 0) f1_open_.tune(mid[F1] + constants_.df1, mid[B1], rate);
    nasal_pole_.tune(mid[FNP], nasal_bandwidth, rate);
    nasal_zero_.tune(mid[FNZ], nasal_bandwidth, rate);
    if (std::abs(mid[FNP] - mid[FNZ]) < 1) nasal_pole_.through = nasal_zero_.through = true;
    tracheal_pole_.tune(mid[FTP], tracheal_bandwidth, rate);
    tracheal_zero_.tune(mid[FTZ], constants_.btz, rate);
    if (std::abs(mid[FTP] - mid[FTZ]) < 1) tracheal_pole_.through = tracheal_zero_.through = true;
    const double tilt = tilt_coefficient(mid[TL], rate);

    const double count = static_cast<double>(samples.size());
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const double w = count > 1 ? n / (count - 1) : 0.5;
        const auto at = [&](Param p) { return start[p] + (end[p] - start[p]) * w; };
        double av = at(AV), ah = at(AH);
        if (settings.whisper) {
            ah = std::max(ah, av);
            av = 0;
        }
        const double voicing = amplitude(av) * voicing_scale;
        double source = glottal_flow_derivative(voicing, at(F0) * 0.1, at(OQ), at(DI), at(FL), rate);
        tilt_state_ = source * (1 - tilt) + tilt_state_ * tilt;
        source = tilt_state_;

        // Aspiration is white, and pulses with the glottis while there is voicing.
        double aspiration = amplitude(ah) * aspiration_scale * noise();
        if (voicing > 0 && !open_) aspiration *= 0.5;
        double sound = source + aspiration;

        sound = tracheal_zero_.step(tracheal_pole_.step(sound));
        sound = nasal_zero_.step(nasal_pole_.step(sound));
        for (int i = 4; i >= 1; --i) sound = cascade_[i].step(sound);
        if (open_ && constants_.df1 > 0) {
            // The open glottis couples the trachea to the tract and lifts F1; the state carries over.
            f1_open_.y1 = cascade_[0].y1, f1_open_.y2 = cascade_[0].y2;
            sound = f1_open_.step(sound);
            cascade_[0].y1 = f1_open_.y1, cascade_[0].y2 = f1_open_.y2;
        } else {
            sound = cascade_[0].step(sound);
        }

        // Frication: each parallel formant needs AF as well as its own level.
        const double af = amplitude(at(AF));
        if (af > 0) {
            const double friction = af * noise();
            double parallel = 0;
            for (int i = 0; i < 5; ++i) {
                const double db = at(static_cast<Param>(static_cast<int>(A1F) + i));
                const double level = db > 0 ? amplitude(db + parallel_offsets_db[i]) : 0;
                const double y = parallel_[i].step(friction);
                parallel += (i % 2 ? -1 : 1) * level * y;
            }
            sound += parallel * parallel_scale + amplitude(at(AB)) * bypass_scale * friction;
        } else {
            for (Resonator& r : parallel_) r.step(0);
        }

        const double scaled = sound * settings.gain;
        peak_ = std::max(peak_, std::abs(scaled));
        samples[n] = static_cast<std::int32_t>(std::lround(std::clamp(scaled, -full_scale, full_scale)));
        ++samples_done_;
    }
}

}  // namespace tavorin::synthesis
