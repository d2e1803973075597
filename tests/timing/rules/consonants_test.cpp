#include "rules/timing/durations.h"
#include "tests/support/chart_fixture.h"

namespace tavorin::tests {
namespace {

using enum PhoneName;

struct Laid {
    Milliseconds length, second_part;
};

// Phones in words of one syllable each; a pause stands outside every word. Gives the first phone's times.
class Consonants : public ChartTest {
protected:
    Laid first_of(std::initializer_list<std::initializer_list<PhoneName>> words, int stress = 1,
                  Function function = Function::not_funct) {
        runtime::runtime_reset();
        std::string letters;
        for (const auto& w : words) letters += std::string(w.size(), 'a');
        const auto marks = write(letters);
        std::size_t at = 0;
        for (const auto& w : words) {
            const Mark left = marks[at], right = marks[at + w.size()];
            phone.insert(left, right, w);
            if (*w.begin() != pause) {
                word.insert(
                    left, right,
                    WordValue{.function = function, .stress_level = static_cast<std::int16_t>(stress)});
                syllable.insert(left, right, stress);
            }
            at += w.size();
        }
        for (const Phone p : phone.between(marks.front(), marks.back())) p->stress = stress;
        timing::consonant_duration(marks.front(), marks.back());
        const Phone first = phone.after(marks.front());
        Time part = Ms.after(first.left());
        const Milliseconds length = part.next()->name;
        part = part.next().next().next();
        return {length, part && part.right() < first.right() ? part->name : 0};
    }
};

TEST_F(Consonants, FollowTheCaseOfTheirName) {
    struct Case {
        std::initializer_list<std::initializer_list<PhoneName>> words;
        int stress;
        Function function;
        Milliseconds length, second_part;
    };
    const Case cases[] = {
        {{{p}, {pause}}, 1, Function::not_funct, 115, 5},  // released before a pause
        {{{p, p}}, 1, Function::not_funct, 30, 1},         // no release before the same place
        {{{g, g}}, 0, Function::not_funct, 50, 1},
        {{{t, t}}, 1, Function::not_funct, 30, 0},
        {{{s}, {pause}}, 1, Function::not_funct, 180, 0},  // the longest consonant
        {{{G, k}, {pause}}, 1, Function::not_funct, 100, 0},
        {{{G, k}, {pause}}, 0, Function::not_funct, 65, 0},
        {{{glottal_stop}, {w, a}}, 0, Function::funct, 1, 0},
        {{{F, a}}, 0, Function::not_funct, 20, 5},
        {{{Q}, {pause}}, 1, Function::not_funct, 200, 0},
    };
    for (const Case& c : cases) {
        const Laid laid = first_of(c.words, c.stress, c.function);
        EXPECT_EQ(laid.length, c.length) << static_cast<int>(c.words.begin()->begin()[0]);
        EXPECT_EQ(laid.second_part, c.second_part) << static_cast<int>(c.words.begin()->begin()[0]);
    }
}

}  // namespace
}  // namespace tavorin::tests
