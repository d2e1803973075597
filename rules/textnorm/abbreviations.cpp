// Abbreviations and their contexts: "Dr. Smith", "Elm Dr.", "5 kg", "Austin, TX 78712".
#include <algorithm>

#include "rules/notation/lexicon.h"
#include "rules/textnorm/number_words.h"
#include "rules/textnorm/recognisers.h"

namespace tavorin::textnorm {
namespace {

// ", TX 78712": a place, then a postal code.
Rule abbr_number_context(Mark from, Mark to, Out<Mark> end) {
    Frame frame{end};
    if (!inp.before(from, ',' >> some(blank))) return fail;
    if (!number_follows(to, end)) return fail;
    stretch.abbrev_context_flag = AbbreviationContext::sentence_may_end;
    return ok;
}

// "NY-based"; "Albany, NY, is", "Albany, NY's mayor", "in Albany, NY."
bool abbr_context_after(Mark from, Mark to) {
    if (inp.after(to, '-' >> letter) ||
        (inp.before(from, ',' >> some(blank)) &&
         (inp.after(to).is(',') || inp.after(to, apostrophe >> 's') || sentence_initial_test(to)))) {
        stretch.abbrev_context_flag = AbbreviationContext::sentence_may_end;
        return true;
    }
    return false;
}

// "Model No. XJ-9", "Serial No."
bool abbr_word_context(Mark position) {
    Mark left, right;
    return prev_phrase_word(position, left, right) && in_list(List::numbered_things, left, right);
}

// "Dr. Smith", "Mt. Everest"
bool abbr_capital_follows(Mark position) { return inp.after(position, maybe('.') >> many(blank) >> capital); }

// "5 in." and "5 in," but not "3 in Vol. 2"
bool unit_ends_phrase(Mark to) { return inp.after(to, '.' | no(many(blank) >> (letter | digit))); }

// "Mon., Tue. and Wed.": the last day of a list, where the days before it have been read.
bool in_list_of_days(Mark from) {
    Mark left, right;
    if (!prev_word_span(from, left, right)) return false;
    if (in_list(List::days_of_the_week, left, right)) return true;
    if (!prev_word_is(from, {"and", "or", "to", "through", "thru"})) return false;
    Mark before_left, before_right;
    return prev_word_span(left, before_left, before_right) &&
           in_list(List::days_of_the_week, before_left, before_right);
}

// "Sat., June 5", "Sun 10:00", "open until Sat.", "Mon., Tue. and Wed."
bool abbr_day_context(Mark from, Mark to) {
    if (inp.after(to, maybe('.') >> maybe(',') >> many(blank) >> digit)) return true;
    if (!inp.after(to).is('.', ',')) return false;
    if (!sentence_initial_test(to)) return true;
    Mark left, right;
    return (prev_word_span(from, left, right) && in_list(List::day_of_week_trigger, left, right)) ||
           in_list_of_days(from);
}

// "Main St." against "St. Louis": a street follows a name or a number. A function word's capital proves no
// name: "In St. Louis", "The Dr. said".
bool after_name_or_number(Mark from) {
    Mark left, right;
    if (!prev_word_span(from, left, right) || !word.adjacent(right, word.snap_left(from))) return false;
    if (walk.prev_token_kind == TokenKind::number) return true;  // 5th St.
    return inp.after(left).is(capital) && !look_up(Lexicon::eng_funct_words, left, right);
}

// "St. Louis", "Dr Jones": a name follows, not the first word of the next sentence ("Main St. The end").
bool name_follows(Mark to) {
    if (!abbr_capital_follows(to)) return false;
    const Temporarily doubtful{stretch.abbrev_context_flag, AbbreviationContext::sentence_may_go_on};
    return !sentence_initial_test(to);
}

// "N. Main St.", "W Elm Avenue": a name of one word and the kind of street after it.
bool street_kind_after_name(Mark to) {
    Mark kind, kind_end;
    return inp.after(to, maybe('.') >> some(blank) >> capital >> many(letter & !apostrophe) >> some(blank) >>
                             at(kind) >> run_of(letter) >> at(kind_end) >> maybe('.') >> check(punct_test)) &&
           in_list_folded(List::street_kinds, kind, kind_end);
}

// "123 N. Main St.", "along W Elm": a name after a house number or after a word that leads to a street, or a
// name followed by the kind of street.
bool street_follows(Mark from, Mark to) {
    const bool leads_to_street =
        walk.prev_token_kind == TokenKind::number ||
        prev_word_is(from, {"on", "onto", "along", "down", "up", "off", "via", "near"});
    return (leads_to_street || street_kind_after_name(to)) && name_follows(to);
}

// "2 x 4", "210 x 297 mm", "2 ft x 3 ft": between two numbers or measures. Glued to its digits it is an
// extension: "x22".
bool between_numbers(Mark from, Mark to) {
    Mark end, left, right;
    const bool after_measure = prev_word_span(from, left, right) &&
                               in_list(List::eng_measure_words, left, right) &&
                               prev_word_span(left, left, right) && in_list(List::numbers, left, right);
    return (stretch.token_kind == TokenKind::number || walk.prev_token_kind == TokenKind::number ||
            after_measure) &&
           inp.after(to).is(blank) && digits_after(to, end);
}

// "6 ft 2 in", "2 by 4 in": a measure or "by" before the number that the unit follows.
bool measure_before_number(Mark from) {
    Mark left, right, position = from;
    bool number = false;
    while (prev_word_span(position, left, right) && in_list(List::numbers, left, right)) {
        number = true;
        position = left;
    }
    if (!number || !prev_word_span(position, left, right)) return false;
    if (in_list(List::eng_measure_words, left, right)) return true;
    return text_is(left, right, "by") && prev_word_span(left, left, right) &&
           in_list(List::numbers, left, right);
}

// Where "in" after a number is the unit: "6 ft 2 in", "2 in x 4 in", "5 in long", "5in", "5 in."; but
// "3 in 10 people", "5 in the box".
bool beside_measure(Mark from, Mark to) {
    if (stretch.glued_unit || unit_ends_phrase(to)) return true;
    if (inp.after(to, many(blank) >> chars("xX") >> many(blank) >> digit)) return true;
    Mark left, right;
    if (next_word_span(to, left, right) && in_list(List::dimension_words, left, right)) return true;
    return measure_before_number(from);
}

// "5 in." and "100m in 9.58s", but not "5 in the box"
bool unit_may_end(Mark to) {
    if (inp.after(to, '.' >> letter)) return false;  // not yat2m.c
    return stretch.glued_unit || !inp.after(to, some(blank) >> lower_case);
}

// "Feb" or "lbs" as a heading: nothing else in the phrase.
bool stands_alone(Mark from, Mark to) { return at_phrase_start(from) && unit_ends_phrase(to); }

class AbbreviationContextTests final : public LexiconTests {
public:
    AbbreviationContextTests(Mark from, Mark to) : from_(from), to_(to) {}

