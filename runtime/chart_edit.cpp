#include <algorithm>
#include <cstdlib>

#include "runtime/chart.h"
#include "runtime/errors.h"

namespace tavorin::runtime {
namespace {

void note_insertion() {
    chart.chart_changed = true;
    chart.chart_pristine = false;
}

// Takes the mark out of the streams without mending its neighbours' links. True if it is left dangling.
bool leave_streams(Mark mark, StreamSet streams) {
    for_each_stream(streams, [&](StreamId stream) {
        mark->link(leftwards, stream) = mark->link(rightwards, stream) = nullptr;
    });
    mark->members &= ~streams;
    mark->projected &= ~streams;
    if (!mark->dangling()) return false;
    if (chart.chain_maintained) chain_unlink(mark);
    mark->next_dangling = chart.dangling_marks;
    chart.dangling_marks = mark.get();
    return true;
}

bool leave_stream(Mark mark, StreamId stream) {
    return leave_streams(mark, stream_set(stream)) || !chart.chain_maintained || chain_repair(mark, stream);
}

bool is_stretch(StreamSet streams, Mark left, Mark right) {
    const bool members = left && right && (left->members & right->members & streams) == streams;
    return (members && mark_before(left, right)) || report_error("PLEXA", "Internal Error fdeldel");
}

std::int16_t time_of(TokenRecord* token) { return ValueRef{token->value_area()}.read<std::int16_t>(); }

}  // namespace

void join_records(StreamId stream, Record* left, Record* right) {
    if (const Mark mark = as_mark(left)) mark->link(rightwards, stream) = right;
    if (const Mark mark = as_mark(right)) mark->link(leftwards, stream) = left;
    if (TokenRecord* token = as_token(left)) token->ends[rightwards] = as_mark(right);
    if (TokenRecord* token = as_token(right)) token->ends[leftwards] = as_mark(left);
}

TokenRecord* insert_token(StreamId stream, Mark left, Mark right, ValueRef value) {
    // The value may lie in one of the tokens to be replaced, so those go last.
    TokenRecord* token = new_token(stream);
    if (!token) return nullptr;
    if (value.type >= 0) {
        std::memcpy(token->value_area(), value.ptr, descriptor(stream).value_size);
    } else {
        init_value_area(token->value_area(), stream, value);
    }
    if (left->link(rightwards, stream) != right.get() && !delete_tokens(stream, left, right)) {
        free_token(token, stream);
        return nullptr;
    }
    join_records(stream, left.get(), token);
    join_records(stream, token, right.get());
    note_insertion();
    return token;
}

Mark insert_sync(StreamId stream, Mark beside, Direction side) {
    Record* beyond = beside->link(side, stream);
    const Mark mark = beyond ? new_mark() : Mark();
    if (!mark) return {};
    mark->members = stream_set(stream);
    if (chart.chain_maintained && !chain_place_new(mark, stream, beside, side)) return {};
    join_records(stream, side == rightwards ? beside.get() : beyond, mark.get());
    join_records(stream, mark.get(), side == rightwards ? beyond : beside.get());
    note_insertion();
    return mark;
}

bool vinit_stm(StreamId stream) {
    const StreamDescriptor& described = descriptor(stream);
    delete_tokens(stream, first_mark(), last_mark());
    const ValueRef defaults{const_cast<void*>(described.defaults), static_cast<TypeCode>(stream)};
    return !described.initial_token || insert_token(stream, first_mark(), last_mark(), defaults) ||
           report_error("VINIT_STM", "Insert token failed");
}

void set_field_over_range(StreamId stream, int field, Mark from, Mark to, const void* value) {
    const FieldDescriptor& described = descriptor(stream).fields()[field];
    for (Mark mark = from; mark && mark != to; mark = next_mark(mark, stream))
        if (TokenRecord* token = as_token(mark->link(rightwards, stream)))
            described.set(token->value_area(), value);
    chart.chart_changed = true;
}

Mark vsplit_time(StreamId stream, Mark mark, int distance) {
    const Direction side = distance >= 0 ? rightwards : leftwards;
    const auto length = static_cast<std::int16_t>(std::abs(distance));
    TokenRecord* split = as_token(mark->link(side, stream));
    const Mark middle = insert_sync(stream, mark, side);
    if (!middle) {
        report_error("VSPLIT_TIME", "Could not allocate sync");
        return {};
    }
    if (split && !token_name_is_gap(split, stream))
        init_value_area(split->value_area(), stream,
                        var_ref(static_cast<std::int16_t>(time_of(split) - length)));
    const bool inserted = side == rightwards ? insert_token(stream, mark, middle, var_ref(length))
                                             : insert_token(stream, middle, mark, var_ref(length));
    return inserted || report_error("VSPLIT_TIME", "Could not insert token") ? middle : Mark();
}

bool delete_tokens(StreamId stream, Mark left, Mark right) {
    if (!is_stretch(stream_set(stream), left, right)) return false;
    bool sequential = true;
    for (Record* next; (next = left->link(rightwards, stream)) != right.get();) {
        if (TokenRecord* token = as_token(next)) {
            join_records(stream, left.get(), token->ends[rightwards].get());
            free_token(token, stream);
        } else {
            join_records(stream, left.get(), as_mark(next)->link(rightwards, stream));
            sequential = leave_stream(as_mark(next), stream) && sequential;
        }
    }
    chart.chart_changed = true;
    return sequential;
}

bool delete_span(StreamSet streams, Mark left, Mark right) {
    if (!is_stretch(streams, left, right)) return false;
    const auto free_tokens_after = [&](Mark mark) {
        for_each_stream(mark->members & streams, [&](StreamId stream) {
            if (TokenRecord* token = as_token(mark->link(rightwards, stream))) free_token(token, stream);
        });
    };
    free_tokens_after(left);
    for (Mark mark = left->chain[rightwards]; mark != right; mark = mark->chain[rightwards]) {
        free_tokens_after(mark);
        leave_streams(mark, mark->members & streams);
        if ((streams | chart.output_streams) == all_streams) mark->order_uncertain = false;
    }
    for_each_stream(streams, [&](StreamId stream) { join_records(stream, left.get(), right.get()); });
    chart.chart_changed = true;
    return true;
}

bool delete_sync(StreamId stream, Mark mark) {
    if (!mark_in_stream(stream, mark)) return true;
    Record* left = mark->link(leftwards, stream);
    Record* right = mark->link(rightwards, stream);
    if (!left || !right) return report_error("PLEXA", "Internal error fdeldel-2");

    TokenRecord *kept = as_token(left), *merged = as_token(right);
    if (kept && merged) {
        const int gaps = token_name_is_gap(kept, stream) + token_name_is_gap(merged, stream);
        if (gaps == 1 || (gaps == 0 && !descriptor(stream).is_time_stream)) {
            return report_error("PLEXA", "Cannot delete sync mark %d in stream %s between %s",
                                sync_number(mark), stream_name(stream),
                                gaps ? "a GAP and a non-GAP token" : "two non-GAP tokens");
        }
        right = merged->ends[rightwards].get();
        if (gaps == 0)
            add_values(field_ref(kept->value_area(), stream, 0), field_ref(merged->value_area(), stream, 0));
        free_token(merged, stream);
    }
    join_records(stream, left, right);
    chart.chart_changed = true;
    return leave_stream(mark, stream);
}

}  // namespace tavorin::runtime
