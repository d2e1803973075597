// Reads the tracks frame by frame and runs the synthesizer.
#pragma once

#include "synthesis/tracks.h"

namespace tavorin::synthesis {

struct VoiceSettings {
    int sample_rate = 11025;
    int frame_duration = 5;  // ms
    double gain = 1;
};

void set_voice(const VoiceSettings& settings);

// The tracks are complete up to this time. What hangs on points still to come is held back.
void synthesize_span(double to_time);

// Speaks what was held back.
void flush_synthesis();

void restart_clock();

}  // namespace tavorin::synthesis
