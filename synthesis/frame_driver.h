// Reads the tracks frame by frame and runs the synthesizer, or writes the frames to the parameter file.
#pragma once

#include <span>

#include "synthesis/tracks.h"

namespace tavorin::synthesis {

struct VoiceSettings {
    int sample_rate = 11025;
    int frame_duration = 5;  // ms
    double gain = 1;
    bool whisper = false;
    int utterance_number = 0;  // names the parameter file of the utterance, if not 0
};

// The voice of what is spoken from `from_time` on.
void set_voice(const VoiceSettings& settings, double from_time);

// The tracks are complete up to this time. What hangs on points still to come is held back.
void synthesize_span(double to_time);

// One of the synthesizer's constants for a span, named by its place in the synthesizer's list of
// parameters: 12 `df1`, 35 `btz`, 47 to 49 `b3f` to `b5f`.
struct ConstantSetting {
    int index = 0;
    double value = 0;
};

// As synthesize_span, with each listed constant in place of its default; the list ends at index 0.
// False, with nothing spoken, for a negative index or one that names no constant of the synthesizer.
bool synthesize_utterance(double to_time, std::span<const ConstantSetting> settings);

// Speaks what was held back.
void flush_synthesis();

// The audio has been delivered up to here (ms from the start of the utterance).
double spoken_time();

void restart_clock();

}  // namespace tavorin::synthesis
