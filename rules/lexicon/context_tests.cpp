#include "rules/lexicon/context_tests.h"

#include "rules/lexicon/lexicon.h"
#include "rules/shared/gates.h"
#include "rules/shared/state.h"
#include "rules/shared/words.h"

namespace tavorin::lexicon {

std::string lower_text(Word w) { return lower_text(w.left(), w.right()); }

bool name_capital(Mark letter) { return inp.after(letter, capital) && !word.around(letter).begins(sentence); }

std::string lower_text(Mark left, Mark right) {
    std::string text = text_between(left, right);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

namespace {

using enum Category;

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

// "hoped", "stopped"; "continued", whose stem ends in a vowel, by its whole ending; "taken" by the list.
bool participle_form_test(Word w) {
    const std::string letters = lower_text(w);
    if (!unsuffixed(w) && (after_vowel_consonant(letters, "ed") || ends_in(letters, "ntinued"))) return true;
    return w.in(List::irreg_participles);
}

// "making", "seeing", "continuing".
bool ing_form_test(Word w) {
    const std::string letters = lower_text(w);
    return !unsuffixed(w) &&
           (after_vowel_consonant(letters, "ing") || ends_in(letters, "eing") || ends_in(letters, "inuing"));
}

namespace {

bool adj_context_holds(Word w) {
    const Word before = w[-1], after = w[+1];
    if (before.is(Subcat::poss) || before.is(adv) || before.is(Subcat::only, Subcat::too, Subcat::be))
        return true;
    if (before.in(List::adj_marker) || before.is(adj) || after.is(noun)) return true;
    if (after.is(adj) && !after.is(noun)) return true;
    return before.spelled("very", "so", "too", "is", "are", "was", "were", "be", "been");
}

}  // namespace

bool adj_context_test(Word w) {
    const bool adjective = adj_context_holds(w);
    verdict.context_reading = adjective ? ContextReading::adj : ContextReading::none;
    return adjective;
}

namespace {

// "records", "objects": the form of a verb after a singular subject; not "progress" or "census".
bool s_form(std::string_view letters) {
    return ends_in(letters, "s") && !letters.ends_with("ss") && !letters.ends_with("us");
}

// The ending says the verb's stress: "presented", "recording", "recorder", "projection".
bool verb_ending(Word w) {
    const std::string letters = lower_text(w);
    constexpr std::size_t root_letters = 4;
    for (std::size_t cut = root_letters; cut + 1 < letters.size(); ++cut)
        if (in_list(List::verb_ending, std::string_view(letters).substr(cut))) return true;
    return false;
}

bool verb_context_holds(Word w) {
    if (ing_form_test(w) || participle_form_test(w) || verb_ending(w)) return true;
    const Word before = w[-1], after = w[+1];
    // "very present", "so subject to": what marks an adjective, or an adjective before it, wants no verb
    if (before.in(List::adj_marker) || adj_word_test(w, -1)) return false;
    // "do they object??": a strong question asks about the verb
    if (inton_phr.around(w).is(PhraseType::strong_question) && !det_context_test(w)) return true;
    // "seem to object", "became subject to"; the copula itself wants the adjective
    if (before.spelled("to") && before[-1].in(List::copula_verbs)) return true;
    if (before.is(aux) || before.is(Subcat::modal, Subcat::does, Subcat::inf)) return true;
    // The alternatives below weigh what the word classes have weighed already: a word they made a noun or
    // an adjective stays one ("brass objects", "a very present danger").
    if (w.is(noun, adj)) return false;
    // "the people that object", "they strongly object", "we helped conduct the survey"
    if ((before.is(comp) || (before.is(dem) && before[-1].is(noun, pro2))) && !after.is(aux, verb))
        return true;
    if (before.is(adv) && !w[-2].is(det, Subcat::poss)) return true;
    if (before.is(verb) && !before.in(List::copula_verbs) && after.is(det, Subcat::obj, Subcat::poss))
        return true;
    // "the researchers record data", "the company records it": a verb that agrees with its noun subject
    const std::string letters = lower_text(w);
    if (before.is(noun) && !before.is(Subcat::num) && !after.is(aux, verb) &&
        (before.is(Number::pl) ? !s_form(letters) : s_form(letters) && !after.is(noun, undef)))
        return true;
    // "to present new evidence": an adjective after the word, and no noun phrase before it
    if (after.is(adj) && !after.is(noun) && after[+1].is(noun) && !det_context_test(w)) return true;
    if (before.is(Subcat::subj, Subcat::subj_obj) || before.is(pro)) return true;
    if (after.is(det) || after.is(Subcat::obj, Subcat::obj_poss)) return true;
    // "to record" but not "objected to conduct like that": the "to" that the word classes made a preposition
    if (before.spelled("to") && !(before.is(prep) && before.is(Subcat::non))) return true;
    return before.spelled("will", "would", "can", "could", "shall", "should", "may", "might", "must", "do",
                          "does", "did", "i", "you", "we", "they", "he", "she", "it", "please") ||
           after.spelled("the", "a", "an", "it", "them", "him", "her", "me", "us", "up", "down", "in", "out");
}

}  // namespace

// Where the neighbours want no verb, they may still want the adjective: "a live show".
bool verb_context_test(Word w) {
    const bool verb = verb_context_holds(w);
    verdict.context_reading = verb                   ? ContextReading::verb
                              : adj_context_holds(w) ? ContextReading::adj
                                                     : ContextReading::none;
    return verb;
}

namespace {

// "twenty-one records", "one records it": a number before the homograph tells its reading, and what the
// number itself is. Holds once it has decided.
bool number_context(Word w, Word before, Word after) {
    auto& reading = verdict.context_reading;
    // "three hundred record sales": the number is an adjective before two nouns, and takes a stress.
    if (before.is(Subcat::num) && before[-1] && before[-1].in(List::numbers) && w.is(noun) &&
        before.is(noun) && w.stress() < 1 && before.stress() < 1 && set_word_stress(before, 1)) {
        before.set(adj, Subcat::num);
        reading = ContextReading::noun;
        return true;
    }
    // "one records them": the one who does it, and the verb after it.
    if (before.is(Subcat::one) && after && inp.after(after.left(), chars("it"))) {
        if (!set_word_stress(before, 0)) return false;
        before.set(pro, Subcat::one);
        w.set(verb, Number::ambig);
        if (w.stress() > 1) {
            if (!set_word_stress(w, 1) || !set_word_stress(after, 2)) return false;
        } else if (!set_word_stress(after, 1)) {
            return false;
        }
        reading = ContextReading::verb;
        return true;
    }
    return false;
}

}  // namespace

void root_entry_common(Word w, Mark left, Mark right) {
    auto& reading = verdict.context_reading;
    reading = ContextReading::none;
    const Word before = w[-1], after = w[+1];
    // Skipping a "not" or an adverb: "to not record", "they often record".
    const Word subject_side = before.is(not_, adv) ? w[-2] : before;
    const Mark root_left = left ? left : w.left(), root_right = right ? right : w.right();
    const bool root_ends_word = root_right == w.right();
    const bool letters_before = w.left() < root_left;
    const auto rest_is = [&](std::string_view ending) {
        return !root_ends_word && inp.spans(root_right, w.right(), lit(ending));
    };
    if (before.is(Subcat::only) && !w[-2]) {
        reading = ContextReading::verb;  // "Only record it"
    } else if (inp.spans(w.left(), root_right, lit("omnipresent"))) {
        reading = ContextReading::noun;  // the adjective's stress, not the verb's
    } else if (!root_ends_word && in_list(List::verb_ending, root_right, w.right()) &&
               !inp.spans(root_left, root_right, lit("close"))) {
        reading = ContextReading::verb;  // recording, recorder, objection; but "closer" is the adjective's
    } else if (!root_ends_word && inp.after(root_right, lit("ati"))) {
        reading = ContextReading::noun;  // presentation, like "a present"
    } else if (letters_before && in_list(List::verb_prefix, w.left(), root_left)) {
        reading = ContextReading::verb;  // rerecord, misrepresent
    } else if (before.is(prep)) {
        reading = ContextReading::noun;  // "on record"
    } else if (subject_side.is(Subcat::inf, Subcat::modal, Subcat::does) || subject_side.is(pro, aux, dem)) {
        // "to record", "they record"; in a strong question "do you record?" the noun is likelier
        reading = inton_phr.around(w.left()).is(PhraseType::strong_question) ? ContextReading::noun
                  : root_ends_word                                           ? ContextReading::verb
                                                                             : ContextReading::none;
    } else if (before.is(quant) && after.is(noun, adj)) {
        reading = ContextReading::noun;  // "some record sales"
    } else if (after.is(det)) {
        reading = ContextReading::verb;  // "record the song"
    } else if (number_context(w, before, after)) {
    } else if (rest_is("less")) {
        reading = ContextReading::noun;  // objectless: -less follows nouns
    } else if (rest_is("ive")) {
        reading = ContextReading::verb;  // objective, projective
    } else if (before.is(Subcat::subj, Subcat::subj_obj)) {
        reading = ContextReading::verb;
    } else if (before.is(verb) || before.is(Subcat::ing) || adj_word_test(w) || after.is(adj)) {
        reading = ContextReading::noun;  // "broke the record", "a new record"
    } else if (after.spelled("enough") && after[+1].is(Subcat::inf)) {
        reading = ContextReading::noun;  // "present enough to matter": the adjective
    } else if (after.is(verb) && after.is(Subcat::non)) {
        reading = ContextReading::noun;  // "the record shows": the subject of the verb after it
    } else if (w.is(Number::sg)) {
        reading = ContextReading::noun;
    } else if (after.is(dem)) {
        reading = ContextReading::verb;  // "record that"
    }
}

namespace {

// The characters just before the mark, in small letters, blanks and stops included: "saint " before
// "Helena". Empty where the text has fewer.
std::string text_before(Mark mark, std::size_t count) {
    Mark start = mark;
    for (std::size_t k = 0; k < count; ++k) {
        const Char c = inp.before(start);
        if (!c) return {};
        start = c.left();
    }
    return lower_text(start, mark);
}

// The text after the word, from its first letter on, in small letters: "moines" after "Des".
bool text_after_word(Word w, std::string_view text) {
    Mark start = w.right();
    while (inp.after(start, ' ')) start = inp.after(start).right();
    Mark end = start;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const Char c = inp.after(end);
        if (!c) return false;
        end = c.right();
    }
    return lower_text(start, end) == text;
}

}  // namespace

bool ContextTests::holds(LexiconTest test, Argument argument) const {
    const Mark root_left = root_left_ ? root_left_ : word_.left();
    const Mark root_right = root_right_ ? root_right_ : word_.right();
    switch (test) {
        // "Saint Helena", "Des Moines": what stands before the root, across the blank
        case LexiconTest::preceded_by:
            return text_before(root_left, argument.text().size()) == argument.text();
        // "Des Moines": the words after this one begin so
        case LexiconTest::text_after: return text_after_word(word_, argument.text());
        // "closely": the letters after the root are the whole rest of the word
        case LexiconTest::rest: return lower_text(root_right, word_.right()) == argument.text();
        case LexiconTest::root_starts: return root_left == word_.left();
        case LexiconTest::default_dialect: return modes.aux_mode == aux_mode_default;
        case LexiconTest::variant_flag: return analysis.roots5_variant_flag;
        // Polish, Nice, Reading: a capital that does not merely open the sentence
        case LexiconTest::capitalised:
            return inp.after(root_left_ ? root_left_ : word_.left(), capital) && !word_.begins(sentence);
        // Nice, Reading, Mobile: a town written with its capital inside the sentence, or in capitals.
        // Among other words in capitals (a heading, "FURTHER READING", "HAVE A NICE DAY") the capitals
        // tell nothing, and the common word is far likelier.
        case LexiconTest::place_capitals: {
            const Char first = inp.after(root_left_ ? root_left_ : word_.left());
            if (!first.is(Letcase::upper)) return false;
            if (!inp.after(first.right()).is(Letcase::lower)) {
                const auto in_capitals = [](Word w) { return w && inp.after(w.left(), capital >> capital); };
                return !in_capitals(word_[-1]) && !in_capitals(word_[+1]);
            }
            return capitalised_word(word_.left()) && !word_.begins(sentence);
        }
        // bassist, unallied: letters of the word before or after the root
        case LexiconTest::root_inside:
            return (root_left_ && word_.left() < root_left_) || (root_right_ && root_right_ < word_.right());
        case LexiconTest::det_adj_seq_after: return det_adj_seq_test(word_[+1]);
        case LexiconTest::lead_rule: return lead_reads_as_verb(word_, root_left_, root_right_);
        case LexiconTest::live_rule: return live_reads_as_adjective(word_, root_left_, root_right_);
        case LexiconTest::root_entry_common: {
            root_entry_common(word_, root_left_ ? root_left_ : word_.left(), root_right_);
            const std::string_view wanted = argument.text();
            const ContextReading got = verdict.context_reading;
            return (wanted == "noun" && got == ContextReading::noun) ||
                   (wanted == "verb" && got == ContextReading::verb);
        }
        // closed, using: the letters after the root, within the word
        case LexiconTest::followed_by:
            return root_right_ && root_right_ < word_.right() && inp.after(root_right_, argument.text());
        case LexiconTest::det_context_test: return det_context_test(word_);
        case LexiconTest::verb_context_test:
            // en-, em- and re- make verbs of what follows them, "enclose", "reclose"; under- and over-
            // make nouns too, "undergraduate"
            if (const std::string before = root_left_ ? text_between(word_.left(), root_left_) : "";
                before == "en" || before == "em" || before == "re") {
                verdict.context_reading = ContextReading::verb;
                return true;
            }
            // -er names the one who does what the verb says: "exporter", "protester"
            if (root_right_ && root_right_ < word_.right() && inp.after(root_right_, lit("er"))) {
                verdict.context_reading = ContextReading::verb;
                return true;
            }
            return verb_context_test(word_);
        case LexiconTest::adj_context_test: return adj_context_test(word_);
        default: return false;  // the tests of characters and numbers hold only in text reading
    }
}

bool names_word(Word w, Mark right) {
    const ContextTests tests(w, right, w.left());
    for (const Lexicon lexicon : {Lexicon::pnames, Lexicon::places})
        if (const auto entry = look_up(lexicon, w.left(), right); entry && entry->reading(w, &tests))
            return true;
    return false;
}

}  // namespace tavorin::lexicon
