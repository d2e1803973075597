// The formant synthesizer. Voicing and aspiration pass through the tracheal, nasal and oral resonators in
// cascade; frication passes through the oral resonators in parallel, and through the bypass.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "synthesis/tracks.h"

namespace tavorin::synthesis {

struct ParamFrame {
    std::array<double, param_count> values{};

    double operator[](Param param) const { return values[static_cast<int>(param)]; }
    double& operator[](Param param) { return values[static_cast<int>(param)]; }
};

struct SourceSettings {
    int sample_rate = 11025;
    double gain = 1;       // 1 is the level of the default voice at full output gain
    bool whisper = false;  // voicing becomes aspiration
};

// Constants of the synthesizer that the rules may set for a span.
struct SynthesisConstants {
    double df1 = 0;                          // Hz that F1 rises while the glottis is open
    double btz = 180;                        // the bandwidth of the tracheal zero
    double b3f = 300, b4f = 400, b5f = 500;  // the bandwidths of the upper parallel formants
};

class Synthesizer {
public:
    void set_constants(const SynthesisConstants& constants) { constants_ = constants; }

    // The parameters run linearly from `start` to `end` over the samples. The resonators are tuned once,
    // to `tuning`, so stretches should be short (a millisecond or so).
    void render(const ParamFrame& start, const ParamFrame& end, const ParamFrame& tuning,
                const SourceSettings& settings, std::span<std::int32_t> samples);

    // The level of the loudest sample so far, for tests.
    double peak() const { return peak_; }

private:
    struct Resonator {
        double a = 1, b = 0, c = 0, y1 = 0, y2 = 0;
        bool through = true;

        void tune(double frequency, double bandwidth, int sample_rate);
        void tune_at(double frequency, double bandwidth, int sample_rate);
        // Unity gain at the centre frequency instead of at 0 Hz.
        void tune_peak(double frequency, double bandwidth, int sample_rate);
        double step(double x) {
            if (through) return x;
            const double y = a * x + b * y1 + c * y2;
            y2 = y1;
            y1 = y;
            return y;
        }
    };
    struct Antiresonator {
        double a = 1, b = 0, c = 0, x1 = 0, x2 = 0;
        bool through = true;

        void tune(double frequency, double bandwidth, int sample_rate);
        double step(double x) {
            if (through) return x;
            const double y = a * x + b * x1 + c * x2;
            x2 = x1;
            x1 = x;
            return y;
        }
    };

    double noise();
    double glottal_flow_derivative(double av, double f0, double oq, double di, double fl, int sample_rate);

    SynthesisConstants constants_;
    std::array<Resonator, 5> cascade_, parallel_;
    Resonator f1_open_;  // the first formant's tuning while the glottis is open
    Resonator nasal_pole_, tracheal_pole_;
    Antiresonator nasal_zero_, tracheal_zero_;
    double tilt_state_ = 0;

    // The glottal cycle
    double phase_ = 1;  // in periods; a new period starts when it reaches 1
    double period_samples_ = 100, open_samples_ = 50, period_gain_ = 1;
    bool open_ = false;
    std::uint64_t periods_ = 0;
    std::uint64_t samples_done_ = 0;

    std::uint32_t noise_state_ = 0x2545F491;
    double peak_ = 0;
};

}  // namespace tavorin::synthesis
