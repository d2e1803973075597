// How long the nasals, liquids and glides last outside a nucleus. Values are milliseconds.
#include "rules/timing/consonants.h"

namespace tavorin::timing::consonants {

namespace {

// Before a voiced obstruent that ends the phrase: "mend", "pens".
bool ends_in_voiced_coda(const Consonant& c) {
    if (c.next.is_pause()) return true;
    const auto voiced = [](Phone p, bool stop) { return p.voiced() && (stop ? p.stop() : p.fricative()); };
    if ((voiced(c.next, false) || voiced(c.next, true)) && c.next2.is_pause()) return true;
    return voiced(c.next, true) && voiced(c.next2, false) && c.next3.is_pause();
}

Length n_in_function_word(const Consonant& c) {
    if (inton_phr.has(c.cur.right())) return {75};
    if (c.prev.vowel() && c.prev.stress() != 0 && vowel_unstressed_as(c.next, 1)) return {20};
    if (vowel_of_stress(c.next, 0)) return {40};
    if (c.right(word) && c.next.is(D) && word.after(c.word_after()).is(function_word))
        return {45, 5};  // "in the"
    return {50};
}

// Consonants, then a pause.
bool before_pause(Phone p) {
    while (p.consonant()) p = p.next();
    return p.is_pause();
}

// Fricatives follow, and one of them ends the word: "elves".
bool fricatives_to_word_end(Phone p) {
    for (p = p.next(); p.fricative(); p = p.next())
        if (p.ends(word)) return true;
    return false;
}

}  // namespace

Length case_n(const Consonant& c) {
    if (c.funct()) return n_in_function_word(c);
    if (c.prev.is(x, X) && c.right(word)) {
        if (c.next.is(d)) return {100};
        if (!c.next.is_pause() && c.next.vowel()) return {45};
        if (c.stress() == 0 && !c.next.is_pause()) return {45};
        return {90};
    }
    if (!c.left(syllable) && c.prev.is(x, X)) {
        if (c.prev2.is(m)) return {50};
        if (c.next.consonant() && !c.next.ends(syllable) &&
            (!c.next2.is_pause() || (c.next2.consonant() && !c.next3.is_pause())))
            return {50};
        return {90};
    }
    if (c.prev.vowel() && !c.right(word) && vowel_unstressed_as(c.next, 1)) {
        if (c.prev.stress() == 1 && c.left_here(syllable)) return {10};
        const Mark start = c.cur.left();
        if (syllable.has(start) && syllable.ending_at(start)->name == 2 &&
            syllable.starting_at(start).ends(word))
            return {10};
        return {30};
    }
    if (c.right(word) && !c.next.is_pause() && c.next.vowel()) return {45};
    if (c.left(syllable) && c.prev.consonant() && !phone_from(c.syllable_after()).is_pause()) return {50};
    if (c.stress() == 1 && ends_in_voiced_coda(c)) return {100};
    if (c.next.is(f)) return {c.stress() != 1 ? 45.0 : 70.0};
    if (c.next.is(glottal_stop)) return {45};
    if (c.next.is(n)) return {30};
    if (c.prev.low() && !c.right(syllable) && c.next.is(t)) return {40};
    if (c.next.is(s)) return {!c.right(word) && !c.next2.is_pause() ? 35.0 : 70.0};
    if (!c.right(word) && (c.next.stop() || c.next.fricative()) && !c.next.voiced() &&
        word.before(c.word_after()).stress() != 2)
        return {50};
    if (!c.left(syllable) && c.prev.is(y, w) && c.prev2.vowel())
        return {c.right(syllable) && c.next.consonant() ? 50.0 : 60.0};
    if (!c.right(syllable) && c.next.is(d)) {
        if (c.prev.vowel() && c.prev.low()) return {40};
        if (c.prev.vowel() && !c.prev.tense() && c.prev.stress() != 0 && c.next2.consonant()) return {70};
        if (c.next2 && !c.next2.consonant()) return {70};
        return {50};
    }
    if (!c.left(syllable) && c.prev.is(s)) return {50};
    if (c.right(syllable) && !c.right(word) && c.next.stop())
        return {c.stress() != 1 && c.next.stress() != 1 ? 30.0 : 55.0};
    if (c.prev.is(A) && !c.right(word) && c.next.is(z) && !c.next.ends(word) && c.next2) return {60};
    return {70};
}

Length case_m(const Consonant& c) {
    if (c.next.is_pause()) return {c.funct() || c.stress() != 1 ? 75.0 : 100.0};
    if (!c.left(syllable) && c.prev.is(s)) return {30};
    if (c.left(sentence)) return {50};
    if (c.left_here(word)) return {c.prev.vowel() && c.stress() == 1 ? 80.0 : 45.0};
    if (c.stress() == 0 || stress_is(c.next, 0) || c.funct()) {
        if (before_pause(c.next)) return {70};
        if (c.right(word)) return {c.next.consonant() ? 60.0 : 70.0};
        return {40};
    }
    if (c.prev.nasal()) return {45};
    if (c.prev.consonant() && !c.prev.sonorant()) return {60};
    if (!c.right(word) && c.next.is(m)) return {20};
    if (c.prev.vowel() && !c.prev.tense() && c.next.is(p)) return {60};
    if (c.stress() == 1) {
        if (c.right(syllable) && !c.right(word)) return {60};
        if (!c.right(syllable)) return {phone_from(c.syllable_after()).is_pause() ? 80.0 : 60.0};
    }
    if (!c.right(syllable) && (c.next.stop() || c.next.fricative()))
        return {c.next2.is_pause() ? 70.0 : 40.0};
    if (c.next.is(n)) return {55};
    return {90};
}

Length case_ng(const Consonant& c) {
    if (c.next.is_pause() || (c.next.consonant() && c.next2.is_pause())) {
        const double length = c.stress() != 1 ? 85 : 120;
        return {c.next.consonant() ? length - 20 : length};
    }
    if (!c.right(syllable) && c.next.velar() && c.next.stop()) return {55};
    if (c.stress() != 1) return {c.right(word) && c.next.vowel() ? 40.0 : 60.0};
    if (c.next.consonant() && !c.next.sonorant())
        return {!c.right(word) || (c.prev.vowel() && c.prev.low()) ? 60.0 : 75.0};
    return {70};
}

Length case_w(const Consonant& c) {
    if (c.funct()) {
        if (c.left(word) && c.prev.is(s)) return {10};
        return {c.left(word) && c.prev.vowel() ? 40.0 : 25.0};
    }
    if (!c.left(syllable) && c.prev.stop() && !c.prev.voiced()) return {20};  // "quick", "twin"
    if (c.prev.is(s)) return {25};
    if (!c.left(word) && c.prev.is(T)) return {20};
    if (c.stress() == 0) return {10};
    return {50};
}

Length case_y(const Consonant& c) {
    if (c.funct()) return {25};
    if (!c.left(syllable) && is_obstruent(c.prev)) return {10};
    if (c.prev.is(Transition::asp)) return {10};
    if (!c.cur.sonorant() && c.stress() == 0) return {10};
    if (c.prev && !c.prev.is_pause() && c.next.is(u)) return {20};  // "cute"
    if (c.left(morph) && (c.prev.stop() || c.prev.fricative())) return {10};
    return {50};
}

Length case_l(const Consonant& c) {
    if (c.prev && !c.prev.is(l) && c.left_here(word))
        return {(c.prev.consonant() && !c.prev.sonorant()) || c.prev.is_pause() ? 50.0 : 80.0};
    if (c.prev.is(n)) return {20};
    if (!c.left(word) && ((c.prev.consonant() && !c.prev.voiced()) || (c.prev.voiced() && c.prev.stop())))
        return {20};
    if (c.left(syllable) && c.prev && !c.prev.tense() && !c.prev.is(y)) return {25};
    if (fricatives_to_word_end(c.cur)) return {90};
    return {40};
}

Length case_r(const Consonant& c) {
    if (c.prev.is(m, b)) return {30};
    if (!c.left(word) && (c.prev.stop() || c.prev.fricative())) return {c.next.is_pause() ? 20.0 : 10.0};
    if (c.stress() == 0 || c.funct()) return {40};
    return {50};
}

}  // namespace tavorin::timing::consonants
