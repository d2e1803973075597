// The changes of connected speech: weak forms, "the" and "to" before a vowel, stress shift, flaps, and
// the layout of affricates, diphthongs and nuclei that the back end reads.
#include <algorithm>
#include <vector>

#include "rules/pronunciation/pronunciation.h"
#include "rules/shared/characters.h"
#include "rules/shared/words.h"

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
        if (!p.vowel()) continue;
        syllable.around(p)->name = 0;
        if (!p.is(x, R, i, I)) p.rename(p.is(u) && w.spelled("to") ? u : x);
    }
    // After a consonant inside a phrase "him", "her" and "have" lose their h: "tell him", "must have";
    // but "saw her", "I have". The possessive "his" leans on the noun after it rather than on the word
    // before, and keeps its h: "lost his way".
    if (!w.in(List::funct_h_delete) || w.begins_phrase() || !w.prev()) return;
    const Phone first = phone.after(w.left());
    if (first.is(h) && first.next().vowel() && phone.before(w.prev().right()).consonant())
        phone.erase(first.left(), first.right());
}

// "it is THE place": "the" that carries a stress is said with the vowel of "see".
void stressed_the(Word w) {
    if (!w.spelled("the") || w.stress() < 1) return;
    const Phone last = phone.before(w.right());
    if (!last.is(x)) return;
    last.rename(i);
    syllable.around(last)->name = 1;
}

// The vowel before a vowel: "the apple" with the vowel of "see", "to eat" with that of "two".
void before_vowel(Word w) {
    const Phone first = phone.after(w.next().left());
    if (!first.vowel()) return;
    const Phone last = phone.before(w.right());
    if (w.spelled("the") && last.is(x)) last.rename(i);
    if (w.spelled("to") && last.is(x)) last.rename(u);
}

// A word stressed on its last syllable gives way to a stressed first syllable after it: "thirteen men",
// "Chinese food", "afternoon tea". Its earlier full syllable takes the primary stress. The phrase's last
// word, a word more prominent than the next, and one whose stress the text gave keep theirs: "she is
// thirteen", "THIRTEEN, not twelve", "at three fifteen P M".
void shift_stress(Word w) {
    const Word after = w[+1];
    if (!after || w.ends_phrase() || w.stress() > after.stress() || w.stress() == 0 || w.is(stress_annotated))
        return;
    std::vector<Syllable> own;
    for (const Syllable unit : syllable.between(w.left(), w.right())) own.push_back(unit);
    if (own.size() < 2 || own.back()->name != 1) return;
    const Syllable first_after = syllable.after(after.left());
    if (!first_after || first_after->name != 1) return;
    const auto earlier = std::ranges::find_if(own, [](Syllable unit) { return unit->name == 2; });
    if (earlier == own.end() && !w.in(List::eng_stress_shift_numbers)) return;
    const Syllable target = earlier != own.end() ? *earlier : own.front();
    if (target == own.back()) return;
    target->name = 1;
    own.back()->name = 2;
}

// The stem after a prefix was given its phones from its own first letter on, where no other phone of a
// word begins; phones written out in the text stand at letters of their own.
bool begins_stem(Phone p) {
    return inp.has(p.left()) && !inp.after(word.around(p.left()).left(), phonetic_input_marker);
}

// t and d between a vowel (or r) and an unstressed vowel are tapped: water, ladder, get it. One that
// begins a word keeps its stop after a vowel of the word before: "the totality", "a tomato"; so does one
// that begins a stem after a prefix: "co-tenant", "bio-diversity", "re-tighten".
void flap(Phone p) {
    if (!p.is(t, d) || p.begins(word) || begins_stem(p)) return;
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
        stressed_the(w);
        if (w.next()) before_vowel(w);
    }
    for (const Word w : word.between(from, to)) shift_stress(w);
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
