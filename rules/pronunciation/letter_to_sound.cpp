// Applies the ordered letter-to-sound rules of data/spelling_rules.txt.
#include <algorithm>
#include <array>
#include <memory>

#include "data/spelling_rules.h"
#include "rules/pronunciation/spelling.h"

namespace tavorin::pronunciation {
namespace {

constexpr std::string_view consonant_letters = "bcdfghjklmnpqrstvwxz";
constexpr std::string_view vowel_letters = "aeiou";
constexpr std::string_view front_letters = "eiy";

// One sign of a context: a letter, a class of letters or the word's edge, perhaps repeated.
struct Element {
    std::string_view letters;  // the letters it accepts; empty for the edge
    bool repeated = false;
    bool stem_onset = false;  // O: consonants that begin a stem
};
using Context = std::vector<Element>;

Context parse_context(std::string_view text) {
    Context context;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char sign = text[i];
        if (sign == ' ') continue;
        if (sign == '*') {
            context.back().repeated = true;
            continue;
        }
        Element element;
        switch (sign) {
            case '#': break;
            case 'O': element.stem_onset = true; break;
            case 'C': element.letters = consonant_letters; break;
            case 'V': element.letters = vowel_letters; break;
            case 'F': element.letters = front_letters; break;
            case '[': {
                const std::size_t close = text.find(']', i);
                element.letters = text.substr(i + 1, close - i - 1);
                i = close;
                break;
            }
            default: element.letters = text.substr(i, 1);
        }
        context.push_back(element);
    }
    return context;
}

// Matches the elements from `index` on, one letter at a time in the direction `step`.
bool matches(const Context& context, std::size_t element, std::string_view word, int index, int step) {
    if (element == context.size()) return true;
    const Element& e = context[element];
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

struct CompiledRule {
    const SpellingRule* rule;
    Context left, right;  // the left context in reading order reversed, so that it is matched leftwards
};

// The rules by the first of their letters.
const std::array<std::vector<CompiledRule>, 128>& rules_by_letter() {
    static const auto table = [] {
        auto rules = std::make_unique<std::array<std::vector<CompiledRule>, 128>>();
        for (const SpellingRule& rule : spelling_rules) {
            Context left = parse_context(rule.left);
            std::ranges::reverse(left);
            (*rules)[static_cast<unsigned char>(rule.letters[0]) & 127].push_back(
                {&rule, std::move(left), parse_context(rule.right)});
        }
        return rules;
    }();
    return *table;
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
        const CompiledRule* chosen = nullptr;
        for (const CompiledRule& candidate : rules_by_letter()[static_cast<unsigned char>(word[at]) & 127]) {
            const SpellingRule& rule = *candidate.rule;
            if (word.substr(at, rule.letters.size()) != rule.letters) continue;
            const int before = static_cast<int>(at) - 1;
            const int after = static_cast<int>(at + rule.letters.size());
            if (matches(candidate.left, 0, word, before, -1) && matches(candidate.right, 0, word, after, 1)) {
                chosen = &candidate;
                break;
            }
        }
        if (!chosen) {
            ++at;
            continue;
        }
        // Each phone is credited to the letter in its place, and the vowels to the vowel letters in turn: the
        // x of "tion" to its i; the Y, x and i of "iety" to its i, e and y.
        const std::string_view letters = chosen->rule->letters, phones = chosen->rule->phones;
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
        at += chosen->rule->letters.size();
    }
    return sounds;
}

}  // namespace tavorin::pronunciation
