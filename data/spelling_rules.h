// The letter-to-sound rules of data/spelling_rules.txt, as tools/compile_spelling_rules lays them out:
// constant tables of small numbers, with no addresses for the loader to fill in.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tavorin {

// One sign of a context: a letter, a class of letters or the word's edge (no letters), perhaps repeated.
struct SpellingSign {
    enum Flag : std::uint8_t { repeated = 1, stem_onset = 2 };  // stem onset: O, consonants that begin a stem
    std::uint16_t letters;                                      // the letters it accepts, in `spelling_text`
    std::uint8_t length;
    std::uint8_t flags;
};

// LETTERS -> PHONES / LEFT _ RIGHT. The phones are PhoneName codes, one byte each. The left context's signs
// run leftwards from the letters, the right one's rightwards. The places come first and the lengths after
// them, so that a rule takes twelve bytes with no padding.
struct SpellingRule {
    std::uint16_t letters;
    std::uint16_t phones;
    std::uint16_t left;
    std::uint16_t right;
    std::uint8_t letters_length;
    std::uint8_t phones_length;
    std::uint8_t left_length;
    std::uint8_t right_length;
};
static_assert(sizeof(SpellingRule) == 12);

// The rules whose letters begin with `first`, in the order of the file.
std::span<const SpellingRule> spelling_rules_for(char first);
// Those that hold only in a word that looks borrowed ("in loans"), or only in one spelt as Japanese is
// romanised ("in japanese"), in the order of the file.
std::span<const SpellingRule> loan_spelling_rules_for(char first, bool japanese);
std::string_view spelling_text(std::uint16_t place, std::uint8_t length);
std::span<const SpellingSign> spelling_signs(std::uint16_t first, std::uint8_t count);

}  // namespace tavorin
