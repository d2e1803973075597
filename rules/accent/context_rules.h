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
Rule so_too_stress(Word w, Resume resume);
Rule five_letter_word_stress(Word w, Resume resume);
Rule besides_object_stress(Word w, Resume resume);
Rule modal_before_prep_stress(Word w, Resume resume);
Rule final_aux_after_word_stress(Word w, Resume resume);
Rule like_final_block(Word w, Resume resume);
Rule of_course_rule(Word w, Resume resume);

}  // namespace tavorin::accent
