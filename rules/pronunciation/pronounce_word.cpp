// A first form: the commonest sound of each spelling, and stress on the first syllable.
#include <utility>
#include <vector>

#include "rules/lexicon/lexicon.h"
#include "rules/pronunciation/pronunciation.h"
#include "rules/shared/characters.h"

namespace tavorin::pronunciation {
namespace {

using enum PhoneName;

struct Spelling {
    std::string_view letters;
    std::initializer_list<PhoneName> phones;
};

const Spelling spellings[] = {
    {"igh", {Y}}, {"ch", {C}},    {"sh", {S}}, {"th", {T}}, {"ng", {G}},   {"ck", {k}},
    {"wh", {w}},  {"qu", {k, w}}, {"ee", {i}}, {"ea", {i}}, {"oo", {u}},   {"ou", {W}},
    {"ai", {e}},  {"ay", {e}},    {"oa", {o}}, {"oi", {O}}, {"er", {R}},   {"ir", {R}},
    {"ur", {R}},  {"a", {A}},     {"e", {E}},  {"i", {I}},  {"o", {a}},    {"u", {H}},
    {"y", {i}},   {"c", {k}},     {"j", {J}},  {"q", {k}},  {"x", {k, s}},
};

void letter_to_sound(Mark left, Mark right) {
    letcase_rules(left, right);
    std::vector<PhoneName> phones;
    for (Mark mark = left; inp.after(mark).right() <= right;) {
        const Char next = inp.after(mark);
        const auto* spelling = std::ranges::find_if(
            spellings, [&](const Spelling& row) { return inp.after(mark, lit(row.letters) >> at(mark)); });
        if (spelling != std::end(spellings)) {
            phones.insert(phones.end(), spelling->phones);
            continue;
        }
        if (next->phon_form != GAP && next->name != next.prev()->name) phones.push_back(next->phon_form);
        mark = next.right();
    }
    if (std::ranges::none_of(phones,
                             [](PhoneName name) { return phone_value(name).class_ == PhoneClass::vow; }))
        phones.push_back(x);
    phone.insert(left, right, phones);
}

// One consonant goes with the following vowel.
void syllabify(Mark left, Mark right, std::string_view stress_pattern) {
    std::size_t count = 0;
    const auto close = [&](Mark end) {
        syllable.insert(left, end, count < stress_pattern.size() ? stress_pattern[count] - '0' : 0);
        ++count;
        left = end;
    };
    bool first_vowel = true;
    for (const Phone p : phone.between(left, right))
        if (p.vowel() && !std::exchange(first_vowel, false))
            close(p.prev().vowel() ? p.left() : p.prev().left());
    close(right);
}

void split_in_two(Phone whole) {
    constexpr PhoneName halves[][3] = {{C, t, S}, {J, d, Z}, {Y, a, y}, {W, a, w}, {O, c, y}};
    for (const auto& [name, first, second] : halves) {
        if (!whole.is(name)) continue;
        const Mark right = whole.right();
        whole.rename(first);
        phone.insert_before(right, second);
        if (whole.vowel()) phone.before(right).set(PhoneClass::glide);
    }
}

}  // namespace

void pronounce_word(Mark left, Mark right) {
    Mark lookup_left = left, lookup_right = right;
    if (!origin.phones_given && !origin.user_dict_done)
        lexicon::lexical_analysis(left, lookup_left, lookup_right, right);
    if (phone.adjacent(left, right)) letter_to_sound(left, right);
    const std::string_view pattern = lexicon::analysis.word_stress_pattern;
    syllabify(left, right, pattern.empty() ? "1" : pattern);
    origin.clear();
    lexicon::analysis.clear();
}

void postlex_rules(Mark from, Mark to) {
    for (const Phone part : phone.between(from, to)) split_in_two(part);
    for (const Syllable unit : syllable.between(from, to)) {
        Mark start, end;
        phone.within(syllable).after(unit.left(), many(!PhoneClass::vow) >> at(start) >> PhoneClass::vow >>
                                                      times(0, 2, PhoneClass::glide | r | l) >> at(end));
        nucleus.insert(start, end, NucleusName::nuc);
    }
}

}  // namespace tavorin::pronunciation
