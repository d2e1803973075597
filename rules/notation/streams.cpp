#include "rules/notation/streams.h"

namespace tavorin {

void insert_text(Mark left, Mark right, std::string_view text) {
    std::string names(text);
    for (char& c : names) c = static_cast<char>(char_name(char_name(c) == CharName::GAP ? ' ' : c));
    inp.insert(left, right, std::span(reinterpret_cast<const CharName*>(names.data()), names.size()));
}

Milliseconds duration(Mark from, Mark to) {
    if (!from || !to) return 0;
    from = Ms.snap_left(from);
    to = Ms.snap_left(to);
    return from <= to ? runtime::sum_of_times(Ms, from, to) : -runtime::sum_of_times(Ms, to, from);
}

void set_duration(Mark left, Mark right, Milliseconds length) {
    if (duration(left, right) <= 0) return;
    runtime::range_ptrs(Ms.snap_left(left), Ms.snap_left(right));
    runtime::or_abort(runtime::range_token_duration(Ms, length));
}

Mark mark_at_time(Mark base, Milliseconds offset, Direction side) {
    runtime::RangeEnd end{Ms.snap_left(base)};
    runtime::range_tv(end, Ms, static_cast<std::int16_t>(std::clamp(offset, -32766, 32767)));
    runtime::or_abort(runtime::vtmark_tv(end, side));
    return end.node;
}

}  // namespace tavorin
