#include <random>
#include <set>

#include "runtime/heap.h"
#include "tests/support/chart_fixture.h"

namespace tavorin::tests {
namespace {

using namespace runtime;
using testing::HasSubstr;

using Charts = ChartTest;

std::vector<Mark> marks_of(StreamId stream) {
    std::vector<Mark> marks;
    for (Mark mark = first_mark(); mark; mark = next_mark(mark, stream)) marks.push_back(mark);
    return marks;
}

void check_invariants() {
    std::set<SyncMark*> chained;
    std::size_t memberships = 0;
    for (Mark mark = first_mark(); mark; mark = mark->chain[rightwards]) {
        chained.insert(mark.get());
        memberships += std::popcount(mark->members);
        ASSERT_FALSE(mark->dangling() || mark->visited);
        if (const Mark next = mark->chain[rightwards]) {
            ASSERT_TRUE(mark < next && next->chain[leftwards] == mark);
        }
    }
    for_each_stream(all_streams, [&](StreamId stream) {
        const std::vector<Mark> marks = marks_of(stream);
        memberships -= marks.size();
        ASSERT_TRUE(marks.back() == last_mark());
        ASSERT_EQ(first_mark()->link(leftwards, stream), nullptr);
        ASSERT_EQ(last_mark()->link(rightwards, stream), nullptr);
        for (std::size_t i = 0; i + 1 < marks.size(); ++i) {
            // Marks and tokens alternate, and every link has its mirror.
            Record* next = marks[i]->link(rightwards, stream);
            if (TokenRecord* token = as_token(next)) {
                ASSERT_TRUE(token->ends[leftwards] == marks[i] && token->ends[rightwards] == marks[i + 1]);
                ASSERT_EQ(marks[i + 1]->link(leftwards, stream), static_cast<Record*>(token));
            } else {
                ASSERT_TRUE(as_mark(next) == marks[i + 1] &&
                            as_mark(marks[i + 1]->link(leftwards, stream)) == marks[i]);
            }
        }
        for (std::size_t i = 1; i < marks.size(); ++i) {
            ASSERT_TRUE(marks[i]->in(stream) && chained.contains(marks[i].get()));
            ASSERT_TRUE(prev_mark(marks[i], stream) == marks[i - 1]);
            ASSERT_TRUE(marks[i - 1] < marks[i]) << "the chain disagrees with " << stream_name(stream);
        }
    });
    ASSERT_EQ(memberships, 0U) << "a mark is flagged for a stream that does not reach it";
}

// A deleted mark keeps the place among the others that it had when it left the chain, until it is collected
// or a mark is carried past it.
struct DeletedMarks {
    struct Place {
        Mark mark, left, right;
    };
    std::vector<Place> watched;
    std::set<SyncMark*> seen;

