// How strongly a phrase may break after a word, from 1 (after a noun before a verb) to 4 (before a clause).
#include "rules/phrasing/steps.h"
#include "rules/shared/words.h"

namespace tavorin::phrasing {
namespace {

using enum Category;

constexpr int before_clause = 4;
constexpr int before_coordinator = 3;
constexpr int before_preposition = 2;
constexpr int elsewhere = 1;

// "the old", "of the", "very": words that lean on what follows.
bool leans_right(Word w) {
    return w.is(det, dem & !as_test(Function::not_funct), prep, quant, aux, not_, conj, comp, wh,
                Subcat::poss, Subcat::poss_nom, Subcat::inf, Subcat::very, Subcat::too, Subcat::so) ||
           w.is(Subcat::subj) || (w.is(adj) && w[+1].is(noun, adj, undef, noun_adj));
}

// The words of "in fact", "of course", "for example": a continuation at the start of a phrase.
int continuation_words(Word first) {
    const std::string one = first.text();
    const std::string two = one + " " + first[+1].text();
    const std::string three = two + " " + first[+2].text();
    if (in_list(List::three_word_continuation_phrases, three)) return 3;
    if (in_list(List::two_word_continuation_phrases, two) || in_list(List::in_continuation_phrases, two))
        return 2;
    return in_list(List::one_word_continuation_phrases, one) ? 1 : 0;
}

// "Although it was raining ...", "and as they turned their eyes that way | they saw", "so severe that if
// Dorothy had not been lying on the bed | she might have been hurt": a clause that a subordinator opens, with
// its verb, ends at the word.
bool subordinator(Word w) {
    const bool as_clause = w.is(Subcat::as) && w[+1].is(Subcat::subj);  // "as they turned"
    return (w.is(Subcat::subord) || w.in(List::clause_indicators) || as_clause) &&
           !w.spelled("that", "so", "which", "who");
}

bool opens_with_subordinator(Word w) {
    bool verb_seen = false;
    for (Word v = w[-1]; v; v = v[-1]) {
        if (v.is(verb, aux)) verb_seen = true;
        if (subordinator(v)) return verb_seen;
    }
    return false;
}

// "so loudly", "so long": "so" that says how much opens no clause; "so we left" and "so that" do.
bool so_of_degree(Word w) {
    return w.spelled("so") && !w[+1].is(Subcat::subj, Subcat::subj_obj, there, det, dem, Subcat::proper) &&
           !w[+1].spelled("that");
}

// "that way | they saw": a subject pronoun comes before the next verb, so the words before it do not open
// the clause.
bool subject_before_verb(Word w) {
    for (Word v = w; v && !v.is(verb, aux); v = v[+1])
        if (v.is(Subcat::subj)) return true;
    return false;
}

// "In the middle of a cyclone | the air is still": a prepositional opener before its clause.
bool after_prepositional_opener(Word w) {
    Word first = w;
    while (first[-1]) first = first[-1];
    if (!first.is(prep) || first == w) return false;
    for (Word v = first; v && v != w; v = v[+1])
        if (v.is(verb, aux)) return false;
    return w.is(noun, Subcat::proper) && w[+1].is(det, dem, Subcat::subj, Subcat::proper) && w[+2];
}

// A noun that ends a subject of some length, before its verb: "the people in the old house | were".
bool ends_long_subject(Word w) {
    if (!w.is(noun, Subcat::proper, pro2, Subcat::nomposs) || w.is(Subcat::subj, Subcat::obj)) return false;
    Word start = w;
    while (start[-1]) start = start[-1];
    while (start != w && start.is(conj, adv)) start = start[+1];  // "and now the house | was" is short
    // "during the long winter evenings | the family | sat": the opener is no part of the subject
    for (Word v = start; v && v != w; v = v[+1])
        if (after_prepositional_opener(v)) start = v[+1];
    int subject_words = 0;
    for (Word v = start; v && v != w; v = v[+1]) ++subject_words;
    if (subject_words < 3) return false;
    // A verb counts unless a relative clause holds it: "the people who lived in the house | were". A noun
    // after a relative word with no verb between is that clause's own subject: "the report that the
    // committee published".
    bool verb_seen = false, relative = false;
    for (Word v = w[-1]; v; v = v[-1]) {
        if (v.is(wh, comp) && v[-1].is(noun, pro2, Subcat::one)) {
            if (!verb_seen) return false;
            verb_seen = false;
            relative = true;
        } else if (v.is(verb, aux)) {
            verb_seen = true;
        }
    }
    if (verb_seen) return false;
    // "the students who finished the exam early | were": after a relative clause an adverb that may be an
    // adjective is the clause's own; "people who work long hours | often find" keeps "often" with its verb
    return w[+1].is(aux, verb) ||
           (w[+1].is(adv) && w[+2].is(aux, verb) && !(relative && w[+1].in(List::adjs_or_advs)));
}

// "the book that you gave me | is on the shelf", "the people who live next door | are planning": a subject
// that holds a relative clause ends before the verb that follows that clause's own verb.
bool ends_subject_with_relative(Word w) {
    const Word next = w[+1];
    if (!next.is(aux, verb) || next.is(Subcat::ing) ||
        w.is(det, prep, conj, comp, wh, aux, Subcat::subj, Subcat::poss, Subcat::inf))
        return false;
    bool clause_verb = false;
    for (Word v = w; v; v = v[-1]) {
        if (v.is(wh, comp) && v[-1].is(noun, pro2, Subcat::one)) {
            if (!clause_verb) return false;
            // nothing before the head but its determiners and adjectives, a verb of thinking and its
            // subject ("I think the people who ... | are"), or a clause that a subordinator opens ("when
            // the train arrived the passengers who ... | rushed")
            for (Word h = v[-2]; h; h = h[-1])
                if (h.is(verb, aux) && !(h[-1].is(Subcat::subj) && !h[-2]))
                    return opens_with_subordinator(h[+1]);
            return true;
        }
        if (v != w && v.is(verb, aux)) clause_verb = true;
        if (v.is(verb) && v == w) clause_verb = true;  // "the man that came | is here"
    }
    return false;
}

// "the book that you gave me | is": a short relative clause lies inside a subject that ends soon after it,
// where the break goes instead; "the people | who lived in that old house on the hill | were" keeps both.
bool relative_inside_subject(Word relative) {
    constexpr int short_relative_words = 6;
    int words = 0;
    for (Word v = relative; v && words < short_relative_words && !v.is(Subcat::coord, Subcat::subord);
         v = v[+1], ++words)
        if (ends_subject_with_relative(v)) return true;
    return false;
}

// "the passengers who had been waiting in the cold | for hours rushed": a prepositional phrase whose noun
// phrase runs straight into a verb lies inside a subject, and is not broken off.
bool phrase_inside_subject(Word preposition) {
    for (Word v = preposition[+1]; v; v = v[+1]) {
        if (v.is(verb, aux)) return !v.is(Subcat::ing) && v[-1] != preposition;
        // "the cue | for the actor to leave": an infinitive is no verb of a clause
        if (!v.is(det, adj, noun, noun_adj, quant, undef, prep, Subcat::num, Subcat::poss, Subcat::proper) ||
            v.is(Subcat::ing, Subcat::ed, Subcat::inf))
            return false;
    }
    return false;
}

// "since early morning", "since last year": "since" before a time is a preposition, and opens no clause.
bool since_of_time(Word w) {
    if (!w.spelled("since")) return false;
    for (Word v = w[+1]; v; v = v[+1]) {
        if (v.in(List::time_words) || v.is(Subcat::num)) return true;
        if (!v.is(det, adj, adj_adv, quant, Subcat::ord, undef, noun_adj)) return false;
    }
    return false;
}

// "between the old mill": the first of the pair that "between" joins.
bool between_pair(Word w) {
    for (Word v = w[-1]; v && !v.is(verb, aux, conj); v = v[-1])
        if (v.spelled("between")) return true;
    return false;
}

}  // namespace

// "the big | dog" never breaks; neither does "turned | off" or the first part of "well-known".
bool brk_skip_test(Word w) {
    if (leans_right(w) && !(w.is(prep) && w[+1].is(conj, comp, wh, prep))) return true;
    if (w.is(verb, undef) && w[+1].is(pro, Subcat::subj_obj) && !w[+1].is(Subcat::subj)) return true;
    return w[+1].is(Subcat::obj, Subcat::refl) || (w[+1].is(prep) && w[+2].is(Subcat::obj) && !w[+3]);
}

// "However | we went home": a continuation opener is set apart even in a short sentence.
Rule brk_rule_short(Word w, Out<int> priority) {
    Word first = w;
    while (first[-1]) first = first[-1];
    const int words = continuation_words(first);
    const Word before = first.prev();
    const bool sentence_start = !before || (bounds.sent_left && before.right() <= bounds.sent_left);
    // "First, we ..." but not "who first came to her"
    if (words == 0 || first[words - 1] != w || !w[+2] || !sentence_start || w[+1].is(verb, aux, Subcat::ed))
        return fail;
    priority = before_clause;
    return ok;
}

// "the people we met | because it rained", "we ate | and they talked", "the house | on the hill".
Rule brk_rules(Word w, Out<int> priority) {
    const Word next = w[+1];
    if (!next || next.is(Subcat::of)) return fail;  // "a group | of people" never breaks
    // "she could see nothing but the prairie": "but" after "nothing" or "anything" means "except"
    if (next.spelled("but") && w.is(pro2) && !next[+1].is(Subcat::subj)) return fail;
    if ((next.is(comp, wh) && w.is(noun, pro, pro2, undef) && !w.is(Subcat::subj)) ||
        (next.is(comp) && w.is(verb))) {
        // "the one | that he wanted", "he said | that": weaker than the break before a clause of its own
        if (relative_inside_subject(next)) return fail;
        priority = before_preposition;
    } else if (ends_long_subject(w) || ends_subject_with_relative(w) || after_prepositional_opener(w)) {
        priority = before_coordinator;
    } else if (since_of_time(next) || (next.is(prep) && phrase_inside_subject(next) && !w.is(verb))) {
        return fail;
    } else if ((next.in(List::clause_indicators) && !next.is(dem) && !so_of_degree(next)) ||
               next.is(Subcat::subord) || (next.is(comp, wh) && !w.is(prep)) ||
               (next.is(Subcat::coord) && next[+1].is(Subcat::subj))) {
        priority = before_clause;
    } else if (opens_with_subordinator(w) && w.is(Function::not_funct) &&
               (next.is(Subcat::subj) ||
                (next.is(det, dem, there, Subcat::proper) && !w.is(verb, Subcat::ing) && !w[+2].is(aux) &&
                 !subject_before_verb(next[+1])))) {
        priority = before_clause;  // "although it was raining heavily | the players stayed"
    } else if (next.is(Subcat::coord) &&
               ((w.is(adj) && next[+1].is(adj)) || (w.is(noun) && next[+1].is(noun, undef) && !next[+2]) ||
                (next.spelled("and") && (between_pair(w) || next[+1].text() == w.text())))) {
        // "dull and gray", "cows and horses", "between the mill and the river", "miles and miles"
        return fail;
    } else if (next.is(Subcat::coord) && !w.is(adj) &&
               (det_adj_seq_test(next[+1]) || next[+1].is(det) || (next[+1].is(aux, verb) && w.is(noun)))) {
        // "... the house | and the barn", "worked from morning till night | and did not know"
        priority = before_coordinator;
    } else if (next.is(Subcat::coord)) {
        priority = before_preposition;
    } else if (w.in(List::common_denominators) && w[-1].is(Subcat::num) && w[+3]) {
        // "two thirds | voted for it", "one half | is water"; "two thirds of them" holds together
        if (!next.is(aux, verb)) return fail;
        priority = before_coordinator;
    } else if (next.spelled("till", "until", "to") && w[-1].spelled("from") && w.is(noun)) {
        return fail;  // "from morning till night", "from door to door"
    } else if (next.is(prep) && (w.is(verb) || next.in(List::to_words))) {
        // "lived in the house", "anything to laugh at" hold together more than "the house | on the hill"
        priority = elsewhere;
    } else if (next.is(prep) && !next.is(Subcat::of) && !w.in(List::explain_to_verbs) &&
               !(w.in(List::copula_verbs) && next.in(List::preps_or_conjs))) {
        priority = before_preposition;
    } else if (w.in(List::ambig_adverbs, List::emphatic_adverbs)) {
        return fail;
    } else if (w.is(Function::not_funct) && !next.is(Function::not_funct)) {
        priority = elsewhere;
    } else {
        return fail;
    }
    return ok;
}

}  // namespace tavorin::phrasing
