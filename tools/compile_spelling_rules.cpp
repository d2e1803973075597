// compile_spelling_rules RULES.txt OUT.cpp: checks the letter-to-sound rules and writes them as tables that
// need no work when the module is loaded or first reads a word.
//
//     LETTERS -> PHONES / LEFT _ RIGHT      (example)
//
// PHONES are phone names, or - for none. A context is a row of: letters; # (the word's edge); C (a
// consonant letter); V (a vowel letter, y not included); F (e, i or y, which soften c and g); [abc] (one
// of those); and * after any of these (as many as there are, or none). A context that ends with "in loans"
// holds only in a word whose spelling marks it as borrowed, and one that ends with "in japanese" only in a
// word spelt as Japanese is romanised; such rules are kept apart, and tried before the others in those words.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "data/schema.h"
#include "tools/source_text.h"

namespace tavorin::tools {
namespace {

void check_context(const Line& line, std::string_view context) {
    for (std::size_t i = 0; i < context.size(); ++i) {
        const char c = context[i];
        if (c == '[') {
            const std::size_t close = context.find(']', i);
            if (close == std::string_view::npos || close == i + 1) line.fail("unclosed or empty [ ]");
            for (std::size_t j = i + 1; j < close; ++j)
                if (context[j] < 'a' || context[j] > 'z') line.fail("only letters go between [ ]");
            i = close;
        } else if (c == '*') {
            if (i == 0 || context[i - 1] == '*' || context[i - 1] == ' ') line.fail("* follows nothing");
        } else if (c != ' ' && !((c >= 'a' && c <= 'z') || c == '\'' || c == '#' || c == 'C' || c == 'V' ||
                                 c == 'F' || c == 'O')) {
            line.fail(std::string("unknown sign in a context: ") + c);
        }
    }
}

std::string phone_codes(const Line& line, std::string_view text) {
    const auto& names = stream_descriptors[static_cast<int>(StreamId::phone)].fields()[0].value_names();
    std::string codes;
    for (const std::string& name : split_words(text)) {
        if (name == "-") continue;
        const auto found = std::ranges::find(names, name);
        if (found == std::ranges::end(names) || found == std::ranges::begin(names))
            line.fail("unknown phone " + name);
        codes += static_cast<char>(found - std::ranges::begin(names));
    }
    return codes;
}

// The rules that hold in every word, in borrowed ones, and in Japanese ones. Each group's rules stand under a
// slot of their first letter: the letter itself, its capital, or its place in the alphabet from 1, which no
// word's letters use.
enum class Group { all, loans, japanese };

std::size_t group_slot(Group group, char first) {
    if (group == Group::all) return static_cast<unsigned char>(first);
    if (first == '\'') return group == Group::loans ? '"' : 27;
    return static_cast<std::size_t>(first - 'a') + (group == Group::loans ? 'A' : 1);
}

// The letters that C, V and F stand for.
constexpr std::string_view consonant_letters = "bcdfghjklmnpqrstvwxz";
constexpr std::string_view vowel_letters = "aeiou";
constexpr std::string_view front_letters = "eiy";

// The table as it is written out: one text for all letters and phones, the contexts' signs in a row, and
// the rules grouped by their first letter, in the file's order within each letter.
struct Table {
    std::string text{std::string(consonant_letters) + std::string(vowel_letters) +
                     std::string(front_letters)};
    std::string elements, rules[128];
    int element_count = 0;

    // Where `letters` lie in the text, adding them unless they are there already.
    std::size_t place_of(const Line& line, std::string_view letters) {
        std::size_t place = text.find(letters);
        if (place == std::string::npos) {
            place = text.size();
            text += letters;
        }
        if (place > 0xFFFF || letters.size() > 0xFF) line.fail("the rules outgrow their table");
        return place;
    }

    // Writes the context's signs, in reading order or, for a left context, reversed so that it is matched
    // leftwards from the letters; returns where they begin and how many there are.
    std::pair<int, std::size_t> add_context(const Line& line, std::string_view context, bool reversed) {
        struct Sign {
            std::size_t place = 0, length = 0;
            bool repeated = false, stem_onset = false;
        };
        std::vector<Sign> signs;
        for (std::size_t i = 0; i < context.size(); ++i) {
            const char c = context[i];
            if (c == ' ') continue;
            if (c == '*') {
                signs.back().repeated = true;
                continue;
            }
            Sign sign;
            std::string_view letters;
            switch (c) {
                case '#': break;
                case 'O': sign.stem_onset = true; break;
                case 'C': letters = consonant_letters; break;
                case 'V': letters = vowel_letters; break;
                case 'F': letters = front_letters; break;
                case '[': {
                    const std::size_t close = context.find(']', i);
                    letters = context.substr(i + 1, close - i - 1);
                    i = close;
                    break;
                }
                default: letters = context.substr(i, 1);
            }
            if (!letters.empty()) sign = {place_of(line, letters), letters.size(), false, false};
            signs.push_back(sign);
        }
        if (reversed) std::ranges::reverse(signs);
        const int first = element_count;
        for (const Sign& sign : signs) {
            const int flags = (sign.repeated ? 1 : 0) | (sign.stem_onset ? 2 : 0);
            elements += "    {" + std::to_string(sign.place) + ", " + std::to_string(sign.length) + ", " +
                        std::to_string(flags) + "},\n";
            ++element_count;
        }
        if (element_count > 0xFFFF || signs.size() > 0xFF) line.fail("the rules outgrow their table");
        return {first, signs.size()};
    }

