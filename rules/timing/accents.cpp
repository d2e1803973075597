// Where the points of a phrase's accents go, and how high: the phrase's first point, the accent of each
// chunk's last word, the nuclear accent with the fall or rise after it, and the end of the phrase.
#include <utility>

#include "rules/shared/words.h"
#include "rules/timing/intonation.h"

namespace tavorin::timing {
namespace {

using enum PhoneName;

// The phone passed over after an accented nucleus: the flap of "city" belongs to its accent.
constexpr PhoneSet accent_coda_phone = {F};

Word last_word() { return word.after(inton.last_word_start); }
Word nuclear_word() { return word.after(inton.nucleus_word); }
Word span_first_word() { return word.after(word.snap_right(bounds.span_left)); }
Word span_last_word() { return word.before(word.snap_left(bounds.span_right)); }

bool is_nuclear(Word w) { return w && w == nuclear_word(); }
bool nuclear_ends_span() { return is_nuclear(span_last_word()); }
bool nuclear_opens_span() { return is_nuclear(span_first_word()); }
bool nuclear_only_word() { return nuclear_opens_span() && nuclear_ends_span(); }

bool phone_marks_reach(Mark from, Mark to, Direction side) {
    for (Mark mark = from; mark; mark = runtime::as_mark(mark->link(side, StreamId::phone)))
        if (mark == to) return true;
    return false;
}

// Two marks with only empty intervals of `phone` between them.
bool same_point(Mark a, Mark b) {
    if (!a || !b) return false;
    if (a == b) return true;
    if (!phone.has(a) || !phone.has(b)) return false;
    return a < b ? phone_marks_reach(a, b, rightwards) : phone_marks_reach(a, b, leftwards);
}

bool chunk_ends_span() { return same_point(bounds.chunk_end, bounds.span_right); }
bool final_syllable_ends_span() { return same_point(inton.final_syllable_end, bounds.span_right); }

bool named(Syllable s, int stress) { return s && s->name == stress; }

// The syllable that begins at or before the mark, and the one before that.
Syllable syllable_holding(Mark mark) { return syllable.after(syllable.snap_left(mark)); }

int syllables_between(Mark from, Mark to) { return from && to ? syllable.count(from, to) : 0; }

double compressed(double factor) { return inton.accent_factor_scale * factor + inton.accent_factor_offset; }
double half_compressed(double factor) {
    return 0.5 * inton.accent_factor_scale * factor + inton.accent_factor_offset;
}

bool phrase_is(PhraseTone code) { return inton.phrase_tone_code == code; }
bool accent_is(Tone tone) { return inton.accent_code == tone; }

// A vowel directly at the mark, with no transition before it.
bool vowel_right_at(Mark mark) { return !phone.mark_after(mark) && phone.after(mark).vowel(); }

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
        } else if (words_adjacent(word.snap_right(bounds.span_left), w.right()) <= 3) {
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
