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

// What the synthesizer reads of the frames at the ends of a stretch, and of its tuning frame.
inline constexpr Param stretch_params[] = {Param::F0,  Param::OQ,  Param::DI,  Param::FL,  Param::AV,
                                           Param::AH,  Param::AF,  Param::A1F, Param::A2F, Param::A3F,
                                           Param::A4F, Param::A5F, Param::AB};
inline constexpr Param tuning_params[] = {Param::F1,  Param::F2,  Param::F3,  Param::F4,  Param::F5,
                                          Param::B1,  Param::B2,  Param::B3,  Param::B4,  Param::B5,
                                          Param::FNP, Param::FNZ, Param::FTP, Param::FTZ, Param::TL};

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
    // New constants retune every resonator at the next stretch.
    void set_constants(const SynthesisConstants& constants);

    // The parameters run linearly from `start` to `end` over the samples. The resonators are tuned once,
    // to `tuning`, so stretches should be short (a frame of a few milliseconds).
    void render(const ParamFrame& start, const ParamFrame& end, const ParamFrame& tuning,
                const SourceSettings& settings, std::span<std::int32_t> samples);

    // True while no resonator rings: without a source, what follows is exact silence.
    bool at_rest() const { return cascade_quiet() && parallel_quiet(); }
    // The silence that `render` would make over `count` samples while at rest and without a source, for
    // parameters that hold their values in `frame`: the glottis keeps its time and the noise its sequence.
    void pass_silence(const ParamFrame& frame, const SourceSettings& settings, std::size_t count);

    // A level and its amplitude, kept from one stretch to the next while the level holds.
    struct HeldLevel {
        double db = 0, amplitude = 0;
    };

private:
    // A tuning is kept until its frequency, bandwidth or sample rate changes: most stretches of speech
    // hold their formants for tens of milliseconds.
    struct Tuning {
        double frequency = -1, bandwidth = -1;
        int sample_rate = 0;

        // False if it was tuned so already; otherwise it is now.
        bool change(double to_frequency, double to_bandwidth, int to_sample_rate);
    };
    // The same for all the resonators of a branch at once.
    template <std::size_t size>
    struct FrameTuning {
        std::array<double, size> values{};
        int sample_rate = 0;

        // A bit for each parameter that changed, in the order of `params`; all of them if the rate did.
        std::uint32_t change(const ParamFrame& frame, const Param (&params)[size], int to_sample_rate);
    };
    static constexpr Param parallel_tuning_params[] = {Param::F1, Param::F2, Param::F3,
                                                       Param::F4, Param::F5, Param::B1};
    struct Resonator {
        double a = 1, b = 0, c = 0, y1 = 0, y2 = 0;
        bool through = true;
        bool tuned_through = true;  // what the tuning says, before a pole cancelled by its zero
        Tuning tuning;
        double radius = 0, radius_bandwidth = -1;
        int radius_rate = 0;

        void tune(double frequency, double bandwidth, int sample_rate);
        // Returns the cosine of the centre frequency's angle.
        double tune_at(double frequency, double bandwidth, int sample_rate);
        // Unity gain at the centre frequency instead of at 0 Hz.
        void tune_peak(double frequency, double bandwidth, int sample_rate);
        bool quiet() const { return y1 == 0 && y2 == 0; }
        void settle();
    };
    struct Antiresonator {
        double a = 1, b = 0, c = 0, x1 = 0, x2 = 0;
        bool through = true;
        bool tuned_through = true;
        Tuning tuning;

        void tune(double frequency, double bandwidth, int sample_rate);
        bool quiet() const { return x1 == 0 && x2 == 0; }
        void settle();
    };

    void tune(const ParamFrame& tuning, int sample_rate, std::uint32_t changed);
    bool cascade_quiet() const;
    bool parallel_quiet() const;
    void settle_cascade();
    void settle_parallel();

    // The parameters at sample `n` of a stretch of `count`, on the line from `start` to `end`.
    struct Ends {
        const ParamFrame& start;
        const ParamFrame& end;
        double count;

        double at(Param p, std::size_t n) const {
            const double w = count > 1 ? n / (count - 1) : 0.5;
            return start[p] + (end[p] - start[p]) * w;
        }
    };
    // The glottis and the noise, copied into a local while a stretch is made so that they stay in registers.
    struct Sources {
        double phase = 1;  // in periods; a new period starts when it reaches 1
        double period_samples = 100, period_gain = 1;
        double open_phase = 0.5, open_rate = 2;  // the open part of the period, and its inverse
        double pulse_gain = 3;                   // the period's gain, times the flow's
        double phase_step = 1 / period_samples;
        bool open = false;
        std::uint64_t periods = 0;
        std::uint64_t samples_done = 0;
        std::uint64_t noise_state = 0x2545F4914F6CDD1D;
        double tilt_state = 0;

        void start_period(const Ends& ends, std::size_t n, int sample_rate);
        // Moves on a sample, starting a period where one is due.
        void keep_time(const Ends& ends, std::size_t n, int sample_rate);
        double glottal_flow_derivative(double av, const Ends& ends, std::size_t n, int sample_rate);
    };
    // Silence: the sources move on without being heard.
    void pass_time(const Ends& ends, std::size_t count, int sample_rate);
    template <bool with_fixed_poles>
    void run_cascade(std::span<double> signal, std::span<const bool> glottis_open);

    SynthesisConstants constants_;
    std::array<Resonator, 5> cascade_, parallel_;
    Resonator f1_open_;  // the first formant's tuning while the glottis is open
    Resonator nasal_pole_, tracheal_pole_;
    Antiresonator nasal_zero_, tracheal_zero_;
    Sources sources_;
    double tilt_ = 0;
    Tuning tilt_tuning_;
    FrameTuning<std::size(tuning_params)> cascade_tuning_;
    FrameTuning<std::size(parallel_tuning_params)> parallel_tuning_;
    // AV to AB
    std::array<HeldLevel, static_cast<int>(Param::AB) - static_cast<int>(Param::AV) + 1> held_levels_{};
    ParamFrame breath_tuning_;  // the tuning frame with the first formant damped for breath
};

}  // namespace tavorin::synthesis
