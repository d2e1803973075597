#include "rules/timing/intonation.h"
#include "tests/support/chart_fixture.h"

namespace tavorin::tests {
namespace {

using SyllableCount = ChartTest;

// Words that have no phones yet are counted from their letters.
TEST_F(SyllableCount, ReadsTheLettersOfWordsNotYetPronounced) {
    for (const auto& [text, expected] :
         {std::pair{"beautiful table", 5}, {"she made my times", 4}, {"wanted yes", 3}, {"", 0}}) {
        runtime::runtime_reset();
        const std::vector<Word> words = write_words(text);
        const Mark from = words.empty() ? input_ptr : words.front().left();
        const Mark to = words.empty() ? input_ptr : words.back().right();
        EXPECT_EQ(timing::phrase_syllable_count(from, to), expected) << text;
    }
}

TEST_F(SyllableCount, PrefersSyllablesThenVowels) {
    using enum PhoneName;
    const std::vector<Word> words = write_words("cat sat");
    phone.insert(words[0].left(), words[0].right(), {k, A, t});
    // Two syllables over one vowel: the syllables count.
    syllable.insert(words[0].left(), words[0].right(), 1);
    syllable.insert(words[0].left(), phone.after(words[0].left()).right(), 1);
    phone.insert(words[1].left(), words[1].right(), {s, A, t});
    EXPECT_EQ(timing::phrase_syllable_count(words[0].left(), words[1].right()), 3);
}

}  // namespace
}  // namespace tavorin::tests
