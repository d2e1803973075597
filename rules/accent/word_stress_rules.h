#pragma once

#include "rules/notation/notation.h"

namespace tavorin::accent {

// Stresses and weakens the words of a phrase of two or more, by their context.
Rule word_stress_rules(Phrase phrase);

// Reduces "have" before a participle, and says "have to" with an f.
void word_stress_prepass(Mark from, Mark to);

// "FIRE truck", "AIR force": the second of two nouns loses its stress.
Rule compound_rules(Word w);

}  // namespace tavorin::accent
