#include "runtime/backtrack.h"

#include <new>

#include "runtime/position.h"

namespace tavorin::runtime {
namespace {

Tag top_tag() { return static_cast<Tag>(*backtrack_stack.top); }

template <class Record>
Record take_record() {
    Record record{};
    std::memcpy(&record, backtrack_stack.top, sizeof record);
    backtrack_stack.top += sizeof record;
    return record;
}

void undo_top_record() {
    const auto record = take_record<UndoRecord>();
    std::memcpy(record.address, backtrack_stack.top, record.size);
    backtrack_stack.top += record.size;
}

}  // namespace

bool stack_init() {
    backtrack_stack.memory = new (std::nothrow) std::byte[backtrack_stack_size];
    if (!backtrack_stack.memory) return report_error("STACK", "Plexa stack cannot be initialized");
    backtrack_stack.top = backtrack_stack.memory + backtrack_stack_size;
    push_record(BareRecord{Tag::bottom});
    registers = {};
    registers.frame_top = backtrack_stack.top;
    return true;
}

void stack_shutdown() {
    delete[] backtrack_stack.memory;
    backtrack_stack = {};
}

void stack_overflow() {
    // The head room holds the record in hand; the run ends before it is used up.
    if (!abort_pending()) report_error("STACK", "Plexa stack Overflow");
    if (backtrack_stack.top - backtrack_stack.memory < stack_head_room / 2) {
        cut();
        abort_run();
    }
}

void pop_record() {
    switch (top_tag()) {
        case Tag::label:
        case Tag::retry: take_record<LabelRecord>(); break;
        case Tag::position: take_record<PositionRecord>(); break;
        case Tag::undo: {
            const std::size_t saved = take_record<UndoRecord>().size;
            backtrack_stack.top += saved;
            break;
        }
        case Tag::begin_commit:
        case Tag::commit:
        case Tag::frame: take_record<BareRecord>(); break;
        case Tag::bottom: report_error("STACK", "Plexa stack Underflow"); break;
        default: report_error("STACK", "Plexa stack unknown object");
    }
}

Label backtrack(int count) {
    if (abort_pending()) return no_label;
    if (const Label label = pending_label) {
        pending_label = 0;
        return label;
    }
    for (;;) {
        switch (const Tag tag = top_tag()) {
            case Tag::label:
            case Tag::retry: {
                const Label label = take_record<LabelRecord>().label;
                if (count == 0 && (tag == Tag::label || move_mark())) return label;
                break;
            }
            case Tag::position: registers.cur_pos = take_record<PositionRecord>().position; break;
            case Tag::undo: undo_top_record(); break;
            case Tag::begin_commit:
            case Tag::commit:
                take_record<BareRecord>();
                count += tag == Tag::commit ? 1 : -(count > 0);
                break;
            case Tag::frame: report_error("BACKTRACK", "VDS_FRM unexpected"); return no_label;
            default: report_error("BACKTRACK", "Invalid tag on stack"); return no_label;
        }
    }
}

void undo_frame() {
    while (backtrack_stack.top != registers.frame_top)
        top_tag() == Tag::undo ? undo_top_record() : pop_record();
}

bool ptr_pop() {
    if (registers.ptr_count == 0) return report_error("POINTER", "ptr_stack underflow\n");
    --registers.ptr_count;
    return true;
}

int run_entry_procedure(bool (*procedure)()) {
    ProcFrame frame;
    bool succeeded = false;
    try {
        succeeded = frame_enter(frame) && !abort_pending() && procedure();
    } catch (const Abort&) {
        // Reported where it began, or asked for by the host.
    } catch (const std::bad_alloc&) {
        set_abort();
    }
    frame_exit(frame);
    return succeeded && !abort_pending() ? procedure_succeeded : procedure_failed;
}

}  // namespace tavorin::runtime
