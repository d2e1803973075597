// The rule globals that more than one stage reads or writes.
#pragma once

#include "rules/notation/notation.h"
#include "rules/shared/settings.h"

namespace tavorin {

// The text that has been received lies between `input_ptr` and `end_ptr`.
struct InputState {
    GlobalMark end_ptr;
    GlobalMark text_start_ptr;
    GlobalMark text_span_start, text_span_end;  // read, and next to be normalised
    GlobalMark break_ptr;                       // a possible end of a sentence, found while reading
    GlobalMark resume_limit;  // text up to here was just rewritten, and is not looked up again
    bool input_done = false;  // nothing more will be read for this utterance
    bool sentence_ready = false;
    bool round_end_flag = false;  // the text ended with no word waiting
};
inline RuleGlobals<InputState> input;

struct Bounds {
    // Once a sentence is ready, `sent_left` is the start of the text that follows it.
    GlobalMark sent_left, sent_right;
    GlobalMark span_left, span_right;   // the intonation phrases being worked on
    GlobalMark chunk_start, chunk_end;  // a content word and the function words before it
    GlobalMark word_left, word_right;
};
inline RuleGlobals<Bounds> bounds;

enum class BoundaryClass {
    none = 0,
    comma = 1,
    inner_question = 3,
    inner_exclamation = 4,
    semicolon = 5,
    forced_break = 11,  // this and the classes after it end a sentence
    question = 12,
    strong_question = 13,
    exclamation = 14,
    strong_exclamation = 15,
};

enum class PhraseEndMarker { none, level, fall, rise, high_rise, shortest_pause };

// What text normalisation tells phrasing about the punctuation in hand.
struct Boundary {
    BoundaryClass boundary_class = BoundaryClass::none;
    PhraseEndMarker phrase_end_marker = PhraseEndMarker::none;
};
inline RuleGlobals<Boundary> boundary;

enum class SpellMode { off, alphanumeric, all_characters, alphabet_words };

// What in-text commands switch. They last until the engine is reset.
struct Switches {
    SpellMode spell_mode = SpellMode::off;
    bool year_mode = true;
    bool phrasing_on = true;
    bool word_rules_off = false;
    bool acronyms_off = false;
    bool text_cmd_flag = false;  // no speech is made
    bool transcription_flag = false;
    int utterance_counter = 0;
    double rate_value = 1.0;
};
inline RuleGlobals<Switches> switches;

constexpr WordValue word_template_initial = {.function = Function::not_funct,
                                             .reduction = Reduction::not_reduce,
                                             .stress_level = 1,
                                             .d_step = DStep::not_down};

// The values that the next word and its voice settings are copied from.
struct Templates {
    WordValue word_template = word_template_initial;
    KlattValue klatt_template;
};
inline RuleGlobals<Templates> templates;

// What is known of the word in hand before it is pronounced.
struct WordOrigin {
    bool phones_given = false;
    bool user_dict_done = false;
    bool user_dict_rejected = false;
};
inline RuleGlobals<WordOrigin> origin;

// The voice settings of the word that the back end is working on.
struct Voice {
    KlattValue klatt_view;
    bool pitch_cut_flag = false;    // the chunk was cut short where the pitch settings change
    bool pitch_reset_flag = false;  // the chunk before this one was
};
inline RuleGlobals<Voice> voice;

using Hertz = int;

constexpr Milliseconds min_pause_dur = settings::pause_limits[0];
constexpr Milliseconds vc_pause_dur = settings::pause_limits[1];
constexpr Milliseconds short_pause_dur = settings::pause_limits[2];

}  // namespace tavorin
