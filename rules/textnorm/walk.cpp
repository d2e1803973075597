// The walk over the text: at each position the first recogniser that succeeds claims a stretch.
#include <utility>

#include "rules/phrasing/phrasing.h"
#include "rules/shared/positions.h"
#include "rules/textnorm/recognisers.h"
#include "rules/textnorm/textnorm.h"

namespace tavorin::textnorm {
namespace {

void position_reset(Mark position) {
    if (position >= input.resume_limit) input.resume_limit = Mark();
    if (stretch.token_kind != TokenKind::none) walk.prev_token_kind = stretch.token_kind;
    stretch.clear();
    boundary.boundary_class = BoundaryClass::none;
    origin.user_dict_rejected = false;
    if (!inp.after(position).is(blank)) walk.delayed_effect = std::exchange(walk.delayed_request, false);
}

// Rewriting can leave two blanks where the text had one.
void collapse_double_separator(Mark position) {
    const Char second = inp.before(position), first = second.prev();
    if (first.is(blank) && second.is(blank) && std::has_single_bit(second.left()->members)) {
        inp.insert(first.left(), second.right(), " ");
        stretch.after_two_blanks = true;
    }
}

// The end of the stretch that was claimed, or nothing if the text was rewritten and must be read again.
Mark recognise(Mark from) {
    Mark to = inp.after(from).right();
    if (inp.after(from).is(blank) || annotation_reader(from, to) || prefixed_run_recogniser(from, to))
        return to;
    if (extension_recogniser(from)) return {};
    if (punctuation_recogniser(from, to) || spelling_recogniser(from, to) || phonetic_input_opener(from, to))
        return to;
    if (host_word_recogniser(from)) return {};
    for (const auto recogniser :
         {digit_punct_recogniser, initial_apostrophe_recogniser, letter_run_recogniser, digit_recogniser,
          mark_run_recogniser, per_unit_recogniser, context_mark_recogniser, spelled_char_recogniser,
          symbol_run_recogniser, fallback_recogniser})
        if (recogniser(from, to)) break;
    return to;
}

// A blank to stand for the punctuation that is missing. Gives the mark before it.
Mark insert_closing_char(Mark position) {
    const Mark mark = inp.insert_before(position, " ");
    for_each_stream(
        position->members & stream_set(char_count, phone, morph, word, klatt, syllable, Ms),
        [&](StreamId stream) { runtime::or_abort(runtime::project_before(mark, position, stream)); });
    return mark;
}

// Ends the sentence at the position, whatever stands there.
void flush_to_word_level(Mark position) {
    const Word last = word.before(word.snap_left(position));
    if (last && !inton_phr.ending_at(last.right())) {
        const Mark words_end = last.right() == position ? insert_closing_char(position) : last.right();
        boundary.boundary_class = BoundaryClass::forced_break;
        phrasing::prosody_span(words_end, position);
    } else if (last) {
        sentence_bounds(position);
    }
    input.sentence_ready = true;
    bounds.sent_left = position;
}

// So that a text without punctuation is spoken as it comes.
Rule hand_over_words(Mark position) {
    if (count_pending() < max_pending_base) return fail;
    flush_to_word_level(position);
    return ok;
}

void end_of_input() {
    input.resume_limit = Mark();
    word.before(input.end_ptr) ? flush_to_word_level(input.end_ptr) : void(input.round_end_flag = true);
}

void close_stretch(Mark from, Mark to) {
    input.text_span_start = to;
    if (stretch.token_kind != TokenKind::none && stretch.token_kind < TokenKind::punctuation)
        kind_tokens(from, to);
    const bool may_hand_over =
        boundary.boundary_class < BoundaryClass::forced_break && !at_text_end(to) && char_count.has(to);
    if (may_hand_over && hand_over_words(to)) return;
    if (boundary.boundary_class != BoundaryClass::none) phrasing::prosody_span(from, to);
}

}  // namespace

void start_utterance() {
    stretch.clear();
    walk.prev_token_kind = TokenKind::none;
}

void text_normalisation() {
    while (!input.sentence_ready) {
        Frame frame;
        const Mark position = inp.slide_right(inp.snap_right(input.text_span_start));
        if (at_text_end(position) && input.input_done) {
            end_of_input();
            break;
        }
        if (at_text_end(position) || position >= inp.snap_right(input.text_span_end)) break;
        position_reset(position);
        collapse_double_separator(position);
        if (const Mark to = recognise(position)) close_stretch(inp.snap_left(position), inp.snap_right(to));
    }
    if (input.sentence_ready) insert_char_counts(bounds.sent_left);
}

void end_recogniser(Mark from, Mark to) {
    for (const Char c : inp.between(from, to)) gate(spell_characters, c.left(), c.right());
    const bool inside_word = stretch.token_kind == TokenKind::letters && inp.after(to).is(letter);
    if (stretch.token_kind != TokenKind::number && !inside_word) ensure_boundary(to);
    stretch.token_kind = TokenKind::spelled;
}

void end_recogniser_spelled(Mark from, Mark to) {
    const Temporarily mode{switches.spell_mode, std::max(switches.spell_mode, SpellMode::all_characters)};
    end_recogniser(from, to);
}

}  // namespace tavorin::textnorm
