#include "runtime/chart.h"
#include "runtime/errors.h"

namespace tavorin::runtime {
namespace {

constexpr const char* tag = "CTXT";

bool is_live(Mark mark, StreamId stream) {
    return (mark && !mark->dangling()) ||
           report_error(tag, "Invalid projection range in stream %s", stream_name(stream));
}

bool fits_between(Mark mark, Mark left, Mark right) {
    if (chart.sequence_check && !(mark_before(left, mark) && mark_before(mark, right))) return false;
    return !chart.chain_maintained || chain_place_between(mark, left, right);
}

// False if the mark's place among the shared marks is now open, and that is checked for.
bool link_between(Mark mark, Record* left, Record* right, StreamId stream) {
    mark->members |= stream_set(stream);
    join_records(stream, left, mark.get());
    join_records(stream, mark.get(), right);
    chart.chart_changed = true;
    if (mark->order_uncertain && !check_sequence(mark, "projection", stream, "p3")) return false;
    if (left->is_mark && right->is_mark && !is_output_only(mark)) mark->order_uncertain = false;
    return true;
}

bool refuse(Mark mark, Mark left, Mark right, StreamId stream, const char* why) {
    return report_error(tag, "The projection of sync mark %d into stream %s, %d...%d %s", sync_number(mark),
                        stream_name(stream), sync_number(left), sync_number(right), why);
}

}  // namespace

bool project_mark(Mark mark, Record* left, Record* right, StreamId stream) {
    if (mark_in_stream(stream, mark)) return true;
    if (!is_live(mark, stream)) return false;
    if (!left || !right || (!left->is_mark && !right->is_mark)) return is_live({}, stream);
    const Mark from = mark_at(left, leftwards), to = mark_at(right, rightwards);

    if (next_mark(from, stream) != to) {
        if (left->is_mark && right->is_mark) return refuse(mark, from, to, stream, "is ambiguous");
        return report_error(tag, "The projection of sync mark %d into stream %s is ambiguous",
                            sync_number(mark), stream_name(stream));
    }
    if (!fits_between(mark, from, to)) {
        return report_error(tag, "The projection range %d...%d for sync mark %d is invalid",
                            sync_number(from), sync_number(to), sync_number(mark));
    }
    // A token that the mark falls on is doubled.
    TokenRecord* token = as_token(from->link(rightwards, stream));
    if (token && left->is_mark && right->is_mark) {
        if (chart.sequence_check && !token_name_is_gap(token, stream))
            return refuse(mark, from, to, stream, "falls on a non-GAP token");
        TokenRecord* copy = new_token(stream);
        if (!copy) return report_error("VPROJECT", "Can't allocate token");
        std::memcpy(copy->value_area(), token->value_area(), descriptor(stream).value_size);
        join_records(stream, copy, right);
        left = token;
        right = copy;
    }
    return link_between(mark, left, right, stream) ||
           refuse(mark, from, to, stream, "fails on bad nonsequential sync mark");
}

bool project_absent(Mark mark, StreamId stream) {
    if (!is_live(mark, stream)) return false;
    const Mark left = nearest_mark(leftwards, mark, stream);
    const Mark right =
        chart.sequence_check ? nearest_mark(rightwards, mark, stream) : next_mark(left, stream);
    return project_mark(mark, left.get(), right.get(), stream);
}

bool project_beside(Mark mark, Mark point, Direction side, StreamId stream) {
    const char* name = stream_name(stream);
    const auto where = [&] {
        return format_text(side == rightwards ? "(%d...)" : "(...%d)", sync_number(point));
    };
    Record* beyond = mark_in_stream(stream, point) ? point->link(side, stream) : nullptr;
    if (!beyond) return report_error(tag, "The projection point %s %s is undefined", name, where().c_str());
    if (!is_live(mark, stream)) return false;
    if (mark->in(stream)) {
        return beyond == mark.get() ||
               report_error(tag, "%d is already defined in %s, and %s %s is incompatible with it",
                            sync_number(mark), name, side == rightwards ? "proj" : "project",
                            where().c_str());
    }

    Record* left = side == rightwards ? point.get() : beyond;
    Record* right = side == rightwards ? beyond : point.get();
    bool fits = true;
    if (chart.sequence_check) {
        const Mark near = nearest_mark(opposite(side), mark, stream), far = nearest_mark(side, mark, stream);
        fits = side == rightwards ? !mark_before(point, near) && mark_before(point, far)
                                  : !mark_before(near, point) && mark_before(far, point);
    }
    if (fits && chart.chain_maintained)
        fits = chain_place_between(mark, mark_at(left, leftwards), mark_at(right, rightwards));
    if (!fits) {
        return report_error(tag, "The projection point %s %s is not in the context %d...%d of %d", name,
                            where().c_str(), sync_number(nearest_mark(leftwards, mark, stream)),
                            sync_number(nearest_mark(rightwards, mark, stream)), sync_number(mark));
    }
    return link_between(mark, left, right, stream) ||
           report_error(tag, "Bad nonsequential sync mark in %s %s is undefined", name, where().c_str());
}

}  // namespace tavorin::runtime