    bool holds(LexiconTest test, Argument argument) const override {
        switch (test) {
            case LexiconTest::abbr_number_context: {
                Mark end;
                if (!abbr_number_context(from_, to_, end)) return false;
                number_end = end;
                return true;
            }
            case LexiconTest::abbr_capital_follows: return abbr_capital_follows(to_);
            case LexiconTest::abbr_day_context: return abbr_day_context(from_, to_);
            case LexiconTest::abbr_context_after: return abbr_context_after(from_, to_);
            case LexiconTest::abbr_word_context: return abbr_word_context(from_);
            case LexiconTest::of_follows:  // No. of pages
                return inp.after(to_, maybe('.') >> some(blank) >> "of" >> no(letter));
            case LexiconTest::after_per_unit: return walk.prev_token_kind == TokenKind::per_unit;
            case LexiconTest::after_number:
                return stretch.token_kind == TokenKind::number || walk.prev_token_kind == TokenKind::number ||
                       prev_word_is(from_, {"square", "cubic"});
            case LexiconTest::after_degree_sign: return prev_word_is(from_, {"degree", "degrees"});  // 25°F
            case LexiconTest::after_name_or_number: return after_name_or_number(from_);
            case LexiconTest::digits_follow: return digit_follows(to_);
            case LexiconTest::unit_may_end: return unit_may_end(to_);
            case LexiconTest::alone: return stands_alone(from_, to_);
            case LexiconTest::period_follows: return inp.after(to_).is('.');  // Gen. Lee, but Gen Z
            case LexiconTest::singular: return abbr_count_context(from_);
            case LexiconTest::abbr_end_test: return abbr_end_test(to_);
            case LexiconTest::repeat_char_test: return repeat_char_test(to_);
            case LexiconTest::between_numbers: return between_numbers(from_, to_);
            case LexiconTest::preceded_by: return inp.before(from_, argument.text());
            case LexiconTest::word_follows:
                return inp.after(to_, maybe('.') >> some(blank) >> argument.text() >> check(punct_test));
            case LexiconTest::name_follows: return name_follows(to_);
            case LexiconTest::street_follows: return street_follows(from_, to_);
            case LexiconTest::beside_measure: return beside_measure(from_, to_);
            default: return false;
        }
    }

