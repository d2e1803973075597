// How long each consonant lasts, and the release that some have after it: one case a consonant, its
// rows tried in order. Values are milliseconds.
#include "rules/shared/words.h"
#include "rules/timing/durations.h"

namespace tavorin::timing {
namespace {

using enum PhoneName;

// A consonant that no case knows. Only phones that pronunciation should never leave here can be one.
constexpr Milliseconds unlisted_consonant_ms = 80;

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

bool is_obstruent(Phone p) { return p.stop() || p.fricative() || p.nasal(); }
bool stress_is(Phone p, int level) { return p && p.stress() == level; }
bool vowel_of_stress(Phone p, int level) { return p.vowel() && p.stress() == level; }
bool vowel_unstressed_as(Phone p, int not_level) { return p.vowel() && p.stress() != not_level; }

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

Length case_f(const Consonant& c) {
    if (c.prev.is(s)) return {60};
    if (!c.next.is_pause() && (c.stress() == 0 || c.funct())) {
        if (!c.right(word) && c.next.is(x, X)) return {70};
        if (c.prev.consonant() && !c.prev.sonorant()) return {70};
        return {100};
    }
    if (c.prev.fricative()) return {80};
    if (c.prev.stop()) return {110};
    if (!c.right(word) && (c.next.stop() || c.next.fricative()) && !c.next2.is_pause()) return {70};
    if (c.left(syllable) && c.next.is(r)) return {c.stress() != 0 ? 120.0 : 100.0};  // "free"
    if (c.right(word) && c.next.stop()) return {100};
    if (stress_is(c.next, 0)) return {100};
    if (c.next.is_pause()) return {150};
    return {110};
}

Length case_v(const Consonant& c) {
    if (c.funct() || c.stress() == 0) {
        if (!c.right(word) && !phone_from(c.word_after()).is_pause()) return {40};
        if (c.right(word) && c.next.is(D)) return {30};  // "of the"
        if (c.next.is_pause()) return {100};
        return {50};
    }
    if (c.next.is_pause()) return {150};
    if (c.right(word)) return {60};
    if (c.next.fricative() && c.next.ends(word)) return {60};
    if (c.prev.stop() && !c.prev.voiced()) return {70};
    if (is_obstruent(c.prev) || is_obstruent(c.next)) return {50};
    return {80};
}

Length s_before_t(const Consonant& c) {
    if (c.left(word)) return {100};
    const bool inside = !c.right(word) && !c.next.ends(word) && c.next2.is(s);
    if (inside && c.next3.is_pause()) return {110};  // "tests"
    if (inside && c.next3 && !c.next3.is_pause()) return {55};
    if (c.next2.is_pause()) return {150};
    return {80};
}

Length case_s(const Consonant& c) {
    if (c.funct() && word.after(c.word_after()).is(function_word) && c.right(word) && c.next.vowel())
        return {55};
    if (c.funct() && !c.next.is_pause()) return {c.next.is(s) ? 60.0 : 80.0};
    if (c.next.is(s)) return {c.stress() == 0 || c.prev.consonant() ? 70.0 : 90.0};
    if (!c.left(syllable) && c.prev.alveolar() && !c.right(syllable) && c.next.alveolar()) return {80};
    if (!c.left(word) && c.prev.is(t)) {
        if (!c.prev.begins(word) && c.prev2.is(s)) return {c.next.is_pause() ? 110.0 : 55.0};
        return {c.next.is_pause() ? 130.0 : 80.0};
    }
    if (c.prev.is(k)) {
        if (c.next.is_pause()) return {125};
        return {c.left(word) && vowel_of_stress(c.next, 1) ? 125.0 : 75.0};
    }
    if (is_obstruent(c.prev)) {
        if (c.next.is_pause()) return {c.prev.fricative() || c.prev.stop() ? 130.0 : 150.0};
        if (c.stress() == 1 && c.left(syllable) && !c.right(word) && c.next.is(l)) return {120};
        if (c.stress() == 1 && c.left(syllable) && !c.left(word) && !c.right(word) && !c.next.consonant())
            return {100};
        return {80};
    }
    if (c.next.fricative()) return {85};
    if (vowel_of_stress(c.next, 0)) return {100};
    if (c.next.is(t)) return s_before_t(c);
    if (c.next.is(k) && c.next2.is_pause()) return {140};
    if (c.next.stop() && !c.next.voiced() && !c.next2.is_pause()) return {c.left(syllable) ? 90.0 : 60.0};
    if (c.next.is_pause()) return {180};
    if (c.right(word)) return {80};
    if (!c.right(syllable) && c.next.is(w)) return {100};
    if (!c.left(word) && c.prev.vowel() && vowel_of_stress(c.next, 2)) return {100};
    if (c.stress() == 0) return {100};
    if (word.has(c.cur.left()) && word.starting_at(c.cur.left()).stress() == 0) return {110};
    return {140};
}

Length case_z(const Consonant& c) {
    if (c.funct() && !c.next.is_pause()) return {45};
    if (c.left(word)) return {130};
    if (c.next.is_pause()) return {c.prev.is(r, R) || (c.prev.is(n) && c.prev.stress() == 1) ? 150.0 : 110.0};
    if (c.right(word)) {
        if ((c.prev.sonorant() || c.prev.nasal()) && c.next.consonant() && c.next2 && !c.next2.consonant())
            return {50};
        if (c.prev.nasal() && c.next.vowel()) return {50};
        if (c.prev.consonant() && c.next.consonant()) return {45};
        if (c.prev.consonant() && (c.next.vowel() || c.next.glide())) return {70};
        return {85};
    }
    if (stress_is(c.next, 0)) return {75};
    if (c.stress() == 0) return {85};
    if (c.next.is(z, S)) return {50};
    if (c.prev.nasal() && (c.next.fricative() || c.next.is(l))) return {60};
    if (c.next.fricative()) return {115};
    if (c.next.stop()) return {85};
    if (!c.left(syllable) && c.prev.is(d)) return {80};
    return {100};
}

double sh_after_t(const Consonant& c) {
    if (c.prev2.is(s) && c.prev2.begins(syllable) && c.next.is(r)) return 30;  // "str" said with "S"
    if (c.funct()) return 30;
    if (c.next.is(y)) return 110;
    if (c.next.is_pause()) return 130;
    if (c.prev.begins(syllable)) return c.next.is(u) ? 95 : c.next.low() ? 80 : 90;
    if (c.right(syllable)) return 80;
    return 60;
}

Length case_sh(const Consonant& c) {
    const auto length = [&]() -> double {
        if (!c.left(syllable) && c.prev.is(t)) return sh_after_t(c);
        if (c.next.is_pause()) return c.stress() == 0 ? 150 : 180;
        if (word.has(c.cur.left()) && c.left(word) && word.after(c.cur.left()).is(function_word)) return 80;
        if (c.next.fricative()) return 90;
        if (c.prev.nasal()) return 100;
        if (c.right(word)) return 110;
        if (c.next.stop() || c.next.nasal()) return 110;
        if (c.stress() == 0) return 100;
        if (stress_is(c.next, 0)) return 125;
        if (!c.left(word) && c.prev.consonant()) return 130;
        return 150;
    }();
    return {c.prev.fricative() ? length * 0.66 : length};
}

Length case_zh(const Consonant& c) {
    if (c.prev.is(d)) return {c.next.is_pause() ? 100.0 : 50.0};
    return {c.next.is_pause() ? 100.0 : 80.0};
}

Length case_th(const Consonant& c) {
    const auto length = [&]() -> double {
        if (c.funct()) {
            const Word following = word.after(c.word_after());
            if (c.right(word) && following.is(function_word) && c.next.vowel() && !c.next.is(AfterH::yes))
                return 30;
            if (c.right(word) && (c.next.glide() || (c.next.nasal() && c.next.stress() != 0))) return 90;
            if (phone_from(c.syllable_after()).is_pause()) return 90;
            return 60;
        }
        if (is_obstruent(c.prev)) return !c.right(word) && c.next.is(s) ? 35 : 70;
        if (c.next.fricative() || c.next.stop()) return 70;
        if (c.next.is(w)) return 100;
        if (c.stress() == 1 && c.next.is_pause()) return 150;
        return 80;
    }();
    return {length, c.funct() ? 10 : 20};
}

// Whether the left mark, over marks only, reaches the start of the utterance.
bool opens_utterance(Phone p) {
    for (Mark mark = p.left(); mark; mark = runtime::as_mark(mark->link(leftwards, StreamId::phone)))
        if (mark == input_ptr) return true;
    return false;
}

Length case_dh(const Consonant& c) {
    if (c.prev.is_pause() || opens_utterance(c.cur)) return {15};
    if (c.stress() == 0 || c.funct()) {
        if (c.left(word) && c.prev.consonant() && c.w.prev().is(function_word)) return {25};
        return {c.right(word) ? 25.0 : 50.0};
    }
    if (c.next.is_pause()) return {120};
    return {c.right(word) ? 70.0 : 50.0};
}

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

// Consonants, then a pause.
bool before_pause(Phone p) {
    while (p.consonant()) p = p.next();
    return p.is_pause();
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

// The glottal stop that ends a function word before a glide is almost nothing.
Length case_glottal(const Consonant& c) {
    if (c.funct()) return {c.right(word) && c.next.glide() ? 1.0 : 60.0};
    return {90};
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

// Fricatives follow, and one of them ends the word: "elves".
bool fricatives_to_word_end(Phone p) {
    for (p = p.next(); p.fricative(); p = p.next())
        if (p.ends(word)) return true;
    return false;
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

Length case_velar_fricative(const Consonant& c) {
    if (c.next.is_pause()) return {200};
    return {c.prev.consonant() || c.next.consonant() ? 80.0 : 110.0};
}

using Case = Length (*)(const Consonant&);

struct Dispatch {
    PhoneName name;
    Case timed;
};

// Timed wherever they stand.
constexpr Dispatch every_consonant[] = {
    {p, case_p},
    {t, case_t},
    {k, case_k},
    {b, case_b},
    {d, case_d},
    {g, case_g},
    {F, case_flap},
    {f, case_f},
    {v, case_v},
    {s, case_s},
    {z, case_z},
    {S, case_sh},
    {Z, case_zh},
    {T, case_th},
    {D, case_dh},
    {n, case_n},
    {m, case_m},
    {G, case_ng},
    {glottal_stop, case_glottal},
};

// Timed only outside a nucleus; inside one the nucleus times them.
constexpr Dispatch outside_nucleus[] = {
    {w, case_w}, {y, case_y}, {l, case_l}, {r, case_r}, {Q, case_velar_fricative},
};

std::optional<Length> length_of(Phone p) {
    for (const Dispatch& row : every_consonant)
        if (p.is(row.name)) return row.timed(Consonant(p));
    const Mark nucleus_mark = nucleus.snap_left(p.left());
    if (!nucleus_mark || nucleus.starting_at(nucleus_mark)) return std::nullopt;
    for (const Dispatch& row : outside_nucleus)
        if (p.is(row.name)) return row.timed(Consonant(p));
    return Length{unlisted_consonant_ms};
}

}  // namespace

bool boundary_at(Mark from, Direction side, StreamId s) {
    for (Mark mark = from; mark; mark = runtime::as_mark(mark->link(side, StreamId::phone)))
        if (mark->in(s)) return true;
    return false;
}

void consonant_duration(Mark from, Mark to) {
    for (const Phone timed : phone.between(word.slide_right(from), phone.slide_right(to))) {
        if (timed.vowel() || timed.is_pause()) continue;
        if (const std::optional<Length> length = length_of(timed))
            place_on_ms(timed, length->ms, length->second_part);
    }
}

}  // namespace tavorin::timing
