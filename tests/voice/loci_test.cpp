#include "rules/targets/slots.h"
#include "tests/support/chart_fixture.h"

namespace tavorin::tests {
namespace {

using enum PhoneName;

// The formant loci of a phone that begins a stressed syllable of a content word, after another phone.
class Loci : public ChartTest {
protected:
    targets::Slots after(PhoneName first, PhoneName second, targets::Locus variant) {
        runtime::runtime_reset();
        const auto marks = write("ab");
        phone.insert(marks[0], marks[2], {first, second});
        word.insert(marks[0], marks[2], WordValue{.function = Function::not_funct, .stress_level = 1});
        const Phone p = phone.after(marks[0]);
        syllable.insert(marks[0], p.right(), 1);
        syllable.insert(p.right(), marks[2], 1);
        p->stress = 1;
        p.next()->stress = 1;
        targets::place_targets(variant, p.next());
        return targets::slots;
    }
};

// The w of "see one" starts higher after a close front vowel; "A" has no row and keeps the locus.
TEST_F(Loci, AWAfterAFrontVowelStartsFromItsHeight) {
    struct Case {
        PhoneName before;
        Hertz f2_onset;
    };
    const Case cases[] = {{i, 900}, {e, 900}, {I, 750}, {E, 750}, {A, 600}, {u, 600}};
    for (const Case& c : cases)
        EXPECT_EQ(after(c.before, w, targets::Locus::labiovelar).f2.on, c.f2_onset)
            << static_cast<int>(c.before);
}

}  // namespace
}  // namespace tavorin::tests
