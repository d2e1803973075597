// Numbers: the digits are replaced by the words that say them, and the walk reads those as words.
#include <algorithm>
#include <array>

#include "rules/textnorm/number_words.h"

namespace tavorin::textnorm {
namespace {

constexpr std::array<std::string_view, 20> units = {
    "zero",     "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<std::string_view, 10> tens = {"",      "",      "twenty",  "thirty", "forty",
                                                   "fifty", "sixty", "seventy", "eighty", "ninety"};
// A scale word for each group of three digits, counted from the right.
constexpr std::array<std::string_view, 5> scales = {"", "thousand", "million", "billion", "trillion"};

constexpr std::size_t longest_cardinal = 15;

void append(std::string& text, std::string_view word) {
    if (word.empty()) return;
    if (!text.empty()) text += ' ';
    text += word;
}

int digit_value(char c) { return c - '0'; }

// 0 to 999; nothing for 0.
std::string group_words(int n) {
    std::string text;
    if (n >= 100) {
        append(text, units[n / 100]);
        append(text, "hundred");
        n %= 100;
    }
    if (n >= 20) {
        append(text, tens[n / 10]);
        if (n % 10) append(text, units[n % 10]);
    } else if (n > 0) {
        append(text, units[n]);
    }
    return text;
}

std::string_view last_word(std::string_view text) {
    const auto blank = text.rfind(' ');
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

// "Fri, 06 Apr 2018": a day of the month, padded with a zero, before the month's name or its first letters.
bool padded_day_before_month(Mark from, Mark end) {
    constexpr std::string_view months[] = {"january",   "february", "march",    "april",
                                           "may",       "june",     "july",     "august",
                                           "september", "october",  "november", "december"};
    Mark start, month_end;
    if (!inp.spans(from, end, '0' >> digit) ||
        !inp.after(end, some(blank) >> at(start) >> run_of(letter) >> at(month_end) >> maybe('.') >>
                            check(punct_test)))
        return false;
    std::string word = text_between(start, month_end);
    for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return word == "sept" || std::ranges::any_of(months, [&](std::string_view month) {
               return word == month || (word.size() == 3 && month.starts_with(word));
           });
}

// The letters written directly after the number: 4WD, 5kg, 10am.
Rule letters_after_number(Mark number_start, Mark start, Out<Mark> end) {
    Frame frame{end};
    Mark run_end;
    // 24x24, 1920x1080: a size; but 0x1F is a number in hexadecimal
    const bool hexadecimal = text_is(number_start, start, "zero");
    if (!hexadecimal && inp.after(start, chars("xX") >> at(run_end) >> digit)) {
        inp.insert(start, run_end, " by ");
        end = start;
        return ok;
    }
    if (!inp.after(start, run_of(letter & !apostrophe) >> at(run_end)) || !punct_test(run_end)) return fail;
    end = run_end;
    // 5kg, 64KB; 10am and 7q are read again as letters of their own; 4WD is spelled
    const bool capitals = inp.spans(start, run_end, some(capital));
    const Mark letters = inp.insert_after(start, " ");
    Mark letters_end = run_end;
    // w3m: a number inside a name holds no unit
    const Temporarily glued{stretch.glued_unit, walk.prev_token_kind != TokenKind::spelled};
    if (gate(abbreviations, letters, letters_end) || !capitals) {
        end = start;
    } else {
        end_recogniser_spelled(letters, run_end);
    }
    return ok;
}

}  // namespace

std::string cardinal_words(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (digits == "0") return "zero";
    std::string text;
    const std::size_t groups = (digits.size() + 2) / 3;
    std::size_t first = digits.size() - (groups - 1) * 3;
    for (std::size_t group = groups; group > 0; --group) {
        int n = 0;
        for (char c : digits.substr(0, first)) n = n * 10 + digit_value(c);
        digits.remove_prefix(first);
        first = 3;
        if (n == 0) continue;  // 1,000,017: no thousands
        append(text, group_words(n));
        append(text, scales[group - 1]);
    }
    return text;
}

std::string ordinal_words(std::string_view cardinal) {
    struct Irregular {
        std::string_view word, ordinal;
    };
    constexpr Irregular irregular[] = {{"one", "first"},      {"two", "second"},   {"three", "third"},
                                       {"five", "fifth"},     {"eight", "eighth"}, {"nine", "ninth"},
                                       {"twelve", "twelfth"}, {"zero", "zeroth"}};
    const std::string_view last = last_word(cardinal);
    std::string text(cardinal.substr(0, cardinal.size() - last.size()));
    // 1,001st: "one thousand and first", but 1,020th: "one thousand twentieth"
    const bool after_scale = text.ends_with("thousand ") || text.ends_with("illion ");
    const bool unit = std::find(units.begin() + 1, units.begin() + 10, last) != units.begin() + 10;
    if (after_scale && unit) text += "and ";
    for (const Irregular& row : irregular)
        if (last == row.word) return text + std::string(row.ordinal);
    if (last.ends_with('y')) return text + std::string(last.substr(0, last.size() - 1)) + "ieth";
    return text + std::string(last) + "th";
}

std::string plural_words(std::string_view cardinal) {
    const std::string_view last = last_word(cardinal);
    std::string text(cardinal);
    if (last.ends_with('y')) return text.substr(0, text.size() - 1) + "ies";
    if (last.ends_with('x')) return text + "es";
    return text + "s";
}

std::string pair_words(std::string_view two) {
    if (two == "00") return "hundred";
    if (two[0] == '0') return "oh " + std::string(units[digit_value(two[1])]);
    return group_words(digit_value(two[0]) * 10 + digit_value(two[1]));
}

std::string year_words(std::string_view four) {
    // 2005 and 1000 are numbers; 1905 and 2010 are pairs.
    if (four[1] == '0' && four[2] == '0') return cardinal_words(four);
    return pair_words(four.substr(0, 2)) + " " + pair_words(four.substr(2));
}

std::string digits_between(Mark from, Mark to) {
    std::string digits;
    for (const Char c : inp.between(from, to))
        if (c.is(digit)) digits += c.character();
    return digits;
}

void say(Mark from, Mark to, std::string_view words) {
    inp.insert(from, to, words);
    insert_char_pair(from);
}

void say_digit_by_digit(Mark from, Mark to) {
    const Temporarily mode{switches.spell_mode, SpellMode::alphanumeric};
    for (const Char c : inp.between(from, to)) gate(spell_characters, c.left(), c.right());
}

void insert_pause(Mark position, Milliseconds length) {
    const Mark a = inp.insert_before(position, " ");
    const Mark b = inp.insert_before(a, " ");
    PhoneValue pause = phone_value(PhoneName::pause);
    pause.duration = static_cast<std::int16_t>(length);
    phone.insert(b, a, pause);
}

Rule ordinal_suffix(Mark position, Out<Mark> end) {
    Frame frame{end};
    Mark after;
    if (!inp.after(position,
                   (caseless("st") | caseless("nd") | caseless("rd") | caseless("th")) >> at(after)) ||
        !punct_test(after))
        return fail;
    end = after;
    return ok;
}

Rule read_cardinal(Mark from, Out<Mark> to) {
    Frame frame{to};
    // 1,234 and 2,000,017; not 12,34 or 1,2345, where the digits end at the comma.
    Mark end;
    inp.after(from, digit >> many(digit | ',' >> times(3, digit) >> no(digit)) >> at(end));
    to = end;
    const std::string digits = digits_between(from, end);
    if (digits.size() > longest_cardinal) {
        say_digit_by_digit(from, end);  // and the punctuation after the last digit is left alone
        return ok;
    }

    if (digits == "1") stretch.digit_string_state = 1;
    stretch.digit_count = static_cast<int>(digits.size());
    Mark suffix_end;
    const char last = digits.back();
    const bool teen = digits.size() > 1 && digits[digits.size() - 2] == '1';
    const std::string_view fitting = teen          ? "th"
                                     : last == '1' ? "st"
                                     : last == '2' ? "nd"
                                     : last == '3' ? "rd"
                                                   : "th";
    if (ordinal_suffix(end, suffix_end) && inp.spans(end, suffix_end, caseless(fitting))) {
        stretch.number_state = NumberState::ordinal;
        say(from, suffix_end, ordinal_words(cardinal_words(digits)));
        to = suffix_end;
    } else if (digits.size() == 1) {
        gate(spell_characters, from, end);
    } else {
        say(from, end, cardinal_words(digits));
    }
    return ok;
}

Rule digit_recogniser(Mark from, Out<Mark> to) {
    Frame frame{to};
    if (!inp.after(from).is(digit)) return fail;
    stretch.token_kind = TokenKind::number;
    Mark end = inp.after(from).right();
    numbers(from, end);
    to = end;
    if (number_mark_digits(from, to)) return ok;
    Mark after_letters;
    if (letters_after_number(from, to, after_letters)) {
        to = after_letters;
        return ok;
    }
    ensure_boundary(to);
    return ok;
}

Rule numbers(Mark from, Out<Mark> to) {
    Frame frame{to};
    const bool decade = inp.after(from, digit >> '0' >> no(digit));
    if (numeric_date(from, to) || month_name_date(from, to) || clock_time(from, to)) return ok;
    if (modes.aux_mode == aux_mode_default && (telephone_number(from, to) || three_two_four_number(from, to)))
        return ok;

    Mark end;
    if (inp.after(from, '0' >> many(digit) >> at(end))) {
        to = end;
        if (padded_day_before_month(from, end))
            say(from, end, cardinal_words(digits_between(from, end)));
        else
            say_digit_by_digit(from, end);  // 007
    } else if (!(switches.year_mode && four_digit_year(from, to))) {
        read_cardinal(from, to);
    }

    // 1990s, the 80s, 4's, B-52s; but 5s is five seconds
    Mark plural_end;
    const bool in_name = inp.before(from).is('-') && walk.prev_token_kind == TokenKind::spelled;
    const bool plural_form =
        stretch.number_state == NumberState::year_in_pairs || inp.after(to, apostrophe) || decade || in_name;
    if (plural_form && stretch.number_state != NumberState::ordinal &&
        inp.after(to, maybe(apostrophe) >> chars("sS") >> at(plural_end)) && punct_test(plural_end)) {
        Mark words_end = inp.before(to).right();
        const Char last = inp.before(to);
        if (last.is(letter)) {
            words_end = last.right();
            Mark word_start = words_end;
            inp.before(words_end, at(word_start) >> run_of(letter));
            const std::string plural = plural_words(text_between(word_start, words_end));
            inp.insert(word_start, plural_end, plural);
            to = plural_end;
            return ok;
        }
    }
    // "the 1st 1/2" is no "first and a half"; a year read in pairs takes no decimals either
    if (stretch.number_state == NumberState::year_in_pairs || stretch.number_state == NumberState::ordinal)
        return ok;
    Mark after;
    if (number_punctuation(to, after) || fraction_reader(to, after)) to = after;
    return ok;
}

}  // namespace tavorin::textnorm
