#include "rules/shared/positions.h"

#include "rules/shared/host.h"

namespace tavorin {

int count_pending() {
    positions.span_token_count += inp.count(positions.count_base_ptr, input.text_span_start);
    positions.count_base_ptr = input.text_span_start;
    const int base = char_count.before(char_count.snap_left(positions.count_base_ptr))->name;
    return positions.char_counter - base + positions.span_token_count;
}

void insert_char_counts(Mark mark) {
    if (char_count.has(mark)) return;
    const CharCount split = char_count.around(mark);
    if (!split) return char_count.project(mark);
    const int at_mark = std::max<int>(split->name - inp.count(mark, split.right()), split.prev()->name);
    char_count.insert(split.left(), mark, at_mark);
}

void report_position(Mark mark) {
    const CharCount count = char_count.before(mark);
    if (!count) return;
    const int advance = count->name - positions.reported_pos;
    positions.reported_pos = count->name;
    send_position(advance);
}

void report_phone_labels(Mark from, Mark to, double time) {
    constexpr std::string_view sentence_label = "\xA4";
    const Phone first = phone.after(from);
    const auto name = first ? static_cast<std::size_t>(first.name()) : 0;
    phone_label_event(descriptor(phone).name_field().value_names()[name], time);
    if (!phone.after(to)) phone_label_event(sentence_label, time);
}

}  // namespace tavorin
