// Suffixes cut from the end of a word one at a time, the stem's spelling repaired after each cut, and the
// stem looked up again: "hopefully" is hope + ful + ly, "happiness" happy + ness, "stopped" stop + ed.
#include <algorithm>
#include <optional>
#include <string>

#include "rules/lexicon/affixes.h"
#include "rules/lexicon/context_tests.h"
#include "rules/lexicon/steps.h"
#include "rules/shared/boundaries.h"

namespace tavorin::lexicon {
namespace {

// The repairs that a cut calls for.
struct Repairs {
    bool e = false, doubled = false, y = false;
    bool e_of_listed_word = true;  // a stem takes the e where the word with it is listed
    // Letters of the root that the suffix took the place of: the t of "resident" in "residency", the le of
    // "feeble" in "feebly".
    enum class PutBack : char { none, t, le } put_back = PutBack::none;
};

// How a case decides whether its cut may stand. `left`..`right` is the stem, `right`..`end` the suffix.
using Condition = bool (*)(Mark left, Mark right, Mark end);

struct SuffixCase {
    std::string_view spelling;
    Repairs repairs;
    Condition condition = nullptr;
};

bool is_vowel(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos; }

int vowel_groups(std::string_view s) {
    int groups = 0;
    for (std::size_t k = 0; k < s.size(); ++k)
        if (is_vowel(s[k]) && (k == 0 || !is_vowel(s[k - 1]))) ++groups;
    return groups;
}

int depth_of_cuts = 0;  // stacked suffixes: "carelessly" is care + less + ly

// A root that a lexicon knows, as spelled or with its e: "big" of "bigger", "nice" of "nicer".
bool known(Mark left, Mark right) {
    const std::string stem = lower_text(left, right);
    return find_root(stem) || find_root(stem + "e");
}

// The repairs leave alone a stem that is a word as it stands: "hop" of "hoping", if it were listed. A
// name counts only with its capital: the "Los" of Los Angeles is no stem of "losing".
bool known_as_spelled(Mark left, Mark right) {
    const std::string stem = lower_text(left, right);
    if (!find_root(stem)) return false;
    if (name_capital(left)) return true;
    for (const Lexicon lexicon : {Lexicon::GAroots, Lexicon::roots1a, Lexicon::roots1b, Lexicon::roots2,
                                  Lexicon::roots3, Lexicon::roots4, Lexicon::roots5})
        if (look_up(lexicon, stem)) return true;
    for (const Lexicon lexicon : {Lexicon::rare_words1, Lexicon::rare_words2, Lexicon::rare_words3})
        if (look_up(lexicon, stem)) return true;
    return stem.size() >= 4 && look_up(Lexicon::english_words, stem);
}

// "bigger", "happier", "nicer", "longest": -er and -est need evidence, since "water" and "forest" have none.
bool comparative(Mark left, Mark right, Mark end) {
    const std::string stem = lower_text(left, right);
    const std::size_t n = stem.size();
    // No noun or adverb is made from a comparative: "wilderness" is no wild + er + ness.
    if (n < 2 || inp.after(end, lit("ness")) || inp.after(end, lit("ly"))) return false;
    // bigger, hottest: a doubled consonant after one short vowel; but "arrest" is no superlative of
    // "ar", nor "Rockefeller" a comparative.
    const bool doubled = n >= 4 && stem[n - 1] == stem[n - 2] && !is_vowel(stem[n - 1]) &&
                         is_vowel(stem[n - 3]) && !is_vowel(stem[n - 4]) &&
                         stem.find_first_of("aeiouy") == n - 3;
    // happier, earlier; but "frontier" and "soldier" have no y root. Every -iest after a consonant is a
    // superlative: "silliest", "healthiest"; an -ier after -ifi and -pli the agent of a verb in -y,
    // "amplifier", "supplier", and after -li and -ni the comparative of an adjective: "friendlier",
    // "tinier".
    const bool y_as_i =
        stem[n - 1] == 'i' && !is_vowel(stem[n - 2]) &&
        (find_root(stem.substr(0, n - 1) + "y") ||
         look_up(Lexicon::english_words, stem.substr(0, n - 1) + "y") || inp.after(right, lit("est")) ||
         stem.ends_with("ifi") || stem.ends_with("pli") ||
         (inp.spans(right, end, lit("er")) && n >= 4 && (stem.ends_with("li") || stem.ends_with("ni"))));
    // Not after a word of the word lexicon: "shoulder" is no comparative of "should", though "youngest"
    // is the superlative of "young"; nor in -eer: "engineer", "pioneer".
    if ((look_up(Lexicon::english_words, left, right) && !inp.spans(right, end, lit("est"))) ||
        stem[n - 1] == 'e')
        return false;
    return doubled || y_as_i || known(left, right);
}

// organizer, adviser, computer, producer, manager, examiner: the -er of one who does what a verb of two
// syllables or more says, whose e the spelling shows is lost. Not "consider", "water" or "carryover".
bool agent_or_comparative(Mark left, Mark right, Mark end) {
    if (comparative(left, right, end)) return true;
    const std::string stem = lower_text(left, right);
    if (look_up(Lexicon::english_words, left, right)) return false;
    // arranger, challenger, avenger, exchanger: the soft g of -nge, whatever the length; but not the
    // -ung of a past, "hunger".
    if (stem.ends_with("ng") && !stem.ends_with("ung") && silent_e_dropped(stem)) return true;
    if (vowel_groups(stem) < 2) return false;
    // programmer, kidnapper, transmitter: the consonant doubled after the stressed short vowel of a
    // longer verb; a doubled l, s or f may be the verb's own: "installer".
    // Not where the word ends in an agent noun of its own, which makes a compound: "jackhammer",
    // "grasshopper".
    const std::size_t n = stem.size();
    if (n >= 5 && stem[n - 1] == stem[n - 2] && !is_vowel(stem[n - 1]) && is_vowel(stem[n - 3]) &&
        std::string_view("lsfzy").find(stem[n - 1]) == std::string_view::npos) {
        for (std::size_t k = 1; k + 3 <= n; ++k)
            if (find_root(stem.substr(k) + "er")) return false;
        return true;
    }
    // examiner, definer, invader, divider, automaker, eraser, copywriter; not "consider" nor "stupider"
    return ends_as(stem, "iz|yz|is|ut|os|uc|ag|at|ud|in|ad|ir|[dlrv]id|ak|as|writ") && silent_e_dropped(stem);
}

// need, indeed, hundred: no past ending.
bool past_ending(Mark left, Mark right, Mark) {
    const std::string stem = lower_text(left, right);
    const std::size_t n = stem.size();
    // guaranteed, refereed: the d of a listed verb in -ee of two syllables or more; but "seed" and
    // "feed" are no past of "see" and "fee", nor "proceed" of anything.
    if (n >= 3 && stem[n - 1] == 'e' && stem[n - 2] != 'e')
        return vowel_groups(stem) >= 2 && find_root(stem + "e").has_value();
    return n >= 2 && stem[n - 1] != 'e' &&
           !(stem[n - 1] == 'r' && !is_vowel(stem[n - 2]) && stem[n - 2] != 'r');
}

// "quickly", "happily", "possibly"; not "reply", "ugly", "family" or "supply".
bool adverb_ending(Mark left, Mark right, Mark) {
    const std::string stem = lower_text(left, right);
    const std::size_t n = stem.size();
    // No adverb is made from two letters: "rely", "ally", "ugly"; nor after a or o: "anomaly", "Italy";
    // nor does -bly leave the stem of "possible", "assembly".
    if (n < 3 || stem[n - 1] == 'a' || stem[n - 1] == 'o' || stem[n - 1] == 'b') return false;
    if (stem[n - 1] == 'i') return n >= 4 && !(is_vowel(stem[n - 3]) && !is_vowel(stem[n - 4]));
    if (stem[n - 1] == 'p') return false;
    return stem[n - 1] != 'g' || stem.ends_with("ng");
}

// probably, possibly, notably: an -ly after the -ab and -ib of an adjective in -able and -ible that no
// lexicon need know; the letters before it are sounded out.
bool ably_adverb(Mark left, Mark right, Mark) {
    return inp.count(left, right) >= 4 && inp.before(right, chars("ai") >> 'b');
}

// experiment, regiment, embodiment: -ment after an i, which is the y of a root or a vowel of its own.
bool iment_stem(Mark left, Mark right, Mark) {
    return inp.count(left, right) >= 4 && inp.before(right, consonant_letter >> 'i');
}

// Only after a root that has lost its e, "arrival", "refusal", "proposal", or doubled its last
// consonant, "referral", "acquittal"; and the nouns of `strip_al`: "recital", "denial". Not "animal" or
// "natural".
bool noun_al(Mark left, Mark right, Mark end) {
    if (in_list(List::strip_al, left, end)) return true;
    const std::string stem = lower_text(left, right);
    const std::size_t n = stem.size();
    if (n >= 5 && (stem.ends_with("rr") || stem.ends_with("tt"))) return true;
    return n >= 4 && std::string_view("vsz").find(stem.back()) != std::string_view::npos &&
           silent_e_dropped(stem);
}

// feebly, humbly, doubly, nimbly: an adverb in -bly is its adjective in -ble, whose le the ending took
// the place of, and whose sounds the adjective's letters show: the b of "nimble" is said, as that of
// "nimb" would not be. A stem in -ab or -ib is left to -ably and -ibly: "probably", "possibly".
bool ble_adverb(Mark left, Mark right, Mark) {
    const std::string stem = lower_text(left, right);
    const std::size_t n = stem.size();
    return n >= 3 && stem[n - 1] == 'b' && stem[n - 2] != 'a' && stem[n - 2] != 'i';
}

// vaporize, idolize, legalize, vandalize, terrorize: -ize after a root the lexicons need not know, whose
// stress and vowels the verb keeps. Its last syllable shows an English word's ending; "recognize",
// "apologize" and "baptize" have none, and their letters are left whole. Nor is the -on of "agonize" and
// "harmonize" a root's end: their roots end in -ony, whose stressed vowel is short.
bool ize_stem(Mark left, Mark right, Mark) {
    if (known(left, right)) return true;
    const std::string stem = lower_text(left, right);
    if (vowel_groups(stem) < 2) return false;
    for (const std::string_view ending : {"al", "or", "er", "ic", "ol", "an", "ar"})
        if (stem.ends_with(ending)) return true;
    return false;
}

bool long_stem(Mark left, Mark right, Mark) { return inp.count(left, right) >= 4; }

// movement, payment, government; not document or instrument, whose stems end in another vowel.
bool ment_stem(Mark left, Mark right, Mark end) {
    return long_stem(left, right, end) && !inp.before(right, chars("aiou"));
}

// basically, dramatically: -ally after -ic.
bool after_ic(Mark left, Mark right, Mark) {
    return inp.count(left, right) >= 4 && inp.before(right, lit("ic"));
}
bool stem_of_three(Mark left, Mark right, Mark) { return inp.count(left, right) >= 3; }
// Not after a, o or u: "patroness", "baroness" are -ess words.
bool ness_stem(Mark left, Mark right, Mark end) {
    return stem_of_three(left, right, end) && !inp.before(right, chars("aou"));
}
bool known_stem(Mark left, Mark right, Mark) { return known(left, right); }

bool listed_root(Mark left, Mark right) { return find_root(lower_text(left, right)).has_value(); }

// monarchy, hearty, sandy: -y after a listed root that ends in two consonant letters. After one, the
// root's vowel is the y's to lengthen: "lady" and "tiny" are no lad + y or tin + y; nor is a doubled
// letter or the ph of "photography" a root's end.
bool y_stem(Mark left, Mark right, Mark) {
    Char first, last;
    if (inp.count(left, right) < 4 ||
        !inp.before(right, the(first, consonant_letter) >> the(last, consonant_letter)))
        return false;
    if (first->name == last->name || last.is('y') || (first.is('p') && last.is('h'))) return false;
    return listed_root(left, right);
}

// A root of the lexicons of roots and words, not of names: "Sal" is no root of "salty".
std::optional<Entry> common_root(std::string_view stem) {
    for (const Lexicon lexicon : {Lexicon::GAroots, Lexicon::roots1a, Lexicon::roots1b, Lexicon::roots2,
                                  Lexicon::roots3, Lexicon::roots4, Lexicon::roots5, Lexicon::rare_words1,
                                  Lexicon::rare_words2, Lexicon::rare_words3, Lexicon::english_words})
        if (auto entry = look_up(lexicon, stem)) return entry;
    return std::nullopt;
}

// The vowels of "see", "say" and "sigh", which a stressed syllable with two more after it shortens: penal
// and penalty, divine and divinity, serene and serenity. A root with one of them keeps its spelling's
// pronunciation out of these suffixes.
bool shortens(PhoneName vowel) {
    return vowel == PhoneName::i || vowel == PhoneName::e || vowel == PhoneName::Y;
}

// novelty, cruelty, certainty, safety, ninety, entirety: -ty after a root of four letters or more that
// keeps its stress. Not after a t, "petty", nor a vowel, "piety"; nor where the root's long vowel would
// shorten two syllables before the end: "penalty".
bool ty_stem(Mark left, Mark right, Mark) {
    const std::string stem = lower_text(left, right);
    const std::size_t n = stem.size();
    if (n < 4 || stem[n - 1] == 't' ||
        (is_vowel(stem[n - 1]) && !(stem[n - 1] == 'e' && !is_vowel(stem[n - 2]))))
        return false;
    const auto root = common_root(stem);
    if (!root) return false;
    const StressedVowel stressed = stressed_vowel(*root);
    return stressed.stressed >= 0 && (stressed.stressed + 1 == stressed.count || !shortens(stressed.vowel));
}

// scarcity, security, purity, absurdity, opportunity: -ity after a root whose last syllable is
// stressed, and stays so. The vowels that shorten are left to the spelling, "sanity", "serenity"; so are
// the a and the r-coloured vowels before an r that the suffix moves into the next syllable: "charity",
// "polarity".
bool ity_stem(Mark left, Mark right, Mark) {
    const std::string stem = lower_text(left, right);
    // The root is the stem as spelled, which the repair then leaves alone, or the stem with its e. A word
    // of four letters is too often another word than the root: "amen" of "amenity".
    std::optional<Entry> root;
    if (known_as_spelled(left, right)) {
        if (stem.size() >= 5) root = common_root(stem);
    } else if (!in_list(List::no_insert_e, left, right)) {
        root = common_root(stem + "e");
    }
    if (!root) return false;
    const StressedVowel stressed = stressed_vowel(*root);
    if (stressed.stressed < 0 || stressed.stressed + 1 != stressed.count || shortens(stressed.vowel))
        return false;
    return !(stressed.vowel == PhoneName::R ||
             ((stressed.vowel == PhoneName::a || stressed.vowel == PhoneName::c) &&
              stressed.next == PhoneName::r));
}

// readable, lovable; not notable or capable, whose stems are too short to be roots of their own.
bool able_stem(Mark left, Mark right, Mark) {
    const std::string stem = lower_text(left, right);
    // changeable, noticeable: a silent e that the suffix keeps
    if (stem.size() >= 5 && (stem.ends_with("ge") || stem.ends_with("ce"))) return true;
    if (stem.size() < 4) return find_root(stem + "e").has_value();
    if (known(left, right)) return true;
    // reliable, justifiable: the y of a listed verb
    const std::size_t n = stem.size();
    if (stem[n - 1] == 'i' && find_root(stem.substr(0, n - 1) + "y")) return true;
    // identifiable, quantifiable, classifiable: the y of a verb in -ify, which keeps its root's stress
    if (stem.ends_with("ifi") && vowel_groups(stem.substr(0, n - 3)) >= 1) return true;
    // patrollable, regrettable, unstoppable: the last consonant doubled after a stressed short vowel, as
    // before -ed and -ing. A doubled l, s or f is undone only for a listed verb, since "fill" and "pass"
    // end so themselves and "syllable" has no stem.
    if (stem[n - 1] == stem[n - 2] && !is_vowel(stem[n - 1]) && is_vowel(stem[n - 3]) &&
        !is_vowel(stem[n - 4])) {
        const std::string single = stem.substr(0, n - 1);
        if (std::string_view("lsf").find(stem[n - 1]) != std::string_view::npos)
            return in_list(List::do_two_to_one, single) || find_root(single).has_value();
        // A stem of one syllable must be a root: "flammable" has no "flam".
        return vowel_groups(single) >= 2 || find_root(single).has_value();
    }
    // measurable, disposable, recognizable: a verb of two syllables or more whose e the spelling shows
    // is lost; not "vegetable" or "comfortable", which the letters of their words sound out as well. A c
    // or g keeps its e before the a, "noticeable", so "practicable" and "navigable" have lost none; nor
    // has "formidable"; and "comparable" stresses its first syllable, unlike "compare".
    if (stem[n - 1] == 'c' || stem[n - 1] == 'g' || stem.ends_with("id") || stem.ends_with("ar"))
        return false;
    return n >= 5 && vowel_groups(stem) >= 2 && silent_e_dropped(stem);
}

// digestible, collapsible, suggestible: -ible after a verb that stands as spelled, or whose noun in -ion
// or adjective in -ive is listed: digestion, digestive. After c and g the i softens the consonant,
// "legible", "tangible", which no stem in a hard c or g would give.
bool ible_stem(Mark left, Mark right, Mark) {
    const std::string stem = lower_text(left, right);
    if (stem.size() < 4 || stem.back() == 'c' || stem.back() == 'g') return false;
    return known_as_spelled(left, right) || common_root(stem + "ion") || common_root(stem + "ive");
}

// A noun in -ency or -ancy is the adjective in -ent or -ant with its t turned to the s of the ending, and
// keeps the adjective's stress: resident and residency, malignant and malignancy, fluent and fluency. The
// nouns in -ence and -ance are made so only from a listed adjective, since many have no adjective at all
// or another stress: "sentence", "conference", "balance", "performance"; but affluent and affluence.
bool nt_adjective(Mark left, Mark right, bool listed_only) {
    const std::string stem = lower_text(left, right);
    const std::size_t n = stem.size();
    if (n < 4 || stem[n - 1] != 'n' || (stem[n - 2] != 'e' && stem[n - 2] != 'a')) return false;
    if (vowel_groups(stem.substr(0, n - 2)) == 0) return false;
    if (!listed_only) return true;
    const std::string adjective = stem + "t";
    return find_root(adjective) || look_up(Lexicon::except_stress1, adjective) ||
           look_up(Lexicon::except_stress2, adjective);
}
bool ncy_stem(Mark left, Mark right, Mark) { return nt_adjective(left, right, false); }
bool nce_stem(Mark left, Mark right, Mark) { return nt_adjective(left, right, true); }

// Each stripper's cases, longest spelling first where one ends another.
constexpr SuffixCase noun_and_adjective_suffixes[] = {
    {"ability", {true, true, true}, known_stem},          // readability, reliability
    {"ity", {true, false, false}, ity_stem},              // scarcity, security
    {"fully", {false, false, true}},                      // hopefully, beautifully
    {"lessly", {false, false, true}},                     // carelessly
    {"lessness", {false, false, true}},                   // helplessness
    {"fulness", {false, false, true}},                    // wakefulness
    {"ness", {false, false, true}, ness_stem},            // happiness, kindness
    {"less", {false, false, true}, stem_of_three},        // merciless, careless
    {"ment", {false, false, true}, ment_stem},            // merriment, not moment
    {"ment", {false, false, true}, iment_stem},           // embodiment, regiment
    {"ful", {false, false, true}},                        // beautiful, careful
    {"ship", {}, long_stem},                              // friendship, not worship
    {"hood", {}, long_stem},                              // childhood
    {"able", {true, true, true}, able_stem},              // lovable, forgettable, reliable
    {"ably", {true, true, true}, able_stem},              // noticeably
    {"ible", {}, ible_stem},                              // digestible
    {"ibly", {}, ible_stem},                              // collapsibly
    {"cy", {.put_back = Repairs::PutBack::t}, ncy_stem},  // residency, fluency
    {"ce", {.put_back = Repairs::PutBack::t}, nce_stem},  // affluence
    {"ty", {}, ty_stem},                                  // novelty, safety
    {"y", {}, y_stem},                                    // monarchy, hearty
};
constexpr SuffixCase adverb_suffixes[] = {
    {"ally", {}, after_ic},
    {"ly", {.put_back = Repairs::PutBack::le}, ble_adverb},
    {"ly", {}, ably_adverb},
    {"ly", {false, false, true}, adverb_ending},
};
constexpr SuffixCase inflections[] = {
    // mustn't, that'll, should've, they're, it'd: an auxiliary written onto the word before it
    {"n't", {}},
    {"'ll", {}},
    {"'ve", {}},
    {"'re", {}},
    {"'d", {}},
    {"ing", {true, true, true}},
    {"est", {true, true, true}, comparative},
    {"ed", {true, true, true}, past_ending},
    {"er", {true, true, true}, agent_or_comparative},
};
constexpr SuffixCase al_suffixes[] = {
    {"al", {true, true, true}, noun_al},
};
constexpr SuffixCase ism_suffixes[] = {
    {"ism", {true, false, true, false}, known_stem},  // heroism
    {"ist", {true, false, true, false}, known_stem},  // stylist
    {"ish", {true, true, true}, known_stem},          // reddish, childish
};
constexpr SuffixCase ward_suffixes[] = {
    {"wards", {}, long_stem},  // backwards, not towards
    {"ward", {}, long_stem},   // homeward, not steward or awkward
};
constexpr SuffixCase verb_suffixes[] = {
    {"ize", {false, false, true}, ize_stem},    // modernize; no e: "satirize", "rationalize"
    {"ise", {false, false, true}, known_stem},  // modernise
};

// Tests of the letters before a suffix, asked by the readings of the suffixes lexicon.
// Tests of the letters around a suffix, asked by the readings of the suffixes lexicon: those of the stem
// before it, and those of a suffix cut earlier after it, "supposed" + ly.
class StemTests final : public LexiconTests {
public:
    StemTests(Mark right, Mark end) : right_(right), end_(end) {}
    bool holds(LexiconTest test, Argument argument) const override {
        const std::string_view letters = argument.text();
        if (test == LexiconTest::suffix_followed_by) return inp.after(end_, letters);
        if (test != LexiconTest::stem_ends) return false;
        Mark start = right_;
        for (std::size_t k = 0; k < letters.size(); ++k) start = inp.before(start).left();
        return start && lower_text(start, right_) == letters;
    }

private:
    Mark right_, end_;
};

// An inflection ends the word, and only a verb is inflected: "arrested" is arrest + ed, never ar + est +
// ed, and "outlying" no adverb + ing; but "modernized" is modern + ize + ed. Only an adjective is
// compared, and one in -ly keeps it: "ghostliest", "statelier". The inflection last cut, if any.
std::string_view inflection_cut;

// Which strippers, by number, may cut again after an inflection: the verb's -ize, and the -ly of a
// comparative.
bool follows_inflection(int stripper) {
    if (inflection_cut.empty() || stripper == 7) return true;
    return stripper == 2 && (inflection_cut == "er" || inflection_cut == "est");
}

// The state of one further cut, given back however the cut ends: an abort that unwinds through it must
// not leave the next word with fewer cuts or with only the verb suffixes.
class FurtherCut {
public:
    explicit FurtherCut(std::string_view inflection) : outer_inflection_(inflection_cut) {
        ++depth_of_cuts;
        inflection_cut = inflection;
    }
    ~FurtherCut() {
        inflection_cut = outer_inflection_;
        --depth_of_cuts;
    }
    FurtherCut(const FurtherCut&) = delete;
    FurtherCut& operator=(const FurtherCut&) = delete;

private:
    std::string_view outer_inflection_;
};

Rule strip(std::span<const SuffixCase> cases, Mark from, Mark left, InOut<Mark> right, Mark to, Mark end);

// The endings that may follow the s of a plural, "handsful", "spoonsful", and those after which the stem
// may be a compound.
constexpr std::string_view after_plural[] = {"ful", "ship", "hood"};
constexpr std::string_view after_compound[] = {"ness", "ly", "ship"};

// The stem that -al left ends as a root does, not in a suffix to be cut again: the -ive of "arrive", the
// -ose of "propose", the -use of "refuse", the -erse of "reverse".
bool suffix_tail_test(Mark stem_right) {
    return inp.before(stem_right, one_of("ive", "ose", "use")) || inp.before(stem_right, lit("erse"));
}

// The s of a plural or possessive before a further ending: "tradesmen", "oarsman", "spoonsful". The stem
// before it is looked up at once; `right` moves to it.
bool plural_before_suffix(Mark from, Mark left, InOut<Mark> right, Mark to) {
    if (analysis.stem_found || !inp.before(right, lit("s")) || inp.before(right, lit("ss"))) return false;
    Mark stem_left = left, plural_right = right;
    if (!plural_analysis(from, stem_left, plural_right, right)) return false;
    Mark found_right = plural_right;
    lookup_word(stem_left, found_right, from, to);
    right = plural_right;
    return true;
}

}  // namespace

bool restores_silent_e(Mark left, Mark right) { return silent_e_dropped(lower_text(left, right)); }

Rule suffixes_lexicon(Mark left, Mark right, int n, Mark to) {
    const auto entry = look_up(Lexicon::suffixes, left, right);
    if (!entry) return fail;
    if (n == 1) return ok;
    const StemTests tests(left, right);
    const auto reading = entry->reading(word.around(to), &tests);
    if (!reading) return fail;
    reading->insert_phones(left, right);
    const auto stress = (*reading)[Attribute::stress];
    give_stress(left, right, stress ? stress->text() : "");
    if (stress) analysis.suffix_stress_flag = true;
    return ok;
}

Rule accept_stem(Mark left, Mark right) {
    const Mark wl = word.snap_left(left), wr = word.snap_right(right);
    Mark stem_right = right;
    if (morph.after(left).is(DictAssigned::yes) || lookup_word(left, stem_right, wl, wr) ||
        in_list(List::no_suffix_strip, left, right)) {
        analysis.stem_found = true;
        return ok;
    }
    return fail;
}

// stopp(ing) -> stop, but "fill" and "kiss" stay as they are.
Rule undouble_consonant(Mark left, Mark right) {
    Char first, last;
    if (!inp.before(right, the(first) >> the(last, consonant_letter)) || first->name != last->name) return ok;
    if (first.left() == left) return ok;
    if (last.is(chars("lsf")) && !in_list(List::do_two_to_one, left, last.left())) return fail;
    if (known_as_spelled(left, right) || in_list(List::no_two_to_one, left, right)) return fail;
    inp.insert(first.left(), right, *last);
    return ok;
}

// carri(ed) -> carry
Rule restore_final_y(Mark left, Mark right) {
    const Char last = inp.before(right);
    if (!last.is('i') || last.left() == left) return fail;
    if (known_as_spelled(left, right) || in_list(List::no_i_to_y, left, right)) return fail;
    inp.insert(last.left(), right, "y");
    return ok;
}

// hop(ing) -> hope
Rule restore_silent_e(Mark left, Mark right, bool e_of_listed_word) {
    const auto put_e = [&] { inp.insert_before(right, "e"); };
    if (in_list(List::do_insert_e, left, right)) {
        put_e();
        return ok;
    }
    if (known_as_spelled(left, right) || in_list(List::no_insert_e, left, right)) return fail;
    // Where the spelling rule says no, a listed word with the e decides: "amazed", "associated"; but
    // not before -ist and -ism, whose stems are seldom the word with the e: "humane" of "humanist".
    if (!restores_silent_e(left, right) && !(e_of_listed_word && find_root(lower_text(left, right) + "e")))
        return fail;
    // sty(l)ist: a consonant and y before the e
    put_e();
    return ok;
}

Rule restore_stem_spelling(Mark left, InOut<Mark> right, InOut<Mark> end, Mark to, Repairs repairs) {
    Frame frame{right, end};
    // A stem of one letter, or none, or without a vowel letter or y: the cut is no suffix.
    if (inp.count(left, right) <= 1) return fail;
    if (!inp.contains(left, right, vowel_letter | 'y')) return fail;
    if (!suffixes_lexicon(right, end, 1, to)) {
        right = end;
    } else {
        // The suffix's reading may ask for the letters put back: the -ly of "feebly" follows an le.
        if (repairs.put_back != Repairs::PutBack::none)
            inp.insert_before(right, repairs.put_back == Repairs::PutBack::t ? "t" : "le");
        suffixes_lexicon(right, end, 0, to);
        if (repairs.e) restore_silent_e(left, right, repairs.e_of_listed_word);
        if (repairs.doubled) undouble_consonant(left, right);
        if (repairs.y) restore_final_y(left, right);
        morph.insert(right, end, MorphName::suf);
        end = right;
    }
    analysis.stem_lookup_pending = true;
    accept_stem(left, right);
    return ok;
}

namespace {

Rule strip(std::span<const SuffixCase> cases, Mark from, Mark left, InOut<Mark> right, Mark to, Mark end) {
    Frame frame{right};
    if (analysis.stem_found) return fail;
    for (const SuffixCase& suffix : cases) {
        Mark edge;
        if (!inp.before(end, at(edge) >> suffix.spelling) || !(left < edge)) continue;
        if (suffix.condition && !suffix.condition(left, edge, end)) continue;
        // Before a comparative, only the -ly of a root of four letters or more: "ghostliest",
        // "stateliest"; not "silliest" or "earlier".
        if (!inflection_cut.empty() && cases.data() == std::data(adverb_suffixes) &&
            inp.count(left, edge) < 4)
            continue;
        Mark stem_right = edge, suffix_end = end;
        if (!restore_stem_spelling(left, stem_right, suffix_end, to, suffix.repairs)) return fail;
        // "who'd", "who'll": before an auxiliary the host is a whole word, however short.
        if (suffix.spelling.find('\'') != std::string_view::npos && stem_right != end &&
            !analysis.stem_found && english_words_lexicon(left, stem_right))
            analysis.stem_found = true;
        right = stem_right;
        if (stem_right == end || analysis.stem_found) return ok;
        // -ward ends the analysis: "homeward", "skyward".
        if (cases.data() == std::data(ward_suffixes)) return ok;
        // What the suffix just cut leaves may be a plural, "spoonsful"; or a compound, "homesickness",
        // "wholeheartedly"; or a word that a suffix of the -al of "arrival" and "reversal" shows whole.
        const std::string_view cut = suffix.spelling;
        if (std::ranges::find(after_plural, cut) != std::end(after_plural) &&
            plural_before_suffix(from, left, right, to))
            return ok;
        if (std::ranges::find(after_compound, cut) != std::end(after_compound)) {
            Mark compound_left = left, compound_right = stem_right;
            if (split_compound(from, compound_left, compound_right, to)) return ok;
        }
        if (cut == "al" && suffix_tail_test(stem_right)) return ok;
        // A further suffix, once the cut has moved the stem's end: "hopeful" + ly.
        bool stem_left_whole = true;
        if (depth_of_cuts < 3) {
            const FurtherCut nested(cases.data() == std::data(inflections) ? suffix.spelling : "");
            Mark further = stem_right;
            stem_left_whole = suffix_analysis(from, left, further, to) && further == stem_right;
            right = further;
        }
        // The last stem that the suffixes leave may be a compound: "overturned", "trustworthiness".
        if (stem_left_whole && !analysis.stem_found && !analysis.compound_found) {
            Mark compound_left = left, compound_right = stem_right;
            split_compound(from, compound_left, compound_right, to);
        }
        return ok;
    }
    return fail;
}

}  // namespace

Rule strip_suffix_1(Mark from, Mark left, InOut<Mark> right, Mark to, Mark end) {
    Frame frame{right};
    if (analysis.stem_found) return fail;
    // actress, princess: the ess lexicon says where to cut, or that the word stays whole.
    if (const auto entry = look_up(Lexicon::ess_suffix, left, end)) {
        if (entry->branch == 2) return fail;
        if (entry->branch == 1 && entry->split) {
            Mark stem_right = entry->split, suffix_end = end;
            if (restore_stem_spelling(left, stem_right, suffix_end, to, {})) right = stem_right;
        }
        return ok;
    }
    // fireman, chairmen; England, Maryland: endings of no stress after a stem of their lists.
    for (const std::string_view ending : {"man", "men", "land"}) {
        Mark edge;
        if (!inp.before(end, at(edge) >> ending) || !(left < edge)) continue;
        const List stems = ending == "land" ? List::land_suffix : List::man_suffix;
        const bool capital = ending != "land" && name_capital(from);
        if (!in_list(stems, from, edge) && !capital) continue;
        Mark stem_right = edge, suffix_end = end;
        if (!restore_stem_spelling(left, stem_right, suffix_end, to, {})) return fail;
        plural_before_suffix(from, left, stem_right, to);  // "tradesmen", "oarsman", "townsman"
        right = stem_right;
        return ok;
    }
    return strip(noun_and_adjective_suffixes, from, left, right, to, end);
}

Rule strip_suffix_2(Mark from, Mark left, InOut<Mark> right, Mark to, Mark end) {
    return strip(adverb_suffixes, from, left, right, to, end);
}
Rule strip_suffix_3(Mark from, Mark left, InOut<Mark> right, Mark to, Mark end) {
    return strip(inflections, from, left, right, to, end);
}
Rule strip_suffix_4(Mark from, Mark left, InOut<Mark> right, Mark to, Mark end) {
    return strip(al_suffixes, from, left, right, to, end);
}
Rule strip_suffix_5(Mark from, Mark left, InOut<Mark> right, Mark to, Mark end) {
    return strip(ism_suffixes, from, left, right, to, end);
}
Rule strip_suffix_6(Mark from, Mark left, InOut<Mark> right, Mark to, Mark end) {
    return strip(ward_suffixes, from, left, right, to, end);
}
Rule strip_suffix_7(Mark from, Mark left, InOut<Mark> right, Mark to, Mark end) {
    return strip(verb_suffixes, from, left, right, to, end);
}

Rule suffix_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to) {
    Frame frame{left, right};
    if (analysis.stem_lookup_pending) {
        Mark stem_right = right;
        if (lookup_word(left, stem_right, from, to)) return fail;
    }
    if (in_list(List::no_suffix_strip, left, right)) return fail;
    const Mark end = right;
    int number = 0;
    for (const auto stripper : {strip_suffix_1, strip_suffix_2, strip_suffix_3, strip_suffix_4,
                                strip_suffix_5, strip_suffix_6, strip_suffix_7}) {
        if (!follows_inflection(++number)) continue;
        Mark cut = right;
        if (stripper(from, left, cut, to, end)) {
            right = cut;
            break;
        }
    }
    return ok;
}

}  // namespace tavorin::lexicon
