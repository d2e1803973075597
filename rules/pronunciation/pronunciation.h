// Pronunciation: from a word's letters to its phones, syllables and stress.
#pragma once

#include "rules/notation/notation.h"

namespace tavorin::pronunciation {

// The word as it is said alone.
void pronounce_word(Mark left, Mark right);

// The changes of connected speech. They see one word beyond `to`. Afterwards every word has its syllables
// and nuclei, and its affricates and diphthongs are two phones each.
void postlex_rules(Mark from, Mark to);

// Writes the sentence's transcription to "sprout".
void phonetic_output();

}  // namespace tavorin::pronunciation
