// Linked after the rule program, so that the rule program's own registration procedure comes first; this one
// stands in while there is none, and declares nothing.
#include "rules/shared/host.h"

namespace tavorin::driver {

[[gnu::weak]] bool register_presets(Registration& /*registration*/) { return false; }

}  // namespace tavorin::driver
