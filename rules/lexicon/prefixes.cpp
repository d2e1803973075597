// Prefixes cut from the front of a word, each under a morph of its own with its phones from the
// prod_prefixes lexicon: "un" + "happy", "over" + "look", "mis" + "under" + "stand".
#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <utility>

#include "rules/lexicon/affixes.h"
#include "rules/lexicon/context_tests.h"
#include "rules/lexicon/steps.h"

namespace tavorin::lexicon {
namespace {

// Prefixes that are cut by the shape of what follows them, in the order they are tried.
enum class Shape {
    rest_of_three,   // under, anti: any rest of three letters or more
    consonant_rest,  // over, inter, super: a rest that begins with a consonant
    vowel_rest,      // pre: preexisting
    apart,           // dis: disagree, distrust; not distance or discard
    undoing,         // de: deactivate, defrost, decode; not decide or delay
    negative,        // un, non: unable, nonprofit; not unique, under, uncle
    again,           // re: reappear, readjust; not reach, reason
    misdeed,         // mis: misplace, misuse; not mission, misery
    clan,            // Mc, Mac: McCarthy, MacMillan; not machine, macro
    later,           // post: postmodern, postgraduate; not postal, posture, postmaster
    beforehand,      // fore before a verb's past: foretold, foresaw; not forecast, forehead
    listed,          // sub, for: only in the words listed, subset, forgiven; not subject, forest
};

// Spellings are held in place, not pointed to, so that the tables need no relocation at load.
struct Prefix {
    char spelling[8];
    Shape shape;
    int shortest_rest;
};

constexpr Prefix first_class[] = {
    {"counter", Shape::rest_of_three, 3},
    {"under", Shape::rest_of_three, 3},
    {"inter", Shape::consonant_rest, 4},
    {"super", Shape::consonant_rest, 4},
    {"multi", Shape::rest_of_three, 4},
    {"anti", Shape::rest_of_three, 4},
    {"semi", Shape::rest_of_three, 4},
    {"over", Shape::consonant_rest, 3},
    {"non", Shape::negative, 4},
    {"mis", Shape::misdeed, 3},
    {"dis", Shape::apart, 4},
    {"post", Shape::later, 4},
    {"sub", Shape::listed, 3},
    {"fore", Shape::beforehand, 3},
    {"for", Shape::listed, 3},
    {"pre", Shape::vowel_rest, 4},
    {"de", Shape::undoing, 4},
    {"un", Shape::negative, 4},
    {"re", Shape::again, 5},
    {"mac", Shape::clan, 4},
    {"mc", Shape::clan, 3},
};

// Learned prefixes, cut only where their lists say ("hydrocarbon", "monoxide"), and the negative in-,
// cut only before a word of its own ("inaccurate", "immature", "illegal", "irresponsible").
enum class Learned { combining, negative };

struct SecondClass {
    char spelling[8];
    Learned group;
};

constexpr SecondClass second_class[] = {
    {"electro", Learned::combining}, {"pseudo", Learned::combining}, {"hydro", Learned::combining},
    {"hyper", Learned::combining},   {"macro", Learned::combining},  {"micro", Learned::combining},
    {"thermo", Learned::combining},  {"ultra", Learned::combining},  {"hypo", Learned::combining},
    {"mono", Learned::combining},    {"poly", Learned::combining},   {"tele", Learned::combining},
    {"bio", Learned::combining},     {"geo", Learned::combining},    {"neo", Learned::combining},
    {"in", Learned::negative},       {"im", Learned::negative},      {"il", Learned::negative},
    {"ir", Learned::negative},
};

// A word of the word lexicon, however short, or of a root lexicon: "tie" of "untie", "do" of "overdo".
bool known_short_word(Mark stem, Mark right) {
    return look_up(Lexicon::english_words, stem, right) || known_common_word(stem, right);
}

// Some letter after the first is no consonant: not the "s" of "ins" nor the "ct" of "inct".
bool vowel_after_first(Mark stem, Mark right) {
    for (const Char c : inp.between(stem, right))
        if (c.left() != stem && !c.is(consonant_letter)) return true;
    return false;
}

// A list of word beginnings holds a beginning of the stretch that is at least so many letters long.
bool begins_with_listed(List list, Mark start, Mark right, int shortest) {
    int letters = 0;
    for (const Char c : inp.between(start, right))
        if (++letters >= shortest && in_list(list, start, c.right())) return true;
    return false;
}

bool shape_allows(const Prefix& prefix, Mark stem, Mark right) {
    const Char first = inp.after(stem);
    const bool vowel_first = first.is(vowel_letter);
    if (!inp.contains(stem, right, vowel_letter | 'y')) return false;
    switch (prefix.shape) {
        case Shape::rest_of_three: return true;
        case Shape::consonant_rest: return !vowel_first && stem_onset_check(stem);
        case Shape::later:
            // postoperative: before a vowel, only before a word of its own; "posterior", "postulate" and
            // "postage" have none.
            if (vowel_first) return known_common_word(stem, right);
            // The post of "postmaster" and "postcards" is a word, the first of a compound.
            if (!stem_onset_check(stem) || in_list(List::final_compound, stem, right)) return false;
            return !inp.before(right).is('s') ||
                   !in_list(List::final_compound, stem, inp.before(right).left());
        case Shape::vowel_rest: return vowel_first;
        // dis- before a vowel, "disagree", "disorder"; before a consonant, and de- anywhere, only before a
        // word of its own that a lexicon holds, "displease", "deform", or in the words listed to be cut,
        // "distrust", "defrost", "deactivate": "distant", "deserve" and "deadline" are no such words.
        case Shape::apart: return vowel_first || (stem_onset_check(stem) && known_common_word(stem, right));
        case Shape::undoing: return !vowel_first && stem_onset_check(stem) && known_common_word(stem, right);
        case Shape::listed: return false;
        case Shape::beforehand:  // but the noun of "foreground"
            return in_list(List::past_tense_verbs, stem, right) &&
                   !in_list(List::final_compound, stem, right);
        case Shape::negative:
            // unimpeded and uninformed, but not unit, union or unique; not under or uneasy's "eas"
            if (first.is('i')) return inp.after(stem, 'i' >> chars("nm"));  // unimaginable, uninformed
            // a y before a vowel is a consonant: "unyielding"
            return !inp.after(stem, lit("der")) &&
                   (vowel_first || stem_onset_check(stem) || inp.after(stem, 'y' >> vowel_letter));
        case Shape::again:
            // reign, reigned: the g of "eign" is silent, and no prefix comes before it
            if (inp.spans(stem, right, one_of("ign", "igns", "igned", "igning"))) return false;
            // re- before e: "reelect", "reexamine", "reenter"; not "reed", "reel" or "reeling"
            if (first.is('e'))
                return inp.count(stem, right) >= 5 &&
                       !inp.spans(
                           stem, right,
                           'e' >> consonant_letter >> maybe(one_of("s", "ed", "ing", "er", "ers", "y")));
            // a vowel and two consonants, not a digraph: reappear, readmit, reinvent
            return inp.after(
                stem, vowel_letter >> (consonant_letter & !chars("y")) >> (consonant_letter & !chars("h")));
        case Shape::misdeed:                 // misuse, misinform, mishap; not misery or misogyny
            if (first.is('h')) return true;  // the s and h of mis- are two sounds: mishandle
            return vowel_first ? !first.is(chars("eo")) : !first.is(chars("sc")) && stem_onset_check(stem);
        case Shape::clan:
            // The g after it stays hard before e and i: "McGill", "McGinnis".
            if (first.is('g') && inp.after(first.right()).is(chars("eiy"))) return false;
            // Written with its capital, the name shows its parts: "MacLeod", "MacKenzie".
            if (inp.before(stem).is(lower_case) && first.is(capital)) return true;
            // Mc begins nothing but names, and its c is a k even before a vowel: "McAdams", "McEwen". Mac
            // before a vowel, h, k, r or y begins the words of "macabre", "machine", "mackerel", "macro".
            if (std::string_view(prefix.spelling) == "mc") return !first.is('y');
            return !vowel_first && !first.is(chars("hkry"));
    }
    return false;
}

// Two separate vowel letters or more: a stem of two syllables at least, "pilot" but not "met".
bool two_vowel_groups(Mark left, Mark right) {
    int groups = 0;
    bool in_vowel = false;
    for (const Char c : inp.between(left, right)) {
        const bool vowel = c.is(vowel_letter) || (c.is('y') && c.left() != left);
        if (vowel && !in_vowel) ++groups;
        in_vowel = vowel;
    }
    return groups >= 2;
}

// bio-, geo-, micro- and their like keep their o before a stem of two syllables or more: "biochemical",
// "geopolitics", "microbiology". Not before the endings that draw the stress onto the o: "biology",
// "geography", "thermometer", "electrolysis", "microscopy".
bool combining_form_before_stem(std::string_view spelling, Mark stem, Mark right) {
    constexpr std::string_view forms[] = {"bio", "geo", "micro", "macro", "hydro", "thermo", "electro"};
    if (std::ranges::find(forms, spelling) == std::end(forms) || inp.count(stem, right) < 5) return false;
    if (!inp.after(stem, vowel_letter) && !stem_onset_check(stem)) return false;
    if (inp.after(stem, one_of("log", "graph", "metr", "nom", "lys", "scop", "path", "phon", "sph")))
        return false;
    return two_vowel_groups(stem, right);  // not "biomass"
}

// in- before a stem known to the lexicons, spelled as its first sound asks: "im" before a lip sound,
// "il" and "ir" before their own letter, "in" before the rest: "impossible", "illegal", "irregular",
// "inaccurate". Not "inmate" nor "inroad", where in is a word of its own.
bool negative_before_known_stem(std::string_view spelling, Mark start, Mark stem, Mark right) {
    const std::string rest = lower_text(stem, right);
    if (rest.size() < 4) return false;
    const char first = rest[0];
    const bool lip = first == 'b' || first == 'm' || first == 'p';
    const bool fits = spelling == "im"   ? lip
                      : spelling == "il" ? first == 'l'
                      : spelling == "ir" ? first == 'r'
                                         : !lip && first != 'l' && first != 'r';
    if (!fits) return false;
    if (known_common_word(stem, right)) return true;
    // Or before an adjective of the rules whose ending shows it: "indivisible", "inelastic", "indistinct".
    // The rules of stress know "incom-" and "incon-" in a whole word already, and an adverb of a word
    // the lexicons hold is that word and -ly: "intuitively".
    if (rest.size() < 6 || rest.starts_with("co")) return false;
    constexpr std::string_view adjective_endings[] = {"able",    "ible", "ably", "ibly",   "ability",
                                                      "ibility", "ic",   "ical", "ically", "ive",
                                                      "ively",   "ct",   "ctly"};
    if (std::ranges::none_of(adjective_endings, [&](std::string_view e) { return rest.ends_with(e); }))
        return false;
    const bool adverb = rest.ends_with("ly");
    if (!adverb) return true;
    Mark before_ly = right;
    for (int k = 0; k < 2; ++k) before_ly = inp.before(before_ly).left();
    return !known_common_word(start, before_ly);
}

// The sounds of a number prefix by the letters that end it: the y of "uni", the r of "tri", the b of "bi"
// and the d of "di" before their long i.
std::span<const PhoneName> number_prefix_phones(Mark stem) {
    using enum PhoneName;
    static constexpr PhoneName uni[] = {y, u, n, I}, tri[] = {t, r, Y}, bi[] = {b, Y}, di[] = {d, Y};
    if (inp.before(stem, lit("ni"))) return uni;
    if (inp.before(stem, lit("ri"))) return tri;
    if (inp.before(stem, lit("bi"))) return bi;
    return di;
}

// Tests of the letters after a prefix, asked by the readings of the prefix lexicon.
class PrefixTests final : public LexiconTests {
public:
    explicit PrefixTests(Mark stem) : stem_(stem) {}
    bool holds(LexiconTest test, Argument argument) const override {
        return test == LexiconTest::stem_begins && inp.after(stem_, argument.text());
    }

private:
    Mark stem_;
};

Rule prod_prefixes_lexicon(Mark start, Mark stem) {
    const auto entry = look_up(Lexicon::prod_prefixes, start, stem);
    if (!entry) return fail;
    const PrefixTests tests(stem);
    const auto reading = entry->reading(word.around(start), &tests);
    if (!reading || !reading->has_phones()) return fail;
    reading->insert_phones(start, stem);
    const auto stress = (*reading)[Attribute::stress];
    give_stress(start, stem, stress ? stress->text() : "");
    return ok;
}

}  // namespace

Rule prefix_morph_step(Mark from, Mark start, InOut<Mark> stem, Mark right) {
    Frame frame{stem};
    // un + "nn": a rest of one letter, or one letter twice, is no stem.
    if (Char c; inp.spans(stem, right, the(c) >> maybe(same(c)))) {
        stem = from;
        return ok;
    }
    morph.insert(start, stem, MorphName::pre);
    ++analysis.prefixes_stripped;
    prod_prefixes_lexicon(start, stem);
    analysis.stem_lookup_pending = true;
    return ok;
}

bool stem_onset_check(Mark stem) { return stem_onset_check(lower_text(stem, word.around(stem).right())); }

Rule prefix_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to) {
    Frame frame{left, right};
    Mark start = left;
    analysis.stem_lookup_pending = false;
    const auto rest_found = [&] {
        Mark rest_right = right;
        return analysis.stem_lookup_pending && lookup_word(start, rest_right, from, to);
    };

    // First class: cut by the shape of the rest, one after another.
    for (bool again = true; again;) {
        again = false;
        for (const Prefix& prefix : first_class) {
            Mark stem;
            const std::string_view spelling = prefix.spelling;
            if (!inp.after(start, spelling >> at(stem))) continue;
            if (rest_found()) return ok;
            if (stem == right) return ok;  // a prefix alone: "over", "under"
            if (spelling == "re" && in_list(List::no_re_strip, start, right)) return ok;
            if (begins_with_listed(List::no_prefix1_strip, start, right, 4)) break;
            // A listed word is cut whatever the length of its rest: "misuse", "reset".
            // A shorter rest is cut where it is a word of its own: "untie", "overdo", "redo".
            const bool short_word = inp.count(stem, right) >= 2 && inp.contains(stem, right, vowel_letter) &&
                                    known_short_word(stem, right);
            if (!begins_with_listed(List::strip_prefix1, start, right, 5) &&
                ((inp.count(stem, right) < prefix.shortest_rest && !short_word) ||
                 !shape_allows(prefix, stem, right)))
                break;
            Mark cut = stem;
            prefix_morph_step(from, start, cut, right);
            if (cut == from) return fail;
            start = left = cut;
            again = true;
            break;
        }
    }

    // Second class: only before the roots of their lists, in the words listed whole, or before a word of
    // its own; one after another, and after those of the first class: "non" + "in" + "flammable".
    for (bool again = true; again;) {
        again = false;
        for (const auto& [letters, group] : second_class) {
            const std::string_view spelling = letters;
            Mark stem;
            if (!inp.after(start, spelling >> at(stem))) continue;
            if (rest_found()) return ok;
            if (stem == right) break;
            // No stem of a lone letter, or of consonants alone, or one that no English word begins with.
            if (!vowel_after_first(stem, right)) break;
            if (inp.after(stem).is(consonant_letter) && !stem_onset_check(stem)) break;
            if (begins_with_listed(List::no_prefix2_strip, start, right, 4)) break;
            const bool cut_here = group == Learned::negative
                                      ? negative_before_known_stem(spelling, start, stem, right)
                                      : in_list(List::chemical_roots, stem, right) ||
                                            begins_with_listed(List::strip_prefix2, start, right, 5) ||
                                            combining_form_before_stem(spelling, stem, right);
            if (!cut_here) break;
            Mark cut = stem;
            prefix_morph_step(from, start, cut, right);
            if (cut == from) return ok;
            start = left = cut;
            again = true;
            break;
        }
    }

    // a- before a consonant: "ablaze", "aground".
    if (Mark stem; inp.after(start, 'a' >> at(stem) >> consonant_letter >> times(4, any_char)) &&
                   begins_with_listed(List::strip_prefix_a, start, right, 7)) {
        Mark cut = stem;
        prefix_morph_step(from, start, cut, right);
        if (cut != from) left = cut;
        return ok;
    }
    // The a- that denies, before an adjective of its list: "atypical", "amoral", "asymptomatic". Unlike
    // the a- of "aground" it keeps the vowel of the letter's name and a stress of its own, and the
    // adjective keeps its reading.
    if (Mark stem; inp.after(start, 'a' >> at(stem) >> consonant_letter) &&
                   begins_with_listed(List::negative_a_stems, stem, right, 5)) {
        morph.insert(start, stem, MorphName::pre);
        ++analysis.prefixes_stripped;
        phone.insert(start, stem, {PhoneName::e});
        give_stress(start, stem, "2");
        analysis.stem_lookup_pending = true;
        left = stem;
    }
    return ok;
}

