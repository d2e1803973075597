// Small operations on the characters and phones of the chart.
#pragma once

#include "rules/notation/notation.h"

namespace tavorin {

constexpr std::string_view phonetic_input_marker = "`[";

Rule is_digit_char(Char c, Out<int> value);

// The mark so many characters on, or none if the text ends first.
Mark inp_pointer_step(Mark from, int count);

// How many characters lie between the marks; fails unless `to` is reached going right from `from`.
Rule inp_span_scan(Mark from, Mark to, Out<int> count);

// Delete a stretch and close the stream over it: `from` leaves the stream.
void delete_inp_span(Mark from, Mark to);
void delete_phone_span(Mark from, Mark to);

// Puts a blank right of the mark, unless one or the end of the text is already beside it.
// Gives the mark at which the text goes on.
Mark insert_char_pair(Mark at);

// Both stretches have the same characters.
bool spelling_compare(Mark a, Mark a_end, Mark b, Mark b_end);

// Folds capitals to small letters, which keep `letcase` upper.
void letcase_rules(Mark from, Mark to);

}  // namespace tavorin
