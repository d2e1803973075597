// The runtime's life: started once, reset any number of times, shut down.
#pragma once

namespace tavorin::runtime {

// Reports the first step that fails under the tag "Initialization".
bool plexa_start(int extra_lfiles = 0);

// Discards the chart and makes an empty one.
bool runtime_reset();

void runtime_shutdown();
[[noreturn]] void plexa_exit(int status);

}  // namespace tavorin::runtime
