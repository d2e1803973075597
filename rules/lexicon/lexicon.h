// Lexicon and morphology: finds a word, or its parts, in the lexicons.
//
// `from` and `to` are the word's marks. `left` and `right` bound the part still to be analysed, and move
// inwards as affixes are cut off.
#pragma once

#include <string_view>

#include "rules/shared/state.h"

namespace tavorin::lexicon {

// What the analysis of one word has found.
struct Analysis {
    std::string_view
        word_stress_pattern;  // a digit for each syllable of the root: 1 primary, 2 secondary, 0 none
    int prefixes_stripped = 0;
    bool lexicon_entry_used = false;
    bool compound_found = false;
    bool stem_lookup_pending = false;
    bool stem_found = false;          // a stem has been accepted: nothing more is cut
    bool suffix_stress_flag = false;  // a suffix that takes the stress was cut: "employee", "Japanese"
    bool roots5_variant_flag =
        true;  // the firms' flagged entry is read: set at every reset, cleared by nothing
};
inline RuleGlobals<Analysis> analysis;

// The verdict of the last context test on a homograph.
enum class ContextReading : std::int16_t { none = 0, noun = 1, verb = 2, adj = 3 };
struct ContextVerdict {
    ContextReading context_reading = ContextReading::none;
};
inline RuleGlobals<ContextVerdict> verdict;

// Leaves the word under morphs, and phones over those that a lexicon knows.
void lexical_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);

}  // namespace tavorin::lexicon
