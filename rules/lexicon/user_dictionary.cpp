#include "rules/lexicon/steps.h"

namespace tavorin::lexicon {

// A call point, which fails until it is built.
Rule user_dict_rule(Mark, InOut<Mark>) { return fail; }

}  // namespace tavorin::lexicon
