// The word-stress rules of a phrase, tried on each word from the last to the first. The first rule that
// succeeds ends the work on a word; a rule that claims the words before it moves the walk past them.
#include "rules/accent/word_stress_rules.h"
#include "rules/accent/context_rules.h"
#include "rules/shared/gates.h"
#include "rules/shared/state.h"
#include "rules/shared/words.h"

namespace tavorin::accent {
namespace {

using enum Category;

bool phrase_final(Word w) { return !w[+1]; }

// Particles that go with a verb: "turn it UP", "come IN", "put the book DOWN".
bool particle(Word w) {
    return w.spelled("up", "down", "out", "off", "in", "on", "over", "away", "back", "around", "about",
                     "through", "by", "along", "across", "apart", "aside", "behind", "forward", "under");
}

// The verb before a particle, with an object between or none: "turn it", "turned the radio".
bool after_verb(Word w) {
    Word p = w[-1];
    if (p.is(Subcat::obj, Subcat::subj_obj, Subcat::refl))
        p = p[-1];
    else if (p.is(noun, undef, Subcat::proper) && !p.is(verb)) {
        while (p.is(noun, adj, undef, Subcat::proper)) p = p[-1];
        if (!p.is(det, Subcat::poss)) return false;
        p = p[-1];
    }
    return p.is(verb, undef, Subcat::get, Subcat::ed, Subcat::ing) && p.is(Function::not_funct);
}

// "turn it UP", "come IN", "get OUT of here", but "up the HILL", "WORRY about me".
Rule particle_stress_rules(Word w, Resume) {
    if (!particle(w) || !after_verb(w)) return ok;
    if (!phrase_final(w) && noun_phrase_start(w[+1])) return ok;  // "worry about me", "up the hill"
    stress(w);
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

void word_rules(Word w, Resume resume) {
    if (w.is(stress_annotated)) return;
    if (compound_rules(w)) return;
    if (w.is(prep) && !w.is(Subcat::inf)) {
        particle_stress_rules(w, resume);
        return;
    }
    // A content word keeps the stress it has; a weak one ("one" in "this one") is read by its context.
    if (w.is(Function::not_funct) && (w.is(Subcat::num) || w.stress() > 0)) return;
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
