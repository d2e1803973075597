#include "synthesis/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "runtime/numbers.h"

namespace tavorin::synthesis {
namespace {

using std::numbers::pi;

// Levels are decibels, 0 is off; 60 is the unit amplitude of each source before its own scale.
double amplitude(double level) { return level <= 0 ? 0 : runtime::ten_to_the((level - 60) * 0.05); }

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
// The nasal passage is long, narrow and soft-walled, and its resonance is broad: at 100 Hz the murmur of
// m, n and ng stood as loud as the vowel beside it and 30 dB weaker above 500 Hz than below, where a
// speaker's murmur is the weaker and the less dark (Fujimura 1962).
constexpr double nasal_bandwidth = 200;
// The nasal zero is damped more than its pole: the side cavities of the nasal passage take much of the
// energy at the antiresonance. At 100 Hz a zero 150 Hz above the pole, as in the murmur of "n" or "m", cut
// the harmonics between 300 and 500 Hz by 14 to 18 dB, so that the murmur was little more than a voice bar
// and final nasals were heard as stops ("barn" as "barb", "pine" as "pie"). It widens as it moves away from
// the pole, so that the two still cancel where they meet at the end of a nasal.
constexpr double nasal_zero_bandwidth(double hz_from_pole) {
    return nasal_bandwidth + 2 * std::min(hz_from_pole, 100.0);
}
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
// Prose comes out near -20 dB of full scale (the RMS of a paragraph, pauses and all), as loud as other
// speech on the same device: the scales above leave it 7.5 dB lower, with the crest of a vowel at -8 dB.
constexpr double output_gain = 2.37;
// Above this part of full scale a sample is taken down smoothly instead of cut: the first periods of a
// loud child's vowel stand some 6 dB above the rest of its speech.
constexpr double limiter_knee = 0.5 * full_scale;

// Unchanged up to the knee; above it, a curve that leaves the knee at the same slope and never reaches
// full scale.
double limited(double x) {
    const double size = std::abs(x);
    if (size <= limiter_knee) return x;
    constexpr double room = full_scale - limiter_knee;
    // tanh, by the exponential of the runtime
    const double above = 1 - 2 / (runtime::natural_exp(2 * (size - limiter_knee) / room) + 1);
    return x < 0 ? -(limiter_knee + room * above) : limiter_knee + room * above;
}

// The cosine of an angle from 0 to pi, by the sine's series at its distance from pi/2: the library's range
// reduction would count at every retuning.
double cosine(double w) { return -runtime::sine_series(w - pi / 2); }

// To the nearest whole, halves to even, in the processor's own rounding.
std::int32_t rounded(double x) { return static_cast<std::int32_t>(std::lrint(x)); }

// Spectral tilt: a one-pole low-pass that is `tilt_db` down at 3 kHz.
double tilt_coefficient(double tilt_db, int sample_rate) {
    if (tilt_db <= 0) return 0;
    const double g2 = runtime::ten_to_the(-tilt_db * 0.1);
    const double c = runtime::cosine(2 * pi * std::min(3000.0, 0.45 * sample_rate) / sample_rate);
    const double bb = (1 - g2 * c) / (1 - g2);
    return bb - std::sqrt(std::max(bb * bb - 1, 0.0));
}

// Below this a filter's memory is taken for silence: far under the least step of a sample, even in the
// parallel branch, whose memories are scaled by some 7000 at a level of 60 (a hundredth of a step).
// Filters ring down for tens of milliseconds after each sound; a lower bound only lengthens that.
constexpr double settled = 1e-6;

void settle(double& value) {
    if (std::abs(value) < settled) value = 0;
}

// A level in decibels that runs linearly over the samples of a stretch, as the amplitudes of its samples,
// a block after another. Levels mostly hold, and then the power is taken once; a level that moves and stays
// on grows by the same factor at each sample.
class Level {
public:
    // Off, for the parallel branch's levels while it is silent. Made at every stretch: it sets only what
    // an off level reads.
    Level() : from_(0), to_(0), kind_(Kind::off) {}
    // `last` keeps the amplitude of the level held last, for the stretches that follow.
    Level(double from, double to, double offset, std::size_t count, Synthesizer::HeldLevel& last)
        : from_(from), to_(to), offset_(offset), count_(static_cast<double>(count)), kind_(Kind::off) {
        if (off()) return;
        if (from == to) {
            if (last.db != from) last = {from, amplitude_at(0)};
            kind_ = Kind::held;
            value_ = last.amplitude;
        } else if (count == 1) {
            kind_ = Kind::held;
            value_ = amplitude_at(0.5);
        } else {
            factor_ = runtime::ten_to_the((to - from) * 0.05 / (count_ - 1));
            kind_ = std::min(from, to) > std::max(0.0, -offset) ? Kind::growing : Kind::crossing;
            if (kind_ == Kind::growing) value_ = amplitude(from + offset);
        }
    }

