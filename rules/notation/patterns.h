// Patterns over the chart. A pattern is written in reading order whichever way it is matched.
//
// Matching moves the runtime's current position. `match<direction>(rest)` matches the pattern and then
// calls `rest`, the remainder of the whole pattern; if that fails, it backtracks to its next choice.
#pragma once

#include <climits>

#include "rules/notation/tokens.h"
#include "runtime/statements.h"

namespace tavorin {
namespace pattern {

struct Base {};

inline runtime::Position& position() { return runtime::registers.cur_pos; }

// C++ control flow knows where to resume, so every choice point carries the same label.
constexpr runtime::Label resume = 1;

inline void backtrack() { runtime::or_abort(runtime::backtrack() == resume); }

// Tries a choice; if it fails, the position and the captures are as they were.
template <class Choice>
bool choose(const Choice& choice) {
    runtime::push_alt_pos(resume);
    if (choice()) return true;
    backtrack();
    return false;
}

constexpr auto nothing_more = [] { return true; };

// Goes on in the stream, from the nearest adjacent mark that is in it.
inline bool walk_in(StreamId stream) {
    if (position().stream == stream) [[likely]]
        return true;
    if (!runtime::seek_streams(stream_set(stream))) return false;
    position().stream = stream;
    return true;
}

template <class Test>
struct One : Base {
    Test test;

    runtime::TokenRecord* step() const {
        if (!walk_in(Test::Value::stream)) return nullptr;
        runtime::TokenRecord* token = visible<typename Test::Value>(runtime::move_token());
        return token && test.holds(token) ? token : nullptr;
    }
    template <Direction, class Rest>
    bool match(const Rest& rest) const {
        return step() && rest();
    }
};

struct Text : Base {
    std::string_view text;
    bool either_case = false;

    template <Direction direction, class Rest>
    bool match(const Rest& rest) const {
        if (!walk_in(StreamId::inp)) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char wanted = text[direction == rightwards ? i : text.size() - 1 - i];
            const char found = Char(runtime::move_token()).character();
            if (found != wanted &&
                !(either_case && found >= 'A' && found <= 'Z' && found - 'A' + 'a' == wanted))
                return false;
        }
        return rest();
    }
};

}  // namespace pattern

template <std::derived_from<pattern::Base> P>
constexpr P as_pattern(const P& p) {
    return p;
}
template <Testable T>
constexpr auto as_pattern(const T& test) {
    return pattern::One<decltype(as_test(test))>{{}, as_test(test)};
}
constexpr pattern::Text as_pattern(std::string_view text) { return {{}, text}; }

template <class T>
concept Pattern = requires(const T& t) {
    as_pattern(t);
};

template <Pattern T>
using PatternOf = decltype(as_pattern(std::declval<const T&>()));

namespace pattern {

template <class A, class B>
struct Sequence : Base {
    A a;
    B b;

    template <Direction direction, class Rest>
    bool match(const Rest& rest) const {
        if constexpr (direction == rightwards) {
            return a.template match<direction>([&] { return b.template match<direction>(rest); });
        } else {
            return b.template match<direction>([&] { return a.template match<direction>(rest); });
        }
    }
};

// The remainder of a pattern, with its type hidden. Where several choices lead to one remainder, this keeps
// the compiler from making a copy of it for each.
class Remainder {
public:
    template <class Rest>
    explicit Remainder(const Rest& rest)
        : rest_(&rest), call_([](const void* hidden) { return (*static_cast<const Rest*>(hidden))(); }) {}
    bool operator()() const { return call_(rest_); }

private:
    const void* rest_;
    bool (*call_)(const void*);
};

template <class A, class B>
struct Alternative : Base {
    A a;
    B b;

    template <Direction direction, class Rest>
    bool match(const Rest& rest) const {
        const Remainder remainder(rest);
        return choose([&] { return a.template match<direction>(remainder); }) ||
               b.template match<direction>(remainder);
    }
};

// Greedy; gives back one repetition at a time.
template <class P>
struct Repetition : Base {
    P repeated;
    int least, most;

