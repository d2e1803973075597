#include "runtime/chart.h"

#include <new>
#include <utility>

#include "runtime/errors.h"
#include "runtime/heap.h"
#include "runtime/registers.h"
#include "runtime/rule_globals.h"

namespace tavorin::runtime {
namespace {

std::size_t token_size(StreamId stream) { return sizeof(TokenRecord) + descriptor(stream).value_size; }

void link_boundary_marks() {
    const Mark first = first_mark(), last = last_mark();
    for (const Mark mark : {first, last}) {
        *mark.get() = SyncMark{};
        mark->is_mark = true;
        mark->members = all_streams;
    }
    for_each_stream(all_streams, [&](StreamId stream) { join_records(stream, first.get(), last.get()); });
    first->chain[rightwards] = last;
    last->chain[leftwards] = first;
    last->order = UINT64_MAX;
    chart.dangling_marks = nullptr;
    registers.cur_pos = {};
    GlobalMark::for_each([](GlobalMark& global) { global = Mark(); });
}

bool init_every_stream() {
    bool done = true;
    for_each_stream(all_streams, [&](StreamId stream) { done = vinit_stm(stream) && done; });
    return done;
}

}  // namespace

bool chart_create() {
    if (!heap_reset()) return false;
    for (Mark& mark : chart.boundary_marks)
        if (!(mark = new_mark())) return false;
    if (!heap_mark()) return false;
    link_boundary_marks();
    chart.chart_pristine = init_every_stream();
    return chart.chart_pristine;
}

void chart_reset() {
    heap_release(last_mark().get(), false);
    link_boundary_marks();
    init_every_stream();
}

Mark new_mark() {
    void* memory = heap_alloc(sizeof(SyncMark));
    if (!memory) return {};
    auto* mark = new (memory) SyncMark{};
    mark->is_mark = true;
    return mark;
}

TokenRecord* new_token(StreamId stream) {
    void* memory = heap_alloc(token_size(stream));
    return memory ? new (memory) TokenRecord{} : nullptr;
}

void free_token(TokenRecord* token, StreamId stream) { heap_free(token, token_size(stream)); }

void collect_dangling_marks() {
    GlobalMark::for_each([](GlobalMark& global) {
        if (global && global->dangling()) global = Mark();
    });
    while (SyncMark* mark = chart.dangling_marks) {
        chart.dangling_marks = mark->next_dangling;
        heap_free(mark, sizeof(SyncMark));
    }
}

int sync_number(Mark mark) {
    if (!mark) return -1;
    const int number = record_number(mark.get(), sizeof(SyncMark));
    if (number == -2) report_error("ABSOLUTE-SYNC", "Error accessing sync - not active");
    if (number == -1) report_error("ABSOLUTE-SYNC", "Error accessing sync - can not find it");
    return number;
}

}  // namespace tavorin::runtime
