// How many syllables the phrases of a chunk have, for the declination. Later words have no phones yet, so
// their letters are counted.
#include <string>

#include "rules/timing/intonation.h"

namespace tavorin::timing {
namespace {

bool one_of(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

bool vowel_letter_at(const std::string& letters, std::size_t i) {
    const char c = letters[i];
    if (c == 'y') return i != 0 && !one_of("aeiou", letters[i - 1]);  // "my", not "yes"
    return one_of("aeiou", c);
}

bool consonant_at(const std::string& letters, std::size_t i) {
    return std::isalpha(static_cast<unsigned char>(letters[i])) && !vowel_letter_at(letters, i);
}

// One word's letters: a syllable for each run of vowel letters, less a silent e at the end ("made", "times"),
// but "table" and "wanted" keep theirs.
int syllables_of_letters(const std::string& letters) {
    int count = 0;
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (vowel_letter_at(letters, i) && (i == 0 || !vowel_letter_at(letters, i - 1))) ++count;
    const std::size_t n = letters.size();
    const auto ends_with = [&](std::string_view end) { return std::string_view(letters).ends_with(end); };
    if (count > 1 && n >= 3) {
        const bool silent_e = ends_with("e") && consonant_at(letters, n - 2) && !ends_with("le");
        const bool silent_es = (ends_with("es") || ends_with("ed")) && consonant_at(letters, n - 3) &&
                               !one_of("tdscxzgh", letters[n - 3]);
        if (silent_e || silent_es) --count;
    }
    if (count == 0 && !letters.empty()) count = 1;  // "hmm", "st"
    return count;
}

}  // namespace

void letter_pattern_test(int& count, Mark from, Mark to) {
    std::string letters;
    const auto add_word = [&] {
        count += syllables_of_letters(letters);
        letters.clear();
    };
    for (const char c : text_between(inp.slide_right(from), inp.slide_right(to))) {
        if (std::isalpha(static_cast<unsigned char>(c))) {
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c != '\'') {
            add_word();
        }
    }
    add_word();
}

int phrase_syllable_count(Mark from, Mark to) {
    int count = 0;
    for (const Word w : word.between(word.slide_right(from), word.slide_right(to))) {
        const Mark start = w.left();
        if (syllable.has(start) && syllable.starting_at(syllable.slide_right(start))) {
            count += syllable.count(syllable.slide_right(start), syllable.slide_right(w.right()));
            continue;
        }
        for (Mark at = start; at && at < w.right();) {
            const Phone p = phone.has(at) ? phone.starting_at(phone.slide_right(at)) : Phone();
            if (!p) {
                letter_pattern_test(count, at, w.right());
                break;
            }
            if (p.vowel()) ++count;
            at = p.right();
        }
    }
    return count;
}

}  // namespace tavorin::timing
