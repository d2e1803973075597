#include <utility>

#include "rules/driver/driver.h"
#include "rules/driver/steps.h"
#include "rules/textnorm/textnorm.h"

namespace tavorin::driver {
namespace {

enum class RunMode { all = 0, one_sentence = 1, complete_sentences = 3 };

bool input_used_up() { return !inp.after(input_ptr); }

// Speaks up to the end of the text or to a ^. False if the call is to end with text still waiting.
bool speak_utterances(RunMode run_mode) {
    // A ^ that an earlier call met still closes the text that waits before it.
    input.input_done = reader.end_marker_met;
    if (input_used_up()) {
        utterance_reset();
        if (!start_chunk()) return true;
    }
    for (;;) {
        Frame frame;
        read_input();
        if (run_mode != RunMode::all && !input.break_ptr) return false;
        textnorm::text_normalisation();
        if (round_cleanup()) return true;
        if (!input.sentence_ready) {
            input.break_ptr = Mark();
            continue;
        }
        front_end();
        if (input_used_up() && input.input_done) return true;
        utterance_reset();
        if (run_mode == RunMode::one_sentence) return false;
    }
}

bool synth_main(RunMode run_mode) {
    while (speak_utterances(run_mode) && std::exchange(reader.end_marker_met, false) &&
           run_mode != RunMode::one_sentence) {
    }
    return ok;
}

}  // namespace

bool synth_all() { return synth_main(RunMode::all); }
bool synth_step() { return synth_main(RunMode::one_sentence); }
bool synth_text() { return synth_main(RunMode::complete_sentences); }

}  // namespace tavorin::driver
