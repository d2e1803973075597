// Amounts of money after their sign, and five-digit codes.
#include "rules/textnorm/number_words.h"

namespace tavorin::textnorm {
namespace {

struct Unit {
    Currency currency;
    std::string_view one, many, sub_one, sub_many;
};
constexpr Unit money[] = {
    {Currency::dollar, "dollar", "dollars", "cent", "cents"},
    {Currency::pound, "pound", "pounds", "penny", "pence"},
    {Currency::euro, "euro", "euros", "cent", "cents"},
    {Currency::yen, "yen", "yen", "sen", "sen"},
};

const Unit* unit_of(Currency currency) {
    for (const Unit& unit : money)
        if (unit.currency == currency) return &unit;
    return nullptr;
}

struct Scale {
    std::string_view written, word;
};
// $2.5 million, $3bn, $40k, $3.2B
constexpr Scale scales[] = {
    {"thousand", "thousand"}, {"million", "million"}, {"billion", "billion"}, {"trillion", "trillion"},
    {"k", "thousand"},        {"m", "million"},       {"mn", "million"},      {"bn", "billion"},
    {"tn", "trillion"},       {"b", "billion"},  // $3.2B
};

// "a $5 bill", "a $5-off coupon": the amount describes a noun.
bool singular_context(Mark from, Mark to) {
    stretch.singular_flag = prev_word_is(from, {"a", "an"}) || inp.after(to, '-' >> letter);
    return stretch.singular_flag;
}

std::string unit_word(std::string_view amount_words, std::string_view one, std::string_view many) {
    return std::string(amount_words == "one" || stretch.singular_flag ? one : many);
}

// ".506" -> "point five zero six"
std::string decimal_words(Mark point, Mark end) {
    std::string words = "point";
    for (const char c : digits_between(point, end)) words += " " + cardinal_words(std::string(1, c));
    return words;
}

Rule scaled_amount(Mark from, Out<Mark> to, const Unit& unit) {
    Frame frame{to};
    Mark integer_end, point, fraction_end, scale_start, scale_end;
    if (!inp.after(from, times(0, 3, digit) >> at(integer_end) >> maybe('.' >> at(point) >> some(digit)) >>
                             at(fraction_end) >> maybe(as_test('-') | some(blank)) >> at(scale_start) >>
                             run_of(letter) >> at(scale_end)) ||
        !punct_test(scale_end) || fraction_end == from)
        return fail;
    const Scale* scale = nullptr;
    for (const Scale& row : scales)
        if (inp.spans(scale_start, scale_end, caseless(row.written))) scale = &row;
    if (!scale) return fail;

    singular_context(from, scale_end);
    std::string words = integer_end == from ? "" : cardinal_words(digits_between(from, integer_end));
    if (point) words += (words.empty() ? "" : " ") + decimal_words(point, fraction_end);
    words += " " + std::string(scale->word) + " " + std::string(stretch.singular_flag ? unit.one : unit.many);
    say(from, scale_end, words);
    to = scale_end;
    return ok;
}

Rule amount_with_subunit(Mark from, Out<Mark> to, const Unit& unit) {
    Frame frame{to};
    Mark integer_end, cents, end;
    // $.99 has no whole part
    if (!inp.after(from,
                   maybe(digit >> many(digit | ',' >> times(3, digit) >> no(digit))) >> at(integer_end)))
        return fail;
    end = integer_end;
    if (inp.after(integer_end, '.' >> at(cents) >> digit >> digit >> at(end) >> no(digit))) {
    } else if (inp.after(integer_end, '.' >> at(cents) >> run_of(digit) >> at(end))) {
        // $4.5, $3.499, $.506: no cents, but a decimal amount of the unit
        if (!punct_test(end) || digits_between(from, integer_end).size() > 15) return fail;
        const std::string integer = digits_between(from, integer_end);
        std::string words = integer.empty() ? "" : cardinal_words(integer) + " ";
        say(from, end, words + decimal_words(cents, end) + " " + std::string(unit.many));
        to = end;
        return ok;
    } else {
        cents = Mark();
    }
    if (!punct_test(end)) return fail;
    std::string integer = digits_between(from, integer_end);
    if (integer.size() > 15 || (integer.empty() && !cents)) return fail;
    if (integer.empty()) integer = "0";

    singular_context(from, end);
    const std::string amount = cardinal_words(integer);
    std::string words;
    const std::string sub = cents ? digits_between(cents, end) : "";
    if (integer != "0" || sub.empty() || sub == "00")
        words = amount + " " + unit_word(amount, unit.one, unit.many);
    if (!sub.empty() && sub != "00") {
        const std::string sub_amount = cardinal_words(sub);
        if (!words.empty()) words += " and ";
        words += sub_amount + " " + unit_word(sub_amount, unit.sub_one, unit.sub_many);
    }
    say(from, end, words);
    to = end;
    return ok;
}

}  // namespace

Rule digit_strings(Mark from, Out<Mark> to, Currency currency) {
    Frame frame{to};
    const Unit* unit = unit_of(currency);
    stretch.digit_string_state = 0;
    if (!unit || !inp.after(from).is(digit, '.')) return fail;
    if (!scaled_amount(from, to, *unit) && !amount_with_subunit(from, to, *unit)) return fail;
    stretch.digit_string_state = 0;
    stretch.singular_flag = false;
    stretch.token_kind = TokenKind::number;
    return ok;
}

// TX 78712, MA 02134-1234: said digit by digit, after a short pause.
Rule number_follows(Mark at_mark, Out<Mark> end) {
    Frame frame{end};
    Mark start, last;
    if (!inp.after(at_mark, maybe('.') >> many(blank) >> at(start) >> times(5, digit) >>
                                maybe(as_test('-') >> times(4, digit)) >> at(last) >> no(digit)) ||
        !punct_test(last))
        return fail;
    stretch.number_state = NumberState::code;
    say_digit_by_digit(start, last);
    for (const Char c : inp.between(start, last))
        if (c.is('-')) inp.erase(c.left(), c.right());
    insert_pause(start, digit_group_pause);
    end = last;
    return ok;
}

}  // namespace tavorin::textnorm
