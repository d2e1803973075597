// A first form of the accent rules: a peak on each stressed word, and a fall or a rise at the end.
#include "rules/timing/intonation.h"

namespace tavorin::timing {
namespace {

Word last_word() { return word.after(inton.last_word_start); }

Mark stressed_vowel() {
    return nucleus.after(nucleus.snap_right(find_primary_syllables(last_word()).first.left())).left();
}

bool rising() { return inton.boundary_tone_kind == Tone::h; }

}  // namespace

void prenuclear_points() { insert_f0_target(word.after(bounds.chunk_start).left(), 0, 0.5); }

void nuclear_accent_points() { insert_f0_target(stressed_vowel(), 0.5, 0.8); }

void no_accent_points() {
    if (last_word().ends_phrase())
        insert_f0_target(phone.before(last_word().right()).left(), 1, rising() ? 1.5 : -0.2);
}

void downstep() {
    insert_f0_target(stressed_vowel(), 0.2, rising() ? 0.2 : 1.0);
    no_accent_points();
    inton.nuclear_done = inton.final_accent_done = true;
}

int phrase_syllable_count(Mark from, Mark to) {
    int count = 0;
    for (const Char c : inp.between(from, to)) count += c.is(vowel_letter) && !c.prev().is(vowel_letter);
    return count;
}

}  // namespace tavorin::timing
