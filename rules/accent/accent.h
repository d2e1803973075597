// Phrasal stress: which words of a phrase are stressed, and which carries its tone.
#pragma once

#include "rules/notation/notation.h"

namespace tavorin::accent {

void phrase_accent(Phrase phrase);

}  // namespace tavorin::accent