Rule lexical_prefix_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to) {
    Frame frame{left};
    using enum PhoneName;
    if (Char c; inp.spans(left, right, the(c) >> maybe(same(c)))) return fail;
    if (in_list(List::no_prefix2_strip, left, right) || in_list(List::lex_prefix, left, right)) return fail;

    const auto own_prefix = [&](Mark stem, std::initializer_list<PhoneName> phones) {
        morph.insert(left, stem, MorphName::pre);
        ++analysis.prefixes_stripped;
        phone.insert(left, stem, phones);
        give_stress(left, stem, "");
        left = stem;
        return ok;
    };

    // be- before a word of its own: "become", "befriend", "behold".
    if (Mark stem; inp.after(left, "be" >> at(stem)) && inp.count(stem, right) >= 3) {
        Mark rest_right = right;
        if (in_list(List::lex_prefix, stem, right)) {
            Mark cut = stem;
            prefix_morph_step(from, left, cut, right);
            left = stem;
            return ok;
        }
        if (english_words_lexicon(stem, rest_right) || lookup_word(stem, rest_right, from, to)) {
            analysis.lexicon_entry_used = true;
            Mark cut = stem;
            prefix_morph_step(from, left, cut, right);
            left = stem;
            return ok;
        }
    }
    // a- before one syllable: "aloud", "ashore", "astride". A rest that ends as a weak syllable does is no
    // such stem: "aster", "aspen", "Ariel", "atheism" are stressed on the a; so is a rest in -id:
    // "aphid" as "acid".
    if (Mark onset; inp.after(left, 'a' >> at(onset) >> consonant_letter) && stem_onset_check(onset) &&
                    inp.count(onset, right) >= 4 && !in_list(List::no_prefix2_strip, left, right) &&
                    !inp.before(right, one_of("er", "or", "en", "el", "ism")) &&
                    !inp.before(right, lit("id")) &&
                    (in_list(List::lex_pre_strip, left, right) || vowel_letter_tests(onset, right)))
        return own_prefix(onset, {x});
    // en- and em- make verbs of a syllable, which keeps the stress and is looked up as a verb's root:
    // "enlist", "enrich", "entrust", "embark", "employ", "enclose"; em- stands before a lip sound. Not
    // before a weak syllable, as in "ember", nor before -ant ("enchant" keeps the stress
    // of its root without the cut), nor in the listed "entry".
    if (const std::string text = lower_text(left, right);
        text.size() >= 5 && text[0] == 'e' && (text[1] == 'n' || text[1] == 'm')) {
        const Mark stem = inp.after(inp.after(left).right()).right();
        const bool lip = text[2] == 'b' || text[2] == 'p',
                   weak_end = text.ends_with("er") || text.ends_with("or") || text.ends_with("en") ||
                              text.ends_with("el") || text.ends_with("ant") || text.ends_with("ants");
        if (lip == (text[1] == 'm') && !weak_end && inp.after(stem).is(consonant_letter) &&
            stem_onset_check(stem) &&
            (in_list(List::lex_pre_strip, left, right) || vowel_letter_tests(stem, right))) {
            own_prefix(stem, {E, lip ? m : n});
            analysis.stem_lookup_pending = true;
            return ok;
        }
    }
    // co- before a word of its own: "coexist", "coworker"; and before a vowel that makes no one sound
    // with its o: "coercive", "coeducation", "coagulate", "coinsurance"; not the oa of "coach" and
    // "coat", nor the oi of "coin" and "coinage".
    if (Mark stem; inp.after(left, "co" >> at(stem))) {
        const std::string text = lower_text(left, right);
        const auto vowel = [](char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; };
        const bool own_vowel =
            text.size() >= 6 && (text[2] == 'e' || (text[2] == 'a' && !vowel(text[3]) && vowel(text[4])) ||
                                 (text[2] == 'i' && text[3] == 'n' && !vowel(text[4]) && text.size() >= 7));
        if (own_vowel || in_list(List::lex_pre_strip, left, right)) return own_prefix(stem, {k, o});
        // and before a word of two syllables or more that the lexicons know: "covariance"; not "cover",
        // "comet"
        if (inp.after(stem).is(consonant_letter) && stem_onset_check(stem) &&
            known_common_word(stem, right) && two_vowel_groups(stem, right)) {
            own_prefix(stem, {k, o});
            analysis.stem_lookup_pending = true;
            return ok;
        }
    }
    // The prefixes of number and of a chemical's parts, in the words listed: "biweekly", "trilingual",
    // "unicycle", "dichloride". Their sound follows from their last letters.
    for (const std::string_view spelling : {"uni", "tri", "bi", "di"}) {
        Mark stem;
        // the whole word is listed, though an ending has been cut: "biweekly"
        if (!inp.after(left, spelling >> at(stem)) ||
            !(in_list(List::lex_pre_strip, left, right) || in_list(List::lex_pre_strip, left, to)))
            continue;
        morph.insert(left, stem, MorphName::pre);
        ++analysis.prefixes_stripped;
        analysis.stem_lookup_pending = true;
        phone.insert(left, stem, number_prefix_phones(stem));
        give_stress(left, stem, "");
        left = stem;
        return ok;
    }
    return fail;
}

}  // namespace tavorin::lexicon
