// A libFuzzer target for one entry, named by TAVORIN_FUZZ_ENTRY.
#include <cstdlib>

#include "tests/fuzz/entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tavorin::fuzz::Entry* const entry = tavorin::fuzz::find_entry(TAVORIN_FUZZ_ENTRY);
    if (!entry) std::abort();
    entry->run({data, size});
    return 0;
}
