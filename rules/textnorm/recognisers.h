// The recognisers, and what they share.
//
// A recogniser looks at the text after `from`. If it claims a stretch, it rewrites it in plain words, sets
// `token_kind`, and gives the stretch's end as `to`. The letter runs of the stretch then become words.
#pragma once

#include "rules/shared/boundaries.h"
#include "rules/shared/characters.h"
#include "rules/shared/gates.h"

namespace tavorin::textnorm {

enum class TokenKind {
    none = 0,
    letters = 1,
    spelled = 2,
    number = 3,
    per_unit = 4,
    punctuation = 10,  // this and the kinds after it make no word
    ellipsis = 12,
    dash = 13,
};

enum class LetterRun { none, word, single_letter, acronym };
// 1: "Dr." need not end the sentence; 2: "TX" takes the postal code after it; 3: "Inc." keeps the phrase
// going over the comma before it.
enum class AbbreviationContext { none, sentence_may_go_on, sentence_may_end, joins_phrase };
enum class NumberState {
    none = 0,
    clock_time = 1,
    date = 3,
    ordinal = 5,
    negative = 6,
    year_in_pairs = 8,
    telephone = 11,  // this and the states after it say digits one by one
    decimal = 12,
    code = 13,
    three_two_four = 14,
};
enum class Currency { none = 0, dollar = 1, pound = 4, euro = 7, yen = 10 };

// What has been learnt of the stretch in hand. It is made anew at each position.
struct StretchState {
    TokenKind token_kind = TokenKind::none;
    LetterRun last_letter_run = LetterRun::none;
    int run_length = 0;  // characters of the letter run in hand, as it was found
    AbbreviationContext abbrev_context_flag = AbbreviationContext::none;
    NumberState number_state = NumberState::none;
    int digit_count = 0;
    int digit_string_state = 0;  // 1 while the amount in hand is exactly one
    bool singular_flag = false;
    bool measure_context_flag = false;
    bool after_two_blanks = false;  // the text goes on after a line break or a wide gap
    bool glued_unit = false;        // 100m: the letters touch the number
    // The number ends in a teen word that keeps its last syllable stressed, so that "at 3:15 pm" and
    // "May 13" are not heard as fifty and thirtieth.
    bool closing_teen = false;
};
inline RuleGlobals<StretchState> stretch;

struct WalkState {
    TokenKind prev_token_kind = TokenKind::none;
    bool delayed_request = false;  // by a command: read the next word as it is written
    bool delayed_effect = false;
};
inline RuleGlobals<WalkState> walk;

// walk.cpp

// Spell the stretch's characters and part it from what follows.
void end_recogniser(Mark from, Mark to);
void end_recogniser_spelled(Mark from, Mark to);

// word_tokens.cpp

void kind_tokens(Mark from, Mark to);

// sentence_ends.cpp

// Inserts a blank left of the mark unless a word may end there.
void ensure_boundary(Mark mark);

// The punctuation after the mark ends a sentence.
bool sentence_initial_test(Mark mark);

// The letters between the marks are an entry of the list when written in small letters: "Com" as "com".
bool in_list_folded(List list, Mark from, Mark to);

// punctuation.cpp, marks.cpp

Rule punctuation_recogniser(Mark from, Out<Mark> to);
Rule prefixed_run_recogniser(Mark from, Out<Mark> to);
Rule digit_punct_recogniser(Mark from, Out<Mark> to);
Rule mark_run_recogniser(Mark from, Out<Mark> to);
Rule fallback_recogniser(Mark from, Out<Mark> to);

Mark skip_closers(Mark mark);

// (s)he, (re)start: letters in parentheses and the letters after them are one word. Gives the end of the
// letters in parentheses.
Mark letters_in_parentheses_join(Mark from);

// Ends the phrase at the mark, and gives the end of the blank inserted there if one was needed.
Mark close_with_boundary(Mark mark);

// letter_runs.cpp

Rule letter_run_recogniser(Mark from, Out<Mark> to);

// Numbers, abbreviations and symbols

Rule extension_recogniser(Mark from);
Rule host_word_recogniser(Mark from);
Rule spelling_recogniser(Mark from, Out<Mark> to);
Rule phonetic_input_opener(Mark from, Out<Mark> to);
Rule initial_apostrophe_recogniser(Mark from, Out<Mark> to);
Rule digit_recogniser(Mark from, Out<Mark> to);
Rule per_unit_recogniser(Mark from, Out<Mark> to);
Rule context_mark_recogniser(Mark from, Out<Mark> to);
Rule spelled_char_recogniser(Mark from, Out<Mark> to);
Rule symbol_run_recogniser(Mark from, Out<Mark> to);

Rule slash_run_speller(Mark from, Out<Mark> to);
Rule spell_to_separator(Mark from, Out<Mark> to);
Rule spell_to_separator_spelled(Mark from, Out<Mark> to);
Rule spell_to_break(Mark from, Out<Mark> to);
Rule spell_characters(Mark from, Mark to);
Rule number_punctuation(Mark from, InOut<Mark> to);
Rule telephone_number(Mark from, Out<Mark> to);
Rule digit_strings(Mark from, Out<Mark> to, Currency currency);
Rule abbreviations(Mark from, InOut<Mark> to);
Rule acronyms(Mark from, Mark to);
Rule apostrophe_s_rules(Mark from, InOut<Mark> to, Out<Mark> limit);
Rule apostrophe_s_test(Mark from, Out<Mark> to);
Rule joined_letter_run(Mark from, InOut<Mark> to);
Rule accented_letters(Mark from, Mark to);

// Says the letters between `from` and `letters_end` by their names as one word, the last name stressed:
// "F B I"; full stops between them are passed over: "F.B.I". What follows up to `end` is an ending -s or 's:
// "CPUs", "the FBI's". Fails, changing nothing,
// while a command asks for spelling, or when no boundary follows.
Rule spell_initialism(Mark from, Mark letters_end, Mark end);

// The letters have a vowel and a consonant, and could begin and end an English word: "base", "glib".
bool sounds_english(Mark from, Mark to);

// A short run of small letters that begins or ends with consonants that no English word begins or ends
// with is letters: "dna", "ibm".
bool small_initialism_test(Mark from, Mark to);

// Commands and the host's dictionaries

Rule annotation_reader(Mark from, Out<Mark> to);
Rule user_dict_run_rule(Mark from, Mark to);

}  // namespace tavorin::textnorm
