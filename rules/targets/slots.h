// The slots that the target rules fill for one phone. phone_param_setup resets them, and
// phone_param_targets turns them into points on the tracks.
#pragma once

#include "rules/shared/state.h"

namespace tavorin::targets {

using Level = int;  // decibels; 0 is off

constexpr Hertz unset = -1;     // an offset then takes the onset's value; F4 and F5 take the voice's
constexpr Hertz no_point = -2;  // the track runs on to the neighbouring phone's point

// A formant at the start and at the end of the phone.
struct Formant {
    Hertz on = unset, off = unset;
};

// Frication, and its gain through each formant and the bypass.
struct Noise {
    Level af = 0;
    Level a1f = 0, a2f = 0, a3f = 0, a4f = 0, a5f = 0, ab = 0;
};

struct Slots {
    Formant f1, f2, f3, f4, f5;
    Hertz b1_target = 0, b2_target = 0, b3_target = 0, b4_target = 0, b5_target = 0;
    Hertz fnp_target = 200, fnz_target = 200;

    Level av_target = 0, ah_target = 0, tl_target = 0;
    int oq_target = unset, di_target = unset;
    Noise frication;  // over the phone
    Noise release;    // over the phone's second part

    bool av_target_on = false;  // AV has been written, or runs through from the neighbours
    bool ah_target_on = false, tl_target_on = false;
    bool af_target_on = false;  // the frication has been written

    // Over the transition after the phone
    Level aspiration_av = 0, aspiration_ah = 0;
    double aspiration_time = 0;

    bool av_cutoff_flag = false;  // voicing stops at `av_cutoff_time`

    bool vowel_flag = false;  // the phone lies in a nucleus
    Level vowel_av_start = unset;
};
inline RuleGlobals<Slots> slots;

// What outlives one phone.
struct Carried {
    double av_cutoff_time = 0;
    Level vowel_av_end = 0;
    double result_value = 0;  // the phone's duration in ms, for the rules that scale by it
};
inline RuleGlobals<Carried> carried;

// How far a breathy voice's consonants shape the vowels beside them. Set after a consonant with frication or
// aspiration on a voice with a spectral tilt; nothing reads them yet.
struct ShapeFactors {
    double height = 1, backness = 1, rounding = 1;
};

struct VoiceDefaults {
    Hertz b1_default = 0, b2_default = 0, b3_default = 0, b4_default = 0, b5_default = 0;
    Hertz f4_default = 0, f5_default = 0;
    int voice_oq_base = 0;
    Level voice_ah_base = 0, voice_tl_base = 0;
    bool vocal_tract_flag = false;  // a woman's
    int voice_size_class = 5;       // how many formants the voice and the sample rate have room for
    double formant_scale = 1;       // the voice's vocal tract against the tables' adult man
    ShapeFactors shape;
};
inline RuleGlobals<VoiceDefaults> defaults;

// In milliseconds from the start of the utterance.
struct PhoneTimeWindow {
    double lead_start = 0;  // the end of the phone before
    double phone_start = 0, phone_end = 0;
    double trail_end = 0;  // the start of the phone after
    double word_start = 0, word_end = 0;
    GlobalMark last_target_mark;
    GlobalMark after_word_mark;

    double phone_duration() const { return phone_end - phone_start; }
};
inline RuleGlobals<PhoneTimeWindow> window;

// Adds to a formant slot that holds a frequency; -1 and -2 stay as they are.
inline void shift(Hertz& slot, Hertz change) {
    if (slot > 0) slot += change;
}

// Both ends to their mean (plus a lift), if both are frequencies.
inline void level(Formant& f, Hertz lift = 0) {
    if (f.on > 0 && f.off > 0) f.on = f.off = static_cast<Hertz>((f.on + f.off) * 0.5 + lift);
}

// The onset to the mean (plus a lift), the offset unset.
inline void level_onset(Formant& f, Hertz lift = 0) {
    if (f.on > 0 && f.off > 0) {
        f.on = static_cast<Hertz>((f.on + f.off) * 0.5 + lift);
        f.off = unset;
    }
}

// The target rules

void consonant_targets(Phone p);
void nucleus_vowel_targets(Phone p);

// Sets `aspiration_ah` for an h before the phone.
void aspiration_target_adjust(Phone after_h);

// The phone's own tilt and aspiration, from the voice's.
void name_phrase_targets(Phone p);

// Formant loci by place of articulation, from the neighbours.
enum class Locus {
    labial = 1,
    alveolar,
    interdental,
    palatal,
    velar,
    retroflex,
    lateral,
    labiovelar,
    palatal_glide
};
void place_targets(Locus variant, Phone p);

// From slots to tracks to sound

void voice_defaults();
void phone_param_setup(Phone p);
void phone_param_targets(Phone p);
void level_window_adjust(Level av, Level ah);
void manner_levels(Phone p);
void frication_amp_values(Phone p);
void voicing_amp_values(Phone p);
void vowel_shape_factors();
void place_backness_targets(Phone p);

// Reports the labels of the phones between the marks, and speaks up to `to_time`.
void synthesis_call(Mark left, Mark right, double from_time, double to_time);

}  // namespace tavorin::targets
