// A first form of the target rules: each phone's own targets, whatever its neighbours.
#include "rules/targets/slots.h"
#include "rules/targets/targets.h"

namespace tavorin::targets {
namespace {

using enum PhoneName;

struct BaseTargets {
    PhoneSet phones;
    Formant f1, f2, f3;
    Noise noise;
};

// clang-format off
constexpr BaseTargets base_targets[] = {
    {{i},          {270, 270}, {2190, 2190}, {2800, 2800}},
    {{I},          {380, 440}, {1800, 1650}, {2480, 2480}},
    {{e},          {470, 350}, {1800, 2000}, {2480, 2430}},
    {{E},          {570, 570}, {1650, 1650}, {2480, 2480}},
    {{A},          {750, 750}, {1650, 1650}, {2410, 2410}},
    {{H},          {600, 600}, {1300, 1300}, {2500, 2500}},
    {{X},          {400, 400}, {1600, 1600}, {2550, 2550}},
    {{x},          {550, 550}, {1300, 1300}, {2450, 2550}},
    {{a},          {750, 750}, {1200, 1200}, {2440, 2440}},
    {{u},          {270, 270}, {1200, 1020}, {2340, 2340}},
    {{U},          {440, 440}, {1150, 1150}, {2300, 2300}},
    {{o},          {550, 400}, {1100,  850}, {2400, 2400}},
    {{c},          {700, 700}, {1050, 1050}, {2410, 2410}},
    {{R, r},       {440, 440}, {1200, 1200}, {1650, 1600}},
    {{l},          {300, 300}, { 800,  800}, {3000, 3000}},
    {{w},          {290, 290}, { 600,  600}, {2200, 2200}},
    {{y},          {300, 300}, {2050, 2050}, {2800, 2800}},
    {{p, b, m},    {300, 300}, {1000, 1000}, {2200, 2250}, {.af = 55, .ab = 70}},
    {{f, v},       {400, 400}, {1000, 1000}, {2200, 2250}, {.af = 55, .ab = 65}},
    {{T, D},       {400, 400}, {1450, 1450}, {2600, 2600}, {.af = 60, .ab = 60}},
    {{t, d, F, n}, {300, 300}, {1500, 1500}, {2550, 2550}, {.af = 55, .a4f = 60}},
    {{s, z},       {300, 300}, {1500, 1500}, {2550, 2550}, {.af = 65, .a5f = 60}},
    {{S, Z},       {300, 300}, {1700, 1700}, {2400, 2400}, {.af = 58, .a3f = 62, .a4f = 59}},
    {{k, g, G},    {300, 300}, {1650, 1650}, {2300, 2300}, {.af = 58, .a2f = 65}},
};
// clang-format on

void apply_base_targets(Phone cur) {
    for (const BaseTargets& row : base_targets) {
        if (!cur.is(row.phones)) continue;
        slots.f1 = row.f1;
        slots.f2 = row.f2;
        slots.f3 = row.f3;
        if (cur.stop()) slots.release = row.noise;
        if (cur.fricative()) slots.frication = row.noise;
    }
    if (cur.nasal()) slots.fnz_target = 400;
}

}  // namespace

void mark_transition(Phone before) {
    const Phone after = before.next();
    if (after.is(AfterH::yes) || (before.is(p, t, k) && after.sonorant())) {
        before.set(Transition::asp);
    } else if (before.sonorant() || after.sonorant()) {
        if (!before.is_pause() && !after.is_pause()) before.set(Transition::tvoic);
    }
}

void aspiration_target_adjust(Phone /*after_h*/) { slots.aspiration_ah = 42; }

void consonant_targets(Phone cur) {
    phone_param_setup(cur);
    apply_base_targets(cur);
    if (cur.voiced()) slots.av_target = cur.sonorant() || cur.nasal() ? 50 : 35;
    if (cur.is(Transition::asp) && cur.stop()) slots.aspiration_ah = 49;
    phone_param_targets(cur);
}

void nucleus_vowel_targets(Phone cur) {
    phone_param_setup(cur);
    apply_base_targets(cur);
    slots.vowel_flag = true;
    phone_param_targets(cur);
}

}  // namespace tavorin::targets
