// From the slots of one phone to points on the tracks, and from the tracks to sound.
#include <algorithm>
#include <tuple>

#include "rules/shared/gates.h"
#include "rules/shared/positions.h"
#include "rules/targets/context.h"
#include "rules/targets/slots.h"
#include "rules/targets/targets.h"
#include "synthesis/frame_driver.h"
#include "synthesis/tracks.h"

namespace tavorin::targets {
namespace {

using enum synthesis::Param;
using synthesis::Param;
using synthesis::put_param_value;
using synthesis::put_point_value;

constexpr Milliseconds too_short_to_glide = 16;

// The voicing of a nucleus, stressed or not; a syllabic nasal is weaker.
constexpr Level stressed_vowel_av = 58, unstressed_vowel_av = 55, syllabic_nasal_av = 48;
// A nucleus fades into a pause by this much before its voicing dies away over the transition.
constexpr Level fade_before_pause = 6;
// A release, aspiration or the fading voice of a vowel lasts at most this long into a pause.
constexpr double release_into_pause_ms = 50;
// A vowel after a pause starts this much lower and reaches its level this many ms later.
constexpr Level onset_drop_db = 20;
constexpr double onset_ramp_ms = 25;
// The formants of an h are the vowel's this long after the phone before it ends.
constexpr double h_settle_ms = 20;
// The synthesizer's constants for every span: no lift of F1 in the open phase, and the bandwidths of the
// tracheal zero and of the upper parallel formants.
constexpr synthesis::ConstantSetting span_constants[] = {{12, 0},   {35, 180}, {47, 300},
                                                         {48, 400}, {49, 500}, {0, 0}};
// A fricative before a pause dies away over this long as the tongue leaves the constriction, halfway
// down by this much: stopped at its phone's end it was cut off, as by a gate.
constexpr double fricative_fade_ms = 60;
constexpr Level fricative_fade_halfway_db = 12;
// Voicing stops this long before the closure of a voiceless stop.
constexpr double devoicing_lead_ms = 15;

void hold(Param track, int value) { put_param_value(track, value, window.phone_start, window.phone_end); }

// Formant slots hold a man's frequencies; other voices have shorter or longer vocal tracts.
Hertz scaled(Hertz f) { return f > 0 ? static_cast<Hertz>(f * defaults.formant_scale) : f; }

void write_formant(Param track, Formant f) {
    if (f.off == unset && f.on > 0) f.off = f.on;
    if (f.on > 0 && f.off > 0 && f.on != f.off && window.phone_duration() < too_short_to_glide)
        f.on = f.off = (f.on + f.off) / 2;
    if (f.on > 0) put_point_value(track, f.on, window.phone_start);
    if (f.off > 0) put_point_value(track, f.off, window.phone_end);
}

void write_upper_formants(Formant f3) {
    Formant f4 = slots.f4, f5 = slots.f5;
    f4 = f4.on == unset && f4.off == unset ? Formant{defaults.f4_default}
                                           : Formant{scaled(f4.on), scaled(f4.off)};
    f5 = f5.on == unset && f5.off == unset ? Formant{defaults.f5_default}
                                           : Formant{scaled(f5.on), scaled(f5.off)};
    if (f4.off == unset) f4.off = f4.on;
    if (f5.off == unset) f5.off = f5.on;
    // Keep the formants in order, and apart, when a scaled F3 or F4 comes near the voice's F4 or F5.
    constexpr Hertz spacing = 300;
    if (f3.off == unset) f3.off = f3.on;
    if (f3.on > 0 && f4.on > 0) f4.on = std::max(f4.on, f3.on + spacing);
    if (f3.off > 0 && f4.off > 0) f4.off = std::max(f4.off, f3.off + spacing);
    if (f4.on > 0 && f5.on > 0) f5.on = std::max(f5.on, f4.on + spacing);
    if (f4.off > 0 && f5.off > 0) f5.off = std::max(f5.off, f4.off + spacing);
    write_formant(F4, f4);
    write_formant(F5, f5);
}

void write_noise(const Noise& noise, double from, double to) {
    const std::pair<Param, Level> levels[] = {{AF, noise.af},   {A1F, noise.a1f}, {A2F, noise.a2f},
                                              {A3F, noise.a3f}, {A4F, noise.a4f}, {A5F, noise.a5f},
                                              {AB, noise.ab}};
    for (const auto& [track, level] : levels) put_param_value(track, level, from, to);
}

// The length of the phone's second part (a release, or the frication after a closure), if it has one.
Milliseconds second_part(Phone p) {
    const Time part = Ms.after(p.left()).next().next().next();
    return part && part.right() <= p.right() ? part->name : 0;
}

bool voiceless_stop(Phone p) { return p.stop() && !p.voiced(); }

// A nasal is no obstruent: between it and one, the voice fades in or out ("smooth", "dims").
bool obstruent(Phone p) { return !p.sonorant() && !p.vowel() && !p.nasal(); }

// The voicing of a nucleus at its start and end.
std::pair<Level, Level> nucleus_voicing(Phone p) {
    const Level base = p.nasal()         ? syllabic_nasal_av
                       : p.stress() != 0 ? stressed_vowel_av
                                         : unstressed_vowel_av;
    const Level offset = slots.vowel_av_start == unset ? 0 : slots.vowel_av_start + 1;
    const Phone next = p.next();
    const Level end = next.is_pause() ? base - fade_before_pause : base;
    return {base + offset, end + offset};
}

// The level that voicing has at the end of the phone, as far as its own points tell.
Level voicing_at_end(Phone /*p*/) {
    if (slots.vowel_flag) return carried.vowel_av_end;
    return slots.av_target_on || slots.av_cutoff_flag ? 0 : slots.av_target;
}

// How a voiced neighbour is likely to start, for a transition that takes the louder side.
Level likely_voicing(Phone p) {
    if (p.vowel()) return p.stress() != 0 ? stressed_vowel_av : unstressed_vowel_av;
    if (p.sonorant()) return 50;
    if (p.nasal()) return 48;
    return 0;
}

void write_voicing(Phone p) {
    if (slots.vowel_flag) {
        const auto [start, end] = nucleus_voicing(p);
        carried.vowel_av_end = end;
        put_param_value(AV, start, window.phone_start, window.phone_start);
        put_param_value(AV, end, window.phone_end, window.phone_end);
        // After a pause the voice sets in over a few periods, not with a click.
        const Phone before = p.prev();
        if (!before || before.is_pause() || p.is(AfterH::yes)) {
            const double full = window.phone_start + std::min(onset_ramp_ms, window.phone_duration() / 3);
            put_param_value(AV, start - onset_drop_db, window.phone_start, window.phone_start);
            put_point_value(AV, start, full);
        }
        return;
    }
    if (slots.av_target_on) return;
    if (slots.av_cutoff_flag && carried.av_cutoff_time > window.phone_start &&
        carried.av_cutoff_time < window.phone_end) {
        put_param_value(AV, slots.av_target, window.phone_start, carried.av_cutoff_time);
        put_param_value(AV, 0, carried.av_cutoff_time, window.phone_end);
    } else {
        hold(AV, slots.av_target);
    }
}

void write_frication(Phone p) {
    const Milliseconds release = second_part(p);
    const bool released = release > 0 && release < window.phone_duration();
    if (!slots.af_target_on) {
        write_noise(slots.frication, window.phone_start, window.phone_end);
        if (released && slots.release.af != 0)
            write_noise(slots.release, window.phone_end - release, window.phone_end);
    }
}

// The frication of the phone runs on into the pause after it and dies away.
void fade_frication(double from, double to) {
    const Level level = static_cast<Level>(synthesis::track(AF).value_at(from - 1e-3));
    if (level <= 0 || to <= from) return;
    const double halfway = (from + to) / 2;
    write_noise(slots.frication, from, to);
    synthesis::put_param_ramp(AF, level, std::max(1, level - fricative_fade_halfway_db), from, halfway);
    synthesis::put_param_ramp(AF, std::max(1, level - fricative_fade_halfway_db), 0, halfway, to);
}

// The transition after the phone, by how the phone is released into the next.
void write_transition(Phone p) {
    const double from = window.phone_end, to = window.trail_end;
    const Phone next = p.next();
    // One fricative passes into the next without a break ("march the", "is the", "fish swam"), or the
    // silence would be heard as a stop. Elsewhere frication stays inside its phone.
    if (p.fricative() && next.fricative()) return;
    write_noise({}, from, to);
    if (to <= from) return;
    if (next.is_pause() || !next) {
        // Into a pause the release dies away quickly, or it would sound as one more syllable.
        const double end = std::min(to, from + release_into_pause_ms);
        if (p.fricative()) fade_frication(from, std::min(to, from + fricative_fade_ms));
        if (p.is(Transition::asp)) {
            put_param_value(AV, 0, from, to);
            synthesis::put_param_ramp(AH, slots.aspiration_ah, 0, from, end);
            put_param_value(AH, 0, end, to);
            return;
        }
        if (slots.aspiration_av != 0 || slots.aspiration_ah != 0) {
            const double at = std::clamp(slots.aspiration_time, from, end);
            put_point_value(AV, slots.aspiration_av, at);
            put_point_value(AH, slots.aspiration_ah, at);
        }
        put_param_value(AV, 0, end, to);
        put_param_value(AH, 0, end, to);
        return;
    }
    if (p.is(Transition::asp) || next.is(AfterH::yes)) {
        put_param_value(AV, 0, from, to);
        put_param_value(AH, slots.aspiration_ah, from, to);
        return;
    }
    if (p.is(Transition::tvoic)) {
        const Level level = std::max(voicing_at_end(p), likely_voicing(next));
        if (level == 0) return;
        if (voiceless_stop(next) && to - from > devoicing_lead_ms) {
            put_param_value(AV, level, from, to - devoicing_lead_ms);
            put_param_value(AV, 0, to - devoicing_lead_ms, to);
        } else if (voiceless(next) && !next.vowel()) {
            put_point_value(AV, level, from);
            put_point_value(AV, 0, to);
        } else {
            put_param_value(AV, level, from, to);
        }
        put_param_value(AH, 0, from, to);
        return;
    }
    // Between obstruents the sources hold.
    if (obstruent(p) && obstruent(next)) {
        put_param_value(AV, voicing_at_end(p), from, to);
        put_param_value(AH, slots.aspiration_ah, from, to);
    }
}

void write_sources(Phone p) {
    write_voicing(p);
    const bool ah_on = slots.ah_target_on || slots.ah_target != 0;
    // The voice's own breathiness only goes with voicing.
    const bool voiced_here = slots.vowel_flag || slots.av_target > 0 || slots.av_target_on;
    const Level own_ah = ah_on ? slots.ah_target : voiced_here ? defaults.voice_ah_base : 0;
    hold(AH, own_ah);
    if (p.is(AfterH::yes)) {
        // The breath of an h runs on into the voice of the phone after it.
        const Level kept = slots.aspiration_ah;
        aspiration_target_adjust(p);
        const double end = window.phone_start + std::min(onset_ramp_ms, window.phone_duration() / 3);
        synthesis::put_param_ramp(AH, slots.aspiration_ah, own_ah, window.phone_start, end);
        slots.aspiration_ah = kept;
    }
    const bool tl_on = slots.tl_target_on || slots.tl_target != 0;
    hold(TL, tl_on ? slots.tl_target : defaults.voice_tl_base);
    hold(OQ, slots.oq_target != unset ? slots.oq_target : defaults.voice_oq_base);
    hold(DI, slots.di_target != unset ? slots.di_target : voice.klatt_view.diplo);
    write_frication(p);
    write_transition(p);
}

// The velum lowers before the mouth closes for a nasal, so that the way out of the vowel before it is nasal
// already ("in", "can", "ham"; nasal airflow in English starts well before the closure, Cohn 1990). The
// velum rises again with the release, and the vowel after the nasal is oral.
void write_nasal_zero(Phone p) {
    if (!p.consonant() || !p.nasal()) {
        hold(FNZ, slots.fnz_target);
        return;
    }
    put_param_value(FNZ, slots.fnz_target, std::min(window.lead_start, window.phone_start), window.phone_end);
}

}  // namespace

void voice_defaults() {
    const KlattValue& v = voice.klatt_view;
    const auto use = [](Hertz b1, Hertz b2, Hertz b3, Hertz b4, Hertz b5, Hertz f4, Hertz f5) {
        std::tie(defaults.b1_default, defaults.b2_default, defaults.b3_default, defaults.b4_default,
                 defaults.b5_default, defaults.f4_default, defaults.f5_default) =
            std::tie(b1, b2, b3, b4, b5, f4, f5);
    };
    if (v.child == 1)
        use(200, 100, 350, 500, 500, 4200, 4600);
    else if (v.vocal_tract == 3)
        use(300, 100, 150, 250, 260, 3800, 4100);
    else if (v.vocal_tract == 1 && v.breathi == 100)
        use(350, 100, 350, 1000, 1000, 4200, 4600);
    else if (v.vocal_tract == 1)
        use(300, 200, 150, 300, 500, 4200, 4600);
    else if (v.vocal_tract == 0)
        use(120, 100, 150, 330, 260, 3600, 3900);
    else if (v.vocal_tract == 2)
        use(120, 100, 150, 330, 260, 3300, 3650);
    // A breathy voice lets more air through, and a woman's has a steeper spectrum than a man's.
    const bool woman = v.vocal_tract == 1;
    defaults.voice_ah_base = v.breathi > 0 || woman ? std::min(50, (woman ? 30 : 20) + v.breathi / 5) : 0;
    defaults.voice_tl_base = v.breathi / 10 + (woman ? 6 : 0);
}

void synthesis_settings(const KlattValue& settings) {
    defaults.vocal_tract_flag = settings.vocal_tract == 1;
    defaults.voice_size_class = settings.child ? 3 : settings.sr == 8000 ? 4 : 5;
    // Vocal tracts shorter than a man's raise every formant; a bigger head lowers them.
    double scale = settings.child              ? 1.3
                   : settings.vocal_tract == 1 ? 1.17
                   : settings.vocal_tract == 3 ? 1.08
                   : settings.vocal_tract == 2 ? 0.93
                                               : 1.0;
    // A child's head is small already; the scale above holds for it.
    if (settings.hed_size > 5 || !settings.child) scale *= 1 - 0.04 * (settings.hed_size - 5);
    defaults.formant_scale = std::clamp(scale, 0.7, 1.5);
    const int rate = settings.sr == 8000 ? 8000 : 11025;
    // At the template's gain_fac 100 and PSgain 2.02 the output uses its full range.
    const double gain = settings.gain_fac * 0.01 * settings.PSgain / 2.02;
    synthesis::set_voice({rate, settings.frame_dur > 0 ? settings.frame_dur : 5, gain,
                          settings.breathi >= 100, switches.utterance_counter},
                         window.phone_end);
}

namespace {

// Holds when the range is one sounding phone. It is asked before each phone's parameters are set; its
// gate lets the parameters go ahead whatever it answers.
Rule param_context_tests(Mark from, Mark to) {
    const Phone p = phone.after(from);
    return p && !p.is_pause() && p.right() == to ? ok : fail;
}

void param_rule_gate(Mark from, Mark to) { aux_gate(param_context_tests, from, to); }

}  // namespace

void phone_param_setup(Phone p) {
    param_rule_gate(p.left(), p.right());
    slots.clear();
    slots.b1_target = defaults.b1_default;
    slots.b2_target = defaults.b2_default;
    slots.b3_target = defaults.b3_default;
    slots.b4_target = defaults.b4_default;
    slots.b5_target = defaults.b5_default;
    carried.result_value = window.phone_duration();
    // An earlier consonant's cut-off time means nothing here.
    carried.av_cutoff_time = (window.phone_start + window.phone_end) * 0.5;
    if (p.next().is(AfterH::yes)) gate(aspiration_target_adjust, p.next());
}

// An h has no place of its own: the tongue is already at the vowel while the breath runs, so the formants
// reach the vowel's soon after the one before it ends ("a hole").
void breath_takes_vowel_formants() {
    const double lead = window.phone_start - window.lead_start;
    if (lead <= 0) return;
    const double settled = window.lead_start + std::min(h_settle_ms, lead / 2);
    const std::pair<Param, Hertz> onsets[] = {{F1, slots.f1.on}, {F2, slots.f2.on}, {F3, slots.f3.on}};
    for (const auto& [track, on] : onsets)
        if (on > 0) put_point_value(track, scaled(on), settled);
}

void phone_param_targets(Phone p) {
    if (p.is(AfterH::yes)) breath_takes_vowel_formants();
    write_formant(F1, {scaled(slots.f1.on), scaled(slots.f1.off)});
    write_formant(F2, {scaled(slots.f2.on), scaled(slots.f2.off)});
    write_formant(F3, {scaled(slots.f3.on), scaled(slots.f3.off)});
    write_upper_formants({scaled(slots.f3.on), scaled(slots.f3.off)});
    hold(B1, slots.b1_target);
    hold(B2, slots.b2_target);
    hold(B3, slots.b3_target);
    hold(B4, slots.b4_target);
    hold(B5, slots.b5_target);
    hold(FNP, slots.fnp_target);
    write_nasal_zero(p);
    write_sources(p);
}

void level_window_adjust(Level av, Level ah) {
    slots.aspiration_av = av;
    slots.aspiration_ah = ah;
    const double trail = window.trail_end - window.phone_end;
    slots.aspiration_time = window.phone_end + (trail <= 30 ? trail / 2 : 30);
}

void manner_levels(Phone p) {
    // The voice bar of a voiced closure: weak, and dark. After a pause English speakers mostly hold the
    // voice until the release, so that an initial b, d or g has a short lag (Lisker and Abramson 1964).
    if (p.stop() && p.voiced()) {
        const Phone before = p.prev();
        slots.av_target = !before || before.is_pause() ? 0 : 35;
        slots.tl_target = 25;
    }
}

void frication_amp_values(Phone /*p*/) {
    const double start = window.phone_start, end = window.phone_end, length = carried.result_value;
    const Noise& n = slots.frication;
    write_noise(n, start, end);
    // The noise rises to full by the middle of the phone and dies down over its last fifth.
    constexpr Level onset_drop = 12, offset_drop = 8;
    if (n.af <= onset_drop) return;
    const double full = start + length * 0.5, falling = start + length * 0.8;
    synthesis::put_param_ramp(AF, n.af - onset_drop, n.af, start, full);
    put_param_value(AF, n.af, full, falling);
    synthesis::put_param_ramp(AF, n.af, n.af - offset_drop, falling, end);
}

void voicing_amp_values(Phone p) {
    const Level av = slots.av_target > 0 ? slots.av_target : likely_voicing(p);
    // Voicing dies away over the second half of a final sonorant.
    const double middle = window.phone_start + carried.result_value * 0.5;
    put_param_value(AV, av, window.phone_start, middle);
    synthesis::put_param_ramp(AV, av, std::max(0, av - 10), middle, window.phone_end);
    slots.av_target_on = true;
}

void vowel_shape_factors() { defaults.shape = {.height = 1.25, .backness = 0.6, .rounding = 0.65}; }

void place_backness_targets(Phone p) {
    // Back vowels have the narrower second formant; front ones the wider third.
    if (p.back()) slots.b2_target = std::max(60, slots.b2_target - 20);
    if (p.front() && p.high()) slots.b3_target += 50;
    if (p.nasal() && slots.fnz_target > slots.fnp_target) slots.b1_target += 20;
}

void synthesis_call(Mark left, Mark right, double from_time, double to_time) {
    report_phone_labels(left, right, from_time);
    if (to_time > from_time) synthesis::synthesize_utterance(to_time, span_constants);
    if (phone.after(left).is_pause() || !phone.after(right)) synthesis::flush_synthesis();
}

void word_synthesis_step() { synthesis::flush_synthesis(); }

}  // namespace tavorin::targets
