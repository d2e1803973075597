#include "runtime/range.h"

#include "runtime/errors.h"

namespace tavorin::runtime {
namespace {

constexpr const char* two_point_tag = "Two-point Range";

// A time point inside a token lies between its base and the next mark; take the one on that side.
void snap_end(RangeEnd& end, Direction direction, StreamId stream) {
    Mark mark = end.node;
    if (end.offset != 0 && (end.offset > 0) == (direction == rightwards))
        mark = neighbour_mark(mark, direction, end.stream);
    end = {snap(mark, direction, stream)};
}

bool widen_by_new_mark(RangeEnd& end, Direction side, StreamId stream) {
    if (end.node == chart.boundary_marks[side]) {
        return side == rightwards ? report_error("Right at-range", "Can't evaluate at ^right")
                                  : report_error("Left At-range", "Can't evaluate at ^left");
    }
    end = {insert_sync(stream, end.node, side)};
    return end.node || report_error("VRANGE_2PT", "Could not insert sync");
}

// The marks at the left end's time, or else an empty interval made there.
bool range_at_time(RangeEnd& left, RangeEnd& right, RangeMode mode) {
    const RangeEnd given = left;
    const StreamId time = left.stream;
    if (left.kind == RangeEnd::resolved) {
        return report_error(two_point_tag, "Sync mark %d was specified without a time stream",
                            sync_number(left.node));
    }
    const TimeOutcome outcome = resolve_time(left);
    if (outcome == TimeOutcome::invalid_base)
        return report_error(two_point_tag, "Invalid base (%d+%d)", sync_number(given.node), given.offset);
    if (outcome == TimeOutcome::outside)
        return report_error(two_point_tag, "(%d+%d) falls outside the plexa", sync_number(given.node),
                            given.offset);
    if (outcome == TimeOutcome::inside_token) {
        right = left = {vsplit_time(time, left.node, left.offset)};
        return left.node && widen_by_new_mark(right, rightwards, time);
    }

    right = left = {left.node};
    if (outcome == TimeOutcome::several_marks || given.offset == 0) {
        if (mode != RangeMode::right_of_time) left.node = outermost_at_time(left.node, leftwards, time);
        if (mode != RangeMode::left_of_time) right.node = outermost_at_time(right.node, rightwards, time);
        if (left.node != right.node) return true;
    }
    const bool to_the_left =
        mode == RangeMode::left_of_time || (mode == RangeMode::at_time && left.node == last_mark());
    return to_the_left ? widen_by_new_mark(left, leftwards, time)
                       : widen_by_new_mark(right, rightwards, time);
}

bool range_between_points(RangeEnd& left, RangeEnd& right) {
    if (left.kind == RangeEnd::resolved && right.kind == RangeEnd::resolved) {
        if (left.node != right.node) return true;
    } else if (!vcomp_pta(left, right) || registers.comparison_result != equal) {
        return vtmark_tv(left, leftwards) && vtmark_tv(right, rightwards);
    }
    return report_error(two_point_tag, "The range pointers are equal");
}

}  // namespace

void range_tv_var(RangeEnd& end, StreamId stream, ValueRef variable) {
    or_abort(variable.type == type_int16 || variable.type == type_double);
    std::int16_t offset = 0;
    assign_value(var_ref(offset), variable);
    range_tv(end, stream, offset);
}

void range_snap(RangeEnd& end, Direction direction, StreamId stream) {
    or_abort(vctxt_tv(end));
    snap_end(end, direction, stream);
}

void range_slide(RangeEnd& end, Direction direction, StreamId stream) {
    or_abort(vmove_tv(end));
    end.node = slide_marks(end.node, direction, stream);
}

bool test_snap(RangeEnd& end, Direction direction, StreamId stream) {
    if (!vtstctxz_tv(end, direction)) return false;
    snap_end(end, direction, stream);
    return true;
}

bool test_slide(RangeEnd& end, Direction direction, StreamId stream) {
    if (!test_mark_tv(end, direction)) return false;
    end.node = slide_marks(end.node, direction, stream);
    return true;
}

bool vrange_2t(RangeEnd& left, RangeEnd& right, StreamId stream, RangeMode mode) {
    const bool evaluated =
        mode == RangeMode::two_points ? range_between_points(left, right) : range_at_time(left, right, mode);
    return evaluated && make_present(left.node, stream) && make_present(right.node, stream);
}

bool vrange_one_point(RangeEnd& point, RangeEnd& fresh, Direction side, StreamId stream, bool project) {
    if (!vtmark_tv(point, side) || !make_present(point.node, stream)) return false;
    if (point.node == chart.boundary_marks[side]) {
        return report_error("One-point Range", side == leftwards ? "Can't evaluate left-range at ^left"
                                                                 : "Can't evaluate right-range at ^right");
    }
    fresh = {insert_sync(stream, point.node, side)};
    if (!fresh.node)
        return report_error(side == leftwards ? "VRANGE_l" : "VRANGE_R", "Could not insert sync");
    bool projected = true;
    for_each_stream(project ? point.node->members : 0, [&](StreamId other) {
        projected = projected && project_beside(fresh.node, point.node, side, other);
    });
    return projected;
}

bool vrange_whole_tokens(RangeEnd& left, RangeEnd& right) {
    if (!vtimept_tv(left, rightwards) || !vtimept_tv(right, leftwards)) return false;
    left = {left.offset > 0 ? next_mark(left.node, left.stream) : left.node};
    right = {right.offset < 0 ? prev_mark(right.node, right.stream) : right.node};
    return true;
}

}  // namespace tavorin::runtime