    void check() {
        for (SyncMark* mark = chart.dangling_marks; mark; mark = mark->next_dangling)
            if (seen.insert(mark).second)
                watched.push_back({mark, mark->chain[leftwards], mark->chain[rightwards]});
        for (const auto& [mark, left, right] : watched)
            ASSERT_TRUE(left < mark && mark < right) << "a deleted mark out of its place";
    }
};

TEST_F(Charts, KeepTheirInvariantsUnderRandomEdits) {
    constexpr StreamId streams[] = {inp, char_count, phone, word, syllable};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        const auto below = [&](std::size_t n) { return random() % n; };
        ASSERT_TRUE(runtime_reset());
        constexpr Milliseconds total = 20000;
        Ms.insert(input_ptr, chart_end_ptr, total);
        DeletedMarks deleted;

        for (int step = 0; step < 700; ++step) {
            const StreamId stream = streams[below(std::size(streams))];
            const std::vector<Mark> marks = marks_of(stream), times = marks_of(Ms);
            const std::size_t i = below(marks.size() - 1);
            const Mark left = marks[i], right = marks[std::min(i + 1 + below(3), marks.size() - 1)];
            const Mark time = times[below(times.size() - 1)];
            const std::size_t kind = below(15);
            switch (kind) {
                case 0: insert_token(stream, left, right, var_ref(PhoneName::b)); break;
                case 1: delete_tokens(stream, left, right); break;
                case 2:
                case 3: insert_sync(stream, left, rightwards); break;
                case 4:
                case 5: insert_sync(stream, right, leftwards); break;
                case 6: make_present(left, streams[below(std::size(streams))]); break;
                case 7: make_present(time, stream); break;
                case 8: mark_at_time(input_ptr, static_cast<Milliseconds>(below(total))); break;
                case 9:
                    if (time != first_mark()) delete_sync(Ms, time);
                    break;
                case 10:
                    if (left != first_mark() && as_mark(left->link(rightwards, stream)))
                        delete_sync(stream, left);
                    break;
                case 11:
                    if (!time->in(stream)) project_after(time, nearest_mark(leftwards, time, stream), stream);
                    break;
                case 12:
                    if (!time->in(stream))
                        project_before(time, nearest_mark(rightwards, time, stream), stream);
                    break;
                case 13:
                    // Enough marks at one place to use up the room between two numbers.
                    for (int i = 0; i < 40; ++i) insert_sync(stream, left, rightwards);
                    break;
                default: collect_dangling_marks(); deleted = {};
            }
            if (std::set{6, 7, 11, 12}.contains(static_cast<int>(kind))) deleted.watched.clear();
            ASSERT_NO_FATAL_FAILURE(deleted.check()) << "seed " << seed << ", step " << step;
            ASSERT_NO_FATAL_FAILURE(check_invariants()) << "seed " << seed << ", step " << step;
            ASSERT_EQ(duration(input_ptr, chart_end_ptr), total);
            ASSERT_EQ(take_errors(), "") << "seed " << seed << ", step " << step;
        }
        ASSERT_TRUE(delete_span(all_streams, input_ptr, chart_end_ptr));
        ASSERT_NO_FATAL_FAILURE(check_invariants());
    }
}

TEST_F(Charts, SearchAlongTheStreamsWhereTheOrderIsOpen) {
    using enum PhoneName;
    const auto marks = write("cat");
    phone.insert(marks[0], marks[3], {k, A, t});
    const Mark after_k = phone.after(marks[0]).right();
    EXPECT_EQ(phone.snap_left(marks[2]), marks[0]);
    EXPECT_EQ(phone.snap_right(marks[1]), marks[3]);
    EXPECT_EQ(inp.snap_left(after_k), marks[0]);

    // Tying the "a" to the last phone's start puts the "t" after it too.
    phone.project_before(marks[1], phone.before(marks[3]).left());
    EXPECT_TRUE(after_k < marks[1] && marks[1] < marks[2]);
    EXPECT_FALSE(project_after(marks[2], marks[0], phone));
    EXPECT_THAT(take_errors(), HasSubstr("is not in the context"));
    check_invariants();
}

TEST_F(Charts, MergeOnlyGapsAndTimes) {
    const auto marks = write("abcd");
    for (int i = 0; i < 4; ++i) {
        word.insert(marks[i], marks[i + 1], WordValue{.name = i < 2 ? gap_int16 : std::int16_t{7}});
        Ms.insert(marks[i], marks[i + 1], 40 + 20 * i);
    }
    EXPECT_TRUE(delete_sync(word, marks[1]));
    EXPECT_FALSE(delete_sync(word, marks[2]));
    EXPECT_THAT(take_errors(), HasSubstr("in stream word between a GAP and a non-GAP token.\n"));
    EXPECT_FALSE(delete_sync(word, marks[3]));
    EXPECT_THAT(take_errors(), HasSubstr("between two non-GAP tokens"));
    EXPECT_EQ(show(word), "GAP 7 7");
    Ms.remove_mark(marks[1]);
    EXPECT_EQ(show(Ms), "100 80 100");
}

TEST_F(Charts, RefuseDoubtfulProjectionsWhileChecksAreOn) {
    const auto marks = write("ab");
    word.insert(marks[0], marks[2], 5);
    chart.sequence_check = true;
    EXPECT_FALSE(make_present(marks[1], word));
    EXPECT_THAT(take_errors(), HasSubstr("falls on a non-GAP token"));
    chart.sequence_check = false;
    EXPECT_TRUE(make_present(marks[1], word));
    EXPECT_EQ(show(word), "5 5");
}

TEST_F(Charts, KeepPointersToDeletedMarksSafe) {
    const auto marks = write("abc");
    GlobalMark global;
    global = marks[1];
    inp.erase(marks[0], marks[2]);
    EXPECT_FALSE(inp.after(marks[1], any_char));
    EXPECT_EQ(inp.snap_right(marks[1]), marks[2]);
    collect_dangling_marks();
    EXPECT_FALSE(global);
#ifdef __SANITIZE_ADDRESS__
    EXPECT_DEATH(std::exit(inp.has(marks[1])), "use-after-poison");
#endif
}

TEST_F(Charts, ResolveTimeValues) {
    const auto marks = write("abc");
    Ms.insert(marks[0], marks[1], 40);
    Ms.insert(marks[1], marks[2], 0);
    Ms.insert(marks[2], marks[3], 60);
    const auto time = [](Mark base, std::int16_t offset) {
        return RangeEnd{base, offset, Ms, RangeEnd::time_value};
    };

    EXPECT_EQ(mark_at_time(marks[0], 40, leftwards), marks[1]);
    EXPECT_EQ(mark_at_time(marks[3], -60, rightwards), marks[2]);
    RangeEnd end = time(marks[0], 40);
    EXPECT_FALSE(vmove_tv(end));
    EXPECT_EQ(take_errors(), "Error: Move expression: Ambiguous time value.\n");
    EXPECT_FALSE(vsync_tv(end = time(marks[0], -10)));
    EXPECT_THAT(take_errors(), HasSubstr("+-10) falls outside the plexa"));
    EXPECT_FALSE(test_sync_tv(end = time(marks[0], 50)));
    EXPECT_EQ(dur({marks[3]}, time(marks[0], 5), Ms), -95);

    EXPECT_TRUE(vsync_tv(end = time(marks[0], 50)));
    EXPECT_EQ(show(Ms), "40 0 10 50");
    RangeEnd right;
    EXPECT_TRUE(vrange_2t(end = time(marks[0], 20), right, Ms, RangeMode::right_of_time));
    EXPECT_EQ(show(Ms), "20 | 20 0 10 50");

    set_duration(marks[0], marks[3], 90000);
    EXPECT_EQ(show(Ms), "18000 | 18000 0 9000 32767");
    range_ptrs(marks[0], marks[3]);
    EXPECT_EQ(range_dur(Ms), 32767);
}

TEST_F(Charts, FreeTheTokenOfAFailedInsertion) {
    const auto marks = write("ab");
    const std::size_t live = heap_live_records();
    // Backwards: what lies between cannot be deleted.
    EXPECT_EQ(insert_token(inp, marks[2], marks[0], var_ref(CharName::GAP)), nullptr);
    EXPECT_THAT(take_errors(), HasSubstr("fdeldel"));
    EXPECT_EQ(heap_live_records(), live);
}

TEST_F(Charts, NameTokensOnlyByNamesOfTheirStream) {
    const auto row = [](std::size_t name) {
        return std::string_view(reinterpret_cast<const char*>(&inp_name_features[name]), sizeof(CharValue));
    };
    const std::string_view defaults(static_cast<const char*>(descriptor(inp).defaults), sizeof(CharValue));
    CharValue area{};
    const auto named = [&](ValueRef name) {
        init_value_area(&area, inp, name);
        return std::string_view(reinterpret_cast<const char*>(&area), sizeof area);
    };
    const std::size_t names = descriptor(inp).name_field().value_name_count;
    EXPECT_EQ(named(var_ref(static_cast<CharName>(names - 1))), row(names - 1));
    EXPECT_EQ(named(var_ref(static_cast<CharName>(names))), defaults) << "past the last name";
    EXPECT_EQ(named(var_ref(std::int16_t{65})), row(65)) << "a number names the value of its index";
    EXPECT_EQ(named(var_ref(65.0)), row(65));
    EXPECT_EQ(named(var_ref(std::int16_t{-1})), defaults);
}

TEST_F(Charts, TakeTypedTokenLists) {
    const auto marks = write("a");
    const std::uint8_t ints[] = {0x80, 5, 1, 0}, reals[] = {list_of_reals, 3, '2', '.', '9'},
                       wrong[] = {7, 1};
    range_ptrs(marks[0], marks[1]);
    EXPECT_TRUE(ins_tokens_i_stmt(syllable, ints));
    insert_list(leftwards, syllable, reals);
    EXPECT_EQ(show(syllable), "-5 256 2");

    range_left_ptr(marks[0]);
    EXPECT_TRUE(set_pos(syllable, rightwards) && test_ints(ints) && !test_ints(ints));
    EXPECT_FALSE(ins_tokens(syllable, wrong));
    EXPECT_EQ(take_errors(), "Error: INS_TOKENS: Invalid type.\n");
    // Lists that end inside an element.
    const std::uint8_t half_int[] = {list_of_ints, 0x80}, short_real[] = {list_of_reals, 9, '2'};
    for (const Bytes cut : {Bytes(half_int), Bytes(short_real)}) {
        const std::string before = show(syllable);
        EXPECT_FALSE(ins_tokens(syllable, cut));
        EXPECT_EQ(take_errors(), "Error: INS_TOKENS: The token list ends inside a value.\n");
        EXPECT_EQ(show(syllable), before);
    }
    // Each statement names what it could not insert.
    range_ptrs(marks[1], marks[0]);
    const std::uint8_t names[] = {list_of_names, 3}, one_int[] = {0, 7};
    EXPECT_FALSE(ins_tokens(inp, names));
    EXPECT_THAT(take_errors(), HasSubstr("INS_TOKENS: Could not insert tokens.\n"));
    EXPECT_FALSE(ins_tokens_i_stmt(inp, one_int));
    EXPECT_THAT(take_errors(), HasSubstr("INS_TOKENS_I: Could not insert token.\n"));
    range_ptrs(marks[0], marks[0]);
    EXPECT_FALSE(delete_range(inp));
    EXPECT_THAT(take_errors(), HasSubstr("The range pointers are equal"));

    init_streams(all_streams);
    EXPECT_EQ(marks_of(inp).size(), 2U);
    check_invariants();
}

TEST_F(Charts, LiveOnAHeapWithLimits) {
    EXPECT_EQ(heap_alloc(4093), nullptr);
    EXPECT_EQ(take_errors(), "Error: HEAP: Plexa heap can not get memory.\n");
    for (const std::size_t fits : {4085, 4092}) {
        void* whole_block = heap_alloc(fits);
        EXPECT_NE(whole_block, nullptr) << fits;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(whole_block) % alignof(SyncMark), 0U);
        heap_free(whole_block, fits);
    }
    EXPECT_EQ(take_errors(), "");
    void* alone_in_its_block = heap_alloc(4000);
    heap_alloc(4000);
    heap_free(alone_in_its_block, 4000);
    EXPECT_EQ(record_number(alone_in_its_block, 4000), -2);
    for (int marker = 2; marker <= 10; ++marker) EXPECT_TRUE(heap_mark());
    EXPECT_FALSE(heap_mark());
    EXPECT_THAT(take_errors(), HasSubstr("cannot allocate marker"));
}

}  // namespace
}  // namespace tavorin::tests
