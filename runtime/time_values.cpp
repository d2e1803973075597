// Time values: from a base mark and an offset to a place in the chart, and from two places to a duration.
#include <algorithm>
#include <cstdlib>

#include "runtime/errors.h"
#include "runtime/range.h"

namespace tavorin::runtime {
namespace {

using enum TimeOutcome;

std::int16_t length_of(TokenRecord* token) { return ValueRef{token->value_area()}.read<std::int16_t>(); }

std::int16_t saturated(double value) {
    return static_cast<std::int16_t>(std::clamp(value, -32766.0, 32767.0));
}

bool takes_no_time(Record* record) { return record && (record->is_mark || length_of(as_token(record)) == 0); }

// A mark outside the time stream has a time only where no time passes around it.
Mark valid_base(Mark mark, StreamId stream) {
    if (!mark || mark->in(stream)) return mark;
    const Mark left = nearest_mark(leftwards, mark, stream), right = nearest_mark(rightwards, mark, stream);
    return left && right && sum_of_times(stream, left, right) == 0 ? left : Mark();
}

bool settle(RangeEnd& end, Mark mark) {
    end = {mark};
    return static_cast<bool>(mark);
}

// What an evaluator does about the two outcomes that are neither an error nor one mark.
enum class InsideToken { split, stay, refuse, fail, take_side };
enum class SeveralMarks { choose, refuse, report };

bool evaluate(RangeEnd& end, Direction side, InsideToken inside, SeveralMarks several, const char* tag,
              bool quiet) {
    if (end.kind == RangeEnd::resolved) return static_cast<bool>(end.node);
    const RangeEnd given = end;
    switch (resolve_time(end)) {
        case invalid_base:
            return !quiet && report_error(tag, "Invalid base (%d+%d)", sync_number(given.node), given.offset);
        case outside:
            return !quiet && report_error(tag, "(%d+%d) falls outside the plexa", sync_number(given.node),
                                          given.offset);
        case inside_token:
            if (inside == InsideToken::split)
                return settle(end, vsplit_time(end.stream, end.node, end.offset));
            if (inside == InsideToken::refuse) return report_error(tag, "Undefined time value");
            if (inside != InsideToken::take_side) return inside == InsideToken::stay;
            return settle(end, (end.offset > 0) == (side == rightwards)
                                   ? neighbour_mark(end.node, side, end.stream)
                                   : end.node);
        case several_marks:
            if (several == SeveralMarks::choose)
                return settle(end, outermost_at_time(end.node, side, end.stream));
            report_error(tag, "Ambiguous time value");
            return several == SeveralMarks::report && settle(end, end.node);
        case one_mark: break;
    }
    return settle(end, end.node);
}

}  // namespace

TimeOutcome resolve_time(RangeEnd& end) {
    const StreamId stream = end.stream;
    Mark mark = valid_base(end.node, stream);
    if (!mark) return invalid_base;
    const Direction direction = end.offset < 0 ? leftwards : rightwards;
    int rest = std::abs(end.offset);
    for (Record* next; rest > 0 && (next = mark->link(direction, stream)); mark = mark_at(next, direction)) {
        const int length = next->is_mark ? 0 : length_of(as_token(next));
        if (length == gap_int16 || length > rest) break;
        rest -= length;
    }
    end.node = mark;
    end.offset = static_cast<std::int16_t>(direction == leftwards ? -rest : rest);
    if (rest > 0 && !mark->link(direction, stream)) return outside;

    if (end.kind == RangeEnd::snap_left || end.kind == RangeEnd::snap_right) {
        const Direction side = end.kind == RangeEnd::snap_left ? leftwards : rightwards;
        if (rest == 0) end.node = outermost_at_time(mark, side, stream);
        if (rest > 0 && side == direction) end.node = neighbour_mark(mark, side, stream);
        end.offset = 0;
        end.kind = RangeEnd::time_value;
        return one_mark;
    }
    return rest > 0 ? inside_token : takes_no_time(mark->link(direction, stream)) ? several_marks : one_mark;
}

Mark outermost_at_time(Mark mark, Direction side, StreamId stream) {
    if (!descriptor(stream).is_time_stream) return slide_marks(mark, side, stream);
    while (takes_no_time(mark->link(side, stream))) mark = neighbour_mark(mark, side, stream);
    return mark;
}

bool vsync_tv(RangeEnd& end) {
    return evaluate(end, rightwards, InsideToken::split, SeveralMarks::refuse, "Sync mark expression", false);
}
bool vtmark_tv(RangeEnd& end, Direction side) {
    return evaluate(end, side, InsideToken::split, SeveralMarks::choose, "Timemark expression", false);
}
bool vtimept_tv(RangeEnd& end, Direction side) {
    return evaluate(end, side, InsideToken::stay, SeveralMarks::choose, "Timepoint expression", false);
}
bool vctxt_tv(RangeEnd& end) {
    return evaluate(end, rightwards, InsideToken::stay, SeveralMarks::report, "Context expression", false);
}
bool vmove_tv(RangeEnd& end) {
    return evaluate(end, rightwards, InsideToken::refuse, SeveralMarks::refuse, "Move expression", false);
}
bool test_sync_tv(RangeEnd& end) {
    return evaluate(end, rightwards, InsideToken::fail, SeveralMarks::report, "Test sync mark expression",
                    true);
}
bool test_mark_tv(RangeEnd& end, Direction side) {
    return evaluate(end, side, InsideToken::fail, SeveralMarks::choose, "", true);
}
bool vtstctxz_tv(RangeEnd& end, Direction side) {
    return evaluate(end, side, InsideToken::take_side, SeveralMarks::report, "Test context expression", true);
}

bool vcomp_pta(RangeEnd a, RangeEnd b) {
    const TimeOutcome of_a = a.kind == RangeEnd::resolved ? one_mark : resolve_time(a);
    const TimeOutcome of_b = b.kind == RangeEnd::resolved ? one_mark : resolve_time(b);
    if (of_a == invalid_base || of_b == invalid_base) return false;
    bool same = a.node == b.node && a.offset == b.offset;
    if (!same && a.offset == 0 && b.offset == 0 && (of_a == several_marks || of_b == several_marks)) {
        const StreamId stream = of_a == several_marks ? a.stream : b.stream;
        same = mark_in_stream(stream, a.node) && mark_in_stream(stream, b.node) &&
               outermost_at_time(a.node, leftwards, stream) == outermost_at_time(b.node, leftwards, stream);
    }
    registers.comparison_result = same ? equal : greater;
    return true;
}

std::int32_t sum_of_times(StreamId stream, Mark left, Mark right) {
    std::int64_t sum = 0;
    for (Mark mark = left; mark && mark != right; mark = next_mark(mark, stream)) {
        TokenRecord* token = as_token(mark->link(rightwards, stream));
        if (token && length_of(token) != gap_int16) sum += length_of(token);
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

std::int16_t dur(const RangeEnd& left, const RangeEnd& right, StreamId stream, bool keep_order) {
    const int offsets = right.offset - left.offset;
    if (left.node == right.node) return saturated(offsets);
    Mark from = valid_base(left.node, stream), to = valid_base(right.node, stream);
    if (!from || !to) {
        report_error("dur()", "The %s end base time is invalid", from ? "right" : "left");
        return gap_int16;
    }
    const bool reversed = !keep_order && mark_before(to, from);
    if (reversed) std::swap(from, to);
    TokenRecord* first = token_beyond(from, rightwards, stream);
    if (offsets == 0 && !(first && mark_before(first->ends[leftwards], to))) return gap_int16;
    return saturated(static_cast<double>(sum_of_times(stream, from, to)) * (reversed ? -1 : 1) + offsets);
}

std::int16_t range_dur(StreamId stream) {
    or_abort(vtimept_tv(registers.left_end, rightwards) && vtimept_tv(registers.right_end, leftwards));
    const std::int16_t length = dur(registers.left_end, registers.right_end, stream);
    return length == gap_int16 ? std::int16_t{0} : length;
}

bool range_token_duration(StreamId stream, std::int32_t total, RangeMode mode) {
    RangeEnd &left = registers.left_end, &right = registers.right_end;
    if (!vrange_2t(left, right, stream, mode)) return false;
    if (dur(left, right, stream) == gap_int16)
        return report_error("PXTIME", "There are no tokens in the duration range");
    const std::int32_t old = sum_of_times(stream, left.node, right.node);
    const double factor = old == 0 ? 0 : static_cast<double>(total) / old;
    for (Mark mark = left.node; mark && mark != right.node; mark = next_mark(mark, stream)) {
        TokenRecord* token = as_token(mark->link(rightwards, stream));
        if (!token || length_of(token) == gap_int16) continue;
        const std::int16_t length = saturated(length_of(token) * factor + (factor >= 0 ? 0.5 : -0.5));
        init_value_area(token->value_area(), stream, var_ref(length));
    }
    return true;
}

}  // namespace tavorin::runtime
