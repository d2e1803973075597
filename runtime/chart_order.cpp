// The global chain of marks. It always runs in an order that every stream agrees with, and each mark
// carries a number that grows along it. Where the streams leave the order of two marks open (a letter
// boundary against a phone boundary of the same word), one of them is flagged `order_uncertain`, and
// searches from it follow the streams instead of the chain.
#include <algorithm>
#include <vector>

#include "runtime/chart.h"
#include "runtime/errors.h"

namespace tavorin::runtime {
namespace {

// Marks are mostly made from left to right, so a new one leaves most of the room on its right.
constexpr std::uint64_t widest_order_step = std::uint64_t{1} << 40;

std::vector<Mark> visited_marks;

void visit(Mark mark) {
    mark->visited = true;
    visited_marks.push_back(mark);
}

void forget_visits() {
    for (const Mark mark : visited_marks) mark->visited = false;
    visited_marks.clear();
}

// Spreads the numbers out again. A deleted mark that is not yet collected is numbered with the others, at
// the place its old number gave it, so that a pointer kept to it still compares as it did.
void renumber_chain() {
    std::vector<Mark> deleted;
    for (SyncMark* mark = chart.dangling_marks; mark; mark = mark->next_dangling) deleted.push_back(mark);
    std::ranges::sort(deleted, {}, [](Mark mark) { return mark->order; });
    std::uint64_t count = deleted.size();
    for (Mark mark = first_mark(); mark; mark = mark->chain[rightwards]) ++count;

    const std::uint64_t step = UINT64_MAX / count;
    std::uint64_t order = 0, old_order = 0;
    auto next_deleted = deleted.begin();
    const auto renumber = [&](Mark mark) {
        // Marks of one number keep one number.
        if (mark->order != old_order) order += step;
        old_order = mark->order;
        mark->order = order;
    };
    for (Mark mark = first_mark()->chain[rightwards]; mark != last_mark(); mark = mark->chain[rightwards]) {
        while (next_deleted != deleted.end() && (*next_deleted)->order <= mark->order)
            renumber(*next_deleted++);
        renumber(mark);
    }
    while (next_deleted != deleted.end()) renumber(*next_deleted++);
}

bool lies_beyond(Mark a, Mark b, Direction direction) {
    return direction == rightwards ? mark_before(b, a) : mark_before(a, b);
}

// Breadth first along every stream; of the members reached, the nearest.
Mark search_streams(Direction direction, Mark start, StreamId stream) {
    Mark nearest;
    visit(start);
    for (std::size_t i = 0; i < visited_marks.size(); ++i) {
        const Mark mark = visited_marks[i];
        if (nearest && chart.chain_maintained && lies_beyond(mark, nearest, direction)) continue;
        for_each_stream(mark->members, [&](StreamId along) {
            const Mark next = neighbour_mark(mark, direction, along);
            if (!next || next->visited) return;
            if (!next->in(stream)) return visit(next);
            if (!nearest || lies_beyond(nearest, next, direction)) nearest = next;
        });
    }
    forget_visits();
    return nearest;
}

// Moves the mark, and all that the streams oblige to follow it, to just beyond `limit`.
bool carry_past(Mark mark, Mark limit, Direction direction) {
    visit(mark);
    for (Mark other = mark; other != limit;) {
        other = other->chain[direction];
        bool follows = false;
        for_each_stream(other->members, [&](StreamId stream) {
            follows = follows || neighbour_mark(other, opposite(direction), stream)->visited;
        });
        if (follows) visit(other);
    }
    const bool possible = !limit->visited;
    if (possible) {
        for (const Mark carried : visited_marks) {
            chain_unlink(carried);
            chain_insert(carried, limit, direction);
            limit = carried;
        }
    }
    forget_visits();
    return possible;
}

bool is_private(Mark mark) { return is_single_stream(mark) || is_output_only(mark); }

bool make_uncertain(Mark mark, const char* operation, StreamId stream, const char* code) {
    mark->order_uncertain = true;
    return check_sequence(mark, operation, stream, code);
}

Mark certain_neighbour(Mark mark, Direction direction) {
    do mark = mark->chain[direction];
    while (mark->order_uncertain);
    return mark;
}

// The marks from `start` on that share no stream with the mark behind it.
struct Stretch {
    Mark start, stop;
    Direction direction;
    bool shared = false;