    void add(const Line& line) {
        std::string rule = line.text;
        if (const std::size_t example = rule.find('('); example != std::string::npos) {
            if (rule.back() != ')') line.fail("an example in ( ) ends the line");
            rule.resize(example);
        }
        const std::size_t arrow = rule.find("->");
        if (arrow == std::string::npos) line.fail("a rule needs ->");
        const std::string letters = trim(rule.substr(0, arrow));
        std::string rest = rule.substr(arrow + 2), left, right;
        Group group = Group::all;
        if (const std::size_t slash = rest.find('/'); slash != std::string::npos) {
            std::string context = trim(rest.substr(slash + 1));
            rest.resize(slash);
            for (const auto& [condition, its_group] :
                 {std::pair{std::string_view("in loans"), Group::loans},
                  std::pair{std::string_view("in japanese"), Group::japanese}}) {
                if (!context.ends_with(condition)) continue;
                group = its_group;
                context = trim(context.substr(0, context.size() - condition.size()));
                if (context.empty()) context = "_";
            }
            const std::size_t place = context.find('_');
            if (place == std::string::npos) line.fail("a context needs _");
            left = trim(context.substr(0, place));
            right = trim(context.substr(place + 1));
            check_context(line, left);
            check_context(line, right);
        }
        if (letters.empty()) line.fail("a rule needs letters");
        for (const char c : letters)
            if ((c < 'a' || c > 'z') && c != '\'') line.fail("letters are lower-case a to z or '");
        const std::string phones = trim(rest);
        if (phones.empty()) line.fail("a rule needs phones, or - for none");
        const std::string codes = phone_codes(line, phones);
        const std::size_t letters_at = place_of(line, letters);
        const std::size_t phones_at = codes.empty() ? 0 : place_of(line, codes);
        const auto [left_at, left_count] = add_context(line, left, true);
        const auto [right_at, right_count] = add_context(line, right, false);
        rules[group_slot(group, letters[0])] +=
            "    {" + std::to_string(letters_at) + ", " + std::to_string(phones_at) + ", " +
            std::to_string(left_at) + ", " + std::to_string(right_at) + ", " +
            std::to_string(letters.size()) + ", " + std::to_string(codes.size()) + ", " +
            std::to_string(left_count) + ", " + std::to_string(right_count) + "},  // line " +
            std::to_string(line.number) + "\n";
    }

    std::string source() const {
        std::string all_rules, firsts;
        int count = 0;
        for (const std::string& group : rules) {
            firsts += std::to_string(count) + ", ";
            count += static_cast<int>(std::ranges::count(group, '\n'));
            all_rules += group;
        }
        return "// Written by compile_spelling_rules. Do not edit.\n"
               "#include \"data/spelling_rules.h\"\n\n"
               "namespace tavorin {\n"
               "namespace {\n\n"
               "constexpr char text[] =\n    " +
               string_literal(text) +
               ";\n\n"
               "constexpr SpellingSign signs[] = {\n" +
               elements +
               "};\n\n"
               "constexpr SpellingRule rules[] = {\n" +
               all_rules +
               "};\n\n"
               "constexpr std::uint16_t first_of_letter[129] = {" +
               firsts + std::to_string(count) +
               "};\n\n"
               "}  // namespace\n\n"
               "std::span<const SpellingRule> spelling_rules_for(char first) {\n"
               "    const auto letter = static_cast<unsigned char>(first) & 127;\n"
               "    return {rules + first_of_letter[letter], rules + first_of_letter[letter + 1]};\n"
               "}\n\n"
               "std::span<const SpellingRule> loan_spelling_rules_for(char first, bool japanese) {\n"
               "    int letter = first >= 'a' && first <= 'z' ? first - 'a' : first == '\\'' ? 26 : -1;\n"
               "    if (letter < 0) return {};\n"
               "    letter = japanese ? letter + 1 : letter == 26 ? '\"' : letter + 'A';\n"
               "    return {rules + first_of_letter[letter], rules + first_of_letter[letter + 1]};\n"
               "}\n\n"
               "std::string_view spelling_text(std::uint16_t place, std::uint8_t length) {\n"
               "    return {text + place, length};\n"
               "}\n\n"
               "std::span<const SpellingSign> spelling_signs(std::uint16_t first, std::uint8_t count) {\n"
               "    return {signs + first, count};\n"
               "}\n\n"
               "}  // namespace tavorin\n";
    }
};

}  // namespace
}  // namespace tavorin::tools

int main(int argc, char** argv) {
    using namespace tavorin::tools;
    if (argc != 3) {
        std::fputs("usage: compile_spelling_rules RULES.txt OUT.cpp\n", stderr);
        return 2;
    }
    Table table;
    for (const Line& line : read_lines(argv[1])) table.add(line);
    write_if_changed(argv[2], table.source());
}
