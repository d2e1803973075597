// Text normalisation: from the characters of the host's text to words.
#pragma once

namespace tavorin::textnorm {

void start_utterance();

// Walks from `text_span_start` to `text_span_end`, and stops early when a sentence is ready.
void text_normalisation();

}  // namespace tavorin::textnorm
