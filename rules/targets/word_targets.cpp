// Moves the time window over a word's phones and has each one spoken as soon as its targets stand.
#include <cstring>

#include "rules/shared/gates.h"
#include "rules/targets/slots.h"
#include "rules/targets/targets.h"
#include "synthesis/tracks.h"

namespace tavorin::targets {
namespace {

using synthesis::Param;
using synthesis::put_param_value;

constexpr int whisper = 100;

// The tracks at rest, at the end of the input. F0 in tenths of a hertz.
constexpr int rest_values[synthesis::param_count] = {
    1000, 500, 1000, 1500, 4000, 4500,  // F0 to F5
    100,  100, 100,  100,  100,         // B1 to B5
    270,  270, 500,  500,               // FNP, FNZ, FTP, FTZ
    0,    50,                           // TL, OQ; the rest are 0
};

void phone_time_window(Phone p) {
    window.lead_start = window.phone_end;
    window.phone_start = window.phone_end + duration(window.last_target_mark, p.left());
    window.phone_end = window.phone_start + duration(p);
    window.trail_end = window.phone_end + duration(p.right(), phone.slide_right(p.right()));
}

void window_param_values(double from, double to) {
    for (int track = 0; track < synthesis::param_count; ++track)
        put_param_value(static_cast<Param>(track), rest_values[track], from, to);
}

// A pause run just before the word, as after a comma.
void leading_pause_targets(Word w) {
    const Phone last = phone.before(w.left());
    if (!last.is_pause() || !phone.adjacent(last.right(), w.left())) return;
    Phone first = last;
    while (first.prev().is_pause() && phone.adjacent(first.prev().right(), first.left()))
        first = first.prev();
    window.last_target_mark = last.right();
    window.lead_start = window.phone_end;
    window.phone_start = window.trail_end;
    window.phone_end = window.phone_start + duration(first.left(), last.right());
    window.trail_end = window.phone_end + duration(last.right(), w.left());
    phone_param_setup(last);
    phone_param_targets(last);
    synthesis_call(first.left(), w.left(), window.lead_start, window.phone_end);
}

void klatt_time_setup(Word w) {
    const Klatt before = klatt.ending_at(w.left()), after = klatt.starting_at(w.left());
    if (!before || !after || std::memcmp(&*before, &*after, sizeof(KlattValue)) != 0) voice_defaults();
    // A word with no phone mark beside it goes on from its own end.
    const Mark beside = phone.has(w.right()) ? phone.mark_after(w.right()) : Mark();
    window.after_word_mark = beside ? beside : w.right();
    window.word_start = window.phone_end + duration(window.last_target_mark, w.left());
    window.word_end = window.word_start + duration(w);
}

int open_quotient(const KlattValue& v) {
    if (v.vocal_tract == 1)
        return defaults.voice_size_class == 3 ? 70 : defaults.voice_size_class == 4 ? 85 : 100;
    return static_cast<int>(v.vocal_tract == 0 ? v.breathi * 0.01 * 43 + 56 : v.breathi * 0.01 * 50 + 50);
}

void word_voice_values() {
    const KlattValue& v = voice.klatt_view;
    defaults.voice_oq_base = open_quotient(v);
    const double start = window.word_start, end = window.word_end;
    if (v.breathi == whisper) put_param_value(Param::AV, 0, start, end);
    put_param_value(Param::FL, 0, start, end);
    put_param_value(Param::FTP, 250, start, end);
    put_param_value(Param::FTZ, 250, start, end);
}

// The h before a word's first phone.
void initial_aspiration(Phone p) {
    gate(aspiration_target_adjust, p);
    put_param_value(Param::AV, 0, window.lead_start, window.phone_start);
    put_param_value(Param::AF, 0, window.lead_start, window.phone_start);
    put_param_value(Param::AH, slots.aspiration_ah, window.lead_start, window.phone_start);
}

bool in_nucleus(Phone p) {
    const Mark left = nucleus.snap_left(p.left());
    const Nucleus n = nucleus.starting_at(left);
    return n.is(NucleusName::nuc) && n.right() == nucleus.snap_right(p.right());
}

void nucleus_targets(Phone p) {
    in_nucleus(p) ? aux_gate(nucleus_vowel_targets, p) : void(gate(consonant_targets, p));
    window.last_target_mark = p.right();
}

}  // namespace

void start_utterance() {
    window.clear();
    window.last_target_mark = input_ptr;
    window.after_word_mark = input_ptr;
}

void word_targets() {
    const Word w = word.starting_at(bounds.word_left);
    if (!w) return;
    voice_defaults();
    leading_pause_targets(w);
    klatt_time_setup(w);
    word_voice_values();

    for (const Phone p : phone.under(w)) {
        Frame frame;
        phone_time_window(p);
        if (p.left() == phone.slide_right(w.left()) && p.is(AfterH::yes)) initial_aspiration(p);
        nucleus_targets(p);
        synthesis_call(phone.slide_left(p.left()), p.right(), window.lead_start, window.phone_end);
    }
    if (w.right() == bounds.sent_right) pause_targets();
}

void pause_targets() {
    const Phone first = phone.after(window.after_word_mark);
    const bool found = first.is_pause() && first.left() >= window.last_target_mark;
    Phone last = first;
    while (found && last.next().is_pause()) last = last.next();
    const double length = found ? duration(first.left(), last.right()) : 0;

    if (!found) {
        // Nothing more is coming for what has been held back.
        word_synthesis_step();
        return;
    }
    window.lead_start = window.phone_end;
    window.phone_start = window.trail_end;
    window.phone_end = window.trail_end = window.trail_end + length;
    window.last_target_mark = last.right();
    window.after_word_mark = last.right();
    if (input.round_end_flag) {
        window_param_values(window.phone_start, window.phone_end);
        synthesis_settings(templates.klatt_template);
    } else {
        phone_param_setup(last);
        phone_param_targets(last);
    }
    synthesis_call(first.left(), last.right(), window.lead_start, window.trail_end);
}

}  // namespace tavorin::targets
