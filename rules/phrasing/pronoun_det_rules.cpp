// The second word-class pass for pronouns, possessives and the auxiliaries written onto a word.
#include "rules/phrasing/context_tests.h"

namespace tavorin::phrasing {
namespace {

using enum Category;

// "John's car", "a moment's thought", "his car"; "it is his".
Rule possessive_rule(Word w) {
    if (!last_pass()) return fail;
    if (w.is(Subcat::be_poss)) {
        if ((!noun_phrase_follows(w) || w[+1].is(Subcat::ing, Subcat::ed)) && !(after_determiner(w) && w[+1]))
            return fail;
        if (w.is(undef)) w.set(noun);
        w.set(Subcat::poss);
        return ok;
    }
    if (noun_phrase_follows(w)) return w.set(det, Subcat::poss), ok;
    w.set(pro, Subcat::nomposs);
    mark_nonfunct(w);
    set_word_stress(w, 1);
    return ok;
}

// "John's here", "it's gone": the 's of "is".
Rule contracted_aux_rule(Word w) {
    if (!w.is(Subcat::be_poss) || !last_pass()) return fail;
    if (possessive_rule(w)) return ok;
    w.set(Contrac::auxil, Subcat::be, Number::sg);
    return ok;
}

// "her book", "her many friends", "saw her"; "gave her a book" gives to her.
Rule possessive_det_rule(Word w) {
    if (!w.is(Subcat::obj_poss) || !last_pass()) return fail;
    const Word n = w[+1];
    const bool to_her =
        w[-1].in(List::ditransitive_verbs) && n.is(det, Subcat::num, quant) && !n.in(List::quant_adjs);
    if (!to_her && (n.in(List::quant_adjs) || noun_phrase_follows(w))) return w.set(det, Subcat::poss), ok;
    w.set(pro, Subcat::obj, Number::sg);
    return ok;
}

// "I'd seen", "you'd better go" have; "I'd go" would; "where'd you go" did.
Rule modal_does_rule(Word w) {
    if (!w.is(Subcat::hav_modal)) return fail;
    Word n = w[+1];
    while (n.is(not_) || n.spelled("never", "just", "already", "really", "always", "rather")) n = n[+1];
    if (w.is(wh) && n.is(Subcat::subj, Subcat::subj_obj, there)) return w.set(Subcat::does), ok;
    w.set(n.is(Subcat::ed) || n.spelled("been", "better", "had", "got") ? Subcat::hav : Subcat::modal);
    return ok;
}

// "you know", "before it rains", "and it was": "you" and "it" before their verb are its subject;
// "I saw you go", "for it is" and "can you" keep both readings. "until they were": a subject makes the
// word before it a conjunction.
Rule subject_pronoun_rule(Word w) {
    if (!w.is(Subcat::subj_obj, Subcat::subj) || !last_pass()) return fail;
    const Word p = w[-1], n = w[+1];
    const bool verb_follows = (n.is(aux, verb) && !n.is(Subcat::foreign) && !n.is(Subcat::ing)) ||
                              n.is(Subcat::modal, Subcat::does);
    if (!verb_follows || p.is(verb, aux) || (p.is(prep) && !p.in(List::preps_or_conjs))) return fail;
    w.set(Subcat::subj);
    // "until it was", "before you go": the word that the clause follows joins it
    if (p.is(prep) && !p.spelled("for", "like", "but")) p.set(conj, Subcat::subord);
    return ok;
}

// "no buts", "there is a but": a conjunction named as a word.
Rule coord_noun_rule(Word w) {
    if (!w.is(conj) || !w.is(Subcat::coord, Subcat::subord) || !last_pass()) return fail;
    const Word p = w[-1], n = w[+1];
    if (!p.is(det, quant) || p.is(Subcat::foreign) || p.spelled("either", "neither", "both")) return fail;
    if (n.is(det, dem, pro, pro2, noun, adj, undef, noun_adj, Subcat::num)) return fail;
    content(w, noun, Number::sg);
    return ok;
}

// "there is but one", "he was but a child", "I have but one life": after be or have, before what it counts,
// "but" means "only".
Rule only_but_rule(Word w) {
    if (!w.spelled("but") || !w.is(conj) || !last_pass()) return fail;
    const Word p = w[-1], n = w[+1];
    if (!p.is(Subcat::be, Subcat::hav) || p.is(Contrac::negat)) return fail;
    if (!n.is(Subcat::num, Subcat::one, Subcat::indef) && !n.spelled("one", "a", "few", "little"))
        return fail;
    w.set(adv, Subcat::non);
    return ok;
}

// "fling", "sting": no participle without a vowel before its -ing.
Rule non_subcat_rule(Word w) {
    if (!w.is(Subcat::ing) || !last_pass()) return fail;
    Mark stem_end;
    if (!inp.before(w.right(), at(stem_end) >> "ing")) return fail;
    if (inp.contains(w.left(), stem_end, vowel_letter | 'y')) return fail;
    w.set(Subcat::non);
    return ok;
}

}  // namespace

Rule wc_pronoun_det(Word w) {
    if (contracted_aux_rule(w)) return ok;
    if (w.spelled("his") && w.is(Subcat::poss_nom)) return possessive_rule(w);
    for (const auto rule : {possessive_det_rule, modal_does_rule, subject_pronoun_rule, coord_noun_rule,
                            only_but_rule, non_subcat_rule})
        if (rule(w)) return ok;
    return fail;
}

}  // namespace tavorin::phrasing
