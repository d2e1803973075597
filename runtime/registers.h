// The runtime's registers. A procedure frame saves them on entry and restores them on exit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/records.h"

namespace tavorin::runtime {

struct Position {
    Mark mark;
    StreamId stream = StreamId::char_count;
    Direction direction = rightwards;
    bool fresh = true;  // not stepped since it was placed
};

// A mark, or a time value: an offset from a base mark, counted in a time stream's tokens.
struct RangeEnd {
    enum Kind : std::uint8_t { resolved, time_value, snap_left, snap_right };

    Mark node;
    std::int16_t offset = 0;
    StreamId stream = StreamId::Ms;
    Kind kind = resolved;
};

enum Comparison : std::uint8_t { equal = 0, greater = 1, less = 255 };

using Label = std::int32_t;

struct Registers {
    Position cur_pos;
    RangeEnd left_end, right_end;
    std::byte* frame_top = nullptr;
    Label statement_labels[2] = {};
    StreamSet sync_streams = 0;  // a walk cannot pass a mark of these streams
    StreamSet crossed = 0;
    std::int16_t ptr_count = 0;  // pointer variables and frames of the active procedures
    std::int8_t value_top = -1;
    Comparison comparison_result = equal;
    bool trail_flag = false;
};

inline constinit Registers registers;

// A resume label that the next dispatch takes instead of backtracking; 0 is none.
inline constinit Label pending_label = 0;

}  // namespace tavorin::runtime
