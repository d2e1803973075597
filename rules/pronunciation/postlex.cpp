// The changes of connected speech: weak forms, "the" and "to" before a vowel, flaps, and the layout of
// affricates, diphthongs and nuclei that the back end reads.
#include "rules/pronunciation/pronunciation.h"

namespace tavorin::pronunciation {
namespace {

using enum PhoneName;

bool syllable_unstressed(Phone p) { return syllable.around(p)->name == 0; }

// "and", "of", "can" lose their vowel inside a phrase unless they carry an accent: "bread and butter". At
// a phrase's end they keep it: "what is it for?"
void weak_form(Word w) {
    constexpr int accented = 2;
    if (!w.is(Reduction::reduce) || !w.in(List::weak_forms) || w.ends_phrase() || !w.next() ||
        w.stress() >= accented)
        return;
    for (const Phone p : phone.under(w)) {
        if (!p.vowel() || p.is(x, R, i, I)) continue;
        const Syllable unit = syllable.around(p);
        p.rename(p.is(u) && w.spelled("to") ? u : x);
        unit->name = 0;
    }
}

// The vowel before a vowel: "the apple" with the vowel of "see", "to eat" with that of "two".
void before_vowel(Word w) {
    const Phone first = phone.after(w.next().left());
    if (!first.vowel()) return;
    const Phone last = phone.before(w.right());
    if (w.spelled("the") && last.is(x)) last.rename(i);
    if (w.spelled("to") && last.is(x)) last.rename(u);
}

// t and d between a vowel (or r) and an unstressed vowel are tapped: water, ladder, get it.
void flap(Phone p) {
    if (!p.is(t, d)) return;
    const Phone before = p.prev(), after = p.next();
    if (!(before.vowel() || before.off_glide() || before.is(r)) || !after.vowel()) return;
    if (!syllable_unstressed(after) || after.is(n, m)) return;
    if (before.is(r) && !before.prev().vowel()) return;
    const bool voiced = p.is(d);
    p.rename(F);
    if (voiced) p.set(Voicing::voic);
}

void split_in_two(Phone whole) {
    constexpr PhoneName halves[][3] = {{C, t, S}, {J, d, Z}, {Y, a, y}, {W, a, w}, {O, c, y}};
    for (const auto& [name, first, second] : halves) {
        if (!whole.is(name)) continue;
        const Mark right = whole.right();
        whole.rename(first);
        phone.insert_before(right, second);
        if (whole.vowel()) phone.before(right).set(PhoneClass::glide);
    }
}

}  // namespace

void postlex_rules(Mark from, Mark to) {
    for (const Word w : word.between(from, to)) {
        weak_form(w);
        if (w.next()) before_vowel(w);
    }
    for (const Phone p : phone.between(from, to)) flap(p);
    for (const Phone part : phone.between(from, to)) split_in_two(part);
    for (const Syllable unit : syllable.between(from, to)) {
        Mark start, end;
        phone.within(syllable).after(unit.left(), many(!PhoneClass::vow) >> at(start) >> PhoneClass::vow >>
                                                      times(0, 2, PhoneClass::glide | r | l) >> at(end));
        if (start && end) nucleus.insert(start, end, NucleusName::nuc);
    }
}

}  // namespace tavorin::pronunciation
