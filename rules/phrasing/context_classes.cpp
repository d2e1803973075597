// The second word-class pass: what the neighbours make of a word that has more than one class.
#include "rules/phrasing/context_tests.h"

#include "rules/lexicon/context_tests.h"
#include "rules/shared/characters.h"

namespace tavorin::phrasing {

using enum Category;

namespace {

// A verb before the word in its clause: "he gave the children" has one, "the children" not.
bool verb_before_in_clause(Word w) {
    for (Word x = w[-1]; x && !x.is(conj, comp, wh); x = x[-1])
        if (x.is(verb, aux)) return true;
    return false;
}

// "they all", "we both", "the boys each": a quantifier after its subject stands for it and opens no noun
// phrase; "he gave the children all toys" has an object there.
bool floating_quantifier(Word q) {
    const Word subject = q[-1];
    return q.is(quant) && q.spelled("all", "both", "each") &&
           ((subject.is(pro) && subject.is(Subcat::subj, Subcat::subj_obj)) ||
            (subject.is(noun) && subject.is(Number::pl) && !verb_before_in_clause(subject)));
}

// The preposition that governs the noun, if one does: "to the airport", "during the long winter".
Word governing_preposition(Word noun_word) {
    Word x = noun_word[-1];
    while (x.is(det, adj, noun, noun_adj, quant, Subcat::poss, Subcat::num, Subcat::ord)) x = x[-1];
    return x.is(prep) ? x : Word();
}

// The noun a verb after this one agrees with: "the last bus to the airport LEAVES" agrees with "bus"; "during
// the long winter | evenings" has none.
Word subject_head(Word s) {
    constexpr int phrases_reach = 3;
    for (int phrase = 0; phrase < phrases_reach; ++phrase) {
        const Word p = governing_preposition(s);
        if (!p) return s;
        s = p[-1];
        if (!s.is(noun)) return {};
    }
    return {};
}

// "records", "barks", "shows": the form that a singular subject takes; not "glass" or "bus".
bool s_form(Word w) {
    const std::string text = w.text();
    return text.size() > 2 && text.ends_with('s') && !text.ends_with("ss") && !text.ends_with("us") &&
           !text.ends_with("is") && !text.ends_with("'s");
}

}  // namespace

// "the researchers RECORD data", "our neighbours OBJECT to it", "my dog BARKS at night": a word that agrees
// with the noun before it, where that noun opens its clause, is its verb. "The sales record was broken" and
// "he broke the sales record" keep the compound; so does "the bus stop", whose first noun is singular.
bool agrees_with_subject(Word w) {
    const Word n = w[+1];
    Word s = w[-1];
    if (!s.is(noun, undef) || n.is(aux, verb, Subcat::of) ||
        (n.is(Subcat::coord) && !n[+1].is(det, Subcat::poss)))
        return false;
    // "the dog that our neighbours bought last summer BARKS": a relative clause stands between
    bool clause_verb = false;
    for (Word v = s; v && !v.is(Subcat::coord, Subcat::subord); v = v[-1]) {
        if (v.is(comp, wh) && v[-1].is(noun) && clause_verb) {
            s = v[-1];
            break;
        }
        if (v.is(verb, aux)) clause_verb = true;
    }
    s = subject_head(s);
    // "kids", "farmers": a plural that the context rules have not yet classed
    const bool open_plural = s.is(undef) && s_form(s) && !s.is(Subcat::ing, Subcat::ed);
    const bool subject = (s.is(noun) || open_plural) && !s.is(Subcat::num, Subcat::subj, Subcat::obj) &&
                         !verb_before_in_clause(s);
    if (!subject) return false;
    if ((s.is(Number::pl) || open_plural) && !s.is(Subcat::proper)) return !s_form(w);
    // a singular subject: the verb says -s, and what follows is no noun that the two might name together;
    // at the end of the phrase "the porch steps" is as likely a compound as "the dog barks" a sentence, but
    // "time flies" and "John runs" have no determiner
    return s_form(w) && (n || !s[-1] || s.is(Subcat::proper)) && !n.is(undef, noun_adj);
}

bool verb_after(Word w) {
    for (Word x = w[+1]; x && !x.is(conj, comp, wh); x = x[+1])
        if (x.is(verb, aux)) return true;
    return false;
}

// "higher and higher", "faster and faster": a comparative said twice tells how; "they had oft seen it": a
// word between an auxiliary and its verb tells when or how much.
Rule nva_undef_adverb(Word w) {
    const Word p = w[-1], n = w[+1];
    const std::string text = w.text();
    const bool twice = text.ends_with("er") && ((n.spelled("and") && n[+1].text() == text) ||
                                                (p.spelled("and") && p[-1].text() == text));
    const bool inside_verb_phrase = !w.is(Subcat::ed, Subcat::ing) && !w.is(Number::pl) &&
                                    (p.is(aux) || p.is(Subcat::be, Subcat::modal)) &&
                                    (n.is(verb) || n.is(Subcat::ed, Subcat::ing)) && !after_determiner(w);
    if (!twice && !inside_verb_phrase) return fail;
    w.set(adv);
    set_word_stress(w, 1);
    return ok;
}

// A word that a determiner may stand before: "the RECORD", "a tin CAN".
bool after_determiner(Word w) {
    if (w[-1].is(Subcat::very) && w[-2].is(det)) return true;  // "the very top"
    if (floating_quantifier(w[-1])) return false;              // "they all RECORD songs"
    // "five DOLLARS": a number counts what follows it
    return w[-1].is(det, dem, quant, adj, other, Subcat::poss, Subcat::poss_nom, Subcat::obj_poss,
                    Subcat::ord) ||
           (w[-1].is(noun_adj) && w[-1].is(Subcat::num));
}

// A word that opens a verb phrase after it: "to RECORD", "I CAN", "they NEED".
bool after_verb_opener(Word w) {
    const Word p = w[-1];
    return p.is(Subcat::inf, Subcat::modal, Subcat::does, Subcat::subj, not_, Contrac::negat) ||
           (p.is(Subcat::subj_obj) && !p[-1].is(verb, prep)) || floating_quantifier(p) || p.spelled("let's");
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

static bool copula_like(Word w) { return w.in(List::copula_verbs); }

static bool takes_particle(Word verb, Word particle) {
    if (particle.spelled("up")) return verb.in(List::up_words);
    if (particle.spelled("down")) return verb.in(List::down_words);
    if (particle.spelled("out")) return verb.in(List::out_words, List::out_of_words);
    if (particle.spelled("in")) return verb.in(List::IN2_words);
    if (particle.spelled("on")) return verb.in(List::ON_words);
    if (particle.spelled("by")) return verb.in(List::BY_words);
    return particle.spelled("about") && verb.in(List::ABOUT_words);
}

void content(Word w, Category category, Number number) {
    mark_nonfunct(w);
    w.set(category, Reduction::not_reduce);
    if (number != Number::nonapp) w.set(number);
    set_word_stress(w, 1);
}

void weak(Word w, Category category, Subcat subcat) { w.set(category, subcat, Reduction::reduce); }

namespace {

// "the very old RECORD", "an utterly STRANGE": a determiner and the adjectives or adverbs after it.
bool determiner_and_adjectives_before(Word w) {
    Word x = w[-1];
    if (!x.is(adj, adv, Subcat::ord)) return false;
    while (x.is(adj, adv, Subcat::ord)) x = x[-1];
    return det_adj_seq_test(x);
}

// A word that a determiner stands before, by the test the homographs use or by the wider one here; a
// determiner whose own class is still open ("that" before its round) proves nothing yet.
bool in_determiner_context(Word w) {
    return (lexicon::det_context_test(w) && !w[-1].is(undef)) || after_determiner(w);
}

}  // namespace

// The determiners, adjectives and verbs around an open word: "the RECORD", "they record THEMSELVES", "is
// so SUDDEN", "we helped CONDUCT the survey".
Rule nva_undef_context(Word w) {
    const Word p = w[-1], n = w[+1];
    const bool participle = w.is(Subcat::ed, Subcat::ing);
    // "they have come", "he's just become", "have you run?": after a form of have these are its
    // participles; "they come" is the present
    const Word h = p.is(adv, Subcat::subj, Subcat::subj_obj) ? p[-1] : p;
    if (w.in(List::participles_or_present_tense) && h.is(Subcat::hav)) return w.set(verb, Subcat::ed), ok;
    // "that accounts for it", "everyone wants it": a plural cannot follow "this", "that" or "everyone"
    if (((p.is(dem) && p.is(Number::sg)) || p.is(pro2)) && w.is(Number::pl) && !participle)
        return w.set(verb), ok;
    if (p.spelled("better") && p[-1].is(Subcat::hav)) return w.set(verb), ok;  // "you'd better go"
    // "please present yourself", "they record themselves": before a reflexive the word is its verb; "the
    // record itself" is read by its determiner first
    if (n.in(List::refl_pron) && !participle && !in_determiner_context(w)) return w.set(verb), ok;
    // "you may first ask", "to always win": an adverb between the verb and what opens its phrase
    if (p.is(adv, Subcat::ord) && !participle &&
        (p[-1].is(Subcat::modal, Subcat::does, Subcat::inf) || p[-1].is(function_word & undef)))
        return w.set(verb), ok;
    // "they strongly object", "the workers often record it", "who now lives": an adverb between a subject
    // and its verb
    if (p.is(adv) && !participle && (after_verb_opener(p) || agrees_with_subject(p) || p[-1].is(comp, wh)) &&
        !n.is(aux, verb))
        return w.set(verb), ok;
    // "what joy was", "which way": a wh word that stands before its noun
    if (p.spelled("what", "which", "whose") && (!n || n.is(aux, verb)) && !participle) return w.set(noun), ok;
    // "in waves", "cows and horses", "saw ripples": a plural that stands where a noun phrase does; on the
    // last round a singular after its preposition too: "till dawn", "full of refuse"
    if (!participle && last_pass() && p.is(prep) && !p.is(Subcat::inf) &&
        !n.is(det, Subcat::poss, Subcat::obj))
        return w.set(noun), ok;
    if (w.is(Number::pl) && !participle &&
        ((p.is(prep) && !p.is(Subcat::inf)) || (p.is(Subcat::coord) && p[-1].is(noun)) ||
         (p.is(verb) && !n.is(det, Subcat::poss, Subcat::obj))))
        return w.set(noun), ok;
    // "thanks to RECORD sales", "compared to PRESENT costs": after these words "to" is a preposition, and a
    // word before a noun names what that noun is; "they are due to increase" stays a verb
    if (p.in(List::to_words) && p.is(prep) && !p.is(Subcat::inf) && !participle) return w.set(noun), ok;
    if (!participle && (in_determiner_context(w) || determiner_and_adjectives_before(w))) {
        // "the nicest place", "the oddest thing": a superlative before its noun
        if (lexicon::suffix_form_test(w, "est") && n.is(noun, undef)) return w.set(adj), ok;
        return w.set(noun), ok;
    }
    if (n.is(conj) && n.is(Subcat::than)) return w.set(adj), ok;  // "grayer than usual", not "say more"
    // "to pieces", "looked stern", "so sudden", "quite likely", "stern and solemn", "and press her hand"
    if (p.is(Subcat::inf) && w.is(Number::pl) && !participle) return w.set(noun), ok;
    if ((p.is(Subcat::be) || copula_like(p) || p.is(Subcat::very, Subcat::too, Subcat::so) ||
         lexicon::adj_word_test(w, -1)) &&
        !participle && !n.is(det, dem, Subcat::poss, Subcat::obj))
        return w.set(adj), ok;
    if (p.is(Subcat::coord)) {
        if (p[-1].is(adj) && !participle) return w.set(adj), ok;
        if (p[-1].is(verb) || n.is(det, dem, wh, Subcat::poss, Subcat::obj, Subcat::subj_obj))
            return w.set(verb), ok;
    }
    // "had beards", "were flowers": a plural after have or be names things
    if (p.is(aux) && p.is(Subcat::hav, Subcat::be) && w.is(Number::pl) && !participle && !w.in(List::verbs))
        return w.set(noun), ok;
    if (participle) return fail;
    if (after_verb_opener(w) || p.is(aux, wh, comp)) {
        w.set(verb);
        if (p.is(Subcat::subj, Subcat::subj_obj)) w.set(Number::pl);
        return ok;
    }
    if (p.is(noun, Subcat::proper) && n.is(det, Subcat::poss, pro) && subject_head(p)) return w.set(verb), ok;
    if (agrees_with_subject(w)) return w.set(verb), ok;
    // "we helped conduct the survey": a bare infinitive after a verb that may take "to"; "they are able
    // to", "he is not to" take it before their verb, never a bare one
    if (p.is(verb) && p.in(List::verb_to_verb) && !p.in(List::other_to_verb, List::not_to_verb) &&
        n.is(det, Subcat::poss, Subcat::obj))
        return w.set(verb), ok;
    // "Pick it up", "Open the door": an imperative opens its sentence.
    if (!p && n.is(det, dem, Subcat::poss, Subcat::obj, Subcat::subj_obj, Subcat::refl))
        return w.set(verb), ok;
    // "Fill in the form", "Drop by": a verb that takes the particle after it
    if (!p && n.is(prep) && takes_particle(w, n)) return w.set(verb), ok;
    return fail;
}

// A form in -ed or -ing: "they have come", "the plowed land", "nothing terrible happened", "it was much
// admired", "the building", "they were building it".
Rule nva_undef_participle(Word w) {
    const Word p = w[-1], n = w[+1];
    if (!w.is(Subcat::ed, Subcat::ing)) return fail;
    // "the drawing", "a crossing": a form in -ing that names a thing after its determiner
    if (w.in(List::participles_or_nouns) && lexicon::det_context_test(w)) return w.set(noun), ok;
    // "burned and burned": the same participle said again
    if (p.is(Subcat::coord) && p[-1].is(Subcat::ed, Subcat::ing) &&
        spelling_compare(p[-1].left(), p[-1].right(), w.left(), w.right()))
        return w.set(verb), ok;
    if (in_determiner_context(w)) {
        // "nothing terrible happened"; "the plowed land", "a sharp whistling"
        if (p.is(adj) && !determiner_and_adjectives_before(w)) return w.set(verb), ok;
        // "it was much admired": a quantity between "be" and its participle
        if (p.is(quant) && p[-1].is(aux)) return w.set(verb), ok;
        if (n.is(noun, undef) && !n.is(Subcat::ed, Subcat::ing)) return w.set(adj), ok;
        // "a more complicated one" is read above; "the most complicated" ends its phrase
        if (lexicon::adj_word_test(w, -1) && !n) return w.set(adj), ok;
        return w.set(noun), ok;
    }
    w.set(verb);
    if (p.is(Subcat::subj, Subcat::subj_obj)) w.set(Number::pl);
    return ok;
}

// What the lists say of a word that its neighbours left open, on the last round: "go away", "and sang";
// "at school", "for breakfast".
Rule nva_undef_lexical(Word w) {
    if (!last_pass()) return fail;
    // "they run", "we come": a present that no "have" made a participle
    if (w.in(List::participles_or_present_tense)) return w.set(verb), ok;
    if (w.in(List::verbs) && !w.in(List::nouns, List::articleless_nouns)) return w.set(verb), ok;
    // "at school", "after breakfast": a noun that goes without its article, beside no adjective
    if (w.in(List::articleless_nouns) && !lexicon::adj_word_test(w, -1)) return w.set(noun, Number::sg), ok;
    // A singular, or a plural after a noun, is left a noun: the homographs and the breaks read an open
    // word as a verb ("full of REFUSE", "the family | sat"). A plural elsewhere stays open.
    if (w.is(Number::pl) && !w[-1].is(noun)) return fail;
    return w.set(noun), ok;
}

// "the record", "to record"; "a present", "they present".
Rule wc_noun_verb_adj(Word w) {
    switch (w->category) {
        case undef: {
            // "a moment's thought": wait until the 's is read
            if (w.is(Subcat::be_poss) || w[-1].is(Subcat::be_poss)) return fail;
            const bool classed = nva_undef_adverb(w) || nva_undef_context(w) || nva_undef_participle(w) ||
                                 nva_undef_lexical(w);
            // a plural that nothing has classed counts nothing
            if (last_pass() && w.is(undef) && w.is(Number::pl)) w.set(Number::nonapp);
            return classed ? ok : fail;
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
        case adj_adv: {
            // "a long long way": the word said twice is read as its second saying is
            const bool twice = w[+1].is(adj_adv) && w[+1].text() == w.text() && w[+2].is(noun, undef);
            // "the mine is deep", "we were late again"; "it is pretty good", "she is well known", "right
            // there"
            const Word n = w[+1];
            // "they have long known it", "it was long ago": between an auxiliary and its participle, or
            // before "ago"
            if ((w[-1].is(aux) && n.is(Subcat::ed, Subcat::ing) && !n.is(noun)) || n.is(postpos))
                return w.set(adv), ok;
            if (w[-1].is(Subcat::be) &&
                !n.is(adj, adv, verb, there, undef, noun_adj, adj_adv, Subcat::ed, Subcat::ing))
                return w.set(adj), ok;
            w.set((w[+1].is(noun, adj, undef) || twice) && !w[-1].is(verb) ? adj : adv);
            return ok;
        }
        default: return fail;
    }
}

}  // namespace tavorin::phrasing
