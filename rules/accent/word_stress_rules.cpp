// The word-stress rules of a phrase, tried on each word from the last to the first. The first rule that
// succeeds ends the work on a word; a rule that claims the words before it moves the walk past them.
#include "rules/accent/word_stress_rules.h"
#include "rules/accent/context_rules.h"
#include "rules/shared/characters.h"
#include "rules/shared/gates.h"
#include "rules/shared/state.h"
#include "rules/shared/words.h"

namespace tavorin::accent {
namespace {

using enum Category;

// Nothing after the word but "not", "too", "so" or "either": "yes I CAN", "I think I HAVE too".
bool only_tail_after(Word w) {
    for (Word n = w[+1]; n; n = n[+1])
        if (!n.is(not_, Subcat::too, Subcat::so) && !n.spelled("either")) return false;
    return true;
}

bool noun_phrase_start(Word w) {
    return w.is(det, dem, quant, noun, adj, pro, pro2, noun_adj, undef, Subcat::poss, Subcat::num,
                Subcat::proper) &&
           !w.is(Subcat::subj);
}

// Particles that go with a verb: "turn it UP", "come IN", "put the book DOWN".
bool particle(Word w) {
    return w.spelled("up", "down", "out", "off", "in", "on", "over", "away", "back", "around", "about",
                     "through", "by", "along", "across", "apart", "aside", "behind", "forward", "under");
}

// The verb before a particle, with an object between or none: "turn it", "turned the radio".
Word verb_before(Word w) {
    Word p = w[-1];
    if (p.is(Subcat::obj, Subcat::subj_obj, Subcat::refl))
        p = p[-1];
    else if (p.is(noun, undef, Subcat::proper) && !p.is(verb)) {
        while (p.is(noun, adj, undef, Subcat::proper)) p = p[-1];
        if (!p.is(det, Subcat::poss)) return {};
        p = p[-1];
    }
    return p.is(verb, undef, Subcat::get, Subcat::ed, Subcat::ing) && p.is(Function::not_funct) ? p : Word();
}

// The verb directly before the particle, or before its pronoun: "pick up", "pick it up".
Word verb_next_to(Word w) {
    const Word p = w[-1].is(Subcat::obj, Subcat::subj_obj) ? w[-2] : w[-1];
    return p.is(verb, undef, Subcat::get) && p.is(Function::not_funct) ? p : Word();
}

bool object_or_end_after(Word w) {
    return !w[+1] || w[+1].is(Subcat::obj, Subcat::subj_obj, Subcat::refl, adv, conj) ||
           (w[+1].is(prep) && !w[+1].is(Subcat::of));
}

// "don't come NEAR me", "stay CLOSE": a preposition of nearness before a pronoun or alone.
Rule near_word_rule(Word w) {
    if (!w.in(List::near_words) || !object_or_end_after(w)) return fail;
    stress(w);
    return ok;
}

// "turn it UP", "come IN", "get OUT of here", but "up the HILL", "WORRY about me".
Rule verb_particle_stress_rule(Word w) {
    if (!particle(w) || !verb_before(w) || w[+1].spelled("to", "from")) return fail;
    if (w[+1] && noun_phrase_start(w[+1])) return fail;  // "worry about me", "up the hill"
    stress(w);
    return ok;
}

// "pick UP the book", "put DOWN the phone": a verb that takes "up" or "down" keeps it a particle before its
// object; "walked up the hill" does not.
Rule up_down_stress_rule(Word w) {
    const Word v = verb_next_to(w);
    if (!v || (!(w.spelled("up") && v.in(List::up_words)) && !(w.spelled("down") && v.in(List::down_words))))
        return fail;
    stress(w);
    return ok;
}

// "find OUT", "we ran OUT of milk"; "he came out of the house" leaves "out" to its object.
Rule out_stress_rule(Word w) {
    if (!w.spelled("out")) return fail;
    const Word v = verb_next_to(w);
    const bool out_of = w[+1].is(Subcat::of);
    if (v && ((out_of && v.in(List::out_of_words)) || (!out_of && v.in(List::out_words)))) {
        stress(w);
        return ok;
    }
    if (!out_of) return fail;
    mark_funct(w);
    return ok;
}

// "it is all OVER", "all AROUND": after "all" the particle closes the phrase.
Rule quant_particle_rule(Word w) {
    if (!w[-1].spelled("all") || !w.spelled("over", "around", "along", "through") || w[+1]) return fail;
    stress(w);
    return ok;
}

// "come IN from the cold", "go UP to the top": a particle before a preposition of its own.
Rule prep_pair_stress_rule(Word w) {
    if (!particle(w) || !w[+1].spelled("to", "from") || !w[+1].is(Function::funct) || !verb_next_to(w))
        return fail;
    stress(w);
    return ok;
}

// "bring ABOUT a change", "what came ABOUT"; "talk about it" leaves it weak.
Rule about_stress_rule(Word w) {
    if (!w.spelled("about")) return fail;
    const Word v = verb_next_to(w);
    if (!v || !v.in(List::ABOUT_words)) return fail;
    stress(w);
    return ok;
}

// "put it ON", "turn ON the light", "later ON", "and so ON".
Rule on_stress_rule(Word w) {
    if (!w.spelled("on")) return fail;
    const Word v = verb_next_to(w);
    const bool adverbial = w[-1].in(List::ON2_words) && object_or_end_after(w);
    if (!adverbial && !(v && v.in(List::ON_words))) return fail;
    stress(w);
    return ok;
}

// "drop BY", "stand BY me"; "by the river" leaves it weak.
Rule by_stress_rule(Word w) {
    if (!w.spelled("by")) return fail;
    const Word v = verb_next_to(w);
    if (!v || !v.in(List::BY_words) || !object_or_end_after(w)) return fail;
    stress(w);
    return ok;
}

// "come IN", "fill IN the form", "give IN"; "in the house" leaves it weak.
Rule in_stress_rule(Word w) {
    if (!w.spelled("in")) return fail;
    const Word v = verb_next_to(w);
    if (!v || !v.in(List::IN2_words)) return fail;
    stress(w);
    return ok;
}

// "I ran INTO him", "hold ONTO it": after these verbs the preposition keeps its stress before a pronoun.
Rule into_onto_verb_rule(Word w) {
    const Word v = w[-1];
    const bool into = w.spelled("into") && v.in(List::into_words);
    const bool onto = w.spelled("onto") && v.in(List::onto_words);
    if (!(into || onto) || !w[+1].is(pro) || w[+2]) return fail;
    stress(w);
    return ok;
}

// "about ten people", "over a hundred miles": before a number the word says how near, and is an adverb.
Rule adv_prep_recategorise_rule(Word w) {
    if (!w.spelled("about", "around", "over", "under", "nearly") || !number_word_test(w[+1])) return fail;
    if (w[+1].spelled("one") && w[+2].is(Subcat::of)) return fail;  // "about one of them"
    w.set(adv);
    mark_nonfunct(w);
    return ok;
}

// The particles and prepositions: the first rule that fits decides.
Rule particle_stress_rules(Word w, Resume) {
    for (const auto rule :
         {adv_prep_recategorise_rule, into_onto_verb_rule, near_word_rule, verb_particle_stress_rule,
          up_down_stress_rule, out_stress_rule, quant_particle_rule, prep_pair_stress_rule, about_stress_rule,
          on_stress_rule, by_stress_rule, in_stress_rule})
        if (rule(w)) return ok;
    return fail;
}

// "THIS is the one", "I like THAT", "those books".
Rule clause_initial_dem_stress(Word w, Resume) {
    if (!w.is(dem) || w.stress() != 0) return fail;
    stress(w);
    return ok;
}

// "WHERE did you go?": a wh word opens its question; "the day when we met" keeps it weak.
Rule clause_initial_wh_stress(Word w, Mark span_last_phrase, Resume) {
    if (!w.is(wh)) return fail;
    Word first = w;
    if (first[-1].is(prep, conj) && !first[-2]) first = first[-1];
    if (first[-1]) return fail;
    const Phrase phrase = inton_phr.after(first.left());
    if (phrase.is(PhraseType::wh_question) || inton_phr.before(span_last_phrase).is(PhraseType::wh_question))
        stress(w);
    return ok;
}

// "I CAN'T", "it ISN'T": the negative carries the stress, and claims its subject.
Rule negative_aux_stress(Word w, Resume resume) {
    if (!w.is(Contrac::negat)) return fail;
    stress(w);
    if (w[-1].is(Subcat::subj, Subcat::subj_obj, Subcat::one)) resume = w[-1];
    return ok;
}

// "ALL of them", "MANY people", "I want SOME"; but "some milk" with a weak "some".
Rule quantifier_rule(Word w, Resume) {
    if (!w.is(quant)) return fail;
    if (w.is(Subcat::some, Subcat::any) && w[+1] && !w[+1].is(Subcat::of, prep) && !w[+1].is(Subcat::than))
        return ok;
    stress(w);
    return ok;
}

// "there is a cat" is weak; "over THERE", "go THERE", "HERE it is" point to a place.
Rule locative_rule(Word w, Resume resume) {
    if (!w.is(there)) return fail;
    // "there came a shriek", "and there now lived": a verb of being or coming after a clause-initial there
    const Word n = w[+1].is(adv) && !w[+1].is(Subcat::ly) ? w[+2] : w[+1];
    const bool clause_initial = !w[-1] || w[-1].is(conj, comp, wh, adv);
    const bool existential = w.spelled("there") && !w[-1].is(verb, prep, undef) &&
                             (n.is(Subcat::be, Subcat::modal) || w.is(Subcat::be) || n.is(Subcat::be_poss) ||
                              (clause_initial && n.is(verb, aux, undef) && !n.is(Subcat::ing)));
    if (existential) return ok;
    stress(w);
    if (w[-1].in(List::locwords)) {
        set_word_stress(w[-1], 0);
        resume = w[-1];
    }
    return ok;
}

// "I saw NOTHING", "NOBODY came", "SOMEONE called", "it was really SOMETHING", "I SAW something".
Rule pro2_word_stress(Word w, Resume resume) {
    if (!w.is(pro2)) return fail;
    if (w.is(Subcat::neg)) return stress(w), ok;
    if (!w.text().starts_with("some")) return fail;
    const Word p = w[-1], n = w[+1];
    if (p.spelled("really") && w.spelled("something") && !n) return stress(w), resume = p, ok;
    if (!p || p.is(conj)) return stress(w), ok;
    // "a big something else": weak words on both sides leave the stress to it.
    if (p.stress() < 1 && n && n.stress() < 1) return stress(w), ok;
    const bool verb_before = p.is(verb) || (p.is(Subcat::be, Subcat::does, Subcat::hav) && p.is(Contrac::no));
    if (verb_before && (!n || n.is(conj))) return stress(p), resume = p, ok;
    return ok;
}

// "it is MINE", "he did it HIMSELF"; "he hurt himself" keeps it weak after its verb.
Rule pronoun_stress(Word w, Resume) {
    if (w.is(Subcat::nomposs)) return stress(w), ok;
    if (!w.is(Subcat::refl)) return fail;
    if (w[-1].is(verb, undef) && w[-1].is(Function::not_funct)) return ok;
    stress(w);
    return ok;
}

// "yes, I CAN", "I know where he IS", "they HAVE": an auxiliary whose verb is left unsaid.
Rule auxiliary_final_rule(Word w, Resume resume) {
    const Word p = w[-1];
    const bool plain_have = w.is(aux) && w.is(Subcat::hav) && !w.is(Contrac::negat);
    // "you shouldn't HAVE", "I never HAVE it", "they have TO it".
    if (w.is(Subcat::hav) && p.is(aux) && p.is(Contrac::negat) && !w[+1]) return stress(w), resume = p, ok;
    if (plain_have && p && (p.stress() < 1 || p.spelled("never"))) {
        const Word x = w[+1].is(prep) && w[+1].is(Function::funct) ? w[+2] : w[+1];
        if (x.is(pro, dem) && !x[+1]) return stress(w), resume = p, ok;
    }
    if (!w.is(aux) || !only_tail_after(w) || w.is(Contrac::auxil)) return fail;
    if (!p && !w.is(Subcat::be)) return fail;
    stress(w);
    return ok;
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

// "I DO like it", "she DID call", "they did their BEST", "what he DID", "to DO"; "did you see it" and
// "where did you go" leave it weak.
Rule does_word_stress(Word w, Resume resume) {
    if (!w.is(Subcat::does) || w.is(Contrac::negat) || w[+1].is(Subcat::so, Subcat::too)) return fail;
    const Word p = w[-1], n = w[+1];
    if (comparative_aux_stress(w, resume)) return ok;
    const Word inf = p.is(Subcat::inf)                                        ? p
                     : p.is(aux) && p.is(Subcat::be) && p[-1].is(Subcat::inf) ? p[-1]
                                                                              : Word();
    if (inf && inf[-1]) {
        resume = inf;
        if (n && n.stress() != 0) return mark_nonfunct(w), ok;
        return stress(w), ok;
    }
    if (p.is(Subcat::than) && n) return mark_nonfunct(w), resume = p, ok;
    if (n.is(not_)) return ok;
    const Phrase phrase = inton_phr.around(w);
    const bool wh_phrase = phrase.is(PhraseType::wh_question);
    if ((!n || n.is(conj)) && !wh_phrase) {
        const auto subject_like = [](Word x) {
            return x.is(Subcat::subj, Subcat::subj_obj) || x.is(noun, pro2);
        };
        if (p.is(Subcat::than)) return stress(w), ok;
        for (Word x = p; x; x = x[-1])
            if (subject_like(x))
                for (Word y = x[-1]; y; y = y[-1])
                    if (y.is(wh)) return stress(w), ok;
        if (of_course_rule(w, resume)) return ok;
        return mark_nonfunct(w), ok;
    }
    if (wh_phrase && n) {
        Word x = p;
        while (x && !x.is(wh) && !x.is(aux, verb)) x = x[-1];
        if (x.is(wh) && !(n.is(Subcat::subj, Subcat::subj_obj, dem) && !n[+1])) return ok;
    }
    const bool opens = !p || (!p[-1] && p.is(Subcat::coord));
    if (opens && n.is(Subcat::subj, Subcat::subj_obj) && n[+1]) return ok;
    stress(w);
    return ok;
}

// "DID you?", "IS it?", "ARE there?": a question of an auxiliary and its pronoun alone.
Rule initial_aux_subject_stress(Word w, Resume) {
    if (!w.is(aux) || w[-1] || !w[+1].is(pro, there, Subcat::subj_obj) || (w[+2] && !w[+2].is(not_)))
        return fail;
    stress(w);
    return ok;
}

// "what about YOU?", "it's up to YOU", "this is for YOU", "leave it to ME"; "about it" stays weak.
Rule final_object_rule(Word w, Resume resume) {
    const Word p = w[-1], p2 = w[-2];
    const bool object = w.is(Subcat::obj, Subcat::subj_obj) || w.is(dem);
    if (!w[+1] && w.is(Subcat::obj, Subcat::subj_obj) && !w.spelled("it", "them")) {
        const bool about = p.spelled("about") && p[-1].spelled("what", "how");
        const bool up_to = p.spelled("to") && (p[-1].spelled("up") || p[-2].spelled("leave"));
        if (about || up_to || p.spelled("for")) return stress(w), ok;
    }
    // "it was I", "said he": a subject pronoun that ends a statement.
    if (w.is(Subcat::subj) && (!w[+1] || w[+1].is(wh) || w[+1].is(Subcat::that))) {
        if (!inton_phr.around(w).is(PhraseType::statement, PhraseType::comma)) return fail;
        return stress(w), ok;
    }
    // "this and THAT", "you and HIM".
    if (p.spelled("and") && ((w.is(dem) && !w[+1]) || (w.is(Subcat::obj) && !w[+1].is(noun))))
        return stress(w), ok;
    // "I gave it to HER", "some of THEM"; "what it was for" is left to the word before.
    if (p.is(prep) && p.stress() < 1 && object && !w[+1] &&
        (p2.is(pro, conj) || p2.is(Subcat::than) || p2.stress() < 1) && !p2.is(noun, prep, adj, aux)) {
        if (p2.is(pro) && p2[-1] && !w.spelled("it") && !p2.spelled("it")) {
            stress(p2);
            stress(w);
            return ok;
        }
        if (p2.is(pro, dem, pro2)) return ok;
        if (p.is(Subcat::of) && p2.is(Subcat::some)) return stress(p2), ok;
        if (w.spelled("it")) return stress(p), ok;
        return stress(w), ok;
    }
    // "you HAVE it", "I'd have THAT".
    if (w.is(Subcat::hav) && (p.is(verb) || p.is(Contrac::auxil) || p.is(Function::funct)) &&
        (w[+1].is(Subcat::obj, Subcat::subj_obj) || w[+1].is(dem)) && !w[+2]) {
        stress(w);
        resume = w;
        return ok;
    }
    return fail;
}

void function_word_rules(Word w, Mark span_last_phrase, Resume resume) {
    const auto rules = {
        +[](Word v, Mark, Resume r) { return pronoun_one_stress(v, r); },
        +[](Word v, Mark, Resume r) { return clause_initial_dem_stress(v, r); },
        +[](Word v, Mark last, Resume r) { return clause_initial_wh_stress(v, last, r); },
        +[](Word v, Mark, Resume r) { return negative_aux_stress(v, r); },
        +[](Word v, Mark, Resume r) { return aux_pair_stress(v, r); },
        +[](Word v, Mark, Resume) { return four_form_word_stress(v); },
        +[](Word v, Mark, Resume r) { return quantifier_rule(v, r); },
        +[](Word v, Mark, Resume r) { return does_word_stress(v, r); },
        +[](Word v, Mark, Resume r) { return just_word_stress(v, r); },
        +[](Word v, Mark, Resume r) { return locative_rule(v, r); },
        +[](Word v, Mark, Resume r) { return coordinated_pronoun_stress(v, r); },
        +[](Word v, Mark, Resume r) { return pro2_word_stress(v, r); },
        +[](Word v, Mark, Resume r) { return so_too_stress(v, r); },
        +[](Word v, Mark, Resume r) { return five_letter_word_stress(v, r); },
        +[](Word v, Mark, Resume r) { return relative_be_stress(v, r); },
        +[](Word v, Mark, Resume r) { return besides_object_stress(v, r); },
        +[](Word v, Mark, Resume r) { return modal_before_prep_stress(v, r); },
        +[](Word v, Mark, Resume r) { return final_aux_after_word_stress(v, r); },
        +[](Word v, Mark, Resume r) { return comparative_aux_stress(v, r); },
        +[](Word v, Mark, Resume r) { return like_final_block(v, r); },
        +[](Word v, Mark, Resume r) { return pronoun_stress(v, r); },
        +[](Word v, Mark, Resume r) { return final_so_stress(v, r); },
        +[](Word v, Mark, Resume r) { return comma_aux_stress(v, r); },
        +[](Word v, Mark, Resume r) { return final_foreign_stress(v, r); },
        +[](Word v, Mark, Resume r) { return of_course_rule(v, r); },
        +[](Word v, Mark, Resume r) { return final_have_stress(v, r); },
        +[](Word v, Mark, Resume r) { return auxiliary_final_rule(v, r); },
        +[](Word v, Mark, Resume r) { return initial_aux_subject_stress(v, r); },
        +[](Word v, Mark, Resume r) { return subject_aux_rule(v, r); },
        +[](Word v, Mark, Resume r) { return wh_aux_rule(v, r); },
        +[](Word v, Mark, Resume r) { return final_be_rule(v, r); },
        +[](Word v, Mark, Resume r) { return final_after_not_stress(v, r); },
        +[](Word v, Mark, Resume r) { return final_object_rule(v, r); },
    };
    for (const auto rule : rules)
        if (rule(w, span_last_phrase, resume)) break;
    final_word_pair_stress(w, resume);
}

// "and it is", "because you were", "is it??": "you" or "it" by a form of be, after a conjunction or in an
// insistent question, is its subject.
Rule subj_obj_subcat_rule(Word w) {
    if (!w.is(Subcat::subj_obj)) return fail;
    const Word p = w[-1], n = w[+1];
    if (!n.is(Subcat::be) && !p.is(Subcat::be)) return fail;
    const bool insistent = inton_phr.around(w).is(PhraseType::strong_question);
    if (!p.is(conj) && !p.is(Subcat::does) && !(p.is(aux) && p.is(Contrac::auxil)) && !insistent) return fail;
    w.set(Subcat::subj);
    return ok;
}

// At the end of a phrase: "someone ELSE", "not me EITHER"; "thank you, sir" leaves "sir" weak; "what is
// it FOR" keeps the full vowel of a function word.
Rule phrase_final_stress(Word w) {
    if (w[+1] || w.is(stress_annotated)) return fail;
    if (w.in(List::phr_final_1stress_words)) return stress(w), ok;
    if (w.in(List::phr_final_0stress_words) && w[-1]) return mark_nonfunct(w), ok;
    if (w.in(List::phr_final_nonreduced_words) && w[-1]) return full_vowel(w), ok;
    return fail;
}

// "Main Street", "Fifth Street": the name before "street" takes the stress; "Fifth Avenue" does not.
Rule fixed_word_noun_rule(Word w, Resume) {
    if (!w.spelled("street") || !w[-1].is(noun, adj, noun_adj, Subcat::proper, Subcat::ord)) return fail;
    mark_nonfunct(w);
    return ok;
}

// "the two boys", "the only three people": a number after "the" gives way to its noun.
Rule number_noun_rule(Word w, Resume) {
    if (!w.in(List::numbers) || w.stress() < 1 || !w[-1].is(Subcat::def, Subcat::only) || !w[+1].is(noun))
        return fail;
    mark_nonfunct(w);
    return ok;
}

// "a little tired", "a little more": "little" says how much and stays weak; "a little girl" does not.
Rule indef_stress_rule(Word w, Resume) {
    if (!w.spelled("little") || w.stress() < 1 || !w[-1].is(Subcat::indef)) return fail;
    const Word n = w[+1];
    if (!n.is(adj, adv, Subcat::than, Subcat::ed) || n[+1].is(noun)) return fail;
    mark_nonfunct(w);
    return ok;
}

// "a long long way": the word said again adds no accent of its own.
Rule repeated_adj_rule(Word w, Resume) {
    const Word p = w[-1];
    if (!w.is(adj) || !p.is(adj) || !spelling_compare(p.left(), p.right(), w.left(), w.right())) return fail;
    mark_nonfunct(w);
    return ok;
}

// "a lot of people", "a couple of days": the measure gives way to what it measures; "I like it a LOT".
Rule quantity_word_rule(Word w, Resume) {
    if (!w.in(List::quantity_words) || !w[+1].is(Subcat::of) || !w[+2]) return fail;
    if (!w[-1].is(Subcat::indef, Subcat::num) && !w[-1].is(quant, det)) return fail;
    w.set(noun);
    mark_nonfunct(w);
    return ok;
}

// "two plus two", "six times seven": the sign between two numbers stays weak.
Rule math_word_rule(Word w, Resume) {
    const bool sign = w.in(List::math_words1) && number_word_test(w[-1]) && number_word_test(w[+1]);
    const bool operation = w.in(List::math_words2) && w[+1].is(Subcat::of) && number_word_test(w[+2]);
    if (!sign && !operation) return fail;
    mark_nonfunct(w);
    return ok;
}

// "she never walks", "John often runs", "to walk": an open word after its subject or after a word that
// opens a verb phrase, an adverb or two between, is the verb.
Rule verb_after_function_rule(Word w, Resume) {
    if (!w.is(undef)) return fail;
    Word p = w[-1];
    while (p.is(adv) && p[-1]) p = p[-1];
    const bool opener =
        p.is(Subcat::inf, Subcat::modal, Subcat::does, Subcat::subj, Contrac::negat) || p.is(not_);
    const bool subject = p.is(noun, Subcat::proper) && p.is(Number::sg) && w.text().ends_with('s');
    if (!opener && !subject) return fail;
    w.set(verb, subject ? Number::sg : Number::ambig);
    set_word_stress(w, 1);
    return ok;
}

// "she never walks", "John often runs": a short word that may be a noun or a verb, read as a verb after its
// subject.
Rule short_verb_noun_rule(Word w, Resume resume) {
    const std::string text = w.text();
    const bool short_verb =
        w.in(List::short_verbs) ||
        (text.ends_with('s') && in_list(List::short_verbs, text.substr(0, text.size() - 1)));
    if (!short_verb) return fail;
    return verb_after_function_rule(w, resume);
}

// "Doctor Smith", "New York", "Mount Everest": a title or the first word of a place name gives way to the
// name.
Rule name_word_rule(Word w, Resume) {
    if (!w.in(List::title_words) && !w.in(List::north_words) && !w.in(List::pname_words)) return fail;
    const Word n = w[+1];
    if (!n || !(n.is(Subcat::proper) || capitalised_word(n.left())) || n.in(List::pname_words)) return fail;
    mark_nonfunct(w);
    return ok;
}

// "it looks good", "that sounds nice": a verb of sense gives way to what it says of its subject.
Rule sense_verb_rule(Word w, Resume) {
    if (!w.in(List::verbs_of_sense) || !w.is(verb) || !w[+1].is(adj) || w[+2]) return fail;
    mark_nonfunct(w);
    return ok;
}

// "I saw him the OTHER day": in "the other day", meaning lately, the day gives way to "other".
Rule other_def_rule(Word w, Resume resume) {
    const Word other = w[-1];
    if (!w.spelled("day", "night", "week", "morning", "evening") || !other.spelled("other") ||
        !other[-1].is(Subcat::def) || w[+1])
        return fail;
    mark_nonfunct(w);
    stress(other);
    resume = other;
    return ok;
}

// A content word with a stress of its own, or a number: the first rule that fits decides.
void content_word_rules(Word w, Resume resume) {
    for (const auto rule :
         {fixed_word_noun_rule, number_noun_rule, indef_stress_rule, repeated_adj_rule, quantity_word_rule,
          math_word_rule, short_verb_noun_rule, name_word_rule, sense_verb_rule, other_def_rule})
        if (rule(w, resume)) return;
}

void word_rules(Word w, Resume resume) {
    subj_obj_subcat_rule(w);
    phrase_final_stress(w);
    if (w.is(stress_annotated)) return;
    if (compound_rules(w)) return;
    if (w.is(prep) && !w.is(Subcat::inf)) {
        particle_stress_rules(w, resume);
        return;
    }
    // A weak word ("one" in "this one") is read by its context.
    if (w.is(Function::not_funct) && (w.is(Subcat::num) || w.stress() > 0))
        return content_word_rules(w, resume);
    function_word_rules(w, bounds.span_right, resume);
}

// "What are you looking AT", "I want TO": a function word at the end of a phrase keeps its full vowel.
// A weak preposition with only weak words after it takes a stress: "what it was ABOUT", "as it is OVER",
// "that he did it for HIM"; "of", "to", "at" and "for" leave it to the word after them or to a "does".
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

}  // namespace

// Row by row: "having" is never weak; "I have to go" is said with an f; "I have seen", "have you
// been", "they have not" reduce the "have" that leans on its verb.
void word_stress_prepass(Mark from, Mark to) {
    for (const Word w : word.between(from, to)) {
        if (!w.is(aux) || !w.is(Subcat::hav) || w.is(Contrac::negat)) continue;
        const Word n = w[+1], n2 = w[+2];
        if (!w[-1] || !n || w.spelled("having")) continue;
        if (w.spelled("have", "has", "had") && n.is(Subcat::inf)) {
            if (w.spelled("have") && n2 && (n2.is(verb, undef) || n2.spelled("have", "be", "do")) &&
                !n2.is(Number::sg)) {
                phone.insert(w.left(), w.right(), {PhoneName::h, PhoneName::A, PhoneName::f});
            }
            continue;
        }
        const bool subject_between = n.is(Subcat::subj, Subcat::subj_obj, dem);
        const auto leans_on = [&](Word x) {
            return (x.is(aux) && x.is(Subcat::hav) && !x.is(Contrac::negat)) || x.is(not_) ||
                   (x.is(Subcat::be) && x.spelled("been")) || x.is(Subcat::ed);
        };
        if ((w[-1].is(wh) && (n.is(det, dem, noun) || n.is(Subcat::poss, Subcat::subj, Subcat::subj_obj)) &&
             n2) ||
            leans_on(n) || (!n.is(Subcat::inf) && !subject_between && n2 && leans_on(n2)))
            w.set(Reduction::reduce);
    }
}

Rule word_stress_rules(Phrase phrase) {
    const Mark from = phrase.left(), to = phrase.right();
    word_stress_prepass(from, to);
    Word last = word.before(word.slide_left(to));
    if (!last || last.right() <= from) return fail;
    for (Word w = last; w;) {
        Word resume = w;
        word_rules(w, resume);
        w = resume[-1];
    }
    unstressed_preposition_rule(last);
    unstressed_tail_rule(from, to);
    return ok;
}

}  // namespace tavorin::accent
