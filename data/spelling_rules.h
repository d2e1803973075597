// The letter-to-sound rules of data/spelling_rules.txt, as tools/compile_spelling_rules lays them out.
#pragma once

#include <span>
#include <string_view>

namespace tavorin {

// LETTERS -> PHONES / LEFT _ RIGHT. The contexts keep the file's notation, which the compiler has checked;
// the phones are PhoneName codes, one byte each.
struct SpellingRule {
    std::string_view letters, left, right, phones;
    int line;
};

extern const std::span<const SpellingRule> spelling_rules;

}  // namespace tavorin
