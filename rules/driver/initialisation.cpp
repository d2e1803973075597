#include "rules/driver/driver.h"
#include "rules/driver/steps.h"
#include "rules/phrasing/phrasing.h"
#include "rules/shared/gates.h"
#include "rules/shared/host.h"
#include "rules/shared/positions.h"
#include "rules/targets/targets.h"
#include "rules/textnorm/textnorm.h"
#include "rules/timing/timing.h"
#include "runtime/logical_files.h"
#include "synthesis/output.h"
#include "synthesis/tracks.h"

namespace tavorin::driver {
namespace {

// The host's text comes in through "wordsin"; the transcription goes out through "sprout", and what the
// rules have to say about the host's words through "errorout".
Rule link_files() {
    if (!link_logical_files()) return fail;
    synthesis::set_output_flag();
    runtime::lfile_open_in(runtime::wordsin);
    runtime::lfile_open_out(runtime::sprout);
    runtime::lfile_open_out(runtime::errorout);
    return ok;
}

// Frees both host links.
void close_links() { reset_links(); }

void reset_modes() {
    modes.rule_mode = rule_mode_default;
    modes.aux_mode = aux_mode_default;
}

// Text is inserted before a sentinel, whose left mark is in every stream. The host's switches are not
// touched: they last until the engine is reset.
void init_templates() {
    if (!input.end_ptr) {
        input.end_ptr = inp.insert_before(chart_end_ptr, CharName::GAP);
        project(input.end_ptr, all_streams);
    }
    bounds.sent_left = input.text_start_ptr = input.text_span_start = input.text_span_end = input_ptr;
    bounds.span_left = positions.count_base_ptr = input_ptr;
    positions.span_token_count = 0;
    back_end.word_counter = 1;
}

// The keys of the user dictionary are made of characters of the text.
void init_user_dict_volumes() {
    select_user_dict_key_stream("inp");
    user_dict_volumes.text_volume = 0;
    user_dict_volumes.word_volume = 1;
    user_dict_volumes.run_volume = 2;
}

void init_klatt_template() {
    templates.klatt_template = {
        .name = 1, .gain_fac = 100, .PSgain = 2.02, .Rangeval = 30, .Midline = 1189.15};
}

// A counter started at 1 runs up to 999, and one started at 1001 up to 1999.
void step_utterance_counter() {
    int& counter = switches.utterance_counter;
    if ((counter >= 1 && counter < 999) || (counter > 1000 && counter < 1999)) ++counter;
}

}  // namespace

bool rules_init() {
    link_files();
    reset_modes();
    init_templates();
    init_klatt_template();
    init_user_dict_volumes();
    synthesis::init_param_tracks();
    synthesis::reset_param_tracks();
    return ok;
}

bool rules_term() {
    close_links();
    return ok;
}

void utterance_reset() {
    input.text_start_ptr = input.text_span_start = input.text_span_end = input_ptr;
    bounds.sent_left = bounds.span_left = positions.count_base_ptr = input_ptr;
    input.break_ptr = Mark();
    input.sentence_ready = input.round_end_flag = false;
    positions.span_token_count = 0;
    templates.word_template = word_template_initial;
    templates.word_template.name = 1;

    textnorm::start_utterance();
    phrasing::phrase_template_reset();
    timing::start_utterance();
    targets::start_utterance();
    step_utterance_counter();
    send_position(0);
}

}  // namespace tavorin::driver
