// Intonation phrases: their types, their tones and the pauses after them.
#include "rules/phrasing/phrasing.h"
#include "rules/phrasing/steps.h"
#include "rules/shared/words.h"

namespace tavorin::phrasing {
namespace {

using enum Category;

struct PhraseEnd {
    BoundaryClass boundary_class;
    PhraseType type;
    bool rising;
    std::int16_t bk_index;
    Milliseconds pause;
};

// clang-format off
constexpr PhraseEnd phrase_ends[] = {
    {BoundaryClass::none,               PhraseType::comma,              false, 1, 25},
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

constexpr Milliseconds date_comma_pause = 50;  // "May 5, 1990": a comma that is no phrase break

std::string words_text(Mark left, Mark right) {
    std::string text;
    for (const Word w : word.between(left, right)) text += (text.empty() ? "" : " ") + w.text();
    return text;
}

bool sentence_initial(Word w) {
    const Word p = w.prev();
    return !p || (bounds.sent_left && p.right() <= bounds.sent_left);
}

// "Where did you go?", "In which house?": the question opens with a wh word.
bool wh_question(Mark sentence_start) {
    Word first = word.after(sentence_start);
    if (first.is(prep, conj)) first = first.next();
    return first.is(wh);
}

// "Do you want tea or coffee?", "tea, coffee, or juice?"; "Or not?" opens with its "or".
bool alternative_question(Mark left, Mark right) {
    const Word first = word.after(left);
    for (const Word w : word.between(left, right))
        if (w.spelled("or") && w != first) return true;
    return false;
}

// "..., isn't it?", "..., you know.", "..., right?"
bool tag(Mark left, Mark right) {
    const std::string text = words_text(left, right);
    return in_list(List::one_word_tags, text) || in_list(List::two_word_tags, text) ||
           in_list(List::three_word_tags, text);
}

// A quotation closes just before the mark: "Run!" cried Dorothy.
bool after_quotation(Mark left) {
    const Word before = word.before(left);
    if (!before) return false;
    for (const Char c : inp.between(before.right(), left))
        if (c.is(chars("\"\x94"))) return true;
    return false;
}

// "When I asked, he answered", "After the meeting, John explained": the sentence opens with a clause or
// phrase that leans on the main clause, so the words after its comma are that clause, not a "he said".
bool opened_by_subordinate(Word w) {
    Word first = w;
    while (!sentence_initial(first) && first.prev()) first = first.prev();
    return first != w && first.is(conj, wh, prep, Subcat::subord);
}

// "The men, Dorothy thought, were old": a quotative set in between commas.
// "..., asked Dorothy.", "..., replied the little old woman."; but "a hole in the ground, called a
// cyclone cellar" names it, and keeps its accents.
bool quotative(Mark left, Mark right) {
    const Word first = word.after(left), last = word.before(right);
    const bool inverted = after_quotation(first.left()) || !last.is(noun) || last.is(Subcat::proper);
    // The speaker is a noun phrase alone: "said that he had never seen such a storm" is a clause of its own.
    const auto speaker = [&] {
        for (Word w = first[+1]; w && w != last; w = w[+1])
            if (!w.is(det, adj, quant, other, noun, noun_adj, Subcat::proper, Subcat::poss)) return false;
        return true;
    };
    if (inverted && first.in(List::trans_quotative_verbs, List::trans_intrans_quotative_verbs) &&
        last.is(noun, pro, other, Subcat::proper) && !last.is(Subcat::obj) && first != last && speaker())
        return true;
    return first[+1] == last && first.is(pro, Subcat::proper) && !first.is(Subcat::obj) &&
           last.in(List::trans_quotative_verbs, List::trans_intrans_quotative_verbs) &&
           (after_quotation(first.left()) || !opened_by_subordinate(first));
}

// "..., John.", "..., my friend.", "..., he said."
bool vocative_or_quote(Mark left, Mark right) {
    const Word first = word.after(left), last = word.before(right);
    if (first == last)
        return first.in(List::one_word_vocatives) ||
               (first.is(Subcat::proper) && !first.is(Subcat::num) && capitalised_word(first.left()));
    if (first[+1] != last) return false;
    if (first.spelled("my") && last.in(List::my_vocatives)) return true;
    if (first.spelled("your") && last.in(List::your_vocatives)) return true;
    return quotative(left, right);
}

PhraseValue typed(PhraseValue value, Mark left, Mark right, BoundaryClass boundary_class, bool last) {
    const bool final = boundary_class >= BoundaryClass::forced_break;
    // "Quick, Dorothy!" she screamed: the quotation ends before the sentence does.
    const bool quotation_end = final || boundary_class == BoundaryClass::inner_question ||
                               boundary_class == BoundaryClass::inner_exclamation;
    const Word first = word.after(left);
    // "But who was she?" asked Dorothy: a question may end inside the sentence.
    const Mark question_start = final ? Mark(bounds.sent_left) : left;
    if (quotation_end && value.type == PhraseType::question && wh_question(question_start))
        value = {.type = PhraseType::wh_question, .bk_index = value.bk_index};
    else if (quotation_end && value.type == PhraseType::question &&
             alternative_question(question_start, right))
        value = {.type = PhraseType::alt_question, .bk_index = value.bk_index};
    if (!sentence_initial(first) &&
        (tag(left, right) || (quotation_end && vocative_or_quote(left, right)) || quotative(left, right)))
        value.nuc_tone = tag(left, right) ? NucTone::none : NucTone::noneZero;
    if (boundary_class == BoundaryClass::comma) value.bound_tone = BoundTone::hb;

    switch (last ? boundary.phrase_end_marker : PhraseEndMarker::none) {
        case PhraseEndMarker::level: value.phr_tone = PhrTone::h, value.bound_tone = BoundTone::lb; break;
        case PhraseEndMarker::rise:
        case PhraseEndMarker::high_rise:
            value.nuc_tone = NucTone::L, value.phr_tone = PhrTone::h, value.bound_tone = BoundTone::hb;
            break;
        case PhraseEndMarker::fall: value.phr_tone = PhrTone::l, value.bound_tone = BoundTone::lb; break;
        default: break;
    }
    return value;
}

void build_phrase(Mark left, Mark right, BoundaryClass boundary_class, bool last) {
    const PhraseEnd& end = *std::ranges::find(phrase_ends, boundary_class, &PhraseEnd::boundary_class);
    PhraseValue value = {.type = end.type,
                         .nuc_tone = end.rising ? NucTone::L : NucTone::H,
                         .phr_tone = end.rising ? PhrTone::h : PhrTone::l,
                         .bound_tone = end.rising ? BoundTone::hb : BoundTone::lb,
                         .bk_index = end.bk_index};
    if (switches.phrasing_on) value = typed(value, left, right, boundary_class, last);
    const bool date_comma = last && boundary.phrase_end_marker == PhraseEndMarker::shortest_pause;
    insert_phrase(left, right, value, date_comma ? date_comma_pause : end.pause);
}

// "Boston, Massachusetts" and "Austin, Texas" are one phrase.
bool city_and_state(Word last, Word next) {
    if (!last.is(Subcat::proper) || !capitalised_word(next.left())) return false;
    return next.in(List::state_names) || in_list(List::two_word_states, next.text() + " " + next[+1].text());
}

// The runs of the span's words that end at a mark of `inton_phr`.
template <class Action>
void for_each_stretch(Action action) {
    Mark start = bounds.span_left;
    for (const Word w : word.between(bounds.span_left, bounds.span_right)) {
        if (!inton_phr.has(w.right())) continue;
        if (w.right() != bounds.span_right && !inton_phr.ending_at(w.right()) && city_and_state(w, w.next()))
            continue;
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
        const bool last = right == bounds.span_right;
        build_phrase(left, right, last ? boundary.boundary_class : BoundaryClass::comma, last);
    });
    boundary.clear();
}

}  // namespace tavorin::phrasing
