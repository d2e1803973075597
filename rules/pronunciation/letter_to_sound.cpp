// Applies the ordered letter-to-sound rules of data/spelling_rules.txt.
#include <algorithm>
#include <span>

#include "data/spelling_rules.h"
#include "rules/lexicon/affixes.h"
#include "rules/pronunciation/spelling.h"

namespace tavorin::pronunciation {
namespace {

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
        if (!inside || step < 0 || !lexicon::stem_onset_check(word.substr(static_cast<std::size_t>(index))))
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

// The rule that the letters at `at` begin: the first of `rules` whose letters and contexts match.
const SpellingRule* rule_at(std::span<const SpellingRule> rules, std::string_view word, std::size_t at) {
    for (const SpellingRule& rule : rules) {
        const std::string_view letters = spelling_text(rule.letters, rule.letters_length);
        if (word.substr(at, letters.size()) != letters) continue;
        const int before = static_cast<int>(at) - 1;
        const int after = static_cast<int>(at + letters.size());
        if (matches(spelling_signs(rule.left, rule.left_length), 0, word, before, -1) &&
            matches(spelling_signs(rule.right, rule.right_length), 0, word, after, 1))
            return &rule;
    }
    return nullptr;
}

}  // namespace

namespace {

constexpr std::string_view vowel_letters = "aeiou";

bool vowel_letter(char c) { return c != '\0' && vowel_letters.find(c) != std::string_view::npos; }

// Whether `word` has one of the blank-separated `pieces` where `has` looks for it.
template <class Test>
bool has_any(std::string_view pieces, Test has) {
    for (std::size_t at = 0; at < pieces.size();) {
        const std::size_t end = std::min(pieces.find(' ', at), pieces.size());
        if (has(pieces.substr(at, end - at))) return true;
        at = end + 1;
    }
    return false;
}

bool ends_with_any(std::string_view word, std::string_view endings) {
    return has_any(endings,
                   [&](std::string_view e) { return word.size() > e.size() + 1 && word.ends_with(e); });
}

// The length of the Japanese syllable that begins at `at`, or 0: a vowel after at most one consonant (ch,
// sh, ts, a consonant and y, f before u, w before a or o, y before a, u or o), closed by an n before a
// consonant or by the first of a double stop or s.
std::size_t japanese_syllable(std::string_view word, std::size_t at) {
    constexpr std::string_view onsets = "kgsztdnhbpmrjwfy", glided = "kgnhbpmr";
    const auto letter = [&](std::size_t k) { return k < word.size() ? word[k] : '\0'; };
    const std::string_view pair = word.substr(at, 2);
    std::size_t end = at;
    if (pair == "ch" || pair == "sh" || pair == "ts" ||
        (glided.find(letter(at)) != std::string_view::npos && letter(at + 1) == 'y'))
        end += 2;
    else if (onsets.find(letter(at)) != std::string_view::npos)
        end += 1;
    const char vowel = letter(end);
    if (!vowel_letter(vowel) || (letter(at) == 'f' && vowel != 'u') ||
        (letter(at) == 'w' && vowel != 'a' && vowel != 'o') ||
        (letter(at) == 'y' && vowel != 'a' && vowel != 'u' && vowel != 'o'))
        return 0;
    ++end;
    const char next = letter(end), after = letter(end + 1);
    const bool closed = (next == 'n' && after != '\0' && !vowel_letter(after) && after != 'y') ||
                        (next == after && std::string_view("ktps").find(next) != std::string_view::npos);
    return end + (closed ? 1 : 0) - at;
}

// Whether the whole word is romanised Japanese of three syllables or more, ending in a vowel other than e,
// with a syllable that English and the Romance languages never spell (Hiroshima, Matsushita, Tsunami), and
// none of the vowel pairs that English spelling joins. A last -ewa ends Algonquian and Polish names
// (Cholewa), not Japanese ones, whose -wa follows a, i, u or o: Ishikawa, Fujisawa.
bool spelt_as_japanese(std::string_view word) {
    if (word.ends_with("ewa")) return false;
    int syllables = 0;
    for (std::size_t at = 0; at < word.size(); ++syllables) {
        const std::size_t length = japanese_syllable(word, at);
        if (length == 0) return false;
        at += length;
    }
    const auto inside = [&](std::string_view piece) { return word.find(piece) != std::string_view::npos; };
    return syllables >= 3 && std::string_view("aiou").find(word.back()) != std::string_view::npos &&
           has_any("shi tsu chi fu ji ky gy ny hy by py my ry", inside) &&
           !has_any("ea eo ia io oa oo ee ua uo", inside);
}

}  // namespace

Borrowing looks_borrowed(std::string_view word) {
    // Endings of Japanese names: Kawasaki, Okazaki, Yokohama, Yamamoto, Takahashi.
    if (ends_with_any(word, "saki zaki hama yama moto ashi oshi uchi aji") || spelt_as_japanese(word))
        return Borrowing::japanese;
    // Endings of Slavic and Romance names and words: Kowalski, Dostoyevsky, Petrovich, Sienkiewicz, Puccini,
    // Rossetti; and the -ez of Lopez, not the -eez of "squeeze".
    if (ends_with_any(
            word, "wski nski vski rski lski tsky nsky vsky rsky lsky ovich evich ovic evic icz ini etti") ||
        (ends_with_any(word, "ez") && !word.ends_with("eez")))
        return Borrowing::loan;
    // Beginnings that no English word has: Tsar, Tzigane, Dzhokhar; Zhukov; Khan, Khrushchev.
    if (has_any("ts tz dz zh kh",
                [&](std::string_view b) { return word.size() > b.size() + 1 && word.starts_with(b); }))
        return Borrowing::loan;
    // kh and zh after a vowel: Mikhailov, Nizhny; not the k-h of "stockholder" or z-h of "Alzheimer".
    for (std::size_t at = 1; at + 2 < word.size(); ++at)
        if ((word[at] == 'k' || word[at] == 'z') && word[at + 1] == 'h' && vowel_letter(word[at - 1]))
            return Borrowing::loan;
    return Borrowing::none;
}

bool Sound::vowel() const { return syllabic || phone_value(name).class_ == PhoneClass::vow; }

Sounds spell_out(std::string_view word) {
    Sounds sounds;
    const Borrowing borrowing = looks_borrowed(word);
    for (std::size_t at = 0; at < word.size();) {
        const SpellingRule* chosen = nullptr;
        if (borrowing == Borrowing::japanese)
            chosen = rule_at(loan_spelling_rules_for(word[at], true), word, at);
        if (!chosen && borrowing != Borrowing::none)
            chosen = rule_at(loan_spelling_rules_for(word[at], false), word, at);
        if (!chosen) chosen = rule_at(spelling_rules_for(word[at]), word, at);
        if (!chosen) {
            ++at;
            continue;
        }
        // Each phone is credited to the letter in its place, and the vowels to the vowel letters in turn: the
        // x of "tion" to its i; the Y, x and i of "iety" to its i, e and y.
        const std::string_view letters = spelling_text(chosen->letters, chosen->letters_length),
                               phones = spelling_text(chosen->phones, chosen->phones_length);
        // A consonant written twice, alone or after the vowel whose rule takes it too, as the rr of "error"
        // and "carry": it closes the syllable before it.
        const std::size_t n_letters = letters.size();
        const bool doubled = n_letters == 2 && letters[0] == letters[1];
        const bool doubled_after_vowel =
            n_letters > 2 && letters[n_letters - 1] == letters[n_letters - 2] &&
            std::string_view("aeiouy").find(letters.back()) == std::string_view::npos;
        std::size_t vowel_letter = letters.find_first_of("aeiouy");
        for (std::size_t k = 0; k < phones.size(); ++k) {
            const auto name = static_cast<PhoneName>(phones[k]);
            std::size_t place = std::min(k, letters.size() - 1);
            if (phone_value(name).class_ == PhoneClass::vow && vowel_letter != std::string_view::npos) {
                place = vowel_letter;
                const std::size_t next = letters.find_first_of("aeiouy", vowel_letter + 1);
                if (next != std::string_view::npos) vowel_letter = next;
            }
            const bool vowel = phone_value(name).class_ == PhoneClass::vow;
            sounds.push_back(
                {name, static_cast<int>(at + place), false, 0, doubled || (doubled_after_vowel && !vowel)});
        }
        at += letters.size();
    }
    return sounds;
}

}  // namespace tavorin::pronunciation
