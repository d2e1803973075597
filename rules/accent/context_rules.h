// Word-stress rules of function words that read a few words around them. Each one takes the current word
// and the resume mark: the walk goes on left of the word that `resume` names.
#pragma once

#include "rules/notation/notation.h"
#include "rules/shared/words.h"

namespace tavorin::accent {

using Resume = Word&;

inline void full_vowel(Word w) {
    if (w.is(!stress_annotated)) w.set(Reduction::not_reduce);
}

// "has", "is", "does" of any of the kinds, but not "hasn't".
inline bool plain_aux(Word w, auto... kinds) {
    return w.is(Category::aux) && w.is(kinds...) && !w.is(Contrac::negat);
}

inline void stress(Word w) {
    set_word_stress(w, 1);
    full_vowel(w);
}

inline bool phrase_final(Word w) { return w && !w[+1]; }
inline bool subject(Word w) { return w.is(Subcat::subj, Subcat::subj_obj); }
inline bool object(Word w) { return w.is(Subcat::obj, Subcat::subj_obj); }

// A word that may open a noun phrase: "the", "this", "my", "cars", "red".
inline bool noun_phrase_start(Word w) {
    using enum Category;
    return w.is(det, dem, quant, noun, adj, pro, pro2, noun_adj, undef, Subcat::poss, Subcat::num,
                Subcat::proper) &&
           !w.is(Subcat::subj);
}

Rule clause_initial_dem_stress(Word w, Resume resume);
Rule clause_initial_wh_stress(Word w, Mark span_last_phrase, Resume resume);
Rule negative_aux_stress(Word w, Resume resume);
Rule quantifier_rule(Word w, Resume resume);
// The there-word with the two words before it, either of which may be left out.
Rule locative_rule(Word w, Word before, Word before2, Resume resume);
inline Rule locative_rule(Word w, Resume resume) { return locative_rule(w, w[-1], w[-2], resume); }
Rule does_word_stress(Word w, Resume resume);
Rule pro2_word_stress(Word w, Resume resume);
Rule demonstrative_stress(Word w, Resume resume);
// Stresses the word when the words on both sides of it are weak.
Rule weak_neighbour_stress(Word w);
Rule auxiliary_final_rule(Word w, Resume resume);
Rule final_have_stress(Word w, Resume resume);
Rule initial_aux_subject_stress(Word w, Resume resume);
Rule final_object_rule(Word w, Resume resume);

Rule pronoun_one_stress(Word w, Resume resume);
Rule aux_pair_stress(Word w, Resume resume);
Rule four_form_word_stress(Word w);
Rule just_word_stress(Word w, Resume resume);
Rule coordinated_pronoun_stress(Word w, Resume resume);
Rule so_too_stress(Word w, Resume resume);
Rule five_letter_word_stress(Word w, Resume resume);
Rule relative_be_stress(Word w, Resume resume);
Rule besides_object_stress(Word w, Resume resume);
Rule modal_before_prep_stress(Word w, Resume resume);
Rule final_aux_after_word_stress(Word w, Resume resume);
Rule comparative_aux_stress(Word w, Resume resume);
Rule like_final_block(Word w, Resume resume);
Rule of_course_rule(Word w, Resume resume);
Rule final_so_stress(Word w, Resume resume);
Rule comma_aux_stress(Word w, Resume resume);
Rule final_foreign_stress(Word w, Resume resume);
Rule subject_aux_rule(Word w, Resume resume);
Rule wh_aux_rule(Word w, Resume resume);
Rule final_be_rule(Word w, Resume resume);
Rule final_after_not_stress(Word w, Resume resume);
Rule final_word_pair_stress(Word w, Resume resume);

// A weak preposition near the end of a phrase, or the word after it, takes a stress: "what it was ABOUT".
void unstressed_preposition_rule(Word last);

// Gives a stress to a long run of weak words at the end of a phrase: "and what it was that he did to it".
void unstressed_tail_rule(Mark from, Mark to);

}  // namespace tavorin::accent