    // Off throughout: a line that starts and ends at or below 0 stays there.
    bool off() const { return from_ <= 0 && to_ <= 0; }

    // The amplitudes of the samples that follow those filled so far.
    [[gnu::always_inline]] void fill(std::span<double> amplitudes) {
        switch (kind_) {
            case Kind::off: std::ranges::fill(amplitudes, 0.0); return;
            case Kind::held: std::ranges::fill(amplitudes, value_); return;
            case Kind::growing:
                for (double& each : amplitudes) {
                    each = value_;
                    value_ *= factor_;
                }
                return;
            case Kind::crossing: fill_crossing(amplitudes); return;
        }
    }

private:
    // Off on one side of the crossing; on the other it grows as a level that stays on.
    [[gnu::noinline]] void fill_crossing(std::span<double> amplitudes) {
        for (double& each : amplitudes) {
            const double db = from_ + (to_ - from_) * (n_++ / (count_ - 1));
            value_ = !(db > 0 && db + offset_ > 0) ? 0
                     : value_ != 0                 ? value_ * factor_
                                                   : amplitude(db + offset_);
            each = value_;
        }
    }
    double amplitude_at(double w) const {
        const double db = from_ + (to_ - from_) * w;
        return db > 0 ? amplitude(db + offset_) : 0;
    }

