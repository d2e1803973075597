// Word classes and phrasing: from a span of words to intonation phrases.
#pragma once

#include "rules/notation/notation.h"

namespace tavorin::phrasing {

// Classes, phrases and accents the words before the punctuation `from`..`to`, and closes the sentence if
// `boundary_class` says so. Fails if no word waits.
Rule prosody_span(Mark from, Mark to);

void phrase_template_reset();

}  // namespace tavorin::phrasing
