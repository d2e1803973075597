// The steps of lexical analysis.
#pragma once

#include "rules/lexicon/lexicon.h"

namespace tavorin::lexicon {

// lexical_analysis.cpp

Rule lookup_word(Mark left, InOut<Mark> right, Mark from, Mark to);
Rule lookup_root_lexicons(Mark left, Mark right, Mark from, Mark to);

// The letters have the shape of one English syllable.
bool vowel_letter_tests(Mark left, Mark right);

// lexicons.cpp

// Gives the stretch the phones of its entry, and the word its stress and fields.
Rule apply_lexicon(Lexicon lexicon, Mark left, Mark right, Mark from, Mark to);
Rule english_words_lexicon(Mark from, Mark right);

// Puts a root morph over a stretch that a lexicon has pronounced.
void mark_dictionary_root(Mark left, Mark right);

// The host's dictionary

Rule user_dict_rule(Mark left, InOut<Mark> right);

// Affixes and compounds

Rule plural_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);
Rule prefix_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);
Rule suffix_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);
Rule lexical_prefix_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);
Rule split_compound(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);
Rule split_initial_compound(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);

}  // namespace tavorin::lexicon
