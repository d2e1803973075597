// Call points of the recognisers for numbers, abbreviations and symbols. Each fails until it is built.
#include "rules/textnorm/recognisers.h"

namespace tavorin::textnorm {

Rule extension_recogniser(Mark) { return fail; }
Rule host_word_recogniser(Mark) { return fail; }
Rule spelling_recogniser(Mark, Out<Mark>) { return fail; }
Rule phonetic_input_opener(Mark, Out<Mark>) { return fail; }
Rule initial_apostrophe_recogniser(Mark, Out<Mark>) { return fail; }
Rule digit_recogniser(Mark, Out<Mark>) { return fail; }
Rule per_unit_recogniser(Mark, Out<Mark>) { return fail; }
Rule context_mark_recogniser(Mark, Out<Mark>) { return fail; }
Rule spelled_char_recogniser(Mark, Out<Mark>) { return fail; }
Rule symbol_run_recogniser(Mark, Out<Mark>) { return fail; }
Rule slash_run_speller(Mark, Out<Mark>) { return fail; }
Rule spell_to_separator_spelled(Mark, Out<Mark>) { return fail; }
Rule spell_characters(Mark, Mark) { return fail; }
Rule number_punctuation(Mark, InOut<Mark>) { return fail; }
Rule telephone_number(Mark, Out<Mark>) { return fail; }
Rule digit_strings(Mark, Out<Mark>, Currency) { return fail; }
Rule abbreviations(Mark, InOut<Mark>) { return fail; }
Rule acronyms(Mark, Mark) { return fail; }
Rule apostrophe_s_rules(Mark, InOut<Mark>, Out<Mark>) { return fail; }
Rule apostrophe_s_test(Mark, Out<Mark>) { return fail; }
Rule joined_letter_run(Mark, InOut<Mark>) { return fail; }
Rule accented_letters(Mark, Mark) { return fail; }

}  // namespace tavorin::textnorm
