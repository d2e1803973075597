// Turns the numbers of the duration rules into tokens of `Ms`.
#include "rules/shared/gates.h"
#include "rules/targets/slots.h"
#include "rules/timing/durations.h"

namespace tavorin::timing {
namespace {

constexpr Milliseconds shortest_stretch = 3;

// Gives the token that holds the length.
Time append_part(Phone p, double length) {
    const Mark start = Ms.insert_before(p.right(), length);
    Ms.insert_before(p.right(), 0);
    return Ms.starting_at(start);
}

Time lay_out(Phone p, double length) {
    Ms.insert(p.left(), p.right(), 0);
    return append_part(p, length);
}

void scale(Mark left, Mark right, std::optional<double> factor) {
    if (factor) set_duration(left, right, static_cast<Milliseconds>(duration(left, right) * *factor));
}

// No phone or transition of the acoustic nucleus is shorter than 3 ms; the others pay for it.
void adjust_anuc_ms(const NucleusTiming& n, Time vowel) {
    Milliseconds added = 0;
    Milliseconds lead = 0;  // before a nucleus that begins the chunk
    Mark start = n.anuc_left;
    for (const Time t : Ms.between(n.anuc_left, n.anuc_right)) {
        if (!phone.has(t.right())) continue;
        if (t.right() == n.nucleus_left && phone.adjacent(bounds.chunk_start, n.nucleus_left))
            lead = duration(bounds.chunk_start, n.nucleus_left);
        const Milliseconds length = duration(start, t.right());
        if (length < shortest_stretch) {
            added += shortest_stretch - length;
            if (length == 0) (start == n.nucleus_left ? vowel : t)->name = shortest_stretch;
            set_duration(start, t.right(), shortest_stretch);
        }
        start = t.right();
    }
    if (added == 0) return;
    set_duration(n.anuc_left, n.anuc_right, duration(n.anuc_left, n.anuc_right) - added);
    // The phone's window starts where the nucleus now does.
    if (lead != 0) targets::window.phone_start += duration(bounds.chunk_start, n.nucleus_left) - lead;
}

}  // namespace

void place_on_ms(Phone p, double length, Milliseconds second_part_dur) {
    lay_out(p, length);
    if (second_part_dur != 0) append_part(p, second_part_dur);
}

NucleusTiming::NucleusTiming(Nucleus timed)
    : nucleus_left(timed.left()),
      nucleus_right(timed.right()),
      anuc_left(acoust_nuc.snap_left(nucleus_left)),
      anuc_right(acoust_nuc.snap_right(nucleus_right)),
      word_left(word.snap_left(nucleus_left)),
      word_right(word.snap_right(nucleus_right)),
      w(word.around(nucleus_left)),
      syl(syllable.after(syllable.snap_left(nucleus_left))) {
    for (const Phone p : phone.between(nucleus_left, nucleus_right)) phones.push_back(p);
    before = first().prev();
    after = last().next();
}

bool NucleusTiming::begins(std::initializer_list<PhoneSet> names) const {
    if (names.size() > phones.size()) return false;
    return std::equal(names.begin(), names.end(), phones.begin(),
                      [](const PhoneSet& name, Phone p) { return p.is(name); });
}

bool NucleusTiming::ends(std::initializer_list<PhoneSet> names) const {
    if (names.size() > phones.size()) return false;
    return std::equal(names.begin(), names.end(), phones.end() - static_cast<std::ptrdiff_t>(names.size()),
                      [](const PhoneSet& name, Phone p) { return p.is(name); });
}

bool NucleusTiming::is(std::initializer_list<PhoneSet> names) const {
    return names.size() == phones.size() && begins(names);
}

void NucleusTiming::scale_duration(double factor, Milliseconds limit) {
    base_dur_slot *= factor;
    base_dur_slot =
        factor < 1.0 ? std::max<double>(base_dur_slot, limit) : std::min<double>(base_dur_slot, limit);
}

void combine_durations(const NucleusTiming& n) {
    if (n.phones.empty()) return;
    scale(n.anuc_left, n.nucleus_left, n.pre_anuc_factor);
    for (const Phone p : phone.between(n.nucleus_left, n.nucleus_right))
        if (p.right() != n.nucleus_right) scale(p.right(), p.next().left(), n.nucleus_phone_factor);
    scale(n.nucleus_right, n.anuc_right, n.post_anuc_factor);
    aux_gate(vowel_ms_marks, n);

    const Time vowel = lay_out(phone.after(n.nucleus_left), 0);
    const Milliseconds laid = duration(n.anuc_left, n.anuc_right);
    if (laid > n.base_dur_slot) {
        set_duration(n.anuc_left, n.anuc_right, static_cast<Milliseconds>(n.base_dur_slot));
        set_duration(n.anuc_left, n.anuc_right, duration(n.anuc_left, n.anuc_right) - shortest_stretch);
        vowel->name = shortest_stretch;
    } else {
        vowel->name = static_cast<std::int16_t>(std::min(n.base_dur_slot - laid, double{INT16_MAX}));
    }
    adjust_anuc_ms(n, vowel);
}

}  // namespace tavorin::timing
