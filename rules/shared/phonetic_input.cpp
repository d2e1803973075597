#include "rules/shared/phonetic_input.h"

#include <algorithm>
#include <array>
#include <string>

#include "rules/shared/boundaries.h"
#include "rules/shared/characters.h"
#include "rules/shared/gates.h"
#include "rules/shared/state.h"

namespace tavorin {
namespace {

using enum PhoneName;

// Each phone is written by its own name, but for the syllabic nasals. The flap, the glottal stop and the
// syllabic nasals belong to General American only.
constexpr PhoneSymbol symbol_table[] = {
    {'b', b},
    {'p', p},
    {'d', d},
    {'t', t},
    {'F', F, false, true},
    {'?', glottal_stop, false, true},
    {'k', k},
    {'g', g},
    {'D', D},
    {'T', T},
    {'v', v},
    {'f', f},
    {'z', z},
    {'s', s},
    {'Z', Z},
    {'S', S},
    {'J', J},
    {'C', C},
    {'h', h},
    {'m', m},
    {'n', n},
    {'N', n, true, true},
    {'M', m, true, true},
    {'G', G},
    {'r', r},
    {'l', l},
    {'Q', Q},
    {'y', y},
    {'w', w},
    {'i', i},
    {'I', I},
    {'e', e},
    {'E', E},
    {'A', A},
    {'X', X},
    {'H', H},
    {'x', x},
    {'R', R},
    {'a', a},
    {'u', u},
    {'U', U},
    {'o', o},
    {'c', c},
    {'Y', Y},
    {'W', W},
    {'O', O},
    {'#', pause},
};

const PhoneSymbol* symbol_of(char c) {
    for (const PhoneSymbol& row : symbol_table)
        if (row.symbol == c) return &row;
    return nullptr;
}

// Inserts the phone that the one character between the marks stands for.
Rule phone_symbol_dispatch(Mark from, Mark to) {
    const Char c = inp.after(from);
    if (!c || (c.right() != to && !inp.adjacent(c.right(), to))) return fail;
    const PhoneSymbol* row = symbol_of(c.character());
    if (!row || (row->default_dialect_only && modes.aux_mode == aux_mode_alt)) return fail;
    const Phone inserted = phone.insert(from, to, phone_template(row->phone));
    if (row->syllabic) inserted.set(PhoneClass::vow, Sonority::son);
    return ok;
}

// The mark after the closing "]", which is looked for from the second character of the body on.
Char closing_char(Mark body_start) {
    Char c = inp.after(body_start);
    if (!c) return c;
    for (c = c.next(); c && !c.is(phonetic_closer); c = c.next()) {
    }
    return c;
}

// The phones that a rejected input had put in.
void discard_phonetic_input(Mark from, Mark to) {
    for (const Phone inserted : phone.between(from, to)) phone.erase(inserted.left(), inserted.right());
}

// Consecutive phones share their marks: the mark of a separator or a digit leaves the phone stream.
void tidy_mark(Mark mark) {
    if (!phone.has(mark)) return;
    const Mark left = phone.mark_before(mark);
    if (!left || !phone.adjacent(left, mark) || phone.slide_left(mark) == input_ptr) return;
    phone.remove_mark(mark);
}

}  // namespace

const std::span<const PhoneSymbol> phone_symbols = symbol_table;

PhoneValue phone_template(PhoneName name) {
    PhoneValue value = phone_value(name);
    switch (name) {
        case d: value.diaph_ghost = DiaphGhost::d; break;
        case t: value.diaph_ghost = DiaphGhost::t; break;
        case Y: value.diaph_ghost = DiaphGhost::Y; break;
        case O: value.diaph_ghost = DiaphGhost::O; break;
        // Phonetic input gives the r-coloured vowel of "bird" its lower tongue.
        case R: value.height = Height::low; break;
        default: break;
    }
    return value;
}

std::string_view given_stress_pattern(Mark from, Mark to) {
    static std::string pattern;
    pattern.clear();
    for (const Phone p : phone.between(from, to))
        if (p.vowel()) pattern += static_cast<char>('0' + std::max(0, p.stress()));
    return pattern;
}

Rule phonetic_input(Mark from, InOut<Mark> to, bool from_user_dict) {
    Frame frame{to};
    const Mark body_start = inp_pointer_step(from, 2);
    const Char closer = body_start ? closing_char(body_start) : Char();
    const Mark body_end = closer.left(), end = closer.right();
    if (!closer || (!from_user_dict && !punct_test(end))) return fail;
    // A translation without its "]" must not take the words after it.
    if (from_user_dict && end > to) return fail;

    phone.project(from);
    phone.project(end);
    int vowels = 0, pending_stress = -1;
    bool stress_given = false;
    const auto reject = [&] {
        discard_phonetic_input(from, end);
        return fail;
    };
    for (Mark position = inp.slide_right(body_start); position < body_end;) {
        Char c = inp.after(position);
        Mark symbol_start = position, symbol_end = c.right(), next = symbol_end;
        int digit = 0;
        if (c.is(phonetic_separator)) {
        } else if (is_digit_char(c, digit)) {
            if (digit > 2) return reject();
            pending_stress = digit;
        } else {
            if (c.is(phonetic_quote)) {
                const Char quoted = c.next();
                Char closing = quoted ? quoted.next() : Char();
                for (; closing && closing.right() <= body_end && !closing.is(phonetic_quote);
                     closing = closing.next()) {
                }
                if (!quoted || !closing || closing.right() > body_end) return reject();
                symbol_start = c.right();
                symbol_end = closing.left();
                next = closing.right();
            }
            if (!gate(phone_symbol_dispatch, symbol_start, symbol_end)) return reject();
            if (const Phone made = phone.after(symbol_start); made.vowel()) {
                ++vowels;
                made->stress = static_cast<std::int16_t>(pending_stress);
                stress_given = stress_given || pending_stress > 0;
                pending_stress = -1;
            }
        }
        tidy_mark(symbol_start);
        position = inp.slide_right(next);
    }

    const Mark word_mark = from_user_dict ? word.snap_left(from) : from;
    for (const StreamSet stream : {stream_set(phone), stream_set(morph), stream_set(word), stream_set(klatt),
                                   stream_set(syllable), stream_set(Ms)})
        project(word_mark, stream);
    if (vowels == 0 || (vowels > 1 && !stress_given)) return reject();
    if (vowels == 1)
        for (const Phone p : phone.between(from, end))
            if (p.vowel()) {
                p->stress = 1;
                break;
            }
    if (const Mark inner = phone.mark_after(from); inner && inner != end) phone.remove_mark(inner);
    if (const Mark inner = phone.mark_before(end); inner && inner != from) phone.remove_mark(inner);
    morph.insert(from, end, MorphName::root);
    origin.phones_given = true;
    to = end;
    return ok;
}

}  // namespace tavorin
