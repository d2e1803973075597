// The steps of prosody_span. They act on the words between `span_left` and `span_right`.
#pragma once

#include "rules/shared/state.h"

namespace tavorin::phrasing {

constexpr int wc_pass_count = 2;

struct PhrasingState {
    int wc_pass = 0;  // the round of the context rules, from 1
    int phrase_count = 0;
};
inline RuleGlobals<PhrasingState> state;

// Word classes

void word_class();

// First each word is classed by itself, ...
Rule wc_contractions(Word w);
Rule wc_function_words(Word w);
Rule wc_lexical(Word w);

// The end of the word's letters before a clitic: "we" of "we'll", "John" of "John's". Unset if an
// apostrophe form is not one of ours.
Mark host_end(Word w);

// ... then by its neighbours.
Rule to_word_rule(Word w);
Rule wc_aux_modal(Word w);
bool number_range_test(Word w);
Rule wc_noun_verb_adj(Word w);
Rule wc_pronoun_det(Word w);

// Phrases

void phrasing();
void phrase_build(Mark to);

// Makes one phrase of the words between the marks, with its pause after it.
void insert_phrase(Mark left, Mark right, PhraseValue value, Milliseconds pause);

// Cuts a long stretch between two punctuation marks into phrases.
void break_and_cut(Mark from, Mark to);

// The strength, 1 to 4, of a possible break after the word.
bool brk_skip_test(Word w);
Rule brk_rule_short(Word w, Out<int> priority);
Rule brk_rules(Word w, Out<int> priority);

}  // namespace tavorin::phrasing
