// The second word-class pass for a closed set of words with more than one class: "a", "am", "being", the
// modals that are also nouns or verbs, "one", "that", "like", "mine", "once", "till" and "while".
#include "rules/phrasing/context_tests.h"

namespace tavorin::phrasing {

using enum Category;

// "n plus one", "the fifth to the tenth": a number, an ordinal or a letter that stands for a number.
bool number_range_test(Word w) { return number_word_test(w) || w.in(List::ordinals); }

namespace {

// "a pound", "twice a day", "five dollars a week": "a" says "per" after an amount.
bool per_unit(Word w) {
    const Word p = w[-1], n = w[+1];
    const bool amount_before =
        p.is(Subcat::num) || p.spelled("once", "twice", "times", "dollars", "cents", "miles", "hours");
    return amount_before && (n.in(List::measure_words) || n.in(List::time_words));
}

// "a book"; "a priori" stays foreign; "twice a day" is "per day".
Rule indef_article_rule(Word w) {
    if (w[+1].in(List::foreign_a_words)) return w.set(Subcat::foreign), ok;
    if (per_unit(w)) {
        w.set(prep, Subcat::non, Reduction::reduce);
        return ok;
    }
    w.set(det, Subcat::indef, Number::sg, Reduction::reduce);
    return ok;
}

// "I am here"; "at ten am" is the time of day, and "AM radio" or "an AM station in Boston" the band.
Rule be_form_rule_a(Word w) {
    if (w[-1].is(Subcat::num)) return content(w, noun, Number::sg), ok;
    const Char first = inp.after(w.left());
    const bool capitals = first.is(capital) && inp.after(first.right()).is(capital);
    if (capitals && (w[+1].spelled("radio", "station", "band") || w[+1].is(Subcat::proper) || w[-1].is(det)))
        return content(w, noun, Number::sg), ok;
    w.set(aux, Subcat::be, Number::sg, Reduction::reduce);
    return ok;
}

// "a human BEING"; "being late".
Rule be_form_rule_b(Word w) {
    if (w[-1].is(det, adj)) return content(w, noun, Number::sg), ok;
    weak(w, aux, Subcat::be);
    return ok;
}

// "a tin CAN", "the can", "the trash can"; "I can go".
Rule modal_noun_rule_a(Word w) {
    if ((after_determiner(w) && !w[-1].is(Subcat::subj)) || w[-1].in(List::can1))
        return content(w, noun, Number::sg), ok;
    weak(w, aux, Subcat::modal);
    return ok;
}

// "all do", "the do"; "I do", "do you know".
Rule do_form_rule(Word w) {
    if (w[-1].is(Subcat::def, Subcat::indef) || (w[-1].is(quant) && !w[+1])) {
        content(w, noun, Number::sg);
        return ok;
    }
    weak(w, aux, Subcat::does);
    w.set(Number::pl);
    return ok;
}

// "they NEED it", "no need"; "need" as a verb is a content word: "you don't NEED to".
Rule verb_noun_rule_a(Word w) {
    if (w[-1].is(aux) && w[-1].is(Subcat::modal, Subcat::does) && w[-1].is(Contrac::negat))
        return content(w, verb), ok;
    content(w, after_determiner(w) ? noun : verb, Number::sg);
    return ok;
}

// "I like it", "would like"; "like a bird".
Rule like_word_rule(Word w) {
    if (after_verb_opener(w) || w[-1].is(adv, Subcat::subj_obj)) return content(w, verb), ok;
    if (after_determiner(w)) return content(w, noun, Number::sg), ok;
    if (!last_pass()) return ok;
    // "kids like candy", "the students like the teacher"; but "cities like Paris are big" and "a man like
    // him": a plural subject, and no verb of the clause after it
    if (agrees_with_subject(w) && !verb_after(w)) return content(w, verb), ok;
    weak(w, prep, Subcat::lik);
    return ok;
}

// "in May", "May first"; "you may".
Rule modal_proper_rule(Word w) {
    if (!last_pass()) return ok;
    const bool month =
        (capitalised_word(w.left()) && !w.begins(StreamId::sentence) && !w[+1].is(Subcat::subj)) ||
        (w[-1].is(prep) && (w[+1].in(List::ordinals) || !w[+1])) ||
        (w.begins(StreamId::sentence) && w[+1].in(List::ordinals));  // "May first"; "you may first ask"
    if (month) return content(w, noun, Number::sg), w.set(Subcat::proper), ok;
    weak(w, aux, Subcat::modal);
    return ok;
}

// "with all his might"; "it might rain".
Rule modal_noun_rule_b(Word w) {
    if (after_determiner(w) && !w[-1].is(Subcat::subj)) return content(w, noun, Number::sg), ok;
    weak(w, aux, Subcat::modal);
    return ok;
}

// "it is mine"; "a gold mine", "they mine coal".
Rule mine_word_rule(Word w) {
    if (!last_pass()) return ok;
    // "is this mine?", "are those mine?": a demonstrative after its verb is the subject, not a determiner
    const bool owned = w[-1].is(dem) && w[-2].is(Subcat::be) && (!w[+1] || w[+1].is(conj));
    if ((after_determiner(w) && !owned) || w[-1].in(List::mine_words))
        return content(w, noun, Number::sg), ok;
    if (after_verb_opener(w)) return content(w, verb), ok;
    w.set(pro, Subcat::nomposs);
    mark_nonfunct(w);
    set_word_stress(w, 1);
    return ok;
}

// "a must"; "you must go".
Rule modal_noun_rule_c(Word w) {
    if (w[-1].is(Subcat::indef)) return content(w, noun, Number::sg), ok;
    weak(w, aux, Subcat::modal);
    return ok;
}

// "no one" is a pronoun of quantity; "one of us", "at one", "I have one" a number standing alone.
Rule one_word_rules(Word w) {
    // "no one knows": a word of the plural's form after it is its verb, not a noun that "one" counts
    if (w[-1].spelled("no") && w[-1].in(List::no_one_words) &&
        (!noun_phrase_follows(w) || w[+1].is(Number::pl))) {
        w.set(pro2, Subcat::quantif);
        return ok;
    }
    if (w[-1].is(adj, det, dem, quant, Subcat::ord, Subcat::that)) return fail;
    // "I have one", "you got one", "I want one": after a verb that takes it, a final "one" stands for a
    // noun; "it is one" may tell the time and stays a number.
    if (!w[+1] && (w[-1].is(Subcat::hav, Subcat::get) || w[-1].is(verb)) && !w[-1].is(Subcat::be)) {
        w.set(pro, Subcat::one);
        return mark_nonfunct(w), ok;
    }
    if (w[+1].is(Subcat::of) || !w[+1]) {
        content(w, noun, Number::sg);
        w.set(Subcat::num);
        return ok;
    }
    return fail;
}

// "one hundred", "one or two", "one day": the number before what it counts.
Rule other_number_rules(Word w) {
    if (w[+1].in(List::numbers) || w[+1].in(List::measure_words) || noun_phrase_follows(w)) {
        content(w, noun_adj, Number::sg);
        w.set(Subcat::num);
        return ok;
    }
    return fail;
}

// "one plus one is two", "x equals one", "the square root of one", "two to the power of one": a number in a
// sum is said without weight of its own; "three times one pound" and "two times one dozen" count what
// follows.
Rule math_word_rules(Word w) {
    constexpr int operator_reach_words = 4;  // "the square root of | one"
    const Word p = w[-1], n = w[+1];
    if (n.in(List::measure_words, List::quantity_words)) return fail;
    const auto operand = [](Word x) { return number_range_test(x) || x.in(List::one_words); };
    bool sum = (p.in(List::math_words1) && operand(p[-1])) || (n.in(List::math_words1) && operand(n[+1])) ||
               n.in(List::math_words2);
    // leftwards over "of", "the" and "to" to the word of arithmetic
    Word x = p;
    for (int reach = 0; !sum && x && reach < operator_reach_words; ++reach, x = x[-1]) {
        if (x.in(List::math_words2)) sum = true;
        if (!x.is(prep, det)) break;
    }
    if (!sum) return fail;
    w.set(noun, Subcat::num, Number::sg);
    mark_funct(w);
    return ok;
}

// "one day", "the red one", "one of them", "at one", "no one", "one plus two".
Rule number_word_rule(Word w) {
    if (!last_pass()) return ok;
    if (math_word_rules(w)) return ok;
    if (one_word_rules(w)) return ok;
    if (w[-1].is(adj, det, dem, quant, Subcat::ord) || w[-1].is(Subcat::that)) {
        w.set(pro, Subcat::one);
        return mark_nonfunct(w), ok;
    }
    if (other_number_rules(w)) return ok;
    content(w, noun, Number::sg);
    w.set(Subcat::num);
    return ok;
}

// "once upon a time", "once you know"; "for once", "just this once", "I met him once".
Rule time_word_rule(Word w) {
    if (!w[-1] && w[+1].is(Subcat::subj, Subcat::subj_obj, det, dem, Subcat::poss)) {
        weak(w, adv, Subcat::tim);
        return ok;
    }
    if (w[-1].is(prep, dem, Subcat::def)) return content(w, noun, Number::sg), ok;
    content(w, adv);
    w.set(Subcat::tim);
    return ok;
}

// Three readings: "that book" and "I like that" point; "I know that he came", "the man that came" join.
Rule that_word_rule(Word w) {
    if (!last_pass()) return ok;
    const Word p = w[-1];
    // "the sky that morning was clear": "that" before a time points to it
    if (w[+1].in(List::time_words) && w[+1].is(noun)) {
        w.set(dem, Subcat::that, Number::sg, Reduction::not_reduce);
        return ok;
    }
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

// "till dawn", "from morning till night", "till we meet"; "the till".
Rule prep_noun_rule(Word w) {
    if (after_determiner(w)) return content(w, noun, Number::sg), ok;
    if (w[+1].is(Subcat::subj) || (w[+1].is(Subcat::subj_obj) && w[+2].is(verb, aux))) {
        weak(w, conj, Subcat::subord);
        return ok;
    }
    weak(w, prep, Subcat::non);
    return ok;
}

// "a while", "a little while", "to while away the hours"; "while we wait".
Rule conj_verb_rule(Word w) {
    if (!last_pass()) return ok;
    if (after_determiner(w) || w[-1].is(Subcat::modal)) return content(w, noun, Number::sg), ok;
    if (w[+1].spelled("away")) return content(w, verb), ok;
    weak(w, conj, Subcat::subord);
    return ok;
}

// "I told Will", "her will", "free will", "at will", "against his will"; "it will rain".
Rule modal_time_rule(Word w) {
    if (!last_pass()) return ok;
    if (capitalised_word(w.left()) && !w.begins(StreamId::sentence) &&
        !w[+1].is(Subcat::subj, Subcat::subj_obj))
        return content(w, noun, Number::sg), w.set(Subcat::proper), ok;
    const Word p = w[-1];
    if (p.is(det, adj, Subcat::poss, Subcat::poss_nom, Subcat::obj_poss, prep) || p.spelled("free"))
        return content(w, noun, Number::sg), ok;
    weak(w, aux, Subcat::modal);
    w.set(Number::ambig);
    return ok;
}

}  // namespace

Rule wc_aux_modal(Word w) {
    struct Selector {
        const char* spelling;
        Rule (*rule)(Word);
    };
    static constexpr Selector selectors[] = {
        {"a", indef_article_rule},  {"am", be_form_rule_a},      {"being", be_form_rule_b},
        {"can", modal_noun_rule_a}, {"do", do_form_rule},        {"need", verb_noun_rule_a},
        {"like", like_word_rule},   {"may", modal_proper_rule},  {"might", modal_noun_rule_b},
        {"mine", mine_word_rule},   {"must", modal_noun_rule_c}, {"one", number_word_rule},
        {"once", time_word_rule},   {"that", that_word_rule},    {"till", prep_noun_rule},
        {"while", conj_verb_rule},  {"will", modal_time_rule},
    };
    for (const Selector& s : selectors)
        if (w.spelled(s.spelling)) return s.rule(w);
    return fail;
}

}  // namespace tavorin::phrasing
