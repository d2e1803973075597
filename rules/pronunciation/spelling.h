// Words as strings of letters and phones, before they go into the chart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/notation/notation.h"

namespace tavorin::pronunciation {

struct Sound {
    PhoneName name;
    int letter = 0;  // the index of the first letter that it comes from
    bool syllabic = false;
    int stress = 0;            // of a vowel: 1 primary, 2 secondary, 0 none
    bool doubled = false;      // written double, as in "progressive": it makes the syllable before heavy
    bool begins_stem = false;  // the first sound of a stem after a prefix: the t of "co-tenant"

    bool vowel() const;
};
using Sounds = std::vector<Sound>;

// Whether the spelling shows a word borrowed from a language whose letters English speakers read by their
// own values (Kowalski, Puccini, Lopez, Khrushchev), and whether it is romanised Japanese (Hiroshima,
// Yamamoto). The rules "in loans" hold for both, and those "in japanese" for the second before them.
enum class Borrowing { none, loan, japanese };
Borrowing looks_borrowed(std::string_view letters);

// The sounds of a stretch of lower-case letters, by the rules of data/spelling_rules.txt. Letters that no
// rule covers are silent.
Sounds spell_out(std::string_view letters);

// Gives every vowel of a root its stress, from its spelling and its syllables' weight. `letters` are those
// that the sounds come from.
void assign_stress(std::string_view letters, Sounds& sounds);

// Applies a pattern of digits, one for each vowel; the vowels beyond it are unstressed.
void apply_stress_pattern(std::string_view pattern, Sounds& sounds);

// The vowels of unstressed syllables weaken: "about" has a schwa, "doctor" an r-coloured one. `letters`,
// where given, are those that the sounds come from.
void reduce_vowels(Sounds& sounds, std::string_view letters = {});

// After t or d the schwa of a last syllable goes into its n: "button", "sudden", "certain".
void make_syllabic_n(Sounds& sounds);

// t before a syllabic n closes with the glottis: "button", "mountain", "certain".
void glottalise(Sounds& sounds);

// Makes sure of a vowel and a primary stress.
void ensure_stressed_vowel(Sounds& sounds);

}  // namespace tavorin::pronunciation
