// The voice commands: "`v" and a letter or two, then a number. They change the settings that every later
// klatt token is copied from. And the twelve stored voices, "`vorin", each a run of voice commands.
#include <cmath>

#include "rules/shared/state.h"
#include "rules/textnorm/commands.h"
#include "runtime/numbers.h"

namespace tavorin::textnorm {
namespace {

constexpr int number_cap = 100;
constexpr char sign_letter = 'm';  // "`vblm20" is -20: a minus sign would end the command

// The rule program's constants for the pitch midline, the gain and the rate.
constexpr double midline_base = 351.1023877, midline_scale = 48.89761232, midline_step = 0.06306456;
constexpr double top_gain = 2.7;
constexpr double words_per_minute_at_rate_1 = 178;

// Head size, pitch, pitch range, gain, breathiness and creak of each voice; the vocal tract first. The first
// six are the voices that the module registers.
constexpr StoredVoice voice_table[] = {
    {"`vorin", "`vt0 `vh50 `vp65 `vr30 `vb0 `vc0 `vg92 "},       // a man's voice, the default
    {"`vreeve", "`vt0 `vh50 `vp69 `vr30 `vb0 `vc0 `vg92 "},      // a lighter man's voice
    {"`vlark", "`vt1 `vh50 `vp81 `vr30 `vb0 `vc50 `vg95 "},      // a woman's voice
    {"`vpip", "`vt1 `vh22 `vp93 `vr35 `vb0 `vc0 `vg95 "},        // a child's voice
    {"`vcorwin", "`vt0 `vh30 `vp61 `vr44 `vb18 `vc20 `vg89 "},   // an older man, lively
    {"`vedda", "`vt1 `vh45 `vp68 `vr30 `vb3 `vc40 `vg90 "},      // an older woman, low and even
    {"`vbrom", "`vt2 `vh62 `vp55 `vr25 `vb5 `vc10 `vg92 "},      // a deep man's voice
    {"`vnoelle", "`vt1 `vh42 `vp78 `vr40 `vb10 `vc0 `vg90 "},    // a warm woman's voice
    {"`vtamsin", "`vt1 `vh38 `vp88 `vr48 `vb0 `vc0 `vg92 "},     // a bright young woman
    {"`vhollis", "`vt0 `vh55 `vp60 `vr12 `vb0 `vc30 `vg92 "},    // a calm, even man's voice
    {"`vwren", "`vt1 `vh48 `vp74 `vr30 `vb60 `vc0 `vg92 "},      // a soft, breathy woman's voice
    {"`vdunstan", "`vt0 `vh58 `vp58 `vr36 `vb12 `vc25 `vg92 "},  // a man with a rounded, dark voice
};

KlattValue& settings() { return templates.klatt_template; }

enum class Fit { absent, misfit, fits };

// The letters after `e`, then digits (and, if `sign` is allowed, a minus before them) that run to the end.
Fit number_after(Mark e, Mark end, std::string_view letters, int& number, bool sign = false) {
    Mark digits;
    if (!inp.after(e, lit(letters) >> at(digits))) return Fit::absent;
    bool negative = false;
    if (Mark after_sign; sign && inp.after(digits, sign_letter >> at(after_sign))) {
        negative = true;
        digits = after_sign;
    }
    if (!inp.spans(digits, end, some(digit))) return Fit::misfit;
    number = read_command_number(digits, end);
    if (negative) number = -number;
    return Fit::fits;
}

// The character of a misfit: spell the command, or let the next handler try.
enum class OnMisfit { spell, pass };

Rule handle(Mark from, Mark e, Mark end, std::string_view letters, OnMisfit on_misfit, auto effect,
            bool sign = false) {
    int n = 0;
    switch (number_after(e, end, letters, n, sign)) {
        case Fit::absent: return fail;
        case Fit::misfit:
            if (on_misfit == OnMisfit::pass) return fail;
            end_recogniser_spelled(from, end);
            return ok;
        case Fit::fits: break;
    }
    return effect(n);
}

int capped(int n) { return std::min(n, number_cap); }

// A small head with a woman's or a child's vocal tract is a child's.
void set_child_flag() {
    KlattValue& v = settings();
    v.child = v.hed_size < 3.0 && (v.vocal_tract == 1 || v.vocal_tract == 3);
}

// A short pause where the voice changes between two words.
Rule command_pause_phone(Mark from, Mark end) {
    if (word.snap_left(from) == input.text_start_ptr) return fail;
    if (const Char next = inp.after(end); next.is(punct) && !next.is(',')) return fail;
    if (end == input.end_ptr || inp.spans(end, input.end_ptr, ' ')) return fail;
    if (phone.before(phone.snap_left(from)).is_pause()) return fail;
    phone.insert(from, end, PhoneName::pause).set(Manner::VC);
    return ok;
}

Rule command_vocal_tract(Mark from, Mark e, Mark end) {
    return handle(from, e, end, "t", OnMisfit::spell, [&](int n) {
        if (n > 3 || inp.count(e, end) > 2) {
            end_recogniser_spelled(from, end);
            return ok;
        }
        settings().vocal_tract = static_cast<std::int16_t>(n);
        set_child_flag();
        command_pause_phone(from, end);
        return ok;
    });
}

Rule command_head_size(Mark from, Mark e, Mark end) {
    return handle(from, e, end, "h", OnMisfit::spell, [&](int n) {
        settings().hed_size = n * 0.1;
        set_child_flag();
        command_pause_phone(from, end);
        return ok;
    });
}

Rule command_midline(Mark from, Mark e, Mark end) {
    return handle(from, e, end, "p", OnMisfit::pass, [&](int n) {
        const double midline = midline_base + midline_scale * std::pow(midline_step * capped(n), 2.0);
        settings().Midline = midline;
        command_state.midline_value = midline;
        command_pause_phone(from, end);
        return ok;
    });
}

// The settings are packed, so each is set by name.
Rule declination(Mark from, Mark e, Mark end, std::string_view letters,
                 void (*set)(KlattValue&, std::int16_t)) {
    return handle(
        from, e, end, letters, OnMisfit::pass,
        [&](int n) {
            set(settings(), static_cast<std::int16_t>(n));
            return ok;
        },
        true);
}

Rule command_b_decl_level(Mark from, Mark e, Mark end) {
    return declination(from, e, end, "bl", [](KlattValue& v, std::int16_t n) { v.BDeclnLevel = n; });
}
Rule command_b_decl_scale(Mark from, Mark e, Mark end) {
    return declination(from, e, end, "bs", [](KlattValue& v, std::int16_t n) { v.BDeclnScale = n; });
}
Rule command_a_decl_level(Mark from, Mark e, Mark end) {
    return declination(from, e, end, "al", [](KlattValue& v, std::int16_t n) { v.ADeclnLevel = n; });
}
Rule command_a_decl_scale(Mark from, Mark e, Mark end) {
    return declination(from, e, end, "as", [](KlattValue& v, std::int16_t n) { v.ADeclnScale = n; });
}

Rule command_range(Mark from, Mark e, Mark end) {
    return handle(from, e, end, "r", OnMisfit::pass, [&](int n) {
        settings().Rangeval = static_cast<std::int16_t>(capped(n));
        command_pause_phone(from, end);
        return ok;
    });
}

Rule command_breathiness(Mark from, Mark e, Mark end) {
    return handle(from, e, end, "b", OnMisfit::spell, [&](int n) {
        settings().breathi = static_cast<std::int16_t>(capped(n));
        return ok;
    });
}

// Creak: an irregular, alternating voice.
Rule command_scaled_value(Mark from, Mark e, Mark end) {
    return handle(from, e, end, "c", OnMisfit::spell, [&](int n) {
        settings().diplo = static_cast<std::int16_t>(capped(n) * 0.4);
        return ok;
    });
}

// Up to 80 the gain grows in steps of 1.25%; above it the voice is driven harder, up to 2.7 times.
Rule command_gain(Mark from, Mark e, Mark end) {
    return handle(from, e, end, "g", OnMisfit::spell, [&](int n) {
        n = capped(n);
        settings().gain_fac = static_cast<std::int16_t>(n <= 80 ? n * 1.25 : 100);
        settings().PSgain = n <= 80 ? 1.0 : 1 + (n - 80) * 0.05 * (top_gain - 1);
        return ok;
    });
}

// "`vs50" is the usual speed, "`vs0" the slowest and "`vs100" the fastest; "`vwpm200" is 200 words a minute.
Rule command_numeric_setting(Mark from, Mark e, Mark end) {
    const auto set_rate = [](double rate) {
        switches.rate_value = rate;
        settings().stretch_fac = rate;
    };
    if (handle(from, e, end, "wpm", OnMisfit::spell, [&](int n) {
            if (n == 0) return fail;
            set_rate(words_per_minute_at_rate_1 / n);
            return ok;
        }))
        return ok;
    if (inp.after(e, lit("wpm"))) return fail;
    return handle(from, e, end, "s", OnMisfit::spell, [&](int n) {
        const int m = static_cast<int>((n - 50) * 0.5 + 50);
        command_state.command_number = m;
        set_rate(runtime::natural_exp(-0.04 * m) / runtime::natural_exp(-2.0));
        return ok;
    });
}

Rule command_voice_preset(Mark from, Mark /*e*/, Mark end) { return voice_preset(from, end); }

}  // namespace

const std::span<const StoredVoice> stored_voices = voice_table;

Rule annotation_command(Mark from, Mark cmd, Mark end) {
    if (!inp.after(cmd).is('v')) return fail;
    const Mark e = inp.after(cmd).right();
    for (const auto handler :
         {command_voice_preset, command_vocal_tract, command_head_size, command_midline, command_b_decl_level,
          command_b_decl_scale, command_a_decl_level, command_a_decl_scale, command_range,
          command_breathiness, command_scaled_value, command_gain, command_numeric_setting})
        if (handler(from, e, end)) return ok;
    end_recogniser_spelled(from, end);
    return ok;
}

Rule voice_preset(Mark from, Mark end) {
    const std::string name = text_between(from, end);
    const auto* voice = std::ranges::find(voice_table, name, &StoredVoice::name);
    if (voice == std::end(voice_table)) return fail;
    inp.insert(from, end, voice->settings);
    // Each "`" with two letters and digits after it is a command; what lies between is passed over.
    for (Mark p = inp.slide_right(from), q = inp.slide_right(end); p && p != q;) {
        Mark r, s;
        if (inp.after(p, command_opener >> at(r) >> any_char >> any_char >> some(digit) >> at(s)) &&
            s <= end) {
            annotation_command(p, r, s);
            p = s;
        } else {
            p = inp.after(p).right();
        }
    }
    return ok;
}

}  // namespace tavorin::textnorm
