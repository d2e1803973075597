// Where a release is aspirated and how loud the breath is, and the phone's own tilt and breathiness.
#include "rules/targets/context.h"
#include "rules/targets/slots.h"
#include "rules/targets/targets.h"

namespace tavorin::targets {
namespace {

using enum PhoneName;

bool obstruent_or_nasal(Phone p) { return p.nasal() || p.stop() || p.fricative(); }

}  // namespace

void mark_transition(Phone before) {
    const Around n(before);
    if (n.next.is(AfterH::yes)) return;
    if (!n.cur.ends(inton_phr) && n.next.is(AfterGlot::yes)) return;
    if (n.next.is_pause() && voiceless(n.cur) && n.cur.stop()) return n.cur.set(Transition::asp);
    if (voiceless(n.cur) && voiceless(n.next)) return;
    if (n.cur.is_pause() || n.next.is_pause()) return;
    if (obstruent_or_nasal(n.cur) && obstruent_or_nasal(n.next)) return;
    // "play", "true": a voiceless stop that begins its syllable, or follows an s that does, before l or r
    const bool begins = n.cur.begins(syllable) || (n.prev.is(s) && n.prev.begins(syllable));
    if (n.cur.is(p, t) && begins && n.next.is(r, l)) return n.cur.set(Transition::asp);
    if (n.cur.is(p, t, k) && n.cur.begins(syllable)) return n.cur.set(Transition::asp);
    if (n.cur.is(g) && !n.cur.ends(syllable) && n.next.is(r)) return n.cur.set(Transition::asp);
    n.cur.set(Transition::tvoic);
}

void aspiration_target_adjust(Phone after_h) {
    const double tilt = defaults.voice_tl_base;
    double level;
    if (after_h.is(y))
        level = 40 - 0.5 * tilt;
    else if (after_h.is(A))
        level = 39 - 0.5 * tilt;
    else if (after_h.low())
        level = 40 - 0.5 * tilt;
    else if (after_h.front() || after_h.is(y, H))
        level = 42 - 0.5 * tilt;
    else
        level = 46 - 0.3 * tilt;
    slots.aspiration_ah = static_cast<Level>(level);
    if (after_h && after_h.stress() == 0) slots.aspiration_ah -= 3;
    if (voice.klatt_view.vocal_tract == 1) slots.aspiration_ah -= 2;
}

void name_phrase_targets(Phone p) {
    const Level tl = defaults.voice_tl_base, ah = defaults.voice_ah_base;
    Level& tl_target = slots.tl_target;
    Level& ah_target = slots.ah_target;
    if (p.is(u, R, r)) {
        if (tl >= 4) tl_target = tl - 2;
        if (ah > 0) ah_target = ah + 3;
    } else if (p.back() && !p.is(c)) {
        if (tl >= 2) tl_target = tl - 1;
        if (ah > 0) ah_target = ah + 3;
        slots.vowel_av_start -= 1;
        carried.vowel_av_end -= 1;
    } else if (p.is(A)) {
        if (tl >= 0) tl_target = tl + 2;
        if (ah >= 11) ah_target = ah - 11;
    } else if (p.front() || p.is(y)) {
        if (tl >= 0) tl_target = tl + 1;
        if (ah >= 9) ah_target = ah - 5;
    } else if (p.is(n)) {
        if (tl >= 0) tl_target = tl + 5;
        if (ah >= 10) ah_target = ah - 10;
    } else {
        tl_target = tl;
        ah_target = ah;
    }
    if (p.stress() == 0 || p.is(X, x)) {
        if (tl_target > 0) tl_target += 1;
        if (ah_target > 0) ah_target += 3;
    }
    if (p.ends(inton_phr) && inton_phr.after(bounds.span_left).is(PhraseType::statement) && ah_target >= 4)
        ah_target -= 4;
    if ((p.front() || p.is(y)) && !p.ends(word) && p.next().nasal()) tl_target += 1;
    slots.tl_target_on = true;
    slots.ah_target_on = true;
}

}  // namespace tavorin::targets
