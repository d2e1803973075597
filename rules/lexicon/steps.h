// The steps of lexical analysis.
#pragma once

#include "rules/lexicon/lexicon.h"
#include "rules/notation/lexicon.h"

namespace tavorin::lexicon {

// lexical_analysis.cpp

Rule lookup_word(Mark left, InOut<Mark> right, Mark from, Mark to);
Rule lookup_root_lexicons(Mark left, Mark right, Mark from, Mark to);
// A root lexicon other than those of names, or the word lexicon, holds the letters; nothing is written.
bool known_common_word(Mark left, Mark right);

// The letters have the shape of one English syllable.
bool vowel_letter_tests(Mark left, Mark right);

// lexicons.cpp

// Gives the stretch the phones of its entry, and the word its stress and fields.
Rule apply_lexicon(Lexicon lexicon, Mark left, Mark right, Mark from, Mark to);
Rule english_words_lexicon(Mark from, Mark right);

// Puts a root morph over a stretch that a lexicon has pronounced.
void mark_dictionary_root(Mark left, Mark right);

// Gives the vowels of the stretch the stress of a pattern, a digit for each: "20" for "over".
void give_stress(Mark left, Mark right, std::string_view pattern);

// The host's dictionary

Rule user_dict_rule(Mark left, InOut<Mark> right);

// Affixes and compounds

Rule plural_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);
Rule prefix_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);
Rule suffix_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);
Rule lexical_prefix_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);
Rule split_compound(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);
Rule split_initial_compound(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to);

// plurals.cpp

// The stem's last letters before the s are no plural ending: "James", "Athens", "series".
Rule plural_exception(Mark left, Mark right);
// Puts a suffix morph over the ending right..end, with its phones, and a root morph over a stem of one.
void plural_ending(Mark left, Mark right, Mark end);

// suffixes.cpp

// The stem has lost a final silent e before its suffix: "hop" of "hoping", "hous" of "houses".
bool restores_silent_e(Mark left, Mark right);
// Gives a cut suffix its phones; with n = 1 only asks whether the suffix is known.
Rule suffixes_lexicon(Mark left, Mark right, int n, Mark to);
// The stem is known, whole or from a lexicon: nothing more is cut from it.
Rule accept_stem(Mark left, Mark right);

// prefixes.cpp

Rule prefix_morph_step(Mark from, Mark start, InOut<Mark> stem, Mark right);
// The consonants at the mark can begin an English stem: "str" of "restructure", not "ct".
bool stem_onset_check(Mark stem);

// compounds.cpp

void split_at_mark(Mark from, Mark left, Mark right, Mark to, Mark split);

}  // namespace tavorin::lexicon
