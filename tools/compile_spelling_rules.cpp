// compile_spelling_rules RULES.txt OUT.cpp: checks the letter-to-sound rules and writes them as a table.
//
//     LETTERS -> PHONES / LEFT _ RIGHT      (example)
//
// PHONES are phone names, or - for none. A context is a row of: letters; # (the word's edge); C (a
// consonant letter); V (a vowel letter, y not included); F (e, i or y, which soften c and g); [abc] (one
// of those); and * after any of these (as many as there are, or none).
#include <algorithm>
#include <cstdio>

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
    const auto& names = stream_descriptors[static_cast<int>(StreamId::phone)].fields[0].value_names;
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

std::string compile(const Line& line) {
    std::string text = line.text;
    if (const std::size_t example = text.find('('); example != std::string::npos) {
        if (text.back() != ')') line.fail("an example in ( ) ends the line");
        text.resize(example);
    }
    const std::size_t arrow = text.find("->");
    if (arrow == std::string::npos) line.fail("a rule needs ->");
    const std::string letters = trim(text.substr(0, arrow));
    std::string rest = text.substr(arrow + 2), left, right;
    if (const std::size_t slash = rest.find('/'); slash != std::string::npos) {
        const std::string context = rest.substr(slash + 1);
        rest.resize(slash);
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
    return "    {" + string_literal(letters) + ", " + string_literal(left) + ", " + string_literal(right) +
           ", " + string_literal(phone_codes(line, phones)) + ", " + std::to_string(line.number) + "},\n";
}

}  // namespace
}  // namespace tavorin::tools

int main(int argc, char** argv) {
    using namespace tavorin::tools;
    if (argc != 3) {
        std::fputs("usage: compile_spelling_rules RULES.txt OUT.cpp\n", stderr);
        return 2;
    }
    std::string table;
    for (const Line& line : read_lines(argv[1])) table += compile(line);
    write_if_changed(argv[2],
                     "// Written by compile_spelling_rules. Do not edit.\n"
                     "#include \"data/spelling_rules.h\"\n\n"
                     "namespace tavorin {\n"
                     "namespace {\n"
                     "using namespace std::literals;\n"
                     "constexpr SpellingRule table[] = {\n" +
                         table +
                         "};\n"
                         "}  // namespace\n\n"
                         "const std::span<const SpellingRule> spelling_rules(table);\n\n"
                         "}  // namespace tavorin\n");
}
