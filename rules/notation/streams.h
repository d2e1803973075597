// The twelve streams: finding tokens and marks, matching, looping, and changing the chart.
// A query about a mark that is unset or not in the stream finds nothing; a change that cannot be made
// is reported and aborts the run.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>

#include "rules/notation/patterns.h"
#include "runtime/rule_globals.h"

namespace tavorin {

// The tokens between two marks. The loop's body may change the chart, the token in hand included: the loop
// goes on from that token's far mark as it was.
template <class View, Direction direction>
class TokenRange {
public:
    TokenRange(Mark start, Mark limit) : limit_(limit) { move_on_from(start); }

    TokenRange begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    View operator*() const { return token_; }
    void operator++() { move_on_from(far_mark_); }
    bool operator==(std::default_sentinel_t) const { return !token_; }

private:
    void move_on_from(Mark mark) {
        mark = runtime::snap(mark, direction, View::stream);
        token_ = mark ? View(runtime::token_beyond(mark, direction, View::stream)) : View();
        far_mark_ = token_.end(direction);
        if (!(direction == rightwards ? far_mark_ <= limit_ : far_mark_ >= limit_)) token_ = View();
    }

    Mark limit_, far_mark_;
    View token_;
};

// Two marks of a stream with no token between them.
struct EmptyInterval {
    Mark left, right;
};

// The empty intervals of a stream between two of its marks, left to right. The body may change other
// streams; the loop goes on from the interval's right mark.
class EmptyIntervals {
public:
    EmptyIntervals(StreamId stream, Mark left, Mark right) : stream_(stream), limit_(right) {
        move_on_from(left);
    }

    EmptyIntervals begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    EmptyInterval operator*() const { return interval_; }
    void operator++() { move_on_from(interval_.right); }
    bool operator==(std::default_sentinel_t) const { return !interval_.left; }

private:
    void move_on_from(Mark mark) {
        interval_ = {};
        while (mark && mark->in(stream_) && mark < limit_) {
            runtime::Record* next = mark->link(rightwards, stream_);
            if (const Mark right = runtime::as_mark(next); right && right <= limit_) {
                interval_ = {mark, right};
                return;
            }
            mark = runtime::mark_at(next, rightwards);
        }
    }

    StreamId stream_;
    Mark limit_;
    EmptyInterval interval_;
};

void insert_text(Mark left, Mark right, std::string_view text);

template <class View>
class Stream {
public:
    using Value = typename View::Value;
    using Name = decltype(Value::name);
    static constexpr StreamId id = Value::stream;

    constexpr operator StreamId() const { return id; }

    // The same stream, with patterns that cannot pass a mark of the others: `word.within(inton_phr)`.
    constexpr Stream within(auto... others) const {
        Stream bounded;
        bounded.synchronised_ = synchronised_ | stream_set(others...);
        return bounded;
    }

    // Marks

    bool has(Mark mark) const { return runtime::mark_in_stream(id, mark); }

    // The mark itself if it is in the stream, else the nearest that is.
    Mark snap_left(Mark mark) const { return runtime::snap(mark, leftwards, id); }
    Mark snap_right(Mark mark) const { return runtime::snap(mark, rightwards, id); }

    // The far end of the empty intervals on that side.
    Mark slide_left(Mark mark) const { return has(mark) ? runtime::slide_marks(mark, leftwards, id) : mark; }
    Mark slide_right(Mark mark) const {
        return has(mark) ? runtime::slide_marks(mark, rightwards, id) : mark;
    }

    // The mark one empty interval away, if there is one.
    Mark mark_before(Mark mark) const { return runtime::as_mark(link(mark, leftwards)); }
    Mark mark_after(Mark mark) const { return runtime::as_mark(link(mark, rightwards)); }

    // Both marks are in the stream, with no token between them.
    bool adjacent(Mark a, Mark b) const { return has(a) && has(b) && slide_right(a) == slide_right(b); }

    // Tokens

