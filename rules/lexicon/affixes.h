// The roots of the lexicons by their spelling, and the spelling tests that the affix rules share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/notation/lexicon.h"

namespace tavorin::lexicon {

// A root of the lexicons, by its spelling.
std::optional<Entry> find_root(std::string_view spelling);

// The vowels of an entry's first reading: how many, which of them its stress pattern makes primary, that
// vowel, and the phone after it.
struct StressedVowel {
    int count = 0, stressed = -1;
    PhoneName vowel = PhoneName::GAP, next = PhoneName::GAP;
};
StressedVowel stressed_vowel(const Entry& entry);

// The parts of a compound are words. The first is one syllable ("rail", "foot"), shaped like a noun
// ("pocket", "finger"), a listed first part ("handi") or a word a lexicon knows ("country"): not "runa"
// of "runaway" or "brideg" of "bridegroom". The second ends compounds, or a lexicon knows it, or it is a
// syllable after a listed first part. A word of three letters or fewer counts only from the lists, since
// it is too often the end of another word: "son" of "season", "age" of "message".
bool compound_first_part(std::string_view part);
bool compound_second_part(std::string_view first, std::string_view part);

// The consonants that begin the letters can begin an English stem, and a vowel or y follows them: the
// "str" of "restructure", the "th" of "rethink"; not the "ct" of "react" nor the "tl" of "atlas".
bool stem_onset_check(std::string_view letters);

// The American form of a British spelling: colour -> color, favourite -> favorite.
std::string american_spelling(std::string_view root);

// Whether the last letters of a stem match a pattern: letters, [set], [^set], V for a vowel letter, C
// for any other letter and . for any letter, with | between alternatives: "[aeo]V[^csvz]|ia[^t]".
bool ends_as(std::string_view stem, std::string_view pattern);

// Whether a stem has lost a final silent e before a suffix: "hop" of "hoping", "plac" of "placed".
bool silent_e_dropped(std::string_view stem);

}  // namespace tavorin::lexicon
