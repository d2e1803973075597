// Word-stress rules of function words that read a few words around them: "this ONE", "I WILL", "ever SINCE",
// "except ME", "I GOT it".
#include "rules/accent/context_rules.h"
#include "rules/lexicon/context_tests.h"

namespace tavorin::accent {
using enum Category;

// "THIS is the one", "and THOSE are mine"; "I think, that is, ..." keeps a "that" after a comma weak.
Rule clause_initial_dem_stress(Word w, Resume) {
    const Word p = w[-1];
    if (p && !p.is(conj, prep, comp, wh)) return fail;
    if (!w.is(dem, quant) || w.stress() != 0) return fail;
    for (int place = 1; place <= 3; ++place)
        if (!w[place].is(Function::funct)) return fail;
    if (w.is(Subcat::that) && !p) {
        const Phrase before = inton_phr.before(inton_phr.slide_left(inton_phr.around(w).left()));
        if (before && before.is(PhraseType::comma)) return fail;
    }
    stress(w);
    return ok;
}

// "WHERE did you go?", "to WHOM", "in WHICH"; "WHAT for?"; "what is it?" and "how are you?" leave the wh
// word to the words after it, and "the day when we met" keeps it weak.
Rule clause_initial_wh_stress(Word w, Mark span_last_phrase, Resume) {
    const Word p = w[-1];
    // "of whom", "to whichever", "for whoever"
    const std::string letters = lexicon::lower_text(w);
    if (p.is(prep) && (letters.starts_with("who") || letters.starts_with("which"))) return stress(w), ok;
    if (!w.is(wh)) return fail;
    const auto opener = [](Word x) {
        return x.is(conj) || (x.is(adv) && !x.is(Subcat::ly)) || x.is(Subcat::lik, Subcat::so);
    };
    const auto inner = [](Word x) { return x.is(prep) || (x.is(adv) && !x.is(Subcat::ly)); };
    const bool opens = !p || (opener(p) && !p[-1]) || (inner(p) && (!p[-1] || (opener(p[-1]) && !p[-2])));
    if (!opens) return fail;
    const Phrase phrase = inton_phr.around(w);
    if (!phrase.is(PhraseType::wh_question) &&
        !inton_phr.before(span_last_phrase).is(PhraseType::wh_question))
        return ok;
    if (!w.spelled("what", "how")) return stress(w), ok;
    const Word n = w[+1];
    if (n && (text_is(w.left(), n.right(), "what for") || text_is(w.left(), n.right(), "what now") ||
              text_is(w.left(), n.right(), "what not")))
        stress(w);
    return ok;
}

// "I CAN'T", "he DOESN'T", "and you WON'T": the negative after its subject carries the stress.
Rule negative_aux_stress(Word w, Resume resume) {
    const Word s = w[-1];
    Word claimed;
    if (s.is(Subcat::subj, Subcat::one))
        claimed = s;
    else if (s.is(Subcat::subj_obj) && !s[-1])
        claimed = s;
    else if (s.is(Subcat::subj_obj) && s[-1].is(conj, comp) && !s[-2])
        claimed = s[-1];
    if (!claimed) return fail;
    if (!w.is(aux) || !w.is(Subcat::modal, Subcat::does) || !w.is(Contrac::negat)) return fail;
    stress(w);
    resume = claimed;
    return ok;
}

// "I saw NOTHING", "NOBODY came", "SOMEONE called", "it was really SOMETHING", "there's SOMETHING",
// "someone or SOMETHING", "I SAW something".
Rule pro2_word_stress(Word w, Resume resume) {
    if (!w.is(pro2)) return fail;
    if (w.is(Subcat::neg)) return stress(w), ok;
    if (!w.text().starts_with("some")) return fail;
    const Word p = w[-1], p2 = w[-2], n = w[+1];
    if (p && text_is(p.left(), w.right(), "really something") && phrase_final(w))
        return resume = p, stress(w), ok;
    if (!p || p.is(conj)) return stress(w), ok;
    for (const Word start : {p, p2})
        if (start &&
            (text_is(start.left(), w.left(), "there's ") || text_is(start.left(), w.left(), "there is ")) &&
            !n.spelled("else"))
            return resume = start, stress(w), ok;
    if (p.spelled("or") && p2.is(pro2) && p2.text().starts_with("some")) return resume = p2, stress(w), ok;
    if (weak_neighbour_stress(w)) return stress(w), ok;
    const bool verb_before = p.is(verb) || (p.is(Subcat::be, Subcat::does, Subcat::hav) && p.is(Contrac::no));
    if (verb_before && (!n || n.is(conj))) return stress(p), resume = p, ok;
    return ok;
}

// "so BE it", "so do YOU", "nor can HE", "than THAT", "listen to THIS", "THIS much", "what's THIS?"; "that
// this is" keeps "this" weak.
Rule demonstrative_stress(Word w, Resume resume) {
    const Word p = w[-1], p2 = w[-2], n = w[+1];
    if (p.spelled("be") && p2.is(Subcat::so) && w.spelled("it") && phrase_final(w))
        return resume = p2, stress(p), ok;
    if (p.is(aux) && p.is(Contrac::no) && p2.spelled("so", "as", "nor", "neither") &&
        (w.is(dem) || w.is(Subcat::subj) || w.spelled("you")) && phrase_final(w)) {
        resume = p2;
        mark_funct(p);
        stress(w);
        return ok;
    }
    if (p.is(Subcat::that) && w.is(dem) && n.is(verb, aux)) return resume = p, mark_nonfunct(w), ok;
    const bool left_context = !p || p.is(Subcat::than, Subcat::so, Subcat::be) ||
                              (p.is(adv) && !p.is(Subcat::ly)) || (p.is(prep) && !p.is(Subcat::lik)) ||
                              p.is(conj);
    if (left_context && (w.is(dem) || w.is(Subcat::that))) {
        if (p && !n && (p.text().starts_with("than") || p.text().starts_with("to")))
            return resume = p, stress(w), ok;
        if (!n) return fail;
        const bool that_word = w.is(Subcat::that);
        const bool weak_reading =
            ((!p || p.is(Subcat::than)) && n.is(prep)) || n.spelled("which") ||
            (!that_word && (n.text().starts_with("much") || n.spelled("one", "ones", "one's"))) ||
            (!p.is(Subcat::than) && !p.is(prep) && !that_word && n.is(verb, aux)) ||
            (w.text().starts_with("those") && lexicon::participle_form_test(n));
        if (!weak_reading) return fail;
        if (!weak_neighbour_stress(w)) mark_nonfunct(w);
        return ok;
    }
    const bool after_wh_be =
        (p.is(wh) && p.is(Subcat::be)) || (p.is(Subcat::be) && p.is(Contrac::no) && p2.is(wh));
    if (after_wh_be && w.is(dem) && phrase_final(w) && inton_phr.around(w).is(PhraseType::wh_question))
        return stress(w), ok;
    return fail;
}

// "a big something else": a word between two weak ones takes the stress.
Rule weak_neighbour_stress(Word w) {
    const Word before = w[-1], after = w[+1];
    if (!before || !after || before.stress() >= 1 || after.stress() >= 1) return fail;
    stress(w);
    return ok;
}

// "I want THIS one", "THAT one", "I HAVE one", "you GOT one"; "the red one" leaves its stress to "red".
Rule pronoun_one_stress(Word w, Resume resume) {
    const Word p1 = w[-1], p2 = w[-2], p3 = w[-3];
    if (!p1 || !w.is(Subcat::one) || w.stress() != 0 || !w.is(Function::not_funct)) return fail;
    const bool last = phrase_final(w);
    if (p1.spelled("this") && !w[+1].spelled("of")) return stress(p1), resume = p1, ok;
    if (p1.is(Subcat::that) && last) return stress(p1), resume = p1, ok;
    const auto subject_or_dem = [](Word x) { return subject(x) || x.is(dem); };
    if (p2 && last && p1.is(Subcat::be)) {
        // "he will be one": the modal; "it is one": the subject.
        if (p2.is(Subcat::modal) && !p2.is(Contrac::auxil) && subject_or_dem(p3))
            return stress(p2), resume = p3, ok;
        if (subject_or_dem(p2)) return stress(p2), resume = p2, ok;
    }
    if (p2 && last) {
        // "I have one", "I have got one", "I don't have one".
        Word x = p1.spelled("got") ? p2 : p1;
        if (plain_aux(x, Subcat::hav)) {
            Word s = x[-1];
            if (s.is(Contrac::negat) && s.is(Subcat::does)) s = s[-1];
            if (subject(s)) return stress(p1), resume = s, ok;
        }
        // "you got one", "they got one yesterday".
        if (p1.spelled("got")) {
            Word s = p2.is(Subcat::tim) ? p2[-1] : p2;
            if (s.is(pro, pro2)) return stress(p1), resume = s, ok;
        }
    }
    return ok;
}

// "I MIGHT could", "he WAS had", "they HAD ought to"; "should have", "might be" and "was being" leave the
// pair to the rules after it.
Rule aux_pair_stress(Word w, Resume resume) {
    const Word p = w[-1];
    Word stressed;
    if (w.is(Subcat::modal) && p.is(Subcat::modal))
        stressed = p;
    else if (w.is(aux) && p.is(Subcat::modal) && !w.spelled("be", "do", "have"))
        stressed = p;
    else if (w.is(aux) && p.is(aux) && p.is(Subcat::be) && !w.text().ends_with("done") &&
             !w.text().ends_with("ing"))
        stressed = w.spelled("had") ? w : p;
    else if (w.is(aux) && p.is(aux) && p.is(Subcat::hav) && !w.text().starts_with("had") &&
             !w.text().starts_with("done") && !w.text().starts_with("been"))
        stressed = p;
    if (!stressed) return fail;
    stress(stressed);
    resume = p;
    return ok;
}

// "get", "gets", "got" and "gotten": weak inside a phrase, but "I GOT it", "you've GOT to", "GET there",
// "hard to GET", "GET up".
Rule four_form_word_stress(Word w) {
    if (!w.spelled("get", "gets", "got", "gotten")) return fail;
    const Word p = w[-1], n = w[+1], n2 = w[+2];
    const auto object_or_dem = [](Word x) { return object(x) || x.is(dem); };
    // "the man got to the door" reaches a place; "I got to go" must.
    const auto reaches_a_place = [&] {
        if (!p.is(noun) || !(n2.is(det, noun) || n2.is(Subcat::poss))) return false;
        for (Word x = p; x; x = x[-1])
            if (x[-1].spelled("the")) return true;
        return false;
    };
    bool stressed = false;
    if (subject(p) && (phrase_final(w) || (object_or_dem(n) && phrase_final(n))))
        stressed = true;
    else if (n.spelled("to") && !reaches_a_place())
        stressed = true;
    else if (w.spelled("get") && p.is(Subcat::inf) && (p[-1].is(adj) || p[-1].is(Subcat::ed))) {
        // "hard to get", "easy to get along with", "hard to get it, and...".
        Word x = n;
        if (x.is(prep) && !x.is(Subcat::foreign)) x = x[+1];
        if (object(x)) x = x[+1];
        if (!x || x.is(conj)) {
            if (n.is(prep) && !n.spelled("to", "at")) stress(n);
            stressed = true;
        }
    }
    if (!stressed && (p.is(Function::funct) || p.is(verb)) && object_or_dem(n) &&
        (phrase_final(n) || n2.is(conj, adv, prep)))
        stressed = true;
    if (!stressed && (n.is(there) || n.is(Subcat::inf) || (n.is(prep) && n.stress() < 1))) {
        Word x = n[+1];
        if (object_or_dem(x)) x = x[+1];
        stressed = !x || x.is(prep);
    }
    if (!stressed && p.is(Function::funct) && phrase_final(w)) stressed = true;
    if (!stressed && w.spelled("get") && w.begins(StreamId::sentence)) stressed = true;
    if (stressed) stress(w);
    return ok;
}

// "just" is weak before its verb, but "JUST in time", "I'm JUST looking", "I've JUST finished", "it ISN'T
// just"; "only YOU", "just like THAT".
Rule just_word_stress(Word w, Resume resume) {
    const Word p = w[-1], n = w[+1], n2 = w[+2];
    if (w.spelled("just")) {
        if (w.is(noun, adj)) return ok;
        if (phrase_final(w)) return stress(w), ok;
        if (p.is(Contrac::negat) && p.is(Subcat::be)) return stress(p), resume = p, ok;
        if (n.in(List::just_words)) return stress(w), ok;
        if (!w.begins_phrase() && n.spelled("so")) return stress(w), ok;
        if (n2) {
            const std::string pair = n.text() + " " + n2.text();
            if ((pair == "in time" && phrase_final(n2)) || pair == "the same" || pair == "the way" ||
                pair == "as well" || pair == "as much")
                return stress(w), ok;
        }
        const bool before_participle = n.is(Subcat::ed) || lexicon::participle_form_test(n);
        if (before_participle &&
            (plain_aux(p, Subcat::hav) || p.is(pro, wh) || (p.is(dem) && p.is(Contrac::auxil)))) {
            stress(w);
            // "what's just happened": the wh word keeps its own turn.
            resume = p.is(wh) && p.is(Function::funct) ? w : p;
            return ok;
        }
        if ((n.is(Subcat::ing) || lexicon::ing_form_test(n)) && !n.in(List::just_ing_words)) stress(w);
        return ok;
    }
    // "it's not JUST you".
    if (const Word p2 = w[-2]; p2 && text_is(p2.left(), w.right(), "not just you"))
        return resume = p2, stress(p), ok;
    // "only you", "only for you", "only me, then".
    const Word k = p.spelled("only") ? p : p.is(prep) && p[-1].spelled("only") ? p[-1] : Word();
    if (k && w.is(pro) &&
        (phrase_final(w) || n.is(adv, wh) || (n.is(prep) && !n.is(Subcat::lik)) || n.is(Subcat::that))) {
        stress(w);
        if (k == p) stress(p);
        resume = k;
        return ok;
    }
    // "like THAT", "just like THAT".
    if (w.is(dem) && phrase_final(w) && p.spelled("like")) {
        stress(w);
        if (p[-1].spelled("just")) return resume = p[-1], ok;
        stress(p);
        resume = p;
        return ok;
    }
    // "LIKE THAT one", "LIKE THESE ones".
    if (p.spelled("like") && !p.is(Category::verb) && w.spelled("this", "that", "these", "those")) {
        resume = p;
        stress(p);
        stress(w);
        return ok;
    }
    return fail;
}

// "HE or she", "everyone but ME", "according to YOU", "thanks to HIM", "unlike YOU".
Rule coordinated_pronoun_stress(Word w, Resume resume) {
    const Word p = w[-1], p2 = w[-2], n = w[+1];
    if (w.is(Subcat::subj) && n.is(Subcat::coord) && !n.spelled("but")) return stress(w), ok;
    if (!object(w) && !w.is(Subcat::subj)) return fail;
    if (p.is(Subcat::coord)) {
        if (!p.spelled("but") || p2.text().starts_with("some") || w.spelled("it")) return fail;
        // "no one but you"; "nobody but me", "and anyone but him".
        const bool no_one = p2.spelled("one") && p2[-1].spelled("no");
        const Word opener = no_one ? p2[-2] : p2[-1];
        if (!p2.is(pro2) && !no_one) return fail;
        if (opener && (!opener.begins_phrase() || !opener.is(there, aux, conj, adv, prep))) return fail;
        stress(w);
        resume = p;
        // "nobody but you knew it": a short verb after the pronoun stays weak when stress follows it.
        const Word n2 = w[+2];
        if (n.is(verb) && n.stress() > 0 && n2 && n.in(List::short_verbs)) {
            bool weak_after = true;
            for (Word x = n2; x; x = x[+1]) weak_after = weak_after && x.stress() == 0;
            if (!weak_after) mark_nonfunct(n);
        }
        return ok;
    }
    if (object(w) && p.spelled("to") && p2.spelled("according", "thanks") && !w.spelled("it") &&
        !(w.spelled("her") && n.is(noun, adj, undef))) {
        stress(w);
        resume = p2;
        return ok;
    }
    // "unlike YOU, he".
    if (subject(w) && p.spelled("unlike")) return stress(w), ok;
    return fail;
}

// "I DO TOO", "to DO so now", "only TOO well", "so SO"; "I think so" leaves "so" to later rules.
Rule so_too_stress(Word w, Resume resume) {
    if (!w.is(Subcat::so, Subcat::too)) return fail;
    const Word p = w[-1], n = w[+1];
    const bool so = w.is(Subcat::so);
    if (p.is(aux) && p.is(Contrac::no) && phrase_final(w)) {
        stress(p);
        if (!(p.is(Subcat::does) && so)) stress(w);
        resume = p;
        return ok;
    }
    if (so && p.is(Subcat::does) && p[-1].is(Subcat::inf) && !n.is(adj)) {
        stress(p);
        resume = p[-1];
        return ok;
    }
    if (!so && p.is(Subcat::only)) {
        mark_nonfunct(p);
        stress(w);
        resume = p;
        return ok;
    }
    // "a big too long speech" keeps its stress on the words around "too".
    if (!so && p.stress() > 0 && n.stress() > 0) return mark_nonfunct(w), ok;
    if (!so) return stress(w), ok;
    if (p.is(Subcat::so)) return stress(p), resume = p, ok;
    if (phrase_final(w)) return fail;
    return ok;
}

// "ever SINCE", "long SINCE", "SINCE then"; "I have since left" stresses "since", "I HAVE since then".
Rule five_letter_word_stress(Word w, Resume resume) {
    if (!w.spelled("since")) return fail;
    const Word p = w[-1];
    if (((p.is(Subcat::hav) && !p.is(Contrac::negat)) || (p.is(pro) && p.is(Subcat::modal))) &&
        p.is(Function::funct)) {
        const Word x = w[+1].is(Subcat::def) ? w[+2] : w[+1];
        if (x) {
            resume = p;
            if (!x.is(pro) && !x.in(List::time_words)) return stress(w), ok;
            if (p.is(aux) && p.is(Subcat::hav)) stress(p);
            return ok;
        }
    }
    if (p.spelled("ever", "long")) return stress(w), ok;
    if (w[+1].spelled("then", "when")) return stress(w), ok;
    return ok;
}

// "the best place I've BEEN to", "the only time they have BEEN in".
Rule relative_be_stress(Word w, Resume resume) {
    const Word p = w[-1];
    if (!(plain_aux(p, Subcat::hav) || p.is(Contrac::contr, Contrac::auxil))) return fail;
    if (!w.spelled("been") || !w[+1].is(prep) || w[+1].is(Subcat::lik, Subcat::of)) return fail;
    Word head;
    for (Word x = p[-2]; x && !head; x = x[-1])
        if (x[-1].is(Subcat::def) && x[+1].is(Function::not_funct)) head = x;
    if (!head) return fail;
    const bool superlative = head.is(Subcat::only, Subcat::one) ||
                             head.spelled("best", "first", "last", "least", "most", "worst") ||
                             (head.is(adj) && lexicon::suffix_form_test(head, "est"));
    if (!superlative) return fail;
    stress(w);
    resume = p;
    return ok;
}

// "everyone except ME", "apart from THAT", "other than HIM"; "besides it" stays weak.
Rule besides_object_stress(Word w, Resume resume) {
    const Word p = w[-1];
    if (!p || !(w.is(dem) || object(w)) || !(phrase_final(w) || w[+1].is(conj)) || w.spelled("it"))
        return fail;
    for (int size = 3; size >= 1; --size) {
        const Word first = w[-size];
        if (!first || !in_list(List::besides_words, first.left(), p.right())) continue;
        if (!(w.is(Subcat::that) || first.begins_phrase() || first[-1].is(conj, prep, pro2, quant)))
            return fail;
        stress(w);
        resume = first;
        return ok;
    }
    return fail;
}

// "you CAN in theory", "I WILL at once".
Rule modal_before_prep_stress(Word w, Resume) {
    if (!w.is(Subcat::modal) || !w.is(Contrac::no) || !w[+1].is(prep)) return fail;
    stress(w);
    return ok;
}

// "I never WILL", "she always HAS been", "it never WAS".
Rule final_aux_after_word_stress(Word w, Resume resume) {
    const Word p = w[-1];
    if (!p || !w.is(Subcat::be, Subcat::hav, Subcat::modal) || !w.is(Contrac::no)) return fail;
    Word x = w[+1];
    if (plain_aux(x, Subcat::be, Subcat::hav)) x = x[+1];
    if (plain_aux(x, Subcat::be)) x = x[+1];
    if (x || !p.spelled("always", "never", "ever")) return fail;
    stress(w);
    resume = p;
    return ok;
}

// "taller than HE is", "as big as YOU are", "faster than I COULD have"; "bigger than he thought it was". Of
// the prepositions only "like" and the plain ones open such a clause: "ALL of us are" is no comparison.
Rule comparative_aux_stress(Word w, Resume resume) {
    if (!w.is(aux) || w.is(Contrac::negat) || !phrase_final(w)) return fail;
    Word t;
    for (Word x = w[-1]; x && !t; x = x[-1])
        if (x.is(Subcat::than, Subcat::as, Subcat::subord) || x.is(wh) ||
            (x.is(prep) && x.is(Subcat::lik, Subcat::non)))
            t = x;
    const Word a = t[-1];
    if (!a) return fail;
    const bool comparative =
        a.text().ends_with("er") || lexicon::adj_suffix_test(a) || a[-1].spelled("more", "less");
    // "when it is", "where they were", "while he was".
    const bool opens = (t.is(Subcat::than) && comparative) || t.spelled("when", "where", "while") ||
                       (a.is(adj, quant, undef) && a[-1].is(Subcat::as) && t.is(Subcat::as)) || t.is(prep) ||
                       (t.is(conj) && w.is(Subcat::be, Subcat::does));
    if (!opens) return fail;
    const Word w1 = t[+1];
    // "as much as you CAN".
    if (t.is(Subcat::as) && a[-1] && subject(w1) && w1[+1] == w && w.spelled("can", "could"))
        return resume = a[-1], stress(w), ok;
    for (Word v = w[-1]; v != t; v = v[-1]) {
        if (v.is(verb)) return resume = v, ok;
        if (!v.is(Function::funct)) break;
    }
    // "taller than the one HE would have".
    {
        Word x = w;
        if (x != w1 && plain_aux(x, Subcat::be, Subcat::hav)) x = x[-1];
        if (x != w1 && x.is(Subcat::hav)) x = x[-1];
        const Word s = x[-1];
        if (x.spelled("would") && s.is(Subcat::subj) && s != w1) {
            bool weak_before = true;
            for (Word y = s[-1]; y != t; y = y[-1]) weak_before = weak_before && y.stress() <= 0;
            if (weak_before) return resume = s, stress(s), ok;
        }
    }
    for (Word m = w; m != t; m = m[-1])
        if (m.is(Subcat::modal) && !m.is(Contrac::negat)) {
            bool weak_before = true;
            for (Word x = m[-1]; x != t; x = x[-1]) weak_before = weak_before && x.stress() <= 0;
            if (weak_before) return stress(m), resume = m, ok;
        }
    if (t.is(wh)) return fail;
    const Word between = w1[+1];
    const bool close = between == w || (between.is(Function::funct) && between[+1] == w);
    if (!(w1.is(Subcat::subj) || w1.spelled("you")) || !close) return fail;
    if (t.stress() > 0) mark_nonfunct(t);
    stress(w1);
    resume = w1;
    return ok;
}

// "I feel like it", "just like this": the pronoun after a phrase-final "like" stays as it is.
Rule like_final_block(Word w, Resume) {
    if (!w[-1].is(Subcat::lik) || !w[-2] || !(w.is(pro, dem) || w.is(Subcat::so)) || !phrase_final(w))
        return fail;
    return ok;
}

// "I WILL", "he COULD have", "SOMEONE should", "probably he will"; "maybe it will be there".
Rule of_course_rule(Word w, Resume resume) {
    const Word p = w[-1], p2 = w[-2], n = w[+1], n2 = w[+2];
    const bool statement1 =
        p && ((w.is(Subcat::modal) && !w.is(Contrac::auxil) && plain_aux(n, Subcat::hav) &&
               (phrase_final(n) || (plain_aux(n2, Subcat::be, Subcat::does) && phrase_final(n2)))) ||
              (w.is(aux) && w.is(Subcat::modal, Subcat::does) &&
               (phrase_final(w) || (plain_aux(n, Subcat::be) && phrase_final(n)))));
    if (statement1) {
        if (p2 && p2.in(List::of_course_words)) return ok;
        if (p2.spelled("probably")) return resume = p2, ok;
        if (p.is(pro2) || (p.is(dem) && !p.is(Subcat::that))) return stress(p), resume = p, ok;
        const auto subject_word = [](Word x) { return x.is(Subcat::subj, Subcat::subj_obj, Subcat::one); };
        if (subject_word(p)) return stress(w), resume = p, ok;
        if (p.is(adv) && subject_word(p2)) return stress(w), resume = p2, ok;
        if (p.is(Subcat::coord)) return stress(w), resume = p, ok;
        return fail;
    }
    if (!w.is(Subcat::modal) || w.is(Contrac::auxil)) return fail;
    Word a = n;
    if (!plain_aux(a, Subcat::does, Subcat::hav, Subcat::be)) return fail;
    if (plain_aux(a, Subcat::hav) && plain_aux(a[+1], Subcat::does, Subcat::hav, Subcat::be) &&
        !(a[+1].is(pro, there, dem) || a[+1].is(Subcat::one)))
        a = a[+1];
    const Word pronoun = a[+1];
    if (!(pronoun.is(pro, there, dem) || pronoun.is(Subcat::one))) return fail;
    // "something will be there", "maybe it will be there".
    Mark clear_from;
    if (p.is(pro2))
        clear_from = p.right(), resume = p;
    else if (p2 && (p.is(pro) || p.stress() > 0) && p2.in(List::of_course_words))
        clear_from = p.left(), resume = p2;
    if (clear_from) {
        // "something will be there": the there-word after its auxiliary.
        if (pronoun.is(there)) {
            Word kept = pronoun;
            locative_rule(pronoun, a, Word(), kept);
        }
        if (span_unannotated(clear_from, pronoun.right()))
            for (const Word x : word.between(clear_from, pronoun.right())) x->stress_level = 0;
        if (p.is(pro2)) stress(p);
        return ok;
    }
    // "that will be IT", "it might have been THIS".
    Word x = n.is(Subcat::hav) ? n[+1] : n;
    if (x.is(Subcat::be) && x[+1] == pronoun && pronoun.is(pro, dem) && phrase_final(pronoun))
        return stress(pronoun), ok;
    return fail;
}

// "even SO", "how SO", "how COME", "such as THIS".
Rule final_so_stress(Word w, Resume resume) {
    const Word p = w[-1];
    if (!phrase_final(w)) return fail;
    if (p.spelled("even", "how") && (w.is(Subcat::so) || w.is(pro, dem, adv)))
        return stress(w), resume = p, ok;
    if (p.spelled("as") && p.is(Subcat::as) && w.is(pro, dem)) return stress(w), resume = p, ok;
    return fail;
}

// "I would, if I could, but": an auxiliary that ends a phrase between two commas.
Rule comma_aux_stress(Word w, Resume) {
    const bool aux_like = w.is(aux) || (w.is(Contrac::auxil) && !w.is(pro2)) || w.spelled("to");
    if (!aux_like || !phrase_final(w)) return fail;
    const Phrase phrase = inton_phr.around(w), next = inton_phr.after(phrase.right());
    if (!phrase.is(PhraseType::comma) || !next.is(PhraseType::comma)) return fail;
    stress(w);
    return ok;
}

// "a certain je ne sais QUOI": a foreign word that ends its phrase.
Rule final_foreign_stress(Word w, Resume) {
    if (!w.is(Subcat::foreign) || !phrase_final(w)) return fail;
    stress(w);
    return ok;
}

// "IS it?", "as it IS", "as is THIS", "than are THEY", "if you have not I HAVE"; "so am I" leaves the pair
// alone: an auxiliary and its subject at the end of a phrase.
Rule subject_aux_rule(Word w, Resume resume) {
    const Word p = w[-1];
    const auto subject_word = [](Word x) {
        return (subject(x) || x.is(dem) || (x.is(pro) && x.is(Subcat::be))) && x.is(Function::funct);
    };
    Word first, subj;
    if (plain_aux(w, Subcat::be) && phrase_final(w)) {
        const Word s = plain_aux(p, Subcat::hav) ? w[-2] : p;
        const Word x = s[-1];
        const bool opener = (x.is(Subcat::hav) && x.is(Contrac::no)) ||
                            (x.is(Contrac::negat) && x.is(Subcat::hav, Subcat::modal)) ||
                            x.is(Subcat::than, Subcat::as);
        if (subject_word(s) && opener) first = x, subj = s;
    }
    if (!first && p.is(aux) && p.is(Subcat::be, Subcat::modal) && p.is(Contrac::no) &&
        (subject(w) || w.is(dem)) && w.is(Function::funct) && phrase_final(w))
        first = p, subj = w;
    if (!first) return fail;
    resume = first;
    const Phrase phrase = inton_phr.around(w);
    // A wh question is a question too: "where IS it?", not "where is IT?".
    const bool question = phrase.is(PhraseType::question, PhraseType::wh_question, PhraseType::comma);
    // "so am I", "so be it".
    if (first.spelled("am", "be")) {
    } else if (first.is(Subcat::as) || first[-1].spelled("so", "and so")) {
        stress(w);
    } else if (first.is(Subcat::than) || subj.is(Subcat::that) || subj.is(dem)) {
        stress(subj);
    } else if (first.is(aux) && first.is(Subcat::be) && subj.is(pro, dem) && !question) {
        stress(subj);
    } else if (wh_aux_rule(w, resume)) {
        return ok;
    } else if (resume[-1].stress() != 1) {
        stress(first);
    }
    if (resume.is(wh) && resume.is(Function::funct)) resume = resume[+1];
    return ok;
}

// "where IS it?", "who WAS he", "how are YOU?", "why SHOULD he be", "which ONE is it", "everyone has to BE",
// "all they HAVE".
Rule wh_aux_rule(Word w, Resume resume) {
    if (!(phrase_final(w) || w[+1].is(conj))) return fail;
    for (Word a = w; a && (a.is(Function::funct) || a.is(adv) || a.is(aux)); a = a[-1]) {
        if (!a.is(aux) || a.is(Contrac::auxil)) continue;
        Word y = a[-1], extra;
        if (!y.is(wh) && (y.is(adv) || (y.is(Subcat::modal) && !y.is(Contrac::negat)) ||
                          (y.is(Function::funct) && !y.is(Contrac::negat))))
            y = y[-1];
        if (!y.is(wh) && a[-2].spelled("which", "whichever") && a[-1].spelled("one", "ones"))
            extra = a[-1], y = a[-2];
        if (y.is(wh)) {
            resume = extra ? extra : y[+1];
            const Word start = w[-2];
            if (start && text_is(start.left(), w.right(), "how are you") &&
                inton_phr.around(w).is(PhraseType::wh_question))
                stress(w);
            else
                stress(a);
            if (extra.is(Subcat::one)) stress(extra);
            return ok;
        }
    }
    const Word p = w[-1], p2 = w[-2];
    if (!w.is(Subcat::be, Subcat::hav)) return fail;
    if (p.is(Subcat::inf) && (p2.is(Subcat::quantif) || p2.is(noun))) return stress(w), resume = p, ok;
    if (subject(p) && (p2.is(quant) || p2.is(Subcat::quantif))) return stress(w), resume = p, ok;
    return fail;
}

// "for the time BEING", "could it BE", "there it IS", "I think it really IS"; "the question is how old he
// is" and "as tall as he is" leave it.
Rule final_be_rule(Word w, Resume resume) {
    if (w.spelled("being") && phrase_final(w) && !w[-1].is(Subcat::be)) return stress(w), ok;
    const bool final_be = plain_aux(w, Subcat::be) && phrase_final(w);
    if (final_be) {
        const Word s = plain_aux(w[-1], Subcat::hav) ? w[-2] : w[-1];
        if (subject(s) || s.is(dem)) {
            if (s[-1].is(Subcat::modal) && s[-1].is(Contrac::no)) return stress(w), resume = s[-1], ok;
            // "how old he is", "how big a house it was".
            for (Word x = s[-1], limit = s[-3]; x; x = x[-1]) {
                if (!x.is(Function::funct) && x[-1].spelled("how")) return resume = x[-1], ok;
                if (x == limit) break;
            }
            if (s[-1].is(adj)) return resume = s[-1], ok;
        }
        const Word start = w[-2];
        if (start && !start[-1] && text_is(start.left(), w.right(), "there it is"))
            return resume = start, stress(w), ok;
        const Word q = w[-1].is(adv) || w[-1].spelled("just") ? w[-2] : w[-1];
        if (subject(q)) return stress(w), resume = q, ok;
    }
    if (w.is(aux) && w.is(Subcat::be) && w.is(Reduction::reduce) && phrase_final(w))
        w.set(Reduction::not_reduce);
    return fail;
}

// "not YOU", "certainly not THIS".
Rule final_after_not_stress(Word w, Resume resume) {
    if (!w[-1].is(not_) || !w.is(pro, dem) || !phrase_final(w)) return fail;
    stress(w);
    resume = w[-1];
    return ok;
}

// "an hour or SO": the pair ends its phrase with "or" weak and "so" stressed.
Rule final_word_pair_stress(Word w, Resume resume) {
    const Word p = w[-1];
    if (!w.spelled("so") || !p.spelled("or") || !phrase_final(w)) return fail;
    mark_nonfunct(p);
    stress(w);
    resume = p;
    return ok;
}

void unstressed_tail_rule(Mark from, Mark to) {
    constexpr int shortest_run = 5;
    Word first;
    int run = 0;
    for (const Word w : word.backwards(from, to)) {
        if (w.stress() > 0) break;
        first = w;
        ++run;
    }
    if (run < shortest_run) return;
    const auto tail = word.between(first.left(), to);
    // "and what it was that he was supposed to do": the verb, but not "supposed".
    for (const Word w : tail)
        if (w.is(verb) && !w.spelled("supposed")) return stress(w);
    // "and if it was for the two of us": the object at the end of it all.
    for (const Word w : tail)
        if (w.spelled("us")) return stress(w);
    const Word last = word.before(word.slide_left(to));
    if (last.is(Function::not_funct)) return stress(last);
    Word content;
    for (const Word w : tail)
        if (w.is(Function::not_funct)) content = w;
    if (content) return stress(content);
    for (const Word w : tail)
        if (w.is(aux) && w.is(Subcat::does)) return stress(w);
}

}  // namespace tavorin::accent
