// The phones around the one whose targets are being set, and the unit edges the target rules test.
#pragma once

#include "rules/notation/notation.h"

namespace tavorin::targets {

struct Around {
    explicit Around(Phone p)
        : cur(p),
          prev(p.prev()),
          prev2(prev.prev()),
          prev3(prev2.prev()),
          next(p.next()),
          next2(next.next()),
          next3(next2.next()) {}

    Phone cur, prev, prev2, prev3, next, next2, next3;
};

// Neither front nor back: the central vowels, and phones without backness such as the pause.
inline bool centre(Phone p) { return p && !p.front() && !p.back(); }

// A consonant, or the off-glide of a diphthong.
inline bool con_or_glide(Phone p) { return p.consonant() || p.off_glide(); }

inline bool high_tense(Phone p) { return p.high() && p.tense(); }

inline bool voiceless(Phone p) { return p && !p.voiced(); }

// The word that the phone lies in.
inline Word word_of(Phone p) { return word.around(p.left()); }

// An unstressed phone, or one in a function word.
inline bool reduced(Phone p) { return p.stress() == 0 || word_of(p).is(Function::funct); }

}  // namespace tavorin::targets
