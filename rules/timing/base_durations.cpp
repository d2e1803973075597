// A first form of the duration rules: each phone's length, whatever its neighbours.
#include "rules/targets/targets.h"
#include "rules/timing/durations.h"

namespace tavorin::timing {
namespace {

using enum PhoneName;

struct BaseDuration {
    PhoneSet phones;
    Milliseconds length, second_part = 0;
};

constexpr BaseDuration consonant_durations[] = {
    {{p, t, k}, 60, 10}, {{b, d, g}, 55, 5}, {{F}, 18},       {{f, T}, 85},       {{v, D}, 45},
    {{s, S}, 100},       {{z, Z}, 65},       {{m, n, G}, 55}, {{w, y, l, r}, 30},
};

constexpr BaseDuration vowel_durations[] = {
    {{x, X, I, U}, 70}, {{E, H}, 85}, {{i, u}, 100}, {{R, e, o}, 120}, {{A, a, c}, 130},
};

BaseDuration look_up(std::span<const BaseDuration> table, Phone timed) {
    const auto row =
        std::ranges::find_if(table, [&](const BaseDuration& base) { return timed.is(base.phones); });
    return row != table.end() ? *row : BaseDuration{{}, 80};
}

}  // namespace

Rule transition_rules(Phone before, Out<Milliseconds> length) {
    const Phone after = before.next();
    targets::mark_transition(before);
    if (after.is(AfterH::yes)) return fail;
    length = before.sonorant() || after.sonorant() ? 40 : 10;
    return ok;
}

void consonant_duration(Mark from, Mark to) {
    for (const Phone timed : phone.between(from, to)) {
        if (timed.vowel() || timed.is_pause() || nucleus.around(timed)) continue;
        const BaseDuration base = look_up(consonant_durations, timed);
        place_on_ms(timed, base.length, base.second_part);
    }
}

void duration_factors(Mark from, Mark to) {
    for (const Nucleus timed : nucleus.between(from, to)) {
        NucleusTiming timing(timed);
        const Phone vowel = phone.after(timed.left());
        timing.base_dur_slot =
            look_up(vowel_durations, vowel).length + 50 * (phone.count(timed.left(), timed.right()) - 1);
        if (vowel.stress() != 0) timing.scale_duration(1.3, 250);
        if (word.around(timed).ends_phrase()) timing.scale_duration(1.4, 350);
        combine_durations(timing);
    }
}

void vowel_ms_marks(const NucleusTiming& timing) {
    for (const Phone timed : phone.between(phone.after(timing.nucleus_left).right(), timing.nucleus_right))
        place_on_ms(timed, 30, 0);
}

}  // namespace tavorin::timing