    template <Direction direction, class Rest>
    bool match(const Rest& rest) const {
        return match_from<direction>(0, Remainder(rest));
    }

    template <Direction direction>
    bool match_from(int count, Remainder rest) const {
        const Mark start = position().mark;
        const auto again = [&] {
            return position().mark == start ? rest() : match_from<direction>(count + 1, rest);
        };
        return (count < most && choose([&] { return repeated.template match<direction>(again); })) ||
               (count >= least && rest());
    }
};

// A run of single tokens is retraced in the chart, so a run of any length needs one choice point.
template <class Test>
struct Repetition<One<Test>> : Base {
    One<Test> repeated;
    int least, most;

    template <Direction direction, class Rest>
    bool match(const Rest& rest) const {
        const runtime::Position start = position();
        runtime::TokenRecord* last = nullptr;
        int count = 0;
        for (runtime::TokenRecord* token; count < most && (token = repeated.step()); ++count) last = token;
        for (; count >= least; --count) {
            position() =
                count == 0 ? start
                           : runtime::Position{last->ends[direction], Test::Value::stream, direction, false};
            if (choose(rest)) return true;
            if (count > 1)
                last = runtime::token_beyond(last->ends[opposite(direction)], opposite(direction),
                                             Test::Value::stream);
        }
        return false;
    }
};

template <class P>
struct Once : Base {
    P committed;

    template <Direction direction>
    bool first_match() const {
        runtime::begin_commit();
        const bool matched = committed.template match<direction>(nothing_more);
        runtime::commit();
        return matched;
    }
    template <Direction direction, class Rest>
    bool match(const Rest& rest) const {
        return first_match<direction>() && rest();
    }
};

template <class P>
struct LookAround : Base {
    Once<P> seen;
    bool wanted;

    template <Direction direction, class Rest>
    bool match(const Rest& rest) const {
        runtime::push_alt_pos(resume);
        const bool matched = seen.template first_match<direction>();
        backtrack();
        return matched == wanted && rest();
    }
};

struct At : Base {
    Mark* variable;

    template <Direction, class Rest>
    bool match(const Rest& rest) const {
        runtime::push_undo(variable, sizeof *variable);
        *variable = position().mark;
        return rest();
    }
};

template <class View, class Test>
struct The : Base {
    View* variable;
    One<Test> one;

    template <Direction, class Rest>
    bool match(const Rest& rest) const {
        runtime::TokenRecord* token = one.step();
        if (!token) return false;
        runtime::push_undo(variable, sizeof *variable);
        *variable = View(token);
        return rest();
    }
};

// The first of the adjacent marks ahead that meets the condition; on backtracking, the next.
template <class Condition>
struct Seek : Base {
    Condition condition;

    template <Direction, class Rest>
    bool match(const Rest& rest) const {
        do {
            if (condition(position().mark) && choose(rest)) return true;
        } while (runtime::move_mark());
        return false;
    }
};

template <class Condition>
struct Check : Base {
    Condition condition;

    template <Direction, class Rest>
    bool match(const Rest& rest) const {
        return condition(position().mark) && rest();
    }
};

template <class P>
struct InList : Base {
    List list;
    P stretch;

    template <Direction direction, class Rest>
    bool match(const Rest& rest) const {
        const Mark start = position().mark;
        return stretch.template match<direction>([&] {
            const Mark end = position().mark;
            return (direction == rightwards ? in_list(list, start, end) : in_list(list, end, start)) &&
                   rest();
        });
    }
};

// One match, from placing the position to dropping the choice points. Matches may nest.
class Scan {
public:
    Scan(const runtime::Position& start, StreamSet synchronised)
        : position_(position()),
          sync_streams_(runtime::registers.sync_streams),
          top_(runtime::backtrack_stack.top) {
        position() = start;
        runtime::set_streams(synchronised);
    }
    Scan(const Scan&) = delete;
    Scan& operator=(const Scan&) = delete;
    ~Scan() {
        position() = position_;
        runtime::set_streams(sync_streams_);
        runtime::backtrack_stack.top = top_;
    }

private:
    runtime::Position position_;
    StreamSet sync_streams_;
    std::byte* top_;
};

template <Direction direction, class P>
bool match_at(Mark mark, StreamId stream, StreamSet synchronised, const P& p) {
    if (!runtime::mark_in_stream(stream, mark)) return false;
    const Scan scan({mark, stream, direction}, synchronised);
    return choose([&] { return p.template match<direction>(nothing_more); });
}

}  // namespace pattern

