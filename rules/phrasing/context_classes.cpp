// The second word-class pass: what the neighbours make of a word that has more than one class.
#include "rules/phrasing/steps.h"
#include "rules/shared/words.h"

namespace tavorin::phrasing {
namespace {

using enum Category;

bool last_pass() { return state.wc_pass == wc_pass_count; }

// A word that a determiner may stand before: "the RECORD", "a tin CAN".
bool after_determiner(Word w) {
    if (w[-1].is(Subcat::very) && w[-2].is(det)) return true;  // "the very top"
    return w[-1].is(det, dem, quant, adj, Subcat::poss, Subcat::poss_nom, Subcat::obj_poss, Subcat::ord);
}

// A word that opens a verb phrase after it: "to RECORD", "I CAN", "they NEED".
bool after_verb_opener(Word w) {
    const Word p = w[-1];
    return p.is(Subcat::inf, Subcat::modal, Subcat::does, Subcat::subj, not_, Contrac::negat) ||
           (p.is(Subcat::subj_obj) && !p[-1].is(verb, prep));
}

// The start of a noun phrase: "that BOOK", "her OLD car".
bool noun_phrase_follows(Word w) {
    const Word n = w[+1];
    return n.is(noun, adj, noun_adj, other, quant, Subcat::num, Subcat::ord) ||
           (n.is(undef) && !n.is(Subcat::ing, Subcat::ed) && !n[+1].is(det, dem, Subcat::poss));
}

// A word that may stand as a verb's subject, after "that" the conjunction: "I know that HE came".
bool clause_follows(Word w) {
    const Word n = w[+1];
    return n.is(Subcat::subj, Subcat::subj_obj, det, dem, quant, there, Subcat::poss, Subcat::proper, pro2,
                Subcat::subord) ||
           n.spelled("that", "this", "these", "those", "a") || (n.is(noun) && n[+1].is(aux, verb));
}

bool copula_like(Word w) { return w.in(List::copula_verbs); }

void content(Word w, Category category, Number number = Number::nonapp) {
    mark_nonfunct(w);
    w.set(category, Reduction::not_reduce);
    if (number != Number::nonapp) w.set(number);
    set_word_stress(w, 1);
}

void weak(Word w, Category category, Subcat subcat) { w.set(category, subcat, Reduction::reduce); }

// "a book"; "a priori" stays foreign.
Rule indef_article_rule(Word w) {
    if (w[+1].in(List::foreign_a_words)) return w.set(Subcat::foreign), ok;
    w.set(det, Subcat::indef, Number::sg, Reduction::reduce);
    return ok;
}

// "I am here"; "at ten am" is the time of day.
Rule be_form_rule_a(Word w) {
    if (w[-1].is(Subcat::num)) return content(w, noun, Number::sg), ok;
    w.set(aux, Subcat::be, Number::sg, Reduction::reduce);
    return ok;
}

// "a human BEING"; "being late".
Rule be_form_rule_b(Word w) {
    if (w[-1].is(det, adj)) return content(w, noun, Number::sg), ok;
    weak(w, aux, Subcat::be);
    return ok;
}

// "a tin CAN", "the can"; "I can go". "will", "must", "might" and "do" go the same way.
Rule modal_noun_rule(Word w, Subcat subcat) {
    if (after_determiner(w) && !w[-1].is(Subcat::subj)) return content(w, noun, Number::sg), ok;
    weak(w, aux, subcat);
    return ok;
}

// "they NEED it", "no need"; "need" as a verb is a content word.
Rule verb_noun_rule_a(Word w) {
    content(w, after_determiner(w) ? noun : verb, Number::sg);
    return ok;
}

// "I like it", "would like"; "like a bird".
Rule like_word_rule(Word w) {
    if (after_verb_opener(w) || w[-1].is(adv, Subcat::subj_obj)) return content(w, verb), ok;
    if (after_determiner(w)) return content(w, noun, Number::sg), ok;
    if (!last_pass()) return ok;
    weak(w, prep, Subcat::lik);
    return ok;
}

// "in May"; "you may".
Rule modal_proper_rule(Word w) {
    if (capitalised_word(w.left()) && !w.begins(StreamId::sentence) && !w[+1].is(Subcat::subj))
        return content(w, noun, Number::sg), w.set(Subcat::proper), ok;
    weak(w, aux, Subcat::modal);
    return ok;
}

// "it is mine"; "a gold mine", "they mine coal".
Rule mine_word_rule(Word w) {
    if (after_determiner(w)) return content(w, noun, Number::sg), ok;
    if (after_verb_opener(w)) return content(w, verb), ok;
    w.set(pro, Subcat::nomposs);
    mark_nonfunct(w);
    set_word_stress(w, 1);
    return ok;
}

// "one day", "the red one", "one of them", "at one".
Rule number_word_rule(Word w) {
    if (!last_pass()) return ok;
    if (w[-1].is(adj, det, dem, quant, Subcat::ord) || w[-1].is(Subcat::that)) {
        w.set(pro, Subcat::one);
        return mark_nonfunct(w), ok;
    }
    if (noun_phrase_follows(w)) return content(w, noun_adj), w.set(Subcat::num), ok;
    content(w, noun, Number::sg);
    w.set(Subcat::num);
    return ok;
}

// Three readings: "that book" and "I like that" point; "I know that he came", "the man that came" join.
Rule that_word_rule(Word w) {
    const Word p = w[-1];
    const bool relative = p.is(noun, undef, pro2, Subcat::one) && !p.is(Subcat::subj) &&
                          (w[+1].is(aux, verb, Subcat::subj, Subcat::subj_obj) || clause_follows(w));
    const bool complement = (p.is(verb, adj, Subcat::so) && clause_follows(w)) ||
                            w[+1].is(Subcat::subj, Subcat::subord) || p.spelled("so", "now", "such");
    if (relative || complement || (p.is(verb) && w[+1].is(undef) && !w[+1].is(noun))) {
        weak(w, comp, Subcat::that);
        return ok;
    }
    w.set(dem, Subcat::that, Number::sg, Reduction::not_reduce);
    return ok;
}

// "till dawn", "till we meet"; "a while", "while we wait".
Rule conj_noun_rule(Word w) {
    if (after_determiner(w)) return content(w, noun, Number::sg), ok;
    weak(w, conj, Subcat::subord);
    return ok;
}

}  // namespace

Rule wc_aux_modal(Word w) {
    using enum Subcat;
    if (w.spelled("a")) return indef_article_rule(w);
    if (w.spelled("am")) return be_form_rule_a(w);
    if (w.spelled("being")) return be_form_rule_b(w);
    if (w.spelled("can", "will", "must", "might")) return modal_noun_rule(w, modal);
    if (w.spelled("do")) return modal_noun_rule(w, does);
    if (w.spelled("need")) return verb_noun_rule_a(w);
    if (w.spelled("like")) return like_word_rule(w);
    if (w.spelled("may")) return modal_proper_rule(w);
    if (w.spelled("mine")) return mine_word_rule(w);
    if (w.spelled("one")) return number_word_rule(w);
    if (w.spelled("that")) return last_pass() ? that_word_rule(w) : ok;
    if (w.spelled("till", "while")) return conj_noun_rule(w);
    return fail;
}

// "the record", "to record"; "a present", "they present".
Rule wc_noun_verb_adj(Word w) {
    switch (w->category) {
        case undef: {
            if (w.is(Subcat::be_poss)) return fail;
            const Word p = w[-1], n = w[+1];
            const bool participle = w.is(Subcat::ed, Subcat::ing);
            if (p.is(Subcat::be_poss)) return fail;  // "a moment's thought": wait until the 's is read
            // "that accounts for it": a plural cannot follow "this" or "that"
            if (p.is(dem) && p.is(Number::sg) && w.is(Number::pl) && !participle) return w.set(verb), ok;
            if (after_determiner(w)) {
                // "nothing terrible happened"; "the plowed land", "a sharp whistling"
                if (participle && p.is(adj) && !after_determiner(p)) return w.set(verb), ok;
                if (participle && n.is(noun, undef) && !n.is(Subcat::ed, Subcat::ing)) return w.set(adj), ok;
                return w.set(noun), ok;
            }
            if (n.is(Subcat::than)) return w.set(adj), ok;  // "grayer than usual"
            // "to pieces", "looked stern", "so sudden", "stern and solemn", "and press her hand"
            if (p.is(Subcat::inf) && w.is(Number::pl) && !participle) return w.set(noun), ok;
            if ((p.is(Subcat::be) || copula_like(p) || p.is(Subcat::very, Subcat::too, Subcat::so)) &&
                !participle && !n.is(det, dem, Subcat::poss, Subcat::obj))
                return w.set(adj), ok;
            if (p.is(Subcat::coord)) {
                if (p[-1].is(adj) && !participle) return w.set(adj), ok;
                if (p[-1].is(verb) || n.is(det, dem, wh, Subcat::poss, Subcat::obj, Subcat::subj_obj))
                    return w.set(verb), ok;
            }
            // "had beards", "were flowers": a plural after have or be names things
            if (p.is(aux) && p.is(Subcat::hav, Subcat::be) && w.is(Number::pl) && !participle &&
                !w.in(List::verbs))
                return w.set(noun), ok;
            if (after_verb_opener(w) || p.is(aux, wh, comp) || participle) {
                w.set(verb);
                if (p.is(Subcat::subj, Subcat::subj_obj)) w.set(Number::pl);
                return ok;
            }
            if (p.is(noun, Subcat::proper) && n.is(det, Subcat::poss, pro)) return w.set(verb), ok;
            // "Pick it up", "Open the door": an imperative opens its sentence.
            if (!p && n.is(det, dem, Subcat::poss, Subcat::obj, Subcat::subj_obj, Subcat::refl))
                return w.set(verb), ok;
            if (!last_pass()) return fail;
            if (w.in(List::verbs) && !w.in(List::nouns, List::articleless_nouns))
                return w.set(verb), ok;  // "go away", "and sang"
            if (w.is(Number::pl) && !p.is(noun)) return w.set(Number::nonapp), fail;
            w.set(noun);
            return ok;
        }
        case noun_adj:
            if (w.is(Subcat::num)) return fail;
            // "a cold day", "it is cold"; "a bad cold"
            w.set(w[+1].is(noun, undef, noun_adj, adj) || w[-1].is(Subcat::be, Subcat::very, Subcat::too) ||
                          copula_like(w[-1]) || (w[-1].is(adv) && w[-2].is(Subcat::be))
                      ? adj
                      : noun);
            return ok;
        case verb_adj:
            // "the open door", "it is clean"; "to open it", "clean the room".
            if (after_determiner(w) || w[-1].is(Subcat::be, Subcat::very, Subcat::too) || copula_like(w[-1]))
                return w.set(adj), ok;
            if (after_verb_opener(w) || w[+1].is(det, dem, Subcat::poss, Subcat::obj, Subcat::subj_obj) ||
                w[-1].is(Subcat::subj, wh, comp) || (w[-1].is(noun) && w[-1].is(Number::pl)))
                return w.set(verb), ok;
            if (!last_pass()) return fail;
            w.set(adj);
            return ok;
        case adj_adv: w.set(w[+1].is(noun, adj, undef) && !w[-1].is(verb) ? adj : adv); return ok;
        default: return fail;
    }
}

// "you know", "before it rains", "and it was": "you" and "it" before their verb are its subject;
// "I saw you go", "for it is" and "can you" keep both readings.
Rule subject_pronoun_rule(Word w) {
    const Word p = w[-1], n = w[+1];
    const bool verb_follows = (n.is(aux, verb) && !n.is(Subcat::foreign) && !n.is(Subcat::ing)) ||
                              n.is(Subcat::modal, Subcat::does);
    if (!verb_follows || p.is(verb, aux) || (p.is(prep) && !p.in(List::preps_or_conjs))) return fail;
    w.set(Subcat::subj);
    return ok;
}

// "her book" and "saw her"; "his car" and "it is his"; "it's John's" and "John's here".
Rule wc_pronoun_det(Word w) {
    using enum Subcat;
    if (w.is(obj_poss) || (w.is(poss_nom) && w.spelled("his"))) {
        if (!last_pass()) return fail;
        if (noun_phrase_follows(w))
            w.set(det, poss);
        else
            w.set(pro, w.is(obj_poss) ? obj : nomposs);
        if (w.is(nomposs)) return mark_nonfunct(w), set_word_stress(w, 1), ok;
        return ok;
    }
    if (w.is(be_poss)) {
        if (!last_pass()) return fail;
        // "John's car", "a moment's thought"; "John's here", "it's gone"
        if ((noun_phrase_follows(w) && !w[+1].is(Subcat::ing, Subcat::ed)) ||
            (after_determiner(w) && w[+1])) {
            if (w.is(undef)) w.set(noun);
            return w.set(poss), ok;
        }
        w.set(be, Number::sg);
        return ok;
    }
    if (w.is(hav_modal)) {
        w.set(w[+1].is(Subcat::ed) || w[+1].spelled("been", "better") ? hav : modal);
        return ok;
    }
    if (w.is(subj_obj) && last_pass()) return subject_pronoun_rule(w);
    return fail;
}

}  // namespace tavorin::phrasing
