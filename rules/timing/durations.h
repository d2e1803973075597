// The duration rules, and how their numbers are fitted on `Ms`.
#pragma once

#include <optional>
#include <vector>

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

// What the duration rules decide for one nucleus, and what they read of it.
struct NucleusTiming {
    explicit NucleusTiming(Nucleus timed);

    // `limit` is a floor for a factor below 1, else a ceiling.
    void scale_duration(double factor, Milliseconds limit);

    // The nucleus's phones are exactly these, or begin or end with them.
    bool is(std::initializer_list<PhoneSet> names) const;
    bool begins(std::initializer_list<PhoneSet> names) const;
    bool ends(std::initializer_list<PhoneSet> names) const;
    int size() const { return static_cast<int>(phones.size()); }
    Phone first() const { return phones.empty() ? Phone() : phones.front(); }
    Phone last() const { return phones.empty() ? Phone() : phones.back(); }

    Mark nucleus_left, nucleus_right;
    Mark anuc_left, anuc_right;
    Mark word_left, word_right;
    std::vector<Phone> phones;
    Phone before, after;  // the phones either side of the nucleus
    Word w;
    Syllable syl;  // the nucleus's syllable

    double base_dur_slot = 0;  // ms, of the whole acoustic nucleus

    // For the transitions into the nucleus, inside it and out of it.
    std::optional<double> pre_anuc_factor, nucleus_phone_factor, post_anuc_factor;

    // The limit of the lengthening; and the times of an r, l, y or w in the nucleus, where the rules set
    // them.
    Milliseconds lengthening_cap = 500;
    std::optional<Milliseconds> r_ms, l_ms, y_ms, w_ms;
    bool stressed_lengthening_done = false;
};

void duration_factors(Mark from, Mark to);

// Base durations
void vowel_base_duration(NucleusTiming& n);
void base_duration(NucleusTiming& n);

// Times the phones of the nucleus that follow its vowel.
void vowel_ms_marks(const NucleusTiming& timing);

// Gives the vowel the time that is left of `base_dur_slot`.
void combine_durations(const NucleusTiming& timing);

// A word's syllables with primary stress. Without one, `first` is a secondary or else the first syllable.
struct PrimarySyllables {
    Syllable first, second;
};
PrimarySyllables find_primary_syllables(Word w);

// Over marks only, from the mark in that direction, a mark of the stream is reached.
bool boundary_at(Mark from, Direction side, StreamId s);

// The phone that begins at the nearest mark of `phone` at or after the mark.
inline Phone phone_from(Mark mark) { return phone.after(phone.snap_right(mark)); }

}  // namespace tavorin::timing
