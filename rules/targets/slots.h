// The slots that the target rules fill for one phone. phone_param_setup resets them, and
// phone_param_targets turns them into points on the tracks.
#pragma once

#include "rules/shared/state.h"

namespace tavorin::targets {

using Level = int;  // decibels; 0 is off

constexpr Hertz unset = -1;     // an offset then takes the onset's value; F4 and F5 take the voice's
constexpr Hertz no_point = -2;  // the track runs on to the neighbouring phone's point

struct Formant {
    Hertz onset = unset, offset = unset;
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
    Noise frication;
    Noise release;  // over the phone's second part

    bool av_target_on = false;  // no AV of its own: the rule has written it, or it runs through
    bool ah_target_on = false, tl_target_on = false;
    bool af_target_on = false;  // the rule has written the frication

    // Over the transition after the phone
    Level aspiration_av = 0, aspiration_ah = 0;
    double aspiration_time = 0;

    bool av_cutoff_flag = false;  // voicing stops at `av_cutoff_time`
    double av_cutoff_time = 0;

    bool vowel_flag = false;  // the phone lies in a nucleus
    Level vowel_av_start = unset, vowel_av_end = unset;
};
inline RuleGlobals<Slots> slots;

struct VoiceDefaults {
    Hertz b1_default = 0, b2_default = 0, b3_default = 0, b4_default = 0, b5_default = 0;
    Hertz f4_default = 0, f5_default = 0;
    int voice_oq_base = 0;
    Level voice_ah_base = 0, voice_tl_base = 0;
    bool vocal_tract_flag = false;  // a woman's
    int voice_size_class = 5;       // how many formants the voice and the sample rate have room for
};
inline RuleGlobals<VoiceDefaults> defaults;

// In milliseconds from the start of the utterance.
struct PhoneTimeWindow {
    double lead_start = 0;  // the end of the phone before
    double phone_start = 0, phone_end = 0;
    double trail_end = 0;  // the start of the phone after
    GlobalMark last_target_mark;

    double phone_duration() const { return phone_end - phone_start; }
};
inline RuleGlobals<PhoneTimeWindow> window;

// The target rules

void consonant_targets(Phone p);
void nucleus_vowel_targets(Phone p);

// Sets `aspiration_ah` for the h before the phone.
void aspiration_target_adjust(Phone after_h);

// From slots to tracks to sound

void voice_defaults();
void phone_param_setup(Phone p);
void phone_param_targets(Phone p);

// Reports the label of the phone between the marks, and speaks up to `to_time`.
void synthesis_call(Mark left, Mark right, double from_time, double to_time);

}  // namespace tavorin::targets
