// Moves the time window over a word's phones and has each one spoken as soon as its targets stand.
#include "rules/shared/gates.h"
#include "rules/targets/slots.h"
#include "rules/targets/targets.h"
#include "synthesis/tracks.h"

namespace tavorin::targets {
namespace {

using synthesis::Param;
using synthesis::put_param_value;

constexpr int whisper = 100;

// F0 in tenths of a hertz.
constexpr int rest_values[synthesis::param_count] = {
    1000, 500, 1000, 1500, 4000, 4500,  // F0 to F5
    100,  100, 100,  100,  100,         // B1 to B5
    270,  270, 500,  500,               // FNP, FNZ, FTP, FTZ
    0,    50,                           // TL, OQ; the rest are 0
};

// A run of pauses is spoken as one.
void phone_time_window(Phone first, Phone last) {
    window.lead_start = window.phone_end;
    window.phone_start = window.phone_end + duration(window.last_target_mark, first.left());
    window.phone_end = window.phone_start + duration(first.left(), last.right());
    window.trail_end = window.phone_end + duration(last.right(), last.next().left());
    window.last_target_mark = last.right();
}

void window_param_values() {
    for (int track = 0; track < synthesis::param_count; ++track)
        put_param_value(static_cast<Param>(track), rest_values[track], window.phone_start, window.phone_end);
}

int open_quotient(const KlattValue& v) {
    if (v.vocal_tract == 1)
        return defaults.voice_size_class == 3 ? 70 : defaults.voice_size_class == 4 ? 85 : 100;
    return static_cast<int>(v.vocal_tract == 0 ? v.breathi * 0.01 * 43 + 56 : v.breathi * 0.01 * 50 + 50);
}

void word_voice_values(Word w) {
    const double start = window.phone_end + duration(window.last_target_mark, w.left());
    const double end = start + duration(w);
    if (voice.klatt_view.breathi == whisper) put_param_value(Param::AV, 0, start, end);
    put_param_value(Param::FL, 0, start, end);
    put_param_value(Param::FTP, 250, start, end);
    put_param_value(Param::FTZ, 250, start, end);
}

void initial_aspiration(Phone p) {
    gate(aspiration_target_adjust, p);
    put_param_value(Param::AV, 0, window.lead_start, window.phone_start);
    put_param_value(Param::AF, 0, window.lead_start, window.phone_start);
    put_param_value(Param::AH, slots.aspiration_ah, window.lead_start, window.phone_start);
}

void nucleus_targets(Phone p) {
    nucleus.around(p) ? aux_gate(nucleus_vowel_targets, p) : void(gate(consonant_targets, p));
}

}  // namespace

void start_utterance() {
    window.clear();
    window.last_target_mark = input_ptr;
}

void word_targets() {
    const Word w = word.starting_at(bounds.word_left);
    voice_defaults();
    defaults.voice_oq_base = open_quotient(voice.klatt_view);
    pause_targets();
    word_voice_values(w);

    for (const Phone p : phone.under(w)) {
        Frame frame;
        phone_time_window(p, p);
        if (p.begins(word) && p.is(AfterH::yes)) initial_aspiration(p);
        nucleus_targets(p);
        synthesis_call(p.left(), p.right(), window.lead_start, window.phone_end);
    }
    if (w.right() == bounds.sent_right) pause_targets();
}

void pause_targets() {
    const Phone first = phone.after(window.last_target_mark);
    if (first.is_pause()) {
        Phone last = first;
        while (last.next().is_pause()) last = last.next();
        phone_time_window(first, last);
        if (input.round_end_flag) {
            window_param_values();
            synthesis_settings(templates.klatt_template);
        } else {
            phone_param_setup(last);
            phone_param_targets(last);
        }
        synthesis_call(first.left(), last.right(), window.lead_start, window.phone_end);
    }
    if (!phone.after(window.last_target_mark)) word_synthesis_step();
}

}  // namespace tavorin::targets
