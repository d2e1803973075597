#include "rules/accent/accent.h"
#include "rules/accent/word_stress_rules.h"
#include "rules/shared/gates.h"
#include "rules/shared/words.h"

namespace tavorin::accent {
namespace {

constexpr int nuclear_level = 2;
constexpr auto without_nucleus = NucTone::none | NucTone::noneZero;

void phrase_word_pass(Phrase phrase) {
    const Word first = word.after(phrase.left());
    if (first.ends_phrase()) {
        if (phrase.is(NucTone::none)) clear_word_function(first);
        if (phrase.is(NucTone::noneZero)) mark_nonfunct(first);
    } else if (phrase.is(NucTone::noneZero)) {
        for (const Word w : word.under(phrase)) set_word_stress(w, 0);
    } else {
        gate(word_stress_rules, phrase);
    }
}

Word last_word(Phrase phrase, const auto& test) {
    for (const Word w : word.backwards(phrase.left(), phrase.right()))
        if (w.is(test)) return w;
    return {};
}

constexpr auto stressed_above(int level) {
    return where<Word>([level](Word w) { return w.stress() > level; });
}

// The last stressed word; failing that the last content word; failing that the last word.
Word nuclear_stress(Phrase phrase) {
    if (const Word emphatic = last_word(phrase, stressed_above(1))) return emphatic;
    Word nuclear = last_word(phrase, stressed_above(0));
    if (!nuclear) nuclear = last_word(phrase, content_word & !stress_annotated);
    if (!nuclear && (nuclear = last_word(phrase, !stress_annotated))) nuclear.set(Function::not_funct);
    if (!nuclear) phrase.set(NucTone::none);
    nuclear->stress_level = nuclear_level;
    return nuclear;
}

// An emphatic word takes the stress from the word before it, and a very emphatic one from all but the first.
void deaccent_before_emphasis(Word nuclear) {
    constexpr auto weak = !stressed_above(1);
    Word w = nuclear[-1].stress() == 0 && nuclear[-2].is(weak) ? nuclear[-2] : nuclear[-1];
    if (!w.is(weak) || !set_word_stress(w, 0) || nuclear.stress() <= 3) return;
    for (w = w[-1]; w.is(weak) && w[-1]; w = w[-1]) set_word_stress(w, 0);
}

void accent_values(Phrase phrase, Word nuclear) {
    if (nuclear.stress() > nuclear_level) deaccent_before_emphasis(nuclear);
    if (phrase.is(PhraseType::question, PhraseType::strong_question) && nuclear[-1].stress() < nuclear_level)
        set_word_stress(nuclear[-1], 0);

    for (const Word w : word.between(nuclear.right(), phrase.right())) {
        if (w.is(stress_annotated) || w.stress() == 0) continue;
        w->stress_level = 0;
        w.set(AccValu::undefined);
    }

    if (nuclear.is(Annot::acc, Annot::str_acc)) return;
    switch (phrase->nuc_tone) {
        case NucTone::H: return nuclear.set(AccValu::h);
        case NucTone::L: return nuclear.set(AccValu::l);
        case NucTone::LSH: return nuclear.set(AccValu::lsh);
        case NucTone::LHS: return nuclear.set(AccValu::lhs);
        case NucTone::HSL: return nuclear.set(AccValu::hsl);
        case NucTone::HLS: return nuclear.set(AccValu::hls);
        default: return;
    }
}

}  // namespace

void phrase_accent(Phrase phrase) {
    phrase_word_pass(phrase);
    if (phrase.is(without_nucleus)) return;
    if (const Word nuclear = nuclear_stress(phrase)) accent_values(phrase, nuclear);
}

}  // namespace tavorin::accent
