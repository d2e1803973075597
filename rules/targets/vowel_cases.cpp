// The formant targets of the vowels and of the sonorants inside a nucleus: each phone's own set, bent by
// its neighbours at each end, and drawn together when the phone is short or unstressed.
#include "rules/shared/gates.h"
#include "rules/targets/context.h"
#include "rules/targets/slots.h"

namespace tavorin::targets {
namespace {

using enum PhoneName;

struct Vowel {
    explicit Vowel(Phone p) : n(p), F1(slots.f1), F2(slots.f2), F3(slots.f3) {
        // After an h the phone starts afresh: nothing before it bends its onset.
        if (p.is(AfterH::yes)) n.prev = n.prev2 = n.prev3 = Phone();
        own_h = p.is(AfterH::yes);
        next_h = n.next.is(AfterH::yes);
    }

    void fixed(Formant f1, Formant f2, Formant f3) { F1 = f1, F2 = f2, F3 = f3; }
    void on(Hertz df2, Hertz df3 = 0) { shift(F2.on, df2), shift(F3.on, df3); }
    void off(Hertz df2, Hertz df3 = 0) { shift(F2.off, df2), shift(F3.off, df3); }
    void f1(Hertz on_change, Hertz off_change) { shift(F1.on, on_change), shift(F1.off, off_change); }

    double length() const { return carried.result_value; }
    bool ends(StreamId s) const { return n.cur.ends(s); }
    bool begins(StreamId s) const { return n.cur.begins(s); }
    bool function_word_inside_phrase() const {
        const Word w = word_of(n.cur);
        return w.is(Function::funct) && !w.ends_phrase();
    }
    bool r20() const { return n.cur.stress() == 0 || function_word_inside_phrase() || length() < 20; }
    bool r15() const { return (n.cur.stress() == 0 || function_word_inside_phrase()) && length() < 15; }

