// The ends of a phrase: "yes, I CAN", "I HAVE a car", "DID you?", "this is for YOU", "what it was ABOUT", and
// the weak "have" of "I have seen".
#include "rules/accent/context_rules.h"
#include "rules/accent/word_stress_rules.h"
#include "rules/shared/characters.h"

namespace tavorin::accent {
using enum Category;

// "WHAT was it that he was", "that they may have HAD", "you shouldn't HAVE", "they never HAVE them": an
// auxiliary at the end of its clause, or the word before it.
Rule auxiliary_final_rule(Word w, Resume resume) {
    const Word p = w[-1], p2 = w[-2], n = w[+1];
    // "what it is that you are", "when the man we met was": the wh word that opens the clause.
    if (subject(p) || (p.is(Subcat::modal, Subcat::hav) && p.is(Contrac::no)) ||
        (p.is(pro) && p.is(Subcat::modal))) {
        const bool ends = !n || n.is(prep, conj, wh);
        if (plain_aux(w, Subcat::be) && ends && p2.stress() > 0) {
            for (Word x = p2[-1], limit = p2[-3]; x; x = x[-1]) {
                if (x.is(wh)) {
                    if ((!x[-1] || x[-1].is(conj) || x[-1].is(Subcat::tim)) && x.spelled("what")) {
                        resume = p;
                        stress(x);
                        mark_nonfunct(w);
                        return ok;
                    }
                    break;
                }
                if (x == limit) break;
            }
        }
    }
    // "that they may have HAD", "I could have BEEN", "what I have IS this".
    if (plain_aux(p, Subcat::hav) && p2.is(Function::funct) && w.is(Function::funct) &&
        (w.is(Subcat::obj, Subcat::subj_obj, Subcat::be) || (w.is(dem) && !w.is(Subcat::that))) &&
        (!n || n.is(conj))) {
        resume = p2;
        if (wh_aux_rule(w, resume)) return ok;
        if (p2.is(Subcat::modal) && !p2.is(Contrac::auxil) && w.is(Subcat::be)) {
            int before = 0;
            for (Word x = p2[-1]; x; x = x[-1]) before += x.is(Function::funct) ? 1 : 2;
            return stress(before <= 1 ? p2 : w), ok;
        }
        if ((p2.is(wh) || p2.is(Subcat::that)) && w.is(Subcat::be)) return stress(w), ok;
        if (inton_phr.around(w).is(PhraseType::comma) && w.is(Subcat::be)) return ok;
        if (subject_aux_rule(w, resume)) return ok;
        return stress(p), ok;
    }
    // "they never HAVE them", "you HAVE it", "I have TO it".
    if ((p.stress() < 1 || p.spelled("never")) && p && plain_aux(w, Subcat::hav)) {
        const Word x = n.is(prep) && n.is(Function::funct) ? w[+2] : n;
        if (x.is(pro, dem) && phrase_final(x)) return resume = p, stress(w), ok;
    }
    // "you shouldn't HAVE".
    if (p.is(aux) && p.is(Contrac::negat) && w.is(Subcat::hav) && !n) return resume = p, stress(w), ok;
    return fail;
}

// "I HAVE a car": "have" as the verb itself, not before a participle; "I HAVE to", "you HAD to be".
Rule final_have_stress(Word w, Resume) {
    if (!w.is(Subcat::hav) || w.is(Contrac::negat, Contrac::auxil)) return fail;
    const Word n = w[+1];
    if (w.is(aux) && n.spelled("to")) {
        Word x = n[+1];
        if (x.is(aux) && x.is(Subcat::hav) && !x.is(Contrac::negat)) x = x[+1];
        if (x.is(aux) && x.is(Subcat::be) && !x.is(Contrac::negat)) x = x[+1];
        if (!x) return stress(w), ok;
    }
    if (w.is(Reduction::reduce)) return fail;
    if (!n || n.is(Subcat::ed, Subcat::inf, Subcat::be, not_, adv) || n.spelled("got", "been")) return fail;
    if (!noun_phrase_start(n)) return fail;
    stress(w);
    return ok;
}

// "DID you?", "IS it?", "ARE there?", "IS it not?": a question of an auxiliary and its pronoun alone.
Rule initial_aux_subject_stress(Word w, Resume) {
    if (!w.is(aux) || w.is(Contrac::auxil) || w[-1] || !w[+1].is(pro, there, Subcat::subj_obj) ||
        (w[+2] && !w[+2].is(not_)))
        return fail;
    stress(w);
    return ok;
}

// "what about YOU?", "what ABOUT it?", "get OVER it", "it's up to YOU", "this is for YOU", "I did it for
// HER", "leave it to ME", "it was I", "this and THAT", "I gave it to HER", "taller than HIM", "you HAVE it".
Rule final_object_rule(Word w, Resume resume) {
    const Word p = w[-1], p2 = w[-2], p3 = w[-3], n = w[+1];
    const bool object_word = object(w) || w.is(dem);
    const bool short_object = w.spelled("it");
    const bool last = phrase_final(w);
    // "what about you", "how about that".
    if (p2 && (text_is(p2.left(), p.right(), "what about") || text_is(p2.left(), p.right(), "how about")) &&
        object_word && last) {
        resume = p;
        const bool how_that =
            w.is(Subcat::that) && p2.spelled("how") && !inton_phr.around(w).is(PhraseType::wh_question);
        return stress(short_object || how_that ? p : w), ok;
    }
    // "get over it".
    if (short_object && last && p2 && !p2[-1] && text_is(p2.left(), w.left(), "get over "))
        return resume = p2, stress(p), ok;
    // "it is up to you", "leave it up to him", "that's up to them".
    if (object(w) && p.spelled("to") && p2.spelled("up") && !short_object &&
        (p3.is(Subcat::be) || p3.is(not_, pro2, dem) || p3.spelled("it", "all", "leave", "that's")))
        return resume = p2, stress(w), ok;
    const bool for_object = (w.is(Subcat::obj) || w.is(dem) || w.spelled("you")) && p.spelled("for");
    // "I did it for YOU", "it was done for them".
    if (for_object && p2.stress() < 1 && last && !short_object) {
        resume = p2;
        stress(w);
        if (p3.is(Subcat::does) && (p2.spelled("it", "a", "one", "something"))) resume = p3, stress(p3);
        return ok;
    }
    // "THIS was for YOU", "and THAT is for them".
    if (for_object && !short_object && (last || n.is(Subcat::inf))) {
        const Word head = p2.is(comp) && p2.is(Subcat::be)                ? p2
                          : p2.is(aux) && p2.is(Subcat::be) && p3.is(dem) ? p3
                                                                          : Word();
        if (head && (!head[-1] || head[-1].is(conj))) return stress(head), stress(w), ok;
    }
    // "it was I", "said he": a subject pronoun that ends a statement.
    if ((w.is(Subcat::subj) || w.is(there)) && (last || n.is(Subcat::that) || n.is(wh))) {
        if (!inton_phr.around(w).is(PhraseType::statement, PhraseType::comma)) return fail;
        return stress(w), ok;
    }
    // "this and THAT", "you and HIM", "him and me today".
    if (p.is(Subcat::coord) && p.spelled("and") &&
        ((w.is(dem) && last) || (w.is(Subcat::obj) && !n.is(noun)) ||
         (w.is(Subcat::obj) && n.in(List::time_adverbials) && w[+2])))
        return stress(w), ok;
    // "leave it to ME", "give this to HIM".
    if ((w.is(Subcat::obj) || w.spelled("you")) && p.spelled("to") &&
        (object(p2) || (p2.is(pro2) && p2.is(Contrac::no)) || (p2.is(dem) && p2.is(Subcat::non))) &&
        p3.is(verb) && p3.spelled("leave") && (last || n.is(Subcat::inf)) && !short_object)
        return stress(w), ok;
    // "I gave it to HER", "some of THEM"; "what it was for" is left to the word before.
    if (p.is(prep) && p.stress() < 1 && object_word && last &&
        (p2.is(pro, conj) || p2.is(Subcat::than) || p2.stress() < 1) && !p2.is(noun, prep, adj, aux)) {
        // "did it to THEM" keeps "it" weak.
        if (p2.is(pro) && p2[-1] && !short_object && !p2.spelled("it")) {
            stress(p2);
            stress(w);
            return ok;
        }
        if (p2.is(pro, dem, pro2)) return ok;
        if (p.is(prep) && p2.is(Subcat::coord) && p3.is(prep)) return stress(p), ok;
        if (p.is(prep) && p2.is(Subcat::coord) && p3.is(pro) && w[-4].is(prep) &&
            spelling_compare(w.left(), w.right(), p3.left(), p3.right()))
            return stress(p), ok;
        if (p.is(Subcat::of) && p2.is(Subcat::some)) return stress(p2), ok;
        if (short_object) return stress(p), ok;
        return stress(w), ok;
    }
    // "taller than HIM".
    if (p.spelled("than") && object_word && last) return stress(w), ok;
    // "you HAVE it", "I'd have THAT".
    if (w.is(Subcat::hav) && (p.is(verb) || p.is(Contrac::auxil) || p.is(Function::funct)) &&
        (object(n) || n.is(dem)) && phrase_final(n))
        return stress(w), ok;
    return fail;
}

// "What are you looking AT", "I want TO": a function word at the end of a phrase keeps its full vowel.
// A weak preposition with only weak words after it takes a stress: "what it was ABOUT", "as it is OVER",
// "that he did it for HIM"; "of", "to", "at" and "for" leave it to the word after them or to a "does". A
// preposition that ends the phrase counts as one with weak words after it: else "what it was about" puts
// its nucleus on "what" or "that".
void unstressed_preposition_rule(Word last) {
    if (last.is(prep, aux, Subcat::inf, Subcat::subj)) full_vowel(last);
    Word p = last;
    int after = 0;
    while (p && p.stress() <= 0 && !p.is(prep)) p = p[-1], ++after;
    if (!p || !p.is(prep) || p.stress() > 0 || !p[-1] || p[-1].stress() > 0) return;
    if (p.spelled("about", "over", "toward", "towards")) return stress(p);
    const Word object = p[+1];
    if (after == 1 && p[-2] && !p[-1].spelled("it") && !object.spelled("it")) return stress(object);
    if (p.spelled("of", "to", "at", "for")) return;
    if (p[-1].is(Subcat::does) && after == 1) return stress(p[-1]);
    stress(p);
}

// Row by row: "having" is never weak; "I have to go" is said with an f; "I have seen", "have you
// been", "they have not", "I have done it" reduce the "have" that leans on its verb; "I have tired legs"
// keeps it.
void word_stress_prepass(Mark from, Mark to) {
    for (const Word w : word.between(from, to)) {
        if (!plain_aux(w, Subcat::hav)) continue;
        const Word n = w[+1], n2 = w[+2];
        if (!w[-1] || !n || w.spelled("having")) continue;
        // "I have to go", "you have to be", "we have to do it".
        if (w.spelled("have") && n.is(Subcat::inf) && n2) {
            const std::string next = n2.text();
            if ((n2.is(verb) && !n2.is(Number::sg) && n2.is(Subcat::non)) || next.starts_with("have") ||
                next.starts_with("be") || next.starts_with("do"))
                phone.insert(w.left(), w.right(), {PhoneName::h, PhoneName::A, PhoneName::f});
            continue;
        }
        const bool not_subject = !n.is(Subcat::subj, Subcat::subj_obj) && !n.is(dem);
        const bool not_to = !n.is(Subcat::inf);
        const auto been = [](Word x) { return x.is(Subcat::be) && x.text().ends_with("been"); };
        const auto done = [](Word x) { return x.is(Subcat::does) && x.text().ends_with("done"); };
        const auto participle = [](Word x) { return x.is(verb) && x.is(Subcat::ed); };
        const bool leans =
            // "what have the children done", "where have you been"
            (w[-1].is(wh) && n2 &&
             ((n.is(det) && !n.is(Subcat::foreign)) || n.is(dem, noun) ||
              n.is(Subcat::poss, Subcat::subj, Subcat::subj_obj))) ||
            // "they have had", "we have all had"
            plain_aux(n, Subcat::hav) || (not_to && plain_aux(n2, Subcat::hav)) ||
            // "I have not", "they have all not"
            n.is(not_) || (not_to && not_subject && n2.is(not_)) ||
            // "I have been", "I have done", "I have seen", and so with one word between: "we have all seen"
            been(n) || (not_subject && been(n2)) || done(n) || (not_subject && done(n2)) || participle(n) ||
            (not_subject && participle(n2));
        if (leans) w.set(Reduction::reduce);
    }
}

}  // namespace tavorin::accent
