// The steps of the main cycle.
#pragma once

#include "rules/shared/state.h"

namespace tavorin::driver {

// reader.cpp

struct ReaderState {
    int input_char = 0;
    bool char_pending = false;    // `input_char` has been read but not consumed
    bool end_marker_met = false;  // a ^ has closed the utterance; the host's text may go on after it
};
inline RuleGlobals<ReaderState> reader;

// Reads one word and the blanks before it. Fails at the end of the text.
Rule start_chunk();

// Reads on to a possible end of a sentence, and sets the span to be normalised.
void read_input();
void reread_char();

// initialisation.cpp

void utterance_reset();

// Run as a word is read with nothing left to speak before it. A place for a host that must know when the
// module has caught up with its text; this one need not.
inline void end_of_input_hook() {}

// cleanup.cpp

// Succeeds when the text has ended with no word waiting.
Rule round_cleanup();

// Clears the chart up to `sent_left`.
void span_chart_reset();

// front_end.cpp, back_end.cpp

void front_end();
void phonetic_backend();

struct BackEndState {
    int word_counter = 0;  // words given their targets since the rules were started, counted from 1
};
inline RuleGlobals<BackEndState> back_end;

}  // namespace tavorin::driver
