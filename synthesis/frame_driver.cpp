#include "synthesis/frame_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

#include "runtime/devices.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "synthesis/output.h"
#include "synthesis/param_file.h"
#include "synthesis/synthesizer.h"

namespace tavorin::synthesis {
namespace {

struct PendingVoice {
    double from_time;
    VoiceSettings settings;
};

// Source levels change in steps at bursts 1 to 25 ms long, so a stretch ends at each of their points.
// The resonators are tuned afresh on a grid of this step, wherever the calls happen to end, so that the
// same tracks give the same samples. The fastest formant transitions, some 20 Hz a millisecond, move in
// steps of 100 Hz at most; each retuning costs as much as a few samples.
constexpr double tuning_step_ms = 5;

constexpr Param source_tracks[] = {Param::AV,  Param::AH,  Param::AF,  Param::A1F, Param::A2F,
                                   Param::A3F, Param::A4F, Param::A5F, Param::AB};
bool is_source_level(Param p) { return std::ranges::find(source_tracks, p) != std::end(source_tracks); }

// The sources that are heard at all: the levels of the parallel formants and the bypass need AF.
constexpr Param heard_sources[] = {Param::AV, Param::AH, Param::AF};
// What the glottis reads at the start of each period.
constexpr Param glottis_tracks[] = {Param::F0, Param::OQ, Param::DI, Param::FL};

struct DriverState {
    VoiceSettings settings;
    std::deque<PendingVoice> pending;
    Synthesizer synthesizer;
    double spoken = 0, complete = 0;  // ms
    ParamFile file;
    // The frames handed to the synthesizer, kept so that a frame need not clear them: each stretch sets
    // all that the synthesizer reads.
    ParamFrame start, end, tuning;
};
DriverState state;

std::int64_t sample_at(double time) {
    return runtime::nearest_whole(time * state.settings.sample_rate * 0.001);
}

// floor and ceil, for the times of an utterance, which are never negative.
std::int64_t whole_below(double x) { return static_cast<std::int64_t>(x); }
std::int64_t whole_above(double x) {
    const auto whole = static_cast<std::int64_t>(x);
    return whole < x ? whole + 1 : whole;
}

ParamFrame frame_at(double time) {
    ParamFrame frame;
    for (int i = 0; i < param_count; ++i) frame.values[i] = track(static_cast<Param>(i)).value_at(time);
    return frame;
}

// Over a frame most tracks hold one value, and most others run on one line. Those are read once, the
// others at each stretch.
template <std::size_t size>
struct Moving {
    std::array<Param, size> params;
    std::size_t count = 0;
    // The lines of the first `lines` of `params`, from `from`.
    std::array<double, size> values, slopes;
    std::size_t lines = 0;
    double from;

