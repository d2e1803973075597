// The backtrack stack: choice points, saved positions, undo records, committed regions and frames.
#pragma once

#include <cstring>

#include "runtime/errors.h"
#include "runtime/registers.h"
#include "runtime/values.h"

namespace tavorin::runtime {

enum class Tag : std::uint8_t { label, position, undo, retry, begin_commit, commit = 6, frame, bottom = 8 };

constexpr std::ptrdiff_t backtrack_stack_size = 64000;
constexpr std::ptrdiff_t stack_head_room = 1025;
constexpr int ptr_stack_size = 999;
constexpr Label no_label = -1;

// The stack grows towards lower addresses. Records are packed, and each starts with its tag.
struct BacktrackStack {
    std::byte* memory = nullptr;
    std::byte* top = nullptr;
};
inline constinit BacktrackStack backtrack_stack;

struct [[gnu::packed]] LabelRecord {
    Tag tag;
    Label label;
    std::uint8_t spare = 0;
};
struct PositionRecord {
    Tag tag;
    Position position;
};
struct [[gnu::packed]] UndoRecord {  // the saved bytes follow
    Tag tag;
    std::uint8_t size;
    void* address;
};
struct BareRecord {
    Tag tag;
    std::uint8_t spare = 0;
};

bool stack_init();
void stack_shutdown();
[[gnu::cold]] void stack_overflow();

inline std::byte* stack_reserve(std::size_t size) {
    backtrack_stack.top -= size;
    if (backtrack_stack.top - backtrack_stack.memory < stack_head_room) [[unlikely]]
        stack_overflow();
    return backtrack_stack.top;
}

template <class Record>
void push_record(const Record& record) {
    std::memcpy(stack_reserve(sizeof record), &record, sizeof record);
}

// Drops the current procedure's choice points without undoing anything.
inline void cut() { backtrack_stack.top = registers.frame_top; }

inline void push_alt(Label label) { push_record(LabelRecord{Tag::label, label}); }
inline void push_position() { push_record(PositionRecord{Tag::position, registers.cur_pos}); }
inline void push_alt_pos(Label label) {
    push_alt(label);
    push_position();
}
inline void push_retry(Label label) {
    push_record(LabelRecord{Tag::retry, label});
    push_position();
}

// Backtracking skips the choice points between a begin_commit and its commit.
inline void begin_commit() { push_record(BareRecord{Tag::begin_commit}); }
inline void commit() { push_record(BareRecord{Tag::commit}); }
inline void begin_commit_alt(Label label) {
    begin_commit();
    push_alt(label);
}
inline void begin_commit_alt_pos(Label label) {
    begin_commit();
    push_alt_pos(label);
}

inline void goto_label(Label label) {
    registers.statement_labels[0] = label;
    cut();
    registers.trail_flag = false;
}
inline void push_label(Label label) {
    goto_label(label);
    push_alt(label);
    registers.trail_flag = true;
}

// Saves a variable's bytes, to be restored when backtracking passes this record.
inline void push_undo(void* address, std::size_t size) {
    const UndoRecord record{Tag::undo, static_cast<std::uint8_t>(size), address};
    std::byte* at = stack_reserve(sizeof record + size);
    std::memcpy(at, &record, sizeof record);
    std::memcpy(at + sizeof record, address, size);
}

// What every assignment statement does first.
inline void trail_var(ValueRef variable) {
    if (registers.trail_flag) push_undo(variable.ptr, value_size(variable.type));
}

// Drops the top record without undoing it.
void pop_record();

// Unwinds to the latest choice point outside `count` open regions and gives its label.
// After an error or an abort request it gives `no_label`.
Label backtrack(int count = 0);

// Restores every variable that the current procedure has trailed.
void undo_frame();

// Counts a pointer variable of the current procedure against the limit on depth.
inline bool ptr_push() {
    if (registers.ptr_count == ptr_stack_size) return report_error("POINTER", "ptr_stack overflow\n");
    ++registers.ptr_count;
    return true;
}
bool ptr_pop();

// The save area of one procedure call.
struct ProcFrame {
    Registers registers;
    std::byte* stack_top;
};

inline bool frame_enter(ProcFrame& frame) {
    frame = {registers, backtrack_stack.top};
    pending_label = 0;
    if (!ptr_push()) return false;
    push_record(BareRecord{Tag::frame});
    registers.frame_top = backtrack_stack.top;
    registers.sync_streams = registers.crossed = 0;
    return true;
}

inline void frame_exit(const ProcFrame& frame) {
    registers = frame.registers;
    backtrack_stack.top = frame.stack_top;
}

inline void set_streams(StreamSet streams) { registers.sync_streams = streams; }

constexpr int procedure_succeeded = 0;
constexpr int procedure_failed = 90;

// The outermost frame. An abort ends here, and so does a lack of memory: neither reaches the host.
int run_entry_procedure(bool (*procedure)());

}  // namespace tavorin::runtime
