// The rule program's entry procedures. Each is run through runtime::run_entry_procedure.
#pragma once

namespace tavorin::driver {

bool rules_init();
bool rules_term();

// Discards the text that waits in the chart.
bool rules_reset();

bool synth_all();   // speaks all the text
bool synth_step();  // speaks one sentence
bool synth_text();  // speaks every complete sentence; the rest waits for more text

// For tests and diagnosis: called when a sentence has its words, classes and phrases, and again when it has
// been spoken and is about to be cleared from the chart.
enum class Milestone { normalised, spoken };
inline void (*sentence_observer)(Milestone) = nullptr;

}  // namespace tavorin::driver
