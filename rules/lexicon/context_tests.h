// Tests of a word's neighbours and ending, by which word classes and homographs choose a reading. They
// write nothing: each only holds or not.
#pragma once

#include <string>

#include "rules/notation/lexicon.h"

namespace tavorin::lexicon {

// The word's letters in small letters: "Lead" is "lead".
std::string lower_text(Word w);
std::string lower_text(Mark left, Mark right);

// The letter at the mark is a capital, and the word it is in does not begin its sentence: the capital is
// a name's. "Los" of "Losing is hard" is no name, nor is "Areas" or "Human" a name in -as or -man.
bool name_capital(Mark letter);

// A determiner, quantifier, preposition or the like comes before: "the record", "to some extent".
bool det_context_test(Word w);
// A neighbour is an adjective, or one of a few words that go with them: "very", "so", "more".
bool adj_word_test(Word w, int side = -1);

// Endings of the word's letters, unless it is in no_suffix_strip.
bool suffix_form_test(Word w, std::string_view ending);  // -ing or -ed or -s after a stem with a vowel
bool adj_suffix_test(Word w);                            // -ful, -ous, -y... of a word that is no noun
bool participle_form_test(Word w);                       // stopped, hoped; or an irregular participle
bool ing_form_test(Word w);                              // running, making

// The neighbours favour the adjective reading of a homograph ("a close friend", "it is live"), or its
// verb reading ("to close", "they live"). Each leaves its verdict in `verdict.context_reading`; the verb
// test leaves the adjective's where the words around want no verb but an adjective.
bool adj_context_test(Word w);
bool verb_context_test(Word w);

// The root-entry context rules: whether the words around a homograph's root want its noun or its verb
// reading ("the record", "to record", "records"). Leaves the verdict in `verdict.context_reading`.
void root_entry_common(Word w, Mark left, Mark right);

// The rules that tell the readings of "lead" and "live", for the root left..right of the word.
bool lead_reads_as_verb(Word w, Mark root_left, Mark root_right);
bool live_reads_as_adjective(Word w, Mark root_left, Mark root_right);

// A name lexicon knows the word's letters up to `right` as a name, under the conditions of its entry:
// "Nice" inside a sentence is a town, "nice" is not.
bool names_word(Word w, Mark right);

// The tests that lexicon readings name, asked of one word.
class ContextTests final : public LexiconTests {
public:
    // `root_right` ends the root that is looked up, when letters of the word may follow it.
    explicit ContextTests(Word w, Mark root_right = {}, Mark root_left = {})
        : word_(w), root_left_(root_left), root_right_(root_right) {}
    bool holds(LexiconTest test, Argument argument) const override;

private:
    Word word_;
    Mark root_left_, root_right_;
};

}  // namespace tavorin::lexicon
