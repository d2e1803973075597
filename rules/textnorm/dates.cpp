// Dates, years and clock times.
#include "rules/textnorm/number_words.h"

namespace tavorin::textnorm {
namespace {

// "5" -> "five", "05" -> "five", "12" -> "twelve"
std::string small_number(Mark from, Mark to) { return cardinal_words(digits_between(from, to)); }

constexpr auto am_pm = (chars("aApP") >> maybe('.') >> chars("mM") >> maybe('.'));

}  // namespace

// 12/25/1999, 3-4-98
Rule numeric_date(Mark from, Out<Mark> to) {
    Frame frame{to};
    Mark month_end, day_start, day_end, year_start, year_end;
    Char separator;
    const auto month = ('1' >> chars("012")) | ('0' >> digit) | digit;
    // 12/25/1999 and 3-4-98, but not 3/4-98
    if (!inp.after(from, month >> at(month_end) >> the(separator, chars("/-")) >> at(day_start) >>
                             ((digit >> digit) | digit) >> at(day_end) >> same(separator) >> at(year_start) >>
                             (times(4, digit) | times(2, digit)) >> at(year_end) >> no(digit)) ||
        !punct_test(year_end))
        return fail;

    stretch.number_state = NumberState::date;
    const std::string year = digits_between(year_start, year_end);
    std::string words = small_number(from, month_end) + " " + small_number(day_start, day_end) + " ";
    if (year.size() == 4) {
        words += year_words(year);
    } else if (year[0] == '0') {
        words += year == "00" ? "oh oh" : "oh " + cardinal_words(year.substr(1));  // 3-4-05, 1/1/00
    } else {
        words += cardinal_words(year);
    }
    say(from, year_end, words);
    to = year_end;
    return ok;
}

// May 5, 1999; Monday June 21; on May 5th
Rule month_name_date(Mark from, Out<Mark> to) {
    Frame frame{to};
    Mark day_end, month_left, month_right;
    if (!inp.after(from, (chars("0123") >> digit | digit) >> at(day_end)) || !punct_test(day_end))
        return fail;
    if (!prev_word_span(from, month_left, month_right) || !in_list(List::months, month_left, month_right))
        return fail;

    Mark suffix_end = day_end;
    ordinal_suffix(day_end, suffix_end);  // May 5th
    const bool year_follows =
        inp.after(suffix_end, ',' >> many(blank) >> (times(4, digit) | apostrophe >> times(2, digit)));
    if (year_follows) {
        boundary.phrase_end_marker = PhraseEndMarker::shortest_pause;
    } else {
        Mark before_left, before_right;
        if (suffix_end == day_end && (!prev_phrase_word(month_left, before_left, before_right) ||
                                      !(text_is(before_left, before_right, "on") ||
                                        in_list(List::days_of_the_week, before_left, before_right))))
            return fail;
    }
    // The thirteenth to the nineteenth: "teen" and the suffix written after it
    const std::string day = small_number(from, day_end);
    if (day.ends_with("een")) stretch.closing_teen = true;
    say(from, suffix_end, ordinal_words(day));
    to = suffix_end;
    return ok;
}

// 3:45, 3:05, 3:00, 15:00, 3:00 pm
Rule clock_time(Mark from, Out<Mark> to) {
    Frame frame{to};
    Mark hours_end, minutes, minutes_end;
    if (!inp.after(from, times(1, 2, digit) >> at(hours_end) >> ':' >> at(minutes) >> digit >> digit >>
                             at(minutes_end) >> no(digit)))
        return fail;
    const bool twenty_four_hours = modes.aux_mode == aux_mode_default &&
                                   inp.spans(from, hours_end, ('1' >> chars("3456789")) | ('2' >> digit));
    stretch.number_state = NumberState::clock_time;
    const std::string hours = small_number(from, hours_end);
    const std::string minute_digits = digits_between(minutes, minutes_end);
    std::string words = hours;
    Mark seconds, seconds_end, end = minutes_end;
    if (inp.after(minutes_end, ':' >> at(seconds) >> digit >> digit >> at(seconds_end) >> no(digit))) {
        if (digits_between(seconds, seconds_end) != "00") {
            // 09:36:09 and 01:00:23, as a time stamp is read
            const auto pair_of = [](const std::string& two) {
                return two == "00" ? std::string("oh oh") : pair_words(two);
            };
            words += " " + pair_of(minute_digits) + " " + pair_of(digits_between(seconds, seconds_end));
            say(from, seconds_end, words);
            to = seconds_end;
            return ok;
        }
        end = seconds_end;  // 12:00:00 pm, 15:30:00: on the minute, the seconds go unsaid
    }
    if (minute_digits == "00") {
        if (twenty_four_hours) {
            words += " hundred hours";
        } else if (!inp.after(end, many(blank) >> am_pm >> check(punct_test))) {
            words += " o'clock";
        }
    } else {
        words += " " + pair_words(minute_digits);
        // 3:13 to 3:19; ten, eleven and twelve end in no "teen"
        stretch.closing_teen = minute_digits[0] == '1' && minute_digits[1] >= '3';
    }
    say(from, end, words);
    to = end;
    return ok;
}

// A lone year: 1999, 1990s. 2005 is read as a number.
Rule four_digit_year(Mark from, Out<Mark> to) {
    Frame frame{to};
    Mark end, after_suffix;
    if (!inp.after(from, times(4, digit) >> at(end) >> no(digit))) return fail;
    if (inp.after(end, '.' >> digit) || inp.after(end, ',' >> times(3, digit))) return fail;
    if (!inp.after(end, maybe(maybe(apostrophe) >> chars("sS")) >> at(after_suffix)) ||
        !punct_test(after_suffix))
        return fail;
    const std::string year = digits_between(from, end);
    if (year[1] == '0' && year[2] == '0') return fail;
    stretch.number_state = NumberState::year_in_pairs;
    say(from, end, year_words(year));
    to = end;
    return ok;
}

}  // namespace tavorin::textnorm
