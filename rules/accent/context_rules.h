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

inline void stress(Word w) {
    set_word_stress(w, 1);
    full_vowel(w);
}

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

// Gives a stress to a long run of weak words at the end of a phrase: "and what it was that he did to it".
void unstressed_tail_rule(Mark from, Mark to);

}  // namespace tavorin::accent
