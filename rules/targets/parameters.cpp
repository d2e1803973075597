// From the slots of one phone to points on the tracks, and from the tracks to sound.
#include <tuple>

#include "rules/shared/gates.h"
#include "rules/shared/positions.h"
#include "rules/targets/slots.h"
#include "rules/targets/targets.h"
#include "synthesis/frame_driver.h"

namespace tavorin::targets {
namespace {

using enum synthesis::Param;
using synthesis::Param;
using synthesis::put_param_value;
using synthesis::put_point_value;

constexpr Milliseconds too_short_to_glide = 16;

void hold(Param track, int value) { put_param_value(track, value, window.phone_start, window.phone_end); }

void write_formant(Param track, Formant f) {
    if (f.offset == unset) f.offset = f.onset;
    if (f.onset > 0 && f.offset > 0 && window.phone_duration() < too_short_to_glide)
        f.onset = f.offset = (f.onset + f.offset) / 2;
    if (f.onset > 0) put_point_value(track, f.onset, window.phone_start);
    if (f.offset > 0) put_point_value(track, f.offset, window.phone_end);
}

Formant or_default(Formant f, Hertz usual) {
    return f.onset == unset && f.offset == unset ? Formant{usual} : f;
}

void write_noise(const Noise& noise, double from, double to) {
    const std::pair<Param, Level> levels[] = {{AF, noise.af},   {A1F, noise.a1f}, {A2F, noise.a2f},
                                              {A3F, noise.a3f}, {A4F, noise.a4f}, {A5F, noise.a5f},
                                              {AB, noise.ab}};
    for (const auto& [track, level] : levels) put_param_value(track, level, from, to);
}

// The fourth of a phone's times, if it has one.
Milliseconds second_part(Phone p) {
    const Time part = Ms.after(p.left()).next().next().next();
    return part.right() < p.right() ? part->name : 0;
}

void write_sources(Phone p) {
    if (slots.vowel_flag) slots.av_target = p.nasal() ? 48 : p.stress() != 0 ? 58 : 55;
    if (!slots.av_target_on) hold(AV, slots.av_target);
    hold(AH, slots.ah_target);
    hold(TL, slots.tl_target);
    hold(OQ, slots.oq_target != unset ? slots.oq_target : defaults.voice_oq_base);
    hold(DI, slots.di_target != unset ? slots.di_target : voice.klatt_view.diplo);
    if (!slots.af_target_on) write_noise(slots.frication, window.phone_start, window.phone_end);
    if (slots.release.af != 0)
        write_noise(slots.release, window.phone_end - second_part(p), window.phone_end);

    put_param_value(AF, 0, window.phone_end, window.trail_end);
    put_param_value(AH, slots.aspiration_ah, window.phone_end, window.trail_end);
    if (p.is(Transition::asp)) put_param_value(AV, 0, window.phone_end, window.trail_end);
    if (p.is(Transition::tvoic)) put_param_value(AV, 55, window.phone_end, window.trail_end);
}

}  // namespace

void voice_defaults() {
    const KlattValue& v = voice.klatt_view;
    const auto use = [](Hertz b1, Hertz b2, Hertz b3, Hertz b4, Hertz b5, Hertz f4, Hertz f5) {
        std::tie(defaults.b1_default, defaults.b2_default, defaults.b3_default, defaults.b4_default,
                 defaults.b5_default, defaults.f4_default, defaults.f5_default) =
            std::tie(b1, b2, b3, b4, b5, f4, f5);
    };
    if (v.child == 1) return use(200, 100, 350, 500, 500, 4200, 4600);
    if (v.vocal_tract == 3) return use(300, 100, 150, 250, 260, 3800, 4100);
    if (v.vocal_tract == 1 && v.breathi == 100) return use(350, 100, 350, 1000, 1000, 4200, 4600);
    if (v.vocal_tract == 1) return use(300, 200, 150, 300, 500, 4200, 4600);
    if (v.vocal_tract == 0) return use(120, 100, 150, 330, 260, 3600, 3900);
    if (v.vocal_tract == 2) return use(120, 100, 150, 330, 260, 3300, 3650);
}

void synthesis_settings(const KlattValue& settings) {
    defaults.vocal_tract_flag = settings.vocal_tract == 1;
    defaults.voice_size_class = settings.child ? 3 : settings.sr == 8000 ? 4 : 5;
    synthesis::set_voice({settings.sr, settings.frame_dur, settings.gain_fac * 0.01 * settings.PSgain});
}

void phone_param_setup(Phone p) {
    slots.clear();
    slots.b1_target = defaults.b1_default;
    slots.b2_target = defaults.b2_default;
    slots.b3_target = defaults.b3_default;
    slots.b4_target = defaults.b4_default;
    slots.b5_target = defaults.b5_default;
    if (p.next().is(AfterH::yes)) gate(aspiration_target_adjust, p.next());
}

void phone_param_targets(Phone p) {
    write_formant(F1, slots.f1);
    write_formant(F2, slots.f2);
    write_formant(F3, slots.f3);
    write_formant(F4, or_default(slots.f4, defaults.f4_default));
    write_formant(F5, or_default(slots.f5, defaults.f5_default));
    hold(B1, slots.b1_target);
    hold(B2, slots.b2_target);
    hold(B3, slots.b3_target);
    hold(B4, slots.b4_target);
    hold(B5, slots.b5_target);
    hold(FNP, slots.fnp_target);
    hold(FNZ, slots.fnz_target);
    write_sources(p);
}

void synthesis_call(Mark left, Mark right, double from_time, double to_time) {
    report_phone_labels(left, right, window.phone_start);
    if (to_time != from_time) synthesis::synthesize_span(to_time);
    if (phone.after(left).is_pause()) synthesis::flush_synthesis();
}

void word_synthesis_step() { synthesis::flush_synthesis(); }

}  // namespace tavorin::targets
