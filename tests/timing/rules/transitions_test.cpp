#include "rules/timing/durations.h"
#include "tests/support/chart_fixture.h"

namespace tavorin::tests {
namespace {

using enum PhoneName;

// Two phones of one stressed word; with `cut`, a syllable boundary between them.
class Transitions : public ChartTest {
protected:
    Milliseconds between(PhoneName first, PhoneName second, bool cut = false, int stress = 1) {
        runtime::runtime_reset();
        const auto marks = write("ab");
        phone.insert(marks[0], marks[2], {first, second});
        word.insert(marks[0], marks[2], WordValue{.function = Function::not_funct, .stress_level = 1});
        const Phone p = phone.after(marks[0]);
        const Mark middle = p.right();
        if (cut) {
            syllable.insert(marks[0], middle, 1);
            syllable.insert(middle, marks[2], 1);
        } else {
            syllable.insert(marks[0], marks[2], 1);
        }
        p->stress = stress;
        p.next()->stress = stress;
        Milliseconds length = -1;
        EXPECT_TRUE(timing::transition_rules(p, length));
        return length;
    }
};

TEST_F(Transitions, FollowTheTableOfThePhoneBefore) {
    struct Case {
        PhoneName first, second;
        bool cut;
        int stress;
        Milliseconds expected;
    };
    const Case cases[] = {
        {n, d, false, 1, 4},     {n, m, false, 1, 1},  {m, s, false, 1, 30},  // a labial before an alveolar
        {n, f, false, 1, 4},     {G, t, false, 1, 30}, {pause, pause, false, 1, 0},
        {pause, a, false, 1, 1}, {p, t, false, 1, 1},  {b, n, false, 1, 1},
        {t, A, false, 1, 70},    {p, A, false, 1, 50}, {k, A, false, 2, 50},  // aspirated by stress
        {b, l, false, 1, 10},    {b, l, true, 1, 30},  {S, o, false, 1, 55},
        {x, l, false, 0, 75},    {r, i, false, 1, 65}, {l, i, false, 1, 50},  // "leap"
        {i, w, false, 1, 30},    {I, w, false, 1, 85}, {a, w, false, 1, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(between(c.first, c.second, c.cut, c.stress), c.expected)
            << static_cast<int>(c.first) << " " << static_cast<int>(c.second);
}

}  // namespace
}  // namespace tavorin::tests
