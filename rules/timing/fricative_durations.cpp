// How long the fricatives last. Values are milliseconds.
#include "rules/timing/consonants.h"

namespace tavorin::timing::consonants {

namespace {

Length s_before_t(const Consonant& c) {
    if (c.left(word)) return {100};
    const bool inside = !c.right(word) && !c.next.ends(word) && c.next2.is(s);
    if (inside && c.next3.is_pause()) return {110};  // "tests"
    if (inside && c.next3 && !c.next3.is_pause()) return {55};
    if (c.next2.is_pause()) return {150};
    return {80};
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

// Whether the left mark, over marks only, reaches the start of the utterance.
bool opens_utterance(Phone p) {
    for (Mark mark = p.left(); mark; mark = runtime::as_mark(mark->link(leftwards, StreamId::phone)))
        if (mark == input_ptr) return true;
    return false;
}

}  // namespace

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

Length case_dh(const Consonant& c) {
    if (c.prev.is_pause() || opens_utterance(c.cur)) return {15};
    if (c.stress() == 0 || c.funct()) {
        if (c.left(word) && c.prev.consonant() && c.w.prev().is(function_word)) return {25};
        return {c.right(word) ? 25.0 : 50.0};
    }
    if (c.next.is_pause()) return {120};
    return {c.right(word) ? 70.0 : 50.0};
}

Length case_velar_fricative(const Consonant& c) {
    if (c.next.is_pause()) return {200};
    return {c.prev.consonant() || c.next.consonant() ? 80.0 : 110.0};
}

}  // namespace tavorin::timing::consonants
