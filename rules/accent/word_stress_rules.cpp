// The word-stress rules of a phrase, tried on each word from the last to the first. The first rule that
// succeeds ends the work on a word; a rule that claims the words before it moves the walk past them.
#include "rules/accent/word_stress_rules.h"
#include "rules/accent/context_rules.h"
#include "rules/lexicon/context_tests.h"
#include "rules/notation/lexicon.h"
#include "rules/shared/characters.h"
#include "rules/shared/gates.h"
#include "rules/shared/state.h"
#include "rules/shared/words.h"

namespace tavorin::accent {
namespace {

using enum Category;

// Particles that go with a verb: "turn it UP", "come IN", "put the book DOWN".
bool particle(Word w) {
    return w.spelled("up", "down", "out", "off", "in", "on", "over", "away", "back", "around", "about",
                     "through", "by", "along", "across", "apart", "aside", "behind", "forward", "under");
}

// The verb before a particle, with an object between or none: "turn it", "turned the radio". Before an object
// pronoun a noun is that verb too: "then tape it up".
Word verb_before(Word w) {
    Word p = w[-1];
    const bool pronoun_object = p.is(Subcat::obj, Subcat::subj_obj, Subcat::refl);
    if (pronoun_object)
        p = p[-1];
    else if (p.is(noun, undef, Subcat::proper) && !p.is(verb)) {
        while (p.is(noun, adj, undef, Subcat::proper)) p = p[-1];
        if (!p.is(det, Subcat::poss)) return {};
        p = p[-1];
    }
    const bool verb_like = p.is(verb, undef, Subcat::get, Subcat::ed, Subcat::ing) ||
                           (pronoun_object && p.is(noun) && !p.is(Subcat::proper));
    return verb_like && p.is(Function::not_funct) ? p : Word();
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

// "the lights are ON", "is he IN?", "the game is all OVER for them": a particle that says what its subject
// is, before a weak word or none; "don't come NEAR me", "stay CLOSE": a preposition of nearness before a
// pronoun or alone.
Rule near_word_rule(Word w) {
    const Word p = w[-1];
    const bool after_be = p.is(Subcat::be) ||
                          (p.is(Subcat::subj, Subcat::subj_obj) && p[-1].is(Subcat::be)) ||
                          (p.is(quant) && p[-1].is(Subcat::be));
    const Word n = w[+1];
    const bool weak_after = !n || (n.stress() < 1 && n.is(prep, pro, conj) && !n.is(Subcat::poss));
    const bool predicate = after_be && weak_after && particle(w);
    if (!predicate && !(w.in(List::near_words) && object_or_end_after(w))) return fail;
    stress(w);
    return ok;
}

// "turn it UP", "come IN", "get OUT of here", but "up the HILL", "WORRY about me". The word before is the
// particle's verb, though the classes made it a noun: "they BACK it up" says "back" as a verb.
Rule verb_particle_stress_rule(Word w) {
    Word v = verb_before(w);
    if (!particle(w) || !v || w[+1].spelled("to", "from")) return fail;
    if (w[+1] && noun_phrase_start(w[+1])) return fail;  // "worry about me", "up the hill"
    if (v.is(noun, undef) && !v.is(Subcat::proper)) {
        v.set(Category::verb);
        main_verb_stress(v, v);
    }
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

// "bring ABOUT a change", "what came ABOUT", "he ran ABOUT", "she looked ABOUT her"; "talk about it" and "he
// ran about the room" leave it weak: before a noun only a verb that takes "about" as its own, like "bring",
// keeps it.
Rule about_stress_rule(Word w) {
    if (!w.spelled("about")) return fail;
    const Word v = verb_next_to(w);
    if (!v || !v.in(List::ABOUT_words)) return fail;
    if (w[+1] && noun_phrase_start(w[+1]) && !w[+1].is(pro) &&
        !v.spelled("bring", "brings", "brought", "bringing", "set", "sets"))
        return fail;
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

// "I ran INTO him", "hold ONTO it", "what did he run INTO?": after these verbs the preposition keeps its
// stress before a pronoun or at the end; the word before is their verb even where the classes made it a noun
// ("the cars crash into it").
Rule into_onto_verb_rule(Word w) {
    const Word v = w[-1];
    const bool into = w.spelled("into") && v.in(List::into_words);
    const bool onto = w.spelled("onto") && v.in(List::onto_words);
    if (!(into || onto) || v.is(Subcat::be)) return fail;
    if (!(w[+1].is(pro) && !w[+2]) && !phrase_final(w)) return fail;
    if (v.is(noun)) v.set(verb);
    stress(w);
    return ok;
}

// "about ten people", "over a hundred miles", "about ready", "over and over": before a number, an adjective
// or a conjunction the word says how near, and is an adverb; "around the house", "out of the room": an
// adverb before "the" or "of" ("round the corner") is the preposition of its noun.
Rule adv_prep_recategorise_rule(Word w) {
    const Word n = w[+1];
    if (!w.spelled("about", "around", "over", "under", "nearly", "out", "off", "up", "down", "round", "past"))
        return fail;
    if (w.is(adv, adj) && n.is(Subcat::def, Subcat::of) && !w.spelled("nearly")) {
        w.set(prep);
        mark_nonfunct(w);
        return ok;
    }
    const bool near_number = number_word_test(n) && !(n.spelled("one") && n[+1].is(Subcat::of));
    const bool before_adj_or_conj =
        w.spelled("about", "over") && (n.is(adj) || (n.is(conj) && n[+1].text() == w.text()));
    if (!near_number && !before_adj_or_conj) return fail;
    w.set(adv);
    mark_nonfunct(w);
    return ok;
}

// "where are you FROM?", "who can I talk TO?", "who'd you go WITH?": a preposition left at the end of a
// question after its auxiliary and subject keeps its stress.
Rule aux_final_stress_rule(Word w) {
    if (!phrase_final(w) || !w.is(Function::funct)) return fail;
    Word s = w[-1];
    if (s.is(verb, undef) && s.is(Function::not_funct)) s = s[-1];
    const Word a = s[-1];
    if (!subject(s) || !a.is(aux)) return fail;
    if (!a.is(Subcat::be, Subcat::modal, Contrac::auxil) && !a.spelled("did")) return fail;
    stress(w);
    return ok;
}

// The particles and prepositions: the first rule that fits decides, once the word's class is settled. A word
// that says how near ("about ten", "over and over") is an adverb, and no particle rule is left for it.
Rule particle_stress_rules(Word w, Resume) {
    if (adv_prep_recategorise_rule(w) && !w.is(prep)) return ok;
    for (const auto rule :
         {into_onto_verb_rule, near_word_rule, verb_particle_stress_rule, up_down_stress_rule,
          out_stress_rule, quant_particle_rule, prep_pair_stress_rule, about_stress_rule, on_stress_rule,
          by_stress_rule, in_stress_rule, aux_final_stress_rule})
        if (rule(w)) return ok;
    return fail;
}

// "CAN you?", "WON'T they?", "it is cold, ISN'T it?", "ISN'T there?": a modal or a negative auxiliary before
// a pronoun that ends the phrase, or any auxiliary that opens it, is a short question or a tag, and takes the
// stress; "I will if you WILL" stresses the
// auxiliary that repeats one before it.
Rule aux_pronoun_stress_rule(Word w, Resume) {
    if (!w.is(aux)) return fail;
    const Word n = w[+1];
    const bool modal_or_negative = w.is(Subcat::modal, Contrac::negat);
    const bool pronoun = n.is(pro) && n.is(Subcat::subj, Subcat::subj_obj);
    // "ARE they?": an auxiliary that opens the question has the subject as its only word; "are THERE?" is
    // a place
    if (phrase_final(n) && (pronoun || (modal_or_negative && n.is(there, dem))) &&
        (modal_or_negative || !w[-1]) && !w[-1].is(wh))
        return stress(w), ok;
    if (!phrase_final(w) || !subject(w[-1]) || !w[-2].spelled("if", "because", "unless", "when")) return fail;
    for (Word x = w[-3]; x; x = x[-1])
        if (x.is(aux) && spelling_compare(x.left(), x.right(), w.left(), w.right())) return stress(w), ok;
    return fail;
}

}  // namespace

Rule particle_group_rule(Word w, Resume resume) { return aux_pronoun_stress_rule(w, resume); }

namespace {

// "he hurt himself", "enjoy yourselves": after a verb that takes it, the reflexive is weak.
Rule reflexive_stress_rule(Word w, Resume) {
    if (!w.is(Subcat::refl)) return fail;
    Word v = w[-1];
    if (v.is(adv) && v.is(Subcat::ly)) v = v[-1];
    if (!v.in(List::refl_verbs) && !(v.in(List::potential_refl_verbs) && (phrase_final(w) || w[+1].is(prep))))
        return fail;
    return mark_funct(w) ? ok : fail;
}

// "his ONE chance", "the one THING I want": "one" between a determiner and its noun is an adjective.
Rule one_adj_rule(Word w) {
    if (!w.is(Subcat::one) || !w[-1].is(Subcat::def, Subcat::poss, dem) || !w[+1].is(noun, adj)) return fail;
    w.set(adj);
    mark_nonfunct(w);
    return ok;
}

// "ISN'T it lovely?", "DOESN'T she know?": a negative auxiliary that opens a question keeps its stress, and
// the pronoun after it stays weak.
Rule aux_pronoun_reduction_rule(Word w) {
    if (!w.is(aux) || !w.is(Subcat::does, Subcat::be) || !w.is(Contrac::negat) || w[-1]) return fail;
    const Word n = w[+1];
    if (!n.is(pro) || !n.is(Subcat::subj_obj, Subcat::subj, Subcat::one) || phrase_final(n)) return fail;
    mark_funct(n);
    stress(w);
    return ok;
}

// "not THAT bad", "it is not that far": "that" before an adjective says how much and is stressed.
Rule pronoun_aux_context_rule(Word w, Resume) {
    if (one_adj_rule(w) || aux_pronoun_reduction_rule(w)) return ok;
    if (!w.is(Subcat::that) || !w.is(dem, conj) || !w[-1].is(not_) || !w[+1].is(adj, adv) || w[+1].is(noun))
        return fail;
    if (w[+2].is(noun)) return fail;  // "not that red car"
    stress(w);
    return ok;
}

// "he's tall", "that's mine" say "is"; "he's gone", "it's been fun", "she's got one" say "has".
Rule be_have_pronoun_rule(Word w, Resume) {
    if (!w.is(Subcat::be, Subcat::be_poss) || !w.is(Contrac::auxil) || !w.is(pro, pro2, dem, wh, there))
        return fail;
    const std::string text = w.text();
    if (!text.ends_with("'s") || !in_list(List::be_hav_words, text.substr(0, text.size() - 2))) return fail;
    const Word n = w[+1];
    const bool participle = (n.is(Subcat::ed) && !n.is(adj)) || n.spelled("been", "got", "done");
    w.set(participle ? Subcat::hav : Subcat::be);
    return participle ? ok : fail;
}

// "it is MINE", "he did it HIMSELF"; "he hurt himself" keeps it weak after its verb.
Rule pronoun_stress(Word w, Resume) {
    if (w.is(Subcat::nomposs)) return stress(w), ok;
    if (!w.is(Subcat::refl)) return fail;
    if (w[-1].is(verb, undef) && w[-1].is(Function::not_funct)) return ok;
    stress(w);
    return ok;
}

// "we need a WORK-around", "he gave me the RUN-around": a particle joined by a hyphen to the word before
// ends a compound noun, which is stressed on its first part; the particle keeps its full vowel.
Rule phrase_end_spelling_rule(Word w) {
    const Word p = w[-1];
    if (!p || !p[-1] || !w.spelled("around", "behind")) return fail;
    if (!inp.after(p.right()).is(chars("-"))) return fail;
    mark_nonfunct(w);
    full_vowel(w);
    return ok;
}

// "the before/after photos", "either/or": a function word set against another by a slash is named, not used,
// and keeps its full vowels.
Rule spelled_punct_nonfunct_rule(Word w) {
    if (!w.spelled("before", "behind", "within", "either", "across", "around", "toward", "during", "unless",
                   "though", "beside", "inside", "beyond", "except"))
        return fail;
    if (!w[+1].spelled("slash") && !w[-1].spelled("slash")) return fail;
    mark_nonfunct(w);
    full_vowel(w);
    return ok;
}

// "it is THE place to eat": "the" in capitals among small letters is the emphatic "thee"; "The Times" is a
// title and keeps it weak.
Rule capitalised_def_rule(Word w) {
    if (!w.is(det) || !w.spelled("the", "an")) return fail;
    const Char first = inp.after(w.left());
    if (!first.is(capital) || !inp.after(first.right()).is(capital)) return fail;
    const Word n = w[+1];
    if (!n || !inp.after(n.left()).is(lower_case)) return fail;
    mark_nonfunct(w);
    stress(w);
    return ok;
}

// "call me when you GET home", "wait till I get BACK": after a conjunction of time and its subject a short
// verb is the verb of the clause. The word is the one before that subject.
bool time_conj_test(Word w) {
    const Word p = w[-1];
    // "once you get there": "once" that opens its clause
    if (w.is(Subcat::tim) && (w.is(conj) || (w.is(adv) && !p))) return true;
    // "when you get home", "whenever they come": a question word before its subject joins a clause
    if (w.spelled("when", "whenever")) return true;
    // "while you wait"
    if (w.is(conj) && w.spelled("while", "whilst")) return true;
    // "wait till I get back", "until you come"
    if (w.spelled("till", "until", "til")) return true;
    // "before you go", "after we eat": a preposition of time before a subject
    if (w.spelled("before", "after")) return true;
    // "since you left", "ever since we met"
    if (w.spelled("since")) return true;
    // "as you get older", "and as we got in", "as soon as you get in", "so long as they stay", "just as we
    // left"
    if (w.spelled("as") && (!p || p.is(Subcat::coord) || p.spelled("just") ||
                            (p.spelled("soon", "long") && p[-1].is(Subcat::as, Subcat::so))))
        return true;
    // "next time you come", "the moment we get home", "every day I walk": a noun of time that opens a clause
    return w.spelled("time", "moment", "minute", "second", "day") &&
           p.spelled("the", "next", "every", "each", "last");
}

// "what are you looking AT?", "who did you give it TO?": a weak preposition that ends a wh question keeps its
// full vowel.
Rule final_particle_reduction_rule(Word w) {
    if (!phrase_final(w) || !w.is(prep) || !w.is(Function::funct) || !w[-1] ||
        !inton_phr.around(w).is(PhraseType::wh_question))
        return fail;
    if (into_onto_verb_rule(w)) return ok;
    if (!w.is(Reduction::reduce) && !w.is(Subcat::inf)) return fail;
    full_vowel(w);
    mark_nonfunct(w);
    return ok;
}

// "the only one", "the very man": after "the" these words are adjectives, and keep their full vowels.
Rule adj_def_rule(Word w) {
    if (!w.is(adj, Subcat::only, Subcat::very) || !w[-1].is(Subcat::def) ||
        !w.spelled("only", "very", "same"))
        return fail;
    mark_nonfunct(w);
    full_vowel(w);
    return ok;
}

// "call me when you GET home": a short verb after a conjunction of time and its subject takes the stress.
Rule short_verb_stress_rule(Word w) {
    const Word s = w[-1];
    if (!w.in(List::short_verbs) && !w.is(Subcat::get)) return fail;
    if (!subject(s) || !time_conj_test(s[-1])) return fail;
    w.set(verb);
    return set_word_stress(w, 1) ? ok : fail;
}

// "it was UNDERNEATH them", "he stood BESIDE her": a preposition of two or more syllables takes the stress
// from the pronoun that ends the phrase after it, and the pronoun keeps its full vowel.
Rule prep_obj_rule(Word w, Resume resume) {
    const Word p = w[-1];
    if (!phrase_final(w) || !w.is(pro) || !object(w) || !p.is(prep) || !p[-1]) return fail;
    if (!p.spelled("opposite", "touching", "underneath", "alongside", "throughout", "beneath", "beside",
                   "between", "towards", "toward", "against", "behind", "beyond", "inside", "outside",
                   "amongst", "amidst", "across", "around", "upon", "among", "below", "above", "despite"))
        return fail;
    if (!set_word_stress(p, 1)) return fail;
    full_vowel(p);
    mark_nonfunct(w);
    full_vowel(w);
    resume = p;
    return ok;
}

void function_word_rules(Word w, Mark span_last_phrase, Resume resume) {
    if (particle_group_rule(w, resume) || reflexive_stress_rule(w, resume) ||
        pronoun_aux_context_rule(w, resume) || be_have_pronoun_rule(w, resume) ||
        spelled_punct_nonfunct_rule(w) || capitalised_def_rule(w) || adj_def_rule(w) ||
        prep_obj_rule(w, resume) || function_window_rules(w, resume) || phrase_end_spelling_rule(w) ||
        final_particle_reduction_rule(w) || short_verb_stress_rule(w)) {
        final_word_pair_stress(w, resume);
        return;
    }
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
        +[](Word v, Mark, Resume r) { return demonstrative_stress(v, r); },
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
// insistent question, is its subject; so is the one after a noun that the classes left open: "the present you
// were given".
Rule subj_obj_subcat_rule(Word w) {
    if (!w.is(Subcat::subj_obj)) return fail;
    const Word p = w[-1], n = w[+1];
    if (!n.is(Subcat::be) && !p.is(Subcat::be)) return fail;
    const bool insistent = inton_phr.around(w).is(PhraseType::strong_question);
    const bool after_noun = p.is(undef) && lexicon::det_context_test(p);
    if (!p.is(conj) && !p.is(Subcat::does) && !(p.is(aux) && p.is(Contrac::auxil)) && !insistent &&
        !after_noun)
        return fail;
    w.set(Subcat::subj);
    return ok;
}

// At the end of a phrase: "someone ELSE", "not me EITHER"; "thank you, sir" leaves "sir" weak; "what is
// it FOR" keeps the full vowel of a function word.
bool phrase_final_word_stress(Word w) {
    // "I think so", "I guess so": the "so" that stands for a clause is unaccented but not reduced
    if (w.is(Subcat::so) && w[-1].spelled("think", "guess", "trust", "seems")) return full_vowel(w), true;
    // "ever AFTER", "the room ABOVE", "see BELOW": said alone, the word has no object to lean on
    if (w[-1] && w.spelled("after", "above", "below")) return stress(w), true;
    // a plain word of a content class that a class rule left weak is still a content word at the end; "too"
    // and "so" are left to the rules of degree
    if (w.is(adj, adv, noun) && w.is(Subcat::non) && w.is(Function::funct)) return stress(w), true;
    // "any ONE", "each ONE", "every ONE", "which ONE": "one" after a word that picks it out
    if (w.is(Subcat::one) && w[-1].spelled("any", "each", "every", "which")) return stress(w), true;
    if (w.in(List::phr_final_1stress_words)) return stress(w), true;
    if (w.in(List::phr_final_0stress_words) && w[-1]) return mark_nonfunct(w), true;
    if (w.in(List::phr_final_nonreduced_words) && w[-1]) return full_vowel(w), true;
    return false;
}

// "BEFORE and AFTER", "WITH or WITHOUT you", "UP and DOWN": prepositions set against each other by a
// coordinator are both said in full and stressed; "to and fro", "in and out" keep the vowel of the short one.
bool coordinated_word_stress(Word w) {
    const Word n = w[+1];
    if (!n.is(conj) || !n.is(Subcat::coord) || !w.is(prep) || !w.is(Function::funct)) return false;
    if (n[+1].is(prep) && !w.is(Subcat::inf, Subcat::of)) return stress(w), true;
    if (w.spelled("to", "of", "at", "in", "on", "by", "up")) return full_vowel(w), true;
    return false;
}

Rule phrase_final_stress(Word w) {
    if (w.is(stress_annotated)) return fail;
    if (!w[+1]) return phrase_final_word_stress(w) ? ok : fail;
    return coordinated_word_stress(w) ? ok : fail;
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
    // the measure as the word classes left it, a content word with its stress; one that an earlier rule of
    // the phrase made weak or annotated stays as it is
    constexpr int class_stress = 1;
    if (!w.in(List::quantity_words) || !w[+1].is(Subcat::of) || !w[+2] || w.stress() != class_stress)
        return fail;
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

// "the men work", "John runs": a noun before the verb agrees with it in number; "the dog park" does not.
bool agreeing_noun(Word noun_word, Word w) {
    if (!noun_word.is(noun) || noun_word.is(Function::funct)) return false;
    const bool s_form = w.text().ends_with('s');
    return noun_word.is(Number::pl) ? !s_form : noun_word.is(Number::sg) && s_form;
}

// The word that opens a verb phrase before the verb, past an auxiliary of be or have: "can walk", "don't
// walk", "nobody walks", "the men do work", "to walk", "and walk", "got going", "has always walked".
Word verb_context(Word w) {
    const Word p = w[-1];
    const Word c = plain_aux(p, Subcat::be, Subcat::hav) && p[-1] ? p[-1] : p;
    const bool opener = (c.is(aux) && c.is(Subcat::modal, Subcat::does) && !c.is(Contrac::auxil)) ||
                        c.is(Contrac::negat) || agreeing_noun(c, w) || c.is(pro2, dem, wh) ||
                        c.is(Subcat::get, Subcat::inf, Subcat::coord) ||
                        (c.is(adv) && c.stress() > 0 && !c.is(Subcat::so, Subcat::too));
    return opener ? c : Word();
}

// "she never walks", "John often runs": the verb after its subject, an adverb or two between.
bool after_subject(Word w) {
    Word p = w[-1];
    while (p.is(adv) && p[-1]) p = p[-1];
    return p.is(Subcat::subj, Subcat::subj_obj) || p.is(not_) ||
           (p.is(noun, Subcat::proper) && p.is(Number::sg) && w.text().ends_with('s'));
}

// "she never walks", "to walk", "nobody walks there": an open word after its subject or after a word that
// opens a verb phrase is the verb. After "nobody" or a stressed "do", with only weak words after it, the
// verb gives way: "NOBODY likes it", "the men DO like it"; "they do NEED to" keeps it.
Rule verb_after_function_rule(Word w, Resume resume) {
    // "to BOOK a room", "we must FACE it": a word that is mostly a noun is the verb after the "to" of an
    // infinitive, or before a pronoun or an article where no article or possessive stands before it; but
    // "face to face" keeps its nouns.
    const bool after_to =
        w[-1].is(Subcat::inf) && w.in(List::short_verbs_after_to) && w[-2].text() != w.text();
    const bool before_funct = w.in(List::short_verbs_before_funct) && w[+1].is(pro, det) &&
                              w[+1].is(Function::funct) && !w[-1].is(det, adj, noun, Subcat::poss);
    if (w.is(noun) && !w.is(Subcat::proper) && (after_to || before_funct)) {
        w.set(verb, Number::ambig);
        set_word_stress(w, 1);
    }
    // "people do change": after "do" a word of the noun list is the verb
    const bool after_do = plain_aux(w[-1], Subcat::does) && !w[-1].is(Contrac::auxil) && w.is(noun);
    if (!w.is(undef, verb) && !after_do) return fail;
    const Word c = verb_context(w);
    if (!c && !after_subject(w)) return fail;
    const bool open = w.is(undef) || after_do;
    if (open) {
        const bool agrees = w[-1].is(noun, Subcat::proper) && w[-1].is(Number::sg) && w.text().ends_with('s');
        w.set(verb, agrees ? Number::sg : Number::ambig);
        set_word_stress(w, 1);
    }
    // a verb that keeps its stress leaves the later rules to read it: "it LOOKS good" is not said
    const bool kept = open;
    if (!c || phrase_final(w)) return kept;
    // only pronouns after it, or the "to" of a verb left unsaid: "the men do care ABOUT it" leaves the
    // stress to its preposition
    bool weak_tail = true;
    for (Word x = w[+1]; x; x = x[+1])
        if (x.stress() > 0 || !(x.is(pro) || (x.is(Subcat::inf) && phrase_final(x)))) weak_tail = false;
    // "nobody WANTS to", "they do NEED to": a verb of wanting or needing keeps the stress before that "to"
    const bool bare_to = w[+1].is(Subcat::inf) && phrase_final(w[+1]) && w.in(List::need_verbs);
    if (!weak_tail || bare_to || !(c.is(pro2) || plain_aux(c, Subcat::does))) return kept;
    mark_nonfunct(w);
    stress(c);
    resume = c;
    return ok;
}

}  // namespace

Rule main_verb_stress(Word w, Resume resume) { return verb_after_function_rule(w, resume); }

namespace {

// Whether the homograph lexicon knows the word; if so, the word takes the number of the reading that its
// context chooses, and keeps its other fields.
bool roots2_lexicon(Word w) {
    const auto entry = look_up(Lexicon::roots2, w.left(), w.right());
    if (!entry) return false;
    const lexicon::ContextTests tests(w, w.right(), w.left());
    const auto reading = entry->reading(w, &tests);
    if (!reading) return true;
    const WordValue before = *w;
    reading->set_fields(w);
    const Number number = w->number;
    *w = before;
    w->number = number;
    return true;
}

// "they dream of gold", "a dream of gold"; "we look at it", "the look on his face"; "they were building it",
// "the building": a short word that may be a noun or a verb, or a form in -ing that may be a noun, is read
// by the words around it.
Rule short_verb_noun_rule(Word w, Resume resume) {
    const Word p = w[-1], n = w[+1];
    const bool after_det =
        p.is(det, adj, Subcat::poss, Subcat::poss_nom, Subcat::obj_poss) && !p.is(Subcat::subj);
    if (w.in(List::participles_or_nouns) && w.is(undef, adj)) {
        if (after_det) return w.set(noun, Number::sg), ok;
        if (plain_aux(p, Subcat::be)) return w.set(verb), ok;
    }
    const bool before_of = w.in(List::short_verbs_before_of) && n.is(Subcat::of);
    const bool before_prep =
        w.in(List::short_verbs_before_prep) && n.is(prep) && !n.is(Subcat::of, Subcat::inf);
    // "a close of business", "the use of force": a homograph counts as its reading does
    if ((before_of || before_prep) && after_det && w.is(undef)) {
        w.set(noun);
        if (!roots2_lexicon(w)) w.set(Number::sg);
        return ok;
    }
    const std::string text = w.text();
    const bool short_verb =
        before_of || before_prep || w.in(List::short_verbs) ||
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

// "it was SO lovely!!", "you are TOO kind!!": in an insistent exclamation the word of degree before an
// adjective at the end takes a stress of its own; a word that the classes left open and that ends like an
// adjective ("so fluffy") is one there.
Rule adjective_rule(Word w, Resume resume) {
    const Word p = w[-1];
    if (!phrase_final(w) || !inton_phr.around(w).is(PhraseType::strong_exclamation)) return fail;
    if (!p.is(Subcat::so, Subcat::too) && !p.spelled("very")) return fail;
    if (w.is(undef) && lexicon::adj_suffix_test(w)) w.set(adj);
    if (!w.is(adj)) return fail;
    if (!set_word_stress(p, 1)) return fail;
    full_vowel(p);
    resume = p;
    return ok;
}

// "a minute amount", "the present day": a word of the homograph lexicon takes the number of the reading that
// its context chooses; the other fields stay as the classes left them. It decides nothing, and the chain
// goes on.
Rule word_number_rule(Word w, Resume) {
    roots2_lexicon(w);
    return fail;
}

// A content word with a stress of its own, or a number: the first rule that fits decides.
void content_word_rules(Word w, Resume resume) {
    word_number_rule(w, resume);
    for (const auto rule : {fixed_word_noun_rule, number_noun_rule, indef_stress_rule, repeated_adj_rule,
                            quantity_word_rule, math_word_rule, short_verb_noun_rule, content_window_rules,
                            adjective_rule, name_word_rule, sense_verb_rule, other_def_rule})
        if (rule(w, resume)) return;
}

void word_rules(Word w, Resume resume) {
    subj_obj_subcat_rule(w);
    phrase_final_stress(w);
    if (w.is(stress_annotated)) return;
    if (compound_rules(w)) return;
    if (w.is(prep) && !w.is(Subcat::inf)) {
        if (spelled_punct_nonfunct_rule(w) || phrase_end_spelling_rule(w) || particle_stress_rules(w, resume))
            return;
        // "it looks like RAIN", "what did you run INTO?": what the particles leave, the window reads
        if (!function_window_rules(w, resume)) final_particle_reduction_rule(w);
        return;
    }
    // "about ready", "over and over"; "around the house", "out of the room"
    if (w.is(adv, adj) && adv_prep_recategorise_rule(w)) return;
    // A weak word ("one" in "this one") is read by its context.
    if (w.is(Function::not_funct) && (w.is(Subcat::num) || w.stress() > 0))
        return content_word_rules(w, resume);
    function_word_rules(w, bounds.span_right, resume);
}

}  // namespace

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
