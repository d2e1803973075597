// Puts a recognised stretch on the word level.
#include <utility>

#include "rules/textnorm/recognisers.h"

namespace tavorin::textnorm {
namespace {

void derive_pitch_range(KlattValue& settings) {
    settings.f0_wind = static_cast<std::int16_t>(settings.Rangeval * 0.01 * settings.Midline);
    settings.f0_base = static_cast<std::int16_t>(settings.Midline - 0.9 * settings.f0_wind);
}

// Commands change one word only. Words are numbered as they come.
void reset_word_template() {
    const int number = templates.word_template.name;
    templates.word_template = word_template_initial;
    templates.word_template.name = static_cast<std::int16_t>(number + 1);
}

void insert_word_token(Mark from, Mark to) {
    word.insert(from, to, templates.word_template);
    derive_pitch_range(templates.klatt_template);
    klatt.insert(from, to, templates.klatt_template);
    if (!char_count.has(from)) char_count.project_after(from, char_count.snap_left(from));
    for (const Mark end : {from, to}) project(end, stream_set(phone, morph, syllable, Ms));
    reset_word_template();
}

// A year is stressed on its last word: "nineteen ninety NINE". A teen word that ends a clock time or a day
// of the month keeps the stress of its "teen" as written, whatever word follows.
void letter_run_stress(Mark run_end, Mark to) {
    WordValue& next = templates.word_template;
    if (next.annot == Annot::str || next.annot == Annot::str_acc) return;
    Mark more;
    const bool last_word = !inp.after(run_end, many(!letter) >> at(more) >> letter) || more >= to;
    if (stretch.number_state == NumberState::year_in_pairs && !last_word) next.stress_level = 0;
    if (stretch.closing_teen && last_word) next.annot = Annot::str;
}

}  // namespace

void kind_tokens(Mark from, Mark to) {
    if (std::exchange(origin.phones_given, false)) {
        // U.S.: the full stop that the letters took in is no part of the word
        return insert_word_token(from, inp.before(to).is('.') ? inp.before(to).left() : to);
    }

    for (Char c = inp.after(from); c.right() <= to;) {
        const Mark start = c.left();
        Mark end;
        bool has_sound = false;  // apostrophes alone make no word
        for (; c.is(letter) && c.right() <= to; c = c.next()) {
            has_sound = has_sound || !c.is(apostrophe);
            end = c.right();
        }
        if (!end) c = c.next();
        if (!has_sound) continue;
        letter_run_stress(end, to);
        insert_word_token(start, end);
    }
}

}  // namespace tavorin::textnorm