    Moving(const Param (&all)[size], double from, double to, ParamFrame& frame) : from(from) {
        std::array<Param, size> with_points;
        std::size_t points = 0;
        for (const Param p : all) {
            const ParamTrack::Stretch s = track(p).stretch(from, to);
            if (s.holds) {
                frame[p] = s.value;
            } else if (s.without_points && !is_source_level(p)) {
                values[lines] = s.value;
                slopes[lines] = s.slope;
                params[lines++] = p;
            } else {
                with_points[points++] = p;
            }
        }
        count = lines;
        for (std::size_t i = 0; i < points; ++i) params[count++] = with_points[i];
    }
    void fill(ParamFrame& frame, double time) const {
        const double since = time - from;
        for (std::size_t i = 0; i < lines; ++i) frame[params[i]] = values[i] + slopes[i] * since;
        for (std::size_t i = lines; i < count; ++i) {
            const ParamTrack& t = track(params[i]);
            frame[params[i]] = is_source_level(params[i]) ? t.level_at(time) : t.value_at(time);
        }
    }
};

void take_voice_changes() {
    while (!state.pending.empty() && state.pending.front().from_time <= state.spoken) {
        state.settings = state.pending.front().settings;
        state.pending.pop_front();
    }
}

// Exact silence: no source is on and the resonators have rung down. What the glottis reads holds, so that
// it keeps the same time over the whole as it would stretch by stretch.
bool silent_between(double from, double to) {
    if (!state.synthesizer.at_rest()) return false;
    for (const Param p : heard_sources)
        if (const ParamTrack::Stretch s = track(p).stretch(from, to); !s.holds || s.value > 0) return false;
    return std::ranges::all_of(glottis_tracks, [&](Param p) { return track(p).stretch(from, to).holds; });
}

// The samples from one time to another, cut where a source level has a point.
void render_frame(double from, double to, std::vector<std::int32_t>& samples) {
    const std::int64_t first = sample_at(from), last = sample_at(to);
    // The times of the samples, at every stretch: products, not quotients.
    const double ms_per_sample = 1000.0 / state.settings.sample_rate,
                 samples_per_ms = state.settings.sample_rate * 0.001;
    const auto time_of = [&](std::int64_t sample) { return static_cast<double>(sample) * ms_per_sample; };
    samples.resize(static_cast<std::size_t>(std::max<std::int64_t>(last - first, 0)));
    const SourceSettings source{state.settings.sample_rate, state.settings.gain, state.settings.whisper};
    // The stretches read the sources from the first sample to the last; the tuning, once a step, at its
    // middle.
    const double earliest = time_of(first), latest = time_of(last);
    if (silent_between(earliest, latest)) {
        ParamFrame held;
        for (const Param p : glottis_tracks) held[p] = track(p).stretch(earliest, latest).value;
        std::ranges::fill(samples, 0);
        state.synthesizer.pass_silence(held, source, samples.size());
        return;
    }
    ParamFrame &start = state.start, &end = state.end, &tuning = state.tuning;
    const Moving moving_sources(stretch_params, earliest, latest, start);
    end = start;
    // A source level that has a point within the frame is among those that move.
    std::array<Param, std::size(source_tracks)> cutting;
    std::size_t cutting_count = 0;
    for (std::size_t i = 0; i < moving_sources.count; ++i) {
        const Param p = moving_sources.params[i];
        if (std::ranges::find(source_tracks, p) != std::end(source_tracks) &&
            !track(p).stretch(earliest, latest).without_points)
            cutting[cutting_count++] = p;
    }
    double tuned_grid = -1;
    std::int64_t n = first;
    while (n < last) {
        const double t = time_of(n);
        const double grid = whole_below(t * (1 / tuning_step_ms) + 1e-9) * tuning_step_ms;
        double cut = grid + tuning_step_ms;
        for (std::size_t i = 0; i < cutting_count; ++i) cut = track(cutting[i]).next_point_after(t, cut);
        std::int64_t stop = std::clamp<std::int64_t>(whole_above(cut * samples_per_ms - 1e-9), n + 1, last);
        moving_sources.fill(start, t);
        moving_sources.fill(end, time_of(stop - 1));
        if (grid != tuned_grid)
            for (const Param p : tuning_params) tuning[p] = track(p).value_at(grid + tuning_step_ms * 0.5);
        tuned_grid = grid;
        state.synthesizer.render(start, end, tuning, source,
                                 std::span(samples).subspan(static_cast<std::size_t>(n - first),
                                                            static_cast<std::size_t>(stop - n)));
        n = stop;
    }
}

void render_until(double end_time) {
    if (end_time <= state.spoken) return;
    const OutputRun run;
    // Before the samples of a run, and again where the rate changes within it, the host learns how many
    // samples are to come and how many make a second: the rate of what follows.
    int announced_rate = 0;
    std::vector<std::int32_t> samples;
    while (state.spoken < end_time && !runtime::stop_flag && !runtime::abort_pending()) {
        take_voice_changes();
        if (state.settings.sample_rate != announced_rate) {
            announced_rate = state.settings.sample_rate;
            send_lengths(static_cast<std::int32_t>(sample_at(end_time) - sample_at(state.spoken)),
                         static_cast<std::int32_t>(sample_at(1000)));
        }
        const double frame = std::max(1, state.settings.frame_duration);
        const double frame_end = std::min(end_time, (std::floor(state.spoken / frame + 1e-9) + 1) * frame);
        if (output_file_name().empty()) {
            render_frame(state.spoken, frame_end, samples);
            send_samples(samples);
        } else if (runtime::remainder_after(state.spoken + 1e-9, frame) < 1e-6) {
            state.file.write_frame(state.settings.utterance_number, state.spoken, frame_at(state.spoken));
        }
        set_output_time(state.spoken = frame_end);
    }
}

}  // namespace

void set_voice(const VoiceSettings& voice, double from_time) {
    if (from_time <= state.spoken) {
        state.pending.clear();
        state.settings = voice;
    } else {
        while (!state.pending.empty() && state.pending.back().from_time >= from_time)
            state.pending.pop_back();
        state.pending.push_back({from_time, voice});
    }
}

void synthesize_span(double to_time) {
    state.complete = std::max(state.complete, to_time);
    for (const Param gliding : {Param::F0, Param::F1, Param::F2, Param::F3})
        to_time = std::min(to_time, track(gliding).last_time());
    render_until(to_time);
}

bool synthesize_utterance(double to_time, std::span<const ConstantSetting> settings) {
    SynthesisConstants constants;
    for (const ConstantSetting& setting : settings) {
        if (setting.index == 0) break;
        double* const slots[] = {&constants.df1, &constants.btz, &constants.b3f, &constants.b4f,
                                 &constants.b5f};
        constexpr int places[] = {12, 35, 47, 48, 49};
        const auto* place = std::ranges::find(places, setting.index);
        if (place == std::end(places)) return false;
        *slots[place - std::begin(places)] = setting.value;
    }
    state.synthesizer.set_constants(constants);
    synthesize_span(to_time);
    return true;
}

void flush_synthesis() { render_until(state.complete); }

double spoken_time() { return state.spoken; }

void restart_clock() {
    state.synthesizer = {};
    state.complete = 0;
    state.pending.clear();
    state.file.end_utterance();
    set_output_time(state.spoken = 0);
}

}  // namespace tavorin::synthesis
