#include "synthesis/frame_driver.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "runtime/devices.h"
#include "runtime/errors.h"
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
// same tracks give the same samples.
constexpr double tuning_step_ms = 1;

constexpr Param source_tracks[] = {Param::AV,  Param::AH,  Param::AF,  Param::A1F, Param::A2F,
                                   Param::A3F, Param::A4F, Param::A5F, Param::AB};

struct DriverState {
    VoiceSettings settings;
    std::deque<PendingVoice> pending;
    Synthesizer synthesizer;
    double spoken = 0, complete = 0;  // ms
    ParamFile file;
};
DriverState state;

std::int64_t sample_at(double time) { return std::llround(time * state.settings.sample_rate * 0.001); }
double time_of(std::int64_t sample) { return sample * 1000.0 / state.settings.sample_rate; }

ParamFrame frame_at(double time) {
    ParamFrame frame;
    for (int i = 0; i < param_count; ++i) frame.values[i] = track(static_cast<Param>(i)).value_at(time);
    return frame;
}

void take_voice_changes() {
    while (!state.pending.empty() && state.pending.front().from_time <= state.spoken) {
        state.settings = state.pending.front().settings;
        state.pending.pop_front();
    }
}

// The samples from one time to another, cut where a source level has a point.
void render_frame(double from, double to, std::vector<std::int32_t>& samples) {
    const std::int64_t first = sample_at(from), last = sample_at(to);
    samples.resize(static_cast<std::size_t>(std::max<std::int64_t>(last - first, 0)));
    const SourceSettings source{state.settings.sample_rate, state.settings.gain, state.settings.whisper};
    std::int64_t n = first;
    while (n < last) {
        const double t = time_of(n);
        const double grid = std::floor(t / tuning_step_ms + 1e-9) * tuning_step_ms;
        double cut = grid + tuning_step_ms;
        for (const Param p : source_tracks) cut = track(p).next_point_after(t, cut);
        std::int64_t stop = std::clamp<std::int64_t>(
            static_cast<std::int64_t>(std::ceil(cut * state.settings.sample_rate * 0.001 - 1e-9)), n + 1,
            last);
        state.synthesizer.render(frame_at(t), frame_at(time_of(stop - 1)),
                                 frame_at(grid + tuning_step_ms * 0.5), source,
                                 std::span(samples).subspan(static_cast<std::size_t>(n - first),
                                                            static_cast<std::size_t>(stop - n)));
        n = stop;
    }
}

void render_until(double end_time) {
    if (end_time <= state.spoken) return;
    const OutputRun run;
    take_voice_changes();
    send_lengths(static_cast<std::int32_t>(sample_at(state.spoken)),
                 static_cast<std::int32_t>(sample_at(end_time)));
    std::vector<std::int32_t> samples;
    while (state.spoken < end_time && !runtime::stop_flag && !runtime::abort_pending()) {
        take_voice_changes();
        const double frame = std::max(1, state.settings.frame_duration);
        const double frame_end = std::min(end_time, (std::floor(state.spoken / frame + 1e-9) + 1) * frame);
        if (output_file_name().empty()) {
            render_frame(state.spoken, frame_end, samples);
            send_samples(samples);
        } else if (std::fmod(state.spoken + 1e-9, frame) < 1e-6) {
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
