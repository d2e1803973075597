#include "rules/shared/characters.h"

namespace tavorin {
namespace {

// In Windows-1252 a capital lies 0x20 below its small letter, or 0x10 for Š and Œ.
char small_letter(char c) {
    const auto code = static_cast<unsigned char>(c);
    if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE)) return static_cast<char>(code + 0x20);
    return code == 0x8A || code == 0x8C ? static_cast<char>(code + 0x10) : c;
}

}  // namespace

Rule is_digit_char(Char c, Out<int> value) {
    if (!c.is(digit)) return fail;
    value = c.character() - '0';
    return ok;
}

Mark inp_pointer_step(Mark from, int count) {
    for (; count > 0; --count) from = inp.after(from).right();
    return from;
}

Rule inp_span_scan(Mark from, Mark to, Out<int> count) {
    const Mark end = inp.slide_right(to);
    int stepped = 0;
    for (Mark at = inp.slide_right(from); at != end; ++stepped) {
        const Char c = inp.after(at);
        if (!c) return fail;
        at = inp.slide_right(c.right());
    }
    count = stepped;
    return ok;
}

void delete_inp_span(Mark from, Mark to) {
    inp.erase(from, to);
    if (from != to) inp.remove_mark(from);
}

void delete_phone_span(Mark from, Mark to) {
    phone.erase(from, to);
    if (from != to) phone.remove_mark(from);
}

Mark insert_char_pair(Mark at) {
    return inp.before(at).is(blank) || !inp.after(at).is(!blank) ? at : inp.insert_after(at, " ");
}

bool spelling_compare(Mark a, Mark a_end, Mark b, Mark b_end) {
    return text_is(b, b_end, text_between(a, a_end));
}

void letcase_rules(Mark from, Mark to) {
    for (const Char c : inp.between(from, to)) {
        if (!c.is(letter & capital)) continue;
        c.rename(char_name(small_letter(c.character())));
        c.set(Letcase::upper);
    }
}

}  // namespace tavorin
