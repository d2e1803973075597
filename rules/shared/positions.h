// Counting the host's characters and reporting how far speech has got.
// A `char_count` token's name is the count at its right mark.
#pragma once

#include "rules/shared/settings.h"
#include "rules/shared/state.h"

namespace tavorin {

struct Positions {
    int char_counter = 0;
    int reported_pos = 0;
    GlobalMark count_base_ptr;
    int span_token_count = 0;  // characters already normalised, as they now stand, up to `count_base_ptr`
};
inline RuleGlobals<Positions> positions;

// With this many characters waiting a sentence is ended by force; with half as many, reading pauses.
constexpr int max_pending_base = settings::max_pending_base;

// The characters that have been read and not yet spoken.
int count_pending();

// Gives the mark a count of its own.
void insert_char_counts(Mark mark);

void report_position(Mark mark);

// Tells the host which phone begins at `time`, and when the sentence's last one has been reached.
void report_phone_labels(Mark from, Mark to, double time);

}  // namespace tavorin
