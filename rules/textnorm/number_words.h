// The words of numbers, and the steps that the number readers share.
#pragma once

#include <string>
#include <string_view>

#include "rules/textnorm/recognisers.h"

namespace tavorin::textnorm {

// "42" -> "forty two". Digits only, at most fifteen; a leading zero is not read.
std::string cardinal_words(std::string_view digits);

// "forty two" -> "forty second"
std::string ordinal_words(std::string_view cardinal);

// "ninety" -> "nineties", "six" -> "sixes"
std::string plural_words(std::string_view cardinal);

// Two digits as a pair of a year or a clock: "05" -> "oh five", "45" -> "forty five", "00" -> "hundred".
std::string pair_words(std::string_view two_digits);

// A year of four digits: "1999" -> "nineteen ninety nine", "2005" -> "two thousand five".
std::string year_words(std::string_view four_digits);

// The digits of the stretch, without group separators.
std::string digits_between(Mark from, Mark to);

// Replaces the stretch by the words, with a blank before them unless one stands there.
void say(Mark from, Mark to, std::string_view words);

// Says each character of the stretch by its name, as a run of digits in a telephone number is said.
void say_digit_by_digit(Mark from, Mark to);

// A short pause in the number, of so many milliseconds, left of the mark.
void insert_pause(Mark position, Milliseconds length);

constexpr Milliseconds digit_group_pause = 25;

// The ordinal suffix that follows a number: 1st, 22nd, 4TH.
Rule ordinal_suffix(Mark position, Out<Mark> end);

// Number readers (numbers.cpp, dates.cpp, digit_patterns.cpp, amounts.cpp).
Rule numbers(Mark from, Out<Mark> to);
Rule read_cardinal(Mark from, Out<Mark> to);
Rule numeric_date(Mark from, Out<Mark> to);
Rule month_name_date(Mark from, Out<Mark> to);
Rule clock_time(Mark from, Out<Mark> to);
Rule four_digit_year(Mark from, Out<Mark> to);
Rule three_two_four_number(Mark from, Out<Mark> to);
Rule fraction_reader(Mark position, Out<Mark> to);
Rule number_follows(Mark position, Out<Mark> end);

// Context tests (context.cpp).
Rule prev_word_span(Mark position, Out<Mark> left, Out<Mark> right);
Rule prev_phrase_word(Mark position, Out<Mark> left, Out<Mark> right);
Rule next_word_span(Mark position, Out<Mark> left, Out<Mark> right);
Rule digits_after(Mark position, Out<Mark> end);
bool digit_follows(Mark position);
bool abbr_end_test(Mark position);
// A unit after the position is singular: "1 kg", "a kg", "per kg", but "21 kg".
bool abbr_count_context(Mark position);
bool repeat_char_test(Mark position);
void drop_phrase_mark(Mark position);
Rule number_mark_digits(Mark from, InOut<Mark> to);
void month_measure_context(Mark left, Mark right);

// The word before the mark is spelled so.
bool prev_word_is(Mark position, std::initializer_list<std::string_view> spellings);

}  // namespace tavorin::textnorm
