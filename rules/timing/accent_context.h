// What the accent rules share: the words and marks of the span that they ask about.
#pragma once

#include "rules/shared/words.h"
#include "rules/timing/intonation.h"

namespace tavorin::timing::accents {

using enum PhoneName;

// The phone passed over after an accented nucleus: the flap of "city" belongs to its accent.
constexpr PhoneSet accent_coda_phone = {F};

inline Word last_word() { return word.after(inton.last_word_start); }
inline Word nuclear_word() { return word.after(inton.nucleus_word); }
inline Word span_first_word() { return word.after(word.snap_right(bounds.span_left)); }
inline Word span_last_word() { return word.before(word.snap_left(bounds.span_right)); }

inline bool is_nuclear(Word w) { return w && w == nuclear_word(); }
inline bool nuclear_ends_span() { return is_nuclear(span_last_word()); }
inline bool nuclear_opens_span() { return is_nuclear(span_first_word()); }
inline bool nuclear_only_word() { return nuclear_opens_span() && nuclear_ends_span(); }

inline bool phone_marks_reach(Mark from, Mark to, Direction side) {
    for (Mark mark = from; mark; mark = runtime::as_mark(mark->link(side, StreamId::phone)))
        if (mark == to) return true;
    return false;
}

// Two marks with only empty intervals of `phone` between them.
inline bool same_point(Mark a, Mark b) {
    if (!a || !b) return false;
    if (a == b) return true;
    if (!phone.has(a) || !phone.has(b)) return false;
    return a < b ? phone_marks_reach(a, b, rightwards) : phone_marks_reach(a, b, leftwards);
}

inline bool chunk_ends_span() { return same_point(bounds.chunk_end, bounds.span_right); }
inline bool final_syllable_ends_span() { return same_point(inton.final_syllable_end, bounds.span_right); }

inline bool named(Syllable s, int stress) { return s && s->name == stress; }

// The syllable that begins at or before the mark, and the one before that.
inline Syllable syllable_holding(Mark mark) { return syllable.after(syllable.snap_left(mark)); }

inline int syllables_between(Mark from, Mark to) { return from && to ? syllable.count(from, to) : 0; }

inline double compressed(double factor) {
    return inton.accent_factor_scale * factor + inton.accent_factor_offset;
}
inline double half_compressed(double factor) {
    return 0.5 * inton.accent_factor_scale * factor + inton.accent_factor_offset;
}

inline bool phrase_is(PhraseTone code) { return inton.phrase_tone_code == code; }
inline bool accent_is(Tone tone) { return inton.accent_code == tone; }

// A vowel directly at the mark, with no transition before it.
inline bool vowel_right_at(Mark mark) { return !phone.mark_after(mark) && phone.after(mark).vowel(); }

// Sets the onset, vowel and coda marks of the accent on the syllable of that word.
void accent_anchors(Mark word_start, Mark syllable_mark);

double factor_offset_choice();
double first_point_position(double position);

}  // namespace tavorin::timing::accents
