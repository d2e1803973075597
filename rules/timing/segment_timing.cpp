// The stages that lay a chunk out on `Ms`.
#include <utility>

#include "rules/shared/characters.h"
#include "rules/shared/gates.h"
#include "rules/shared/words.h"
#include "rules/timing/durations.h"
#include "rules/timing/timing.h"

namespace tavorin::timing {
namespace {

constexpr Milliseconds voicing_ends_before_stop = 15;
constexpr Milliseconds shortest_scaled_time = 3;
constexpr double emphatic_lengthening = 1.2;

// The chunk's phones, with the pauses after its last word.
auto phones_of_chunk(Mark from, Mark to) { return phone.between(from, word.slide_right(to)); }

void delete_phones(Phone p) {
    if (word.has(p.left())) return phone.erase(p.left(), p.right());
    delete_phone_span(p.left(), p.right());
}

// A change of voice needs a short pause, unless another pause serves.
void timing_prepass(Mark from, Mark to) {
    Milliseconds last_pause = 0;
    for (const Phone p : phones_of_chunk(from, to)) {
        if (!p.is_pause() || Ms.starting_at(p.left())) continue;
        if (!p.is(Manner::VC)) {
            last_pause = std::max<Milliseconds>(p->duration, min_pause_dur);
        } else if (const Phone next = p.next(); next.is_pause()) {
            if (!next.is(Manner::AP) && next->duration < short_pause_dur) next->duration = short_pause_dur;
            delete_phones(p);
            continue;
        } else if (last_pause < short_pause_dur) {
            last_pause = last_pause == 0 ? vc_pause_dur : short_pause_dur - last_pause;
        } else {
            delete_phones(p);
            continue;
        }
        Ms.insert(p.left(), p.right(), last_pause);
    }
}

// Parts two phones that touch. The transition belongs to no syllable, and to a nucleus only if it is inside
// it.
void open_transition(Phone p) {
    const Mark right = p.right(), transition_end = phone.new_mark(right, rightwards);
    if (syllable.has(right)) syllable.project_after(transition_end, right);
    if (!nucleus.has(right)) return;
    nucleus.project_after(transition_end, right);
    if (!nucleus.ending_at(right)) nucleus.remove_mark(right);
}

// An empty interval at the end of a word belongs to its last phone.
void absorb_empty_intervals(Phone p) {
    for (Mark next; !word.has(p.right()) && word.ending_at(next = phone.mark_after(p.right()));) {
        const Mark right = p.right();
        if (nucleus.ending_at(right)) {
            nucleus.project(next);
            nucleus.remove_mark(right);
        }
        phone.remove_mark(right);
    }
}

void build_nuclei(Mark from, Mark to) {
    // An h is heard only in the transition before its vowel, so it needs one at the start of a sentence too.
    if (const Phone first = phone.after(from); first.is(AfterH::yes) && !first.prev())
        Ms.insert(input_ptr, first.left(), default_transition_dur(first));

    for (const Phone p : phones_of_chunk(from, to)) {
        if (!p.next()) return;
        if (!p.is_pause()) absorb_empty_intervals(p);
        if (p.right() == p.next().left()) open_transition(p);
        Milliseconds length = 0;
        if (!gate(transition_rules, p, length)) length = default_transition_dur(p.next());
        Ms.insert(p.right(), p.next().left(), length);
    }
}

// The acoustic nucleus takes in as much of the transition after it as is voiced.
Mark acoustic_nucleus_end(Nucleus n) {
    const Phone last = phone.before(n.right()), next = last.next();
    const Milliseconds transition = duration(n.right(), next.left());
    const auto into_transition = [&](Milliseconds part) {
        return part > 0 ? mark_at_time(n.right(), part) : n.right();
    };

    if (next.stop() && !next.voiced()) return into_transition(transition - voicing_ends_before_stop);
    if (!next || !last.is(Transition::tvoic)) return n.right();
    if (!next.vowel()) return next.left();

    // Two vowels share the transition, unless only one of them is stressed.
    layout.anuc_carry = true;
    const bool alike = (next.stress() != 0) == (phone.after(n.left()).stress() != 0);
    return into_transition(alike ? transition / 2 : 0);
}

void build_acoust_nuc(Mark from, Mark to) {
    for (const Nucleus n : nucleus.between(from, to)) {
        const Phone before = phone.before(n.left());
        Mark left = before.is(Transition::tvoic) ? before.right() : n.left();
        const Mark last_end = acoust_nuc.snap_left(n.left());
        if (std::exchange(layout.anuc_carry, false) || left < last_end) left = last_end;
        acoust_nuc.insert(left, acoustic_nucleus_end(n), AcoustNucName::anuc);
    }
}

void stress_lengthening(Mark from, Mark to) {
    for (const Word w : word.between(from, to)) {
        if (w.stress() <= 2) continue;
        const auto [first, second] = find_primary_syllables(w);
        const Syllable s = second ? second : first;
        set_duration(s.left(), s.right(), static_cast<Milliseconds>(duration(s) * emphatic_lengthening));
    }
}

// The speaking rate.
void klatt_marks(Mark from, Mark to) {
    for (const Klatt settings : klatt.between(from, to)) {
        const double factor = settings->stretch_fac;
        if (factor == 1.0) continue;
        Mark start = settings.left(), end = settings.right();
        if (phone.after(start).is(AfterGlot::yes)) {
            start = phone.slide_left(start);
        } else if (nucleus.starting_at(start)) {
            start = acoust_nuc.snap_left(start);
        }
        if (nucleus.ending_at(end)) end = acoust_nuc.snap_right(end);

        for (const Time t : Ms.between(start, end)) {
            if (factor < 1.0 && t->name <= shortest_scaled_time) continue;
            const double least = factor < 1.0 ? shortest_scaled_time : 0;
            t->name = static_cast<std::int16_t>(std::clamp<double>(t->name * factor, least, INT16_MAX));
        }
        if (const Phone next = phone.after(settings.right()); next.is_pause() && !next.is(Manner::AP))
            set_duration(next.left(), next.right(), static_cast<Milliseconds>(duration(next) * factor));
    }
}

}  // namespace

Milliseconds default_transition_dur(Phone after) {
    const Word w = word.around(after);
    return after.stress() == 1 && w.stress() > 0 ? 90 : w.is(function_word) ? 50 : 75;
}

PrimarySyllables find_primary_syllables(Word w) {
    PrimarySyllables found;
    Syllable secondary;
    for (const Syllable s : syllable.under(w)) {
        if (s->name == 1 && !found.second) (found.first ? found.second : found.first) = s;
        if (s->name == 2 && !secondary) secondary = s;
    }
    if (!found.first) found.first = secondary ? secondary : syllable.after(w.left());
    return found;
}

void segment_timing(Mark from, Mark to) {
    timing_prepass(from, to);
    build_nuclei(from, to);
    gate(consonant_duration, from, to);
    build_acoust_nuc(from, to);
    gate(duration_factors, from, to);
    stress_lengthening(from, to);
    klatt_marks(from, to);
}

}  // namespace tavorin::timing
