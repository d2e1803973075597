#include "tests/support/chart_fixture.h"

namespace tavorin::tests {
namespace {

using namespace runtime;
using testing::HasSubstr;

using Statements = ChartTest;

TEST_F(Statements, ConvertAndCompareSixteenBitValues) {
    std::int16_t number = 0;
    double real = 0;
    assign(var_ref(number), var_ref(-2.9));
    EXPECT_EQ(number, -2);
    assign(var_ref(real), var_ref(gap_int16));
    EXPECT_EQ(real, gap_double);
    add_values(var_ref(number = 30000), var_ref<std::int16_t>(30000));
    EXPECT_EQ(number, -5536);

    value_push(var_ref(Category::adj));
    value_push(var_ref(Category::noun));
    EXPECT_TRUE(test_values(Relation::lt));
    compare_values(var_ref(5.0), var_ref<std::int16_t>(3));
    EXPECT_EQ(registers.comparison_result, 1);
    value_push(var_ref(input_ptr));
    EXPECT_EQ(value_pop().read<Mark>(), input_ptr);

    WordValue gap{.name = gap_int16};
    is_negative(field_ref(&gap, word, 0));
    EXPECT_EQ(take_errors(), "Error: MEM: negative test with GAP token.\n");
    EXPECT_THROW(value_pop(), Abort);
    EXPECT_THAT(take_errors(), HasSubstr("Underflow"));
    for (int pushed = 0; pushed < 5; ++pushed) value_push(var_ref(number));
    EXPECT_THROW(value_push(var_ref(number)), Abort) << "five entries at most";
    EXPECT_THAT(take_errors(), HasSubstr("Overflow"));
}

TEST_F(Statements, BacktrackPastCommittedRegionsAndUndoTheTrail) {
    Frame frame;
    std::int16_t variable = 1;
    push_label(10);
    assign(var_ref(variable), var_ref(2.0));
    push_alt(11);
    begin_commit_alt(12);
    assign(var_ref(variable), var_ref(3.0));
    commit();
    EXPECT_EQ(backtrack(), 11);
    EXPECT_EQ(variable, 2);

    begin_commit_alt(13);
    EXPECT_EQ(backtrack(1), 10) << "a negated pattern that matched fails the rule";
    EXPECT_EQ(variable, 1);
    EXPECT_EQ(backtrack(), no_label);
    EXPECT_EQ(take_errors(), "Error: BACKTRACK: VDS_FRM unexpected.\n");
}

TEST_F(Statements, SeekAgainOneMarkFurtherOn) {
    const auto marks = write("a");
    Frame frame;
    word.project(marks[0]);
    push_label(1);
    ASSERT_TRUE(set_pos_ptr(inp, input_ptr) && seek_sync(2, stream_set(word)));
    EXPECT_EQ(registers.cur_pos.mark, input_ptr);
    ASSERT_TRUE(backtrack() == 2 && seek_sync(2, stream_set(word)));
    EXPECT_EQ(registers.cur_pos.mark, marks[0]);
    EXPECT_EQ(backtrack(), 1);
}

TEST_F(Statements, LoopOverTokensAndNumbers) {
    const auto marks = write("abc");
    Frame frame;
    Mark mark = marks[0];
    int rounds = 0;
    for (; find(5, inp, rightwards, FindForm::before_token, mark, marks[3]) == Flow::jump; ++rounds)
        EXPECT_EQ(backtrack(), 5);
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(mark, marks[2]);

    std::int16_t counter = 3;
    while (loop_step(1, 2, var_ref(counter), var_ref(0.0), var_ref(-1.0)) == Flow::jump) {
    }
    EXPECT_EQ(counter, -1);
}

TEST_F(Statements, ReportOverflowOfEitherStack) {
    EXPECT_EQ(run_entry_procedure([] {
                  while (!abort_pending()) push_alt(1);
                  return true;
              }),
              procedure_failed);
    EXPECT_EQ(take_errors(), "Error: STACK: Plexa stack Overflow.\n");

    static Rule (*const endless)() = []() -> Rule {
        Frame frame;
        return endless();
    };
    EXPECT_EQ(run_entry_procedure([] { return static_cast<bool>(endless()); }), procedure_failed);
    EXPECT_THAT(take_errors(), HasSubstr("ptr_stack overflow"));
}

TEST(DictionarySearch, FindsEveryKeyAndNothingElse) {
    const auto stored = [](std::string_view text) {
        const DictionaryKey key(text);
        return std::vector(key.units(), key.units() + text.size() + 1);
    };
    // Vowels sort before consonants, and a blank after both.
    const std::vector<std::string_view> keys = {"a", "an", "out", "out of", "b", "by"};
    std::vector<std::uint8_t> list, lexicon, entries;
    for (const auto key : keys) {
        lexicon.insert(lexicon.end(), {static_cast<std::uint8_t>(entries.size()), 0});
        for (const std::uint8_t unit : stored(key)) list.push_back(unit), entries.push_back(unit);
        entries.insert(entries.end(), {2, no_advance, static_cast<std::uint8_t>(key.size()), 1});
    }
    lexicon.insert(lexicon.end(), entries.begin(), entries.end());

    for (const auto key : keys) {
        EXPECT_TRUE(inline_dict_search(list, DictionaryKey(key))) << key;
        EXPECT_EQ(file_dict_search(lexicon.data(), keys.size(), DictionaryKey(key)).value().branch,
                  256 + key.size())
            << key;
    }
    for (const auto key : {"", "A", "ou", "out ", "bye", "z", "a\t"}) {
        EXPECT_FALSE(inline_dict_search(list, DictionaryKey(key))) << key;
        EXPECT_FALSE(file_dict_search(lexicon.data(), keys.size(), DictionaryKey(key))) << key;
    }
}

}  // namespace
}  // namespace tavorin::tests
