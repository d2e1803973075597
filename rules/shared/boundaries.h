// Where words and sentences end in the text.
#pragma once

#include "rules/shared/state.h"

namespace tavorin {

constexpr auto apostrophe = as_test('\'');
constexpr auto sentence_final_mark = chars(".:?!");
constexpr auto closing_mark = chars("'\")]\x94");
constexpr auto opening_mark = chars("'\"([\x93");

// Besides blanks and punctuation, these end a word: dashes, brackets, quotes, and the symbols of
// addresses, file names and formulas.
constexpr auto boundary_character =
    chars("-\x96\x97\xAD/\\()[]{}<>\"\x93\x94\xAB\xBB\x85*_&+=@#%|~^`\x95\x99\xA0\xA9\xAE\xB0\xB7\xA1\xBF");

// No character follows the mark: it is the end of the input received so far.
inline bool at_text_end(Mark mark) { return !inp.after(mark); }
constexpr auto text_end = no(any_char);

// A word may end at the mark.
bool punct_test(Mark mark);

// The characters before the mark may end a sentence; if so it becomes `break_ptr`.
bool boundary_char_test(Mark mark);

// The stretch stands alone in quotes or parentheses.
bool char_group_test(Mark from, Mark to);

// The mark lies just inside an opening quote or bracket, or only such marks part it from a blank.
bool open_context_test(Mark mark);

// No word of the present phrase lies before the mark.
inline bool at_phrase_start(Mark mark) { return inton_phr.has(word.snap_left(mark)); }

// Closes the sentence at the last word before the mark.
void sentence_bounds(Mark mark);

}  // namespace tavorin