    // The nearest token, across empty intervals.
    View before(Mark mark) const {
        return has(mark) ? View(runtime::token_beyond(mark, leftwards, id)) : View();
    }
    View after(Mark mark) const {
        return has(mark) ? View(runtime::token_beyond(mark, rightwards, id)) : View();
    }

    View ending_at(Mark mark) const { return View(runtime::as_token(link(mark, leftwards))); }
    View starting_at(Mark mark) const { return View(runtime::as_token(link(mark, rightwards))); }

    // The token that starts at or spans a mark of any stream, or the start of a token of any stream.
    View around(Mark mark) const { return starting_at(snap_left(mark)); }
    template <class Self, class Other>
    View around(const TokenView<Self, Other>& token) const {
        return around(token.left());
    }

    TokenRange<View, rightwards> between(Mark left, Mark right) const { return {left, right}; }
    TokenRange<View, leftwards> backwards(Mark left, Mark right) const { return {right, left}; }
    template <class Self, class Other>
    TokenRange<View, rightwards> under(const TokenView<Self, Other>& token) const {
        return {token.left(), token.right()};
    }

    // Each pair of marks with no token between them, such as the transitions of `phone` in a nucleus.
    EmptyIntervals empty_intervals(Mark left, Mark right) const { return {id, left, right}; }

    // Some token of the stretch passes the test: `inp.contains(left, right, vowel_letter | 'y')`.
    template <Testable Test>
    bool contains(Mark left, Mark right, const Test& test) const {
        static_assert(std::is_same_v<TestedValue<Test>, Value>, "a test of another stream");
        for (const View token : between(left, right))
            if (token.is(test)) return true;
        return false;
    }

    int count(Mark left, Mark right) const {
        int tokens = 0;
        for ([[maybe_unused]] const View token : between(left, right)) ++tokens;
        return tokens;
    }

    // Patterns

    // The pattern starts at the mark; ends at the mark; covers exactly the stretch.
    bool after(Mark mark, const Pattern auto& p) const {
        return pattern::match_at<rightwards>(mark, id, synchronised_, as_pattern(p));
    }
    bool before(Mark mark, const Pattern auto& p) const {
        return pattern::match_at<leftwards>(mark, id, synchronised_, as_pattern(p));
    }
    bool spans(Mark left, Mark right, const Pattern auto& p) const {
        return after(left, p >> reaches(right));
    }

    // Changes. Marks that are not yet in the stream are projected into it.

    // Replaces what lies between two marks: by a token with that whole value or that name, ...
    View insert(Mark left, Mark right, const Value& value) const {
        return put(left, right, runtime::var_ref(value));
    }
    View insert(Mark left, Mark right, Name name) const requires std::is_enum_v<Name> {
        return put(left, right, runtime::var_ref(name));
    }
    View insert(Mark left, Mark right, double number) const requires std::is_integral_v<Name> {
        return put(left, right,
                   runtime::var_ref(static_cast<std::int16_t>(std::clamp(number, -32766.0, 32767.0))));
    }

    // ... by a token for each name, or for each character.
    void insert(Mark left, Mark right, std::span<const Name> names) const requires std::is_enum_v<Name> {
        runtime::range_ptrs(left, right);
        runtime::or_abort(runtime::ins_tokens_s_stmt(
            id, {reinterpret_cast<const std::uint8_t*>(names.data()), names.size()}));
    }
    void insert(Mark left, Mark right,
                std::initializer_list<Name> names) const requires std::is_enum_v<Name> {
        insert(left, right, std::span(names.begin(), names.size()));
    }
    void insert(Mark left, Mark right, std::string_view text) const requires(id == StreamId::inp) {
        insert_text(left, right, text);
    }

    // A new mark beside this one, an empty interval away. A token that touched it now touches the new mark.
    Mark new_mark(Mark beside, Direction side) const {
        runtime::RangeEnd point{beside}, fresh;
        runtime::or_abort(runtime::vrange_one_point(point, fresh, side, id));
        return fresh.node;
    }

