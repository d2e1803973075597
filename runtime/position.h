// The steps that move the current position. Each is false when it cannot be made.
#pragma once

#include "runtime/registers.h"

namespace tavorin::runtime {

// A walk that has left its starting mark cannot pass a mark of a synchronised stream, nor a mark that is
// flagged `projected` in one, unless that stream was just crossed into.
inline bool sync_streams_allow_step() {
    const Position& at = registers.cur_pos;
    const StreamSet flagged = at.mark->projected & ~stream_set(at.stream) & ~registers.crossed;
    return at.fresh || !((at.mark->members | flagged) & registers.sync_streams);
}

inline Record* record_ahead() {
    const Position& at = registers.cur_pos;
    return at.mark->link(at.direction, at.stream);
}

inline bool step_one(bool allow_token, bool check) {
    Record* next = record_ahead();
    if (!next || !(allow_token || next->is_mark) || (check && !sync_streams_allow_step())) return false;
    registers.cur_pos.mark = mark_at(next, registers.cur_pos.direction);
    registers.cur_pos.fresh = false;
    registers.crossed = 0;
    return true;
}

// Over adjacent marks, until the target or the last mark before a token.
inline bool slide_to(Mark target, bool check) {
    while (registers.cur_pos.mark != target && !as_token(record_ahead()))
        if (!step_one(false, check)) return false;
    return true;
}

inline bool slide_marks(bool check) { return slide_to({}, check); }

// Over adjacent marks and the token beyond them. Gives that token.
inline TokenRecord* slide_into_token(bool check) {
    for (;;) {
        Record* next = record_ahead();
        if (!step_one(true, check)) return nullptr;
        if (!next->is_mark) return static_cast<TokenRecord*>(next);
    }
}

inline bool move_mark() { return step_one(false, true); }
inline TokenRecord* move_token() { return slide_into_token(true); }

// The token ahead, adjacent marks passed, without moving.
inline TokenRecord* token_ahead() {
    const Position& at = registers.cur_pos;
    return token_beyond(at.mark, at.direction, at.stream);
}

// Over adjacent marks to one that is in all the streams.
inline bool seek_streams(StreamSet streams) {
    while ((registers.cur_pos.mark->members & streams) != streams)
        if (!move_mark()) return false;
    registers.crossed |= streams;
    return true;
}

}  // namespace tavorin::runtime
