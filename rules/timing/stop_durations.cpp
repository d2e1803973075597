// How long the stops last, and their releases. Values are milliseconds.
#include "rules/timing/consonants.h"

namespace tavorin::timing::consonants {

// p: "apt" 30, "lips" 120, "apple" 80.
Length case_p(const Consonant& c) {
    const auto length = [&]() -> double {
        if (c.funct()) return 50;
        if (c.next.is(p)) return 30;
        if (c.next.is_pause()) return 115;
        if (c.prev.nasal() && c.next.is(t) && c.next2.is_pause()) return 30;
        if (!c.right(syllable) && c.next.is(s, t))
            return c.next.is(s) && c.next2.is_pause() ? 120 : c.next.is(t) ? 65 : 90;
        if (c.prev.vowel() && c.right(syllable)) return 80;
        if (c.stress() != 1 && !c.right(word) && c.next.is(t) && c.next.stress() == 1) return 30;
        if (c.stress() == 0 && !c.left(word) && c.prev.is(m) && c.prev.stress() == 1)
            return word.has(c.syllable_after()) ? 60 : 40;
        if (!c.left(syllable) && c.prev.is(m) && c.next.is(S)) return 35;
        if (c.stress() == 0 && c.left(syllable) && c.next.consonant()) return 40;
        return 60;
    }();
    return {length, c.funct() ? 0 : c.next.is(p, b, m) ? 1 : 5};
}

Length case_t(const Consonant& c) {
    const auto length = [&]() -> double {
        if (c.prev.is(s) && c.next.stop() && !c.next.voiced()) return 20;
        if (!c.left(word) && c.prev.fricative() && !c.right(word) && c.next.fricative()) return 25;
        if (c.prev.is(s) && c.next.is(s, n)) return 35;
        if (c.prev.stop() && c.next.is(s)) return 10;
        if (c.next.is(t)) return 30;
        if (c.prev.is(n, G) && !(c.right(word) && c.next.consonant())) return 30;
        if (c.next.is(S)) {
            if (syllable.has(c.cur.left()) && syllable.starting_at(c.cur.left())->name != 0) return 45;
            return c.next2.is_pause() ? 65 : 35;
        }
        if (c.next.is(s) && c.next2.is_pause()) return 95;
        if (c.next.nasal()) return 75;
        if (c.prev.stop() && !c.left_here(word) && c.stress() != 1) return 25;
        if (c.next.vowel()) return 40;
        if (c.stress() != 0) return 60;
        if (c.w && !c.funct()) return 60;
        return 50;
    }();
    return {length, c.next.is(t, d, n) ? 0 : c.next.is(g, k, b, p, S, s) ? 5 : 10};
}

Length case_k(const Consonant& c) {
    const auto length = [&]() -> double {
        if (c.prev.is(G)) return 30;
        if (c.stress() == 1 && c.right(word) && c.next.glide() && c.next.stress() == 0) return 65;
        if (c.prev.nasal() && (c.next.nasal() || c.next.fricative()) && !c.next2.consonant()) return 60;
        if (c.prev.nasal() && !c.right(morph) && c.next.consonant()) return 30;
        if (is_obstruent(c.prev) && !c.right(word)) return 50;
        if (c.next.is(k, g)) return 50;
        if (c.stress() != 0 && c.next.is(s)) return c.next2.is_pause() ? 75 : 50;
        if (!c.right(word) && (c.next.stop() || c.next.fricative()) && c.next2.consonant()) return 40;
        if (c.next.nasal()) return 70;
        if (c.next.stop()) return c.stress() != 1 && !c.next2.is_pause() ? 30 : 60;
        if (c.next.fricative()) return 50;
        if (c.funct()) return 40;
        if (stress_is(c.next, 0) && c.next.right() <= c.syllable_after() &&
            !phone_from(c.syllable_after()).is_pause())
            return 40;
        if (stress_is(c.next, 2)) return 55;
        return 80;
    }();
    return {length, c.next.is(k, g) ? 0 : 10};
}

Length case_b(const Consonant& c) {
    const auto length = [&]() -> double {
        if (c.funct() && c.prev.consonant()) return 50;
        if (c.next.is(f)) return 100;
        if (c.prev.nasal() || (c.prev.is(t, d) && c.prev2.nasal())) return c.stress() != 1 ? 25 : 45;
        if (c.left(word) && c.prev.fricative()) return 80;
        if (c.prev.stop() || c.prev.fricative()) return 50;
        const Mark start = syllable.snap_left(c.cur.left());
        if (boundary_at(start, leftwards, word) && syllable.starting_at(start)->name != 0 &&
            c.w.stress() != 0)
            return 90;
        return 55;
    }();
    return {length, c.next.is(b, p, m) ? 1 : 5};
}

Length case_d(const Consonant& c) {
    const auto length = [&]() -> double {
        if (c.prev.is(l)) return 40;
        if (c.prev.nasal()) return 25;
        if (c.prev.is(d) && c.prev2.nasal()) return c.prev.stress() == 1 && c.stress() == 1 ? 45 : 15;
        if (c.stress() == 0) return 45;
        if (c.funct()) return 45;
        if (c.cur.is(AfterH::yes)) return 35;
        if (c.next.vowel() && c.next.stress() != 1)
            return c.prev && !c.prev.consonant() && c.prev.stress() == 1 ? 25 : 45;
        if (c.prev.stop()) return 45;
        if ((c.next.consonant() && c.next.ends(syllable)) || c.right(syllable)) {
            if (c.next.glide() || c.next.is_pause()) return 60;
            const Mark end = c.cur.right();
            return word.has(end) && word.ending_at(end).stress() == 2 ? 60 : 50;
        }
        if (c.next.is(Z)) return 50;
        return 80;
    }();
    if (c.prev.voiced() && !c.prev.sonorant() && c.next.stop() && !c.next.alveolar()) return {length, 15};
    return {length, c.next.is(t, d, n) ? 1 : 10};
}

Length case_g(const Consonant& c) {
    const auto length = [&]() -> double {
        if (c.prev.stop()) return 55;
        if (c.right(word) && c.next.is(r)) return 40;
        if (c.prev.nasal()) return 25;
        if (c.next.is_pause()) return 70;
        if (c.stress() == 0 || c.funct()) return 50;
        return 70;
    }();
    if (c.next.is(g, k)) return {length, 1};
    return {length, c.next.high() && c.next.tense() && c.next.stress() == 1 ? 25 : 15};
}

// The flap of "city"; "to" is often flapped too, and then has no release.
Length case_flap(const Consonant& c) { return {c.prev.nasal() ? 15.0 : 20.0, c.w.spelled("to") ? 0 : 5}; }

// The glottal stop that ends a function word before a glide is almost nothing.
Length case_glottal(const Consonant& c) {
    if (c.funct()) return {c.right(word) && c.next.glide() ? 1.0 : 60.0};
    return {90};
}

}  // namespace tavorin::timing::consonants
