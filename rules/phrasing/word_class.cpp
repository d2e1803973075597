#include "rules/phrasing/steps.h"
#include "rules/shared/words.h"

namespace tavorin::phrasing {

void word_class() {
    using enum Category;
    const Mark left = bounds.span_left, right = bounds.span_right;
    for (const Word w : word.between(left, right)) {
        wc_contractions(w);
        if (w.is(undef) && !wc_function_words(w)) wc_lexical(w);
    }
    if (words_adjacent(left, right) == 1) return;

    for (state.wc_pass = 1; state.wc_pass <= wc_pass_count; ++state.wc_pass) {
        for (const Word w : word.between(left, right)) {
            if (state.wc_pass == 1 && to_word_rule(w)) {
            } else if (w.is(function_word & undef)) {
                wc_aux_modal(w);
            } else if (!w.is(function_word, noun, verb, adj, adv)) {
                wc_noun_verb_adj(w);
            }
            wc_pronoun_det(w);
        }
    }
}

}  // namespace tavorin::phrasing
