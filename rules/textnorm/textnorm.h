// Text normalisation: from the characters of the host's text to words.
#pragma once

#include "rules/notation/notation.h"

namespace tavorin::textnorm {

void start_utterance();

// Walks from `text_span_start` to `text_span_end`, and stops early when a sentence is ready.
void text_normalisation();

// The text before the mark ends with a full stop that the text after it may show to be no sentence's end:
// after an abbreviation written with a capital, an initial or letters between full stops ("Dr.", "J.",
// "U.S.").
bool stop_may_continue(Mark end);

// The text before the mark ends with a capital letter alone and a full stop, which may be a compass point
// before a street's name: "N. Main St.".
bool initial_stop(Mark end);

}  // namespace tavorin::textnorm
