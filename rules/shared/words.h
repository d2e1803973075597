// Marking words as stressed or weak. A word whose stress the text itself has fixed refuses.
#pragma once

#include <cstdint>

#include "rules/notation/notation.h"

namespace tavorin {

constexpr auto stress_annotated = Annot::str | Annot::str_acc;
constexpr auto function_word = as_test(Function::funct);
constexpr auto content_word = as_test(Function::not_funct);

// Each acts on the words between two marks, or on one word, and asks only the first whether it may.

// A stressed word stops being a function word.
Rule set_word_stress(Mark from, Mark to, int level);
Rule mark_funct(Mark from, Mark to);
Rule clear_word_function(Mark from, Mark to);

// An unstressed content word.
void mark_nonfunct(Mark from, Mark to);

// A word with a given accent counts as having a given stress too.
Rule add_stress_annotation(Mark from, Mark to);

inline Rule set_word_stress(Word w, int level) { return set_word_stress(w.left(), w.right(), level); }
inline Rule mark_funct(Word w) { return mark_funct(w.left(), w.right()); }
inline Rule clear_word_function(Word w) { return clear_word_function(w.left(), w.right()); }
inline void mark_nonfunct(Word w) { mark_nonfunct(w.left(), w.right()); }

bool span_unannotated(Mark from, Mark to);

// The size of a 16-bit difference; the most negative value has none and stays as it is.
constexpr std::int16_t abs_value(std::int16_t value) {
    return value < 0 && value != INT16_MIN ? static_cast<std::int16_t>(-value) : value;
}

// How many words lie between the marks; 0 unless both are marks of `word`, in this order.
int words_adjacent(Mark from, Mark to);

// "twenty", "n", "dozen": a number word, or a letter that stands for a number.
bool number_word_test(Word w);

// "the very old", "a big": a determiner with its modifiers starts at the word.
bool det_adj_seq_test(Word w);

// A capital and a small letter follow, and no sentence or quotation begins here to explain the capital.
bool capitalised_word(Mark at);

}  // namespace tavorin
