// What stands around a number or an abbreviation.
#include "rules/textnorm/number_words.h"

namespace tavorin::textnorm {

Rule prev_word_span(Mark position, Out<Mark> left, Out<Mark> right) {
    Frame frame{left, right};
    const Word before = word.before(word.snap_left(inp.snap_left(position)));
    if (!before) return fail;
    left = before.left();
    right = before.right();
    return ok;
}

Rule prev_phrase_word(Mark position, Out<Mark> left, Out<Mark> right) {
    Frame frame{left, right};
    if (at_phrase_start(position)) return fail;
    return prev_word_span(position, left, right);
}

bool prev_word_is(Mark position, std::initializer_list<std::string_view> spellings) {
    Mark left, right;
    if (!prev_word_span(position, left, right)) return false;
    for (const std::string_view spelling : spellings)
        if (text_is(left, right, spelling)) return true;
    return false;
}

// 5 kg, 1 kg, a kg, per kg, twenty one kg: the unit is singular after one of these, unless a number
// word comes before "one".
bool abbr_count_context(Mark position) {
    if (stretch.token_kind == TokenKind::number) return stretch.digit_string_state != 0;
    if (walk.prev_token_kind == TokenKind::per_unit) return true;
    if (inp.before(position, '/' >> many(blank))) return true;
    Mark left, right;
    if (!prev_word_span(position, left, right)) return false;
    if (text_is(left, right, "square") || text_is(left, right, "cubic"))
        return abbr_count_context(left);  // 1 sq mi
    if (text_is(left, right, "a") || text_is(left, right, "per")) return true;
    if (!text_is(left, right, "an") && !text_is(left, right, "one")) return false;
    Mark before_left, before_right;
    return !prev_word_span(left, before_left, before_right) ||
           !in_list(List::numbers, before_left, before_right);
}

Rule next_word_span(Mark position, Out<Mark> left, Out<Mark> right) {
    Frame frame{left, right};
    Mark start, end;
    if (!inp.after(position, many(blank) >> at(start) >> run_of(letter) >> at(end)) || !punct_test(end))
        return fail;
    left = start;
    right = end;
    return ok;
}

Rule digits_after(Mark position, Out<Mark> end) {
    Frame frame{end};
    Mark last;
    if (!inp.after(position, maybe('.') >> many(blank) >> run_of(digit) >> at(last))) return fail;
    end = last;
    return ok;
}

bool digit_follows(Mark position) { return inp.after(position, maybe('.') >> many(blank) >> digit); }

// "etc.." or an abbreviation that ends the sentence: "It weighs 5 lb. Then".
bool abbr_end_test(Mark position) {
    if (inp.after(position, "..")) return true;
    if (inp.after(position).is('.')) return sentence_initial_test(position);
    return true;
}

bool repeat_char_test(Mark position) { return inp.after(position, times(1, 2, '-')); }

// "Austin, TX 78712" is one phrase.
void drop_phrase_mark(Mark position) {
    if (!switches.phrasing_on) return;
    const Mark mark = word.snap_left(position);
    if (!mark || !inton_phr.has(mark) || inton_phr.ending_at(mark) || inton_phr.starting_at(mark)) return;
    // The mark where the text or the phrase begins stays: "Co. reports" at the start
    if (!word.before(mark) || mark == input.text_start_ptr || at_text_end(mark)) return;
    inton_phr.remove_mark(mark);
}

// May 3-5, 5-10 kg, ages 3-5, pp. 12-15: the hyphen is read "to".
void month_measure_context(Mark left, Mark right) {
    Mark before_left, before_right, after_left, after_right;
    if (prev_word_span(left, before_left, before_right) &&
        (prev_word_is(left, {"age", "ages", "aged", "page", "pages"}) ||
         in_list(List::months, before_left, before_right))) {
        stretch.measure_context_flag = true;
    } else if (next_word_span(right, after_left, after_right) &&
               in_list(List::eng_measure_words, after_left, after_right)) {
        stretch.measure_context_flag = true;
    } else if (inp.after(right).is('%')) {  // 10-20%
        stretch.measure_context_flag = true;
    }
}

// 1990-1995, 5-10: the hyphen between two numbers.
Rule number_mark_digits(Mark from, InOut<Mark> to) {
    Frame frame{to};
    Mark hyphen_end, digits_end;
    if (!inp.after(to, chars("-\x96") >> at(hyphen_end) >> run_of(digit) >> at(digits_end))) return fail;
    // 1990-1995, and 2007-2008 whose years are read as numbers; an en dash always marks a range: pp. 45\x9667
    const bool year_like = stretch.number_state == NumberState::year_in_pairs || stretch.digit_count == 4;
    const bool en_dash = inp.after(to).is('\x96');
    if (en_dash ||
        (year_like && inp.spans(hyphen_end, digits_end, times(4, digit)) && punct_test(digits_end))) {
        stretch.measure_context_flag = true;
    } else {
        month_measure_context(from, digits_end);
    }
    end_recogniser(to, hyphen_end);
    stretch.measure_context_flag = false;
    stretch.token_kind = TokenKind::number;
    to = insert_char_pair(hyphen_end);
    return ok;
}

}  // namespace tavorin::textnorm
