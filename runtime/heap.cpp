#include "runtime/heap.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <utility>

#include "runtime/errors.h"

namespace tavorin::runtime {
namespace {

// Each record is led by its distance from the start of its block.
using Header = std::uint32_t;

// Records are carved from the block's end downwards; starting here leaves them aligned. The header of a
// record that fills the block takes the room before it, so a block holds `heap_block_size` bytes of records.
constexpr std::uint32_t initially_used = sizeof(Header);
constexpr std::size_t record_alignment = 8;
constexpr std::size_t buffer_size = heap_block_size + record_alignment;
constexpr int most_spare_blocks = 10;

struct HeapBlock {
    HeapBlock* prev = nullptr;
    HeapBlock* next = nullptr;
    std::uint32_t used = initially_used;
    std::uint32_t live = 0;
    alignas(record_alignment) std::byte buffer[buffer_size];

    std::byte* end() { return buffer + buffer_size; }
    std::byte* position() { return end() - used; }
    bool holds(const void* record) const {
        return std::less_equal<const void*>()(buffer, record) &&
               std::less<const void*>()(record, buffer + buffer_size);
    }
    void poison_unused() { ASAN_POISON_MEMORY_REGION(buffer, buffer_size - used); }
};

struct HeapMarker {
    const void* key = nullptr;  // null while the slot is free
    HeapBlock* block = nullptr;
    std::uint32_t used = 0, live = 0;
};

struct Heap {
    HeapBlock* current = nullptr;  // the last of the chain
    HeapBlock* spare = nullptr;
    int spare_count = 0;
    std::array<HeapMarker, 10> markers;
} heap;

bool add_block() {
    void* memory = heap.spare;
    if (memory) {
        heap.spare = heap.spare->next;
        --heap.spare_count;
    } else if (!(memory = ::operator new(sizeof(HeapBlock), std::nothrow))) {
        return false;
    }
    auto* block = new (memory) HeapBlock;
    block->poison_unused();
    block->prev = std::exchange(heap.current, block);
    if (block->prev) block->prev->next = block;
    return true;
}

void drop_block(HeapBlock* block) {
    if (block->prev) block->prev->next = block->next;
    (block->next ? block->next->prev : heap.current) = block->prev;
    if (heap.spare_count == most_spare_blocks) return ::operator delete(block);
    block->used = 0;
    block->poison_unused();
    block->next = std::exchange(heap.spare, block);
    ++heap.spare_count;
}

void drop_blocks_after(const HeapBlock* block) {
    while (heap.current != block) drop_block(heap.current);
}

}  // namespace

bool heap_init() {
    heap.markers = {};
    return add_block() || report_error("HEAP", "Plexa heap can not be initialized");
}

void heap_shutdown() {
    drop_blocks_after(nullptr);
    while (heap.spare) ::operator delete(std::exchange(heap.spare, heap.spare->next));
    heap = {};
}

bool heap_reset() {
    drop_blocks_after(nullptr);
    return heap_init();
}

void* heap_alloc(std::size_t size) {
    const std::size_t taken =
        (size + sizeof(Header) + record_alignment - 1) / record_alignment * record_alignment;
    if (heap.current->used + taken > initially_used + heap_block_size) [[unlikely]] {
        if (taken > heap_block_size || !add_block()) {
            report_error("HEAP", "Plexa heap can not get memory");
            return nullptr;
        }
    }
    HeapBlock& block = *heap.current;
    block.used += static_cast<std::uint32_t>(taken);
    ++block.live;
    std::byte* record = block.position() + sizeof(Header);
    ASAN_UNPOISON_MEMORY_REGION(block.position(), sizeof(Header) + size);
    const auto header = static_cast<Header>(record - reinterpret_cast<std::byte*>(&block));
    std::memcpy(block.position(), &header, sizeof header);
    return record;
}

void heap_free(void* record, [[maybe_unused]] std::size_t size) {
    auto* bytes = static_cast<std::byte*>(record);
    Header header = 0;
    std::memcpy(&header, bytes - sizeof header, sizeof header);
    ASAN_POISON_MEMORY_REGION(record, size);
    auto* block = reinterpret_cast<HeapBlock*>(bytes - header);
    if (--block->live > 0) return;
    if (block != heap.current) return drop_block(block);
    block->used = initially_used;
    block->poison_unused();
}

std::size_t heap_live_records() {
    std::size_t live = 0;
    for (const HeapBlock* block = heap.current; block; block = block->prev) live += block->live;
    return live;
}

bool heap_mark() {
    const auto slot = std::ranges::find(heap.markers, nullptr, &HeapMarker::key);
    if (slot == heap.markers.end()) return report_error("HEAP", "Plexa heap cannot allocate marker");
    *slot = {heap.current->position() + sizeof(Header), heap.current, heap.current->used, heap.current->live};
    return true;
}

void heap_release(const void* key, bool free_slot) {
    const auto marker = std::ranges::find(heap.markers, key, &HeapMarker::key);
    if (!key || marker == heap.markers.end()) return;
    HeapBlock* block = heap.current;
    while (block && block != marker->block) block = block->prev;
    if (!block) {
        report_error("HEAP", "Plexa heap free marker not found");
        return;
    }
    drop_blocks_after(block);
    block->used = marker->used;
    block->live = marker->live;
    block->poison_unused();
    if (free_slot) *marker = {};
}

int record_number(const void* record, std::size_t record_size) {
    for (const HeapBlock* block = heap.current; block; block = block->prev) {
        if (!block->holds(record)) continue;
        std::size_t number = block->buffer + buffer_size - static_cast<const std::byte*>(record);
        number /= record_size;
        while ((block = block->prev)) number += heap_block_size / record_size;
        return static_cast<int>(number);
    }
    for (const HeapBlock* block = heap.spare; block; block = block->next)
        if (block->holds(record)) return -2;
    return -1;
}

}  // namespace tavorin::runtime
