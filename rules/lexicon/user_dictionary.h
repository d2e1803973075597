// The checks that a translation from the host's user dictionary must pass. Letter runs use them too.
#pragma once

#include "rules/notation/notation.h"

namespace tavorin::lexicon {

// The characters can be read as a word: letters, one of them a vowel letter or y, and not y over and over.
Rule user_dict_check(Mark left, Mark right);

// Puts the word's own spelling back, reports it on "errorout" and sets status -11.
void user_dict_reject(Mark left, Mark right, int volume);

}  // namespace tavorin::lexicon
