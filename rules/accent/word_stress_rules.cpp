#include "rules/accent/word_stress_rules.h"

namespace tavorin::accent {

// A call point, which fails until it is built.
Rule word_stress_rules(Phrase) { return fail; }

}  // namespace tavorin::accent