    enum class Kind { off, held, growing, crossing };
    double from_, to_, offset_, count_;
    Kind kind_;
    double value_ = 0, factor_ = 1;
    double n_ = 0;
};

}  // namespace

bool Synthesizer::Tuning::change(double to_frequency, double to_bandwidth, int to_sample_rate) {
    if (to_frequency == frequency && to_bandwidth == bandwidth && to_sample_rate == sample_rate) return false;
    frequency = to_frequency;
    bandwidth = to_bandwidth;
    sample_rate = to_sample_rate;
    return true;
}

template <std::size_t size>
std::uint32_t Synthesizer::FrameTuning<size>::change(const ParamFrame& frame, const Param (&params)[size],
                                                     int to_sample_rate) {
    std::uint32_t changed = to_sample_rate != sample_rate ? ~0u : 0;
    for (std::size_t i = 0; i < size; ++i) {
        const double value = frame[params[i]];
        if (value != values[i]) {
            changed |= 1u << i;
            values[i] = value;
        }
    }
    sample_rate = to_sample_rate;
    return changed;
}

void Synthesizer::Resonator::tune(double frequency, double bandwidth, int sample_rate) {
    if (tuning.change(frequency, bandwidth, sample_rate)) {
        tuned_through = frequency <= 0 || frequency >= cascade_part * sample_rate;
        if (!tuned_through) tune_at(frequency, bandwidth, sample_rate);
    }
    through = tuned_through;
}

double Synthesizer::Resonator::tune_at(double frequency, double bandwidth, int sample_rate) {
    through = false;
    // Bandwidths change less often than frequencies.
    if (bandwidth != radius_bandwidth || sample_rate != radius_rate) {
        radius = runtime::natural_exp(-pi * std::max(bandwidth, 20.0) / sample_rate);
        radius_bandwidth = bandwidth;
        radius_rate = sample_rate;
    }
    const double cos_w = cosine(2 * pi * frequency / sample_rate);
    b = 2 * radius * cos_w;
    c = -radius * radius;
    a = 1 - b - c;
    return cos_w;
}

void Synthesizer::Resonator::tune_peak(double frequency, double bandwidth, int sample_rate) {
    if (!tuning.change(frequency, bandwidth, sample_rate)) return;
    const double centre = std::clamp(frequency, 50.0, (nyquist_part - 0.02) * sample_rate);
    const double cos_w = tune_at(centre, bandwidth, sample_rate);
    tuned_through = false;
    // |1 - b z - c z^2| at z = e^-iw, with cos 2w = 2 cos^2 w - 1 and sin 2w = 2 sin w cos w.
    const double re = 1 - b * cos_w - c * (2 * cos_w * cos_w - 1);
    const double im_over_sin = b + 2 * c * cos_w;
    const double gain = a / std::sqrt(re * re + (1 - cos_w * cos_w) * im_over_sin * im_over_sin);
    a /= gain;
}

void Synthesizer::Resonator::settle() {
    tavorin::synthesis::settle(y1);
    tavorin::synthesis::settle(y2);
}

void Synthesizer::Antiresonator::tune(double frequency, double bandwidth, int sample_rate) {
    if (tuning.change(frequency, bandwidth, sample_rate)) {
        tuned_through = frequency <= 0 || frequency >= nyquist_part * sample_rate;
        if (!tuned_through) {
            const double radius = runtime::natural_exp(-pi * std::max(bandwidth, 20.0) / sample_rate);
            const double rb = 2 * radius * cosine(2 * pi * frequency / sample_rate);
            const double rc = -radius * radius;
            const double ra = 1 - rb - rc;
            a = 1 / ra;
            b = -rb / ra;
            c = -rc / ra;
        }
    }
    through = tuned_through;
}

void Synthesizer::Antiresonator::settle() {
    tavorin::synthesis::settle(x1);
    tavorin::synthesis::settle(x2);
}

namespace {

constexpr std::uint64_t noise_multiplier = 6364136223846793005u, noise_increment = 1442695040888963407u;

double noise_from(std::uint64_t& state) {
    // Two uniform numbers make a rounder distribution than one: the upper halves of both halves of a step.
    state = state * noise_multiplier + noise_increment;
    const std::int64_t first = static_cast<std::int32_t>(state >> 32);
    const std::int64_t second = static_cast<std::int32_t>(static_cast<std::uint32_t>(state) & 0xFFFF0000u);
    return static_cast<double>(first + second) * (0.7 / 2147483648.0);
}

// The noise as it stands `count` draws on, for a stretch that draws them unheard: the step taken a power
// of two times at once.
void skip_noise(std::uint64_t& state, std::uint64_t count) {
    std::uint64_t multiplier = noise_multiplier, increment = noise_increment;
    for (; count != 0; count >>= 1) {
        if (count & 1) state = state * multiplier + increment;
        increment *= multiplier + 1;
        multiplier *= multiplier;
    }
}

}  // namespace

// The pitch and the shape of the period that begins, read at `w` of the way from `start` to `end`.
void Synthesizer::Sources::start_period(const Ends& ends, std::size_t n, int sample_rate) {
    using enum Param;
    const auto at = [&](Param p) { return ends.at(p, n); };
    const double f0 = at(F0) * 0.1, oq = at(OQ), di = at(DI), fl = at(FL);
    phase -= std::floor(phase);
    ++periods;
    double hz = f0 > 20 ? f0 : 100;
    if (fl > 0) {
        // Flutter: slow wandering of the pitch, a few percent at most.
        const double t = static_cast<double>(samples_done + n) / sample_rate;
        hz *= 1 + fl * 0.0005 *
                      (runtime::sine(2 * pi * 12.7 * t) + runtime::sine(2 * pi * 7.1 * t) +
                       runtime::sine(2 * pi * 4.7 * t));
    }
    period_samples = std::max(2.0, sample_rate / hz);
    // The same loudness at any pitch: more pulses a second, each weaker.
    period_gain = std::sqrt(reference_pitch_hz / hz);
    if (di > 0 && periods % 2 == 1) {
        // Diplophonia: every other pulse comes late and weak.
        period_samples *= 1 + di * 0.002;
        period_gain = 1 - std::min(di, 100.0) * 0.01;
    } else if (di > 0) {
        period_samples *= 1 - di * 0.002;
    }
    phase_step = 1 / period_samples;
    open_phase = std::clamp(oq > 0 ? oq : 50, 10.0, 100.0) * 0.01;
    open_rate = 1 / open_phase;
    pulse_gain = period_gain * 3;
}

// One sample of the derivative of the glottal flow: a flow of t^2 (1 - t) over the open part of the
// period, then closure. Its sharp fall at closure is what excites the formants.
inline void Synthesizer::Sources::keep_time(const Ends& ends, std::size_t n, int sample_rate) {
    phase += phase_step;
    if (phase >= 1) start_period(ends, n, sample_rate);
}

inline double Synthesizer::Sources::glottal_flow_derivative(double av, const Ends& ends, std::size_t n,
                                                            int sample_rate) {
    keep_time(ends, n, sample_rate);
    open = phase < open_phase;
    if (!open || av <= 0) return 0;
    const double t = phase * open_rate;  // of the open part
    return av * pulse_gain * t * (2 - 3 * t);
}

void Synthesizer::set_constants(const SynthesisConstants& constants) {
    const auto values = [](const SynthesisConstants& c) {
        return std::array{c.df1, c.btz, c.b3f, c.b4f, c.b5f};
    };
    if (values(constants) == values(constants_)) return;
    constants_ = constants;
    cascade_tuning_ = {};
    parallel_tuning_ = {};
}

void Synthesizer::tune(const ParamFrame& mid, int rate, std::uint32_t changed) {
    using enum Param;
    // Bits of `changed` in the order of tuning_params: F1 to F5, B1 to B5, FNP, FNZ, FTP, FTZ, TL.
    const auto any = [&](int bit, int count = 1) { return (changed >> bit & ((1u << count) - 1)) != 0; };
    for (int i = 0; i < 5; ++i)
        if (any(i) || any(5 + i))
            cascade_[i].tune(mid.values[static_cast<int>(F1) + i], mid.values[static_cast<int>(B1) + i],
                             rate);
    if (any(10, 2)) {
        nasal_pole_.tune(mid[FNP], nasal_bandwidth, rate);
        nasal_zero_.tune(mid[FNZ], nasal_zero_bandwidth(std::abs(mid[FNZ] - mid[FNP])), rate);
        if (std::abs(mid[FNP] - mid[FNZ]) < 1) nasal_pole_.through = nasal_zero_.through = true;
    }
    if (any(12, 2)) {
        tracheal_pole_.tune(mid[FTP], tracheal_bandwidth, rate);
        tracheal_zero_.tune(mid[FTZ], constants_.btz, rate);
        if (std::abs(mid[FTP] - mid[FTZ]) < 1) tracheal_pole_.through = tracheal_zero_.through = true;
    }
    if (constants_.df1 > 0 && (any(0) || any(5))) f1_open_.tune(mid[F1] + constants_.df1, mid[B1], rate);
    if (any(14) && tilt_tuning_.change(mid[TL], 0, rate)) tilt_ = tilt_coefficient(mid[TL], rate);
}

// Asked at every stretch, so written as loops that inline.
bool Synthesizer::cascade_quiet() const {
    if (!(sources_.tilt_state == 0 && tracheal_pole_.quiet() && tracheal_zero_.quiet() &&
          nasal_pole_.quiet() && nasal_zero_.quiet()))
        return false;
    for (const Resonator& r : cascade_)
        if (!r.quiet()) return false;
    return true;
}

bool Synthesizer::parallel_quiet() const {
    for (const Resonator& r : parallel_)
        if (!r.quiet()) return false;
    return true;
}

void Synthesizer::settle_cascade() {
    tavorin::synthesis::settle(sources_.tilt_state);
    for (Resonator* r : {&tracheal_pole_, &nasal_pole_}) r->settle();
    for (Antiresonator* r : {&tracheal_zero_, &nasal_zero_}) r->settle();
    for (Resonator& r : cascade_) r.settle();
}

void Synthesizer::settle_parallel() {
    for (Resonator& r : parallel_) r.settle();
}

namespace {

// Two samples side by side.
using Pair = double __attribute__((vector_size(16)));

Pair swapped(Pair x) { return __builtin_shufflevector(x, x, 1, 0); }

// A resonator of the cascade, y[n] = a x[n] + b y[n-1] + c y[n-2], a sample at a time or two at once:
// the second of a pair written out from the first's inputs, so that both are made side by side.
struct Pole {
    double a = 1, b = 0, c = 0;
    Pair memory{};  // y[n-2], y[n-1]
    // A pair is x * {a, a} + swapped(x) * {0, ab} + memory * {c, b^2 + c} + swapped(memory) * {b, bc}.
    Pair input{}, crossed_input{}, kept{}, crossed_kept{};

