// Call points of the affix and compound rules. Each fails until it is built.
#include "rules/lexicon/steps.h"

namespace tavorin::lexicon {

Rule plural_analysis(Mark, InOut<Mark>, InOut<Mark>, Mark) { return fail; }
Rule prefix_analysis(Mark, InOut<Mark>, InOut<Mark>, Mark) { return fail; }
Rule suffix_analysis(Mark, InOut<Mark>, InOut<Mark>, Mark) { return fail; }
Rule lexical_prefix_analysis(Mark, InOut<Mark>, InOut<Mark>, Mark) { return fail; }
Rule split_compound(Mark, InOut<Mark>, InOut<Mark>, Mark) { return fail; }
Rule split_initial_compound(Mark, InOut<Mark>, InOut<Mark>, Mark) { return fail; }

}  // namespace tavorin::lexicon
