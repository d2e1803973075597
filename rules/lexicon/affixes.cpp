// The roots of the lexicons by their spelling, and the spelling tests that the affix rules share.
#include "rules/lexicon/affixes.h"

#include <algorithm>
#include <vector>

namespace tavorin::lexicon {
namespace {

constexpr Lexicon root_lexicons[] = {Lexicon::GAroots,     Lexicon::roots1a,     Lexicon::roots1b,
                                     Lexicon::roots2,      Lexicon::roots3,      Lexicon::roots4,
                                     Lexicon::roots5,      Lexicon::rare_words1, Lexicon::rare_words2,
                                     Lexicon::rare_words3, Lexicon::pnames,      Lexicon::places};

constexpr std::string_view vowels = "aeiou";

bool is_vowel(char c) { return vowels.find(c) != std::string_view::npos; }
// A y is a vowel after a consonant, and a consonant before a vowel: "layer" has two groups.
int vowel_groups(std::string_view s) {
    const auto vowel = [&](std::size_t k) {
        return is_vowel(s[k]) || (s[k] == 'y' && k > 0 && !(k + 1 < s.size() && is_vowel(s[k + 1])));
    };
    int groups = 0;
    for (std::size_t k = 0; k < s.size(); ++k)
        if (vowel(k) && (k == 0 || !vowel(k - 1))) ++groups;
    return groups;
}

// A prefix of one syllable before a root of one that begins as a word may: the "re" and "vok" of
// "revok(ed)", "in" and "hal", "up" and "grad". The root's vowel is long before its lost e, as it is
// in "hoped". Not the "ckon" of "reckon", the "nder" of "render" nor the weak "sper" of "prosper".
bool prefix_before_one_syllable(std::string_view stem) {
    const auto onset = [](std::string_view run) {
        if (run.size() == 1) return true;
        if (run.size() == 2 && (run[1] == 'r' || run[1] == 'l'))
            return std::string_view("pbtdkcgf").find(run[0]) != std::string_view::npos && run != "tl" &&
                   run != "dl";
        for (const std::string_view cluster :
             {"ch", "sh", "th", "wh", "ph", "qu",  "sc",  "sk",  "sl",  "sm",
              "sn", "sp", "st", "sw", "tw", "str", "spr", "scr", "thr", "shr"})
            if (run == cluster) return true;
        return false;
    };
    for (const std::string_view prefix : {"re", "de", "in", "ex", "up", "out"}) {
        if (!stem.starts_with(prefix) || stem.size() < prefix.size() + 3) continue;
        const std::string_view root = stem.substr(prefix.size());
        const std::size_t vowel = root.find_first_of("aeiouy");
        if (vowel == 0 || vowel == std::string_view::npos || !onset(root.substr(0, vowel))) continue;
        if (vowel_groups(root) == 1 && !root.ends_with("er")) return true;
    }
    return false;
}

}  // namespace

namespace {

// The stem's one vowel is its root's: "hop", "nam", "typ"; or a prefix of one syllable comes before it.
bool one_syllable_root(std::string_view stem) {
    return vowel_groups(stem) == 1 || prefix_before_one_syllable(stem);
}

struct SilentE {
    bool restore;
    std::string_view pattern;
    bool (*also)(std::string_view) = nullptr;
};

// Tried in order, the first that matches decides. A consonant after a single vowel letter is long
// before the lost e; where the vowel is short, the consonant is doubled ("hopping") or the syllable is
// weak ("visited", "opened"), so a longer stem takes the e only after the endings known to be long.
// clang-format off
constexpr SilentE silent_e_patterns[] = {
    // restore  letters that end the stem                                     only if
    {false, "[aeiowxy]|Vu"},                                                  // echoed, played
    {false, "[aeo]V[^csvz]|[^q]u[eio][^csvz]|[^q]ua[^csvztd]|i[eiou][^csvz]"
            "|ia[^csvzt]"},                                                   // treated, suited
    {true,  "v|Cu"},                                                          // loved, argued
    {true,  ".[^aeioulr]l"},                                                  // settled, styled
    {true,  "[^c]c"},                                                         // placed, voiced
    {true,  "[rld]g|rang|chang|eng|ung"},                                     // judged, avenged
    {true,  "VVs|[rnpl]s"},                                                   // raised, nursed
    {true,  "Cy[bcdklmnprt]",                                 one_syllable_root}, // typed, rhymed
    {true,  "VC",                                             one_syllable_root}, // hoped, revoked
    {true,  "at|iz|is|ut|ud|id|ir|ur|iv|ov|fus|ccus|mus|yz|in|ar|um|os|ib|ag"
            "|om|plet|elet|mpet|ap|as|ed|[^li]ot|il|eg|ig|ug|od|ak|cret"},    // created, decided
    {true,  "ad|un|xhal|nhal|nven|rven|plor|gnor|stor|scor|nsol|ndol|jol|hol"
            "|gnit|nvit|ncit|unit|ecit|xcit|writ|vok|hik|erus"},              // evaded, implored
    {true,  "VVz"},                                                           // sneezed, oozing
};
// clang-format on

}  // namespace

bool ends_as(std::string_view stem, std::string_view pattern) {
    const auto one = [&](std::string_view alternative) {
        std::vector<std::string_view> elements;
        for (std::size_t k = 0; k < alternative.size();) {
            const std::size_t length = alternative[k] == '[' ? alternative.find(']', k) - k + 1 : 1;
            elements.push_back(alternative.substr(k, length));
            k += length;
        }
        if (elements.size() > stem.size()) return false;
        const std::size_t base = stem.size() - elements.size();
        for (std::size_t k = 0; k < elements.size(); ++k) {
            const std::string_view e = elements[k];
            const char c = stem[base + k];
            const bool fits = e == "." || (e == "V" && is_vowel(c)) || (e == "C" && !is_vowel(c)) ||
                              (e.size() == 1 && e[0] == c) ||
                              (e.size() > 2 && e[1] == '^' && e.find(c, 2) == std::string_view::npos) ||
                              (e.size() > 2 && e[1] != '^' && e.find(c, 1) != std::string_view::npos);
            if (!fits) return false;
        }
        return true;
    };
    for (std::size_t from = 0;;) {
        const std::size_t bar = pattern.find('|', from);
        if (one(pattern.substr(from, bar - from))) return true;
        if (bar == std::string_view::npos) return false;
        from = bar + 1;
    }
}

// The final e that "hoping", "hoped" and "hopes" have dropped.
bool silent_e_dropped(std::string_view stem) {
    if (stem.size() < 2) return false;
    for (const SilentE& row : silent_e_patterns)
        if (ends_as(stem, row.pattern) && (!row.also || row.also(stem))) return row.restore;
    return false;
}

std::optional<Entry> find_root(std::string_view spelling) {
    for (const Lexicon lexicon : root_lexicons)
        if (auto entry = look_up(lexicon, spelling)) return entry;
    // Whole words serve as roots too, but "us" and "is" are no roots of "used" and "isle".
    if (spelling.size() >= 4) return look_up(Lexicon::english_words, spelling);
    return std::nullopt;
}

StressedVowel stressed_vowel(const Entry& entry) {
    const Reading reading = entry.first_reading();
    const auto pattern = reading[Attribute::stress];
    const std::string_view digits = pattern ? pattern->text() : "1";
    StressedVowel found;
    for (const char code : reading.text()) {
        const auto name = static_cast<PhoneName>(code & 0x7f);
        if (found.stressed >= 0 && found.stressed + 1 == found.count && found.next == PhoneName::GAP)
            found.next = name;
        if ((code & 0x80) == 0 && phone_value(name).class_ != PhoneClass::vow) continue;
        if (static_cast<std::size_t>(found.count) < digits.size() && digits[found.count] == '1')
            found.stressed = found.count, found.vowel = name, found.next = PhoneName::GAP;
        ++found.count;
    }
    return found;
}

namespace {

// One vowel group, perhaps with a silent e after a consonant: "rail", "foot", "type", "stones", "year".
bool one_syllable(std::string_view part) {
    // The Latin -acle and -icle are two syllables: "nacle" of a word in -nacle, "sicle" of one in -sicle.
    if (part.size() >= 4 && part.ends_with("cle") && is_vowel(part[part.size() - 4])) return false;
    if (part.size() >= 4 && part.ends_with("es") && !is_vowel(part[part.size() - 3]))
        part.remove_suffix(1);  // "spokes" of "spokeswoman"
    if (part.size() >= 3 && part.back() == 'e' && !is_vowel(part[part.size() - 2])) part.remove_suffix(1);
    int groups = 0;
    bool in_vowel = false;
    for (std::size_t k = 0; k < part.size(); ++k) {
        const bool vowel = is_vowel(part[k]) || (part[k] == 'y' && k > 0);
        if (vowel && !in_vowel) ++groups;
        in_vowel = vowel;
    }
    return groups == 1;
}

// A longer first part ends as English nouns do: "hover", "pocket", "cobble", "metal", "window",
// "living", "passage", "lattice", "nation". Not "daven" of "davenport".
bool noun_shaped(std::string_view part) {
    for (const std::string_view ending : {"er", "et", "le", "al", "el", "ow", "ey", "ing", "age", "ice"})
        if (part.size() > ending.size() + 2 && part.ends_with(ending)) return true;
    return part.size() >= 6 && part.ends_with("tion");
}

bool known_word(std::string_view part) { return part.size() >= 4 && find_root(part).has_value(); }

// A word of one short vowel letter doubles a final f or l, "staff", "hill", and writes a final k as ck,
// "deck". So "scaf" of "scaffold" and "rec" of "recline" are no words; "chef", "pal" and "doc" are words,
// but too rare to begin compounds.
bool undoubled_after_short_vowel(std::string_view part) {
    const std::size_t n = part.size();
    return n >= 3 && (part[n - 1] == 'f' || part[n - 1] == 'l' || part[n - 1] == 'c') &&
           is_vowel(part[n - 2]) && !is_vowel(part[n - 3]) && one_syllable(part);
}

}  // namespace

bool compound_first_part(std::string_view part) {
    // A prefix of Latin is no word of its own: "transport" is no "trans" + "port", "confront" no "con" +
    // "front", "disbar" no "dis" + "bar", "compartment" no "com" + "part". Nor is "o'c" of "o'clock". The
    // with- of a verb is a prefix that leaves the stress to the verb: "withhold", "withstand", as "withdraw".
    if (part == "trans" || part == "con" || part == "com" || part == "dis" || part == "with" ||
        part.find('\'') != std::string_view::npos || undoubled_after_short_vowel(part))
        return false;
    // No word ends in the t and c of -tch: "Fletchall" is "fletch" + "all", not "fletc" + "hall".
    if (part.ends_with("tc")) return false;
    return one_syllable(part) || noun_shaped(part) || in_list(List::initial_compound, part) ||
           known_word(part);
}

bool compound_second_part(std::string_view first, std::string_view part) {
    if (in_list(List::final_compound, part) || known_word(part)) return true;
    // After a listed first part, a word of one syllable: "sunshine", "backdrop", "headband". Not an r
    // after a vowel, which would take it: "searing" is no "sea" + "ring".
    // Nor a suffix: "payment" is "pay" + -ment.
    return part.size() >= 4 && one_syllable(part) && !is_vowel(part.front()) && part.front() != 'y' &&
           !(is_vowel(first.back()) && part.front() == 'r') && !look_up(Lexicon::suffixes, part);
}

bool stem_onset_check(std::string_view letters) {
    constexpr std::string_view consonant_letters = "bcdfghjklmnpqrstvwxz";
    std::size_t run = 0;
    while (run < letters.size() && consonant_letters.find(letters[run]) != std::string_view::npos) ++run;
    if (run == 0 || run == letters.size()) return false;
    if (run == 1) return true;
    const std::string_view cluster = letters.substr(0, run);
    // A stop or f before r or l, but not "tl" or "dl"; s before l; a consonant and h; s before a stop or a
    // nasal; and a few more: "price", "clean", "thin", "when", "step", "smile", "twin", "knee", "gnaw".
    constexpr std::string_view two[] = {"pr", "br", "tr", "dr", "kr", "cr", "gr", "fr", "pl", "bl", "kl",
                                        "cl", "gl", "fl", "sl", "th", "sh", "ch", "wh", "ph", "sc", "sk",
                                        "sm", "sn", "sp", "st", "sw", "sq", "tw", "dw", "gn", "kn", "wr"};
    // s, a stop and r or l, and the like: "strong", "spring", "splash", "scream", "three", "christen".
    constexpr std::string_view three[] = {"str", "spr", "scr", "spl", "thr", "shr", "sch", "chr", "phr"};
    if (run == 2) return std::ranges::find(two, cluster) != std::end(two);
    return run == 3 && std::ranges::find(three, cluster) != std::end(three);
}

std::string american_spelling(std::string_view root) {
    for (std::size_t at = root.find("our", 2); at != std::string_view::npos; at = root.find("our", at + 1)) {
        std::string american = std::string(root.substr(0, at)) + "or" + std::string(root.substr(at + 3));
        if (in_list(List::amer_our_words, american)) return american;
    }
    return std::string(root);
}

}  // namespace tavorin::lexicon
