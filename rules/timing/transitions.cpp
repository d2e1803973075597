// How long the formants take from one phone to the next. Each case is told by the phone before the
// transition; its rows are tried in order.
#include "rules/shared/gates.h"
#include "rules/targets/targets.h"
#include "rules/timing/durations.h"

namespace tavorin::timing {
namespace {

using enum PhoneName;

// The phone before the transition, the one after it, and the boundaries between them.
struct Around {
    explicit Around(Phone before) : cur(before), prev(before.prev()), next(before.next()) {}

    // A mark of the stream lies in the transition, at the phone's end, at its start, or after the next phone.
    bool in_transition(StreamId s) const { return cur.ends(s); }
    bool at_end(StreamId s) const { return runtime::mark_in_stream(s, cur.right()); }
    bool at_start(StreamId s) const { return cur.begins(s); }
    bool after_next(StreamId s) const { return next.ends(s); }

    bool syllable_cut() const { return in_transition(syllable); }
    bool word_cut() const { return in_transition(word); }
    int stress() const { return cur.stress(); }

    Phone cur, prev, next;
};

// "F" is alveolar, but a flap has no closure for the formants to point at.
bool alveolar_closure(Phone p) { return p.alveolar() && !p.is(F); }
bool non_vowel_sonorant(Phone p) { return p.sonorant() && !p.vowel(); }

Milliseconds nasal_transition(const Around& t) {
    const Phone &cur = t.cur, &next = t.next;
    if (next.is_pause()) return cur.is(n) ? 80 : cur.is(m) ? 50 : 30;
    if (next.alveolar() && cur.velar()) return 30;
    if (next.stop()) return 4;
    if (next.fricative()) return cur.labial() && next.alveolar() ? 30 : 4;
    if (next.nasal()) return 1;
    if (cur.is(m)) return 30;
    if (cur.is(n) && !t.syllable_cut() && next.is(c, a)) return 50;  // "any", slow into a low back vowel
    if (cur.is(n) && next.is(u)) return 25;                          // "new"
    if (cur.is(n) && !t.syllable_cut() && next.is(o)) return 40;
    if (cur.is(n) && next.is(y)) return 15;
    return 30;
}

Milliseconds fricative_transition(const Around& t) {
    const Phone &cur = t.cur, &next = t.next;
    if (next.is(r))
        return (cur.palatal() && !t.prev.is(Manner::stop & Place::alv)) || cur.interdental() ? 30 : 1;
    if (cur.is(v)) return next.is_pause() ? 40 : next.fricative() || next.stop() ? 1 : 20;
    if (next.nasal()) return 25;
    if (next.stop()) return 1;
    if (cur->place_of_artic == next->place_of_artic) return 1;
    if (!t.word_cut() && (next.stop() || next.fricative())) return 1;
    if (cur.is(s) && next.is(S)) return 35;
    if (next.fricative()) return 20;
    if (cur.is(z)) return 30;
    if (cur.is(s)) return !t.word_cut() && next.is(w) ? 20 : next.is(i) ? 60 : 30;  // "swim", "see"
    if (cur.is(S)) return next.is(o) ? 55 : next.is(e) ? 20 : 30;
    if (next.vowel()) return 40;
    if (cur.is(T)) return !t.word_cut() && next.is(w) ? 20 : next.is_pause() ? 40 : 30;  // "thwart"
    return 30;
}

// The release of a voiceless stop into a vowel is its aspiration.
Milliseconds voiceless_stop_transition(const Around& t) {
    const Phone &cur = t.cur, &next = t.next;
    const bool aspirated = cur.is(Transition::asp);
    if (next.is(n)) return 20;
    if (cur.is(k)) {
        if (!aspirated) return 30;
        if (next.is_pause()) return 80;
        if (t.stress() == 0) return !t.at_start(word) && t.prev.stress() == 1 ? 25 : 40;
        return t.stress() == 2 ? 50 : 70;
    }
    if (cur.is(PhoneName::t)) {
        if (!t.syllable_cut() && next.is(w)) return 50;  // "twin"
        if (aspirated) return next.is_pause() ? 80 : t.stress() == 0 ? 30 : 70;
        return t.word_cut() && next.vowel() ? 20 : 30;
    }
    if (cur.is(p)) {
        if (aspirated) {
            if (next.is_pause()) return 40;
            if (t.at_start(word) && t.stress() == 0) return 40;
            return t.stress() == 0 ? 20 : 50;
        }
        return next.is(R) && next.stress() == 0 ? 40 : 30;
    }
    return 30;
}

Milliseconds stop_transition(const Around& t) {
    const Phone &cur = t.cur, &next = t.next;
    if (next.stop() || next.nasal() || next.fricative()) return 1;
    if (!cur.voiced()) return voiceless_stop_transition(t);
    if (next.front() && (cur.alveolar() || cur.velar())) return 30;
    if (cur.is(b)) {
        if (!t.syllable_cut() && next.is(l, r)) return 10;  // "blue", "bring"
        if (next.is(a, H, U, u)) return 15;
        if (next.is(e)) return 20;
        return next.is_pause() ? 75 : 30;
    }
    if (cur.is(d) && next.is(U)) return 35;
    if (!cur.labial() && !cur.is(F) && next.vowel() && next.stress() != 0) return 50;
    if (cur.is(F)) return 25;
    if (cur.is(d) && next.is_pause()) return t.prev.is(l) ? 40 : 130;  // "old" ends sooner than "bed"
    if (cur.is(g)) return !t.syllable_cut() && next.is(l) ? 10 : next.is_pause() ? 130 : 30;
    return 30;
}

Milliseconds r_transition(const Around& t) {
    const Phone& next = t.next;
    if (next.is_pause()) return 45;
    if (next.is(D)) return 40;
    if (!t.syllable_cut() && next.is(PhoneName::t)) return 50;
    if (next.is(n)) return 15;
    if (next.alveolar() || next.palatal() || next.nasal() || next.stop() || next.fricative()) return 25;
    if (next.is(i, e)) return 65;
    if (next.sonorant() && !next.is(o, c)) return 45;
    return 30;
}

Milliseconds l_transition(const Around& t) {
    const Phone& next = t.next;
    if (next.nasal() || next.stop() || next.fricative()) return 25;
    if (t.at_start(word)) return next.is(i) ? 50 : next.front() ? 40 : 30;
    if (next.is(y)) return 55;
    if (next.is(U, low_back, u, w, o)) return 20;
    if (next.is(c, a)) return 35;
    if (next.sonorant() && !next.is(l, r)) return 65;
    if (next.velar()) return 60;
    return 30;
}

Milliseconds w_transition(const Around& t) {
    const Phone& next = t.next;
    if (!t.syllable_cut() && next.is(n)) return 20;
    if (next.is(e)) return 60;
    if (!t.syllable_cut() && next.is(r)) return 30;
    if (!t.at_start(syllable) && !t.syllable_cut() && t.prev.is(a) && next.is(l)) return 50;  // "owl"
    if (next.consonant() && !next.alveolar() && !next.palatal()) return 15;
    return 40;
}

Milliseconds y_transition(const Around& t) {
    const Phone& next = t.next;
    if (next.front() || next.is(X)) return 50;
    if (!t.syllable_cut() && next.is(l, r)) return 50;
    if (next.is(l)) return 20;
    if (next.is(r)) return 35;
    if (next.sonorant()) return 50;
    if (next.consonant()) return 15;
    return 30;
}

Milliseconds sonorant_transition(const Around& t) {
    if (t.cur.is(r)) return r_transition(t);
    if (t.cur.is(l)) return l_transition(t);
    if (t.cur.is(w)) return w_transition(t);
    if (t.cur.is(y)) return y_transition(t);
    return 30;
}

Milliseconds back_vowel_transition(const Around& t) {
    const Phone &cur = t.cur, &next = t.next;
    if (!t.at_end(syllable) && next.velar()) return 40;
    if (next.is(z) && !cur.low()) return 30;
    if (cur.is(u) && !t.syllable_cut() && next.is(r)) return 40;
    if (cur.is(c) && !t.syllable_cut() && next.is(r)) return 50;
    if (next.is(r)) return 40;
    if (!cur.tense() && t.syllable_cut() && next.is(l)) return 45;
    if (next.is(l, w)) return 30;
    if (!t.syllable_cut() && next.is(y)) return 75;
    if (t.word_cut() && non_vowel_sonorant(next)) return 65;
    if (next.is(D) || (cur.is(u) && alveolar_closure(next))) return 50;
    if (alveolar_closure(next)) return 40;
    if (next.vowel()) return 65;
    if (next.is(p) && !cur.tense()) return 30;
    if (cur.is(c) && next.is(F)) return 28;
    if (next.stop()) return 20;
    return 30;
}

Milliseconds front_vowel_lateral(const Around& t) {
    const Phone& cur = t.cur;
    if (cur.is(A)) return 55;
    if (!cur.tense() && t.syllable_cut()) return 45;
    if (!t.syllable_cut()) return cur.is(E) ? 60 : cur.is(I) ? 80 : 60;
    return 50;
}

Milliseconds front_vowel_transition(const Around& t) {
    const Phone &cur = t.cur, &next = t.next;
    if (next.is(G)) return 35;
    if (next.nasal()) return 20;
    if (next.is(z) && cur.is(i)) return 25;
    if (next.is(z)) return 15;
    if (next.is(k) && !t.at_end(syllable) && cur.is(A)) return 40;
    if (next.stop() || next.fricative()) return 25;
    if (next.is(g) && !cur.tense()) return 45;
    if (alveolar_closure(next)) return 40;
    if (t.word_cut() && next.is(r) && cur.tense()) return 45;
    if (next.is(r)) return 65;
    if (next.is(w) && cur.tense()) return 30;
    if (next.is(w)) return 85;
    if (next.is(l)) return front_vowel_lateral(t);
    if (t.word_cut() && non_vowel_sonorant(next)) return 65;
    if (next.vowel() && next.stress() == 0) return 30;
    if (next.vowel()) return 65;
    return 30;
}

Milliseconds central_vowel_transition(const Around& t) {
    const Phone &cur = t.cur, &next = t.next;
    const bool schwa = cur.is(x, X);
    if (cur.is(x) && next.is(l) && t.after_next(syllable)) return 75;  // the syllabic l of "bottle"
    if (schwa && t.syllable_cut() && (next.stop() || next.nasal())) return 15;
    if (schwa && !t.syllable_cut() && (next.stop() || next.nasal() || next.fricative())) return 18;
    if (next.is(g) && !cur.tense()) return 45;
    if (next.is(D) || (cur.is(a) && alveolar_closure(next))) return 50;
    if (alveolar_closure(next)) return 40;
    if (cur.is(a) && !t.syllable_cut() && next.is(w)) return 50;
    if (next.is(w)) return 30;
    if (next.is(r)) return 30;
    if (!cur.tense() && t.syllable_cut() && next.is(l)) return 45;
    if (cur.is(R) && next.is(l)) return 80;
    if (next.is(l)) return 30;
    if (t.word_cut() && non_vowel_sonorant(next)) return 65;
    if (!t.syllable_cut() && next.is(y)) return 75;
    if (next.vowel()) return 65;
    if (next.is(p)) return 30;
    if (next.stop()) return 20;
    return 30;
}

Milliseconds vowel_transition(const Around& t) {
    const Phone& next = t.next;
    if (next.is(glottal_stop)) return 50;
    if (next.stop() && next.is(AfterGlot::yes)) return 50;
    if (next.is(v)) return 25;
    if (t.in_transition(sentence) && next.is_pause()) return 60;
    if (next.is(x) && next.off_glide()) return 80;
    if (t.cur.back()) return back_vowel_transition(t);
    if (t.cur.front()) return front_vowel_transition(t);
    if (t.cur.central()) return central_vowel_transition(t);
    return 30;
}

}  // namespace

Rule transition_rules(Phone before, Out<Milliseconds> length) {
    gate(targets::mark_transition, before);
    const Around t(before);
    if (t.next.is(AfterH::yes)) {
        length = default_transition_dur(t.next);
    } else if (before.vowel()) {
        length = vowel_transition(t);
    } else if (before.nasal()) {
        length = nasal_transition(t);
    } else if (before.fricative()) {
        length = fricative_transition(t);
    } else if (before.stop()) {
        length = stop_transition(t);
    } else if (before.sonorant()) {
        length = sonorant_transition(t);
    } else if (before.is(glottal_stop)) {
        length = 1;
    } else if (before.is_pause()) {
        length = t.next.is_pause() ? 0 : 1;
    } else {
        length = 30;
    }
    return ok;
}

}  // namespace tavorin::timing
