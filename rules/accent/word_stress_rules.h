#pragma once

#include "rules/notation/notation.h"

namespace tavorin::accent {

// Stresses and weakens the words of a phrase of two or more, by their context.
Rule word_stress_rules(Phrase phrase);

}  // namespace tavorin::accent
