#include "rules/accent/accent.h"
#include "rules/phrasing/phrasing.h"
#include "rules/phrasing/steps.h"
#include "rules/shared/boundaries.h"

namespace tavorin::phrasing {
namespace {

void span_setup(Word last) {
    bounds.span_left = word.slide_right(word.snap_right(bounds.span_left));
    bounds.span_right = last.right();
    inton_phr.project(bounds.span_left);
    inton_phr.project(bounds.span_right);
}

}  // namespace

Rule prosody_span(Mark from, Mark to) {
    const Word last = word.before(word.snap_left(from));
    if (!last || inton_phr.ending_at(last.right())) return fail;
    if (boundary.boundary_class >= BoundaryClass::forced_break || (at_text_end(to) && input.input_done))
        sentence_bounds(from);

    span_setup(last);
    word_class();
    phrasing();
    phrase_build(to);
    for (const Phrase phrase : inton_phr.between(bounds.span_left, bounds.span_right))
        accent::phrase_accent(phrase);

    bounds.span_left = to;
    if (input.sentence_ready) bounds.sent_left = to;
    return ok;
}

}  // namespace tavorin::phrasing
