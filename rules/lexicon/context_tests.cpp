#include "rules/lexicon/context_tests.h"

#include "rules/shared/state.h"

namespace tavorin::lexicon {
namespace {

using enum Category;

std::string lower_text(Word w) {
    std::string text = w.text();
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool ends_in(std::string_view letters, std::string_view ending) {
    return letters.size() > ending.size() && letters.ends_with(ending);
}

bool has_vowel(std::string_view letters) { return letters.find_first_of("aeiouy") != std::string_view::npos; }

bool vowel(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; }

// The ending follows a vowel and a consonant, perhaps doubled: "hoped", "stopped", "making".
bool after_vowel_consonant(std::string_view letters, std::string_view ending) {
    if (!ends_in(letters, ending)) return false;
    std::string_view stem = letters.substr(0, letters.size() - ending.size());
    if (stem.size() >= 2 && stem.back() == stem[stem.size() - 2]) stem.remove_suffix(1);
    return stem.size() >= 2 && !vowel(stem.back()) && has_vowel(stem.substr(0, stem.size() - 1));
}

bool unsuffixed(Word w) { return w.in(List::no_suffix_strip); }

}  // namespace

bool det_context_test(Word w) {
    Word before = w[-1];
    if (!before) return false;
    if (before.is(quant)) before = before[-1].is(det) ? before[-1] : before;
    if (before.is(det) && !before.is(Subcat::foreign)) return true;
    if (before.is(quant, prep) || before.is(Subcat::inf, Subcat::be, Subcat::modal, Subcat::of)) return false;
    return before.spelled("the", "a", "an", "this", "that", "these", "those", "my", "your", "his", "her",
                          "its", "our", "their", "every", "each", "no", "any", "some");
}

bool adj_word_test(Word w, int side) {
    const Word neighbour = w[side];
    return neighbour.is(adj) ||
           neighbour.spelled("very", "so", "too", "more", "most", "less", "quite", "rather");
}

bool suffix_form_test(Word w, std::string_view ending) {
    const std::string letters = lower_text(w);
    const bool fits = ending.size() == 1 ? ends_in(letters, ending) && !vowel(letters[letters.size() - 2])
                                         : ends_in(letters, ending);
    return fits && has_vowel(std::string_view(letters).substr(0, letters.size() - ending.size())) &&
           !unsuffixed(w);
}

bool adj_suffix_test(Word w) {
    if (w.is(noun) || !(w.is(verb) || (w.is(adv) && w.stress() < 1))) return false;
    const std::string letters = lower_text(w);
    for (const std::string_view ending : {"ful", "ous", "ive", "al", "ic", "y"})
        if (ends_in(letters, ending) &&
            has_vowel(std::string_view(letters).substr(0, letters.size() - ending.size())))
            return !unsuffixed(w);
    return false;
}

bool participle_form_test(Word w) {
    const std::string letters = lower_text(w);
    if (!unsuffixed(w) && after_vowel_consonant(letters, "ed")) return true;
    return w.in(List::irreg_participles);
}

bool ing_form_test(Word w) {
    const std::string letters = lower_text(w);
    return !unsuffixed(w) && (after_vowel_consonant(letters, "ing") || ends_in(letters, "eing"));
}

bool adj_context_test(Word w) {
    const Word before = w[-1], after = w[+1];
    if (before.is(Subcat::poss) || before.is(adv) || before.is(Subcat::only, Subcat::too, Subcat::be))
        return true;
    if (before.in(List::adj_marker) || before.is(adj) || after.is(noun)) return true;
    if (after.is(adj) && !after.is(noun)) return true;
    return before.spelled("very", "so", "too", "is", "are", "was", "were", "be", "been");
}

bool verb_context_test(Word w) {
    if (ing_form_test(w) || participle_form_test(w)) return true;  // presented, recording
    const Word before = w[-1], after = w[+1];
    if (before.is(aux) || before.is(Subcat::modal, Subcat::does, Subcat::inf)) return true;
    if (before.is(Subcat::subj, Subcat::subj_obj) || before.is(pro)) return true;
    if (after.is(det) || after.is(Subcat::obj, Subcat::obj_poss)) return true;
    return before.spelled("to", "will", "would", "can", "could", "shall", "should", "may", "might", "must",
                          "do", "does", "did", "i", "you", "we", "they", "he", "she", "it", "please") ||
           after.spelled("the", "a", "an", "it", "them", "him", "her", "me", "us", "up", "down", "in", "out");
}

bool ContextTests::holds(LexiconTest test, Argument argument) const {
    switch (test) {
        // closed, using: the letters after the root, within the word
        case LexiconTest::followed_by:
            return root_right_ && root_right_ < word_.right() && inp.after(root_right_, argument.text());
        case LexiconTest::det_context_test: return det_context_test(word_);
        case LexiconTest::verb_context_test: return verb_context_test(word_);
        case LexiconTest::adj_context_test: return adj_context_test(word_);
        default: return false;  // the tests of characters and numbers hold only in text reading
    }
}

}  // namespace tavorin::lexicon
