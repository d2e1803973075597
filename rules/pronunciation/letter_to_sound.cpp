// Applies the ordered letter-to-sound rules of data/spelling_rules.txt.
#include <algorithm>
#include <span>

#include "data/spelling_rules.h"
#include "rules/pronunciation/spelling.h"

namespace tavorin::pronunciation {
namespace {

constexpr std::string_view consonant_letters = "bcdfghjklmnpqrstvwxz";

// One sign of a context: the letters it accepts, empty for the edge.
struct Element {
    std::string_view letters;
    bool repeated = false;
    bool stem_onset = false;  // O: consonants that begin a stem
};
using Context = std::span<const SpellingSign>;

Element element_of(const SpellingSign& sign) {
    return {spelling_text(sign.letters, sign.length), (sign.flags & SpellingSign::repeated) != 0,
            (sign.flags & SpellingSign::stem_onset) != 0};
}

// Matches the elements from `index` on, one letter at a time in the direction `step`.
bool matches(const Context& context, std::size_t element, std::string_view word, int index, int step) {
    if (element == context.size()) return true;
    const Element e = element_of(context[element]);
    const bool inside = index >= 0 && index < static_cast<int>(word.size());
    if (e.stem_onset) {
        if (!inside || step < 0 || !stem_onset_check(word.substr(static_cast<std::size_t>(index))))
            return false;
        const std::size_t vowel = word.find_first_of("aeiouy", static_cast<std::size_t>(index) + 1);
        return matches(context, element + 1, word, static_cast<int>(vowel), step);
    }
    if (e.letters.empty()) return !inside && matches(context, element + 1, word, index, step);
    const bool fits = inside && e.letters.find(word[index]) != std::string_view::npos;
    if (!e.repeated) return fits && matches(context, element + 1, word, index + step, step);
    return (fits && matches(context, element, word, index + step, step)) ||
           matches(context, element + 1, word, index, step);
}

bool consonant_letter(char c) { return consonant_letters.find(c) != std::string_view::npos; }

}  // namespace

bool stem_onset_check(std::string_view letters) {
    std::size_t run = 0;
    while (run < letters.size() && consonant_letter(letters[run]) && !(run > 0 && letters[run] == 'y')) ++run;
    if (run == 0 || run == letters.size()) return false;  // a vowel or y must follow the consonants
    const std::string_view cluster = letters.substr(0, run);
    if (run == 1) return true;
    // A consonant and h, r, l or w: thin, shape, when, phone, price, clean, twin, dwell.
    constexpr std::string_view two[] = {"th", "sh", "ch", "wh", "ph", "bl", "br", "cl", "cr", "dr",
                                        "fl", "fr", "gl", "gr", "pl", "pr", "tr", "tw", "dw", "sw",
                                        "kn", "wr", "sc", "sk", "sl", "sm", "sn", "sp", "st", "sq"};
    if (run == 2) return std::ranges::find(two, cluster) != std::end(two);
    // s, a stop and r or l: strong, spring, splash, scream; and "thr", "shr", "squ".
    constexpr std::string_view three[] = {"str", "spr", "spl", "scr", "thr", "shr", "sch", "chr", "phr"};
    return run == 3 && std::ranges::find(three, cluster) != std::end(three);
}

bool Sound::vowel() const { return syllabic || phone_value(name).class_ == PhoneClass::vow; }

Sounds spell_out(std::string_view word) {
    Sounds sounds;
    for (std::size_t at = 0; at < word.size();) {
        const SpellingRule* chosen = nullptr;
        for (const SpellingRule& rule : spelling_rules_for(word[at])) {
            const std::string_view letters = spelling_text(rule.letters, rule.letters_length);
            if (word.substr(at, letters.size()) != letters) continue;
            const int before = static_cast<int>(at) - 1;
            const int after = static_cast<int>(at + letters.size());
            if (matches(spelling_signs(rule.left, rule.left_length), 0, word, before, -1) &&
                matches(spelling_signs(rule.right, rule.right_length), 0, word, after, 1)) {
                chosen = &rule;
                break;
            }
        }
        if (!chosen) {
            ++at;
            continue;
        }
        // Each phone is credited to the letter in its place, and the vowels to the vowel letters in turn: the
        // x of "tion" to its i; the Y, x and i of "iety" to its i, e and y.
        const std::string_view letters = spelling_text(chosen->letters, chosen->letters_length),
                               phones = spelling_text(chosen->phones, chosen->phones_length);
        const bool doubled = letters.size() == 2 && letters[0] == letters[1];
        std::size_t vowel_letter = letters.find_first_of("aeiouy");
        for (std::size_t k = 0; k < phones.size(); ++k) {
            const auto name = static_cast<PhoneName>(phones[k]);
            std::size_t place = std::min(k, letters.size() - 1);
            if (phone_value(name).class_ == PhoneClass::vow && vowel_letter != std::string_view::npos) {
                place = vowel_letter;
                const std::size_t next = letters.find_first_of("aeiouy", vowel_letter + 1);
                if (next != std::string_view::npos) vowel_letter = next;
            }
            sounds.push_back({name, static_cast<int>(at + place), false, 0, doubled});
        }
        at += letters.size();
    }
    return sounds;
}

}  // namespace tavorin::pronunciation
