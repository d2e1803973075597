// The targets of each consonant: its formant loci, its voicing, and the frication and aspiration of its
// release, by its neighbours, its stress and the units it begins or ends.
#include "rules/shared/gates.h"
#include "rules/targets/context.h"
#include "rules/targets/slots.h"

namespace tavorin::targets {
namespace {

using enum PhoneName;

Slots& sl() { return slots; }

// Before a pause a level is a little lower.
void lower_before_pause(const Around& n, Level& level) {
    if (n.next.is_pause() && level != 0) level -= 3;
}

bool is_pause_or_voiceless_obstruent(Phone p) { return voiceless(p) && (p.stop() || p.fricative()); }

// Voicing stops at the middle of a short phone, else 40 ms from the sonorant beside it.
void cutoff_time(const Around& n, bool nasal_counts) {
    const double length = carried.result_value;
    if (length <= 80) {
        carried.av_cutoff_time = window.phone_start + length * 0.5;
        return;
    }
    if (n.prev.sonorant() || (nasal_counts && n.prev.nasal()))
        carried.av_cutoff_time = window.phone_start + 40;
    if (n.next.sonorant()) carried.av_cutoff_time = window.phone_end - 40;
}

void cutoff_flag(const Around& n) {
    if (n.next.is_pause() || (n.next.is(d) && n.next2.is_pause())) sl().av_cutoff_flag = true;
    if (is_pause_or_voiceless_obstruent(n.next)) sl().av_cutoff_flag = true;
}

void f3_merge() {
    if (sl().f3.on > 0 && sl().f3.off > 0) {
        sl().f3.on = static_cast<Hertz>((sl().f3.on + sl().f3.off) * 0.5);
        sl().f3.off = unset;
    }
}

void nasal_voice_adjustment() {
    if (voice.klatt_view.vocal_tract != 1) return;
    sl().fnp_target += 50;
    sl().fnz_target += 100;
    if (defaults.voice_tl_base > 0) sl().tl_target = defaults.voice_tl_base;
}

void phrase_initial_onsets(const Around& n) {
    if (!inton_phr.has(n.cur.left())) return;
    if (sl().f2.off > 0) sl().f2.on = sl().f2.off;
    if (sl().f3.off > 0) sl().f3.on = sl().f3.off;
}

// The syllable that ends at or after the phone has no stress.
bool next_syllable_unstressed(const Around& n) {
    return syllable.has(n.cur.right()) &&
           syllable.after(n.cur.right()).is(where<Syllable>([](Syllable s) { return s->name == 0; }));
}

bool content_word_at(const Around& n) { return !word_of(n.cur).is(Function::funct); }

void case_p(const Around& n) {
    sl().f1 = {300, 300};
    if (!n.next.is(p, b, S)) {
        Level& af = sl().release.af;
        if (n.cur.begins(word) && n.next.vowel())
            af = 60;
        else if (n.next.is(l) && n.next.stress() == 1)
            af = 55;
        else if (n.cur.ends(word) && ((n.prev.front() && n.prev.vowel()) || n.prev.is(l)))
            af = 60;
        else if (n.prev.is(l) && n.cur.ends(inton_phr))
            af = 70;
        else
            af = 50;
        sl().release.ab = 70;
    }
    if (voice.klatt_view.vocal_tract == 1 && n.cur.is(Transition::asp) && n.cur.stress() == 1)
        sl().release.af += 5;
    lower_before_pause(n, sl().release.af);
    if (n.cur.is(Transition::asp))
        sl().aspiration_ah = n.next.is(r) ? 56 : n.next.is(l) ? 53 : n.next.is_pause() ? 42 : 49;
    place_targets(Locus::labial, n.cur);
}

void after_glottal_targets(const Around& n) {
    sl().di_target = 30;
    if (n.cur.begins(inton_phr)) {
        sl().f1.on = 450;
        place_targets(Locus::velar, n.cur);
    }
}

void case_t(const Around& n) {
    if (n.cur.is(AfterGlot::yes)) return after_glottal_targets(n);
    sl().f1 = {300, 300};
    place_targets(Locus::alveolar, n.cur);
    if (n.prev.nasal()) sl().f1.on = unset;
    Noise& rel = sl().release;
    const bool ends_syllable = n.cur.ends(syllable);
    if (n.next.is(t, d, PhoneName::n, m, b, p, l) || (ends_syllable && n.next.is(y)))
        rel.af = 0;
    else if (n.next.is(D) || n.next.is_pause())
        rel.af = 55;
    else if (n.next.is(AfterH::yes))
        rel.af = 57;
    else if (n.next.is(w))
        rel.af = ends_syllable ? 50 : 61;
    else if (ends_syllable && n.next.is(r))
        rel.af = 0;
    else if (n.next.is(g, k))
        rel.af = 45, rel.a2f = 50, rel.a5f = 40;
    else if (!ends_syllable && n.next.is(S) && n.next2.is(r))
        rel.af = 56, rel.a3f = 60;
    else if (!ends_syllable && n.next.is(S))
        rel.af = 60, rel.a3f = 60;
    else if (n.cur.is(Transition::asp) && n.cur.stress() == 1 && n.next.sonorant() && content_word_at(n))
        rel.af = 67;
    else
        rel.af = 60;
    if (n.prev.consonant() && !n.prev.sonorant() && n.next.is_pause() && rel.af != 0) rel.af -= 3;
    if (n.cur.stress() == 0 && rel.af != 0) rel.af -= 3;
    if (n.cur.is(Transition::asp)) {
        sl().aspiration_ah = n.next.is_pause() || n.next.is(w) ? 50 : 47;
        if (n.cur.stress() != 1) sl().aspiration_ah -= 2;
    }
}

void case_k(const Around& n) {
    sl().f1 = {300, 300};
    place_targets(Locus::velar, n.cur);
    if (n.prev.low() && !n.cur.begins(syllable))
        sl().f1.on = 500;
    else if (n.prev.back() && !n.prev.is(u) && n.next.is_pause())
        sl().f1.on = n.prev.is(U) ? 500 : 400;
    else if (!n.cur.begins(syllable) && (n.prev.is(r, l) || (n.prev.is(y) && n.prev2.is(a) && n.prev3.is(l))))
        sl().f1.on = 500;

    Noise& rel = sl().release;
    const auto set = [&](Level af, Level a2f, Level a3f = 0) {
        rel.af = af;
        if (a2f) rel.a2f = a2f;
        if (a3f) rel.a3f = a3f;
    };
    const bool ends_syllable = n.cur.ends(syllable);
    const Phone before = n.prev.is(G) ? n.prev2 : n.prev;
    const bool front_before = before.front() || before.is(y, X);
    if (n.next.is(k, g)) {
    } else if (n.next.is(w))
        set(60, 70);
    else if (!ends_syllable) {
        if (n.next.is(e))
            set(63, 0, 60);
        else if ((n.next.tense() && n.next.front()) || n.next.is(y))
            set(67, 0, 60);
        else if (n.next.is(I))
            set(60, 70);
        else if (n.next.front())
            set(57, 70);
        else if (n.next.is(u, U))
            set(60, 70);
        else if (n.next.central())
            set(60, 70);
        else if (n.next.vowel())
            set(64, 70);
        else if (n.next.is(t))
            set(54, 60);
        else if (n.next.is(r))
            set(67, 65);
        else if (n.next.is(l))
            set(66, 61);
        else
            set(60, 60);
    } else {
        if (n.next.nasal())
            set(53, 70);
        else if (n.next.fricative())
            set(60, 60);
        else if (front_before && n.next.is_pause())
            set(55, 0, 60);
        else if (front_before && !n.next.vowel() && !n.next.is(w))
            set(60, 0, 60);
        else if (n.prev.central()) {
            if ((n.next.tense() && n.next.front()) || n.next.is(y))
                set(62, 70);
            else if (n.next.is_pause())
                set(62, 65);
            else
                set(65, 70);
        } else if (n.prev.is(R, r))
            set(60, 65);
        else if ((n.next.tense() && n.next.front()) || n.next.is(y))
            set(65, 60);
        else if (n.prev.consonant() && !n.prev.sonorant() && n.next.is_pause())
            set(60, 60);
        else if (n.next.is_pause())
            set(60, 65);
        else
            set(65, 65);
    }
    if (rel.af != 0) {
        if (n.cur.stress() == 0)
            rel.af -= n.next.sonorant() ? 4 : 6;
        else if (n.cur.stress() == 2)
            rel.af -= 2;
        if (voice.klatt_view.child == 1) rel.af -= 3;
    }
    if (n.cur.is(Transition::asp)) {
        Level& ah = sl().aspiration_ah;
        if (n.next.is_pause() && n.prev.is(i, e))
            ah = 42;
        else if (n.next.is_pause())
            ah = 45;
        else if (n.next.is(y, l))
            ah = 48;
        else if (!ends_syllable && n.next.is(r))
            ah = 52;
        else if (n.next.front() || n.next.is(y))
            ah = 42;
        else
            ah = 45;
        if (!n.next.is(AfterH::yes)) {
            if (ah != 0 && n.cur.stress() != 1) ah -= 2;
            const Mark end = syllable.snap_right(n.cur.right());
            const Syllable ending = syllable.ending_at(end);
            if (ending && (ending->name == 0 || ending->name == 2) && inton_phr.has(end)) ah -= 2;
        }
    }
}

void case_b(const Around& n) {
    sl().f1 = {200, 200};
    manner_levels(n.cur);
    sl().release.ab = 70;
    if (!n.next.is(b, p, m)) {
        Level& af = sl().release.af;
        if (n.next.is_pause())
            af = 43;
        else if (next_syllable_unstressed(n))
            af = 43;
        else if (n.next.vowel() && n.next.stress() == 1 && word_of(n.cur).stress() > 0)
            af = 56;
        else
            af = 51;
    }
    if (n.next.is_pause()) n.cur.stress() == 0 ? level_window_adjust(25, 44) : level_window_adjust(40, 44);
    place_targets(Locus::labial, n.cur);
}

void case_d(const Around& n) {
    sl().f1 = {200, 200};
    place_targets(Locus::alveolar, n.cur);
    if (n.prev.nasal()) sl().f1.on = unset;
    if (!(n.prev.voiced() && n.prev.fricative() && n.cur.is_pause())) manner_levels(n.cur);
    Noise& rel = sl().release;
    if (n.next.alveolar()) {
    } else if (n.prev.sonorant() && n.next.stop()) {
    } else if (n.next.stop())
        rel.af = 52, rel.a2f = 60, rel.a3f = 60;
    else if (n.cur.right() == bounds.word_right || next_syllable_unstressed(n))
        rel.af = n.next.is(w, r) ? 42 : 55;
    else if (n.next.is(r))
        rel.af = 54;
    else if (n.prev.nasal())
        rel.af = 55;
    else
        rel.af = 51;
    if (rel.af != 0 && (n.next.is_pause() || n.cur.stress() == 0)) rel.af -= 3;
    if (n.next.is_pause()) n.prev.is(l) ? level_window_adjust(25, 52) : level_window_adjust(35, 40);
}

void case_g(const Around& n) {
    sl().f1 = {300, 300};
    if (n.prev.nasal())
        sl().f1.on = unset;
    else if (n.prev.low() && !n.cur.begins(syllable))
        sl().f1.on = 400;
    manner_levels(n.cur);
    Noise& rel = sl().release;
    if (!n.next.is(g, k)) {
        if (n.next.consonant() && !n.next.sonorant())
            rel.af = 55, rel.a2f = 60;
        else if (n.next.is_pause())
            rel.af = 55, rel.a2f = 65;
        else if (!n.cur.ends(syllable)) {
            rel.af = 62;
            rel.a2f = n.next.is(A)                        ? 70
                      : n.next.front() || n.next.is(y)    ? 65
                      : n.next.vowel() || n.next.is(w, l) ? 70
                                                          : 65;
        } else if ((n.prev.tense() && n.prev.front()) || n.prev.is(y))
            rel.af = 62, rel.a2f = 70;
        else if (n.prev.retroflex())
            rel.af = 55, rel.a3f = 60, rel.a4f = 55;
        else
            rel.af = 62, rel.a2f = 65;
    }
    if (n.cur.is(Transition::asp))
        sl().aspiration_ah = 48;
    else if (n.next.is_pause())
        level_window_adjust(35, 40);
    place_targets(Locus::velar, n.cur);
}

void case_flap(const Around& n) {
    sl().f1 = {300, 300};
    place_targets(Locus::alveolar, n.cur);
    sl().av_target = 35;
    sl().tl_target = 35;
    sl().release.af = 45;
}

void case_f(const Around& n) {
    sl().f1 = {400, 400};
    Noise& fr = sl().frication;
    fr.af = 55, fr.ab = 65, fr.a1f = 55, fr.a2f = 55;
    if (!defaults.vocal_tract_flag) lower_before_pause(n, fr.af);
    place_targets(Locus::labial, n.cur);
}

void case_v(const Around& n) {
    sl().f1 = {300, 300};
    Noise& fr = sl().frication;
    fr.af = 60, fr.ab = 60;
    if (!defaults.vocal_tract_flag) lower_before_pause(n, fr.af);
    sl().b2_target = 95;
    sl().b3_target = 125;
    sl().av_target = 30;
    cutoff_time(n, false);
    cutoff_flag(n);
    if (n.next.is_pause()) sl().aspiration_ah = 30;
    place_targets(Locus::labial, n.cur);
    phrase_initial_onsets(n);
}

void case_thin(const Around& n) {
    sl().f1 = {400, 400};
    if (n.prev.front() && n.prev.tense()) {
        sl().f1.on = 200;
        sl().f2.on = 2200;
    }
    sl().frication.af = 60, sl().frication.ab = 60;
    lower_before_pause(n, sl().frication.af);
    sl().release.af = 64, sl().release.ab = 60;
    lower_before_pause(n, sl().release.af);
    place_targets(Locus::interdental, n.cur);
}

void case_this(const Around& n) {
    sl().f1.on = 400;
    sl().f5.on = 4240;
    const bool by_r = n.prev.is(r, R) && n.next.is(r, R);
    sl().frication.af = n.cur.ends(word) || by_r ? 48 : 52;
    sl().frication.ab = 70;
    lower_before_pause(n, sl().frication.af);
    sl().av_target = 35;
    cutoff_time(n, false);
    cutoff_flag(n);
    place_targets(Locus::interdental, n.cur);
    if (sl().av_target > 0 && defaults.voice_tl_base > 0) sl().tl_target = defaults.voice_tl_base;
}

void case_s(const Around& n) {
    sl().f1 = {300, 300};
    place_targets(Locus::alveolar, n.cur);
    sl().frication.af = 65;
    if (n.next.is_pause()) sl().frication.af -= n.prev.is(t) ? 5 : 3;
    frication_amp_values(n.cur);
    sl().af_target_on = true;
}

void case_z(const Around& n) {
    sl().f1 = {300, 300};
    place_targets(Locus::alveolar, n.cur);
    if (n.prev.is(r, R) && n.cur.ends(word)) {
        sl().f4.on = 3480;
        sl().f5.on = 4080;
    }
    sl().frication.af = 65;
    lower_before_pause(n, sl().frication.af);
    Level& av = sl().av_target;
    if (n.prev.sonorant() && n.cur.ends(word) && n.next.sonorant())
        av = 30;
    else if (n.cur.ends(word) || voiceless(n.cur) || voiceless(n.next))
        av = 0;
    else if (!n.cur.begins(syllable) && voiceless(n.prev) && n.prev.stop())
        av = 0;
    else if (n.prev.nasal() && n.next.is_pause())
        av = 0;
    else
        av = 37;
    const double length = carried.result_value;
    double& cut = carried.av_cutoff_time;
    if (length <= 80)
        cut = window.phone_start + length * 0.5;
    else if (n.next.is_pause())
        cut = window.phone_start + (n.prev.nasal() ? 70 : n.prev.voiced() && n.prev.fricative() ? 50 : 40);
    else if (n.prev.sonorant() && n.next.consonant() && !n.next.sonorant())
        cut = window.phone_start + length * 0.5;
    else {
        if (n.prev.sonorant())
            cut = window.phone_start + 20;
        else if (n.prev.nasal())
            cut = window.phone_start + 40;
        if (n.next.sonorant()) cut = window.phone_end - 40;
    }
    if (n.cur.voiced() && is_pause_or_voiceless_obstruent(n.next)) sl().av_cutoff_flag = true;
    if (defaults.voice_tl_base > 0) sl().tl_target = defaults.voice_tl_base;
}

void case_sh(const Around& n) {
    sl().f1.on = 300;
    Noise& fr = sl().frication;
    fr.a2f = defaults.voice_size_class == 3 ? 59 : 0;
    if (n.prev.is(t) && !n.cur.ends(syllable) && n.next.is(r))
        fr.a2f = 60, fr.a3f = 62, fr.a4f = 0;
    else
        fr.a3f = 62, fr.a4f = 59;
    fr.af = 58;
    if (n.next.is_pause()) fr.af -= 5;
    if (!n.cur.begins(syllable) && n.prev.is(t)) {
        frication_amp_values(n.cur);
        sl().af_target_on = true;
    }
    place_targets(Locus::palatal, n.cur);
}

void case_zh(const Around& n) {
    sl().f1.on = 300;
    if (!n.cur.begins(syllable) && n.prev.is(d)) sl().f4.on = 3800;
    Noise& fr = sl().frication;
    fr.af = 60;
    lower_before_pause(n, fr.af);
    if (n.prev.is(Transition::tvoic) || n.cur.is(Transition::tvoic)) sl().av_target = 40;
    if (!n.cur.begins(inton_phr)) cutoff_time(n, true);
    cutoff_flag(n);
    fr.a3f = 62;
    fr.a4f = defaults.vocal_tract_flag ? 68 : 59;
    if (!n.cur.begins(syllable) && n.prev.is(d)) {
        if (!n.cur.ends(syllable) && n.next.is(r))
            fr.af = 50;
        else if (!n.next.is_pause()) {
            frication_amp_values(n.cur);
            sl().af_target_on = true;
        }
    }
    place_targets(Locus::palatal, n.cur);
}

void case_m(const Around& n) {
    Formant& F1 = sl().f1;
    if (n.next.is_pause())
        F1.on = 200;
    else if (high_tense(n.next))
        F1.on = 250;
    else if (high_tense(n.prev) && n.next.vowel())
        F1.on = 250;
    else
        F1.on = 300;
    place_targets(Locus::labial, n.cur);
    if (n.next.is_pause() && sl().f2.on > 1300) sl().f2.on -= 200;
    Level& av = sl().av_target;
    if (n.prev.sonorant() && n.next.sonorant() && !n.next.is(AfterH::yes))
        sl().av_target_on = true;
    else if (n.prev.sonorant() && n.prev.stress() == 0 && n.next.is_pause())
        av = 45;
    else if (n.prev.sonorant() && (voiceless(n.next) || n.next.is_pause()))
        av = 48;
    else if (n.prev.sonorant() && n.prev.stress() == 0 && (n.next.stop() || n.next.fricative()))
        av = 48;
    else if (n.prev.sonorant() && (n.next.stop() || n.next.fricative()) && n.next2.is_pause())
        av = 48;
    else if (n.next.stress() == 0 || n.next.stress() == 2)
        av = 50;
    else
        av = 51;
    if (n.prev.low() && n.next.is_pause()) av -= 3;
    sl().fnz_target = sl().fnp_target + 150;
    sl().b2_target = static_cast<Hertz>(defaults.b2_default * 1.5);
    sl().b3_target = static_cast<Hertz>(defaults.b3_default * 0.7);
    if (voice.klatt_view.vocal_tract == 1) {
        sl().fnp_target += 50;
        sl().fnz_target += 100;
        if (defaults.voice_tl_base > 5) sl().tl_target = defaults.voice_tl_base - 5;
    }
    if (n.prev.sonorant() && n.next.is_pause()) voicing_amp_values(n.cur);
    if (n.next.consonant() && !n.next.sonorant()) level_onset(sl().f2);
    f3_merge();
    if (n.prev.sonorant() && n.next.is_pause())
        level_window_adjust(av - 2, av + 2);
    else if (n.next.is_pause())
        level_window_adjust(45, 45);
}

void case_n(const Around& n) {
    Formant& F1 = sl().f1;
    if (high_tense(n.next))
        F1.on = 200;
    else if (high_tense(n.prev) && n.next.vowel())
        F1.on = 250;
    else
        F1.on = 300;
    place_targets(Locus::alveolar, n.cur);
    Level& av = sl().av_target;
    const Phone sonorant_after = n.next.is(b, d, g) && n.next2.sonorant() ? n.next2 : n.next;
    if (n.prev.sonorant() && n.next.is_pause())
        av = 42;
    else if (n.prev.sonorant() && voiceless(n.next))
        av = 45;
    else if (n.prev.sonorant() && sonorant_after.sonorant() && !sonorant_after.is(AfterH::yes))
        sl().av_target_on = true;
    else
        av = 48;
    if (n.cur.stress() == 0 && (n.next.consonant() || n.next.is_pause()) && av != 0) av -= 2;
    sl().fnz_target = sl().fnp_target + 150;
    sl().b2_target = 3 * defaults.b2_default;
    sl().b3_target = static_cast<Hertz>(defaults.b3_default * 0.6);
    nasal_voice_adjustment();
    f3_merge();
    if (n.prev.sonorant() && n.next.is_pause()) {
        voicing_amp_values(n.cur);
        level_window_adjust(av - 2, av - 4);
    } else if (n.next.is_pause()) {
        level_window_adjust(45, 45);
    }
}

void case_ng(const Around& n) {
    sl().f1 = {300, 300};
    sl().f5.on = 4400;
    if (!n.cur.begins(syllable) && n.prev.is(r, l)) sl().f1.on = 500;
    place_targets(Locus::velar, n.cur);
    sl().b1_target = static_cast<Hertz>(defaults.b1_default * 0.9);
    sl().b2_target = static_cast<Hertz>(defaults.b2_default * 1.5);
    sl().b3_target = static_cast<Hertz>(defaults.b2_default * 1.2);
    sl().fnz_target = sl().fnp_target + 200;
    Level& av = sl().av_target;
    if (n.prev.sonorant() && (voiceless(n.next) || n.next.stop() || n.next.is_pause()))
        av = 42;
    else if (n.next.is_pause() || (n.next.consonant() && n.next2.is_pause()))
        av = 43;
    else if (n.next.consonant() && !n.next.sonorant())
        av = 45;
    else if (n.prev2.sonorant() && n.cur.sonorant() && !n.cur.is(AfterH::yes))
        sl().av_target_on = true;
    else
        av = 49;
    nasal_voice_adjustment();
    if (n.prev.sonorant() && n.next.is_pause()) voicing_amp_values(n.cur);
    if (n.next.is_pause()) sl().aspiration_ah = av - 4;
}

void case_l(const Around& n) {
    sl().f1.on = 300;
    sl().f3.on = n.cur.begins(word) ? 2800 : 3000;
    if (n.prev.sonorant() && n.next.sonorant())
        sl().av_target_on = true;
    else
        sl().av_target = n.next.is_pause() ? 40 : 50;
    place_targets(Locus::lateral, n.cur);
    if (voice.klatt_view.vocal_tract == 1) name_phrase_targets(n.cur);
}

void case_r(const Around& n) {
    Formant& F1 = sl().f1;
    F1 = {400, 400};
    if ((n.prev.consonant() && !n.prev.is(l, r)) || n.cur.begins(inton_phr)) F1.on -= 100;
    if ((n.next.consonant() && !n.next.is(l, r)) || n.cur.ends(inton_phr)) F1.off -= 100;
    if (n.cur.begins(word) && high_tense(n.next)) F1.off -= 100;
    if (n.prev.sonorant() && n.next.sonorant())
        sl().av_target_on = true;
    else
        sl().av_target = n.prev.consonant() ? 50 : n.cur.begins(inton_phr) ? 52 : 55;
    sl().b3_target = 120;
    place_targets(Locus::retroflex, n.cur);
    if (voice.klatt_view.vocal_tract == 1) name_phrase_targets(n.cur);
}

void case_w(const Around& n) {
    sl().f1.on = 290;
    sl().f2.on = 610;
    sl().f3.on = 2300;
    if (voiceless(n.cur)) {
        sl().tl_target = 0;
        sl().ah_target = 60;
    } else if (!n.cur.begins(syllable) && n.prev.is(Transition::asp) && n.cur.stress() == 1) {
        // The w of "quick" and "twice" is breathed away by the aspiration before it.
        n.cur.set(Sonority::not_son);
        sl().ah_target = 55;
    } else {
        sl().av_target = 50;
    }
    sl().b2_target = static_cast<Hertz>(defaults.b2_default * 0.8);
    sl().b3_target = static_cast<Hertz>(defaults.b2_default * 0.55);
    place_targets(Locus::labiovelar, n.cur);
}

void case_y(const Around& n) {
    sl().f1.on = high_tense(n.next) ? 200 : 300;
    place_targets(Locus::palatal_glide, n.cur);
    sl().av_target = 53;
    sl().b2_target = 250;
    sl().b3_target = 500;
    if (voice.klatt_view.vocal_tract == 1) name_phrase_targets(n.cur);
}

void case_glottal_stop(const Around& n) {
    sl().oq_target = static_cast<int>(defaults.voice_oq_base * 0.3333333333333333);
    if (n.cur.begins(inton_phr)) {
        sl().f1.on = 450;
        place_targets(Locus::velar, n.cur);
    }
}

struct ConsonantCase {
    PhoneName name;
    void (*rules)(const Around&);
};

// In the order they are tested.
constexpr ConsonantCase consonant_cases[] = {
    {p, case_p},
    {t, case_t},
    {k, case_k},
    {b, case_b},
    {d, case_d},
    {g, case_g},
    {F, case_flap},
    {f, case_f},
    {v, case_v},
    {T, case_thin},
    {D, case_this},
    {s, case_s},
    {z, case_z},
    {S, case_sh},
    {Z, case_zh},
    {m, case_m},
    {n, case_n},
    {G, case_ng},
    {l, case_l},
    {r, case_r},
    {w, case_w},
    {y, case_y},
    {glottal_stop, case_glottal_stop},
};

}  // namespace

void consonant_targets(Phone p) {
    phone_param_setup(p);
    const Around around(p);
    // A Q from phonetic input is said as a g.
    const PhoneName name = p.is(Q) ? g : p.name();
    for (const ConsonantCase& each : consonant_cases) {
        if (each.name != name) continue;
        each.rules(around);
        break;
    }
    if (defaults.voice_tl_base > 0 && (slots.frication.af > 0 || slots.aspiration_ah > 0))
        vowel_shape_factors();
    phone_param_targets(p);
}

}  // namespace tavorin::targets
