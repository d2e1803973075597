// The pitch that each stored voice sets, as the number of its `vp command, in the order of
// tavorin_voice_names. --pitch moves the voice's own.
#pragma once

#include <iterator>

#include "tavorin/engine.h"

namespace tavorin::host {

constexpr int voice_pitches[] = {65, 69, 81, 93, 61, 68, 55, 78, 88, 60, 74, 58};
static_assert(std::size(voice_pitches) == std::size(tavorin_voice_names));

}  // namespace tavorin::host
