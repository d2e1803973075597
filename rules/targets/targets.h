// Acoustic targets: from timed phones to points on the parameter tracks, and on to the synthesizer.
#pragma once

#include "rules/notation/notation.h"

namespace tavorin::targets {

void start_utterance();

// Notes on the phone whether the transition after it is voiced or aspirated.
void mark_transition(Phone before);

// Takes the voice of the words that follow from these settings.
void synthesis_settings(const KlattValue& settings);

// Speaks the word between `word_left` and `word_right`, phone by phone.
void word_targets();

// Speaks the pauses after the last word.
void pause_targets();

// Speaks whatever has been held back for want of look-ahead.
void word_synthesis_step();

}  // namespace tavorin::targets
