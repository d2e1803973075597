// The rule program's entry procedures. Each is run through runtime::run_entry_procedure.
#pragma once

#include <array>

#include "rules/shared/host.h"

namespace tavorin::driver {

bool rules_init();
bool rules_term();

// Discards the text that waits in the chart.
bool rules_reset();

bool synth_all();   // speaks all the text
bool synth_step();  // speaks one sentence
bool synth_text();  // speaks every complete sentence; the rest waits for more text

// Declares the language, the voices and the test phrase. Runs on an open engine, whose chart it leaves as
// it found it; stops at the first declaration refused.
bool register_presets(Registration& registration);

// The six preset voices, eight settings each, which the host reads from the registry and gives their meaning.
using VoicePreset = std::array<int, 8>;
constexpr std::array<VoicePreset, 6> voice_preset_table = {{
    {0, 65, 50, 92, 50, 30, 0, 0},
    {0, 69, 50, 92, 50, 30, 0, 0},
    {1, 81, 50, 95, 50, 30, 0, 50},
    {1, 93, 50, 95, 22, 35, 0, 0},
    {0, 61, 50, 89, 30, 44, 18, 20},
    {1, 68, 50, 90, 45, 30, 3, 40},
}};

// For tests and diagnosis: called when a sentence has its words, classes and phrases, and again when it has
// been spoken and is about to be cleared from the chart.
enum class Milestone { normalised, spoken };
inline void (*sentence_observer)(Milestone) = nullptr;

}  // namespace tavorin::driver
