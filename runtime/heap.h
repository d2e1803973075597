// The block heap that chart records come from.
#pragma once

#include <cstddef>

namespace tavorin::runtime {

constexpr std::size_t heap_block_size = 4096;

bool heap_init();
void heap_shutdown();

// Drops every record and starts afresh.
bool heap_reset();

// Null, after a report, when no memory can be had. Records are aligned for a pointer.
void* heap_alloc(std::size_t size);
void heap_free(void* record, std::size_t size);

// The records allocated and not yet freed.
std::size_t heap_live_records();

// Remembers the heap's extent, under the key of the record allocated last.
bool heap_mark();

// Drops every record allocated since the marker of that key was taken.
void heap_release(const void* key, bool free_slot);

// A record's ordinal among records of its size; -2 in a block on the free list, -1 outside the heap.
int record_number(const void* record, std::size_t record_size);

}  // namespace tavorin::runtime