// One after the other.
template <Pattern A, Pattern B>
constexpr auto operator>>(const A& a, const B& b) {
    return pattern::Sequence<PatternOf<A>, PatternOf<B>>{{}, as_pattern(a), as_pattern(b)};
}

// The first that lets the whole pattern match.
template <Pattern A, Pattern B>
requires(!TestsOfOneStream<A, B>) constexpr auto operator|(const A& a, const B& b) {
    return pattern::Alternative<PatternOf<A>, PatternOf<B>>{{}, as_pattern(a), as_pattern(b)};
}

namespace pattern {
using tavorin::operator>>;
using tavorin::operator|;
}  // namespace pattern

// The same as |, for alternatives that are all literals: `one_of("st", "nd", "rd")`.
constexpr auto one_of(const Pattern auto&... alternatives) { return (... | as_pattern(alternatives)); }

// A literal as a pattern, where C++ would otherwise see two literals side by side.
constexpr auto lit(const Pattern auto& literal) { return as_pattern(literal); }

// A lower-case text, or the same with any of its letters capitals.
constexpr pattern::Text caseless(std::string_view text) { return {{}, text, true}; }

template <Pattern P>
constexpr auto times(int least, int most, const P& p) {
    return pattern::Repetition<PatternOf<P>>{{}, as_pattern(p), least, most};
}
constexpr auto times(int count, const Pattern auto& p) { return times(count, count, p); }
constexpr auto maybe(const Pattern auto& p) { return times(0, 1, p); }
constexpr auto many(const Pattern auto& p) { return times(0, INT_MAX, p); }
constexpr auto some(const Pattern auto& p) { return times(1, INT_MAX, p); }

// Its first match only: a later failure does not come back into it.
template <Pattern P>
constexpr auto once(const P& p) {
    return pattern::Once<PatternOf<P>>{{}, as_pattern(p)};
}

// The whole run of one or more, and never a part of it.
constexpr auto run_of(const Pattern auto& p) { return once(some(p)); }

// The pattern does, or does not, match from here on. Neither moves nor captures.
template <Pattern P>
constexpr auto ahead(const P& p) {
    return pattern::LookAround<PatternOf<P>>{{}, once(p), true};
}
template <Pattern P>
constexpr auto no(const P& p) {
    return pattern::LookAround<PatternOf<P>>{{}, once(p), false};
}

// Captures. They keep their old values unless the whole pattern matches through them.
constexpr pattern::At at(Mark& variable) { return {{}, &variable}; }

template <class View, Testable T = decltype(any_token<View>)>
constexpr auto the(View& variable, const T& test = any_token<View>) {
    return pattern::The<View, decltype(as_test(test))>{{}, &variable, as_pattern(test)};
}

// A mark of the stream stands here, or is reached over marks only.
constexpr auto edge(StreamId stream) {
    const auto in_stream = [stream](Mark mark) { return mark->in(stream); };
    return pattern::Seek<decltype(in_stream)>{{}, in_stream};
}

// That mark is here, or is reached over marks only.
constexpr auto reaches(Mark target) {
    const auto is_target = [target](Mark mark) { return mark == target; };
    return pattern::Seek<decltype(is_target)>{{}, is_target};
}

// A procedure of one mark succeeds here: `some(letter) >> check(punct_test)`.
template <class Condition>
constexpr auto check(Condition condition) {
    return pattern::Check<Condition>{{}, condition};
}

// The characters that the pattern covers are a key of the word list.
template <Pattern P>
constexpr auto listed(List list, const P& p) {
    return pattern::InList<PatternOf<P>>{{}, list, as_pattern(p)};
}

}  // namespace tavorin
