#include "rules/driver/driver.h"
#include "rules/driver/steps.h"
#include "rules/shared/positions.h"
#include "rules/targets/targets.h"
#include "synthesis/tracks.h"

namespace tavorin::driver {
namespace {

constexpr StreamSet text_streams = stream_set(inp, char_count);

void reset_streams(StreamSet streams, Mark up_to) {
    runtime::or_abort(up_to == input_ptr || runtime::delete_span(streams, input_ptr, up_to));
}

// The counts of the text that stays start again from the end of what was spoken.
void renumber_positions(int spoken) {
    for (const CharCount count : char_count.between(input_ptr, input.end_ptr))
        count->name = static_cast<std::int16_t>(count->name - spoken);
    positions.char_counter -= spoken;
    positions.reported_pos = 0;
}

}  // namespace

Rule round_cleanup() {
    if (!input.round_end_flag) return fail;
    bounds.sent_left = input.end_ptr;
    if (phone.after(input_ptr) && !switches.text_cmd_flag) targets::pause_targets();
    report_position(input.end_ptr);
    span_chart_reset();
    return ok;
}

void span_chart_reset() {
    synthesis::reset_param_tracks();
    insert_char_counts(bounds.sent_left);
    const int spoken = char_count.before(bounds.sent_left)->name;
    if (spoken > positions.reported_pos && !switches.text_cmd_flag) report_position(bounds.sent_left);

    reset_streams(all_streams & ~text_streams, input.end_ptr);
    reset_streams(text_streams, bounds.sent_left);
    renumber_positions(spoken);
    if (Mark text; inp.after(input_ptr, run_of(blank) >> at(text))) inp.erase(input_ptr, text);
    bounds.sent_left = input_ptr;
    runtime::collect_dangling_marks();
}

bool rules_reset() {
    if (bounds.sent_left == input_ptr) bounds.sent_left = input.end_ptr;
    span_chart_reset();
    reader.end_marker_met = false;
    if (reader.char_pending) reread_char();
    return ok;
}

}  // namespace tavorin::driver
