// Content words by their lists and their endings, and the number of nouns.
#include <optional>

#include "rules/lexicon/context_tests.h"
#include "rules/notation/lexicon.h"
#include "rules/phrasing/steps.h"
#include "rules/shared/words.h"

namespace tavorin::phrasing {
namespace {

using enum Category;

bool ends_in(Mark left, Mark right, std::string_view ending) {
    const std::string text = text_between(left, right);
    return text.size() > ending.size() + 1 && text.ends_with(ending);
}

bool ends_in_any(Mark left, Mark right, std::initializer_list<std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view e) { return ends_in(left, right, e); });
}

// "cat|s", "box|es": a suffix that the lexicon has split off says it first.
std::optional<Number> number_from_suffix(Mark left, Mark right) {
    const Morph last = morph.ending_at(right);
    if (!last.is(MorphName::suf) || !(left < last.left())) return std::nullopt;
    const std::string suffix = text_between(last.left(), last.right());
    return suffix == "s" || suffix == "es" ? Number::pl : Number::sg;
}

// "cats", "boxes", "children"; not "glass", "bus", "analysis", "Paris", "Jones".
Number noun_number(Mark left, Mark right) {
    if (const auto number = number_from_suffix(left, right)) return *number;
    if (in_list(List::irreg_pl_nouns, left, right) || in_list(List::plural_numbers, left, right))
        return Number::pl;
    if (in_list(List::sg_and_pl_nouns, left, right)) return Number::ambig;
    if (in_list(List::sg_nouns_in_men, left, right)) return Number::sg;
    if (ends_in(left, right, "men")) return Number::pl;
    if (in_list(List::no_plural, left, right) || in_list(List::latin_es_plural, left, right) ||
        look_up(Lexicon::pnames, left, right) || look_up(Lexicon::places, left, right))
        return Number::sg;
    const std::string text = text_between(left, right);
    const bool singular_s =
        std::ranges::any_of(std::initializer_list<std::string_view>{"ss", "us", "is", "'s"},
                            [&](std::string_view e) { return text.ends_with(e); });
    if (singular_s || !ends_in(left, right, "s")) return Number::sg;
    return Number::pl;
}

// A name that is no word of the lexicon's: "Boston", "Smith". Its capital alone is not enough at the
// start of a sentence.
bool proper_name(Word w, Mark right) {
    if (lexicon::names_word(w, right)) return true;
    return capitalised_word(w.left()) && !w.begins(StreamId::sentence) && !w[-1].is(Category::undef) &&
           !in_list(List::common_adjs, w.left(), right);
}

void set_content(Word w, Category category, Subcat subcat = Subcat::non) { w.set(category, subcat); }

}  // namespace

Rule wc_lexical(Word w) {
    const Mark left = w.left(), right = host_end(w);
    const auto listed = [&](List list) { return in_list(list, left, right); };
    // "`un word": a word whose stress the text set keeps its function too.
    if (!w.is(stress_annotated)) w.set(Function::not_funct, Reduction::not_reduce);
    if (!right) return fail;
    const bool clitic = w.is(Contrac::auxil);
    const Subcat clitic_subcat = w->subcat;
    const auto classed = [&](Category category, Subcat subcat = Subcat::non) {
        set_content(w, category, clitic ? clitic_subcat : subcat);
        return ok;
    };

    if (listed(List::interjections)) return classed(interj);
    // "I had it done", "in so doing": forms of "do" that the stress rules of "do" decide, as they do "did".
    if (w.spelled("done", "doing") && !clitic && !w.is(stress_annotated)) {
        classed(verb, Subcat::does);
        w->stress_level = 0;
        w.set(Function::funct);
        return ok;
    }
    if (listed(List::numbers) || listed(List::numbers_1_to_99) ||
        w.spelled("zero", "hundred", "thousand", "million", "billion", "trillion")) {
        w.set(listed(List::plural_numbers) ? Number::pl : Number::sg);
        return classed(noun_adj, Subcat::num);
    }
    if (listed(List::ordinals)) return classed(adj, Subcat::ord);
    if (listed(List::quantifiers)) return classed(quant, Subcat::quantif);
    if (listed(List::prepositions)) return classed(prep);
    if (proper_name(w, right)) {
        w.set(Number::sg);
        return classed(noun, Subcat::proper);
    }
    if (listed(List::adverbs)) return classed(adv);
    if (listed(List::common_adjs) && listed(List::verbs)) return classed(verb_adj);  // "open", "clean"
    if (listed(List::common_adjs) && listed(List::nouns)) {                          // "a cold", "cold tea"
        w.set(Number::sg);
        return classed(noun_adj);
    }
    if (listed(List::adjs_or_advs)) return classed(adj_adv);
    if (listed(List::common_adjs)) return classed(adj);
    if (listed(List::common_ing_adjs)) return classed(adj, Subcat::ing);
    if (listed(List::common_ed_adjs)) return classed(adj, Subcat::ed);
    if (listed(List::irreg_participles) || listed(List::past_tense_verbs) ||
        listed(List::ambiguous_participles))
        return classed(undef, Subcat::ed);
    if (listed(List::verbs) && (listed(List::nouns) || listed(List::articleless_nouns)))
        return classed(undef);  // "the love of", "they love me"
    if (listed(List::nouns) || listed(List::articleless_nouns) || listed(List::irreg_pl_nouns)) {
        w.set(noun_number(left, right));
        return classed(noun);
    }
    // "a cry", "they cry": a verb of the list may be a noun too, as its neighbours say
    if (listed(List::verbs)) return classed(undef);
    if (ends_in(left, right, "ly") && !listed(List::ly_non_advs)) return classed(adv, Subcat::ly);
    if (ends_in(left, right, "ing") && !listed(List::not_verbs)) return classed(undef, Subcat::ing);
    if (ends_in(left, right, "ed") && !listed(List::not_verbs)) return classed(undef, Subcat::ed);
    for (const Char c : inp.between(left, right))
        if (!c.is(letter) && !c.is('\'')) return fail;
    if (!listed(List::not_adjs) &&
        ends_in_any(left, right, {"ous", "ful", "less", "ive", "able", "ible", "ical", "ish", "ary", "ic"}))
        return classed(adj);
    if (!listed(List::not_nouns) && ends_in_any(left, right,
                                                {"tion", "sion", "ness", "ment", "ity", "ism", "ist", "ship",
                                                 "hood", "ance", "ence", "ery", "ogy", "dom"})) {
        w.set(noun_number(left, right));
        return classed(noun);
    }
    // "teacher" and "doctor" are nouns, "answer", "wonder" and "grayer" not only: the context decides.
    w.set(noun_number(left, right));
    return ends_in_any(left, right, {"er", "or", "ure"}) && !listed(List::not_nouns) ? classed(undef) : fail;
}

}  // namespace tavorin::phrasing
