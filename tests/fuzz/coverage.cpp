// GCC reports each edge it passes by calling __sanitizer_cov_trace_pc, which libFuzzer no longer takes; this
// counts each call site in a table of 8-bit counters, the form that libFuzzer reads after every input.
#include <cstddef>
#include <cstdint>

// Present where libFuzzer is linked in; the replay program goes without.
extern "C" __attribute__((weak)) void __sanitizer_cov_8bit_counters_init(std::uint8_t* first,
                                                                         std::uint8_t* end);

namespace {

// Enough for the module's call sites with few collisions.
constexpr int counter_bits = 18;
std::uint8_t counters[std::size_t{1} << counter_bits];

__attribute__((constructor(101), no_sanitize_coverage)) void register_counters() {
    if (__sanitizer_cov_8bit_counters_init)
        __sanitizer_cov_8bit_counters_init(counters, counters + sizeof counters);
}

}  // namespace

extern "C" __attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) void
__sanitizer_cov_trace_pc() {
    const auto site = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    ++counters[(site * 0x9E3779B97F4A7C15u) >> (64 - counter_bits)];
}

// GCC also reports comparisons of floating-point values, which libFuzzer has no use for.
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}
