#include "rules/notation/tokens.h"

namespace tavorin {
namespace {

bool is_text(Mark left, Mark right) {
    return runtime::mark_in_stream(StreamId::inp, left) && runtime::mark_in_stream(StreamId::inp, right) &&
           left <= right;
}

// The character after the mark, if it lies before the limit.
Char char_after(Mark mark, Mark limit) {
    const Char c(runtime::token_beyond(mark, rightwards, StreamId::inp));
    return c.left() < limit ? c : Char();
}

}  // namespace

std::string text_between(Mark left, Mark right) {
    std::string text;
    if (!is_text(left, right)) return text;
    for (Char c = char_after(left, right); c; c = char_after(c.right(), right)) text += c.character();
    return text;
}

bool text_is(Mark left, Mark right, std::string_view text) {
    if (!is_text(left, right)) return false;
    for (const char wanted : text) {
        const Char c = char_after(left, right);
        if (!c.is(wanted)) return false;
        left = c.right();
    }
    return !char_after(left, right);
}

bool in_list(List list, Mark left, Mark right) {
    runtime::range_ptrs(left, right);
    return is_text(left, right) && runtime::dict_lookup(list);
}

bool in_list(List list, std::string_view text) {
    return runtime::inline_dict_search(inline_dictionaries[static_cast<int>(list)],
                                       runtime::DictionaryKey(text));
}

}  // namespace tavorin
