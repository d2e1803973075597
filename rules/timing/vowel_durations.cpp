// How long each nucleus lasts: its base length, then the factors of stress, of its word, of what follows
// it and of the end of the phrase.
#include "rules/shared/gates.h"
#include "rules/shared/words.h"
#include "rules/timing/durations.h"

namespace tavorin::timing {
namespace {

using enum PhoneName;

// A phone that the nucleus holds besides its vowel and those the rules time.
constexpr Milliseconds other_nucleus_phone_ms = 30;

bool voiceless_consonant(Phone p) { return p.consonant() && !p.voiced(); }
bool voiced_consonant(Phone p) { return p.consonant() && p.voiced(); }
bool voiceless_stop(Phone p) { return p.stop() && !p.voiced(); }
bool voiceless_fricative(Phone p) { return p.fricative() && !p.voiced(); }
bool voiced_stop(Phone p) { return p.stop() && p.voiced(); }
bool voiced_fricative(Phone p) { return p.fricative() && p.voiced(); }
bool nasal_or_voiced_stop(Phone p) { return p.nasal() || voiced_stop(p); }

bool word_cut_after(Mark mark) { return boundary_at(mark, rightwards, StreamId::word); }
bool syllable_cut_after(Mark mark) { return boundary_at(mark, rightwards, StreamId::syllable); }

int name_of(Syllable s) { return s->name; }
bool named(Syllable s, int stress) { return s && s->name == stress; }

// The end of the nucleus's syllable, and whether a pause follows it.
Mark syllable_end(const NucleusTiming& n) { return syllable.snap_right(n.nucleus_right); }
bool syllable_before_pause(const NucleusTiming& n) { return phone_from(syllable_end(n)).is_pause(); }

// One or more consonants follow the phone, and the last of them ends the word: "cat", "ask".
bool closed_to_word_end(Phone p) {
    Phone q = p.next();
    if (!q.consonant()) return false;
    while (!q.ends(word) && q.next().consonant()) q = q.next();
    return q.ends(word);
}

// Function words

void function_word_factors(NucleusTiming& n) {
    const Phone first = n.first(), after = n.after;
    if (n.begins({{x}, {l}}) || n.begins({{PhoneName::n}}) || n.begins({{m}})) return;
    if (n.w.prev().is(function_word) && !phone_from(n.word_right).is_pause() && first.is(x, X, I)) {
        n.base_dur_slot *= 1.25;  // "of a"
        return;
    }
    const bool or_at_phrase_end =
        n.begins({{c}, {r}}) && boundary_at(n.first().next().right(), rightwards, inton_phr);
    const bool low_before_nasal = first.low() && n.size() <= 2 && after.nasal();
    if (!or_at_phrase_end && (first.is(R) || first.tense() || first.low()) && !low_before_nasal) {
        n.base_dur_slot *= 1.3;
        return;
    }
    const bool vowel_follows = after.vowel() || (after.glide() && after.next().vowel());
    if (vowel_follows && !after.is(AfterH::yes) && !after.is(AfterGlot::yes)) n.base_dur_slot *= 1.25;
}

// A function word before a pause is said in full: "Who is it for?"
void function_word_final_floor(NucleusTiming& n) {
    if (!syllable_before_pause(n)) return;
    n.base_dur_slot *= 1.7;
    const bool word_final = n.nucleus_right == n.word_right;
    const auto floor = [&](double final_ms, double inner_ms) {
        n.base_dur_slot = std::max(n.base_dur_slot, word_final ? final_ms : inner_ms);
    };
    const Phone first = n.first();
    if (n.size() == 1 && first.is(x, X, I)) return floor(175, 100);
    if (n.size() == 1 && first.tense() && first.high() && !voiceless_consonant(n.after))
        return floor(220, 190);
    if (n.size() == 1) return floor(180, 150);
    if (n.is({{i, e}, {r}})) return floor(230, 200);
    if (n.size() >= 2) return floor(200, 180);
}

// Caps of the stressed lengthening

void stressed_caps(NucleusTiming& n) {
    const Phone first = n.first();
    const Phone third = first.next().next();
    n.lengthening_cap = [&]() -> Milliseconds {
        if (n.size() == 3) {
            if (n.begins({{a}, {y}, {l}})) n.l_ms = 70;  // "aisle"
            return 250;
        }
        if (n.last().is(l, r)) return 210;
        if (n.size() >= 2 && third.nasal() && !third.begins(syllable)) return 160;
        if (n.size() == 2 && n.last().is(y, w)) return 200;
        if (first.low() && !closed_to_word_end(first)) return 150;
        if (first.low() && !first.ends(syllable) && first.next().nasal()) return 170;
        if (n.is({{A}})) return 170;
        if (first.is(E, H) && first.next().nasal() && !closed_to_word_end(first.next())) return 115;
        return 500;
    }();
    n.scale_duration(n.after.fricative() ? 1.4 : 1.5, n.lengthening_cap);
    n.w_ms = 20;
    n.y_ms = 30;
    n.stressed_lengthening_done = true;
}

void stressed_nucleus_caps(NucleusTiming& n) {
    n.lengthening_cap = [&]() -> Milliseconds {
        if (n.is({{i, e}, {r}})) return 210;
        if (n.is({{i, u}, {l}})) return 220;
        if (n.is({{o}, {l}})) return 230;
        if (n.begins({{I, E}, {l}})) return 200;
        if (n.begins({{c, a}, {l}})) return 215;
        if (n.is({{c, a}, {r}})) return 200;
        if (n.size() == 2 && n.last().glide()) return 240;
        return 500;
    }();
    n.nucleus_phone_factor = 1.2;
    n.scale_duration(1.3, n.lengthening_cap);
    n.w_ms = 20;
    n.y_ms = 35;
}

// A stressed vowel is longer before a voiced consonant: "bead" against "beat".
void stressed_context_factors(NucleusTiming& n) {
    n.lengthening_cap = 500;
    const Phone next = n.after;
    const Char letter = inp.ending_at(inp.snap_left(next.right()));
    const bool flapped_d = next.is(F) && letter.is('d') && letter.ends(word);
    if ((next.voiced() && (!next.sonorant() || next.nasal() || next.is(l))) || flapped_d) {
        if (!word_cut_after(n.nucleus_right) && next.is(F)) {
            n.scale_duration(1.2, 500);
        } else {
            const Phone stop = next.next();
            const bool nasal_cluster =
                next.nasal() && voiceless_stop(stop) &&
                (stop.ends(syllable) || (stop.next().consonant() && stop.next().ends(syllable)));
            const Phone first = n.first();
            const bool short_after_h =
                !first.tense() && first.low() && first.is(AfterH::yes) && n.size() == 1;
            if (nasal_cluster || short_after_h) {
            } else if (syllable_cut_after(n.nucleus_right)) {
                n.scale_duration(1.1, 500);
                n.w_ms = 20;
                n.y_ms = 30;
            } else {
                stressed_caps(n);
            }
        }
    }
    if (!next || next.voiced()) return;
    const Phone then = next.next();
    if (next.fricative() &&
        (next.ends(syllable) || (voiceless_consonant(then) && then.ends(word) && then.ends(syllable)))) {
        n.scale_duration(1.2, 170);
        n.w_ms = 20;
        n.y_ms = 30;
    }
}

void special_base_durations(NucleusTiming& n) {
    const Phone first = n.first(), last = n.last(), after = n.after;
    const bool monosyllable = syllable.count(n.word_left, n.word_right) == 1;
    const Phone word_start = phone_from(n.word_left);
    if (boundary_at(n.nucleus_left, leftwards, word) && first.is(A) && voiceless_fricative(after) &&
        after.ends(syllable)) {
        n.base_dur_slot = 115;  // "after", "ask"
    } else if (n.is({{e}}) && syllable.has(n.nucleus_right) && named(n.syl, 1) && n.syl.prev().prev() &&
               n.syl.next()) {
        n.base_dur_slot = 110;
    } else if (last.is(I) && last.stress() == 0 && after.is(G) && after.ends(word)) {
        n.base_dur_slot = 90;  // "-ing"
    } else if (monosyllable && (voiceless_consonant(word_start) || word_start.is(AfterH::yes)) &&
               last.is(i, u) && voiceless_stop(after)) {
        n.base_dur_slot = 80;  // "keep", "hoop"
    } else if (monosyllable && last.is(I, E, H) && after.is(PhoneName::n) && voiceless_stop(after.next())) {
        n.base_dur_slot = 110;  // "tent", "hint"
    }
}

// The caps of the final lengthening

Milliseconds unstressed_final_cap(const NucleusTiming& n) {
    const Phone first = n.first(), last = n.last(), after = n.after;
    if (n.is({{x}}) && !word_cut_after(n.nucleus_right)) return 110;
    if (n.begins({{i}})) return 170;
    if (n.begins({{R}})) return voiceless_consonant(first.next()) ? 135 : 175;
    if (first.tense()) return 175;
    if (last.is(x, X) && nasal_or_voiced_stop(after)) return 100;
    if (last.is(A) && nasal_or_voiced_stop(after)) return 250;
    if (last.is(I) && after.is(G)) return 140;
    if (voiced_fricative(after)) return 160;
    if (voiceless_consonant(after)) return 85;
    if (after) return 150;
    return 250;
}

Milliseconds lax_final_cap(const NucleusTiming& n) {
    const Phone last = n.last(), after = n.after, then = after.next();
    if (last.high()) {
        if (after.nasal() && voiceless_stop(then)) return 160;
        if (voiceless_stop(after)) return 130;
        if (voiceless_fricative(after)) return 165;
        if (voiceless_consonant(after)) return 145;
        if (after.is(d)) return 210;
        if (after.nasal() && voiceless_fricative(then)) return 160;
        if (nasal_or_voiced_stop(after)) return 190;
    }
    if (last.is(R) && voiceless_stop(after)) return 200;
    if (last.is(R) && (after.nasal() || voiced_consonant(after))) return 250;
    if (last.mid()) {
        if (voiceless_stop(after) || (after.nasal() && voiceless_stop(then))) return 160;
        if (voiceless_consonant(after)) return 150;
    }
    if (last.is(E) && after.is(d)) return 215;
    if (nasal_or_voiced_stop(after)) return 205;
    return 250;
}

Milliseconds tense_final_cap(const NucleusTiming& n) {
    const Phone first = n.first(), last = n.last(), after = n.after;
    if (last.is(i) && voiceless_consonant(after)) return 150;
    if (last.is(i) && !syllable_cut_after(n.nucleus_right) && voiced_fricative(after)) return 250;
    if (n.begins({{i, u}}) && first.next().nasal()) return 220;
    if (!first.ends(syllable) && voiced_fricative(first.next())) return 300;
    if (voiceless_consonant(after)) return 200;
    return 250;
}

Milliseconds low_final_cap(const NucleusTiming& n) {
    const Phone last = n.last(), after = n.after;
    if (voiceless_stop(after) || (after.nasal() && voiceless_stop(after.next()))) return 210;
    if (voiceless_fricative(after)) return 220;
    if (after.nasal()) return 240;
    if (last.is(a) && voiced_consonant(after)) return 280;
    if (voiced_consonant(after)) return 300;
    return 250;
}

// "now" and "mile" before a voiced consonant keep their glide long.
void glide_adjustments(NucleusTiming& n) {
    if (!n.first().is(c, a)) return;
    if (n.first().next().is(r)) n.r_ms = 70;
    if (n.first().next().is(l)) n.l_ms = 70;
}

Milliseconds sonorant_final_cap(NucleusTiming& n) {
    const Phone after = n.after;
    const bool two = n.size() == 2;
    if (n.ends({{x}, {l}})) return 140;
    if (n.ends({{i, e}, {l}})) return 300;
    if (n.ends({{A}, {l}})) return voiceless_consonant(after) ? 250 : 320;
    if (n.ends({{o}, {l}}))
        return after.voiced() && !after.sonorant() ? 300 : voiceless_stop(after) ? 220 : 250;
    if (n.ends({{u}, {l}})) return 280;
    if (n.is({{a}, {w}}) && voiceless_stop(after)) return 200;
    if (n.ends({{R}, {l}})) return 300;
    if (two && n.last().is(r) && voiceless_stop(after)) return 200;
    if (two && voiceless_fricative(after)) return 200;
    if (two && voiceless_consonant(after)) return 170;
    if (two && voiced_consonant(after)) {
        glide_adjustments(n);
        return 280;
    }
    if (n.is({{a}, {y, w}}) && voiced_fricative(after)) return 280;
    if (n.is({{i, e}, {r}})) return n.w.spelled("here") && n.w.stress() == 0 ? 200 : 280;
    if (two && n.last().is(l) && !n.first().tense() && !n.first().low()) return 230;
    if (n.is({{a}, {y}}) && word_cut_after(n.nucleus_right)) return 265;
    if (two && word_cut_after(n.nucleus_right)) {
        glide_adjustments(n);
        return 295;
    }
    if (n.is({{a}, {w}, {r}})) return 325;  // "hour"
    if (n.is({{a}, {y}, {l, r}})) {
        n.l_ms = 70;
        n.r_ms = 45;
        return 340;
    }
    if (n.is({{c}, {y}})) return 300;
    if (n.size() == 3) return 350;
    return 250;
}

void final_cap_table(NucleusTiming& n) {
    const Phone last = n.last();
    if (last.stress() == 0 && last.vowel()) {
        n.lengthening_cap = unstressed_final_cap(n);
    } else if (last.vowel() && !last.tense() && !last.low()) {
        n.lengthening_cap = lax_final_cap(n);
    } else if (last.tense()) {
        n.lengthening_cap = tense_final_cap(n);
    } else if (last.low()) {
        n.lengthening_cap = low_final_cap(n);
    } else {
        n.lengthening_cap = n.size() == 2 || n.size() == 3 ? sonorant_final_cap(n) : 250;
    }
}

// For a nucleus before the phrase's end but not in the word's last syllable.
void final_caps(NucleusTiming& n) {
    const Phone first = n.first(), after = n.after;
    const bool one = n.size() == 1;
    const auto cap = [&]() -> std::optional<Milliseconds> {
        if (n.before.is(w) && n.before.begins(syllable) && n.begins({{c}, {r}})) return 150;
        if (one && first.mid() && !first.tense() && voiceless_consonant(after)) return 110;
        if (one && first.mid() && !first.tense() && voiced_consonant(after)) return 140;
        if (one && first.high() && !first.tense() && nasal_or_voiced_stop(after)) return 130;
        if (one && first.tense() && !first.high() && voiceless_consonant(after)) return 140;
        if (n.last().vowel() && !n.last().tense() && !n.last().low() && nasal_or_voiced_stop(after))
            return 110;
        if (n.last().is(a) && voiced_consonant(after)) return 175;
        if (n.size() == 2 && first.is(a)) return 170;
        return std::nullopt;
    }();
    if (cap) {
        n.lengthening_cap = *cap;
    } else {
        final_cap_table(n);
        n.lengthening_cap = static_cast<Milliseconds>(n.lengthening_cap * 0.7);
    }
    if (n.lengthening_cap < n.base_dur_slot) n.lengthening_cap = static_cast<Milliseconds>(n.base_dur_slot);
}

// The last syllable before a pause is longest, and so are the transitions around it.
void final_factors(NucleusTiming& n) {
    if (word_cut_after(syllable_end(n))) {
        final_cap_table(n);
        n.pre_anuc_factor = 1.3;
        n.nucleus_phone_factor = 1.4;
        n.post_anuc_factor = 1.3;
        n.scale_duration(2.5, n.lengthening_cap);
        n.w_ms = 25;
        n.y_ms = 35;
    } else {
        final_caps(n);
        n.scale_duration(1.4, n.lengthening_cap);
        n.w_ms = 20;
        n.y_ms = 30;
    }
}

void final_lengthening(NucleusTiming& n) {
    const Mark end = syllable_end(n);
    if (syllable_before_pause(n)) return final_factors(n);
    const Syllable following = syllable.after(end);
    if (!word_cut_after(end) && following && phone_from(following.right()).is_pause() &&
        (named(n.syl, 1) || (named(n.syl, 2) && !named(following, 1))))
        return final_factors(n);
    if (!word_cut_after(n.nucleus_right)) return;
    if (n.w.is(function_word)) {
        n.scale_duration(1.1, 500);
        n.w_ms = 20;
        n.y_ms = 35;
    } else if (n.first().stress() != 0) {
        stressed_nucleus_caps(n);
    }
}

// Shortening of unstressed nuclei

bool word_is_two_syllables(const NucleusTiming& n, int first, int second) {
    std::vector<int> names;
    for (const Syllable s : syllable.between(n.word_left, n.word_right)) names.push_back(name_of(s));
    return names == std::vector{first, second};
}

std::optional<double> secondary_shortening(const NucleusTiming& n) {
    const Syllable before = n.syl.prev(), after = n.syl.next();
    const Phone first = n.first();
    if (named(after, 1) && n.size() == 1 && n.after.vowel()) return std::nullopt;
    if (syllable_before_pause(n)) return 0.85;
    if (named(before, 1) && n.size() == 2 && word_cut_after(n.nucleus_right)) return 0.85;
    if (named(before, 1) && n.is({{o}}) && !word_cut_after(n.nucleus_right)) return 0.85;
    if (named(before, 1) && !n.syl.ends(word) && after.ends(word) && named(after, 0) && n.size() == 1 &&
        first.tense())
        return 0.85;
    if (before && !n.syl.ends(word) && after.ends(word) && n.is({{a}, {w, y}}) && n.after.nasal())
        return 0.85;
    if (named(before, 0) && named(after, 0) && phone.before(after.right()).is(i)) return 0.85;
    if (named(before, 1) && word_cut_after(syllable_end(n)) && n.is({{o, e}})) return 0.85;
    if (word_is_two_syllables(n, 2, 1)) {
        if (!n.stressed_lengthening_done) return 0.85;
        return n.size() == 1 && first.low() ? std::optional(0.85) : std::nullopt;
    }
    // The aspiration of "photo" has taken the vowel's time already, unless a word-initial t made it.
    if (n.before.is(Transition::asp))
        return n.before.is(t) && n.before.begins(word) ? std::optional(0.7) : std::nullopt;
    return 0.7;
}

std::optional<double> unstressed_shortening_factor(const NucleusTiming& n) {
    const Syllable before = n.syl.prev(), after = n.syl.next();
    if (n.first().is(x, X, I)) return std::nullopt;
    const bool inside_word = !n.syl.begins(word) && !n.syl.ends(word);
    if (inside_word && before && !named(before, 0) && after && !named(after, 0) && !n.last().high())
        return 0.7;
    if (!n.syl.ends(word) && named(after, 2) && n.is({{o}})) return 0.7;
    if (n.size() == 2 && n.last().glide() && !word_cut_after(n.nucleus_right)) return 0.7;
    return std::nullopt;
}

void unstressed_shortening(NucleusTiming& n) {
    const int stress = n.first().stress();
    const std::optional<double> factor = stress == 2   ? secondary_shortening(n)
                                         : stress == 0 ? unstressed_shortening_factor(n)
                                                       : std::nullopt;
    if (factor) n.scale_duration(*factor, 1);
}

// After an aspirated stop or an h the voicing starts late; the vowel gives up that time.
void reduced_vowel_check(const NucleusTiming& n) {
    const Phone first = n.first();
    const bool after_aspiration = n.before.is(Transition::asp) && (first.stress() != 0 || n.is({{X, x, R}}));
    if (!after_aspiration && !(first.is(AfterH::yes) && first.stress() != 0)) return;
    if (n.w.is(function_word)) return;

    const Mark left = n.nucleus_left, right = first.right();
    const Milliseconds length = duration(left, right);
    Phone p = n.after;
    while (p.consonant()) p = p.next();
    if (p.is_pause()) {
        if (!boundary_at(left, leftwards, syllable) && n.before.stop())
            set_duration(left, right, length <= 40 ? 3 : length - 40);
        return;
    }
    set_duration(left, right, length <= 20 ? 3 : length - 20);
}

bool function_word_duration(NucleusTiming& n) {
    if (!n.w.is(function_word)) return false;
    base_duration(n);
    function_word_factors(n);
    function_word_final_floor(n);
    n.w_ms = 15;
    n.y_ms = 20;
    return true;
}

}  // namespace

void duration_factors(Mark from, Mark to) {
    for (const Nucleus timed : nucleus.between(from, nucleus.slide_right(nucleus.snap_left(to)))) {
        NucleusTiming n(timed);
        if (function_word_duration(n)) {
            combine_durations(n);
            continue;
        }
        vowel_base_duration(n);
        if (n.first().stress() != 0) stressed_context_factors(n);
        special_base_durations(n);
        final_lengthening(n);
        unstressed_shortening(n);
        combine_durations(n);
        reduced_vowel_check(n);
    }
}

void vowel_ms_marks(const NucleusTiming& n) {
    for (const Phone p : n.phones) {
        if (p.vowel()) continue;
        const Milliseconds length = [&] {
            if (p.is(l)) return n.l_ms.value_or(p.prev().is(w) ? 10 : 40);
            if (p.is(y)) return n.y_ms.value_or(20);
            if (p.is(w)) return n.w_ms.value_or(10);
            if (p.is(r)) return n.r_ms.value_or(p.right() == n.nucleus_right ? 30 : 10);
            return other_nucleus_phone_ms;
        }();
        place_on_ms(p, length, 0);
    }
}

}  // namespace tavorin::timing
