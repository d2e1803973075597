#include "synthesis/frame_driver.h"

#include <algorithm>
#include <cmath>

#include "runtime/devices.h"
#include "runtime/errors.h"
#include "synthesis/output.h"
#include "synthesis/synthesizer.h"

namespace tavorin::synthesis {
namespace {

VoiceSettings settings;
Synthesizer synthesizer;
double spoken_time = 0, complete_time = 0;

int samples_at(double time) { return static_cast<int>(std::lround(time * settings.sample_rate * 0.001)); }

void render_until(double end_time) {
    if (end_time <= spoken_time) return;
    const OutputRun run;
    std::vector<std::int32_t> samples;
    send_lengths(samples_at(spoken_time), samples_at(end_time));
    while (spoken_time < end_time && !runtime::stop_flag && !runtime::abort_pending()) {
        const double frame_end = std::min(end_time, spoken_time + settings.frame_duration);
        ParamFrame frame;
        for (int i = 0; i < param_count; ++i)
            frame.values[i] = track(static_cast<Param>(i)).value_at((spoken_time + frame_end) / 2);
        samples.resize(samples_at(frame_end) - samples_at(spoken_time));
        synthesizer.render(frame, settings.sample_rate, settings.gain, samples);
        send_samples(samples);
        set_output_time(spoken_time = frame_end);
    }
}

}  // namespace

void set_voice(const VoiceSettings& voice) { settings = voice; }

void synthesize_span(double to_time) {
    complete_time = to_time;
    for (const Param gliding : {Param::F0, Param::F1, Param::F2, Param::F3})
        to_time = std::min(to_time, track(gliding).last_time());
    render_until(to_time);
}

void flush_synthesis() { render_until(complete_time); }

void restart_clock() {
    synthesizer = {};
    set_output_time(spoken_time = complete_time = 0);
}

}  // namespace tavorin::synthesis
