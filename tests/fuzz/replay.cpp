// replay ENTRY PATH...: feeds each file, or each file in each folder, to the entry, as a fuzzer would.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/entries.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const tavorin::fuzz::Entry* entry = argc > 1 ? tavorin::fuzz::find_entry(argv[1]) : nullptr;
    if (!entry) {
        std::fprintf(stderr, "usage: replay text|dictionary|operations PATH...\n");
        return 2;
    }
    std::vector<fs::path> files;
    for (int i = 2; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            files.emplace_back(argv[i]);
            continue;
        }
        for (const fs::directory_entry& file : fs::directory_iterator(argv[i]))
            if (file.is_regular_file()) files.push_back(file.path());
    }
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 1;
        }
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), {}};
        std::fprintf(stderr, "%s\n", file.c_str());
        entry->run(bytes);
    }
    std::fprintf(stderr, "%zu inputs replayed\n", files.size());
    return files.empty();
}