    mutable Mark number_end;

private:
    Mark from_, to_;
};

// Two capitals glued to a hyphen and a number are a code, not an abbreviation: "AL-5".
bool guarded_code(Mark from, Mark to) {
    return inp.after(to, '-' >> digit) && inp.spans(from, to, some(capital));
}

}  // namespace

Rule abbreviations(Mark from, InOut<Mark> to) {
    Frame frame{to};
    const auto entry = look_up(Lexicon::eng_abbr, from, to);
    if (!entry || guarded_code(from, to)) return fail;
    if (inp.after(to).is('_') || inp.before(from).is('_')) return fail;  // g_time_zone is a name
    if (prev_word_is(from, {"slash"})) return fail;                      // /etc is a path
    const bool capitalised = inp.after(from).is(capital);
    AbbreviationContextTests context(from, to);
    const auto reading = entry->reading(Word(), &context);
    if (!reading) return fail;

    if (const auto flag = (*reading)[Attribute::abbr_flag])
        stretch.abbrev_context_flag = static_cast<AbbreviationContext>(flag->number);
    std::string expansion(reading->text());
    if ((*reading)[Attribute::abbr_two_part]) {
        // "mph": the first word counts: "one mile per hour", "sixty miles per hour".
        if (!abbr_count_context(from)) expansion.insert(expansion.find(' '), "s");
        inp.insert(from, to, expansion);
        return ok;
    }
    if ((*reading)[Attribute::abbr_plural] && !abbr_count_context(from)) expansion += 's';
    const bool letters = std::erase(expansion, '.') > 0;  // u.s.a: the letters said by their names
    inp.insert(from, to, expansion);
    if (letters) {
        // U.S.A.: one word, but a run of letters still to the rules that look at the text after it. Before a
        // number that the stretch takes in (Washington, DC 20500) the letters are words of their own.
        const Temporarily kind{stretch.token_kind, stretch.token_kind};
        if (stretch.abbrev_context_flag == AbbreviationContext::sentence_may_end ||
            !spell_initialism(from, to, to))
            end_recogniser(from, to);
    } else {
        // The second word of "new Hampshire" is a name too.
        if (std::ranges::any_of(expansion, [](char c) { return c >= 'A' && c <= 'Z'; }))
            letcase_rules(from, to);
        if (capitalised) inp.after(from).set(Letcase::upper);
    }

    if (stretch.abbrev_context_flag == AbbreviationContext::sentence_may_end) {
        Mark end;
        if (context.number_end) {
            to = context.number_end;
        } else if (number_follows(to, end)) {
            to = end;
        }
        drop_phrase_mark(from);
    } else if (stretch.abbrev_context_flag == AbbreviationContext::joins_phrase) {
        drop_phrase_mark(from);
    }
    return ok;
}

}  // namespace tavorin::textnorm
