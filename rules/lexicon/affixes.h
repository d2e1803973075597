// Inflections and level suffixes cut from a spelling, so that the root is looked up or sounded out alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/notation/lexicon.h"

namespace tavorin::lexicon {

// Suffixes whose sound does not depend on the root, apart from the voicing of -s and -ed.
enum class Suffix {
    s,
    ed,
    ing,
    ly,
    ness,
    less,
    ment,
    ful,
    er,
    est,
    y,
    ship,
    hood,
    al,
    will,
    would,
    have,
    are,
    not_
};  // the clitics 'll, 'd, 've, 're, n't

struct Parse {
    std::string root;              // with its e restored, its doubled consonant single, its y back
    std::vector<Suffix> suffixes;  // in spoken order
    std::optional<Entry> entry;    // the root's lexicon entry, if it has one
};

// A root of the lexicons, by its spelling.
std::optional<Entry> find_root(std::string_view spelling);

// The vowels of an entry's first reading: how many, which of them its stress pattern makes primary, that
// vowel, and the phone after it.
struct StressedVowel {
    int count = 0, stressed = -1;
    PhoneName vowel = PhoneName::GAP, next = PhoneName::GAP;
};
StressedVowel stressed_vowel(const Entry& entry);

struct Compound {
    std::string first, second;
    bool weak_second;  // -man and -men keep no stress: fireman, chairmen
};

// The parts of a compound are words. The first is one syllable ("rail", "foot"), shaped like a noun
// ("pocket", "finger"), a listed first part ("handi") or a word a lexicon knows ("country"): not "runa"
// of "runaway" or "brideg" of "bridegroom". The second ends compounds, or a lexicon knows it, or it is a
// syllable after a listed first part. A word of three letters or fewer counts only from the lists, since
// it is too often the end of another word: "son" of "season", "age" of "message".
bool compound_first_part(std::string_view part);
bool compound_second_part(std::string_view first, std::string_view part);

// Two words written as one: "blackboard", "nightfall", "fireman". Words that begin with under- or over-
// are left whole, since their stress follows the prefix.
std::optional<Compound> split_compound(std::string_view word);

// The American form of a British spelling: colour -> color, favourite -> favorite.
std::string american_spelling(std::string_view root);

// Whether a stem has lost a final silent e before a suffix: "hop" of "hoping", "plac" of "placed".
bool silent_e_dropped(std::string_view stem);

// Cuts at most three suffixes: "hopefully" is hope + ful + ly, "stopped" stop + ed.
Parse cut_suffixes(std::string_view word);

}  // namespace tavorin::lexicon
