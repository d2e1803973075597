// Segment timing and intonation: from phones to times on `Ms` and points on the F0 track.
//
// Between two phones lies an empty interval of `phone`, the transition, with its own time. A phone's time is
// laid out as 0, duration, 0; a released consonant has its second part and another 0 after that.
#pragma once

#include "rules/notation/notation.h"

namespace tavorin::timing {

void start_utterance();
void segment_timing(Mark from, Mark to);

// The F0 points of the chunk.
void inton_targets();

}  // namespace tavorin::timing
