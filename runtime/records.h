// The chart's two kinds of record, sync marks and tokens, and the ways from one to the next.
#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "data/schema.h"

namespace tavorin {

enum Direction : std::uint8_t { leftwards, rightwards };
constexpr Direction opposite(Direction direction) { return direction == leftwards ? rightwards : leftwards; }

// One bit for each stream.
using StreamSet = std::uint16_t;
constexpr StreamSet all_streams = (1 << stream_count) - 1;

template <class... Streams>
constexpr StreamSet stream_set(Streams... streams) {
    return static_cast<StreamSet>((0 | ... | (1 << static_cast<int>(static_cast<StreamId>(streams)))));
}

template <class Action>
void for_each_stream(StreamSet streams, Action action) {
    for (; streams; streams &= streams - 1) action(static_cast<StreamId>(std::countr_zero(streams)));
}

inline const StreamDescriptor& descriptor(StreamId stream) {
    return stream_descriptors[static_cast<int>(stream)];
}
inline const char* stream_name(StreamId stream) { return descriptor(stream).name(); }

namespace runtime {
struct SyncMark;
}

// A sync mark, or none. Marks compare by their order in the chart.
class Mark {
public:
    constexpr Mark() = default;
    constexpr Mark(runtime::SyncMark* record) : record_(record) {}

    runtime::SyncMark* get() const { return record_; }
    runtime::SyncMark* operator->() const { return record_; }
    explicit constexpr operator bool() const { return record_ != nullptr; }
    friend constexpr bool operator==(Mark a, Mark b) { return a.record_ == b.record_; }
    friend std::partial_ordering operator<=>(Mark a, Mark b);

private:
    runtime::SyncMark* record_ = nullptr;
};

namespace runtime {

struct Record {
    bool is_mark;
};

// A mark that has left its last stream is dangling: it keeps its order and its chain links, so that
// pointers to it stay safe, until collect_dangling_marks frees it.
struct SyncMark : Record {
    bool order_uncertain;  // no stream fixes its place among its neighbours in the chain
    bool visited;          // scratch flag of searches
    StreamSet members;
    StreamSet projected;
    std::uint64_t order;  // grows along the chain
    Mark chain[2];
    SyncMark* next_dangling;
    Record* links[2][stream_count];

    bool in(StreamId stream) const { return members & stream_set(stream); }
    bool dangling() const { return members == 0; }
    Record*& link(Direction direction, StreamId stream) { return links[direction][static_cast<int>(stream)]; }
};

// The stream's value area follows the record.
struct TokenRecord : Record {
    Mark ends[2];

    void* value_area() { return this + 1; }
};

inline Mark as_mark(Record* record) {
    return record && record->is_mark ? static_cast<SyncMark*>(record) : nullptr;
}
inline TokenRecord* as_token(Record* record) {
    return record && !record->is_mark ? static_cast<TokenRecord*>(record) : nullptr;
}

inline bool mark_in_stream(StreamId stream, Mark mark) { return mark && mark->in(stream); }

// The record itself if it is a mark, else the token's mark on that side.
inline Mark mark_at(Record* record, Direction direction) {
    if (!record) return {};
    return record->is_mark ? static_cast<SyncMark*>(record)
                           : static_cast<TokenRecord*>(record)->ends[direction];
}

inline Mark neighbour_mark(Mark mark, Direction direction, StreamId stream) {
    return mark_at(mark->link(direction, stream), direction);
}
inline Mark next_mark(Mark mark, StreamId stream) { return neighbour_mark(mark, rightwards, stream); }
inline Mark prev_mark(Mark mark, StreamId stream) { return neighbour_mark(mark, leftwards, stream); }

// The last mark reached without crossing a token.
inline Mark slide_marks(Mark mark, Direction direction, StreamId stream) {
    while (const Mark next = as_mark(mark->link(direction, stream))) mark = next;
    return mark;
}

// The nearest token on that side, adjacent marks passed.
inline TokenRecord* token_beyond(Mark mark, Direction direction, StreamId stream) {
    return static_cast<TokenRecord*>(slide_marks(mark, direction, stream)->link(direction, stream));
}

}  // namespace runtime

inline std::partial_ordering operator<=>(Mark a, Mark b) {
    if (!a || !b) return std::partial_ordering::unordered;
    return a->order <=> b->order;
}

}  // namespace tavorin
