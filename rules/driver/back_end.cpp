#include <utility>

#include "rules/driver/steps.h"
#include "rules/shared/positions.h"
#include "rules/targets/targets.h"
#include "rules/timing/timing.h"

namespace tavorin::driver {
namespace {

void intonation() {
    timing::inton_targets();
    voice.pitch_reset_flag = std::exchange(voice.pitch_cut_flag, false);
}

// The host learns where the next word begins. Words made of one written form ("1999") report together.
void word_end_report(Word w) {
    if (w.ends(char_count))
        report_position(w.next() ? char_count.snap_left(w.next().left()) : bounds.sent_left);
}

void acoustic_targets() {
    for (const Word w : word.between(bounds.chunk_start, bounds.chunk_end)) {
        bounds.word_left = w.left();
        bounds.word_right = w.right();
        if (!w.prev()) report_position(w.left());
        if (const Klatt settings = klatt.after(w.left())) voice.klatt_view = *settings;
        targets::synthesis_settings(voice.klatt_view);
        targets::word_targets();
        word_end_report(w);
        ++back_end.word_counter;
    }
}

}  // namespace

void phonetic_backend() {
    timing::segment_timing(bounds.chunk_start, bounds.chunk_end);
    intonation();
    acoustic_targets();
}

}  // namespace tavorin::driver
