// The forms of "do": "I DO like it", "what he DID", "to DO", "in so DOING", "I got it DONE"; weak in "did
// you see it", "nor do I" and "do WELL".
#include "rules/accent/context_rules.h"
#include "rules/accent/word_stress_rules.h"
#include "rules/shared/gates.h"

namespace tavorin::accent {
namespace {

using enum Category;

// "do it", "did this", "done that" at the end of the phrase.
bool closing_word(Word w) { return phrase_final(w) && w.spelled("it", "this", "that"); }

bool get_form(Word w) { return w.spelled("get", "gets", "got", "gotten"); }

bool subject_like(Word w) {
    return w.is(noun, undef) || (w.is(pro) && (w.is(Subcat::subj, Subcat::subj_obj) || w.is(Contrac::auxil)));
}

// A comma phrase that opens a wh question: "and what, if you please, did he do".
bool comma_wh(Phrase phrase, Word first) {
    if (!phrase.is(PhraseType::comma)) return false;
    const bool wh_opens =
        first.is(wh) || (first[+1].is(wh) && (first.is(conj, prep) || first.is(Subcat::so)));
    return wh_opens && inton_phr.after(phrase.right()).is(PhraseType::wh_question);
}

}  // namespace

Rule does_word_stress(Word w, Resume resume) {
    if (!w.is(Subcat::does) || w.is(Contrac::negat) || w[+1].is(Subcat::so, Subcat::too)) return fail;
    const Word p = w[-1], p2 = w[-2], n = w[+1];
    if (comparative_aux_stress(w, resume)) return ok;

    // "I want to DO", "it has to be DONE"; "what I'd like to do" leaves it to "like".
    const Word inf = p.is(Subcat::inf)                                                     ? p
                     : plain_aux(p, Subcat::be) && p.is(Contrac::no) && p2.is(Subcat::inf) ? p2
                                                                                           : Word();
    if (inf && inf[-1]) {
        resume = inf;
        const Word x = inf[-1];
        const std::string before = x.text();
        for (const std::string_view ending : {"like", "got", "instructed", "need"})
            if (before.ends_with(ending)) return ok;
        if (n && n.stress() != 0) return mark_nonfunct(w), ok;
        return stress(w), ok;
    }
    // "in so DOING", "by so doing".
    if (p.is(Subcat::so) && p2.is(prep, Subcat::be) && phrase_final(w) && w.spelled("doing"))
        return stress(w), ok;
    const bool begins_done = w.text().starts_with("done");
    const bool closing_or_final_pro2 = closing_word(n) || (n.is(pro2) && phrase_final(n));
    // "nor do I", "seldom do we", "not only do they": the does-word stays as it is.
    if (!begins_done && !closing_or_final_pro2) {
        if (p.spelled("as", "and", "nor", "neither", "so", "seldom")) return resume = p, ok;
        if (p2 && text_is(p2.left(), p.right(), "not only")) return ok;
    }
    // "so rarely did he speak", "so much do they care": after "so" and a degree the inverted auxiliary
    // stays weak; "so well DONE" is a participle and goes on.
    if (!w.text().starts_with("does") && !w.text().starts_with("doing") && !begins_done &&
        p.is(adj, adv, quant) && p2.is(Subcat::so) && n && !closing_or_final_pro2)
        return resume = p2, ok;
    // "Do it!", "Do what?", "Do this."
    if (!p && w.spelled("do") && (n.is(wh, dem) || n.text().starts_with("it"))) return stress(w), ok;
    // "I'd rather do it".
    if (!begins_done && p.spelled("rather") && closing_word(n)) return resume = p, ok;
    // "do WELL", "do HARM".
    if (n && n.in(List::post_do1_words)) return mark_nonfunct(w), ok;
    // The other dialect: "I would have done", "and you could do".
    if (modes.aux_mode == aux_mode_alt && phrase_final(w) && w.spelled("do", "does")) {
        Word x = p.is(Subcat::hav) ? p[-1] : p;
        const Word modal = x.is(Subcat::modal, Subcat::hav) ? x : Word();
        const Word subject = modal[-1].is(Subcat::subj, Subcat::subj_obj) ? modal[-1] : Word();
        const Word first = subject[-1].is(conj) ? subject[-1] : subject;
        if (first && !first[-1]) {
            mark_nonfunct(w);
            stress(modal);
            resume = first;
            return ok;
        }
    }
    if (p.is(Subcat::than) && n) return mark_nonfunct(w), resume = p, ok;
    if (n.is(not_)) return ok;

    // "I got it DONE", "all DONE", "it was DONE", "I got DONE". The "have" of "I had it done" is the verb
    // that says who caused it, and keeps its own stress: the walk goes on to it.
    {
        Word claimed;
        bool skip = true;
        if ((p.is(Subcat::obj, Subcat::subj_obj) || p.is(dem, pro2)) &&
            (plain_aux(p2, Subcat::hav) || get_form(p2)) && begins_done) {
            claimed = p2;
            skip = get_form(p2);
        } else if (p.spelled("well", "half", "all", "nearly", "almost", "finally") && begins_done) {
            claimed = p;
            skip = false;  // "it was ALL done" keeps the stress of "all"
        } else if (plain_aux(p, Subcat::be) || get_form(p)) {
            claimed = p;
        }
        if (claimed) {
            if (skip) resume = claimed;
            stress(w);
            if (n.is(prep) && !n.is(Function::funct)) mark_funct(n);
            if (p.is(pro2)) mark_nonfunct(p);
            return ok;
        }
    }

    const Phrase phrase = inton_phr.around(w);
    const bool wh_phrase = phrase.is(PhraseType::wh_question);
    const Word first = word.after(phrase.left());
    const bool comma_wh_case = comma_wh(phrase, first);
    // "yes, I DO", "I know what he DID", "than they did", "I also DO"; "the work they did" stays weak.
    if ((!n || n.is(conj)) && !wh_phrase && !comma_wh_case) {
        const Word y = plain_aux(p, Subcat::be, Subcat::hav) && p.is(Contrac::no) && p[-1] ? p[-1] : p;
        if (y) {
            if (p.is(Subcat::than)) return stress(w), ok;
            for (Word x = p; x; x = x[-1])
                if (subject_like(x))
                    for (Word v = x[-1]; v; v = v[-1])
                        if (v.is(wh)) return stress(w), ok;
            if (p.spelled("also")) return stress(w), ok;
            if (y.in(List::pre_finaldo1_words)) return stress(w), ok;
            for (Word x = p; x; x = x[-1])
                if (subject_like(x))
                    for (Word v = x[-1]; v; v = v[-1])
                        if (v.is(pro2) && v.text().ends_with("thing")) return stress(w), ok;
            if (of_course_rule(w, resume)) return ok;
            return mark_nonfunct(w), ok;
        }
    }
    // "where did you go?": weak after its wh word.
    if ((wh_phrase || comma_wh_case) && n) {
        Word x = p;
        int before = 0;
        while (x && !x.is(wh) && !x.is(aux, verb)) x = x[-1];
        for (Word y = x[-1]; y; y = y[-1]) before += y.is(wh) ? 3 : 1;
        if (x.is(wh) && !x.is(Subcat::does) && before <= 2 &&
            !(n.is(Subcat::subj, Subcat::subj_obj, dem) && phrase_final(n)))
            return ok;
    }
    // "did you see it?", "and do you know?", "now do you see?"
    const bool opens = !p || (!p2 && (p.is(Subcat::coord) || p.spelled("now")));
    // Before its subject the does-word is left to the phrase, whose nucleus falls on it where only weak words
    // follow ("DID you?"); before a final "it" it is stressed here: "DID it?"
    if (opens && n.is(Subcat::subj, Subcat::subj_obj) && !(phrase_final(n) && n.spelled("it"))) return ok;
    stress(w);
    // "the men do work", "my parents do worry": after its noun subject the does-word is read by the verb rule
    // as well; the word after it had its own turn of the walk, which made "worry" a verb.
    if (p.is(noun) && n && !n.is(conj, verb)) {
        Word handled = resume;
        main_verb_stress(w, handled);
    }
    return ok;
}

}  // namespace tavorin::accent
