// Where the points of a chunk's accents go, and how high: the phrase's first point and the accent of each
// chunk's last word.
#include <utility>

#include "rules/timing/accent_context.h"

namespace tavorin::timing {
namespace accents {

// Anchors

void accent_anchors(Mark word_start, Mark syllable_mark) {
    const Mark vowel = nucleus.snap_right(syllable_mark);
    if (vowel && phone.has(vowel)) {
        inton.accent_vowel = vowel;
        const Phone before = phone.before(vowel);
        inton.accent_onset = !before || before.is_pause() ? vowel : before.left();

        Mark coda = nucleus.after(vowel).right();
        if (coda && phone.has(coda)) {
            if (!boundary_at(coda, rightwards, StreamId::word) && phone.after(coda).nasal())
                coda = phone.after(coda).right();
            if (phone.after(coda).is(accent_coda_phone)) coda = phone.after(coda).right();
            if (const Mark further = phone.mark_after(coda)) coda = further;
            inton.accent_coda = coda;
        }
    }
    const Mark just_before = phone.mark_before(inton.accent_vowel);
    if (just_before && phone.after(inton.accent_vowel).is(AfterH::yes)) inton.accent_onset = just_before;

    if (!word_start || word_start != Mark(inton.nucleus_word) || !inton.accent_onset) return;
    // A consonant and a glide in one onset: "quick", "twice".
    Mark at = inton.accent_onset, leftmost_syllable;
    for (Mark m = at; m; m = phone.mark_before(m))
        if (syllable.has(m)) leftmost_syllable = m;
    if (leftmost_syllable) {
        at = phone.mark_before(leftmost_syllable);
        if (!at) return;
    }
    const Phone consonant = phone.before(at), glide = phone.after(at);
    if (consonant.consonant() && glide.glide()) inton.accent_onset = consonant.left();
}

// Shared choices

double factor_offset_choice() {
    if (inton.phrase_tone_kind == Tone::h) return 0.7;
    if (inton.break_code > 2) return -0.25;
    if (phrase_is(PhraseTone::exclamation) && nuclear_word() && !nuclear_ends_span()) return 0.45;
    if (inton.break_code == 2)
        return syllables_between(inton.nucleus_word, bounds.span_right) >= 4 ? 0.35 : 0.1;
    return 0.25;
}

double first_point_position(double position) {
    if (same_point(inton.final_nucleus, inton.accent_onset)) return 0.02;
    if (vowel_right_at(inton.accent_onset)) return 0.5;
    return position;
}

namespace {

// An emphatic word before the nuclear one peaks later, or earlier in a question.
double emphasis_shift(double position) {
    const Word w = last_word();
    if (w.stress() <= 2 || !inton.nucleus_word || Mark(inton.nucleus_word) < w.right()) return position;
    return inton_phr.after(bounds.span_left).is(PhraseType::question) ? position - 0.2 : position + 0.2;
}

// The syllable before the accented one has primary stress, in a word that is stressed.
bool primary_just_before() {
    const Syllable before = syllable.before(syllable.snap_left(inton.accent_vowel));
    const Word previous = word.before(inton.last_word_start);
    return named(before, 1) && previous && previous.stress() != 0;
}

AccValu accent_of_word_before_vowel() { return word.before(word.snap_left(inton.accent_vowel))->acc_valu; }

// The point after an accent, at the start of what follows its vowel.
void trailing_point(double position, double factor) {
    const Mark coda = inton.accent_coda;
    if (!coda || !phone.has(coda) || !phone.after(coda) || bounds.chunk_end < phone.after(coda).right())
        return;
    if (phrase_is(PhraseTone::question) && accent_is(Tone::l)) {
        for (Word w = last_word().next(); w; w = w.next()) {
            if (is_nuclear(w)) return;
            if (w.stress() != 0) break;
        }
    }
    const Syllable holding = syllable_holding(coda);
    if (phrase_is(PhraseTone::exclamation) && same_point(holding.right(), inton.nucleus_word) &&
        named(holding.next(), 1))
        return;
    if (chunk_ends_span() &&
        same_point(nucleus.after(nucleus.snap_right(coda)).right(), nucleus.snap_left(bounds.span_right)))
        return;
    const Syllable after_accent = syllable_holding(inton.accent_vowel).next();
    if (!(after_accent && !named(after_accent, 1))) {
        const Word following = last_word().next();
        if (!following || following.stress() != 0) return;
    }
    insert_f0_target(coda, position, inton.nuclear_done ? inton.accent_factor_offset : factor);
}

// The accents of a chunk's last word

void accent_h() {
    double p1 = 0.2, f1 = 0.5, p2 = 0.75, f2 = 1.0;
    if (primary_just_before()) {
        p1 = vowel_right_at(inton.accent_onset) ? 0.99 : 0.5;
        if (accent_of_word_before_vowel() == AccValu::h) f1 = 0.75;
    } else if (inton_phr.has(inton.accent_onset)) {
        p1 = 0.05;
        f1 = 0.8;
    }
    p1 = emphasis_shift(p1);
    if (inton.nuclear_done) f1 = half_compressed(f1);
    insert_f0_target(inton.accent_onset, p1, f1);

    if (std::exchange(inton.accent_first, false)) {
        const Word w = last_word();
        if (phrase_is(PhraseTone::exclamation)) {
            f2 = 1.5;
            p2 = 0.9;
        } else if (phrase_is(PhraseTone::question) || accent_is(Tone::none) ||
                   w.is(Category::conj, Category::wh) || is_nuclear(w.next())) {
        } else if (w.is(Category::verb)) {
            f2 = 1.15;
        } else if (const int place = words_adjacent(word.snap_right(bounds.span_left), w.right());
                   place > 0 && place <= 3) {
            f2 = 1.3;  // an accent early in the phrase stands out
        }
    }
    if (inton.nuclear_done) f2 = compressed(f2);
    if (last_word().stress() > 2) f2 *= 1.2;
    insert_f0_target(inton.accent_vowel, p2, f2);
    trailing_point(0.8, 0.5);
}

// The low accents, and the high one that falls after its vowel.
void low_accent(AccValu kind) {
    const bool falling = kind == AccValu::hsl;
    double p1 = 0.2, f1 = 0.5, p2 = 0.75, f2 = falling ? 1.0 : 0;
    if (primary_just_before()) {
        p1 = phone.after(inton.accent_onset).vowel() ? 0.99 : 0.5;
        const AccValu before = accent_of_word_before_vowel();
        if (!falling && before == AccValu::l) f1 = 0.25;
        if (falling && before == AccValu::h) f1 = 0.75;
    } else if (sentence.has(inton.accent_onset)) {
        p1 = 0.1;
        f1 = falling ? 0.8 : 0.2;
    }
    p1 = emphasis_shift(p1);
    if (inton.nuclear_done) f1 = falling ? half_compressed(f1) : compressed(f1);
    insert_f0_target(inton.accent_onset, p1, f1);
    if (falling && std::exchange(inton.accent_first, false)) {
        if (phrase_is(PhraseTone::exclamation)) {
            f2 = 1.5;
            p2 = 0.9;
        } else if (!phrase_is(PhraseTone::question)) {
            f2 = 1.3;
        }
    }
    if (inton.nuclear_done) f2 = compressed(f2);
    insert_f0_target(inton.accent_vowel, p2, f2);
    trailing_point(0.8, kind == AccValu::l ? 0.5 : kind == AccValu::lsh ? 0.85 : 0);
}

// A rise from low onto the vowel.
void accent_lhs() {
    double f1 = 0, p2 = 0.75, f2 = 1.0;
    if (inton.nuclear_done) f1 = compressed(f1);
    insert_f0_target(inton.accent_onset, 0.6, f1);
    if (std::exchange(inton.accent_first, false)) {
        if (phrase_is(PhraseTone::exclamation)) {
            f2 = 1.5;
            p2 = 0.9;
        } else if (!phrase_is(PhraseTone::question)) {
            f2 = 1.3;
        }
    }
    insert_f0_target(inton.accent_vowel, p2, f2);
    trailing_point(0.8, 0.5);
}

// A fall from high onto the vowel.
void accent_hls() {
    double f1 = 1.0, f2 = 0;
    if (inton.nuclear_done) {
        f1 = compressed(f1);
        f2 = compressed(f2);
    }
    insert_f0_target(inton.accent_onset, emphasis_shift(0.3), f1);
    insert_f0_target(inton.accent_vowel, 0.75, f2);
    trailing_point(0.8, 0.5);
}

void accent_kind(Mark word_start) {
    const Word w = word.after(word_start);
    if (!w) return;
    switch (w->acc_valu) {
        case AccValu::h: return accent_h();
        case AccValu::l:
        case AccValu::lsh:
        case AccValu::hsl: return low_accent(w->acc_valu);
        case AccValu::lhs: return accent_lhs();
        case AccValu::hls: return accent_hls();
        case AccValu::undefined: return;
    }
}
// The span's first primary stress is its third syllable or later: "Unfortunately, ..."
bool late_first_primary() {
    const Syllable first = syllable.after(syllable.snap_right(bounds.span_left));
    if (named(first, 1) || named(first.next(), 1)) return false;
    for (Syllable s = first.next().next(); s && !(Mark(bounds.span_right) < s.right()); s = s.next())
        if (named(s, 1)) return true;
    return false;
}

bool opens_sentence(Mark mark) {
    return sentence.has(mark) || boundary_at(mark, leftwards, StreamId::sentence);
}
}  // namespace
}  // namespace accents

using namespace accents;

void prenuclear_points() {
    if (accent_is(Tone::none)) {
        inton.accent_factor_offset = factor_offset_choice();
        insert_f0_target(bounds.span_left, 0.05, compressed(0.7));
    } else if (span_first_word().stress() == 0) {
        insert_f0_target(bounds.span_left, 0.05, 0.7);
    } else if (!opens_sentence(bounds.span_left) && late_first_primary()) {
        insert_f0_target(nucleus.snap_right(bounds.span_left), 0.05, 0.7);
    }
}

void nuclear_accent_points() {
    if (last_word().stress() == 0) return;
    accent_anchors(inton.last_word_start, inton.primary_syllable_1);
    accent_kind(inton.last_word_start);
    if (!inton.primary_syllable_2) return;
    accent_anchors(inton.last_word_start, inton.primary_syllable_2);
    accent_h();
}

}  // namespace tavorin::timing
