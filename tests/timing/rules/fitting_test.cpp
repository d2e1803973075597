#include "rules/timing/durations.h"
#include "tests/support/chart_fixture.h"

namespace tavorin::tests {
namespace {

using enum PhoneName;

// "all": a nucleus of a vowel, a transition of the given length, and an l; nothing around it.
class Fitting : public ChartTest {
protected:
    timing::NucleusTiming all(Milliseconds transition) {
        const auto marks = write("al");
        phone.insert(marks[0], marks[2], {A, l});
        const Phone vowel = phone.after(marks[0]);
        const Mark transition_end = phone.new_mark(vowel.right(), rightwards);
        Ms.insert(marks[0], vowel.right(), 0);
        Ms.insert(vowel.right(), transition_end, transition);
        Ms.insert(transition_end, marks[2], 0);
        nucleus.insert(marks[0], marks[2], NucleusName::nuc);
        acoust_nuc.insert(marks[0], marks[2], AcoustNucName::anuc);
        start = marks[0];
        end = marks[2];
        return timing::NucleusTiming(nucleus.after(marks[0]));
    }
    Milliseconds vowel_length() const { return duration(phone.after(start)); }
    Milliseconds transition_length() const {
        return duration(phone.after(start).right(), phone.before(end).left());
    }

    Mark start, end;
};

TEST_F(Fitting, GivesTheVowelWhatIsLeft) {
    timing::NucleusTiming n = all(20);
    n.base_dur_slot = 120;
    timing::combine_durations(n);
    EXPECT_EQ(duration(start, end), 120);
    EXPECT_EQ(vowel_length(), 60) << "the l has 40 ms";
}

TEST_F(Fitting, ScalesTheRestWhenItIsTooLongAlready) {
    timing::NucleusTiming n = all(20);
    n.base_dur_slot = 50;
    timing::combine_durations(n);
    EXPECT_EQ(duration(start, end), 50);
    EXPECT_EQ(vowel_length(), 3);
}

TEST_F(Fitting, RaisesAShortStretchAndKeepsTheWhole) {
    timing::NucleusTiming n = all(1);
    n.base_dur_slot = 120;
    timing::combine_durations(n);
    EXPECT_EQ(duration(start, end), 120);
    EXPECT_GE(transition_length(), 2);
    EXPECT_GE(vowel_length(), 3);
}

TEST_F(Fitting, BoundsAFactorByItsLimit) {
    struct Case {
        double factor;
        Milliseconds limit;
        double expected;
    };
    for (const Case& c :
         {Case{0.5, 60, 60}, {0.5, 40, 50}, {1.5, 120, 120}, {1.0, 80, 80}, {1.5, 500, 150}}) {
        timing::NucleusTiming n = all(20);
        n.base_dur_slot = 100;
        n.scale_duration(c.factor, c.limit);
        EXPECT_EQ(n.base_dur_slot, c.expected) << c.factor << " " << c.limit;
        runtime::runtime_reset();
    }
}

}  // namespace
}  // namespace tavorin::tests
