// The first word-class pass: clitics, the closed classes, and content words by their lists and endings.
#include "rules/notation/lexicon.h"
#include "rules/phrasing/steps.h"
#include "rules/shared/words.h"

namespace tavorin::phrasing {
namespace {

using enum Category;

// The letters before an apostrophe that ends the word in a clitic: "we" of "we'll".
Mark clitic_start(Word w) {
    Mark host, end;
    if (!inp.after(w.left(), some(letter) >> at(host) >> '\'' >> times(1, 2, letter) >> at(end)) ||
        end != w.right())
        return {};
    return host;
}

// "I'd" is "I had" or "I would"; "we'll", "you're", "I'm", "they've".
constexpr Subcat clitic_subcats[] = {Subcat::non, Subcat::hav_modal, Subcat::modal, Subcat::be, Subcat::hav};

// "it's", "John's": "is", "has" or the possessive, as the words after it decide.
bool s_clitic(Word w) { return inp.before(w.right(), letter >> '\'' >> 's'); }

void class_as_function_word(Word w, const Entry& entry) {
    const Subcat clitic = w->subcat;
    const bool clitic_word = w.is(Contrac::auxil);
    entry.first_reading().set_fields(w);
    if (clitic_word) {
        w->subcat = clitic;
        w.set(Contrac::auxil);
    }
    if (w.is(stress_annotated)) return;
    w->stress_level = 0;
    // "get" and "got" keep their full vowel even where the stress rules leave them weak.
    const bool full = w.is(Subcat::hav) || w.is(Subcat::get);
    w.set(Function::funct, full ? Reduction::not_reduce : Reduction::reduce);
}

}  // namespace

Rule wc_contractions(Word w) {
    // "let's go" is "let us": a verb, and no 's of "is" or of the owner
    if (w.spelled("let's")) {
        w.set(Category::verb);
        return ok;
    }
    if (s_clitic(w)) {
        w.set(Contrac::auxil, Subcat::be_poss);
        return ok;
    }
    const Mark host = clitic_start(w);
    if (!host) return ok;
    const auto entry = look_up(Lexicon::clitics, host, w.right());
    if (!entry || entry->branch >= static_cast<int>(std::size(clitic_subcats))) return ok;
    w.set(Contrac::auxil, clitic_subcats[entry->branch]);
    return ok;
}

// "to record", "able to go"; "rose to record levels", "objected to conduct like that", "to the city": the
// words of the infinitive are prepositions where the word before them takes "to" with a noun, or where a noun
// phrase plainly follows.
Rule to_word_rule(Word w) {
    if (!w.in(List::to_words) || !w.is(Subcat::inf)) return fail;
    const Word p = w[-1], n = w[+1];
    if (p.in(List::verb_to_verb, List::other_to_verb) || n.is(not_, adv, verb, verb_adj)) return fail;
    const bool noun_phrase = n.is(det, dem, quant, Subcat::poss, Subcat::obj, Subcat::subj_obj, Subcat::num,
                                  Subcat::ord, Subcat::proper, pro2) &&
                             !n.spelled("that", "this", "all", "each", "both");
    const bool repeated = p && p.text() == n.text();  // "face to face", "door to door"
    if (!p.in(List::not_to_verb) && !noun_phrase && !repeated) return fail;
    w.set(prep, Subcat::non);
    return ok;
}

Mark host_end(Word w) {
    if (!w.is(Contrac::auxil)) return w.right();
    if (!s_clitic(w)) return clitic_start(w);
    Mark end;
    inp.before(w.right(), at(end) >> '\'' >> 's');
    return end;
}

Rule wc_function_words(Word w) {
    const Mark right = host_end(w);
    if (!right) return fail;
    const auto entry = look_up(Lexicon::eng_funct_words, w.left(), right);
    if (!entry) return fail;
    class_as_function_word(w, *entry);
    // "that's", "it's", "there's": "is" or "has", never the possessive.
    if (w.is(Subcat::be_poss) && (w.is(pro, pro2, there, wh, dem) || w.spelled("that's"))) {
        w.set(Subcat::be);
        if (w.spelled("that's")) w.set(dem);
    }
    return ok;
}

}  // namespace tavorin::phrasing
