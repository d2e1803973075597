// Mode gates stand between a caller and a stage, so that one variable can switch the stage off.
// Nothing in this rule program changes the modes: every gate runs its target.
#pragma once

#include <utility>

#include "rules/notation/notation.h"
#include "rules/shared/settings.h"

namespace tavorin {

constexpr int rule_mode_default = settings::rule_mode_default;
constexpr int aux_mode_default = 0;  // General American
constexpr int aux_mode_alt = 1;

struct Modes {
    int rule_mode = rule_mode_default;
    int aux_mode = aux_mode_default;
};
inline RuleGlobals<Modes> modes;

// Passes its target's failure on. A target that returns nothing has succeeded.
template <class Target, class... Arguments>
Rule gate(Target target, Arguments&&... arguments) {
    if (modes.rule_mode != rule_mode_default) return ok;
    if constexpr (std::is_void_v<std::invoke_result_t<Target, Arguments...>>) {
        target(std::forward<Arguments>(arguments)...);
        return ok;
    } else {
        return target(std::forward<Arguments>(arguments)...);
    }
}

// For stages that belong to the default dialect.
template <class Target, class... Arguments>
void aux_gate(Target target, Arguments&&... arguments) {
    if (modes.aux_mode == aux_mode_default) gate(target, std::forward<Arguments>(arguments)...);
}

}  // namespace tavorin
