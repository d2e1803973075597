// The duration rules, and how their numbers are fitted on `Ms`.
#pragma once

#include <optional>

#include "rules/shared/state.h"

namespace tavorin::timing {

struct LayoutState {
    bool anuc_carry = false;  // the next acoustic nucleus starts where the last one ended
};
inline RuleGlobals<LayoutState> layout;

// Transitions

// The length of the transition after the phone.
Rule transition_rules(Phone before, Out<Milliseconds> length);
Milliseconds default_transition_dur(Phone after);

// Consonants

void consonant_duration(Mark from, Mark to);
void place_on_ms(Phone p, double length, Milliseconds second_part_dur);

// Nuclei

// What the duration rules decide for one nucleus.
struct NucleusTiming {
    explicit NucleusTiming(Nucleus timed);

    // `limit` is a floor for a factor below 1, else a ceiling.
    void scale_duration(double factor, Milliseconds limit);

    Mark nucleus_left, nucleus_right;
    Mark anuc_left, anuc_right;
    double base_dur_slot = 0;  // ms, of the whole acoustic nucleus

    // For the transitions into the nucleus, inside it and out of it.
    std::optional<double> pre_anuc_factor, nucleus_phone_factor, post_anuc_factor;
};

void duration_factors(Mark from, Mark to);

// Times the phones of the nucleus that follow its vowel.
void vowel_ms_marks(const NucleusTiming& timing);

// Gives the vowel the time that is left of `base_dur_slot`.
void combine_durations(const NucleusTiming& timing);

// A word's syllables with primary stress. Without one, `first` is a secondary or else the first syllable.
struct PrimarySyllables {
    Syllable first, second;
};
PrimarySyllables find_primary_syllables(Word w);

}  // namespace tavorin::timing
