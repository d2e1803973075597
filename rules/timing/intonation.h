// The pitch contour. A point's factor places it in the voice's range: 0 on the baseline, 1 at the top.
// Both decline over the phrase's syllables. F0 is counted in tenths of a hertz.
#pragma once

#include "rules/timing/durations.h"

namespace tavorin::timing {

enum class PhraseTone {
    none = 0,
    comma = 1,
    statement = 11,
    question = 12,
    exclamation = 14,
    continuation = 16
};
enum class Tone { none = 0, h = 2, l, lsh, lhs, hsl, hls };

struct Declination {
    double decl_base_coef = 0, decl_range_coef = 0;
    double f0_floor = 0;
    int decl_index = 1;  // the syllable of the phrase that the last point lay in
    GlobalMark decl_syllable_mark;
};

struct IntonationState : Declination {
    // Of the phrase
    PhraseTone phrase_tone_code = PhraseTone::none;
    Tone phrase_tone_kind = Tone::none, boundary_tone_kind = Tone::none;
    int break_code = 0;
    Tone accent_code = Tone::none;
    GlobalMark nucleus_word;
    bool nuclear_done = false, final_accent_done = false, accent_first = true;
    double accent_factor_scale = 0, accent_factor_offset = 0;

    // Of the chunk
    GlobalMark last_word_start;
    GlobalMark primary_syllable_1, primary_syllable_2;  // of its last word
    GlobalMark accent_onset, accent_vowel, accent_coda;
    GlobalMark final_syllable, final_nucleus, final_syllable_end;
    GlobalMark chunk_phone_start;
    Milliseconds chunk_time_offset = 0;

    // Of the last point
    Milliseconds last_f0_time = 0;
    double last_f0_factor = 0;
};
inline RuleGlobals<IntonationState> inton;

// A point in the phone after the mark, or in the whole acoustic nucleus if that is a vowel; `position` runs
// from 0 to 1. A point that is not later than the last one is dropped.
void insert_f0_target(Mark anchor, double position, double factor);

// The accent rules

void prenuclear_points();
void no_accent_points();
void nuclear_accent_points();
void downstep();

// Guessed from the spelling, since the phrase's later words have no phones yet.
int phrase_syllable_count(Mark from, Mark to);

// Adds the syllables that the letters between the marks seem to have.
void letter_pattern_test(int& count, Mark from, Mark to);

}  // namespace tavorin::timing
