// Two words written as one: "blackboard", "nightfall", "YouTube", each part looked up by itself.
#include <algorithm>

#include "rules/lexicon/affixes.h"
#include "rules/lexicon/context_tests.h"
#include "rules/lexicon/steps.h"

namespace tavorin::lexicon {
namespace {

// Letter-to-sound will pronounce it.
void unknown_part(Mark left, Mark right) { morph.insert(left, right, MorphName::root); }

bool only_consonants(Mark left, Mark right) { return !inp.contains(left, right, !consonant_letter); }

constexpr auto glide_letter = as_test(LetterType::glid);  // y, Y

// A second part begins as a word can: "head" + "ache", not "ad" + "mire".
bool second_part_begins_word(Mark split) { return inp.after(split, vowel_letter) || stem_onset_check(split); }

// A word of one syllable that ends in a silent e: "gate" of "gatekeeper", "time" of "timekeeping",
// "lime" of "limestone". Inside a word the e would be read as a vowel ("gate-kee-per") unless the word is
// split there, so such a part needs no list; the second part must still be a word by itself.
bool silent_e_first_part(const std::string& part) {
    const auto is_vowel = [](char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; };
    // The y of "type" and "style" is a vowel there.
    const auto vowel_at = [&](std::size_t k) { return is_vowel(part[k]) || (part[k] == 'y' && k > 0); };
    static constexpr std::string_view vowel_pairs[] = {"ai", "ea", "ee", "oa", "oi", "ou", "ui"};
    // Two consonants that a silent e follows in words of one syllable: "hedge", "change", "large". Not
    // "ns", "rc" or "st", which a syllable may end between: "consecrate", "porcelain", "sustenance".
    static constexpr std::string_view consonant_pairs[] = {"dg", "ng", "rg"};
    if (part.size() < 4 || part.back() != 'e') return false;
    std::size_t c = part.size() - 2;
    if (is_vowel(part[c]) || std::string_view("hwxy").find(part[c]) != std::string_view::npos) return false;
    const bool two_consonants =
        part.size() >= 5 && std::find(std::begin(consonant_pairs), std::end(consonant_pairs),
                                      std::string_view(&part[c - 1], 2)) != std::end(consonant_pairs);
    if (two_consonants) --c;
    const std::size_t v = c - 1;
    if (!vowel_at(v)) return false;
    // "tele" of "telegraph" is no word: an e before one consonant only in "here", "there", "where".
    if (v > 0 && is_vowel(part[v - 1])) {
        const std::string_view pair(&part[v - 1], 2);
        if (std::find(std::begin(vowel_pairs), std::end(vowel_pairs), pair) == std::end(vowel_pairs))
            return false;
    } else if (part[v] == 'e' && !two_consonants && !(part[c] == 'r' && v > 0 && part[v - 1] == 'h')) {
        return false;
    }
    const std::string_view onset(part.data(), v > 0 && is_vowel(part[v - 1]) ? v - 1 : v);
    return !onset.empty() && onset.find_first_of("aeiouy") == std::string_view::npos;
}

// The second part of such a compound has a vowel of its own, not a y alone ("forestry" is no "fore" +
// "stry"), and does not end as a learned word does: "domestic" is no "dome" + "stic", nor "covenant",
// "juvenile", "moderation", "protestant" a "cove", "juve", "mode" or "prote" and a word. Nor has it
// two vowels read apart: "comedians" is no "come" + "dians".
bool word_like_second_part(std::string_view part) {
    if (part.find_first_of("aeiou") == std::string_view::npos) return false;
    for (const std::string_view apart : {"ia", "io", "eo", "iu"})
        if (part.find(apart) != std::string_view::npos) return false;
    for (const std::string_view ending : {"ic", "ion", "ant", "ent", "ile", "ous", "ive", "ism", "ist"})
        if (part.ends_with(ending)) return false;
    return true;
}

// A word of three letters, a consonant, a vowel and a consonant: "day" of "someday", "box" of "firebox".
// Not a suffix ("hopeful" is "hope" + -ful), nor an r or l after the e or the l, n, r of a weak last
// syllable: "lateral", "traveler", "cameron", "vinegar" are no compounds.
bool short_second_part(std::string_view part) {
    const auto vowel = [](char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; };
    return part.size() == 3 && std::string_view("aeiouylr").find(part[0]) == std::string_view::npos &&
           vowel(part[1]) && !vowel(part[2]) &&
           std::string_view("lnr").find(part[2]) == std::string_view::npos &&
           !look_up(Lexicon::suffixes, part);
}

// An agent noun or a participle of a word of one syllable after such a part: "keeper" of "gatekeeper",
// "builder" of "homebuilder", "grown" of "homegrown", "spoken" of "outspoken".
bool agent_second_part(std::string_view first, std::string_view part) {
    if (part.size() < 5 || !(part.ends_with("er") || part.ends_with("en"))) return false;
    std::string stem(part.substr(0, part.size() - 2));
    if (part.ends_with("en") && stem.size() >= 2 && stem.back() == stem[stem.size() - 2]) stem.pop_back();
    return compound_second_part(first, stem) || compound_second_part(first, stem + "e");
}

// The verb of an agent noun that ends compounds ends them too: "sell" of "seller", "make" of "maker",
// "tell" of "teller", as in "bookselling", "dressmaking", "fortunetelling".
bool verb_of_final_agent(const std::string& part) {
    if (part.size() < 4) return false;
    return in_list(List::final_compound, part + (part.back() == 'e' ? "r" : "er"));
}

}  // namespace

void split_at_mark(Mark from, Mark left, Mark right, Mark to, Mark split) {
    if (Mark second_right = right; !lookup_word(split, second_right, from, to)) {
        // A second part that no lexicon holds may be a word and its ending: "grasshopper", "outlying".
        Mark second_left = split, stem_right = right;
        suffix_analysis(from, second_left, stem_right, to);
        if (Mark found_right = stem_right; stem_right == right || !lookup_word(split, found_right, from, to))
            unknown_part(split, stem_right);
    }
    if (Mark first_right = split; !lookup_word(left, first_right, from, to)) {
        unknown_part(left, split);
        // A first part in the s of a plural or a possessive: "salesperson", "townspeople", "Mansfield";
        // but not the "gras" of "grasshopper".
        const Char s = inp.before(split);
        if (Mark first_left = left, stem_right = split;
            s.is('s') && !inp.after(split).is('s') && plural_analysis(from, first_left, stem_right, split)) {
            Mark found_right = stem_right;
            lookup_word(first_left, found_right, from, to);
        }
    }
    analysis.compound_found = true;
    if (!morph.starting_at(left).is(DictAssigned::yes)) {
        Mark stem_left = left, stem_right = right;
        if (plural_analysis(from, stem_left, stem_right, to)) {
            Mark found_right = stem_right;
            lookup_word(stem_left, found_right, from, to);
        }
    }
}

Rule compounds_lexicon(Mark left, Mark right, Mark from, Mark to) {
    const auto entry = look_up(Lexicon::compounds, left, right);
    if (!entry || !entry->split || !(left < entry->split) || !(entry->split < right)) return fail;
    analysis.compound_found = true;
    split_at_mark(from, left, right, to, entry->split);
    return ok;
}

// YouTube, PowerPoint: a capital inside a word of small letters, before two small letters.
Rule capital_split_point(Mark left, Out<Mark> split) {
    Frame frame{split};
    Mark found;
    if (!inp.after(left, letter >> lower_case >> lower_case >> many(lower_case) >> at(found) >> capital >>
                             lower_case >> lower_case))
        return fail;
    split = found;
    return ok;
}

Rule split_compound(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to) {
    Frame frame{left, right};
    if (analysis.lexicon_entry_used) return ok;
    // fireman, Englishman: the -man of a listed stem, or of a name, is left to the suffixes.
    if (Mark edge; inp.before(right, at(edge) >> 'm' >> chars("ae") >> 'n') && from < edge &&
                   (in_list(List::man_suffix, from, edge) || name_capital(from)))
        return fail;
    if (Mark edge; inp.before(right, at(edge) >> "woman") && name_capital(from)) return fail;
    if (Mark edge;
        inp.before(right, at(edge) >> "land") && from < edge && in_list(List::land_suffix, from, edge))
        return fail;
    if (compounds_lexicon(left, right, from, to)) return ok;
    if (in_list(List::not_compound, left, right)) return fail;
    if (Mark split; capital_split_point(left, split) && split < right) {
        split_at_mark(from, left, right, to, split);
        return ok;
    }
    // The longest known final part that leaves a first part of three letters with a vowel.
    const int letters = inp.count(left, right);
    Mark split = left;
    for (int k = 0; k < 3 && split; ++k) split = inp.after(split).right();
    for (int first = 3; split && letters - first >= 3; ++first, split = inp.after(split).right()) {
        if (!(in_list(List::final_compound, split, right) || verb_of_final_agent(lower_text(split, right))) ||
            only_consonants(left, split))
            continue;
        if (!compound_first_part(lower_text(left, split))) continue;
        split_at_mark(from, left, right, to, split);
        return ok;
    }
    return fail;
}

Rule split_initial_compound(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to) {
    Frame frame{left, right};
    if (morph.starting_at(left).is(DictAssigned::yes)) return fail;
    if (in_list(List::not_compound, left, right)) return fail;
    // The longest known first part whose rest has a vowel and three letters or more.
    Mark split = right;
    for (int k = 0; k < 3 && split; ++k) split = inp.before(split).left();
    for (; split && left < split; split = inp.before(split).left()) {
        if (inp.count(left, split) < 3) break;
        if (!inp.contains(split, right, vowel_letter | glide_letter)) continue;
        const std::string first = lower_text(left, split), second = lower_text(split, right);
        const bool listed = in_list(List::initial_compound, left, split);
        // A particle after a verb in a silent e makes a noun: "takeover", "hideout", "takeoff".
        if (!listed && silent_e_first_part(first) &&
            (second == "over" || second == "out" || second == "off")) {
            split_at_mark(from, left, right, to, split);
            return ok;
        }
        // codenam(ed), stockbrok(ing): -ed or -ing took the silent e of a second part of one syllable and one
        // vowel letter, which gets it back; the first part is then a known word or one in a silent e.
        const std::string inflection = lower_text(right, to);
        const bool lost_e = (inflection == "ed" || inflection == "ing") && !find_root(second) &&
                            second.find_first_of("aeiou") == second.find_last_of("aeiou") &&
                            silent_e_first_part(second + "e");
        // A ck ends a syllable, so the "stock" of "stockbroking" is a word, though no lexicon lists it.
        const bool word_first = first.size() >= 4 && (find_root(first) || first.ends_with("ck"));
        if (!listed && !(lost_e && word_first) &&
            !(silent_e_first_part(first) && !inp.after(split, vowel_letter) && word_like_second_part(second)))
            continue;
        if (!second_part_begins_word(split) ||
            !(compound_second_part(first, second) || agent_second_part(first, second) ||
              (!listed && short_second_part(second)) || lost_e))
            continue;
        if (lost_e) inp.insert_before(right, "e");
        split_at_mark(from, left, right, to, split);
        return ok;
    }
    return fail;
}

}  // namespace tavorin::lexicon
