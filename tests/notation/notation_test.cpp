// GCC 12 warns, wrongly, of an uninitialised std::function inside std::regex when optimising a little.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <random>
#include <regex>

#include "tests/support/chart_fixture.h"

namespace tavorin::tests {
namespace {

using Notation = ChartTest;

// How many characters the pattern covers from the start of the text, or back from its end; -1 for no match.
class Patterns : public ChartTest {
protected:
    static int forwards(std::string_view text, const auto& p) {
        runtime::runtime_reset();
        Mark start = write(text).front(), end;
        return inp.after(start, p >> at(end)) ? inp.count(start, end) : -1;
    }
    static int backwards(std::string_view text, const auto& p) {
        runtime::runtime_reset();
        Mark start, end = write(text).back();
        return inp.before(end, at(start) >> p) ? inp.count(start, end) : -1;
    }
};

TEST_F(Patterns, Backtrack) {
    constexpr auto clock_time = digit >> maybe(digit) >> ':' >> times(2, digit) >> no(digit);
    EXPECT_EQ(forwards("12:30 pm", clock_time), 5);
    EXPECT_EQ(forwards("3:45", clock_time), 4);
    EXPECT_EQ(forwards("3:456", clock_time), -1);
    EXPECT_EQ(forwards("singing", some(letter) >> "ing"), 7);
    EXPECT_EQ(forwards("singing", run_of(letter) >> "ing"), -1);
    EXPECT_EQ(forwards("ababac", many(lit("ab") | 'a') >> "bac"), 6);
    EXPECT_EQ(forwards("abc", one_of("a", "ab") >> 'c'), 3);
    EXPECT_EQ(forwards("abc", once(one_of("a", "ab")) >> 'c'), -1);
    EXPECT_EQ(forwards("aa", many(maybe('b')) >> ahead("aa") >> 'a'), 1);
    EXPECT_EQ(forwards("Pm.", caseless("pm") >> !(letter | digit)), 3);
}

// Ordered choice and greedy repetition that gives back are what a backtracking regular expression does, so
// on random texts a pattern covers what the expression covers from the same end.
TEST_F(Patterns, AgreeWithRegularExpressions) {
    std::mt19937 random(7);
    const auto covered = [](const std::string& text, const char* expression) {
        std::smatch match;
        const bool found =
            std::regex_search(text, match, std::regex(expression), std::regex_constants::match_continuous);
        return found ? static_cast<int>(match.length(0)) : -1;
    };
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (std::size_t length = random() % 9; text.size() < length;) text += "aab c"[random() % 5];
        const std::string reversed(text.rbegin(), text.rend());
        SCOPED_TRACE(text);
        EXPECT_EQ(forwards(text, many(lit("ab") | 'a') >> "ba"), covered(text, "(?:ab|a)*ba"));
        EXPECT_EQ(forwards(text, some(chars("ab")) >> 'b' >> maybe('a')), covered(text, "[ab]+ba?"));
        EXPECT_EQ(forwards(text, times(1, 3, 'a') >> many(blank | 'b') >> "ab"),
                  covered(text, "a{1,3}[ b]*ab"));
        EXPECT_EQ(forwards(text, many(maybe('a') >> 'b') >> 'a' >> no('b')), covered(text, "(?:a?b)*a(?!b)"));
        EXPECT_EQ(forwards(text, many(any_char) >> ahead(" c") >> any_char), covered(text, "[^]*(?= c)[^]"));
        EXPECT_EQ(backwards(text, 'b' >> many(lit("ab") | 'a')), covered(reversed, "(?:ba|a)*b"));
        EXPECT_EQ(backwards(text, some(letter) >> maybe(blank) >> times(2, 4, any_char)),
                  covered(reversed, "[^]{2,4} ?[a-z]+"));
    }
}

TEST_F(Patterns, ReadTheSameLeftwards) {
    EXPECT_EQ(backwards("hopping", vowel_letter >> some(consonant_letter) >> "ing"), 6);
    EXPECT_EQ(backwards("10:15", no(':') >> times(2, digit)), -1);
    EXPECT_EQ(backwards("banana", "an" >> many(chars("an"))), 5);
}

TEST_F(Patterns, MatchACapturedTokenAgain) {
    Char separator;
    const auto date = digit >> the(separator, chars("/-")) >> digit >> same(separator) >> digit;
    EXPECT_EQ(forwards("3/4/5", date), 5);
    EXPECT_EQ(forwards("3-4-5", date), 5);
    EXPECT_EQ(forwards("3/4-5", date), -1);
}

TEST_F(Patterns, TakeRunsOfAnyLength) {
    EXPECT_EQ(forwards(std::string(20000, 'a'), many('a') >> 'a'), 20000);
}

TEST_F(Notation, CapturesOnlyAlongTheMatchThatSucceeds) {
    const auto marks = write("ab");
    Mark first, second;
    Char last;
    EXPECT_TRUE(inp.after(marks[0], ('a' >> at(first) >> 'x') | (at(second) >> 'a' >> the(last))));
    EXPECT_TRUE(!first && second == marks[0] && last.is('b'));
    EXPECT_FALSE(inp.after(marks[0], 'a' >> at(second) >> 'x'));
    EXPECT_EQ(second, marks[0]);
}

TEST_F(Notation, StaysWithinSynchronisedStreams) {
    const auto words = write_words("yes we can, they said");
    constexpr auto in_phrase = word.within(inton_phr);
    Word last;
    EXPECT_TRUE(word.after(words[1].left(), many(any_word) >> the(last)) && last == words[4]);
    EXPECT_TRUE(in_phrase.after(words[1].left(), many(any_word) >> the(last)) && last == words[2]);
    EXPECT_FALSE(in_phrase.before(words[3].left(), any_word));
    EXPECT_TRUE(in_phrase.before(words[2].left(), edge(inton_phr) >> spelled("no", "yes") >> any_word));
    EXPECT_TRUE(words[1][-1] == words[0] && !words[1][+2] && !words[0][-1][+1]);

    // A test of another stream goes on in that stream.
    EXPECT_TRUE(word.after(words[1].left(), any_word >> " can," >> blank >> spelled("they")));
    EXPECT_FALSE(inp.within(word).after(words[1].left(), "we "));
}

TEST_F(Notation, StopsAtAFence) {
    const auto marks = write("ab cd");
    constexpr auto in_sentence = inp.within(sentence);
    {
        const Fence fence{marks[2], sentence};
        EXPECT_TRUE(in_sentence.after(marks[0], "ab" >> reaches(marks[2])));
        EXPECT_FALSE(in_sentence.after(marks[0], "ab "));
        EXPECT_TRUE(in_sentence.after(marks[2], " cd")) << "a match may start at the fence";
        EXPECT_FALSE(in_sentence.before(marks[5], many(any_char) >> "b cd"));
        EXPECT_TRUE(inp.after(marks[0], "ab ")) << "a match that is not within the sentence";
        { const Fence again{marks[2], sentence}; }
        EXPECT_FALSE(in_sentence.after(marks[0], "ab ")) << "the outer fence stands";
    }
    EXPECT_TRUE(in_sentence.after(marks[0], "ab "));
}

Rule two_digits(Mark from, Out<Mark> to, InOut<int> calls) {
    Frame frame{to, calls};
    ++calls;
    if (!inp.after(from, digit >> at(to))) return fail;
    inp.insert(from, to, "7");
    return inp.after(to, digit >> at(to));
}

TEST_F(Notation, PassesParametersBackOnSuccessOnly) {
    const auto marks = write("1x23");
    Mark to;
    int calls = 0;
    EXPECT_FALSE(two_digits(marks[0], to, calls));
    EXPECT_TRUE(!to && calls == 0);
    EXPECT_EQ(text_between(marks[0], marks[4]), "7x23") << "a change to the chart stays";

    EXPECT_FALSE(attempt([&] { return two_digits(marks[2], to, calls) && inp.after(to); }, to));
    EXPECT_TRUE(!to && calls == 1);
}

TEST_F(Notation, VisitsTheEmptyIntervalsOfAStretch) {
    const auto marks = write("abc");
    const Mark before_b = inp.new_mark(marks[1], leftwards), after_c = inp.new_mark(marks[3], leftwards);
    const auto starts = [](Mark left, Mark right) {
        std::vector<Mark> found;
        for (const auto [start, end] : inp.empty_intervals(left, right)) {
            EXPECT_TRUE(inp.adjacent(start, end) && start < end);
            found.push_back(start);
        }
        return found;
    };
    EXPECT_EQ(starts(marks[0], marks[3]), (std::vector{before_b, after_c}));
    EXPECT_EQ(starts(marks[1], after_c), std::vector<Mark>{}) << "an interval that ends past the limit";
    EXPECT_EQ(starts(before_b, marks[1]), std::vector{before_b});
}

TEST_F(Notation, FindsATokenInAStretch) {
    const auto marks = write("str yk");
    EXPECT_FALSE(inp.contains(marks[0], marks[3], vowel_letter | 'y'));
    EXPECT_TRUE(inp.contains(marks[0], marks[5], vowel_letter | 'y'));
    EXPECT_FALSE(inp.contains(marks[5], marks[0], any_char)) << "reversed marks make an empty stretch";
}

TEST_F(Notation, LetsALoopChangeTheChart) {
    const auto marks = write("a-b-c");
    for (const Char c : inp.between(marks[0], marks[4])) {
        const Mark left = c.left(), right = c.right();
        c.is('-') ? inp.erase(left, right) : inp.insert(left, right, "xx");
    }
    EXPECT_EQ(show(inp), "x x | x x | c");
}

int unwound = 0;

Rule descend(int depth, InOut<int> trailed) {
    Frame frame{trailed};
    const std::shared_ptr<void> owned(nullptr, [](void*) { ++unwound; });
    trailed = depth;
    if (depth == 3) inp.insert(input_ptr, input_ptr, "x");
    if (depth < 3) descend(depth + 1, trailed);
    ADD_FAILURE() << "went on after the abort";
    return ok;
}

TEST_F(Notation, AbortsThroughEveryFrame) {
    static int trailed = 0;
    const std::byte* stack_top = runtime::backtrack_stack.top;
    EXPECT_EQ(runtime::run_entry_procedure([] { return static_cast<bool>(descend(1, trailed)); }), 90);
    EXPECT_EQ(take_errors(), "Error: Two-point Range: The range pointers are equal.\n");
    EXPECT_TRUE(unwound == 3 && trailed == 0 && runtime::registers.ptr_count == 0);
    EXPECT_EQ(runtime::backtrack_stack.top, stack_top);
}

}  // namespace
}  // namespace tavorin::tests
