// Quantifiers and "there": "there is a CAT" with a weak "there", "over THERE", "HERE is some", "SOME of
// them", "not at ALL".
#include "rules/accent/context_rules.h"
#include "rules/accent/word_stress_rules.h"

namespace tavorin::accent {
namespace {

using enum Category;

// The two words spelled together, with the blank between them: "not much", "at least".
bool pair_spelled(Word first, Word second, std::string_view text) {
    return first && second && text_is(first.left(), second.right(), text);
}

// What may end a quantifier's clause after it: "I want SOME", "some, but", "all day long".
bool closes_clause_after(Word w) {
    const Word n = w[+1];
    return !n || n.is(conj) || (n.is(adv) && !n.is(Subcat::ly)) ||
           (n.is(prep) && !n.is(Subcat::foreign, Subcat::of));
}

}  // namespace

// "SOME of the people", "SOME such thing"; "I ate some of the cake" keeps "some" weak inside its phrase;
// "there ARE some", "there is MORE", "two MORE", "not MUCH else", "at MOST one", "SOME time ago", "SOME say",
// "MORE came", and "ALL of them".
Rule quantifier_rule(Word w, Resume resume) {
    if (!w.is(quant)) return fail;
    const Word p = w[-1], p2 = w[-2], n = w[+1], n2 = w[+2];
    // "some of the people", "some such thing".
    if (w.is(Subcat::some) && ((n.is(Subcat::of) && n2) || n.is(Subcat::such))) {
        if (!p || n.is(Subcat::such))
            stress(w);
        else
            mark_nonfunct(w);
        return ok;
    }
    // "there are some", "there will be many": the there-word decides for the pair; "there is MORE".
    if (!w.text().starts_with("more")) {
        Word x = p;
        if (x.is(Subcat::be)) {
            x = x[-1];
            if (x.is(not_)) x = x[-1];
            if (x.is(Subcat::modal, Subcat::hav)) x = x[-1];
            if (x.is(there)) {
                Word kept = resume;
                const Word before = x[-1], before2 = x[-2];
                const bool handled = (before && before2 && locative_rule(x, before, before2, kept)) ||
                                     (before && locative_rule(x, before, Word(), kept)) ||
                                     (before && locative_rule(x, Word(), before, kept)) ||
                                     locative_rule(x, Word(), Word(), kept);
                if (handled) return resume = x, ok;
            }
        }
    }
    // "I don't want any", "no any": nothing to add to the negative.
    if (w.is(Subcat::any) && (p.is(Contrac::negat) || p.is(Subcat::neg))) return ok;
    if (p && closes_clause_after(w)) {
        // "two MORE", "that was ALL", "I want BOTH": a quantifier that stands for its whole noun phrase.
        if (w.text().starts_with("more") || w.spelled("all", "both", "enough", "less")) return stress(w), ok;
        w.set(Reduction::not_reduce);
        Word stressed;
        // "you could have some", "to want many": the verb before the quantifier carries the stress.
        if (((p.is(Subcat::hav) && p.is(Contrac::no)) || p.is(verb)) &&
            (p2.is(Subcat::modal, Subcat::hav, Subcat::inf) || p2.is(pro2, not_) || p2.is(Contrac::auxil)))
            stressed = p;
        // "there were many", "I have some": the auxiliary that opens the clause.
        if (!stressed) {
            Word a = p.is(prep) && p.is(Function::funct) && p[-1].is(aux) ? p[-1] : p;
            bool weak_before = a.is(aux);
            for (Word x = a[-1]; x && weak_before; x = x[-1]) weak_before = x.is(Function::funct);
            if (weak_before) stressed = a;
        }
        if (stressed) {
            resume = stressed;
            stress(stressed);
            // "you did not have any": the negative before the have-word stays weak.
            if (stressed.is(Subcat::hav) && stressed.is(Contrac::no) && stressed[-1].is(not_)) {
                resume = stressed[-1];
                mark_funct(stressed[-1]);
            }
        }
        return ok;
    }
    // "there is not MUCH else to say".
    if (p.spelled("not") && pair_spelled(w, n, "much else")) return stress(w), ok;
    // "at MOST one", "at MOST a week".
    if (p.spelled("at") && w.spelled("most", "least") && n.spelled("one", "ones", "a", "an")) {
        stress(w);
        mark_nonfunct(n);
        return ok;
    }
    // "SOME more of the cake", "SOME time ago".
    if (w.spelled("some") && ((n.spelled("more", "few", "part") && n2.is(Subcat::of)) ||
                              (n.is(noun) && (n2.is(postpos) || n2.spelled("ago")))))
        return stress(w), ok;
    // "SOME say so", "and MORE came".
    if ((!p || p.is(conj)) && w.spelled("some", "more") && n.is(aux, verb)) return stress(w), ok;
    if (w.text().starts_with("all")) stress(w);
    return ok;
}

// "there is a CAT" with a weak "there"; "over THERE", "HERE is some", "right THERE", "got THERE", "IN
// there", "we go THERE", "it is THERE", "that man THERE", "what is it THERE for".
Rule locative_rule(Word w, Word p1, Word p2, Resume resume) {
    if (!w.is(there)) return fail;
    const Word p3 = p2[-1];
    const bool after_locword = p1 && p1.in(List::locwords);
    if (after_locword) set_word_stress(p1, 0);
    bool nothing_stressed_after = true;
    for (Word n = w[+1]; n; n = n[+1]) nothing_stressed_after = nothing_stressed_after && n.stress() == 0;
    const bool there_word = w.text().starts_with("there");
    bool place_adverb = !there_word;

    // "in the garden there is a cat" opens with a weak there; "they live there now" uses it for a place.
    if (there_word) {
        Word x = p1;
        while (x.is(noun)) {
            Word y = x[-1];
            while (y.is(adj)) y = y[-1];
            if (y.is(det, quant)) y = y[-1];
            if (!y.is(prep)) break;
            x = y[-1];
        }
        const bool clause_opens = !x || x.is(conj, wh, comp);
        if (!(clause_opens && w[+1].is(aux))) mark_nonfunct(w), place_adverb = true;
    }

    // "there IS", "there WERE many", "no, there isn't, but there WILL be".
    if (!after_locword && there_word) {
        const auto tail = [](Word x) {
            return !x || x.is(conj) || (x.is(adv) && !x.is(Subcat::ly) && !x[+1]) ||
                   (x.is(prep) && x[+1].is(Function::funct) && !x[+2]);
        };
        Word x = w[+1];
        if (x.is(Subcat::modal, Subcat::hav)) x = x[+1];
        const Word negative = x.is(not_, adv) && x[+1].is(aux) ? x : Word();
        if (negative) x = x[+1];
        if (x.is(aux) && x.is(Subcat::be)) {
            const Word be = x;
            const Word q = x[+1].is(quant) && !x[+1].is(Subcat::neg) && x[+1].stress() < 1 ? x[+1] : Word();
            if (tail(be[+1]) || (q && tail(q[+1]))) {
                stress(be);
                if (q && !tail(be[+1])) q.set(Reduction::not_reduce);
                if (negative.is(not_)) mark_funct(negative);
                return ok;
            }
        }
    }
    // "HERE is some".
    if (!after_locword && w[+1].is(Subcat::be) && w[+1].is(Contrac::no) && w[+2].is(quant) &&
        w.text().starts_with("here") && w[+2].text().starts_with("some")) {
        stress(w);
        if (closes_clause_after(w[+2])) w[+2].set(Reduction::not_reduce);
        return ok;
    }
    // "there are many people": the quantifier's own rule decides.
    {
        Word x = w[+1];
        if (x.is(Subcat::modal, Subcat::hav)) x = x[+1];
        if (x.is(not_)) x = x[+1];
        if (x.is(Subcat::be) && x[+1].is(quant)) return fail;
    }
    if (!p1) return ok;
    if (p1.spelled("right")) return resume = p1, stress(w), ok;
    if (p1.is(Subcat::one) && p2.is(Subcat::only) && p3.is(Subcat::def)) return stress(w), ok;
    if (particle_group_rule(p1, resume)) return ok;  // "there is milk, ISN'T there?"
    // "not THERE", "nobody THERE", "isn't THERE", "got THERE", "be THERE".
    if (p1.is(not_) || (p1.is(Contrac::negat) && p1.is(Subcat::be)) || p1.is(pro2) ||
        p1.spelled("got", "be")) {
        stress(w);
        if (p1.is(not_)) mark_funct(p1);
        resume = p1;
        return ok;
    }
    // "PUT it there", "LEAVE it here", "get OUT of there".
    {
        const Word last = object(p1) ? p1[-1] : p1;
        for (const Word first : {last, last[-1]})
            if (first && last &&
                (pair_spelled(first, last, "put") || pair_spelled(first, last, "keep") ||
                 pair_spelled(first, last, "leave") || pair_spelled(first, last, "out of"))) {
                resume = first;
                stress(first);
                return ok;
            }
    }
    // "IN there", "DOWN there".
    if (p1.spelled("in") || (p1.spelled("down") && w.spelled("there"))) return resume = p1, stress(p1), ok;
    // "John is there": a name before it keeps its own stress.
    if (nothing_stressed_after) {
        const Word noun_word = p1.is(Subcat::be) && p2.is(noun)                            ? p2
                               : p1.is(noun) && p1.is(Subcat::be) && p1.is(Contrac::auxil) ? p1
                                                                                           : Word();
        if (noun_word && !noun_word[-1].is(det) && capitalised_word(noun_word.left())) return ok;
    }
    // "we go THERE", "to get THERE"; "trains get there" leaves the stress to the words before.
    if (p1.spelled("go", "get")) {
        if (p2.is(Subcat::be) && text_is(p1.left(), w.right(), "get there"))
            return resume = p2, stress(p1), ok;
        if (p2.is(pro2)) return resume = p2, stress(p1), ok;
        if (p2.is(Subcat::tim) && (p3.is(Subcat::be) || p3.is(pro2))) return resume = p3, stress(p1), ok;
        if ((!p2.is(Function::funct) && p2.stress() > 0) || p2.is(Subcat::does)) return resume = p1, ok;
        return stress(w), ok;
    }
    // "it isn't now there", "they were never up there".
    if (after_locword && (p2.is(Subcat::tim) || (p2.is(Contrac::negat) && p2.is(Subcat::be))))
        return resume = p2, stress(p1), ok;
    // "it is THERE".
    if (nothing_stressed_after && p1.is(Subcat::be)) return resume = p1, stress(w), ok;
    if (p2.is(Subcat::be) && (after_locword || p1.is(Subcat::tim))) return resume = p2, stress(w), ok;
    // "put it back THERE", "hang the coat on it THERE".
    if (after_locword && object(p2)) return resume = p2, stress(w), ok;
    {
        Word x = p1;
        for (int preps = 0; preps < 2 && x.is(prep); ++preps) x = x[-1];
        if (object(x) && x[-1].in(List::locverbs)) return resume = x[-1], stress(w), ok;
    }
    // "that man THERE", "was THAT man THERE", "not that one THERE".
    {
        Word n, d;
        if (p1.is(Subcat::one, noun) && p2.is(dem))
            n = p1, d = p2;
        else if (after_locword && p2.is(Subcat::one, noun) && p3.is(dem))
            n = p2, d = p3;
        if (d && !n.spelled("time")) {
            const Word p = d[-1];
            const auto negative = [](Word x) {
                return x.is(not_) || (x.is(Contrac::negat) && x.is(Subcat::be));
            };
            bool decided = false;
            if (!p || negative(p) || p.spelled("about") ||
                (negative(p[-1]) && (p.is(Subcat::lik) || p.is(adv)))) {
                mark_nonfunct(n);
                if (p)
                    stress(p), resume = p;
                else
                    resume = d;
                decided = true;
            } else if ((p.is(Subcat::be, Subcat::hav, Subcat::does) && !p.is(Contrac::negat)) ||
                       p.is(Subcat::lik, Subcat::obj, Subcat::ly) || p.is(verb, adv) ||
                       p.in(List::short_verbs)) {
                mark_nonfunct(n);
                stress(d);
                mark_funct(p);
                resume = p;
                if (p[-1].is(Contrac::negat)) stress(p[-1]), resume = p[-1];
                decided = true;
            } else if (n.is(Subcat::one)) {
                resume = n;
                stress(w);
                return ok;
            }
            if (!decided) return ok;
            if (!nothing_stressed_after && w[+1].spelled("then", "now", "again"))
                set_word_stress(w, 2);
            else
                stress(w);
            return ok;
        }
    }
    // "come HERE", "she came HERE": the place is the news; but in "they came here for the money" the words
    // after it take the stress.
    if ((text_is(p1.left(), w.right(), "come here") || text_is(p1.left(), w.right(), "came here")) &&
        (nothing_stressed_after || !w[+1].is(prep))) {
        resume = p1;
        mark_funct(p1);
        stress(w);
        return ok;
    }
    // "somewhere around THERE".
    if (p1.spelled("around") && w.spelled("there")) return stress(w), ok;
    // "what is it THERE for?", "who is he there?"
    if ((object(p1) || p1.is(Subcat::subj) || p1.is(dem)) && p2.is(aux) && p2.is(Subcat::be) &&
        p2.is(Contrac::no) && (phrase_final(w) || (w[+1].spelled("for") && phrase_final(w[+1]))) &&
        inton_phr.around(w).is(PhraseType::wh_question))
        return resume = p2, stress(w), ok;
    // "it's cold out THERE".
    if (p1.spelled("out")) {
        resume = p1;
        mark_nonfunct(p1);
        stress(w);
        return ok;
    }
    // "the only ones up there".
    if (nothing_stressed_after) {
        Word x = p1;
        if (x.stress() < 1 && !x.is(Subcat::one) && (x[-1].is(Subcat::one) || x[-1].stress() == 1)) x = x[-1];
        bool run = false;
        while (x.is(Subcat::one) || x.stress() == 1) x = x[-1], run = true;
        if (run && x.is(Subcat::only) && x[-1].is(Subcat::def)) {
            resume = x[-1];
            if (after_locword)
                stress(p1);
            else if (!p1.is(Function::funct))
                stress(w);
            else
                resume = w;
            return ok;
        }
    }
    // "over THERE", "up HERE".
    if (after_locword) {
        resume = p1;
        stress(w);
        return ok;
    }
    // A place that no pattern above decides is named with a stress: "I have been THERE", "they came THERE to
    // live", "and THERE it remained", "now HERE, now THERE"; "is there a cat" and "what is there" keep the
    // weak there of a question, and "what joy there is" that of a clause.
    const bool question_order = p1.is(aux) && (!p2 || p2.is(wh));
    if (place_adverb && !question_order && !w[+1].is(aux)) stress(w);
    return ok;
}

}  // namespace tavorin::accent
