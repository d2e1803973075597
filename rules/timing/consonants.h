// What the consonant duration cases share: the consonant in hand, with its neighbours and its word.
#pragma once

#include "rules/shared/words.h"
#include "rules/timing/durations.h"

namespace tavorin::timing::consonants {

using enum PhoneName;

struct Length {
    double ms;
    Milliseconds second_part = 0;
};

// The consonant being timed, its neighbours, and its word.
struct Consonant {
    explicit Consonant(Phone timed)
        : cur(timed),
          prev(cur.prev()),
          prev2(prev.prev()),
          next(cur.next()),
          next2(next.next()),
          next3(next2.next()),
          w(word.around(cur)) {}

    bool funct() const { return w.is(function_word); }
    int stress() const { return cur.stress(); }

    // A boundary of the stream at the consonant's start or end.
    bool left(StreamId s) const { return cur.begins(s); }
    bool right(StreamId s) const { return cur.ends(s); }
    // Looking rightwards from the left mark: only that mark itself can be one.
    bool left_here(StreamId s) const { return runtime::mark_in_stream(s, cur.left()); }

    // The syllable mark and the word mark at or after the right mark.
    Mark syllable_after() const { return syllable.snap_right(cur.right()); }
    Mark word_after() const { return word.snap_right(cur.right()); }

    Phone cur, prev, prev2, next, next2, next3;
    Word w;
};

inline bool is_obstruent(Phone p) { return p.stop() || p.fricative() || p.nasal(); }
inline bool stress_is(Phone p, int level) { return p && p.stress() == level; }
inline bool vowel_of_stress(Phone p, int level) { return p.vowel() && p.stress() == level; }
inline bool vowel_unstressed_as(Phone p, int not_level) { return p.vowel() && p.stress() != not_level; }

// The cases, one a consonant. Each gives the length and the release.
Length case_p(const Consonant& c);
Length case_t(const Consonant& c);
Length case_k(const Consonant& c);
Length case_b(const Consonant& c);
Length case_d(const Consonant& c);
Length case_g(const Consonant& c);
Length case_flap(const Consonant& c);
Length case_glottal(const Consonant& c);
Length case_f(const Consonant& c);
Length case_v(const Consonant& c);
Length case_s(const Consonant& c);
Length case_z(const Consonant& c);
Length case_sh(const Consonant& c);
Length case_zh(const Consonant& c);
Length case_th(const Consonant& c);
Length case_dh(const Consonant& c);
Length case_velar_fricative(const Consonant& c);
Length case_n(const Consonant& c);
Length case_m(const Consonant& c);
Length case_ng(const Consonant& c);
Length case_w(const Consonant& c);
Length case_y(const Consonant& c);
Length case_l(const Consonant& c);
Length case_r(const Consonant& c);

}  // namespace tavorin::timing::consonants
