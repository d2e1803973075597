// Intonation phrases: their types, their tones and the pauses after them.
#include "rules/phrasing/phrasing.h"
#include "rules/phrasing/steps.h"

namespace tavorin::phrasing {
namespace {

struct PhraseEnd {
    BoundaryClass boundary_class;
    PhraseType type;
    bool rising;
    std::int16_t bk_index;
    Milliseconds pause;
};

// clang-format off
constexpr PhraseEnd phrase_ends[] = {
    {BoundaryClass::comma,              PhraseType::comma,              false, 1, 150},
    {BoundaryClass::semicolon,          PhraseType::semicolon,          false, 2, 250},
    {BoundaryClass::inner_question,     PhraseType::question,           true,  2, 150},
    {BoundaryClass::inner_exclamation,  PhraseType::exclamation,        false, 2, 150},
    {BoundaryClass::forced_break,       PhraseType::statement,          false, 3, 400},
    {BoundaryClass::question,           PhraseType::question,           true,  3, 400},
    {BoundaryClass::strong_question,    PhraseType::strong_question,    true,  3, 400},
    {BoundaryClass::exclamation,        PhraseType::exclamation,        false, 3, 400},
    {BoundaryClass::strong_exclamation, PhraseType::strong_exclamation, false, 3, 400},
};
// clang-format on

void build_phrase(Mark left, Mark right, BoundaryClass boundary_class) {
    const PhraseEnd& end = *std::ranges::find(phrase_ends, boundary_class, &PhraseEnd::boundary_class);
    const PhraseValue value = {.type = end.type,
                               .nuc_tone = end.rising ? NucTone::L : NucTone::H,
                               .phr_tone = end.rising ? PhrTone::h : PhrTone::l,
                               .bound_tone = end.rising ? BoundTone::hb : BoundTone::lb,
                               .bk_index = end.bk_index};
    insert_phrase(left, right, value, end.pause);
}

// The runs of the span's words that end at a mark of `inton_phr`.
template <class Action>
void for_each_stretch(Action action) {
    Mark start = bounds.span_left;
    for (const Word w : word.between(bounds.span_left, bounds.span_right)) {
        if (!inton_phr.has(w.right())) continue;
        action(start, w.right());
        start = w.next().left();
    }
}

}  // namespace

void phrase_template_reset() { state.phrase_count = 0; }

void phrasing() {
    if (switches.phrasing_on) for_each_stretch(break_and_cut);
}

void insert_phrase(Mark left, Mark right, PhraseValue value, Milliseconds pause) {
    value.name = static_cast<std::int16_t>(++state.phrase_count);
    inton_phr.insert(left, right, value);
    const Phone next = phone.after(right);
    if (next.is_pause() && next.right() <= word.slide_right(right)) return;
    const Mark pause_start = phone.new_mark(right, rightwards);
    phone.insert_after(pause_start, PhoneName::pause);
    phone.starting_at(pause_start)->duration = static_cast<std::int16_t>(pause);
}

void phrase_build(Mark to) {
    // The last pause lies before `to`, and so before any word still to come.
    phone.project(to);
    for_each_stretch([](Mark left, Mark right) {
        if (inton_phr.ending_at(right)) return;
        build_phrase(left, right,
                     right == bounds.span_right ? boundary.boundary_class : BoundaryClass::comma);
    });
    boundary.clear();
}

}  // namespace tavorin::phrasing
