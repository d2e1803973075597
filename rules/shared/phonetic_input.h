// Phonetic input: a word written as its phones, `[h0x.l1o], from the text or from a user dictionary.
#pragma once

#include "rules/notation/notation.h"

namespace tavorin {

constexpr char phonetic_closer = ']';
constexpr char phonetic_separator = '.';  // between syllables; it makes no phone
constexpr char phonetic_quote = '"';      // "x" is the phone x, whatever x is

// The phone that a symbol of phonetic input stands for. N and M are the syllabic nasals.
struct PhoneSymbol {
    char symbol;
    PhoneName phone;
    bool syllabic = false;  // counts as a vowel
    bool default_dialect_only = false;
};
extern const std::span<const PhoneSymbol> phone_symbols;

// The whole value of a phone that phonetic input inserts.
PhoneValue phone_template(PhoneName name);

// Reads the phonetic input that starts with the two characters after `from`, and puts its phones between the
// characters' marks. `to` becomes the mark after the closing "]". Fails, inserting nothing, if the input is
// no word: a symbol that names no phone, a stress digit above 2, no vowel, or two vowels and no stress. From
// the text, the closing "]" must also end a word.
Rule phonetic_input(Mark from, InOut<Mark> to, bool from_user_dict);

// The stress that phonetic input gave the vowels between the marks, a digit a vowel: `[t0x.m1a.t0o] is "010".
// Valid until the next call.
std::string_view given_stress_pattern(Mark from, Mark to);

}  // namespace tavorin