    // Inserts beside a mark, and gives the new mark at the other end of what was inserted.
    Mark insert_before(Mark mark, const auto& what) const {
        const Mark left = new_mark(mark, leftwards);
        insert(left, mark, what);
        return left;
    }
    Mark insert_after(Mark mark, const auto& what) const {
        const Mark right = new_mark(mark, rightwards);
        insert(mark, right, what);
        return right;
    }

    // Leaves an empty interval.
    void erase(Mark left, Mark right) const {
        runtime::range_ptrs(left, right);
        runtime::or_abort(left == right || runtime::delete_range(id));
    }

    // Only times merge: in any other stream the mark must not lie between two tokens.
    void remove_mark(Mark mark) const {
        runtime::range_left_ptr(mark);
        runtime::delete_at(id);
    }

    // Sets enumerated fields of every token in the stretch.
    void set(Mark left, Mark right, FieldValue auto... values) const {
        for (const View token : between(left, right)) token.set(values...);
    }

    // Makes a mark a member. A token that it falls on is doubled, unless the mark is put directly beside
    // a given member.
    void project(Mark mark) const { runtime::project_into_streams(stream_set(id), mark); }
    void project_before(Mark mark, Mark member) const {
        runtime::range_ptrs(member, mark);
        runtime::proj_l(id);
    }
    void project_after(Mark mark, Mark member) const {
        runtime::range_ptrs(member, mark);
        runtime::project_right(id);
    }

private:
    runtime::Record* link(Mark mark, Direction side) const { return mark ? mark->link(side, id) : nullptr; }

    View put(Mark left, Mark right, runtime::ValueRef value) const {
        runtime::range_ptrs(left, right);
        runtime::TokenRecord* token = runtime::insert_2ptv(id, value);
        runtime::or_abort(token != nullptr);
        return View(token);
    }

    StreamSet synchronised_ = 0;
};

constexpr Stream<CharCount> char_count;
constexpr Stream<Char> inp;
constexpr Stream<Phone> phone;
constexpr Stream<Morph> morph;
constexpr Stream<Word> word;
constexpr Stream<Phrase> inton_phr;
constexpr Stream<Sentence> sentence;
constexpr Stream<Klatt> klatt;
constexpr Stream<Syllable> syllable;
constexpr Stream<Nucleus> nucleus;
constexpr Stream<AcoustNuc> acoust_nuc;
constexpr Stream<Time> Ms;

// Until the end of the block, a match that stays within `stream` cannot go on past the mark, as if the
// stream had a mark there; it may still start from it. `const Fence fence{to, sentence};` and then
// `inp.within(sentence).after(from, ...)` cannot read beyond `to`.
class Fence {
public:
    Fence(Mark mark, StreamId stream)
        : mark_(mark), stream_(stream), was_fenced_(mark && (mark->projected & stream_set(stream))) {
        flag(true);
    }
    Fence(const Fence&) = delete;
    Fence& operator=(const Fence&) = delete;
    ~Fence() { flag(was_fenced_); }

private:
    void flag(bool projected) const {
        if (!mark_) return;
        runtime::range_left_ptr(mark_);
        runtime::set_mark_flag(stream_, projected);
    }

    Mark mark_;
    StreamId stream_;
    bool was_fenced_;  // by an enclosing fence, which keeps it
};

// Makes a mark a member of several streams: `project(mark, stream_set(phone, Ms))`.
inline void project(Mark mark, StreamSet streams) { runtime::project_into_streams(streams, mark); }

// The value of a fresh phone of that name.
constexpr PhoneValue phone_value(PhoneName name) { return phone_name_features[static_cast<int>(name)]; }

// Time

using Milliseconds = int;

// From one mark to another; negative if they are reversed, 0 if one is unset.
Milliseconds duration(Mark from, Mark to);

template <class Self, class Value>
Milliseconds duration(const TokenView<Self, Value>& token) {
    return duration(token.left(), token.right());
}

// Scales the times in the stretch. A stretch that has no time stays as it is.
void set_duration(Mark left, Mark right, Milliseconds length);

// The mark of `Ms` that far from `base`, made if need be. Of several at that time, the one on `side`.
Mark mark_at_time(Mark base, Milliseconds offset, Direction side = leftwards);

}  // namespace tavorin
