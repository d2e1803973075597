#include "rules/timing/intonation.h"

#include <cmath>

#include "rules/shared/words.h"
#include "rules/timing/timing.h"
#include "runtime/numbers.h"
#include "synthesis/tracks.h"

namespace tavorin::timing {
namespace {

constexpr int decl_unset = -9999;
constexpr double lowest_declined_value = 20;

int setting_or(int setting, int usual) { return setting == decl_unset ? usual : setting; }

void load_chunk_settings() {
    if (const Klatt settings = klatt.after(bounds.chunk_start)) voice.klatt_view = *settings;
}

// The value falls exponentially, by level x scale over all the syllables.
double decl_coefficient(int syllables, int value, int level, int scale) {
    if (syllables == 0 || value <= 0) return 0;
    const int last = value + level * scale;
    return runtime::natural_log(value / (last > 0 ? last : lowest_declined_value)) / syllables;
}

void phrase_level() {
    load_chunk_settings();
    const KlattValue& v = voice.klatt_view;
    inton.f0_floor = v.Midline * 0.5;
    if (v.f0_wind == 0) return;
    const int syllables = phrase_syllable_count(bounds.span_left, bounds.span_right);
    inton.decl_base_coef = decl_coefficient(syllables, v.f0_base, setting_or(v.BDeclnLevel, -1),
                                            setting_or(v.BDeclnScale, 3 * syllables));
    inton.decl_range_coef =
        decl_coefficient(syllables, v.f0_wind, setting_or(v.ADeclnLevel, 0), setting_or(v.ADeclnScale, 10));
}

PhraseTone tone_of(PhraseType type) {
    using enum PhraseType;
    if (type == comma) return PhraseTone::comma;
    if (type == question || type == strong_question) return PhraseTone::question;
    if (type == exclamation || type == strong_exclamation) return PhraseTone::exclamation;
    return PhraseTone::statement;
}

void phrase_tones() {
    bounds.span_left = inton_phr.slide_right(bounds.span_left);
    inton.nuclear_done = inton.final_accent_done = false;
    // Marks of an earlier sentence may be gone.
    inton.nucleus_word = inton.final_nucleus = inton.final_syllable_end = Mark();
    inton.decl_syllable_mark = bounds.span_left;
    inton.decl_index = 1;
    phrase_level();
    inton.accent_first = true;
    inton.accent_factor_offset = -1.0;
    inton.accent_factor_scale = 0.25;

    const Phrase last = inton_phr.before(bounds.span_right);
    inton.phrase_tone_code = tone_of(last->type);
    inton.phrase_tone_kind = last.is(PhrTone::h) ? Tone::h : Tone::l;
    inton.boundary_tone_kind = last.is(BoundTone::hb) ? Tone::h : Tone::l;
    if (last->bk_index >= 1 && last->bk_index <= 3) inton.break_code = last->bk_index;
    if (inton.break_code == 1 && last.is(PhrTone::l & BoundTone::hb))
        inton.phrase_tone_code = PhraseTone::continuation;
}

Tone accent_of(Word w) {
    switch (w->acc_valu) {
        case AccValu::l: return Tone::l;
        case AccValu::lsh: return Tone::lsh;
        case AccValu::lhs: return Tone::lhs;
        case AccValu::hsl: return Tone::hsl;
        case AccValu::hls: return Tone::hls;
        default: return Tone::h;
    }
}

void word_accents() {
    if (inton_phr.after(bounds.span_left).is(NucTone::none, NucTone::noneZero)) {
        inton.accent_code = Tone::none;
        inton.nuclear_done = true;
        for (const Word w : word.backwards(bounds.span_left, bounds.span_right))
            if (w.is(content_word)) inton.nucleus_word = w.left();
        return;
    }
    for (const Word w : word.between(bounds.span_left, bounds.span_right))
        if (w.stress() > 1) inton.nucleus_word = w.left();
    inton.accent_code = accent_of(word.after(inton.nucleus_word));
}

void inton_prepare() {
    const Phone first = phone.after(bounds.chunk_start);
    const Mark start = first.is_pause() ? first.right() : first.left();
    inton.chunk_time_offset += duration(inton.chunk_phone_start, start);
    inton.chunk_phone_start = start;
    if (word.has(bounds.chunk_end)) inton.last_word_start = word.before(bounds.chunk_end).left();
    inton.accent_onset = inton.accent_vowel = inton.accent_coda = Mark();
    const PrimarySyllables primary = find_primary_syllables(word.after(inton.last_word_start));
    inton.primary_syllable_1 = primary.first ? primary.first.left() : Mark(inton.last_word_start);
    inton.primary_syllable_2 = primary.second ? primary.second.left() : Mark();
}

// From the old pitch settings to the new, within the first phone.
void pitch_reset_points() {
    insert_f0_target(bounds.chunk_start, 0.05, inton.last_f0_factor);
    phrase_level();
    insert_f0_target(bounds.chunk_start, 0.95, 0.5);
}

void count_decl_syllables(Mark up_to) {
    if (!(inton.decl_syllable_mark < up_to)) return;
    inton.decl_index += syllable.count(inton.decl_syllable_mark, up_to);
    inton.decl_syllable_mark = up_to;
}

int f0_value(Mark unit_start, double factor) {
    const KlattValue& v = voice.klatt_view;
    if (v.f0_wind == 0) return v.f0_base;
    count_decl_syllables(syllable.snap_left(unit_start));
    const double baseline = v.f0_base / runtime::natural_exp(inton.decl_index * inton.decl_base_coef);
    const double range = v.f0_wind / runtime::natural_exp(inton.decl_index * inton.decl_range_coef);
    return static_cast<int>(std::clamp<double>(baseline + factor * range, inton.f0_floor, INT16_MAX));
}

}  // namespace

void start_utterance() {
    layout.clear();
    inton.chunk_phone_start = input_ptr;
    inton.chunk_time_offset = inton.last_f0_time = 0;
}

void inton_targets() {
    inton_prepare();
    if (voice.pitch_reset_flag) pitch_reset_points();
    load_chunk_settings();
    if (inton_phr.has(bounds.chunk_start)) {
        phrase_tones();
        word_accents();
        prenuclear_points();
    }
    if (inton.last_word_start == inton.nucleus_word) return downstep();
    inton.nuclear_done || inton.accent_code == Tone::none ? no_accent_points() : nuclear_accent_points();
}

void insert_f0_target(Mark anchor, double position, double factor) {
    position = position <= 0 ? 0.03 : position >= 1 ? 0.97 : position;
    inton.last_f0_factor = factor;
    const Phone p = phone.after(anchor);
    if (!p) return;

    Mark start = anchor, end = p.right();
    if (p.vowel()) {
        start = acoust_nuc.snap_left(p.left());
        end = acoust_nuc.snap_right(p.right());
        if (const Phone next = phone.after(end); next.nasal()) end = next.right();
    }
    const int value = f0_value(start, factor);
    const Milliseconds time = inton.chunk_time_offset + duration(inton.chunk_phone_start, start) +
                              static_cast<Milliseconds>(duration(start, end) * position);
    if (time <= inton.last_f0_time && !(time == 0 && inton.last_f0_time == 0)) return;
    synthesis::put_point_value(synthesis::Param::F0, value, time);
    inton.last_f0_time = time;
}

}  // namespace tavorin::timing
