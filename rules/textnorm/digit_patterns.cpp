// Digits that are not one number: telephone numbers, codes, decimals and fractions.
#include "rules/textnorm/number_words.h"

namespace tavorin::textnorm {
namespace {

// 800 is "eight hundred", 212 is "two one two".
void say_area_code(Mark from, Mark to) {
    const std::string digits = digits_between(from, to);
    if (digits[0] != '0' && digits.ends_with("00")) {
        say(from, to, cardinal_words(digits));
    } else {
        say_digit_by_digit(from, to);
    }
    insert_pause(to, digit_group_pause);
}

}  // namespace

// (212) 555-1234, 212 555-1234, 1-800-555-1234, 555-1234
Rule telephone_number(Mark from, Out<Mark> to) {
    Frame frame{to};
    Mark prefix_end, area, area_end, exchange, exchange_end, line_end;
    const auto rest = at(exchange) >> times(3, digit) >> at(exchange_end) >> '-' >> times(4, digit) >>
                      at(line_end) >> no(digit | as_test('-'));
    const bool bracketed =
        inp.after(from, '(' >> at(area) >> times(3, digit) >> at(area_end) >> ')' >> maybe(blank) >> rest);
    const bool with_area =
        !bracketed && inp.after(from, maybe(lit('1') >> '-' >> at(prefix_end)) >> at(area) >>
                                          times(3, digit) >> at(area_end) >> (blank | '-') >> rest);
    if (!bracketed && !with_area) {
        area = Mark();
        if (!inp.after(from, rest)) return fail;
    }
    if (!punct_test(line_end)) return fail;

    stretch.number_state = NumberState::telephone;
    if (prefix_end) {
        say(from, prefix_end, "one");
        insert_pause(prefix_end, digit_group_pause);
    }
    if (bracketed) {
        inp.erase(inp.before(area).left(), area);
        inp.erase(area_end, inp.after(area_end).right());
    }
    if (area) say_area_code(area, area_end);
    say_digit_by_digit(exchange, line_end);
    inp.erase(exchange_end, inp.after(exchange_end).right());
    insert_pause(exchange_end, digit_group_pause);
    to = line_end;
    return ok;
}

// 123-45-6789
Rule three_two_four_number(Mark from, Out<Mark> to) {
    Frame frame{to};
    Mark first_end, second_end, end;
    if (!inp.after(from, times(3, digit) >> at(first_end) >> '-' >> times(2, digit) >> at(second_end) >>
                             '-' >> times(4, digit) >> at(end) >> no(digit | as_test('-'))) ||
        !punct_test(end))
        return fail;
    stretch.number_state = NumberState::three_two_four;
    say_digit_by_digit(from, end);
    for (const Mark hyphen : {first_end, second_end}) {
        inp.erase(hyphen, inp.after(hyphen).right());
        insert_pause(hyphen, digit_group_pause);
    }
    to = end;
    return ok;
}

// 3.14, .5: the point is a word, and the digits after it are said one by one.
Rule number_punctuation(Mark from, InOut<Mark> to) {
    Frame frame{to};
    Mark point_end, end;
    if (!inp.after(from, '.' >> at(point_end) >> run_of(digit) >> at(end))) return fail;
    say(from, point_end, "point");
    stretch.number_state = NumberState::decimal;
    say_digit_by_digit(point_end, end);
    stretch.token_kind = TokenKind::number;
    stretch.digit_string_state = 0;
    to = end;
    return ok;
}

// 2 1/2, 2½, 2 3/4, 5 1/3
Rule fraction_reader(Mark at_mark, Out<Mark> to) {
    Frame frame{to};
    Mark start, end, numerator_end, denominator, denominator_end;
    Char sign;
    if (inp.after(at_mark,
                  maybe(blank) >> at(start) >> the(sign, as_test(CharacterType::fraction)) >> at(end))) {
        say(start, end,
            sign.is('\xBD')   ? "and a half"
            : sign.is('\xBC') ? "and a quarter"
                              : "and three quarters");
        to = end;
        return ok;
    }
    if (!inp.after(at_mark, blank >> at(start) >> run_of(digit) >> at(numerator_end) >> '/' >>
                                at(denominator) >> run_of(digit) >> at(denominator_end)) ||
        !punct_test(denominator_end))
        return fail;
    const std::string top = digits_between(start, numerator_end);
    const std::string bottom = digits_between(denominator, denominator_end);
    if (bottom == "0" || bottom == "1" || top.size() > 3 || bottom.size() > 3) return fail;

    std::string words = "and ";
    if (top == "1" && bottom == "2") {
        words += "a half";
    } else {
        words += cardinal_words(top) + " ";
        const std::string part = bottom == "2"   ? "half"
                                 : bottom == "4" ? "fourth"
                                                 : ordinal_words(cardinal_words(bottom));
        words += top == "1" ? part : part == "half" ? "halves" : part + "s";
    }
    say(start, denominator_end, words);
    to = denominator_end;
    return ok;
}

}  // namespace tavorin::textnorm
