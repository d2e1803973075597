// The nuclear accent of a phrase with the fall or rise after it, and the points at the phrase's end.
#include "rules/timing/accent_context.h"

namespace tavorin::timing {
namespace {

using namespace accents;

// The final accents, on the nuclear word

// Where the nuclear word stands in the span decides how late the final accent peaks.
double final_peak_position(double usual, bool short_final) {
    const Word nuclear = nuclear_word();
    if (nuclear_opens_span()) return nuclear_only_word() ? 0.35 : 0.6;
    if (nuclear_ends_span()) return short_final ? 0.15 : 0.5;
    if (nuclear.stress() > 3) return 0.85;
    if (nuclear.stress() == 3) return 0.7;
    return usual;
}

// The accented syllable ends the span at a strong break, and more than its vowel follows before the coda.
bool final_syllable_test() {
    if (!final_syllable_ends_span() || inton.break_code <= 1) return false;
    const Phone first = phone.after(inton.final_nucleus);
    return phone.has(inton.final_nucleus) && first && !same_point(first.right(), inton.accent_coda);
}

// A continuation rise peaks late, unless the accent ends the span.
bool final_position_factor(double& position, double& factor) {
    if (!phrase_is(PhraseTone::continuation)) return false;
    if (final_syllable_ends_span()) {
        position = 0.1;
        if (phone.after(inton.last_word_start).vowel()) factor = 0.8;
    } else {
        position = syllables_between(inton.final_syllable_end, bounds.span_right) == 1 ? 0.5 : 0.9;
    }
    return true;
}

double first_factor(double usual) {
    return same_point(inton.final_nucleus, inton.accent_onset) ? 0.98 : usual;
}

void final_h() {
    insert_f0_target(inton.accent_onset, first_point_position(0.1), first_factor(0.5));
    double p2 = final_peak_position(0.4, final_syllable_ends_span()), f2 = 1.0;
    if (inton.break_code > 2) f2 = 0.75;
    if (nuclear_word().stress() == 3) f2 += 0.2;
    final_position_factor(p2, f2);
    if (inton.accent_first) f2 *= 1.2;
    insert_f0_target(inton.final_nucleus, p2, f2);
}

// The primary stress before the final accent is the only one of the span, close before it.
bool lone_primary_before() {
    Syllable s = syllable.before(syllable.snap_left(inton.final_syllable));
    if (named(s, 0)) s = s.prev();
    if (!named(s, 1) || s.left() < Mark(bounds.span_left)) return false;
    for (s = s.prev(); s && !(s.left() < Mark(bounds.span_left)); s = s.prev())
        if (named(s, 1)) return false;
    return true;
}

void final_lhs() {
    const double p1 = first_point_position(0.1);
    double f1 = 0.15;
    if (same_point(inton.final_nucleus, inton.accent_onset)) {
        f1 = 0.5;
    } else if (lone_primary_before() || nuclear_opens_span()) {
        f1 = 0.4;
    }
    insert_f0_target(inton.accent_onset, p1, f1);
    double p2 = 0.9, f2 = 1.3;
    if (nuclear_ends_span()) {
        p2 = final_syllable_test() ? 0.15 : 0.5;
    } else if (nuclear_opens_span()) {
        p2 = 0.6;
    }
    if (nuclear_word().stress() == 4) f2 += nuclear_ends_span() ? 0.3 : 0.4;
    insert_f0_target(inton.final_nucleus, p2, f2);
}

void final_hls() {
    insert_f0_target(inton.accent_onset, first_point_position(0.1), first_factor(0.95));
    insert_f0_target(inton.final_nucleus, final_peak_position(0.2, final_syllable_test()), 0.25);
}

void final_hsl() {
    insert_f0_target(inton.accent_onset, first_point_position(0.1), first_factor(0.5));
    insert_f0_target(inton.final_nucleus, 0.4, inton.break_code > 2 ? 0.75 : 1.0);
}

// Low on the nuclear vowel; a lone word falls later, a word that opens a longer span sooner.
double low_final_position(double lone, double opening) {
    if (nuclear_only_word()) return lone;
    return nuclear_opens_span() ? opening : 0.2;
}

void final_l() {
    insert_f0_target(inton.accent_onset, first_point_position(0.1), 0.5);
    insert_f0_target(inton.final_nucleus, low_final_position(0.6, 0.15), 0.25);
}

void final_lsh() {
    insert_f0_target(inton.accent_onset, first_point_position(0.1), 0.5);
    insert_f0_target(inton.final_nucleus, low_final_position(0.15, 0.6), 0.25);
    const bool one_syllable = syllables_between(inton.final_syllable, bounds.span_right) == 1;
    insert_f0_target(inton.final_nucleus, one_syllable ? 0.45 : 0.99, 1.0);
}

// The end of the phrase

Mark last_nucleus_of_span() { return nucleus.before(nucleus.snap_left(bounds.span_right)).left(); }

void boundary_point() {
    const double factor = [] {
        if (phrase_is(PhraseTone::question)) return accent_is(Tone::h) || accent_is(Tone::lhs) ? 1.2 : 1.5;
        if (inton.boundary_tone_kind == Tone::h) return inton.phrase_tone_kind == Tone::h ? 1.0 : 0.35;
        if (inton.boundary_tone_kind == Tone::l && inton.phrase_tone_kind == Tone::h) return 0.7;
        if (inton.break_code > 2) return -0.5;
        if (inton.break_code == 2) return -0.35;
        return 0.0;
    }();
    insert_f0_target(last_nucleus_of_span(), 0.99, factor);
}

// A continuation rise starts low.
bool low_end_point() {
    if (!phrase_is(PhraseTone::continuation)) return false;
    Mark anchor;
    if (inton.last_word_start != Mark(inton.nucleus_word)) {
        anchor = nucleus.snap_right(inton.last_word_start);
    } else if (final_syllable_ends_span()) {
        anchor = inton.final_nucleus;
    } else {
        const Mark end = nucleus.after(inton.final_nucleus).right();
        anchor = phone.mark_after(end) ? phone.mark_after(end) : end;
    }
    double position = 0.95;
    if (final_syllable_ends_span()) {
        position = 0.7;
    } else if (syllables_between(inton.final_syllable_end, bounds.span_right) == 1) {
        position = 0.05;
    }
    insert_f0_target(anchor, position, 0.25);
    return true;
}

// The acoustic nucleus of the span's last syllable ends the span, or only a nasal follows it.
bool anuc_ends_span() {
    const Mark end = acoust_nuc.before(acoust_nuc.snap_left(bounds.span_right)).right();
    if (same_point(end, bounds.span_right)) return true;
    const Phone after = phone_from(end);
    return after.nasal() && same_point(after.right(), bounds.span_right);
}

void chunk_end_point() {
    if (low_end_point()) return;
    const Mark anchor = last_nucleus_of_span();
    const bool nuclear_last = inton.last_word_start == Mark(inton.nucleus_word);
    double position = 0.55;
    if (nuclear_last) {
        position =
            same_point(anchor, inton.final_nucleus) && accent_is(Tone::l) && inton.phrase_tone_kind == Tone::h
                ? 0.9
                : 0.7;
    } else if (phrase_is(PhraseTone::exclamation)) {
        position = 0.1;
    } else if (anuc_ends_span()) {
        position = 0.85;
    }
    const double factor = [&] {
        if (inton.phrase_tone_kind == Tone::h) return accent_is(Tone::l) ? 1.0 : 0.8;
        if (inton.break_code > 2) return -0.25;
        if (phrase_is(PhraseTone::exclamation)) return -0.1;
        if (inton.break_code == 2) return -0.2;
        if (nuclear_last) return 0.2;
        return 0.25;
    }();
    insert_f0_target(anchor, position, factor);
}

void weak_accent_points() {
    const bool no_accent = accent_is(Tone::none);
    const int words = no_accent ? words_adjacent(bounds.span_left, bounds.span_right) : 0;
    const bool long_span = no_accent && words > 5;
    double f1 = first_factor(0.5);
    f1 = long_span ? 0.2 * f1 + inton.accent_factor_offset : half_compressed(f1);
    if (long_span) inton.accent_factor_scale = 0.2;
    insert_f0_target(inton.accent_onset, first_point_position(0.1), f1);
    double f2 = chunk_ends_span() ? 0.5 : 1.0;
    f2 = long_span ? 2 * inton.accent_factor_scale * f2 + inton.accent_factor_offset : compressed(f2);
    insert_f0_target(inton.accent_vowel, 0.4, f2);
}

// The phrase goes on after the nuclear accent.
bool followup_test() {
    if (!phrase_is(PhraseTone::continuation)) return false;
    return nuclear_ends_span() ||
           syllable.slide_right(inton.final_syllable_end) == Mark(inton.last_word_start);
}

void final_followup() {
    inton.final_accent_done = false;
    const Mark anchor = nucleus.snap_right(inton.final_syllable_end);
    double position = 0.5;
    if (inton.phrase_tone_kind == Tone::h) {
        position = 0.07;
    } else if (phrase_is(PhraseTone::exclamation)) {
        position = nuclear_ends_span() ? 0.9 : 0.4;
    }
    const double factor = factor_offset_choice();
    inton.accent_factor_offset = factor;
    if (!followup_test()) insert_f0_target(anchor, position, factor);
}

}  // namespace

void no_accent_points() {
    if (inton.final_accent_done) final_followup();
    accent_anchors(inton.last_word_start, inton.primary_syllable_1);
    if (syllable.slide_right(inton.final_syllable_end) != Mark(inton.last_word_start)) {
        const Word last = last_word();
        if (accent_is(Tone::none)) {
            const Word first = span_first_word();
            const bool two_words = first.next() == last && first != last;
            if (two_words && first.is(function_word) && syllable.count(last.left(), last.right()) == 1) {
            } else if (chunk_ends_span() || last.stress() > 0) {
                weak_accent_points();
            }
        } else if (last.stress() > 0) {
            weak_accent_points();
        }
    }
    if (chunk_ends_span()) {
        chunk_end_point();
        boundary_point();
    }
}

void downstep() {
    inton.final_syllable = inton.primary_syllable_2 ? inton.primary_syllable_2 : inton.primary_syllable_1;
    const Mark final_syllable = inton.final_syllable;
    accent_anchors(inton.last_word_start, final_syllable);
    inton.final_nucleus = nucleus.snap_right(final_syllable);
    if (syllable.has(final_syllable) && syllable.after(final_syllable))
        inton.final_syllable_end = syllable.after(final_syllable).right();
    switch (inton.accent_code) {
        case Tone::h: final_h(); break;
        case Tone::l: final_l(); break;
        case Tone::lhs: final_lhs(); break;
        case Tone::lsh: final_lsh(); break;
        case Tone::hls: final_hls(); break;
        case Tone::hsl: final_hsl(); break;
        case Tone::none: break;
    }
    inton.final_accent_done = true;
    if (chunk_ends_span()) {
        chunk_end_point();
        boundary_point();
    }
    inton.nuclear_done = true;
}

}  // namespace tavorin::timing