    Around n;
    Formant &F1, &F2, &F3;
    bool own_h = false, next_h = false;
};

bool cons(Phone p) { return con_or_glide(p); }
bool lab(Phone p) { return p.labial(); }
bool next_vowel_plain(Phone p) { return p.vowel() && !p.is(AfterH::yes); }

// i
void vowel_i(Vowel& v) {
    const Around& n = v.n;
    v.fixed({270, 270}, {2190, 2190}, {2800, 2800});
    if (!v.own_h) {
        if (n.prev.is(w))
            v.on(-120, -100);
        else if (n.prev.is(l))
            v.on(-120), v.off(-120);
        else if (n.prev.retroflex() &&
                 !(n.next.palatal() || n.next.velar() || n.next.alveolar() || n.next.front()))
            v.on(-120, -200), v.off(-120, -100);
    }
    if (!v.next_h) {
        if (!v.ends(word)) {
            if (n.next.is(w))
                v.off(-120, -100);
            else if (n.next.is(l))
                v.on(-120, 100), v.off(-120, 100);
            else if (n.next.is(r))
                v.on(-220), v.off(-300);
        } else if (n.next.is(y)) {
            v.F2.off = no_point;
            v.F3.off = n.prev.is(r, R) ? v.F3.on : no_point;
        }
    }
    if (n.cur.stress() == 0 && lab(n.next)) v.off(-100, -100);
    if (n.cur.stress() == 0 && n.prev && !n.prev.vowel() && !n.prev.velar() && !n.prev.is(y) &&
        v.ends(word)) {
        if (v.F2.on > 1900)
            v.F2.on -= 300;
        else if (v.F2.on > 1800)
            v.F2.on -= 200;
    }
}

// I
void vowel_I(Vowel& v) {
    const Around& n = v.n;
    v.fixed({380, 440}, {1800, 1650}, {2480, 2480});
    if (!v.own_h) {
        if (cons(n.prev)) {
            if (n.prev.is(w))
                v.on(-150, -200);
            else if (n.prev.is(l))
                v.on(-150, 200);
            else if (n.prev.is(y))
                v.on(200, -100);
            else if (n.prev.is(r))
                v.on(-100, -500);
            else if (n.prev.velar())
                v.on(0, -100);
            else if (lab(n.prev))
                v.on(-50, -100);
        } else if (n.prev.is(R))
            v.on(-100, -500);
        else if (lab(n.prev) && n.prev2.is(i, e))
            v.on(0, -100);
        else if (n.prev.back())
            v.on(-150, -100);
    }
    if (!v.next_h) {
        if (cons(n.next)) {
            if (n.next.is(w))
                v.off(-100, -200);
            else if (n.next.is(l))
                v.off(-100, 200);
            else if (n.next.is(y))
                v.off(200, -100);
            else if (n.next.is(r))
                v.off(-50, -500);
            else if (n.next.is(G))
                v.off(300, -100);
            else if (n.next.velar())
                v.off(150, -100);
            else if (n.next.palatal() || (n.next.is(t) && n.next2.palatal()))
                v.F2.off = no_point, v.off(0, -100);
            else if (lab(n.next))
                v.off(-50, -100);
        } else if (n.next.back())
            v.off(-50, -100);
        else if (n.next.is(y, i, e))
            v.off(200, -100);
    }
    if (v.r20()) {
        if (next_vowel_plain(n.next) || n.next.is(y))
            v.F2.off = v.F3.off = no_point;
        else if (v.ends(inton_phr)) {
        } else {
            level(v.F2, -50);
            level(v.F3);
        }
    }
}

// e
void vowel_e(Vowel& v) {
    const Around& n = v.n;
    v.fixed({470, 350}, {1800, 2000}, {2480, 2430});
    if (!v.own_h) {
        if (n.prev.is(w, l))
            v.on(-80);
        else if (n.prev.is(y, e))
            v.on(100);
        else if (n.prev.is(r, R))
            v.on(-100, -300);
        else if (n.prev.velar())
            v.on(100, -100);
        else if (n.prev.palatal())
            v.on(100);
    }
    if (v.next_h) return;
    if (n.next.is(w))
        v.off(-200);
    else if (lab(n.next))
        v.off(-50);
    else if (n.next.front() || n.next.palatal() || n.next.alveolar() || n.next.velar())
        v.off(120, 100);
    else if (!v.ends(syllable) && n.next.is(l)) {
        v.off(-100);
        v.F2.on = v.F2.off;
    } else if (!v.ends(morph) && n.next.is(r)) {
        const bool devoiced = (!v.begins(syllable) && n.prev.consonant() && !n.prev.voiced()) || v.own_h;
        if (devoiced) {
            shift(v.F1.off, 150);
            if (n.prev && !n.prev.is(r) && v.ends(syllable)) {
                v.F2.off = no_point;
                v.F3 = {v.F2.on + 700, no_point};
            } else {
                v.F2.off = v.F2.on;
                v.F3 = {v.F2.on + 700, v.F2.on + 700};
            }
        } else {
            shift(v.F2.off, -200);
            v.F2.on = v.F2.off;
            shift(v.F1.off, 170);
            const Phone after = n.next2;
            if (n.next.is(r) && ((after.consonant() && !after.is(y) && !after.palatal()) ||
                                 (after.vowel() && !after.front()) || n.next.ends(inton_phr)))
                v.on(-50), v.off(-100);
            if (n.prev.is(r, R))
                v.F3 = {v.F2.on + 500, v.F2.off + 500};
            else
                v.F3 = {v.F2.on + 700, v.F2.off + 600};
        }
    }
}

// E
void vowel_E(Vowel& v) {
    const Around& n = v.n;
    v.fixed({570, 570}, {1650, 1650}, {2480, 2480});
    if (!v.own_h && !n.next.is(r)) {
        if (cons(n.prev)) {
            if (n.prev.is(w))
                v.on(-150, -100);
            else if (n.prev.is(y))
                v.on(100, -50);
            else if (n.prev.is(l)) {
                if (!syllable.has(n.cur.left()))
                    v.f1(30, 30), v.on(-200, 200);
                else
                    v.on(-150, 200);
            } else if (lab(n.prev))
                v.on(-50, -100);
            else if (n.prev.velar() || n.prev.palatal())
                v.on(100, -50);
            else if (n.prev.is(r))
                v.on(0, -200);
            else if (n.prev.back())
                v.on(-50, -150);
        } else if (n.prev.is(R))
            v.on(0, -300);
        else if (n.prev.back())
            v.on(-50, -150);
    }
    if (!v.next_h) {
        if (cons(n.next)) {
            if (n.next.is(w))
                v.off(-150, -200);
            else if (n.next.is(y))
                v.off(100, -100);
            else if (n.next.is(l))
                v.off(-150, 200);
            else if (lab(n.next))
                v.off(-50, -100);
        } else if (n.next.back())
            v.off(-100, -100);
    }
    if ((n.prev.is(y, e, i) || n.prev.velar() || n.prev.palatal()) && (lab(n.next) || n.next.is(l)))
        v.F2 = {no_point, no_point};
    if (v.r20()) {
        if (n.next.vowel() || n.next.is(y))
            v.F2.off = v.F3.off = no_point;
        else if (!v.ends(inton_phr))
            level(v.F2), level(v.F3);
    }
}

// A
void vowel_A(Vowel& v) {
    const Around& n = v.n;
    v.fixed({750, 750}, {1650, 1650}, {2410, 2410});
    if (!v.own_h) {
        if (cons(n.prev)) {
            if (n.prev.is(y))
                v.on(50);
            else if (n.prev.is(w))
                v.on(-100, -100);
            else if (n.prev.is(l))
                v.on(-100, 150);
            else if (n.prev.velar())
                v.on(50, -100);
            else if (n.prev.palatal())
                v.on(100, -100);
            else if (n.prev.is(r))
                v.on(-100, -300);
            else if (lab(n.prev))
                v.on(-100);
        } else if (n.prev.is(e, i))
            v.on(50);
        else if (n.prev.is(R))
            v.on(-100, -300);
    }
    if (n.next.consonant()) {
        if (n.next.is(l))
            v.off(-100, 200);
        else if (n.next.alveolar() && n.next2.is(i, y))
            v.off(150);
        else if (n.next.alveolar())
            v.off(50);
        else if (n.next.velar())
            v.off(0, -100);
        else if (n.next.palatal())
            v.off(150);
        else if (n.next.is(r))
            v.off(-100, -350);
        else if (lab(n.next))
            v.off(-50, -100);
    } else if (n.next.off_glide()) {
        if (n.next.is(y))
            v.off(150);
        else if (n.next.is(w))
            v.off(-100);
    } else if (n.next.is(i, e) && !v.next_h) {
        v.off(150);
    }
    if (!v.ends(word) && n.next.nasal()) {
        shift(v.F2.on, 200);
        if (n.next.velar()) {
            v.f1(-100, -100);
            v.F2.off = 1850;
        } else {
            shift(v.F1.on, -120);
            if (!(n.next.is(PhoneName::n) && n.next2.is(i))) shift(v.F2.off, -100);
        }
    }
    const bool reduce =
        n.cur.stress() == 0 || n.cur.stress() == 2 || v.function_word_inside_phrase() || v.length() < 20;
    if (reduce) {
        if (n.next.vowel() || n.next.is(y))
            v.F2.off = v.F3.off = no_point;
        else if (v.ends(inton_phr)) {
        } else if (v.length() < 20)
            level_onset(v.F2), level_onset(v.F3);
    }
}

// H
void vowel_H(Vowel& v) {
    const Around& n = v.n;
    v.fixed({600, 600}, {1300, 1300}, {2500, 2500});
    if (!v.own_h) {
        if (cons(n.prev)) {
            if (n.prev.is(w))
                v.on(-200, -200);
            else if (n.prev.is(l))
                v.on(-100, 150);
            else if (n.prev.is(y))
                v.on(150, -100);
            else if (n.prev.palatal())
                v.on(100, -100);
            else if (n.prev.is(r))
                v.on(-50, -500);
            else if (lab(n.prev))
                v.on(-50, -100);
        } else if (n.prev.is(R))
            v.on(-50, -500);
        else if (n.prev.is(e))
            v.on(150, -100);
        else if (n.prev.back())
            v.on(-150, -100);
    }
    if (!v.next_h) {
        if (cons(n.next)) {
            if (n.next.is(w))
                v.off(-150, -200);
            else if (n.next.is(y))
                v.off(150, -100);
            else if (n.next.is(r))
                v.off(-50, -500);
            else if (n.next.is(l))
                v.off(-50, 150);
            else if (n.next.palatal())
                v.off(100, -100);
            else if (n.next.velar())
                v.off(0, -100);
            else if (lab(n.next))
                v.off(-100, -100);
        } else if (n.next.back())
            v.off(-100, -100);
    }
    if (v.r20()) {
        if (next_vowel_plain(n.next) || n.next.is(y))
            v.F2.off = v.F3.off = no_point;
        else if (!v.ends(inton_phr))
            level(v.F2, 50), level(v.F3, 50);
    }
}

bool rounded_or_back(Phone p) { return p.is(w, l) || lab(p) || p.back(); }
Phone over_schwa_left(const Around& n) { return n.prev.is(x, X) ? n.prev2 : n.prev; }
Phone over_schwa_right(const Around& n) { return n.next.is(x, X) ? n.next2 : n.next; }

// X, the high schwa of "roses"
void vowel_X(Vowel& v) {
    const Around& n = v.n;
    v.fixed({400, 400}, {1600, 1600}, {2550, 2550});
    if (v.length() < 100) {
        const bool between_rounded = rounded_or_back(n.prev) && rounded_or_back(n.next);
        const Phone left = over_schwa_left(n), right = over_schwa_right(n);
        if (!v.own_h && !between_rounded && left && !left.is_pause() && !n.next.is_pause())
            v.F2.on = v.F3.on = no_point;
        if (!v.next_h && !between_rounded && right && !right.is_pause()) v.F2.off = v.F3.off = no_point;
    }
    if (v.F2.on > 0 && v.F3.on > 0) {
        if (n.prev.is(w))
            v.on(-300, -200);
        else if (n.prev.is(y, e, i))
            v.on(200, -100);
        else if (lab(n.prev) || n.prev.back())
            v.on(-200, -100);
        else if (n.prev.is(l))
            v.on(-300, 200);
        else if (n.prev.palatal())
            v.on(100, -100);
        else if (n.prev.retroflex())
            v.on(-200, -500);
    }
    if (v.F2.off > 0 && v.F3.off > 0) {
        if (n.next.is(w))
            v.off(-200, -200);
        else if (n.next.is(y))
            v.off(200, -100);
        else if (lab(n.next) || n.next.back())
            v.off(-200, -100);
        else if (n.next.is(l))
            v.off(-200, 200);
        else if (n.next.palatal() || (n.next.is(t, d) && n.next2.palatal()))
            v.off(100, -100);
        else if (n.next.is(r))
            v.off(-200, -500);
    }
    if (n.prev.is(l)) v.f1(20, 20);
    if (!n.next.is_pause()) level(v.F1), level(v.F2), level(v.F3);
}

// x, the schwa
void vowel_x(Vowel& v) {
    const Around& n = v.n;
    v.fixed({550, 550}, {1300, 1300}, {2450, 2550});
    if (v.length() < 100) {
        const Phone left = over_schwa_left(n), right = over_schwa_right(n);
        if (!v.own_h) {
            const bool a = left && !left.is(pause, l, i, e, y) && !n.next.is_pause() && !v.ends(inton_phr);
            const bool b = left.sonorant() && !left.vowel() && n.next.is_pause();
            const bool c_ = left && !left.is_pause() && v.ends(syllable) && n.next.is(l);
            const bool d_ = (lab(n.prev) || n.prev.back()) && n.prev2 && !n.prev2.is_pause() && n.next.is(l);
            if (a || b || c_ || d_) v.F2.on = v.F3.on = no_point;
        }
        if (!v.next_h) {
            const Phone ender = n.next.is(x, X) ? n.next : n.cur;
            const bool a = n.prev && !n.prev.is_pause() && right && !right.is(l, pause);
            const bool b = n.prev && !n.prev.is_pause() && ender.ends(syllable) && ender.next().is(l);
            const bool c_ = (lab(n.prev) || n.prev.back()) && n.prev2 && !n.prev2.is_pause() && n.next.is(l);
            if (a || b || c_) v.F2.off = v.F3.off = no_point;
        }
    }
    if (v.F2.on > 0 && v.F3.on > 0) {
        if (cons(n.prev)) {
            if (n.prev.alveolar())
                v.on(100);
            else if (n.prev.interdental())
                v.on(-50);
            else if (n.prev.is(r))
                v.on(0, -500);
            else if (n.prev.is(w))
                v.on(-300, -200);
            else if (n.prev.is(y))
                v.on(300, -100);
            else if (n.prev.palatal())
                v.on(150, -100);
            else if (lab(n.prev))
                v.on(-100, -100);
            else if (n.prev.is(l))
                v.on(-200, 150);
        } else if (n.prev.is(e, i, y))
            v.on(300, -100);
        else if (n.prev.front())
            v.on(100);
        else if (n.prev.back())
            v.on(-100, -100);
        else if (n.prev.is(R))
            v.on(0, -500);
        else if ((v.begins(inton_phr) || n.prev.is_pause()) && !n.next.is_pause())
            v.f1(50, 0), v.on(100);
    }
    if (v.F2.off > 0 && v.F3.off > 0) {
        if (cons(n.next)) {
            if (n.next.is(r))
                v.off(-200, -500);
            else if (n.next.is(w))
                v.off(-200, -200);
            else if (n.next.is(y))
                v.off(300, -100);
            else if (n.next.interdental())
                v.off(-50);
            else if (lab(n.next))
                v.off(-100, -100);
            else if (n.next.palatal() || (n.next.is(t, d) && n.next2.palatal()))
                v.f1(0, -100), v.off(150, -100);
            else if (n.next.alveolar())
                v.off(50);
            else if (n.next.is(l)) {
                if (v.ends(syllable))
                    v.on(-100), v.off(-300, 200);
                else {
                    v.f1(0, -150);
                    v.off(-350);
                    if (!n.prev.vowel()) {
                        v.F2.on = v.F2.off;
                        shift(v.F3.off, 400);
                    }
                }
            }
        } else if (n.next.back())
            v.off(-100, -100);
        else if (n.next.front())
            v.off(200);
        else if (n.next.is(R))
            v.off(-200, -500);
    }
    const auto closeish = [](Phone p) {
        return p.high() || p.front() || p.is(e, o, x, X) || p.glide() || (p.consonant() && !p.is(l, r));
    };
    const bool next_close = n.next.high() || n.next.front() || n.next.consonant() || n.next.is(X, x);
    if (closeish(n.prev) && next_close) {
        if (v.begins(word) && n.prev.is(x)) {
        } else if (n.prev.vowel()) {
            shift(v.F1.on, -50), v.F1.off = unset;
        } else if (v.ends(word) || v.begins(word)) {
            const bool obstruents =
                n.prev.consonant() && !n.prev.sonorant() && n.next.consonant() && !n.next.sonorant();
            shift(v.F1.on, obstruents ? -70 : -50);
            v.F1.off = unset;
        } else {
            shift(v.F1.on, -80), v.F1.off = unset;
        }
    } else if ((n.prev.high() || n.prev.front() || n.prev.is(e, o, x, X) ||
                (n.prev.consonant() && !n.prev.is(l, r))) &&
               n.next.is_pause()) {
        shift(v.F1.on, -50), v.F1.off = unset;
    } else if (n.prev.is(l, r, R) && (high_tense(n.next) || n.next.consonant()) &&
               (v.ends(word) || (v.begins(word) && n.prev.is(l)))) {
        shift(v.F1.on, -20), v.F1.off = unset;
    }
    if (!n.prev.is_pause() && !v.begins(inton_phr) && !n.next.is_pause())
        level(v.F1), level(v.F2), level(v.F3);
}

// a
void vowel_a(Vowel& v) {
    const Around& n = v.n;
    const bool after_i = n.prev.is(i, y);
    slots.b1_target = after_i ? defaults.b1_default - 40 : defaults.b1_default + 80;
    if (!v.ends(syllable) && n.next.is(w)) {
        // "out": the glide starts from a fronter vowel
        vowel_A(v);
        if (v.F1.off > 700) v.F1.off -= 50;
        shift(v.F2.on, -250);
        shift(v.F2.off, -250);
        v.F3 = {2440, 2440};
        return;
    }
    v.fixed({750, 750}, {1200, 1200}, {2440, 2440});
    if (!v.own_h) {
        if (cons(n.prev)) {
            if (n.prev.is(w) && !word.has(n.cur.left()))
                v.f1(-70, 0), v.on(-170, -130);
            else if (n.prev.is(y) && !syllable.has(n.cur.left()))
                v.on(150);
            else if (n.prev.is(l))
                v.f1(-80, 0), v.on(-200, 100);
            else if (n.prev.is(r))
                v.on(0, -100);
            else if (n.prev.alveolar())
                v.on(50);
            else if (n.prev.velar())
                v.on(0, -100);
            else if (lab(n.prev))
                v.on(-50, -100);
            else if (n.prev.interdental())
                v.on(-50);
            else if (n.prev.palatal())
                v.on(50, -100);
        } else if (syllable.has(n.cur.left()) && n.prev.is(y) && n.prev2.is(a, c))
            v.on(150);
        else if (n.prev.back())
            v.on(-50, -100);
        else if (n.prev.is(r, R))
            v.on(-50, -100);
    }
    if (cons(n.next)) {
        if (n.next.is(w))
            v.off(-130, -130);
        else if (n.next.is(l))
            v.off(-130, 200);
        else if (n.next.is(y)) {
            if (!v.ends(syllable) && !n.next2.vowel())
                v.off(200), v.F3.off = no_point;
            else if (!v.ends(syllable))
                v.off(150, -150);
            else
                v.off(100);
        } else if (n.next.alveolar())
            v.off(50);
        else if (lab(n.next))
            v.off(-50, -100);
        else if (n.next.palatal())
            v.off(50, -100);
        else if (n.next.velar())
            v.off(0, -200);
        else if (!v.ends(syllable) && n.next.is(r)) {
            v.F1 = {700, 700};
            if (v.F2.on > 1000) v.F2.on -= 100;
            shift(v.F2.off, -100);
            v.F3.off = no_point;
        }
    }
    if (n.cur.stress() == 0 || v.function_word_inside_phrase()) {
        if (!sentence.has(n.cur.left()) && !n.prev.is_pause()) {
            if (v.F1.on > 720) v.F1.on -= 50;
            v.F1.off = v.F1.on;
        }
        if (v.length() <= 20) {
            if (n.prev && n.next.is(r))
                v.F2 = v.F3 = {no_point, no_point};
            else if (v.ends(inton_phr)) {
            } else {
                level_onset(v.F2);
                level_onset(v.F3);
                const bool keep = n.next.is_pause() || n.prev.is_pause() || sentence.has(n.cur.left()) ||
                                  lab(n.next) || n.next.is(l, r) || lab(n.prev) || n.prev.is(l);
                if (!keep) shift(v.F2.on, 50);
            }
        }
    }
}

// u
void vowel_u(Vowel& v) {
    const Around& n = v.n;
    v.fixed({270, 270}, {1200, 1020}, {2340, 2340});
    if (!v.own_h) {
        if (cons(n.prev)) {
            if (n.prev.is(w))
                v.on(-200);
            else if (n.prev.is(l))
                v.on(50), v.F3.on = no_point;
            else if (n.prev.is(y, e, i))
                v.on(400, 250);
            else if (n.prev.alveolar())
                v.on(260, 200);
            else if (n.prev.interdental())
                v.on(200, 100);
            else if (n.prev.palatal())
                v.on(300, 200);
            else if (n.prev.is(r))
                v.on(0, -200);
            else if (n.prev.velar())
                v.on(-140);
            else if (lab(n.prev))
                v.on(-100);
        } else if (n.prev.is(e, i))
            v.on(400, 250);
        else if (n.prev.back())
            v.on(-160);
        else if (n.prev.is(R))
            v.on(0, -100);
    }
    if (!v.next_h) {
        if (cons(n.next)) {
            if (n.next.is(w))
                v.off(-150, -100);
            else if (n.next.is(y))
                v.off(300, 100);
            else if (lab(n.next)) {
                if (!n.next2.is(i, y)) v.F2.off = no_point;
            } else if (n.next.alveolar())
                v.off(0, 200);
            else if (n.next.palatal())
                v.off(100, 100);
            else if (n.next.velar())
                v.off(0, 50);
            else if (n.next.is(r)) {
                if (!v.ends(syllable))
                    v.F1.off = 320, v.F2 = {960, 960};
                else
                    v.off(-200);
            } else if (n.next.is(l)) {
                if (!v.ends(syllable))
                    v.fixed({320, 320}, {880, 880}, {2600, 2600});
                else
                    v.on(-200), v.off(-150, 200);
            }
        } else if (n.next.is_pause())
            v.off(-150);
        else if (n.next.back())
            v.off(-150);
        else if (n.next.vowel())
            v.off(-100, 200);
    }
    const auto coronal = [](Phone p) { return p.interdental() || p.alveolar() || p.palatal(); };
    if ((n.prev.is(y) || (n.prev.front() && n.prev.vowel())) &&
        (n.next.is(y) || (n.next.front() && n.next.vowel()))) {
        level_onset(v.F2);
        v.F2.off = unset;
        level_onset(v.F3);
        v.F3.off = unset;
    } else if (coronal(n.prev) && coronal(n.next) && v.length() < 50) {
        shift(v.F2.off, 150);
        level_onset(v.F2);
        v.F2.off = unset;
        level_onset(v.F3);
        v.F3.off = unset;
    } else if (n.prev.is(y) && coronal(n.next)) {
        v.off(100);
    } else if (n.prev.is(r)) {
        if (v.F3.on > 0 && v.F3.off > 0) v.F3.off = static_cast<Hertz>((v.F3.on + v.F3.off) * 0.5);
        v.F3.on = v.F3.off;
    }
    if (v.r20()) {
        const bool closing = lab(n.next) || n.next.back() || n.next.velar();
        if (n.next.vowel() || v.ends(inton_phr)) {
        } else if (n.prev.is(y, i) && (lab(n.next) || n.next.back())) {
            v.F2 = {no_point, no_point};
            v.F3.on = no_point;
        } else if ((lab(n.prev) || n.prev.back() || n.prev.velar()) && !n.next.is_pause()) {
            v.F2.on = v.F3.on = no_point;
        } else if (closing) {
            v.F2.off = v.F3.off = no_point;
        } else {
            level_onset(v.F2, 100);
            level_onset(v.F3, 100);
        }
    }
}

// U
void vowel_U(Vowel& v) {
    const Around& n = v.n;
    v.fixed({440, 440}, {1150, 1150}, {2300, 2300});
    if (!v.own_h) {
        if (cons(n.prev)) {
            if (n.prev.is(w))
                v.f1(-50, 0), v.on(-350);
            else if (n.prev.is(y))
                v.on(100);
            else if (n.prev.is(l))
                v.on(-300, 300), v.off(-100);
            else if (n.prev.palatal())
                v.on(50, -100);
            else if (n.prev.is(r))
                v.on(-100), v.F3.on = no_point;
            else if (lab(n.prev))
                v.on(-200);
        } else if (n.prev.is(R))
            v.on(-100), v.F3.on = no_point;
        else if (n.prev.back())
            v.on(-300, -150), v.off(-100);
        else if (n.prev.is(i, e))
            v.on(100);
    }
    if (!v.next_h) {
        if (cons(n.next)) {
            if (n.next.is(w))
                v.on(-100), v.off(-400, -100);
            else if (n.next.is(y))
                v.off(100);
            else if (lab(n.next))
                v.off(-100, -100);
            else if (n.next.is(l))
                v.f1(-40, -40), v.on(-100, 300), v.off(-300, 300);
            else if (n.next.palatal())
                v.off(100, -100);
            else if (n.next.is(r))
                v.off(-100), v.F3.off = no_point;
            else if (n.next.velar())
                v.off(0, -100);
        } else if (n.next.back())
            v.off(-100, -100);
        else if (n.next.is(i, e))
            v.off(100);
        else if (n.next.is(R))
            v.off(-100), v.F3.off = no_point;
    }
    if (v.r20()) {
        if (next_vowel_plain(n.next) || n.next.is(y))
            v.F2.off = v.F3.off = no_point;
        else if (!v.ends(inton_phr))
            level(v.F2, 50), level(v.F3, 50);
    }
}

// o
void vowel_o(Vowel& v) {
    const Around& n = v.n;
    v.fixed({550, 400}, {1100, 850}, {2400, 2400});
    const auto coronal = [](Phone p) { return p.interdental() || p.alveolar() || p.palatal(); };
    if (!v.own_h) {
        if (n.prev.is(w))
            v.on(-100, -100);
        else if (n.prev.is(l))
            v.on(50, 100);
        else if (n.prev.is(y, e))
            v.on(150, -100);
        else if (n.prev.alveolar() && !v.ends(syllable) && n.next.is(l))
            v.on(50);
        else if (n.prev.alveolar() || n.prev.palatal())
            v.on(100);
        else if (n.prev.interdental())
            v.on(0, 100);
        else if (n.prev.retroflex())
            v.F3.on = no_point;
        else if (lab(n.prev) || n.prev.back())
            v.on(-50, -100);
    }
    if (n.next && !v.next_h) {
        if (n.next.is(w))
            v.off(-100, -100);
        else if (!v.ends(syllable) && n.next.is(l))
            v.f1(-100, 50), v.on(-350), v.off(-70), v.F3.off = no_point;
        else if (n.next.is(l))
            v.off(-70, 100);
        else if (n.next.alveolar() || n.next.interdental())
            v.off(50);
        else if (n.next.palatal())
            v.off(100, -100);
        else if (n.next.is(r))
            v.off(100), v.F3.off = no_point;
        else if (lab(n.next))
            v.f1(0, -50), v.off(0, -100);
    }
    if (coronal(n.next)) {
        if (v.length() > 90)
            v.off(-50);
        else if (v.length() < 35)
            v.off(100);
    }
    if (coronal(n.prev) && v.length() < 35) v.F2.on = no_point;
    if (v.r15()) {
        if (next_vowel_plain(n.next) || n.next.is(y) || n.next.alveolar() || n.next.palatal()) {
            shift(v.F1.off, 30);
            if (v.F2.on > 0 && v.F2.off > 0) {
                v.F2.off = static_cast<Hertz>((v.F2.on + v.F2.off) * 0.5);
                v.F2.on = no_point;
            }
            v.F3.off = no_point;
        } else if (!v.ends(inton_phr)) {
            level(v.F2, 50);
            level(v.F3, 50);
        }
    }
}

// c
void vowel_c(Vowel& v) {
    const Around& n = v.n;
    v.fixed({700, 700}, {1050, 1050}, {2410, 2410});
    slots.b1_target = 200;
    const bool coloured_y = !v.ends(syllable) && n.next.is(y);
    if (coloured_y)
        v.fixed({480, 480}, {900, 900}, {2440, 2440});
    else if (!v.ends(word) && n.next.is(l))
        v.fixed({630, 630}, {960, 960}, {2580, 2650});
    else if (!v.ends(word) && n.next.is(r))
        v.fixed({450, 450}, {850, 850}, {2500, 2450});
    if (!v.own_h) {
        if (n.prev.is(w))
            v.f1(-80, 0), v.on(-100);
        else if (n.prev.is(l))
            v.on(-50, 100);
        else if (lab(n.prev) || n.prev.back())
            v.on(-50);
        else if (n.prev.velar())
            v.on(0, -100);
        else if (n.prev.is(y, e, i) || n.prev.palatal())
            v.on(200, -100);
    }
    if (!v.next_h) {
        if (n.next.is(w))
            v.off(-150, -100);
        else if (n.next.palatal())
            v.off(100, -100);
        else if (n.next.velar())
            v.off(0, -100);
        else if (lab(n.next) && !(n.next2.front() || n.next2.is(X)))
            v.off(-50, -100);
        else if (n.next.back())
            v.off(-150, -100);
        else if (n.next.front())
            v.off(100, -100);
    }
    if (!(!v.ends(syllable) && n.next.is(y, l, r))) {
        if ((n.prev.back() && n.prev.high()) || n.prev.is(y, w)) shift(v.F1.on, -30);
        if (n.next.back() && n.next.high()) shift(v.F1.off, -30);
    }
    if (n.prev.is(y) && !syllable.has(n.cur.left()) && n.next.is(r)) v.F3 = {no_point, no_point};
    if (v.r20()) {
        if (v.ends(inton_phr) || n.next.is(y, l, r)) {
        } else if ((n.prev.is(y, i) || n.prev.interdental() || n.prev.alveolar() || n.prev.palatal()) &&
                   (lab(n.next) || n.next.back() || n.next.is(r, l))) {
            if (v.F2.on > 0 && v.F2.off > 0) {
                level(v.F2);
                v.F3.on = no_point;
            }
        } else if (lab(n.next) || n.next.back() || n.next.velar()) {
            v.F2.off = v.F3.off = no_point;
        } else {
            level_onset(v.F2, 50);
            level_onset(v.F3, 50);
        }
    } else if (n.prev && !n.prev.glide() && !n.prev.vowel()) {
        level(v.F2);
        level(v.F3);
    }
}

// R
void vowel_R(Vowel& v) {
    v.F1 = {440, 440};
    place_targets(Locus::retroflex, v.n.cur);
}

// y, as the off-glide of "eye" and "boy"
void vowel_y(Vowel& v) { place_targets(Locus::palatal_glide, v.n.cur); }

// w, as the off-glide of "out"
void vowel_w(Vowel& v) {
    place_targets(Locus::labiovelar, v.n.cur);
    slots.b3_target = 500;
}

// l inside a nucleus, as in "file" and "old"
void vowel_l(Vowel& v) {
    const Around& n = v.n;
    slots.b3_target = 400;
    place_targets(Locus::lateral, n.cur);
    if (n.prev.is(w) && !syllable.has(n.cur.left()) && v.ends(syllable))
        v.F1 = {450, 400};
    else if (n.prev.is(c, w, y))
        v.F1.on = 400;
    else
        v.F1.on = 450;
    if (next_vowel_plain(n.next)) {
        if (v.F1.on > 400) v.F1.on -= 50;
        v.F1.off = 300;
    }
    if ((n.prev.front() || n.prev.is(y)) && next_vowel_plain(n.next) && !n.next.back()) {
        if (v.F2.on > 0 && v.F2.on < 1200) v.F2.on += 100;
        if (v.F2.off > 0 && v.F2.off < 1200) v.F2.off += 100;
    }
}

// r inside a nucleus, as in "ear" and "air"
void vowel_r(Vowel& v) {
    v.F1 = {440, 440};
    if (v.n.prev.is(a, c)) v.F1 = {520, 520};
    place_targets(Locus::retroflex, v.n.cur);
}

// syllabic n, as in "button"
void vowel_n(Vowel& v) {
    const Around& n = v.n;
    v.F1 = {300, 300};
    v.F2.on = 1600;
    v.F3 = {2500, 2500};
    if (!v.ends(word) && n.next.is(PhoneName::n))
        v.F2.off = 1600;
    else if (n.next.palatal() || n.next.is(y)) {
        if (!n.next.is(A)) v.F2.off = 2000;
    }
    slots.b2_target = 200;
    slots.fnp_target = 200;
    slots.fnz_target = 320;
    if (voice.klatt_view.vocal_tract == 1) slots.b2_target += 150;
}

// syllabic m, as in "rhythm"
void vowel_m(Vowel& v) {
    v.F1 = {300, 300};
    v.F2.on = 1200;
    v.F3.on = 2400;
    slots.b2_target = 200;
    slots.fnp_target = 200;
    slots.fnz_target = 320;
    if (voice.klatt_view.vocal_tract == 1) slots.b2_target += 150;
}

struct VowelCase {
    PhoneName name;
    void (*rules)(Vowel&);
};

// In the order they are tested.
constexpr VowelCase vowel_cases[] = {
    {i, vowel_i}, {I, vowel_I}, {e, vowel_e}, {E, vowel_E}, {A, vowel_A}, {H, vowel_H}, {X, vowel_X},
    {x, vowel_x}, {a, vowel_a}, {u, vowel_u}, {U, vowel_U}, {o, vowel_o}, {c, vowel_c}, {R, vowel_R},
    {y, vowel_y}, {w, vowel_w}, {l, vowel_l}, {r, vowel_r}, {n, vowel_n}, {m, vowel_m},
};

}  // namespace

void nucleus_vowel_targets(Phone p) {
    // The word's edges become marks of the nuclei, unless one falls inside a nucleus, whose own edge
    // then stands for it.
    for (const Mark edge : {Mark(bounds.word_left), Mark(bounds.word_right)})
        if (edge && !nucleus.around(edge).is(NucleusName::nuc)) nucleus.project(edge);
    phone_param_setup(p);
    Vowel v(p);
    for (const VowelCase& each : vowel_cases) {
        if (each.name != p.name()) continue;
        each.rules(v);
        break;
    }
    slots.vowel_flag = true;
    if (voice.klatt_view.vocal_tract == 1) {
        if (voice.klatt_view.breathi != 100) name_phrase_targets(p);
        if (slots.b1_target < 300) slots.b1_target = 300;
    }
    place_backness_targets(p);
    phone_param_targets(p);
}

}  // namespace tavorin::targets
