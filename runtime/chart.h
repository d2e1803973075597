// The plexa: twelve parallel streams of tokens, tied together by the sync marks they share.
#pragma once

#include <span>

#include "runtime/records.h"
#include "runtime/values.h"

namespace tavorin::runtime {

struct Chart {
    Mark boundary_marks[2];
    StreamSet output_streams = 0;   // streams whose marks need not be ordered against the others'
    bool chain_maintained = false;  // all marks are linked in one chain, in an order that every stream keeps
    bool sequence_check = true;     // refuse changes that leave the order of shared marks open
    bool chart_changed = false;
    bool chart_pristine = false;
    SyncMark* dangling_marks = nullptr;
};

inline constinit Chart chart;

inline Mark first_mark() { return chart.boundary_marks[leftwards]; }
inline Mark last_mark() { return chart.boundary_marks[rightwards]; }

inline bool is_single_stream(Mark mark) { return std::has_single_bit(mark->members); }
inline bool is_output_only(Mark mark) { return (mark->members & ~chart.output_streams) == 0; }

// Creation and memory (chart.cpp)

bool chart_create();
void chart_reset();  // an empty chart between the same boundary marks
Mark new_mark();
TokenRecord* new_token(StreamId stream);
void free_token(TokenRecord* token, StreamId stream);

// Frees the marks that belong to no stream any more, and unsets the rule globals that point at them.
// No rule procedure may hold such a mark.
void collect_dangling_marks();

// The number by which messages name a mark.
int sync_number(Mark mark);

// Insertion and deletion (chart_edit.cpp). A failure has been reported.

// Makes two records of a stream each other's neighbours.
void join_records(StreamId stream, Record* left, Record* right);

// Replaces what lies between two marks of the stream by one token. The value is a whole value area or a name.
TokenRecord* insert_token(StreamId stream, Mark left, Mark right, ValueRef value);

// A new mark directly beside `beside`; a token that was there now ends at the new mark.
Mark insert_sync(StreamId stream, Mark beside, Direction side);

bool vinit_stm(StreamId stream);
void set_field_over_range(StreamId stream, int field, Mark from, Mark to, const void* value);

// A new mark `distance` away from `mark`, inside the time token that lies on that side.
Mark vsplit_time(StreamId stream, Mark mark, int distance);

// Removes the tokens and marks strictly between two marks.
bool delete_tokens(StreamId stream, Mark left, Mark right);

// The same for many streams in one pass along the chain. Both marks must be in all of them.
bool delete_span(StreamSet streams, Mark left, Mark right);

// Takes a mark out of a stream. Two GAP tokens or two times merge; other tokens refuse.
bool delete_sync(StreamId stream, Mark mark);

// Order (chart_order.cpp)

bool mark_before(Mark a, Mark b);

// The nearest member of the stream that is sure to lie on that side of the mark.
Mark nearest_mark(Direction direction, Mark mark, StreamId stream);

// The mark itself if it is in the stream, else the nearest member on that side.
inline Mark snap(Mark mark, Direction direction, StreamId stream) {
    return !mark || mark->in(stream) ? mark : nearest_mark(direction, mark, stream);
}

void chain_insert(Mark mark, Mark beside, Direction side);
void chain_unlink(Mark mark);

// Chains a mark that is about to enter the stream on that side of `beside`.
bool chain_place_new(Mark mark, StreamId stream, Mark beside, Direction side);

// Reorders the chain, if need be, so that the mark lies between the two. False if the streams forbid it.
bool chain_place_between(Mark mark, Mark left, Mark right);

// Flags the marks whose order was fixed only by the stream that `mark` has just left.
bool chain_repair(Mark mark, StreamId stream);

bool check_sequence(Mark mark, const char* operation, StreamId stream, const char* code);

// Projection (projection.cpp): an existing mark becomes a member of a further stream.

bool project_mark(Mark mark, Record* left, Record* right, StreamId stream);
bool project_beside(Mark mark, Mark point, Direction side, StreamId stream);
bool project_absent(Mark mark, StreamId stream);

inline bool project_after(Mark mark, Mark point, StreamId stream) {
    return project_beside(mark, point, rightwards, stream);
}
inline bool project_before(Mark mark, Mark point, StreamId stream) {
    return project_beside(mark, point, leftwards, stream);
}
inline bool make_present(Mark mark, StreamId stream) {
    return mark_in_stream(stream, mark) || project_absent(mark, stream);
}

}  // namespace tavorin::runtime
