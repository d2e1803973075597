// The rules of the word window: a function word that its neighbours make a content word, or a neighbour
// that takes the stress from it.
#include "rules/accent/context_rules.h"
#include "rules/accent/word_stress_rules.h"
#include "rules/lexicon/context_tests.h"
#include "rules/shared/words.h"

namespace tavorin::accent {
namespace {
using enum Category;

// "I am so TIRED", "it looks like RAIN": "so" before the word it measures, and "like" after a verb of sense,
// leave the stress to that word and keep their own vowel.
Rule so_like_rule(Word w) {
    const Word n = w[+1];
    const bool so = w.is(Subcat::so) && w.spelled("so") && n.is(adj, adv) && !n.is(Subcat::so) &&
                    (phrase_final(n) || !n[+1].is(noun, adj));
    const bool like =
        w.is(Subcat::lik) && w[-1].in(List::verbs_of_sense) && noun_phrase_start(n) && !n.is(pro);
    if (!so && !like) return fail;
    Word head = n;
    while (like && head[+1].is(noun, adj, noun_adj)) head = head[+1];
    if (!head.is(det, Subcat::poss)) set_word_stress(head, 1);
    mark_nonfunct(w);
    full_vowel(w);
    return ok;
}

// "a friend of mine", "that book of yours": after "of" the possessive pronoun gives way to the noun before.
Rule pronoun_of_rule(Word w) {
    if (!w.is(pro) || !w.is(Subcat::nomposs) || !w[-1].is(Subcat::of) || !w[-2].is(noun)) return fail;
    mark_nonfunct(w);
    return ok;
}

// "he is a NOBODY", "the whys and the hows", "a MUST": after an article a function word is a noun.
Rule noun_reading_rule(Word w) {
    if (!w.is(Function::funct) || !w.is(pro2, wh, aux, quant, dem, Subcat::modal, Subcat::that)) return fail;
    const Word n = w[+1];
    if (!w[-1].is(Subcat::def, Subcat::indef) || !(phrase_final(w) || n.is(conj, prep))) return fail;
    w.set(noun);
    stress(w);
    return ok;
}

// "WAIT a minute", "hold ON a second", "hang ON a moment": asking for a short wait, the time itself is not
// news, and the verb or its particle takes the stress.
Rule wait_a_minute_rule(Word w) {
    const Word n = w[+1];
    if (!w.is(Subcat::indef) || !w.spelled("a") || !phrase_final(n) ||
        !n.spelled("minute", "second", "moment"))
        return fail;
    Word v = w[-1];
    if (v.spelled("on") && v.is(prep, adv) && v[-1].in(List::wait_a_minute_words)) {
        if (!span_unannotated(v.left(), n.right())) return fail;
    } else if (!v.in(List::wait_a_minute_words) || !span_unannotated(v.left(), n.right())) {
        return fail;
    }
    mark_nonfunct(n);
    stress(v);
    return ok;
}

// "two YEARS ago", "a long TIME ago": the word after a measure of time leaves the stress to it.
Rule preposition_stress_rule(Word w) {
    if (wait_a_minute_rule(w)) return ok;
    if (!w.is(postpos) || !w[-1].is(noun, adv)) return fail;
    mark_nonfunct(w);
    set_word_stress(w[-1], 1);
    return ok;
}

// "although", "nevertheless": a conjunction this long keeps its full vowels.
Rule long_phrase_rule(Word w) {
    if (!w.is(Function::funct) ||
        !w.spelled("although", "whenever", "wherever", "whatever", "moreover", "nevertheless"))
        return fail;
    mark_nonfunct(w);
    full_vowel(w);
    return ok;
}

// "I can't wait any LONGER", "no more THAN that", "any more THAN he did": "any" before a comparative, or
// "than" after "no more" or "any less", is said in full with its neighbour.
Rule any_than_rule(Word w) {
    const Word n = w[+1], p = w[-1];
    if (w.is(Subcat::any) && w.spelled("any") && (n.is(Subcat::than) || n.text().ends_with("er")) &&
        n.is(adj, adv, noun, quant)) {
        mark_nonfunct(w);
        if (n.is(Function::funct)) mark_nonfunct(n);
        return ok;
    }
    if (w.is(Subcat::than) && p.spelled("more", "less", "other", "rather") && p[-1].spelled("no", "any")) {
        mark_nonfunct(w);
        full_vowel(w);
        if (p.is(Function::funct)) mark_nonfunct(p);
        return ok;
    }
    return fail;
}

// "I want the OTHER one", "on the other HAND": "other" before "one" takes the stress from it.
Rule other_subcat_rule(Word w) {
    if (!w.is(other) || !w.spelled("other") || !w[+1].spelled("one", "ones")) return fail;
    stress(w);
    mark_funct(w[+1]);
    return ok;
}

// "it is DONE", "the work seemed DONE": a participle that the classes left weak takes the stress after a form
// of "be" or a copula that ends its phrase with it.
Rule participle_after_copula(Word w) {
    const Word n = w[+1];
    if (!(w.is(aux) && w.is(Subcat::be)) && !w.in(List::copula_verbs)) return false;
    if (!phrase_final(n) || n.stress() >= 1 || !lexicon::participle_form_test(n)) return false;
    stress(n);
    return true;
}

// "keep it THAT way", "I like it that way": "that" before "way" after these verbs points, and is stressed.
Rule participle_rule(Word w) {
    if (participle_after_copula(w)) return ok;
    if (!w.is(Subcat::that) || !w[+1].spelled("way")) return fail;
    Word v = w[-1];
    if (object(v)) v = v[-1];
    if (!v.in(List::pre_that_way_verbs)) return fail;
    stress(w);
    mark_nonfunct(w[+1]);
    return ok;
}

// "I like THAT sort of thing", "WHAT kind of day", "THOSE two kinds of people": the pointing word before
// "sort of" is stressed, and keeps that stress as if the text had marked it; "sort" is a noun.
Rule annotation_rule(Word w) {
    Word sort = w[+1];
    if (sort.in(List::numbers)) sort = sort[+1];
    const std::string text = sort.text();
    const bool plural_sort =
        lexicon::suffix_form_test(sort, "s") && in_list(List::sort_words, text.substr(0, text.size() - 1));
    if (!w.spelled("that", "this", "what", "these", "those") || !(sort.in(List::sort_words) || plural_sort) ||
        !sort[+1].is(Subcat::of))
        return fail;
    if (w.spelled("that", "this")) w.set(dem);
    sort.set(noun);
    stress(w);
    w.set(Annot::str);
    mark_nonfunct(sort);
    return ok;
}

// "the SAME thing", "the WHOLE thing": after these words "thing" gives way to them.
Rule pre_thing_rule(Word w) {
    const Word p = w[-1];
    if (!w.spelled("thing", "things") || !p.in(List::pre_thing_words) || !p[-1].is(det, dem, Subcat::poss))
        return fail;
    mark_nonfunct(w);
    stress(p);
    return ok;
}

// "the meeting ended", "a wedding": a singular word of -ing or -ed is a noun and keeps the class it has.
Rule ing_ed_number_rule(Word w) {
    return w.is(Subcat::ing, Subcat::ed) && w.is(Number::sg) && w.is(noun) ? ok : fail;
}

// "for a LONG time", "they are NICE people", "the POOR creature": a noun that says little of its own gives
// way to the adjective that describes it at the end of the phrase ("a long time ago" as well).
Rule noun_spelling_rule(Word w) {
    const Word p = w[-1];
    if (!w.is(noun) || !w.in(List::general_nouns) || !p.is(adj) || p.stress() < 1) return fail;
    if (!phrase_final(w) && !(w[+1].is(postpos) && phrase_final(w[+1]))) return fail;
    mark_nonfunct(w);
    return ok;
}

// "in OTHER words": the saying puts its stress on "other", and "words" gives way.
Rule fourteen_letter_rule(Word w, Resume resume) {
    const Word other = w[-1], in = w[-2];
    if (!in || !text_is(in.left(), w.right(), "in other words")) return fail;
    mark_nonfunct(w);
    stress(other);
    resume = other;
    return ok;
}

}  // namespace

Rule function_window_rules(Word w, Resume) {
    for (const auto rule : {so_like_rule, annotation_rule, noun_reading_rule, preposition_stress_rule,
                            long_phrase_rule, participle_rule, any_than_rule, other_subcat_rule})
        if (rule(w)) return ok;
    return fail;
}

Rule content_window_rules(Word w, Resume resume) {
    return ing_ed_number_rule(w) || pronoun_of_rule(w) || pre_thing_rule(w) || noun_spelling_rule(w) ||
                   fourteen_letter_rule(w, resume) || participle_after_copula(w)
               ? ok
               : fail;
}

}  // namespace tavorin::accent