    Pole(double a, double b, double c, double y1, double y2)
        : a(a),
          b(b),
          c(c),
          memory{y2, y1},
          input{a, a},
          crossed_input{0, a * b},
          kept{c, b * b + c},
          crossed_kept{b, b * c} {}

    double step(double x) {
        const double y = (a * x + c * memory[0]) + b * memory[1];
        memory = Pair{memory[1], y};
        return y;
    }
    Pair step(Pair x) {
        memory = (x * input + swapped(x) * crossed_input) + (memory * kept + swapped(memory) * crossed_kept);
        return memory;
    }
};

// An antiresonator, y[n] = a x[n] + b x[n-1] + c x[n-2].
struct Zero {
    double a = 1, b = 0, c = 0;
    Pair memory{};  // x[n-2], x[n-1]

    double step(double x) {
        const double y = (a * x + c * memory[0]) + b * memory[1];
        memory = Pair{memory[1], x};
        return y;
    }
    Pair step(Pair x) {
        const Pair y =
            x * Pair{a, a} + memory * Pair{c, c} + __builtin_shufflevector(memory, x, 1, 2) * Pair{b, b};
        memory = x;
        return y;
    }
};

}  // namespace

// The cascade over a block, one sample (or two) through all the resonators before the next, so that the
// filters' memories stay in registers. A resonator that is passed through becomes x = 1 * x + 0 + 0 on a
// scratch memory, and keeps its own.
template <bool with_fixed_poles>
void Synthesizer::run_cascade(std::span<double> signal, std::span<const bool> glottis_open) {
    const auto load = [](const Resonator& r) {
        return r.through ? Pole(1, 0, 0, 0, 0) : Pole(r.a, r.b, r.c, r.y1, r.y2);
    };
    const auto load_zero = [](const Antiresonator& r) {
        Zero z;
        if (!r.through) z = {r.a, r.b, r.c, Pair{r.x2, r.x1}};
        return z;
    };
    Pole tp = load(tracheal_pole_), np = load(nasal_pole_);
    Zero tz = load_zero(tracheal_zero_), nz = load_zero(nasal_zero_);
    Pole f5 = load(cascade_[4]), f4 = load(cascade_[3]), f3 = load(cascade_[2]), f2 = load(cascade_[1]),
         f1 = load(cascade_[0]);
    const auto through_all = [&](auto sound) {
        if constexpr (with_fixed_poles) {
            sound = tz.step(tp.step(sound));
            sound = nz.step(np.step(sound));
        }
        return f1.step(f2.step(f3.step(f4.step(f5.step(sound)))));
    };
    // The open glottis couples the trachea to the tract and lifts F1: its tuning changes, its memory stays.
    const bool lifted_f1 = constants_.df1 > 0 && !cascade_[0].through && !f1_open_.through;
    std::size_t k = 0;
    if (lifted_f1) {
        for (; k < signal.size(); ++k) {
            const Resonator& tuning = glottis_open[k] ? f1_open_ : cascade_[0];
            f1.a = tuning.a, f1.b = tuning.b, f1.c = tuning.c;
            signal[k] = through_all(signal[k]);
        }
    } else {
        for (; k + 1 < signal.size(); k += 2) {
            const Pair out = through_all(Pair{signal[k], signal[k + 1]});
            signal[k] = out[0], signal[k + 1] = out[1];
        }
        if (k < signal.size()) signal[k] = through_all(signal[k]);
    }
    const auto store = [](Resonator& r, const Pole& s) {
        if (!r.through) r.y1 = s.memory[1], r.y2 = s.memory[0];
    };
    const auto store_zero = [](Antiresonator& r, const Zero& s) {
        if (!r.through) r.x1 = s.memory[1], r.x2 = s.memory[0];
    };
    store(tracheal_pole_, tp);
    store_zero(tracheal_zero_, tz);
    store(nasal_pole_, np);
    store_zero(nasal_zero_, nz);
    store(cascade_[4], f5);
    store(cascade_[3], f4);
    store(cascade_[2], f3);
    store(cascade_[1], f2);
    store(cascade_[0], f1);
}

// The glottis keeps its time and the noise its sequence, for the sound that follows.
void Synthesizer::pass_time(const Ends& ends, std::size_t count, int sample_rate) {
    Sources source = sources_;
    // The phase in a register: only the start of a period reads the rest, and it is out of line, so that
    // the glottis would otherwise keep its phase in memory from one sample to the next.
    double phase = source.phase;
    for (std::size_t n = 0; n < count; ++n) {
        phase += source.phase_step;
        if (phase >= 1) {
            source.phase = phase;
            source.start_period(ends, n, sample_rate);
            phase = source.phase;
        }
    }
    source.phase = phase;
    skip_noise(source.noise_state, count);
    source.samples_done += count;
    sources_ = source;
}

void Synthesizer::pass_silence(const ParamFrame& frame, const SourceSettings& settings, std::size_t count) {
    pass_time(Ends{frame, frame, static_cast<double>(count)}, count, settings.sample_rate);
}

void Synthesizer::render(const ParamFrame& start, const ParamFrame& end, const ParamFrame& mid,
                         const SourceSettings& settings, std::span<std::int32_t> samples) {
    using enum Param;
    if (samples.empty()) return;
    const int rate = settings.sample_rate;

    const auto level = [&](Param p, double offset = 0) {
        return Level(start[p], end[p], offset, samples.size(),
                     held_levels_[static_cast<int>(p) - static_cast<int>(AV)]);
    };
    Level voiced = level(AV), aspirated = level(AH), frication = level(AF);
    // A whisper turns voicing into aspiration: the louder of the two.
    const bool voicing_off = settings.whisper || voiced.off();

    // Without a source the filters only ring down; once they have, there is nothing to compute. Their
    // tuning waits until they are heard again.
    const bool cascade_on = !(voiced.off() && aspirated.off() && cascade_quiet());
    const bool parallel_on = !(frication.off() && parallel_quiet());
    const double count = static_cast<double>(samples.size());
    const Ends ends{start, end, count};
    if (!cascade_on && !parallel_on) {
        pass_time(ends, samples.size(), rate);
        std::ranges::fill(samples, 0);
        return;
    }
    // After frication the parallel formants ring on until they settle, unheard: only their memories are
    // kept, and their levels are not made.
    const bool frication_heard = parallel_on && !frication.off();
    const bool breath_off = aspirated.off() && (!settings.whisper || voiced.off());
    std::array<Level, 6> frication_levels;  // the bypass, then F1 to F5
    if (frication_heard) {
        frication_levels[0] = level(AB);
        for (int i = 0; i < 5; ++i)
            frication_levels[i + 1] =
                level(static_cast<Param>(static_cast<int>(A1F) + i), parallel_offsets_db[i]);
    }
    if (cascade_on) {
        // While only breath sounds, the first formant is damped (the levels come from the stretch's middle).
        const auto middle = [&](Param p) { return (start[p] + end[p]) / 2; };
        const bool breath = middle(AV) <= 0 && middle(AH) > 0 && mid[B1] < breath_b1_bandwidth;
        if (breath) {
            breath_tuning_ = mid;
            breath_tuning_[B1] = breath_b1_bandwidth;
        }
        const ParamFrame& cascade_mid = breath ? breath_tuning_ : mid;
        if (const std::uint32_t changed = cascade_tuning_.change(cascade_mid, tuning_params, rate))
            tune(cascade_mid, rate, changed);
    }
    if (parallel_on && parallel_tuning_.change(mid, parallel_tuning_params, rate)) {
        const double bandwidths[5] = {std::max(mid[B1], 60.0), parallel_bandwidths[1], constants_.b3f,
                                      constants_.b4f, constants_.b5f};
        for (int i = 0; i < 5; ++i)
            parallel_[i].tune_peak(mid.values[static_cast<int>(F1) + i], bandwidths[i], rate);
    }
    const bool fixed_poles =
        !(tracheal_pole_.through && tracheal_zero_.through && nasal_pole_.through && nasal_zero_.through);
    const double tilt = tilt_;

    constexpr std::size_t block = 64;
    std::array<double, block> sound, friction;
    std::array<double, block> voicing, breath, noise_level, levels[6];
    std::array<bool, block> glottis_open;
    for (std::size_t first = 0; first < samples.size(); first += block) {
        const std::size_t size = std::min(block, samples.size() - first);
        const auto part = [&](std::array<double, block>& values) { return std::span(values.data(), size); };

        voiced.fill(part(voicing));
        if (!breath_off) aspirated.fill(part(breath));
        if (settings.whisper) {
            if (!breath_off)
                for (std::size_t k = 0; k < size; ++k) breath[k] = std::max(breath[k], voicing[k]);
            std::ranges::fill(part(voicing), 0.0);
        }
        if (!frication.off()) frication.fill(part(noise_level));

        // The sources, and the noise for frication drawn in turn with that of aspiration. The glottis, the
        // tilt and the noise in locals, so that they stay in registers from one sample to the next.
        Sources source = sources_;
        std::uint64_t noise_state = source.noise_state;
        double tilt_state = source.tilt_state;
        // Without breath or frication the noise only keeps its sequence.
        const auto make_sources = [&](auto with_breath, auto with_frication) {
            for (std::size_t k = 0; k < size; ++k) {
                const double av = voicing[k] * voicing_scale;
                const double flow = source.glottal_flow_derivative(av, ends, first + k, rate);
                tilt_state = flow * (1 - tilt) + tilt_state * tilt;

                // Aspiration is white, and pulses with the glottis while there is voicing.
                double aspiration = 0;
                if constexpr (with_breath) {
                    const double hiss = noise_from(noise_state);
                    aspiration = breath[k] *
                                 (av > 0 && !source.open ? aspiration_scale * 0.5 : aspiration_scale) * hiss;
                } else if constexpr (with_frication) {
                    skip_noise(noise_state, 1);
                }
                glottis_open[k] = source.open;
                sound[k] = tilt_state + aspiration;

                // Frication: each parallel formant needs AF as well as its own level.
                if constexpr (with_frication) {
                    const double af = noise_level[k];
                    friction[k] = af > 0 ? af * noise_from(noise_state) : 0;
                }
            }
            if constexpr (!with_breath && !with_frication) skip_noise(noise_state, size);
            if constexpr (!with_frication) std::ranges::fill(part(friction), 0.0);
        };
        const auto with_frication = [&](auto with_breath) {
            if (frication.off())
                make_sources(with_breath, std::false_type{});
            else
                make_sources(with_breath, std::true_type{});
        };
        if (breath_off)
            with_frication(std::false_type{});
        else
            with_frication(std::true_type{});
        source.noise_state = noise_state;
        source.tilt_state = tilt_state;
        sources_ = source;

        const std::span<double> voiced_part = part(sound);
        if (!cascade_on)
            std::ranges::fill(voiced_part, 0.0);
        else if (fixed_poles)
            run_cascade<true>(voiced_part, glottis_open);
        else
            run_cascade<false>(voiced_part, glottis_open);

        if (parallel_on) {
            // All five at each sample, their memories being independent: F1 and F2, F3 and F4, and F5 beside
            // a resonator that stays silent.
            Pair a[3], b[3], c[3], y1[3], y2[3];
            const Resonator silent{.a = 0};
            for (int j = 0; j < 3; ++j) {
                const Resonator &r = parallel_[2 * j], &s = j < 2 ? parallel_[2 * j + 1] : silent;
                a[j] = Pair{r.a, s.a}, b[j] = Pair{r.b, s.b}, c[j] = Pair{r.c, s.c};
                y1[j] = Pair{r.y1, s.y1}, y2[j] = Pair{r.y2, s.y2};
            }
            const auto resonate = [&](double x) {
#pragma GCC unroll 3
                for (int j = 0; j < 3; ++j) {
                    const Pair y = (a[j] * x + c[j] * y2[j]) + b[j] * y1[j];
                    y2[j] = y1[j];
                    y1[j] = y;
                }
            };
            if (frication_heard) {
                for (int i = 0; i < 6; ++i) frication_levels[i].fill(part(levels[i]));
                for (std::size_t k = 0; k < size; ++k) {
                    resonate(friction[k]);
                    if (noise_level[k] <= 0) continue;
                    // Neighbouring formants in opposite phase: in the same phase they would cancel between
                    // their peaks.
                    const double parallel = levels[1][k] * y1[0][0] - levels[2][k] * y1[0][1] +
                                            levels[3][k] * y1[1][0] - levels[4][k] * y1[1][1] +
                                            levels[5][k] * y1[2][0];
                    sound[k] += parallel * parallel_scale + levels[0][k] * bypass_scale * friction[k];
                }
            } else {
                for (std::size_t k = 0; k < size; ++k) resonate(friction[k]);
            }
            for (int i = 0; i < 5; ++i)
                parallel_[i].y1 = y1[i / 2][i % 2], parallel_[i].y2 = y2[i / 2][i % 2];
        }

        for (std::size_t k = 0; k < size; ++k)
            samples[first + k] = rounded(limited(sound[k] * settings.gain * output_gain));
    }
    sources_.samples_done += samples.size();
    if (!cascade_on || (voicing_off && aspirated.off())) settle_cascade();
    if (frication.off()) settle_parallel();
}

}  // namespace tavorin::synthesis
