// Takes a sentence through pronunciation and the back end in chunks, so that speech starts early.
// Pronunciation runs two words ahead of the chunk, and the rules of connected speech one.
#include "rules/driver/driver.h"
#include "rules/driver/steps.h"
#include "rules/pronunciation/pronunciation.h"
#include "rules/shared/characters.h"
#include "rules/shared/gates.h"
#include "rules/shared/settings.h"
#include "rules/shared/words.h"
#include "rules/targets/targets.h"

namespace tavorin::driver {
namespace {

struct Lookahead {
    Mark analysis_start = input_ptr, analysis_end;
    Mark phonology_start = input_ptr, phonology_end;
};

Mark one_word_on(Mark mark) { return word.after(mark) ? word.after(mark).right() : mark; }

// After the next content word, unless a phrase ends among the function words before it.
Mark natural_chunk_end(Mark start) {
    Mark phrase_end;
    Word w = word.after(start);
    for (; w.is(function_word); w = w.next())
        if (inton_phr.has(w.right()) || !w.next()) phrase_end = w.right();
    return phrase_end ? phrase_end : w.right();
}

void cut_at_pitch_change() {
    for (const Klatt settings : klatt.between(bounds.chunk_start, bounds.chunk_end)) {
        const Klatt next = settings.next();
        if (settings.right() == bounds.chunk_end) return;
        if (next->Midline == settings->Midline && next->Rangeval == settings->Rangeval) continue;
        bounds.chunk_end = settings.right();
        voice.pitch_cut_flag = true;
        return;
    }
}

void chunk_bounds(Lookahead& ahead) {
    bounds.chunk_start = bounds.chunk_end;
    bounds.chunk_end = natural_chunk_end(bounds.chunk_start);
    cut_at_pitch_change();
    ahead.phonology_end = one_word_on(bounds.chunk_end);
    ahead.analysis_end = one_word_on(ahead.phonology_end);
    bounds.span_left = inton_phr.snap_left(bounds.chunk_start);
    bounds.span_right = inton_phr.snap_right(bounds.chunk_end);
}

void analyse_words(Mark from, Mark to) {
    for (const Word w : word.between(from, to)) {
        bounds.word_left = w.left();
        bounds.word_right = w.right();
        if (inp.after(w.left(), phonetic_input_marker)) origin.phones_given = true;
        gate(pronunciation::pronounce_word, w.left(), w.right());
    }
}

// Moves a boundary of the stream to an earlier or later mark.
void move_boundary(const auto& stream, Mark from, Mark to) {
    if (!stream.has(from)) return;
    if (!stream.has(to)) to < from ? stream.project_before(to, from) : stream.project_after(to, from);
    if (stream.adjacent(from, to)) stream.remove_mark(from);
}

// An h has no sound of its own: it is the aspirated start of the phone after it.
void morph_nucleus_pass(Mark from, Mark to) {
    using enum PhoneName;
    for (const Phone p : phone.between(from, to)) {
        if (!p.is(h)) continue;
        const Mark left = p.left(), right = p.right();
        if (p.ends(syllable)) {
            move_boundary(nucleus, left, right);
            delete_phone_span(left, right);
            continue;
        }
        if (p.next().is(PhoneClass::vow, y, w)) p.next().set(AfterH::yes);
        move_boundary(morph, right, left);
        move_boundary(nucleus, right, left);
        phone.erase(left, right);
        phone.remove_mark(right);
    }
}

void phone_stress(Mark from, Mark to) {
    for (const Syllable s : syllable.between(from, to))
        for (const Phone p : phone.under(s)) p->stress = s->name;
}

void word_phase(Lookahead& ahead) {
    analyse_words(ahead.analysis_start, ahead.analysis_end);
    ahead.analysis_start = ahead.analysis_end;

    gate(pronunciation::postlex_rules, ahead.phonology_start, ahead.phonology_end);
    morph_nucleus_pass(ahead.phonology_start, ahead.phonology_end);
    phone_stress(ahead.phonology_start, ahead.phonology_end);
    ahead.phonology_start = ahead.phonology_end;

    if (switches.transcription_flag && bounds.chunk_end == bounds.sent_right)
        pronunciation::phonetic_output();
}

}  // namespace

void front_end() {
    const bool speaking = !switches.text_cmd_flag;
    if (sentence_observer) sentence_observer(Milestone::normalised);
    if (speaking) targets::word_synthesis_step();

    Lookahead ahead;
    for (bounds.chunk_end = input_ptr; word.after(bounds.chunk_end);) {
        Frame frame;
        chunk_bounds(ahead);
        if (modes.rule_mode != settings::rule_mode_text_only) word_phase(ahead);
        if (speaking) phonetic_backend();
    }
    if (speaking && !word.after(input_ptr)) targets::pause_targets();

    if (sentence_observer) sentence_observer(Milestone::spoken);
    span_chart_reset();
}

}  // namespace tavorin::driver
