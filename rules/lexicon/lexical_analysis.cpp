// Looks a word up whole, and then again after each affix has been cut off.
#include "rules/lexicon/steps.h"
#include "rules/shared/boundaries.h"
#include "rules/shared/gates.h"

namespace tavorin::lexicon {
namespace {

constexpr Lexicon root_lexicons[] = {Lexicon::GAroots,     Lexicon::roots1a,     Lexicon::roots1b,
                                     Lexicon::roots2,      Lexicon::roots3,      Lexicon::roots4,
                                     Lexicon::roots5,      Lexicon::rare_words1, Lexicon::rare_words2,
                                     Lexicon::rare_words3, Lexicon::pnames,      Lexicon::places};

bool found_in_lexicon(Mark left) { return morph.starting_at(left).is(DictAssigned::yes); }

// Letter-to-sound will pronounce it.
void mark_unknown_root(Mark left, Mark right) { morph.insert(left, right, MorphName::root); }

// A prefix cut first, and then an ending, may leave a root that the lexicons hold with its prefix:
// "undermined" is "undermine" and -ed, "reconstructs" is "reconstruct" and -s. The prefix and the stem
// it left give way to the prefixed root, which keeps its own stress. Not before -ing, whose nouns and
// adjectives draw the stress forward onto the prefix: "an undertaking", "overriding", "overcoming".
Rule rejoin_prefixed_root(Mark from, Mark word_left, InOut<Mark> left, Mark right, Mark to) {
    if (analysis.prefixes_stripped == 0 || left == word_left || inp.after(right, lit("ing"))) return fail;
    if (!known_common_word(word_left, right)) return fail;
    morph.erase(word_left, right);
    phone.erase(word_left, right);
    analysis.prefixes_stripped = 0;
    if (!lookup_root_lexicons(word_left, right, from, to)) return fail;
    left = word_left;
    return ok;
}

}  // namespace

void lexical_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to) {
    const auto stem_found = [&] {
        return analysis.stem_lookup_pending && lookup_word(left, right, from, to);
    };

    if (const Morph last = morph.ending_at(to); last.is(MorphName::suf)) right = last.left();
    analysis.clear();
    if (const Char last = inp.before(to); right == to && last.is(apostrophe)) inp.erase(last.left(), to);
    if (english_words_lexicon(from, right) || lookup_word(left, right, from, to)) return;

    // "going", "cried": a vowel of the stem and one of the ending, not one syllable
    if (vowel_letter_tests(left, right) && !inp.before(right, one_of("ing", "ings", "ied"))) {
        plural_analysis(from, left, right, to);
        mark_unknown_root(left, right);
        stem_found();
        return;
    }

    const Mark word_left = left, whole_right = right;
    const auto rejoined = [&] {
        return right != whole_right && rejoin_prefixed_root(from, word_left, left, right, to);
    };
    prefix_analysis(from, left, right, to);
    if (analysis.lexicon_entry_used) return;
    plural_analysis(from, left, right, to);
    if (rejoined() || stem_found()) return;
    if (!split_compound(from, left, right, to)) {
        suffix_analysis(from, left, right, to);
        if (rejoined() || stem_found()) return;
    }
    if (!analysis.compound_found) split_initial_compound(from, left, right, to);
    if (analysis.compound_found) return;
    if (!found_in_lexicon(left)) lexical_prefix_analysis(from, left, right, to);
    if (stem_found()) return;

    if (!origin.phones_given && !found_in_lexicon(left)) mark_unknown_root(left, right);
}

Rule lookup_word(Mark left, InOut<Mark> right, Mark from, Mark to) {
    Frame frame{right};
    const bool found = user_dict_rule(left, right) || lookup_root_lexicons(left, right, from, to);
    analysis.stem_lookup_pending = false;
    return found;
}

Rule lookup_root_lexicons(Mark left, Mark right, Mark from, Mark to) {
    for (const Lexicon lexicon : root_lexicons) {
        if (lexicon == Lexicon::GAroots && modes.aux_mode != aux_mode_default) continue;
        if (!apply_lexicon(lexicon, left, right, from, to)) continue;
        mark_dictionary_root(left, right);
        return ok;
    }
    // A whole word of the word lexicon serves as a stem too, as it does for the repairs: the
    // "acknowledgment" of "acknowledgments", the "rely" of "relied". Not "us" of "used".
    if (inp.count(left, right) >= 4 && apply_lexicon(Lexicon::english_words, left, right, from, to)) {
        mark_dictionary_root(left, right);
        return ok;
    }
    return fail;
}

bool known_common_word(Mark left, Mark right) {
    for (const Lexicon lexicon : root_lexicons) {
        if (lexicon == Lexicon::GAroots && modes.aux_mode != aux_mode_default) continue;
        if (lexicon == Lexicon::pnames || lexicon == Lexicon::places) continue;
        if (look_up(lexicon, left, right)) return true;
    }
    return inp.count(left, right) >= 4 && look_up(Lexicon::english_words, left, right);
}

bool vowel_letter_tests(Mark left, Mark right) {
    constexpr auto consonants = many(consonant_letter);
    constexpr auto vowel_group =
        one_of("ai", "au", "ea", "ee", "ei", "eu", "ie", "oa", "oi", "oo", "ou", "ue", "ui") |
        (vowel_letter | 'y') >> maybe(chars("wy"));
    if (in_list(List::not_one_eng_syllable, left, right)) return false;
    if (inp.spans(left, right, consonants >> "ie" >> chars("rt"))) return false;  // drier, diet
    if (inp.after(left, "mc")) return false;                                      // McCoy
    if (inp.before(right,
                   no(consonant_letter) >> some(consonant_letter & !chars("rl")) >> chars("lr") >> 'e'))
        return false;  // table, acre
    return inp.spans(
        left, right,
        (lit("qu") | 'y' | consonants >> maybe("qu")) >> vowel_group >> consonants >> maybe('e'));
}

}  // namespace tavorin::lexicon
