#pragma once

#include "rules/notation/notation.h"

namespace tavorin::accent {

// Stresses and weakens the words of a phrase of two or more, by their context.
Rule word_stress_rules(Phrase phrase);

// Reduces "have" before a participle, and says "have to" with an f.
void word_stress_prepass(Mark from, Mark to);

// "FIRE truck", "AIR force": the second of two nouns loses its stress.
Rule compound_rules(Word w);

using Resume = Word&;

// "CAN you?", "WON'T they?", "I will if you WILL": an auxiliary that stands for its verb.
Rule particle_group_rule(Word w, Resume resume);

// "she never walks", "the man does WORK": the open word after a word that opens a verb phrase is the verb.
Rule main_verb_stress(Word w, Resume resume);

// The rules of the word window that read a word the classes made weak: "wait a MINUTE", "so TIRED".
Rule function_window_rules(Word w, Resume resume);
// Those that read a content word.
Rule content_window_rules(Word w, Resume resume);

}  // namespace tavorin::accent
