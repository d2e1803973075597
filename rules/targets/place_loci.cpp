// The formant loci of each place of articulation, bent towards the neighbouring phones. A locus starts
// from its place's own F2 and F3; a neighbour that shares the articulation leaves that end without a point
// of its own, so the formant runs straight on; a vowel moves the locus up when it is front and down when
// it is back.
#include "rules/shared/gates.h"
#include "rules/targets/context.h"
#include "rules/targets/slots.h"

namespace tavorin::targets {
namespace {

using enum PhoneName;

struct Loci {
    explicit Loci(Phone p) : n(p), F1(slots.f1), F2(slots.f2), F3(slots.f3) {}

    void both_on(Hertz f2, Hertz f3) { F2.on = f2, F3.on = f3; }
    void both_off(Hertz f2, Hertz f3) { F2.off = f2, F3.off = f3; }
    void on(Hertz df2, Hertz df3 = 0) { shift(F2.on, df2), shift(F3.on, df3); }
    void off(Hertz df2, Hertz df3 = 0) { shift(F2.off, df2), shift(F3.off, df3); }
    void entry(Hertz f2on, Hertz f2off, Hertz f3on, Hertz f3off) {
        F2 = {f2on, f2off};
        F3 = {f3on, f3off};
    }

    Around n;
    Formant &F1, &F2, &F3;
};

// p b m f v: a low F2 locus.
void labial(Loci& l) {
    const Around& n = l.n;
    l.entry(1000, 1000, 2200, 2250);
    slots.f4.on = 3300;
    slots.f5.on = 3600;

    if (con_or_glide(n.prev)) {
        if (n.prev.labial())
            l.both_on(no_point, no_point);
        else if (n.prev.is(y))
            l.on(300);
        else if ((n.prev.alveolar() || n.prev.interdental() || n.prev.velar()) && !n.cur.nasal())
            l.both_on(no_point, no_point);
        else if (n.prev.is(PhoneName::l))
            l.on(-300);
        else if (n.prev.is(r))
            l.F3.on = no_point;
    } else if (n.prev.front()) {
        l.on(n.prev.is(A) ? 100 : 300);
    } else if (n.prev.back()) {
        l.on(-150, n.prev.is(o) ? 150 : -100);
    } else if (n.prev.is(R)) {
        if (!n.cur.nasal())
            l.F3.on = no_point;
        else
            l.on(0, -300);
    } else if (n.prev.is(X)) {
        l.on(300);
    } else if (n.prev.is(x) && !n.next.back() && !n.next.is(PhoneName::l, w) && !n.next.labial()) {
        l.on(100);
    }

    const bool next_syllable_ends = n.next.ends(syllable);
    if (n.next.consonant()) {
        if (n.next.labial())
            l.both_off(no_point, no_point);
        else if (n.next.is(y))
            l.off(n.cur.ends(syllable) ? 500 : 850, 150);
        else if (n.next.velar() && !n.cur.nasal())
            l.both_off(no_point, no_point);
        else if (n.next.alveolar() || n.next.interdental())
            l.off(100);
        else if (n.next.is(r))
            l.off(-150);
        else if (n.next.is(PhoneName::l))
            l.off(-150, 150);
    } else if (n.next.front()) {
        if (n.next.is(i))
            l.off(400, 150);
        else if (n.next.is(A))
            l.off(200);
        else
            l.off(250);
    } else if (n.next.back()) {
        if (n.next.is(c))
            l.off(-80, -100);
        else if (n.next.is(U))
            l.off(-150, -200);
        else if (n.next.is(u))
            l.off(0, -150);
        else if (n.next.is(o) && !next_syllable_ends && n.next2.is(PhoneName::l))
            l.off(-200, 100);
        else if (n.next.is(o))
            l.off(-150, 150);
    } else if (n.next.is(R)) {
        l.off(-150);
    } else if (n.next.is(x)) {
        if (!next_syllable_ends && n.next2.is(PhoneName::l))
            l.off(-150, 150);
        else if (!n.prev.back() && !n.prev.is(PhoneName::l, w) && !n.prev.labial())
            l.off(100);
    } else if (n.next.is(X)) {
        l.off(200);
    } else if (n.next.is(a) && !next_syllable_ends && n.next2.is(w)) {
        l.off(200);
    }

    if (reduced(n.cur) && n.next.is(a, c) && !next_syllable_ends && n.next2.is(r)) l.off(0, -400);
}

// t d n F s z
void alveolar(Loci& l) {
    const Around& n = l.n;
    l.entry(1500, 1500, 2550, 2550);

    if (con_or_glide(n.prev)) {
        if (n.prev.consonant() && n.prev.alveolar())
            l.both_on(no_point, no_point);
        else if (n.prev.consonant() && (n.prev.labial() || n.prev.interdental() || n.prev.velar()) &&
                 !n.cur.nasal())
            l.both_on(no_point, no_point);
        else if (n.prev.off_glide() && n.prev.is(y))
            l.on(300, -50);
        else if (n.prev.off_glide() && n.prev.is(w))
            l.on(-200, -100);
    } else if (n.prev.front() && n.prev.is(A) &&
               (n.next.is(y, i) || (n.next.alveolar() && n.next2.is(y, i)))) {
        l.F2 = {no_point, no_point};
    } else if (centre(n.prev)) {
        if (n.prev.is(X))
            l.on(100);
        else if (n.prev.is(R))
            l.on(0, -500);
    } else if (n.prev.back()) {
        if (n.prev.is(U))
            l.on(-100);
        else if (n.prev.is(u, o))
            l.on(-150);
        else if (n.prev.is(c))
            l.on(-50);
    } else if (n.prev.front()) {
        if (n.prev.is(i, e))
            l.on(300);
        else if (n.prev.is(I))
            l.on(100);
        else
            l.on(50);
    }

    const bool after_next = n.next.ends(syllable);
    if (n.next.consonant()) {
        if (n.next.alveolar() || n.next.interdental()) {
            l.F2.off = no_point;
            if (!n.cur.nasal()) l.F3.off = no_point;
        } else if (n.next.palatal() && !n.next.is(w, y) && !n.cur.ends(syllable)) {
            l.both_off(no_point, no_point);
        } else if (n.next.is(r)) {
            l.off(0, -500);
        } else if (n.next.is(y) && !n.prev.is(A) && (!n.prev.alveolar() || !n.prev2.is(A))) {
            l.off(400, -100);
        } else if (n.next.is(w)) {
            l.off(-150, -100);
        }
    } else if (centre(n.next)) {
        if (!n.prev.front() && n.next.is(x) && n.next2.is(PhoneName::l))
            l.off(-200, 100);
        else if (n.next.is(X))
            l.off(100);
        else if (n.next.is(R))
            l.off(0, -200);
        else if (n.next.is(a) && !after_next && n.next2.is(r) && n.next3.consonant())
            l.off(-50, -200);
        else if (n.next.is(a) && !after_next && n.next2.is(w))
            l.off(150);
        else if (n.next.is_pause() && !n.prev.is(PhoneName::l) && !n.prev.back())
            l.off(200, 100);
    } else if (n.next.back()) {
        if (n.next.is(o) && !after_next && n.next2.is(PhoneName::l))
            l.off(-250, -200);
        else if (n.next.is(U))
            l.off(-100, -100);
        else if (n.next.is(u))
            l.off(!after_next && n.next2.is(r) ? -100 : 50, -100);
        else if (n.next.is(c) && !after_next && n.next2.is(r) && n.next3.consonant())
            l.off(-50, -450);
    } else if (n.next.front()) {
        if (n.next.is(I, e))
            l.off(150);
        else if (!n.next.is(i))
            l.off(100);
        else if (n.next.stress() != 0 && (after_next || !n.next2.is(r)))
            l.off(250, 200);
        else
            l.off(150);
    }

    // The upper formants, as far as the voice and the sample rate have room for them.
    const KlattValue& v = voice.klatt_view;
    if (n.cur.is(PhoneName::n)) {
        if (carried.result_value < 35) level(l.F2);
        if (l.F3.on > 200 && l.F3.off > 200) level(l.F3);
        return;
    }
    if (v.sr == 8000) {
        if (defaults.voice_size_class == 3)
            l.F3.on = 3800;
        else {
            slots.f4.on = 3800;
            if (defaults.vocal_tract_flag) slots.f5.on = 4000;
        }
    } else if (defaults.voice_size_class == 3) {
        l.F3.on = 3400;
    } else if (!n.cur.ends(word) && n.next.retroflex()) {
        slots.f4.on = 3300;
        slots.f5.on = 3800;
    } else {
        slots.f4.on = 4000;
        slots.f5.on = 4300;
    }
    const int size = defaults.voice_size_class;
    if (n.cur.stop() || n.cur.is(F)) {
        (size == 3 ? slots.release.a3f : size == 4 ? slots.release.a4f : slots.release.a5f) = 50;
    } else if (n.cur.fricative()) {
        (size == 3 ? slots.frication.a3f : size == 4 ? slots.frication.a4f : slots.frication.a5f) = 50;
        if (size != 3 && size != 4 && n.cur.is(z)) slots.frication.a4f = 50;
    }
    if (n.cur.voiced()) {
        slots.release.a3f += 5;
        if (slots.release.a4f > 0) slots.release.a4f += 5;
        if (slots.release.a5f > 0) slots.release.a5f += 10;
    }
}

// T D
void interdental(Loci& l) {
    const Around& n = l.n;
    l.entry(1450, 1450, 2600, 2600);

    if (con_or_glide(n.prev)) {
        if ((n.prev.alveolar() || n.prev.interdental()) && !n.prev.is(w, y))
            l.both_on(no_point, no_point);
        else if (n.prev.is(r))
            l.on(-50), l.F3.on = no_point;
        else if (n.prev.is(w))
            l.on(-200);
        else if (n.prev.is(y))
            l.on(350);
    } else if (n.prev.is(R)) {
        l.on(-50);
        l.F3.on = no_point;
    } else if (centre(n.prev)) {
        if (n.prev.is(X))
            l.on(200);
        else if (n.prev.is(x, H, a))
            l.on(-100);
    } else if (n.prev.back()) {
        if (n.prev.is(o))
            l.on(-300, 50);
        else if (n.prev.is(c))
            l.on(-300, -50);
    } else if (n.prev.front()) {
        l.on(n.prev.is(i, e) ? 350 : n.prev.is(I) ? 200 : 150);
    }

    const bool after_next = n.next.ends(syllable);
    if (n.next.is(y)) {
        l.off(400);
    } else if (n.next.is(w)) {
        l.off(-300, -100);
    } else if (n.next.consonant()) {
        if (n.next.alveolar() || n.next.interdental())
            l.both_off(no_point, no_point);
        else if (n.next.is(r))
            l.off(0, -100);
        else if (n.next.is(PhoneName::l))
            l.off(-300, 100);
    } else if (centre(n.next)) {
        if (n.next.is(a) && !after_next && n.next2.is(w)) l.off(100);
    } else if (n.next.back()) {
        if (n.next.is(o) && !after_next && n.next2.is(PhoneName::l))
            l.off(-300);
        else if (n.next.is(o))
            l.off(-200, 50);
        else if (n.next.is(U))
            l.off(-100, -200);
        else if (n.next.is(u))
            l.off(-100, !after_next && n.next2.is(r) ? -100 : -200);
        else if (n.next.is(c))
            l.off(-300, -50);
    } else if (n.next.front()) {
        l.off(n.next.is(i) ? 400 : 100);
    }
}

// S Z
void palatal(Loci& l) {
    const Around& n = l.n;
    l.entry(1700, 1700, 2400, 2400);
    slots.f4 = {3600, 3600};
    slots.f5 = {4000, 4000};

    if (con_or_glide(n.prev)) {
        if (n.prev.consonant() && (n.prev.alveolar() || n.prev.palatal()) && !n.next.is(r))
            l.both_on(no_point, no_point);
        else if (n.prev.is(r))
            l.F3.on = no_point;
        else if (n.prev.off_glide() && n.prev.is(w))
            l.on(-250, -100);
        else if (n.prev.off_glide() && n.prev.is(y))
            l.on(250);
    } else if (n.prev.is(R)) {
        l.F3.on = no_point;
    } else if (centre(n.prev)) {
        if (n.prev.is(X)) l.on(200);
    } else if (n.prev.back()) {
        if (n.prev.is(o))
            l.on(-300, -250);
        else if (n.prev.is(U))
            l.on(-200);
        else if (n.prev.is(u))
            l.on(-100, -100);
        else if (n.prev.is(c))
            l.on(-100, -50);
    } else if (n.prev.front()) {
        l.on(n.prev.is(i, e) ? 250 : n.prev.is(I) ? 200 : 100);
    }

    const bool after_next = n.next.ends(syllable);
    if (n.next.consonant()) {
        if (n.next.alveolar() || n.next.palatal())
            l.both_off(no_point, no_point);
        else if (n.next.is(r) && n.prev.stop())
            l.both_off(no_point, no_point);
    } else if (centre(n.next)) {
        if (n.next.is(a) && !after_next && n.next2.is(w))
            l.off(50);
        else if (n.next.is(X))
            l.off(50, 100);
        else if (n.next.is(x))
            n.next2.is(PhoneName::l) ? l.off(-250, 200) : l.off(-100);
    } else if (n.next.back()) {
        if (n.next.is(o) && !after_next && n.next2.is(PhoneName::l))
            l.off(-400);
        else if (n.next.is(o))
            l.off(-150, -250);
        else if (n.next.is(U))
            l.off(-200, -100);
        else if (n.next.is(u) && !after_next && n.next2.is(r))
            l.off(-250);
        else if (n.next.is(u))
            l.off(-200, -100);
        else if (n.next.is(c))
            l.off(-50, -150);
    } else if (n.next.is(e) && !after_next && n.next2.is(r)) {
        l.off(100);
    }
}

// k g G, and the glottal stop
void velar(Loci& l) {
    const Around& n = l.n;
    l.entry(1650, 1650, 2300, 2300);

    const bool after_next = n.next.ends(syllable);
    if (n.next.consonant()) {
        if (n.next.velar())
            l.both_off(unset, unset);
        else if (n.next.is(PhoneName::l))
            l.off(-450), l.F3.off = no_point;
        else if (n.next.is(w))
            l.off(-650), l.F3.off = no_point;
        else if (n.next.is(r))
            l.off(n.cur.ends(syllable) ? -200 : -400);
        else if (n.next.palatal() || n.next.alveolar())
            l.off(450, 200);
    } else if (n.next.is(x) && n.next2.is(PhoneName::l) && !after_next) {
        l.off(-600);
        l.F3.off = no_point;
    } else if (centre(n.next)) {
        if (n.next.is_pause() && (n.prev.front() || n.prev.is(y) || n.prev.palatal() || n.prev.alveolar()))
            l.off(250, 200);
    } else if (n.next.back()) {
        if (n.next.is(U))
            l.off(-250);
        else if (n.next.is(u))
            l.off(-550, -200);
        else if (n.next.is(o))
            l.off(!after_next && n.next2.is(PhoneName::l) ? -650 : -250);
        else if (n.next.is(c))
            l.off(!after_next && n.next2.is(r) ? -600 : -300);
    } else if (n.next.front()) {
        if (n.next.is(i))
            l.off(600, 200);
        else if (n.next.is(e))
            l.off(400, 300);
        else
            l.off(350, 300);
    }

    if (con_or_glide(n.prev)) {
        if (n.prev.consonant() && n.prev.velar())
            l.both_on(no_point, no_point);
        else if (n.prev.consonant() && n.prev.is(PhoneName::l))
            l.on(-650), l.F3.on = no_point;
        else if (n.prev.consonant() && n.prev.is(r))
            l.on(-200), l.F3.on = no_point;
        else if (n.prev.off_glide() && n.prev.is(w))
            l.on(-650), l.F3.on = no_point;
        else if (n.prev.off_glide() && n.prev.is(y))
            l.on(400, 200);
    } else if (n.prev.is(R)) {
        l.on(-200);
        l.F3.on = no_point;
    } else if (n.prev.is(x)) {
        l.on(n.next.alveolar() || n.next.palatal() ? -150 : 0, -100);
    } else if (n.prev.is(X)) {
        const bool dark_l = n.next.is(PhoneName::l) || (n.next.is(x) && n.next2.is(PhoneName::l));
        if (dark_l)
            l.on(-150, 100);
        else if (n.next.front())
            l.on(250, 100);
        else
            l.on(100, 50);
    } else if (n.prev.back()) {
        if (n.prev.is(U))
            l.on(-300);
        else if (n.prev.is(c))
            l.on(-550);
        else if (n.prev.is(u, o))
            l.on(-700, -100);
    } else if (n.prev.front()) {
        if (n.prev.is(i))
            l.on(550, 400);
        else if (n.prev.is(e))
            l.on(400, 200);
        else
            l.on(250, 200);
    }
}

// r, and the r-coloured vowel
void retroflex(Loci& l) {
    const Around& n = l.n;
    l.entry(1200, 1200, 1650, 1600);
    slots.f4.on = 3300;
    slots.f5.on = 3600;
    const bool cur_r = n.cur.is(r);

    if (n.prev.is(r, R) || (cur_r && (n.cur.begins(inton_phr) || n.prev.is_pause()))) {
        l.both_on(no_point, no_point);
    } else if (n.prev.is(a) && n.next.is_pause()) {
        l.F2.on = no_point;
    } else if (con_or_glide(n.prev)) {
        if (n.prev.is(PhoneName::l))
            l.on(0, 150);
        else if (n.prev.is(y) && !n.cur.begins(syllable))
            l.on(200, 100);
        else if (n.prev.alveolar() || n.prev.interdental())
            l.on(100, 100);
        else if (n.prev.palatal())
            l.on(200, 200);
        else if (n.prev.labial())
            l.on(-100);
    } else if (centre(n.prev)) {
        if (n.prev.is(X))
            l.on(100, 100);
        else if (n.prev.is(x, H))
            l.on(-50, 100);
        else if (n.prev.is(a))
            l.on(50, 100);
    } else if (n.prev.back()) {
        n.prev.is(c) ? l.on(-100, -50) : l.on(-100, -100);
    } else if (n.prev.front()) {
        if (n.cur.begins(syllable))
            l.on(0, 200);
        else if (n.prev.is(I, E))
            l.on(100, 200);
        else if (n.prev.is(i, e))
            l.on(200, 50);
        else
            l.on(50, 200);
    }

    if (n.next.is(r, R)) {
        l.both_off(no_point, no_point);
    } else if (n.cur.is(R) && !n.cur.begins(syllable) && n.prev.sonorant()) {
        l.F3.off = no_point;
    } else if (!n.cur.ends(inton_phr) && !n.prev.is(i, y) && n.next.consonant() && !n.next.is(y)) {
        l.F2.off = no_point;
    } else if (n.next.consonant()) {
        if (n.next.is(y))
            l.off(0, 50);
        else if (n.next.is(PhoneName::l))
            l.off(0, 250);
        else if ((n.next.alveolar() || n.next.interdental() || n.next.palatal()) && n.next2.is(i, y))
            l.off(150, 100);
    } else if (centre(n.next)) {
        if (n.next.is(X))
            l.off(0, 150);
        else if (n.next.is(a, H))
            l.off(-150, -50);
        else if (n.next.is_pause() && !n.prev.is(a) && !n.prev.back() && !n.prev.labial())
            l.off(150, 50);
    } else if (n.next.back()) {
        if (!n.cur.ends(syllable) && n.next.is(u) && !n.next2.is(PhoneName::l))
            l.off(-350, -300);
        else if (n.next.is(c))
            l.off(-100, -100);
    } else if (n.next.front()) {
        l.off(0, n.next.is(i) ? 50 : 150);
    }
}

// l
void lateral(Loci& l) {
    const Around& n = l.n;
    l.entry(800, 800, 3000, 3000);

    if (con_or_glide(n.prev)) {
        if (n.prev.consonant() && n.prev.is(PhoneName::l))
            l.both_on(no_point, no_point);
        else if (n.prev.consonant() && n.prev.is(r))
            l.on(100, -300);
        else if (n.prev.consonant() && (n.prev.alveolar() || n.prev.palatal() || n.prev.velar()))
            l.on(100);
        else if (n.prev.consonant() && n.prev.labial())
            l.on(-50, -100);
        else if (n.prev.is(w))
            n.cur.begins(syllable) ? l.on(-50, -200) : l.on(100, -200);
        else if (n.prev.is(y))
            l.on(100);
    } else if (n.prev.is(R)) {
        l.on(100);
        l.F3.on = no_point;
    } else if (centre(n.prev)) {
        if (n.prev.is(X)) l.on(150);
    } else if (n.prev.back()) {
        if (n.prev.is(u) && !n.prev2.is(y) && !n.prev2.palatal() && !n.prev2.alveolar())
            l.on(-100, -100);
        else if (n.prev.is(c))
            l.on(0, -100);
    } else if (n.prev.front()) {
        l.on(n.prev.is(A) ? 50 : 100);
    }

    if (n.next.consonant()) {
        if (n.next.is(PhoneName::l))
            l.both_off(no_point, no_point);
        else if (n.next.is(y))
            n.cur.ends(word) ? l.off(150, -50) : l.off(300, -100);
        else if (n.next.is(w))
            l.off(-100, -200);
        else if (n.next.labial() && !n.next2.is(i, e, y))
            l.off(-50, -200);
    } else if (centre(n.next)) {
        if (n.next.is_pause() && !n.prev.back() && !n.prev.labial())
            l.off(100);
        else if (n.next.is(X) && !n.next.is(AfterH::yes))
            l.off(150);
        else if (n.next.is(R))
            l.off(0, -300);
    } else if (n.next.back() && !n.next.is(AfterH::yes)) {
        n.next.is(o) ? l.off(-100) : l.off(-100, -100);
    } else if (n.next.front() && !n.next.is(AfterH::yes)) {
        l.off(n.next.is(i) ? 100 : 150);
    }

    if (!n.cur.begins(syllable) && n.prev.consonant() && !n.prev.is(w) && !n.prev.labial()) {
        shift(l.F2.on, 100);
        shift(l.F2.off, 100);
    }
    if (carried.result_value < 50) {
        level(l.F2);
        level(l.F3);
    }
}

// w, and the off-glide of "ow"
void labiovelar(Loci& l) {
    const Around& n = l.n;
    l.F1 = {290, 290};
    l.entry(600, 600, 2200, 2200);
    slots.f4.on = 3300;
    slots.f5.on = 3600;

    if (con_or_glide(n.prev)) {
        if (n.prev.is(y))
            l.on(300);
        else if (n.prev.is(r))
            l.on(100, -300);
        else if (n.prev.palatal() || n.prev.velar() || n.prev.alveolar() || n.prev.interdental())
            l.on(110);
    } else if (n.prev.is(R)) {
        l.F3.on = no_point;
    } else if (n.prev.is(X, x)) {
        l.on(150);
    } else if (centre(n.prev) && n.prev) {
        l.on(n.cur.begins(syllable) && n.prev.low() ? 200 : 100);
    } else if (n.prev.back()) {
        l.on(0, -200);
    } else if (n.prev.is(i, e)) {
        l.on(300);
    } else if (n.prev.is(I, E)) {
        l.on(150);
    }

    const bool starts = n.cur.begins(syllable);
    const bool after_low_front = !starts && n.prev.is(a, A);
    if ((starts || !n.prev.is(a, A)) && n.next.consonant() && n.next.is(r)) {
        l.off(150);
        l.F3.off = no_point;
    } else if ((starts || !n.prev.is(a, A)) && !n.next.consonant() && !n.next.front() && n.next.is(R)) {
        l.off(100);
        l.F3.off = no_point;
    } else if (after_low_front) {
        const bool coronal = n.next.alveolar() || n.next.palatal() || n.next.interdental();
        const bool ends = n.cur.ends(syllable);
        if (coronal) {
            l.F1 = {l.F1.on + 160, l.F1.off + 160};
            l.on(350), l.off(450);
        } else if (n.next.is(r) || (ends && n.next.is(PhoneName::l))) {
            l.F1 = {l.F1.on + 260, l.F1.off + 260};
            l.on(300), l.off(400);
        } else if (n.next.is_pause()) {
            l.F1 = {l.F1.on + 260, l.F1.off + 260};
            l.on(200), l.off(300);
        } else if (!ends || !n.next.is(PhoneName::l)) {
            l.F1 = {l.F1.on + 200, l.F1.off + 200};
            l.on(100), l.off(150);
        }
    } else if (n.next.front() || (n.next.is(X))) {
        l.off(150);
    } else if (n.next.consonant() && n.next.is(y)) {
        l.off(150);
    } else if (n.next.consonant() && !n.next.is(r)) {
        if (n.next.velar())
            l.off(110);
        else if (n.next.alveolar() || n.next.palatal())
            l.off(200);
    }

    if (reduced(n.cur)) {
        if (n.prev && !n.prev.labial() && !n.prev.is(PhoneName::l) && !n.prev.back()) {
            shift(l.F1.on, 20), shift(l.F1.off, 20);
            shift(l.F2.on, 50), shift(l.F2.off, 50);
        }
        if (l.F2.on > 100 && l.F2.off > 100) level_onset(l.F2, 50);
        if (l.F3.on > 100 && l.F3.off > 100) level_onset(l.F3, 50);
    }
}

// y, and the off-glide of "eye" and "boy"
void palatal_glide(Loci& l) {
    const Around& n = l.n;
    l.F1 = {300, 300};
    l.entry(2050, 2050, 2800, 2800);
    if (n.cur.begins(inton_phr) && n.next.is(i)) slots.b3_target = 200;

    if (n.prev.off_glide() && n.prev.is(y)) {
        l.both_on(no_point, no_point);
    } else if (n.prev.consonant()) {
        if (n.prev.is(PhoneName::l))
            l.on(-100);
        else if (n.cur.begins(syllable)) {
        } else if (n.prev.retroflex())
            l.on(0, -500);
        else if (n.prev.labial())
            l.on(-50, -200);
        else if (n.prev.velar())
            l.on(110);
        else if (n.prev.palatal())
            l.on(210);
        else if (n.prev.alveolar())
            l.on(210, 100);
    } else if (n.prev.off_glide() && n.prev.is(w)) {
        l.on(-100, -300);
    } else if (n.prev.is(a, x)) {
        l.on(-200);
    } else if (n.prev.is(o, c)) {
        l.on(-300, -100);
    } else if (n.prev.is(u, U)) {
        l.on(-150, -100);
    } else if (n.prev.is(I)) {
        l.on(100, 100);
    } else if (n.prev.is(i, e)) {
        l.on(200, 100);
    }

    if (n.next.is(y)) {
        l.both_off(no_point, no_point);
    } else if (!reduced(n.cur)) {
        if ((n.next.consonant() && n.next.is(w)) || (n.next.vowel() && n.next.is(AfterH::yes))) {
            l.off(-450);
            l.F3.off = no_point;
        } else if (n.next.consonant()) {
            const Hertz change = n.next.alveolar()    ? -150
                                 : n.next.labial()    ? -350
                                 : n.next.palatal()   ? -100
                                 : n.next.retroflex() ? -250
                                 : n.next.velar()     ? -50
                                                      : 0;
            if (change != 0) {
                l.off(change);
                l.F3.off = no_point;
            }
        }
    } else if (n.next.consonant() || n.next.is(AfterH::yes)) {
        l.both_off(unset, unset);
        if (n.prev.is(a) && n.next.is(PhoneName::l) && !n.cur.ends(syllable)) shift(l.F2.on, -350);
    }
}

}  // namespace

void place_targets(Locus variant, Phone p) {
    Loci l(p);
    switch (variant) {
        case Locus::labial: return labial(l);
        case Locus::alveolar: return alveolar(l);
        case Locus::interdental: return interdental(l);
        case Locus::palatal: return palatal(l);
        case Locus::velar: return velar(l);
        case Locus::retroflex: return retroflex(l);
        case Locus::lateral: return lateral(l);
        case Locus::labiovelar: return labiovelar(l);
        case Locus::palatal_glide: return palatal_glide(l);
    }
}

}  // namespace tavorin::targets
