#include "rules/shared/boundaries.h"

#include "rules/shared/positions.h"

namespace tavorin {

bool punct_test(Mark mark) {
    if (!inp.has(mark)) return false;
    // Possessives and closing quotes belong to the word: dog's, dogs'
    Char c = inp.after(mark);
    while (c.is(apostrophe)) c = c.next().is('s', 'S') ? c.next().next() : c.next();
    return !c || c.is(blank, punct, boundary_character);
}

bool boundary_char_test(Mark mark) {
    if (!inp.before(mark, sentence_final_mark >> many(closing_mark))) return false;
    // Oh . . . I see: the dots of a spaced ellipsis are read together
    if (inp.before(mark).is('.') && inp.after(mark, some(blank) >> '.')) return false;
    input.break_ptr = mark;
    return true;
}

bool char_group_test(Mark from, Mark to) {
    const Char before = inp.before(from), after = inp.after(to);
    return (before.is(apostrophe) && after.is(apostrophe)) || (before.is('"') && after.is('"')) ||
           (before.is('(') && after.is(')'));
}

bool open_context_test(Mark mark) {
    return inp.before(mark).is(opening_mark) ||
           inp.before(mark, (blank | no(any_char)) >> many(closing_mark));
}

void sentence_bounds(Mark mark) {
    bounds.sent_right = word.slide_left(word.snap_left(mark));
    bounds.sent_left = word.slide_right(bounds.sent_left);
    sentence.insert(bounds.sent_left, bounds.sent_right, SentenceName::sent);
    input.sentence_ready = true;
    bounds.word_left = bounds.word_right = positions.count_base_ptr = input.text_span_start = Mark();
}

}  // namespace tavorin
