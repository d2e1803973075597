// Call points of the word-class and break rules. Each fails until it is built.
#include "rules/phrasing/steps.h"

namespace tavorin::phrasing {

Rule wc_contractions(Word) { return fail; }
Rule wc_function_words(Word) { return fail; }
Rule wc_lexical(Word) { return fail; }
Rule wc_aux_modal(Word) { return fail; }
Rule wc_noun_verb_adj(Word) { return fail; }
Rule wc_pronoun_det(Word) { return fail; }
bool brk_skip_test(Word) { return false; }
Rule brk_rule_short(Word, Out<int>) { return fail; }
Rule brk_rules(Word, Out<int>) { return fail; }

}  // namespace tavorin::phrasing