    Stretch(Mark from, Direction towards) : start(from), stop(from), direction(towards) {
        const StreamSet behind = start->chain[opposite(direction)]->members;
        for (; !(stop->members & behind); stop = stop->chain[direction])
            shared = shared || !is_single_stream(stop) || !is_output_only(stop);
    }

    bool flag(StreamId stream) const {
        for (Mark mark = start; mark != stop; mark = mark->chain[direction])
            if (!make_uncertain(mark, "deletion", stream, "d8")) return false;
        return true;
    }
};

}  // namespace

bool mark_before(Mark a, Mark b) {
    if (chart.chain_maintained || !a || !b) return a < b;
    const StreamSet shared = a->members & b->members;
    const auto stream = static_cast<StreamId>(std::countr_zero(shared ? shared : a->members));
    Mark mark = shared ? prev_mark(b, stream) : nearest_mark(leftwards, b, stream);
    while (mark && mark != a) mark = prev_mark(mark, stream);
    return mark == a;
}

Mark nearest_mark(Direction direction, Mark mark, StreamId stream) {
    if (mark->dangling()) {
        while (mark && mark->dangling()) mark = mark->chain[direction];
        return snap(mark, direction, stream);
    }
    if (chart.chain_maintained && !mark->order_uncertain && !(chart.output_streams & stream_set(stream))) {
        Mark member = mark->chain[direction];
        while (member && !member->in(stream)) member = member->chain[direction];
        if (!member || !member->order_uncertain) return member;
    }
    return search_streams(direction, mark, stream);
}

void chain_insert(Mark mark, Mark beside, Direction side) {
    const Mark before = side == rightwards ? beside : beside->chain[leftwards];
    const Mark after = before->chain[rightwards];
    if (after->order - before->order < 4) renumber_chain();
    mark->order = before->order + std::min((after->order - before->order) / 4, widest_order_step);
    mark->chain[leftwards] = before;
    mark->chain[rightwards] = after;
    before->chain[rightwards] = after->chain[leftwards] = mark;
}

void chain_unlink(Mark mark) {
    mark->chain[leftwards]->chain[rightwards] = mark->chain[rightwards];
    mark->chain[rightwards]->chain[leftwards] = mark->chain[leftwards];
}

bool chain_place_new(Mark mark, StreamId stream, Mark beside, Direction side) {
    const Mark far = neighbour_mark(beside, side, stream);
    const Mark first_between = beside->chain[side];
    chain_insert(mark, beside, side);
    if (first_between == far) return true;

    Mark between = first_between;
    if (!(chart.output_streams & stream_set(stream)))
        while (between != far && is_private(between)) between = between->chain[side];
    if (between != far) return make_uncertain(mark, "insertion", stream, "i5");
    for (between = first_between; between != far; between = between->chain[side])
        if (!make_uncertain(between, "insertion", stream, "i1")) return false;
    return true;
}

bool chain_place_between(Mark mark, Mark left, Mark right) {
    if (mark < left) return left != last_mark() && carry_past(mark, left, rightwards);
    if (mark > right) return right != first_mark() && carry_past(mark, right, leftwards);
    return true;
}

bool chain_repair(Mark mark, StreamId stream) {
    const Mark before = certain_neighbour(mark, leftwards), after = certain_neighbour(mark, rightwards);
    const bool tied_left = mark->members & before->members, tied_right = mark->members & after->members;
    const bool bridged = before->members & after->members & ~mark->members;
    if (tied_left && tied_right) return true;

    // Of the two groups of marks that have lost their order against each other, flag the private one.
    if (bridged || (!tied_left && !tied_right)) {
        if (is_private(mark) || !bridged) return make_uncertain(mark, "deletion", stream, "d8");
        return (tied_left || Stretch(before, leftwards).flag(stream)) &&
               (tied_right || Stretch(after, rightwards).flag(stream));
    }
    const Direction loose = tied_right ? leftwards : rightwards;
    const Stretch others(tied_right ? before : after, loose);
    return (others.shared ? Stretch(mark, opposite(loose)) : others).flag(stream);
}

bool check_sequence(Mark mark, const char* operation, StreamId stream, const char* code) {
    return !chart.sequence_check || is_private(mark) ||
           report_error("Context", "Nonsequentiality caused by %s of sync mark %d in stream %s (%s)",
                        operation, sync_number(mark), stream_name(stream), code);
}

}  // namespace tavorin::runtime
