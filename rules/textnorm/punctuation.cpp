// Punctuation that ends a phrase, and punctuation that has to be spoken because no phrase can end there.
#include "rules/textnorm/recognisers.h"

namespace tavorin::textnorm {
namespace {

using enum BoundaryClass;

constexpr char ellipsis_character = '\x85';

Mark skip_closers_and_punct(Mark mark) {
    inp.after(mark, many(closing_mark | punct) >> at(mark));
    return mark;
}

// ", and"   "?"   a.b   yes ? no   https://   C:\dir
bool must_be_spoken(Mark from, Mark to) {
    return at_phrase_start(from) || char_group_test(from, to) || !punct_test(to) ||
           inp.before(from).is(blank) || inp.after(to).is('/', '\\');
}

BoundaryClass class_of_punctuation(Mark from) {
    if (inp.after(from).is('.', ':')) return forced_break;
    if (inp.after(from).is(';')) return semicolon;
    if (inp.after(from).is(',')) return comma;

    const bool ends_sentence = sentence_initial_test(from);
    if (inp.after(from, one_of("??", "!?"))) return ends_sentence ? strong_question : inner_question;
    if (inp.after(from).is('?')) return ends_sentence ? question : inner_question;
    if (!ends_sentence) return inner_exclamation;
    return inp.after(from, "!!") ? strong_exclamation : exclamation;
}

}  // namespace

Mark skip_closers(Mark mark) {
    inp.after(mark, many(closing_mark) >> at(mark));
    return mark;
}

Mark close_with_boundary(Mark mark) {
    boundary.boundary_class = comma;
    return inp.after(mark).is(!blank) ? inp.insert_after(mark, " ") : mark;
}

// It ended.The end, I came."Why?", said so.I left: a sentence ends where a capitalised word follows its full
// stop with no blank between, but not in a name such as example.Org or Node.Js.
bool run_on_sentence_end(Mark from, Mark to) {
    Mark start, word_end;
    if (!inp.after(from).is(chars(".?!")) || !inp.before(from).is(lower_case) ||
        !inp.after(to, many(opening_mark) >> at(start)))
        return false;
    if (inp.after(start, 'I' >> (blank | apostrophe))) return true;
    return inp.after(start, capital >> lower_case >> some(letter & !apostrophe) >> at(word_end)) &&
           punct_test(word_end) && !inp.after(word_end, chars("./@") >> (letter | digit)) &&
           !in_list_folded(List::three_letter_extensions, start, word_end);
}

Rule punctuation_recogniser(Mark from, Out<Mark> to) {
    if (!inp.after(from, punct >> at(to))) return fail;
    stretch.token_kind = TokenKind::punctuation;
    if (run_on_sentence_end(from, to)) inp.insert_after(to, " ");

    // .5
    if (switches.spell_mode == SpellMode::off && inp.after(from, '.' >> digit) &&
        gate(number_punctuation, from, to)) {
        ensure_boundary(to);
        return ok;
    }
    if (must_be_spoken(from, to)) {
        inp.after(to, many(punct) >> at(to));
        end_recogniser(from, to);
        return ok;
    }
    // as follows:- one
    if (inp.after(from, ':' >> some('-') >> at(to))) {
        to = close_with_boundary(to);
        boundary.phrase_end_marker = PhraseEndMarker::level;
        return ok;
    }

    const BoundaryClass boundary_class = class_of_punctuation(from);
    to = skip_closers_and_punct(to);
    if (!punct_test(to)) {
        end_recogniser(from, to);
    } else if (boundary_class == comma && !at_text_end(to) &&
               boundary.phrase_end_marker == PhraseEndMarker::none) {
        // An ordinary comma only leaves a mark, so that the words on both sides are classed together.
        inton_phr.project(word.snap_left(from));
    } else {
        boundary.boundary_class = boundary_class;
    }
    return ok;
}

// Well... perhaps; Oh . . . I see
Rule prefixed_run_recogniser(Mark from, Out<Mark> to) {
    if (!inp.after(from).is('.', ellipsis_character) || switches.spell_mode == SpellMode::all_characters)
        return fail;
    constexpr auto spaced_dot = some(blank) >> '.';
    if (!inp.after(from, (".." >> many('.') | '.' >> spaced_dot >> spaced_dot >> many(spaced_dot) |
                          some(ellipsis_character)) >>
                             at(to)))
        return fail;
    if (inp.after(from, ".." >> chars("/\\"))) return fail;  // ../lib is a path
    stretch.token_kind = TokenKind::ellipsis;
    if (at_phrase_start(from)) return ok;

    to = skip_closers(to);
    if (inp.after(to).is(punct & !as_test(','))) return ok;
    boundary.phrase_end_marker = PhraseEndMarker::level;
    if (inp.after(to).is(',')) return punctuation_recogniser(to, to);
    to = close_with_boundary(to);
    return ok;
}

}  // namespace tavorin::textnorm
