// The range that chart statements act on, and the evaluation of its two ends.
#pragma once

#include "runtime/chart.h"
#include "runtime/registers.h"

namespace tavorin::runtime {

inline void range_left_ptr(Mark mark) { registers.left_end = {mark}; }
inline void range_right_ptr(Mark mark) { registers.right_end = {mark}; }
inline void range_ptrs(Mark left, Mark right) {
    range_left_ptr(left);
    range_right_ptr(right);
}

// Makes the end a time value on its present mark.
inline void range_tv(RangeEnd& end, StreamId stream, std::int16_t offset) {
    end = {end.node, offset, stream, RangeEnd::time_value};
}
void range_tv_var(RangeEnd& end, StreamId stream, ValueRef variable);

// Move an end to a member of the stream, or over adjacent marks. The first two abort on a time value that
// cannot be evaluated; the test forms fail quietly.
void range_snap(RangeEnd& end, Direction direction, StreamId stream);
void range_slide(RangeEnd& end, Direction direction, StreamId stream);
bool test_snap(RangeEnd& end, Direction direction, StreamId stream);
bool test_slide(RangeEnd& end, Direction direction, StreamId stream);

enum class TimeOutcome { invalid_base, outside, inside_token, several_marks, one_mark };

// Walks a time value to the last mark on its way; the remainder stays in its offset.
TimeOutcome resolve_time(RangeEnd& end);

// The last of the marks at one time, on that side.
Mark outermost_at_time(Mark mark, Direction side, StreamId stream);

// The evaluators. They differ in what they make of a time inside a token and of several marks at one time;
// `side` chooses among the latter.
bool vsync_tv(RangeEnd& end);                      // splits; refuses
bool vtmark_tv(RangeEnd& end, Direction side);     // splits; chooses
bool vtimept_tv(RangeEnd& end, Direction side);    // stays a time; chooses
bool vctxt_tv(RangeEnd& end);                      // stays a time; reports
bool vmove_tv(RangeEnd& end);                      // refuses; refuses
bool test_sync_tv(RangeEnd& end);                  // fails quietly; reports
bool test_mark_tv(RangeEnd& end, Direction side);  // fails quietly; chooses
bool vtstctxz_tv(RangeEnd& end, Direction side);   // takes the token's mark on that side; reports

enum class RangeMode : std::uint8_t {
    two_points = 0,
    at_time = 203,
    left_of_time = 204,
    right_of_time = 205
};

// Resolves both ends and makes their marks present in the stream.
bool vrange_2t(RangeEnd& left, RangeEnd& right, StreamId stream, RangeMode mode = RangeMode::two_points);

// An empty range beside a point: `fresh` becomes a new mark of the stream on that side of it.
bool vrange_one_point(RangeEnd& point, RangeEnd& fresh, Direction side, StreamId stream,
                      bool project = false);

// Narrows the range to the whole tokens between its two time points.
bool vrange_whole_tokens(RangeEnd& left, RangeEnd& right);

// Sets `comparison_result` to `equal` when both name the same point of the chart.
bool vcomp_pta(RangeEnd a, RangeEnd b);

// The sum of a time stream's tokens between two of its marks, from left to right.
std::int32_t sum_of_times(StreamId stream, Mark left, Mark right);

// The signed length between two ends, saturated; `gap_int16` when it is undefined.
std::int16_t dur(const RangeEnd& left, const RangeEnd& right, StreamId stream, bool keep_order = false);

std::int16_t range_dur(StreamId stream);

// Scales the range's tokens so that their total becomes `total`.
bool range_token_duration(StreamId stream, std::int32_t total, RangeMode mode = RangeMode::two_points);

}  // namespace tavorin::runtime
