// Parentheses, dashes, and the characters that no other recogniser claims.
#include "rules/textnorm/recognisers.h"

namespace tavorin::textnorm {
namespace {

constexpr char em_dash = '\x97', en_dash = '\x96';
constexpr auto dash = chars("-\x97\x96\xAD");
constexpr auto silent_character = chars("\xA0\x81\x9D\xA1\xBF'\"\x93\x94\xAB\xBB[]{}");
constexpr auto currency_sign = chars("$\xA3\x80");
constexpr auto symbol_said_alone = boundary_character | chars("\xA2\xA4\xA5");

void opening_parenthesis(Mark from, InOut<Mark> to) {
    if (telephone_number(from, to)) {
        stretch.token_kind = TokenKind::number;
    } else if (inp.after(from, "()" >> at(to))) {
        // main()
    } else if (inp.after(to).is(punct, blank) || at_text_end(to) || char_group_test(from, to)) {
        end_recogniser(from, to);
    } else if (!at_phrase_start(from)) {
        to = close_with_boundary(to);
    }
}

void closing_parenthesis(Mark from, InOut<Mark> to) {
    if ((char_group_test(from, to) && open_context_test(from)) || !punct_test(to))
        return end_recogniser(from, to);
    to = skip_closers(to);
    if (!inp.before(from).is(!blank)) return end_recogniser(from, to);
    if (inp.after(to).is(!punct) && !sentence_initial_test(to))
        boundary.boundary_class = BoundaryClass::comma;
}

// then--nothing; but --verbose is said
void run_close(Mark from, InOut<Mark> to) {
    const Char before = inp.before(from);
    if ((!before || before.is(blank)) && inp.after(to).is(letter & !apostrophe, digit) &&
        inp.spans(from, to, some(as_test('-'))))
        return end_recogniser(from, to);
    if (inp.after(to).is(punct) || at_phrase_start(from)) return;
    stretch.token_kind = TokenKind::dash;
    to = close_with_boundary(skip_closers(to));
}

// One hyphen.
void digit_mark_run(Mark from, Mark to) {
    const Char before = inp.before(from);
    if (inp.after(to).is(digit) && inp.after(from).is(en_dash) &&
        walk.prev_token_kind == TokenKind::number) {  // 3.1\x963.4: a range
        stretch.measure_context_flag = true;
        end_recogniser(from, to);
        stretch.measure_context_flag = false;
        return;
    }
    if (inp.after(to).is(digit)) {
        if (word.has(from) && walk.prev_token_kind != TokenKind::number) return;  // B-52
        if (!word.has(from)) stretch.number_state = NumberState::negative;        // -5, but 2.0-13
        return end_recogniser(from, to);
    }
    if (inp.after(to, currency_sign >> digit)) {
        // -$5 is negative; $5-$10 is a range
        if (walk.prev_token_kind == TokenKind::number && !before.is(blank)) {
            stretch.measure_context_flag = true;
        } else {
            stretch.number_state = NumberState::negative;
        }
        end_recogniser(from, to);
        stretch.measure_context_flag = false;
        return;
    }
    if (inp.after(to, some(blank) >> digit)) return end_recogniser(from, to);   // 5 - 3
    if (!word.before(word.snap_left(to)) && !inp.after(to).is(letter)) return;  // - an item, but -q
    if (before.is(blank) && inp.after(to).is(blank)) {                          // then - nothing
        stretch.token_kind = TokenKind::dash;
        boundary.boundary_class = BoundaryClass::comma;
        return;
    }
    if (before.is(letter, '.', ',') && inp.after(to, many(blank) >> letter)) return;  // well-known
    end_recogniser(from, to);
}

Mark spell_run(Mark from) {
    const Temporarily mode{switches.spell_mode, SpellMode::all_characters};
    Mark to = from;
    do {
        const Char c = inp.after(to);
        to = c.right();
        gate(spell_characters, c.left(), to);
    } while (!punct_test(to));
    stretch.token_kind = TokenKind::spelled;
    return to;
}

Currency currency_of(Char sign) {
    return sign.is('$')      ? Currency::dollar
           : sign.is('\xA3') ? Currency::pound
           : sign.is('\x80') ? Currency::euro
           : sign.is('\xA5') ? Currency::yen
                             : Currency::none;
}

}  // namespace

Rule digit_punct_recogniser(Mark from, Out<Mark> to) {
    if (!inp.after(from).is('(', ')') || letters_in_parentheses_join(from)) return fail;
    if (inp.after(from, run_of('(') >> at(to))) {
        opening_parenthesis(from, to);
    } else {
        to = inp.after(from).right();
        closing_parenthesis(from, to);
    }
    return ok;
}

// ====, ****, ~~~~: a line drawn under a title or between sections is a pause, as a run of dashes is.
bool rule_line(Mark from, Out<Mark> to) {
    constexpr int shortest_rule = 3;
    const Char c = inp.after(from);
    if (!c.is(chars("=*~#+_"))) return false;
    Mark end;
    if (!inp.after(from, run_of(as_test(c.character())) >> at(end)) ||
        inp.spans(from, end, times(0, shortest_rule - 1, any_char)) || inp.after(end).is(letter, digit) ||
        inp.before(from).is(letter, digit))
        return false;
    to = end;
    return true;
}

Rule mark_run_recogniser(Mark from, Out<Mark> to) {
    if (Mark end; rule_line(from, end)) {
        to = end;
        if (at_text_end(to) && !word.before(word.snap_left(from))) return end_recogniser(from, to), ok;
        if (!inp.after(to).is(punct) && !at_phrase_start(from)) {
            stretch.token_kind = TokenKind::dash;
            to = close_with_boundary(skip_closers(to));
        }
        return ok;
    }
    if (!inp.after(from, run_of(dash) >> at(to))) return fail;
    if (at_text_end(to) && !word.before(word.snap_left(from))) {
        end_recogniser(from, to);
    } else if (inp.spans(from, to, !as_test(em_dash)) && inp.after(from).right() == to) {
        digit_mark_run(from, to);
    } else {
        run_close(from, to);
    }
    return ok;
}

Rule fallback_recogniser(Mark from, Out<Mark> to) {
    const Char c = inp.after(from);
    const Currency currency = currency_of(c);
    to = c.right();
    if (c.is(silent_character)) return ok;
    if (currency != Currency::none) {
        if (!gate(digit_strings, Mark(to), to, currency)) end_recogniser(from, to);
    } else if (c.is(symbol_said_alone)) {
        end_recogniser(from, to);
    } else {
        to = spell_run(from);
    }
    return ok;
}

}  // namespace tavorin::textnorm
