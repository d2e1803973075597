// Lexical stress of words that no lexicon knows, and the weakening of the syllables it leaves unstressed.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>

#include "rules/lexicon/affixes.h"

#include "rules/pronunciation/spelling.h"

namespace tavorin::pronunciation {
namespace {

using enum PhoneName;

// Where an ending puts the primary stress.
enum class Placement {
    before,      // on the syllable before it: nation, economic, ability
    on,          // on itself: guarantee, cigarette
    two_before,  // two syllables before it: organize, educate, dictionary
    level,       // as in the word without it: government, happiness, comfortable
};

struct Ending {
    std::string_view letters;
    Placement placement;
};

// The longest ending that fits decides.
constexpr Ending endings[] = {
    {"ssion", Placement::before},
    {"stion", Placement::before},
    {"stian", Placement::before},
    {"tion", Placement::before},
    {"sion", Placement::before},
    {"cian", Placement::before},
    {"tian", Placement::before},
    {"cial", Placement::before},
    {"tial", Placement::before},
    {"cious", Placement::before},
    {"tious", Placement::before},
    {"xious", Placement::before},
    {"cient", Placement::before},
    {"tient", Placement::before},
    {"cience", Placement::before},
    {"tience", Placement::before},
    {"geous", Placement::before},
    {"gious", Placement::before},
    {"ic", Placement::before},
    {"ics", Placement::before},
    {"ical", Placement::before},
    {"ically", Placement::before},
    {"ial", Placement::before},
    {"ially", Placement::before},
    {"ian", Placement::before},
    {"ean", Placement::on},  // European, Jacobean: see `weak_ean`
    {"ious", Placement::before},
    {"eous", Placement::before},
    {"ient", Placement::before},
    {"ience", Placement::before},
    {"iency", Placement::before},
    {"ity", Placement::before},
    {"ysis", Placement::before},  // analysis, paralysis, hydrolysis
    {"esis", Placement::before},  // synthesis, hypothesis, parenthesis
    {"osis", Placement::on},      // diagnosis, sclerosis, thrombosis
    {"itis", Placement::on},      // arthritis, dermatitis, hepatitis
    {"ety", Placement::before},
    {"ify", Placement::before},
    {"ium", Placement::before},
    {"ia", Placement::before},
    {"iah", Placement::on},  // Messiah, Jeremiah, Zachariah
    {"io", Placement::before},
    {"ior", Placement::before},
    {"ion", Placement::before},
    {"ual", Placement::before},
    {"uous", Placement::before},
    {"ular", Placement::before},
    // The u before l is never stressed: "formula", "stimulus", "amulet", "curriculum".
    {"ula", Placement::before},
    {"ulus", Placement::before},
    {"ulet", Placement::before},
    {"ulum", Placement::before},
    {"ulent", Placement::before},   // opulent, succulent, virulent
    {"ulence", Placement::before},  // opulence, flatulence
    {"ulous", Placement::before},
    {"itude", Placement::before},
    {"ative", Placement::before},
    {"itive", Placement::before},
    // -iance is stressed on its i where the i is the long vowel of a verb in -y, "alliance",
    // "reliance", "compliance", "defiance"; elsewhere the i is a glide: "radiance", "deviance".
    {"iance", Placement::before},
    {"liance", Placement::on},
    {"fiance", Placement::on},
    {"ocracy", Placement::on},
    {"acy", Placement::two_before},
    {"ature", Placement::two_before},
    {"ade", Placement::on},
    // After k, g, l and p the French -ade of three syllables or more goes back two, as -ate does:
    // "barricade", "renegade", "accolade", "escapade"; after n, r and s it keeps the stress: "lemonade",
    // "masquerade", "palisade", and so it does after sc.
    {"cade", Placement::two_before},
    {"gade", Placement::two_before},
    {"lade", Placement::two_before},
    {"pade", Placement::two_before},
    {"scade", Placement::on},  // ambuscade
    {"ere", Placement::on},
    {"ington", Placement::before},
    {"ingston", Placement::before},
    {"ulty", Placement::two_before},
    {"ee", Placement::on},
    {"een", Placement::on},  // canteen, Maureen; but "velveteen", "Aberdeen"
    {"nne", Placement::on},  // Corinne, Suzanne, cayenne
    {"eer", Placement::on},
    {"ese", Placement::on},
    {"ette", Placement::on},
    // The e or i before sc takes the stress of -escent, -escence and -esce and of their i-forms:
    // "adolescent", "luminescence", "coalesce", "reminisce".
    {"escent", Placement::on},
    {"escence", Placement::on},
    {"esce", Placement::on},
    {"iscent", Placement::on},
    {"iscence", Placement::on},
    {"isce", Placement::on},
    {"elle", Placement::on},  // gazelle, Michelle
    {"aine", Placement::on},  // cocaine, Lorraine
    {"aign", Placement::on},  // campaign, arraign
    {"aise", Placement::on},  // mayonnaise, polonaise, Marseillaise
    {"ique", Placement::on},
    {"igue", Placement::on},  // fatigue, intrigue
    {"esque", Placement::on},
    {"oon", Placement::on},
    {"oo", Placement::on},  // taboo, kangaroo, shampoo
    {"aire", Placement::on},
    {"eur", Placement::on},
    {"ate", Placement::two_before},
    {"ator", Placement::two_before},    // indicator, generator, administrator
    {"scope", Placement::two_before},   // horoscope, endoscope
    {"stat", Placement::two_before},    // thermostat, rheostat
    {"sphere", Placement::two_before},  // hemisphere, stratosphere
    {"oid", Placement::two_before},     // asteroid, celluloid
    {"ize", Placement::two_before},
    {"ise", Placement::two_before},
    {"yze", Placement::two_before},
    {"ary", Placement::two_before},
    {"imony", Placement::before},  // matrimony, parsimony, acrimony
    {"ory", Placement::two_before},
    {"ery", Placement::two_before},
    {"ment", Placement::level},
    {"ness", Placement::level},
    {"less", Placement::level},
    {"ful", Placement::level},
    {"ship", Placement::level},
    {"hood", Placement::level},
    {"ism", Placement::level},
    {"ist", Placement::level},
    {"able", Placement::level},
    {"ible", Placement::level},
    {"ish", Placement::level},
    {"ency", Placement::level},
    {"ancy", Placement::level},
    {"ing", Placement::level},
    // Words that end in a vowel after a vowel and one consonant, most of them names and loans, stress
    // that vowel: banana, Christina, tomato, casino, martini, Dakota, umbrella, vanilla, agenda.
    {"ana", Placement::on},
    {"ina", Placement::on},
    {"ena", Placement::on},
    {"ona", Placement::on},
    {"ita", Placement::on},
    {"ata", Placement::on},
    {"ota", Placement::on},
    {"osa", Placement::on},
    {"isa", Placement::on},
    {"esa", Placement::on},
    {"oma", Placement::on},
    {"ola", Placement::on},
    {"ella", Placement::on},
    {"etta", Placement::on},
    {"illa", Placement::on},
    {"enda", Placement::on},
    {"anda", Placement::on},
    {"ado", Placement::on},
    {"ano", Placement::on},
    {"ino", Placement::on},
    {"ero", Placement::on},
    {"ito", Placement::on},
    {"ato", Placement::on},
    {"edo", Placement::on},
    {"ando", Placement::on},
    {"endo", Placement::on},
    {"ento", Placement::on},
    {"ini", Placement::on},
    {"self", Placement::on},
    // German names in -stein and -heim take the stress of what comes before: "Blumenstein", "Oppenheim".
    {"stein", Placement::level},
    {"heim", Placement::level},
    // Towns in -ville keep the stress of the name they are made from: "Evansville", "Steubenville".
    {"ville", Placement::level},
    // English place names in -ingham are stressed before it: "Framingham", "Rockingham".
    {"ingham", Placement::before},
    // -acle leaves the stress before it: "spectacle", "obstacle", "miracle".
    {"acle", Placement::before},
    {"selves", Placement::on},
};

// Prefixes that are unstressed before a heavy syllable: begin, control, explain, adopt.
constexpr std::string_view weak_prefixes[] = {
    "be",  "de",  "re",  "pre", "con", "com", "col", "cor", "ex", "in", "im", "en",   "em", "dis",
    "mis", "sub", "sus", "suc", "sug", "sup", "ad",  "oc",  "es", "a",  "e",  "with", "un", "trans",
};
// Prefixes that are unstressed only before a tense vowel: provide, persuade, obtain; but problem, person.
constexpr std::string_view tense_prefixes[] = {"pro", "per", "ob", "op", "sur", "pur", "por", "par", "for"};
// Prefixes that stay unstressed before two light syllables: consider, develop, remember.
constexpr std::string_view long_word_prefixes[] = {"de", "re", "con", "dis", "im", "un", "mis", "es"};

bool tense(PhoneName name) {
    switch (name) {
        case i:
        case e:
        case o:
        case u:
        case Y:
        case W:
        case O: return true;
        default: return false;
    }
}

bool stop(PhoneName name) {
    switch (name) {
        case p:
        case b:
        case t:
        case d:
        case k:
        case g: return true;
        default: return false;
    }
}

struct Vowels {
    const Sounds& sounds;
    std::vector<int> at;  // indexes of the vowels in `sounds`

    explicit Vowels(const Sounds& s) : sounds(s) {
        for (int k = 0; k < static_cast<int>(s.size()); ++k)
            if (s[k].vowel()) at.push_back(k);
    }
    int count() const { return static_cast<int>(at.size()); }

    // A tense vowel, or one that two consonants follow, makes a heavy syllable.
    bool heavy(int vowel) const {
        const bool before_vowel =
            at[vowel] + 1 < static_cast<int>(sounds.size()) && sounds[at[vowel] + 1].vowel();
        if (sounds[at[vowel]].name == i && before_vowel) return false;  // the glide of "period", "radio"
        // A u before a vowel is short as well: "congruence", "affluent", "influence".
        if (sounds[at[vowel]].name == u && before_vowel && sounds[at[vowel] + 1].name != R) return false;
        if (tense(sounds[at[vowel]].name)) return true;
        const std::size_t size = sounds.size();
        if (sounds[at[vowel]].name == R && at[vowel] + 1 < static_cast<int>(size) &&
            (sounds[at[vowel] + 1].name == n || sounds[at[vowel] + 1].name == PhoneName::s) && size >= 2 &&
            sounds[size - 1].name == l && sounds[size - 2].name == x)
            return true;  // internal, universal; but property, governor
        // s and a stop and r begin the next syllable: in-dus-try, chem-is-try.
        if (at[vowel] + 3 < static_cast<int>(size) && sounds[at[vowel] + 1].name == PhoneName::s &&
            sounds[at[vowel] + 2].name == t && sounds[at[vowel] + 3].name == r)
            return false;
        // So do a stop and r after any short vowel but that of "Cleopatra": "hologram", "integral",
        // "algebra".
        if (at[vowel] + 3 < static_cast<int>(size) && sounds[at[vowel]].name != A &&
            stop(sounds[at[vowel] + 1].name) && !sounds[at[vowel] + 1].doubled &&
            sounds[at[vowel] + 2].name == r && sounds[at[vowel] + 3].vowel())
            return false;
        const int next = vowel + 1 < count() ? at[vowel + 1] : static_cast<int>(sounds.size());
        const bool doubled = at[vowel] + 1 < next && sounds[at[vowel] + 1].doubled;
        return next - at[vowel] - 1 + (doubled ? 1 : 0) >= 2;
    }
    // A last syllable is heavy when a tense vowel other than that of "happy", or a consonant, closes it.
    bool heavy_final(int vowel) const {
        const PhoneName name = sounds[at[vowel]].name;
        const bool last = at[vowel] + 1 == static_cast<int>(sounds.size());
        if (name == x || (name == i && last)) return false;
        return tense(name) || at[vowel] + 1 < static_cast<int>(sounds.size());
    }
    // The number of vowels that come from letters before `letter`.
    int before(int letter) const {
        return static_cast<int>(std::ranges::count_if(at, [&](int k) { return sounds[k].letter < letter; }));
    }
};

// The prefix that the word begins with, if a consonant follows it and it holds only the first vowel.
std::string_view prefix_of(std::string_view letters, const Vowels& v,
                           std::span<const std::string_view> prefixes) {
    if (v.count() < 2) return {};
    const int second_vowel_letter = v.sounds[v.at[1]].letter;
    if (prefixes.data() == std::data(weak_prefixes) && letters.starts_with("acq"))
        return letters.substr(0, 2);
    // "direct", "divide", "digest"
    if (prefixes.data() == std::data(weak_prefixes) && letters.starts_with("di") && letters.size() > 4 &&
        std::string_view("rvg").find(letters[2]) != std::string_view::npos)
        return letters.substr(0, 2);
    // The doubled consonant of "accept", "allow", "appear", "attack".
    if (prefixes.data() == std::data(weak_prefixes) && letters.size() > 3 && letters[0] == 'a' &&
        letters[1] == letters[2] && std::string_view("aeiouy").find(letters[1]) == std::string_view::npos &&
        second_vowel_letter >= 3)
        return letters.substr(0, 2);
    for (const std::string_view prefix : prefixes) {
        if (!letters.starts_with(prefix) || static_cast<int>(prefix.size()) > second_vowel_letter) continue;
        if (prefix.size() >= letters.size() ||
            std::string_view("aeiou").find(letters[prefix.size()]) != std::string_view::npos)
            continue;
        // What follows must begin like a stem: "re-turn", "in-struct"; not "reckon", "depth", "subtle".
        if (!lexicon::stem_onset_check(letters.substr(prefix.size()))) continue;
        // a- and e- only as in "about", "event", "agree": then a tense vowel or a closed syllable.
        if (prefix.size() == 1) {
            const bool onset = second_vowel_letter == 2 ||
                               (second_vowel_letter == 3 &&
                                std::string_view("lrh").find(letters[2]) != std::string_view::npos);
            const PhoneName second = v.sounds[v.at[1]].name;
            if (!onset || !(v.heavy(1) || tense(second) || second == R)) continue;  // emerge
        }
        return prefix;
    }
    return {};
}

// Names and loans that end in a vowel after one consonant stress the syllable before it, light or not,
// where that is spelled o or oo, "pagoda", "Manitoba", "Tacoma"; or e or i before a consonant of their
// own shape, "bodega", "Toledo", "Godiva", "Eliza"; or a before a last i, "Nagasaki", "salami". The
// Latin and Greek ones with e before c, l, m, n or r, or i before c, d, l, m or n, keep the stress
// further back: "camera", "Florida", "silica", "cinema", "Angela", "Helena".
bool open_penult_name(std::string_view letters) {
    const std::size_t n = letters.size();
    // -boro is "borough", unstressed: "Greensboro", "Marlboro".
    if (n < 5 || std::string_view("aoi").find(letters[n - 1]) == std::string_view::npos ||
        letters.ends_with("boro"))
        return false;
    const auto consonant = [&](std::size_t at) {
        return std::string_view("aeiouy").find(letters[at]) == std::string_view::npos;
    };
    const char before = letters[n - 2], penult = letters[n - 3];
    if (!consonant(n - 2) || before == 'h' || before == 'w' || before == 'y') return false;
    // A single vowel letter, or the oo of "Chattanooga"; not the ia, ea or au of "Eritrea", "Nicaragua".
    const bool oo = penult == 'o' && letters[n - 4] == 'o';
    if (!consonant(oo ? n - 5 : n - 4)) return false;
    // But not before l, "broccoli", "piccolo"; nor before the r of Greek words after p or ph, "diaspora";
    // but "fedora", "Pandora".
    if (penult == 'o')
        return before != 'l' && !(before == 'r' && (letters[n - 4] == 'p' || letters[n - 4] == 'h'));
    // An a before a last i, or before the l of -ala: "Nagasaki", "salami", "Somali", "impala"; elsewhere
    // before a last a or o, "Canada", "Panama", "buffalo", only the endings say.
    // So before the r of -ara: "Tamara", "mascara", "Sahara".
    if (penult == 'a')
        return letters[n - 1] == 'i' || ((before == 'l' || before == 'r') && letters[n - 1] == 'a');
    // The Spanish -era after d, b, t, v or r does too, "Madera", "Cabrera", "Herrera"; not the Latin
    // "camera", "opera", "cholera".
    if (penult == 'e' && before == 'r' && letters[n - 1] == 'a')
        return std::string_view("dbtvr").find(letters[n - 4]) != std::string_view::npos;
    if (penult == 'e') return std::string_view("gdkvsz").find(before) != std::string_view::npos;
    // Only before a last a: "indigo", "vertigo"; and not before k, whose "Erika" and "Monika" spell the
    // -ica of "Jessica".
    if (penult == 'i')
        return letters[n - 1] == 'a' && std::string_view("gvszr").find(before) != std::string_view::npos;
    return false;
}

// A last syllable spelled with a vowel, one consonant and a silent e, long or not, pushes the stress
// of three syllables back to the first, over one that a nasal and a consonant close: "turpentine",
// "serpentine", "Clementine", "Lichtenstein"; but not over other closed ones: "clandestine",
// "projectile", "dioxide".
bool nasal_closed(const Vowels& v, int vowel) {
    const std::size_t at = static_cast<std::size_t>(v.at[vowel]);
    if (tense(v.sounds[at].name) || at + 2 >= v.sounds.size()) return false;
    const PhoneName after = v.sounds[at + 1].name;
    return (after == n || after == m || after == G) && !v.sounds[at + 2].vowel();
}

bool long_last_syllable(std::string_view letters) {
    const std::size_t n = letters.size();
    if (n < 6) return false;
    const auto vowel = [&](std::size_t at) {
        return std::string_view("aeiouy").find(letters[at]) != std::string_view::npos;
    };
    if (letters.ends_with("stein")) return true;
    return letters[n - 1] == 'e' &&
           std::string_view("ntdpmlbsk").find(letters[n - 2]) != std::string_view::npos &&
           std::string_view("aeiou").find(letters[n - 3]) != std::string_view::npos && !vowel(n - 4);
}

// The stressed vowel among the first `count`, by syllable weight: penult if heavy, else antepenult.
int weight_rule(std::string_view letters, const Vowels& v, int count) {
    if (count <= 1) return 0;
    // A vowel before a vowel yields the stress in two syllables: create, react.
    if (count == 2 && v.sounds[v.at[0]].name == i && v.at[1] == v.at[0] + 1) return 1;
    const bool prefixed = !prefix_of(letters, v, weak_prefixes).empty();
    if (count == 2) {
        // -al and -ant, and -stance and -dom, are never stressed after a prefix: "dental", "pregnant",
        // "distance", "kingdom"-like -dom. But the ant of "plant" and "chant" is the vowel of a root of one
        // syllable: "replant", "supplant".
        const std::string_view rest = letters.substr(prefix_of(letters, v, weak_prefixes).size());
        const bool ant_root =
            rest.size() == 5 && rest.ends_with("ant") &&
            ((rest[1] == 'l' && std::string_view("aeiou").find(rest[0]) == std::string_view::npos) ||
             rest.starts_with("ch"));
        // Nor is a last -or after two consonants: "condor"; but "decor".
        const bool noun_or = letters.size() >= 5 && letters.ends_with("or") &&
                             letters.find_last_of("aeiouy", letters.size() - 3) < letters.size() - 4;
        // Nor a last o after a consonant, the ending of words cut short: "promo", "intro", "expo".
        const bool clipped_o =
            letters.size() >= 4 && letters.ends_with('o') &&
            std::string_view("aeiouy").find(letters[letters.size() - 2]) == std::string_view::npos;
        const bool weak_ending =
            noun_or || clipped_o ||
            (letters.ends_with("al") && !letters.ends_with("eal") && !letters.ends_with("ial")) ||
            (letters.ends_with("ant") && !ant_root) || letters.ends_with("stance") ||
            letters.ends_with("dom");
        if (prefixed && v.heavy_final(1) && !weak_ending) return 1;
        if (prefixed && letters.ends_with("ure") && !letters.ends_with("ssure")) return 1;  // ensure, endure
        // A final -er or -ur after one consonant is stressed after a prefix: refer, occur; not enter.
        const std::size_t n_letters = letters.size();
        if (prefixed && n_letters >= 5 && (letters.ends_with("er") || letters.ends_with("ur")) &&
            std::string_view("aeiou").find(letters[n_letters - 3]) == std::string_view::npos &&
            (std::string_view("aeiou").find(letters[n_letters - 4]) != std::string_view::npos ||
             letters[n_letters - 4] == letters[n_letters - 3]))
            return 1;
        const std::size_t second = v.at[1];
        const bool final_i = v.sounds[second].name == i && second + 1 == v.sounds.size();  // forty
        const bool full =
            (tense(v.sounds[second].name) && !final_i) ||
            (v.sounds[second].name == R && second + 1 < v.sounds.size()) ||    // observe; not proper
            (second + 1 < v.sounds.size() && v.sounds[second + 1].name == r);  // observe, perform
        const bool weak_final = (letters.starts_with("sur") || letters.starts_with("pur")) &&
                                (letters.ends_with("ace") || letters.ends_with("ose"));  // surface, purpose
        if (!prefix_of(letters, v, tense_prefixes).empty() && full && !weak_final) return 1;
        // A silent e after one consonant makes the last vowel long and stressed: "seduce", "equate",
        // "dilute"; unless the first syllable is long or closed too: "locate", "baseline", "peptide".
        const std::size_t n = letters.size();
        const bool silent_e = n >= 4 && letters[n - 1] == 'e' &&
                              std::string_view("aeiouy").find(letters[n - 2]) == std::string_view::npos &&
                              std::string_view("aeiouy").find(letters[n - 3]) != std::string_view::npos &&
                              std::string_view("aeiouy").find(letters[n - 4]) == std::string_view::npos;
        constexpr std::string_view long_finals[] = {"uce", "ute", "ude", "ume", "use", "ene", "ete",
                                                    "eme", "ere", "ire", "ite", "ide", "ipe", "ope",
                                                    "ode", "ose", "ote", "ane", "ade", "aze", "ize"};
        const bool long_final = silent_e && std::ranges::any_of(long_finals, [&](std::string_view e) {
                                    return letters.ends_with(e);
                                });
        // Closed: two consonants that begin no syllable together, as the pt of "peptide" and the lf of
        // "sulfide"; not the cl of "seclude".
        const bool closed_first =
            v.at[1] - v.at[0] == 3 && !v.sounds[v.at[0] + 1].doubled &&
            !(v.sounds[v.at[0] + 2].name == r || v.sounds[v.at[0] + 2].name == l ||
              v.sounds[v.at[0] + 2].name == w || v.sounds[v.at[0] + 1].name == PhoneName::s);
        // But the peoples and sects in -ite after a doubled consonant: "Hittite", "Sunnite".
        const bool people =
            letters.ends_with("ite") && v.at[1] - v.at[0] == 2 && v.sounds[v.at[0] + 1].doubled;
        if (long_final && tense(v.sounds[second].name) && !tense(v.sounds[v.at[0]].name) && !closed_first &&
            !people)
            return 1;
        return 0;
    }
    // sinister, lavender, pedestal: a penult that only looks heavy
    if (count >= 3 && count == v.count() && in_list(List::not_heavy_syll, letters)) return count - 3;
    const bool noun_ending = letters.ends_with("ence") || letters.ends_with("ent") ||
                             letters.ends_with("ance") || letters.ends_with("ant");  // confidence, relevant
    const bool under_over = letters.starts_with("under") || letters.starts_with("over");  // undertow
    // A noun in -y of three syllables stresses its first, however heavy the second: "novelty",
    // "industry", "ecstasy", "anarchy", "botany"; but "Kentucky" with its ck, and the Slavic names in
    // -sky, which stress their penult as those in -ski do: "Kandinsky", "Nijinsky".
    const std::size_t size = letters.size();
    if (count == 3 && count == v.count() && size >= 5 && letters[size - 1] == 'y' &&
        std::string_view("aeiouyl").find(letters[size - 2]) == std::string_view::npos &&
        !letters.ends_with("cky") && !letters.ends_with("sky") && letters[size - 2] != letters[size - 3])
        return 0;
    if (count >= 3 && count == v.count() && open_penult_name(letters)) return count - 2;
    if (count == 3 && count == v.count() && long_last_syllable(letters) && nasal_closed(v, 1) &&
        prefix_of(letters, v, weak_prefixes).empty())
        return 0;
    // An adjective in -ous weighs its syllables as any word does: "resinous", "numerous".
    const bool ous = count == v.count() && letters.ends_with("ous");
    if (count == 3 && !v.heavy(1) && !noun_ending && !under_over && !ous &&
        !prefix_of(letters, v, long_word_prefixes).empty())
        return 1;
    if (v.heavy(count - 2)) return count - 2;
    // The r of "er" and "ur" closes the syllable before -ent, -ence, -ant and -ance, and before a last a
    // or o: "convergent", "insurgence", "Palermo", "inferno"; but "governance" keeps the stress of
    // "govern".
    const int penult = v.at[count - 2];
    const bool vowel_end = count == v.count() && (letters.ends_with('a') || letters.ends_with('o'));
    if ((noun_ending || vowel_end) && v.sounds[penult].name == R &&
        penult + 2 < static_cast<int>(v.sounds.size()) && !v.sounds[penult + 1].vowel() &&
        (v.sounds[penult + 1].name != n || vowel_end) && v.sounds[penult + 2].vowel())
        return count - 2;
    return count - 3;
}

// -ist after -al, -ar, -an and -ul keeps the stress of the word it is made from: "federalist",
// "secularist", "humanist", "populist"; elsewhere it is weighed as part of the word: "economist".
bool noun_before_ist(std::string_view letters) {
    const std::string_view stem = letters.substr(0, letters.size() - 3);
    return stem.size() >= 4 &&
           (stem.ends_with("al") || stem.ends_with("ar") || stem.ends_with("an") || stem.ends_with("ul"));
}

// The i of -ise belongs to the vowel before it in "appraise", "turquoise" and "cruise".
bool vowel_before(std::string_view letters, const Ending& ending) {
    const std::size_t start = letters.size() - ending.letters.size();
    return ending.letters == "ise" && start > 0 &&
           std::string_view("aeiou").find(letters[start - 1]) != std::string_view::npos;
}

// -ean takes the stress where the e follows one consonant, or a doubled one, after a vowel: "European",
// "Jacobean", "Herculean", "Caribbean"; not in "soybean" or the -anean of "subterranean", and not after
// r, which leaves the stress on the vowel before it: "Singaporean", "Shakespearean".
bool weak_ean(std::string_view letters, const Ending& ending) {
    if (ending.letters != "ean") return false;
    const std::size_t n = letters.size();
    if (n < 6) return true;
    const auto vowel = [&](std::size_t at) {
        return std::string_view("aeiou").find(letters[at]) != std::string_view::npos;
    };
    const char consonant = letters[n - 4];
    if (vowel(n - 4) || consonant == 'n' || consonant == 'r' || consonant == 'y' || consonant == 'w')
        return true;
    return !(vowel(n - 5) || letters[n - 5] == consonant);
}

// Borrowed names keep the stress of their own language, on the second-last syllable: Japanese "Nagasaki",
// "Yokohama", and the Slavic -ski and -sky of "Zelensky", whose vowel before the ending is stressed.
bool penult_loan(std::string_view letters, int count) {
    if (count < 3) return false;
    const Borrowing borrowing = looks_borrowed(letters);
    return borrowing == Borrowing::japanese ||
           (borrowing == Borrowing::loan && (letters.ends_with("ski") || letters.ends_with("sky")));
}

// A word of two syllables in -ine after one consonant and a vowel but o or u is French, and stresses its
// -ine with the vowel of "see": "ravine", "sardine", "Nadine", "Claudine". The English ones end in two
// consonants and -ine, "doctrine", "engine"; "famine" is the exception. After a prefix the i is that of
// "define" and "refine".
bool french_ine_of_two(std::string_view letters, const Vowels& v) {
    const std::size_t n = letters.size();
    if (n < 5 || v.count() != 2 || !letters.ends_with("ine") || !prefix_of(letters, v, weak_prefixes).empty())
        return false;
    const auto vowel = [&](std::size_t at) {
        return std::string_view("aeiouy").find(letters[at]) != std::string_view::npos;
    };
    return !vowel(n - 4) && letters[n - 4] != 'w' && vowel(n - 5) && letters[n - 5] != 'o' &&
           letters[n - 5] != 'u';
}

// So is -ille but for -ville, with the same i: "Camille", "Bastille".
bool french_ille_of_two(std::string_view letters, const Vowels& v) {
    return v.count() == 2 && letters.ends_with("ille") && !letters.ends_with("ville");
}

// The stressed vowel among the first `count` vowels, which `letters` spell.
int primary_vowel(std::string_view letters, const Vowels& v, int count) {
    if (count == v.count() && penult_loan(letters, count)) return count - 2;
    if (count == 2 && (french_ine_of_two(letters, v) || french_ille_of_two(letters, v))) return 1;
    // "a compost", "the prelude", "extant": the first syllable, prefix or no
    if (count == v.count() &&
        (in_list(List::prefix_1stress_nouns, letters) || in_list(List::prefix_1stress_other, letters)))
        return 0;
    const Ending* best = nullptr;
    // -ing ends a word, so that "conting" of "contingency" is no stem in -ing.
    const bool inside = count < v.count();
    for (const Ending& ending : endings)
        if (letters.ends_with(ending.letters) && letters.size() > ending.letters.size() + 1 &&
            (!best || ending.letters.size() > best->letters.size()) && !(inside && ending.letters == "ing") &&
            (ending.letters != "ist" || noun_before_ist(letters)) && !vowel_before(letters, ending) &&
            !(ending.letters == "een" && count > 2) && !weak_ean(letters, ending))
            best = &ending;
    if (!best) return weight_rule(letters, v, count);
    const int start = static_cast<int>(letters.size() - best->letters.size());
    const int before = v.before(start);
    if (before == 0) return weight_rule(letters, v, count);
    // -ative after i, o or u and a consonant follows the -ate before it: "qualitative", "innovative",
    // "cumulative"; otherwise the syllable before it is stressed: "conservative", "relative".
    // So does -erative: "generative", "iterative", "cooperative".
    const bool light_ative =
        best->letters == "ative" && start >= 2 &&
        ((std::string_view("iou").find(letters[start - 2]) != std::string_view::npos &&
          std::string_view("aeiouy").find(letters[start - 1]) == std::string_view::npos) ||
         letters.substr(start - 2, 2) == "er");
    if (light_ative && before >= 2) return std::max(0, before - 2);
    switch (best->placement) {
        case Placement::before: return before - 1;
        case Placement::on: return std::min(before, count - 1);
        case Placement::two_before: {
            // -ize after a word in -al, -ar, -er or -or keeps that word's stress: "hospitalize",
            // "categorize", "polymerize", "individualize"; "organize" has too few syllables to tell.
            const std::string_view stem = letters.substr(0, start);
            if ((best->letters == "ize" || best->letters == "ise") && before >= 3 &&
                (stem.ends_with("al") || stem.ends_with("ar") || stem.ends_with("er") ||
                 stem.ends_with("or")))
                return primary_vowel(stem, v, before);
            if (before == 1 && best->letters.ends_with("ade")) return 1;  // arcade, brigade
            if (before == 1 && best->letters != "ulty" && best->letters != "ature")
                return weight_rule(letters, v, count);  // relate, surprise
            // -ery after two syllables is a word's own ending: "refinery", "discovery"; after more it
            // counts as -ary does: "cemetery", "stationery".
            if (best->letters == "ery" && before == 2) return primary_vowel(stem, v, before);
            // A heavy syllable just before -ory takes the stress: introductory, satisfactory; before -ary
            // only in longer words: elementary, documentary; but momentary, military.
            const bool ory = best->letters == "ory", ary = best->letters == "ary";
            // After three syllables or more, -atory keeps the stress of the verb in -ate before a light
            // syllable: "discriminatory", "participatory", "conciliatory".
            if (ory && before >= 4 && letters.substr(start - 2, 2) == "at" && !v.heavy(before - 2))
                return before - 3;
            if ((ory || (ary && before >= 3)) && v.heavy(before - 1)) return before - 1;
            // Not on the glide of "radiograph" and "cardiogram": one before it.
            const int two_before = std::max(0, before - 2);
            const int vowel_at = v.at[two_before];
            if (two_before > 0 && v.sounds[vowel_at].name == i && v.sounds[vowel_at + 1].vowel())
                return two_before - 1;
            return two_before;
        }
        case Placement::level: break;
    }
    // -ible after a heavy syllable stresses it, however long the word: "irresponsible", "inexhaustible".
    if (best->letters == "ible" && before >= 2 && v.heavy(before - 1)) return before - 1;
    // The word without the ending keeps its stress, endings and all: "consciousness", "individualism".
    return primary_vowel(letters.substr(0, start), v, before);
}

// A secondary stress on the first syllable, "education", "documentation"; or on the second after a
// weak prefix, "association", "deliberation", "compatibility".
void add_secondary(std::string_view letters, Sounds& sounds, const Vowels& v, int primary, bool prefixed) {
    const int first = prefixed && primary >= 3 ? 1 : 0;
    if (primary - first >= 2) sounds[v.at[first]].stress = 2;
    // A long run before the primary alternates: "confidentiality", "psychoanalytic"; but -ization
    // weakens the syllables of the word it is made from: "generalization".
    // A glide gives it to the syllable before: "epidemiology".
    int second = primary - 2;
    if (second - first < 2 || letters.ends_with("ization")) return;
    if (sounds[v.at[second]].name == i && sounds[v.at[second] + 1].vowel()) --second;
    if (second - first >= 2) sounds[v.at[second]].stress = 2;
}

// Whether the word begins with de-, re- or pre- as an open syllable: "deliberation", "refrigeration";
// not before con- or com-, which leave the first syllable the stronger: "recommendation", "reconstruction".
bool open_prefix(std::string_view letters) {
    for (const std::string_view prefix : {"pre", "de", "re"})
        if (letters.starts_with(prefix) && letters.size() > prefix.size() + 2 &&
            !letters.substr(prefix.size()).starts_with("con") &&
            !letters.substr(prefix.size()).starts_with("com") &&
            std::string_view("aeiouy").find(letters[prefix.size()]) == std::string_view::npos &&
            std::string_view("aeiouy").find(letters[prefix.size() + 1]) != std::string_view::npos)
            return true;
    return false;
}

bool consonant_letter(std::string_view letters, std::size_t at);

// A syllable of the root two or more before a derivative's stress keeps the vowel that the root stresses,
// and a secondary stress: "privatization" has the long i of "private", "mobilization" the o of
// "mobilize", "authentication" the e of "authenticate". Right before the stress the root's vowel is the
// weak syllable of a foot, and weakens as any: "invitation", "composition".
void keep_root_vowel(std::string_view letters, Sounds& sounds, const Vowels& v, int primary) {
    if (letters.size() < 9) return;
    // The rules stress a verb in -ate, -ify or -ply as surely as a lexicon; an -ize or -able follows the
    // stress of a word inside it that only a lexicon knows.
    bool by_rules = true;
    std::size_t ending = 5;
    std::string_view tries[4];  // what the root ends in instead, likeliest first
    if (letters.ends_with("ification")) {
        ending = 9, tries[0] = "ify";  // falsify
    } else if (letters.ends_with("plication")) {
        ending = 7, tries[0] = "y";  // multiply
    } else if (letters.ends_with("ization")) {
        // privatize, private, mobile, visual, monopoly; but "rational" is no "rationale"
        by_rules = false, ending = 7, tries[0] = "ize", tries[1] = "";
        if (!letters.ends_with("alization")) tries[1] = "e", tries[2] = "", tries[3] = "y";
    } else if (letters.ends_with("bility")) {
        by_rules = false, tries[0] = "le";  // respectable
    } else if (letters.ends_with("ation")) {
        // A verb of its own before two consonants, "document", "represent"; else one in -ate.
        const std::size_t n = letters.size() - 5;
        tries[0] = consonant_letter(letters, n - 1) && consonant_letter(letters, n - 2) ? "" : "ate";
    } else {
        return;
    }
    // The stem, with room after it for what the root ends in.
    std::array<char, 40> spelled;
    const std::size_t stem = letters.size() - ending;
    if (stem + 5 > spelled.size()) return;
    std::ranges::copy(letters.substr(0, stem), spelled.begin());
    const auto root = [&](std::string_view put_back) {
        std::ranges::copy(put_back, spelled.begin() + static_cast<std::ptrdiff_t>(stem));
        return std::string_view(spelled.data(), stem + put_back.size());
    };
    std::optional<Entry> entry;
    for (const std::string_view put_back : tries)
        if (!entry && put_back.data()) entry = lexicon::find_root(root(put_back));
    // The root's vowels: how many, which one it stresses, and what that one is.
    int count = 0, stressed = -1;
    PhoneName vowel{};
    if (entry) {
        const lexicon::StressedVowel found = lexicon::stressed_vowel(*entry);
        count = found.count, stressed = found.stressed, vowel = found.vowel;
    } else if (const std::string_view verb = root(tries[0]);
               by_rules && !look_up(Lexicon::except_stress1, verb)) {
        // unless the rules are known to stress it wrongly: "recommend"
        Sounds sounded = spell_out(verb);
        assign_stress(verb, sounded);
        for (const Sound& s : sounded) {
            if (!s.vowel()) continue;
            if (s.stress == 1) stressed = count, vowel = s.name;
            ++count;
        }
    }
    if (count < 2 || stressed < 0 || stressed > primary - 2) return;
    // Two stresses do not meet: "authentication" loses that of its au.
    if (stressed > 0 && sounds[v.at[stressed - 1]].stress == 2) sounds[v.at[stressed - 1]].stress = 0;
    if (sounds[v.at[stressed + 1]].stress == 2) sounds[v.at[stressed + 1]].stress = 0;
    sounds[v.at[stressed]].name = vowel;
    sounds[v.at[stressed]].stress = 2;
}

// So does the -ine of minerals, fruits and chemicals after r or l: "tangerine", "submarine",
// "tambourine", "gasoline", "tourmaline", "aniline"; not the -erine of "Catherine" or the -pline and -cline
// of "discipline".
bool french_ine(std::string_view letters) {
    for (const std::string_view ending : {"arine", "urine", "aline", "oline", "iline"})
        if (letters.ends_with(ending)) return true;
    return false;
}

}  // namespace

void assign_stress(std::string_view letters, Sounds& sounds) {
    const Vowels v(sounds);
    if (v.count() == 0) return;
    for (Sound& s : sounds) s.stress = 0;
    const int primary = std::clamp(primary_vowel(letters, v, v.count()), 0, v.count() - 1);
    sounds[v.at[primary]].stress = 1;
    if (primary == 1 && french_ine_of_two(letters, v) && sounds[v.at[1]].name == Y) sounds[v.at[1]].name = i;
    if (primary == 1 && french_ille_of_two(letters, v) && sounds[v.at[1]].name == I) sounds[v.at[1]].name = i;
    // The stressed vowel of -osis and -itis is long: "diagnosis", "arthritis".
    const int ending_start = static_cast<int>(letters.size()) - 4;
    if (sounds[v.at[primary]].letter == ending_start && letters.size() > 5) {
        if (letters.ends_with("osis")) sounds[v.at[primary]].name = o;
        if (letters.ends_with("itis")) sounds[v.at[primary]].name = Y;
    }
    // That of a name stressed on its open penult is long too, with the vowels of "father", "see", "say",
    // "go" and "too": "salami", "Godiva", "bodega", "pagoda", "Chattanooga"; but an e that the spelling
    // reads with the vowel of "see" keeps it: "tuxedo", "torpedo".
    if (v.count() >= 3 && primary == v.count() - 2 && open_penult_name(letters)) {
        const std::size_t at = letters.size() - 3;
        const bool oo = letters[at] == 'o' && letters[at - 1] == 'o';
        Sound& vowel = sounds[v.at[primary]];
        if (vowel.letter == static_cast<int>(oo ? at - 1 : at) && vowel.name != i)
            vowel.name = letters[at] == 'a'   ? a
                         : letters[at] == 'i' ? i
                         : letters[at] == 'e' ? e
                         : oo                 ? u
                                              : o;
    }
    // The -ary of "dictionary" and "military", and the -ory of "category", keep a secondary stress two
    // syllables or more after the primary; right after it they weaken: "notary", "documentary", "history".
    // So does the -mony of "matrimony", with the long o of "go".
    const int ending_vowel = v.before(static_cast<int>(letters.size()) - 2) - 1;
    if (v.count() >= 3 && ending_vowel < v.count() && ending_vowel - primary >= 2 &&
        (letters.ends_with("ary") || letters.ends_with("ory") || letters.ends_with("imony"))) {
        sounds[v.at[ending_vowel]].stress = 2;
        if (letters.ends_with("imony")) sounds[v.at[ending_vowel]].name = o;
    }
    // So do the Greek endings of "telegram", "lithograph", "horoscope", "thermostat" and "hemisphere".
    const bool greek_ending = letters.ends_with("gram") || letters.ends_with("graph") ||
                              letters.ends_with("scope") || letters.ends_with("stat") ||
                              letters.ends_with("sphere");
    if (greek_ending && v.count() - 1 - primary >= 2) sounds[v.at[v.count() - 1]].stress = 2;
    // A last -ore after the primary keeps its vowel under a lesser stress: "sycamore", "carnivore",
    // "Kenmore"; never the weak r of "color".
    if (letters.size() > 5 && letters.ends_with("ore") && v.count() - 1 > primary &&
        sounds[v.at[v.count() - 1]].letter + 3 == static_cast<int>(letters.size()))
        sounds[v.at[v.count() - 1]].stress = 2;
    // The French -ine two syllables or more after the primary keeps a lesser stress and the vowel of "see"
    // after t, s, z and m: "nicotine", "guillotine", "magazine", "histamine"; not the -cine of "medicine"
    // or the -nine of "feminine".
    const std::size_t n_letters = letters.size();
    if (n_letters > 5 && letters.ends_with("ine") && v.count() - 1 - primary >= 2 &&
        ((std::string_view("tszm").find(letters[n_letters - 4]) != std::string_view::npos &&
          sounds[v.at[v.count() - 1]].name == Y) ||
         (french_ine(letters) &&
          (sounds[v.at[v.count() - 1]].name == Y || sounds[v.at[v.count() - 1]].name == I)))) {
        sounds[v.at[v.count() - 1]].stress = 2;
        sounds[v.at[v.count() - 1]].name = i;
    }
    // -stein and -heim keep a lesser stress, and their long i, right after the primary: "Bernstein".
    if ((letters.ends_with("stein") || letters.ends_with("heim")) && v.count() - 1 > primary)
        sounds[v.at[v.count() - 1]].stress = 2;
    // The -ham of a name in -ingham two syllables after the primary keeps its a: "Framingham".
    if (letters.ends_with("ingham") && v.count() - 1 - primary >= 2 && sounds[v.at[v.count() - 1]].name == A)
        sounds[v.at[v.count() - 1]].stress = 2;
    // So does the a of -ator: "indicator", "generator".
    const int ator_vowel = v.before(static_cast<int>(letters.size()) - 3) - 1;
    if (letters.ends_with("ator") && v.count() >= 3 && ator_vowel > primary + 1)
        sounds[v.at[ator_vowel]].stress = 2;
    const std::string_view prefix = prefix_of(letters, v, weak_prefixes);
    add_secondary(letters, sounds, v, primary,
                  (!prefix.empty() && std::string_view("aeiouc").find(prefix[0]) != std::string_view::npos) ||
                      open_prefix(letters));
    keep_root_vowel(letters, sounds, v, primary);
    // re-, de- and pre- before con- and com- make a word of a word, whose first syllable keeps the vowel of
    // "see" under its lesser stress: "reconsideration", "decompression", "preconditioned"; not in the
    // Latin words where the prefix is no longer felt: "recommendation", "reconciliation", "recompense".
    const std::size_t length = letters.starts_with("pre") ? 3 : 2;
    const std::string_view after_prefix = letters.size() > length ? letters.substr(length) : "";
    if ((letters.starts_with("re") || letters.starts_with("de") || letters.starts_with("pre")) &&
        (after_prefix.starts_with("con") || after_prefix.starts_with("com")) &&
        !after_prefix.starts_with("commend") && !after_prefix.starts_with("concil") &&
        !after_prefix.starts_with("compens") && letters.size() > length + 5 && sounds[v.at[0]].name == E &&
        sounds[v.at[0]].stress == 2 && sounds[v.at[0]].letter == static_cast<int>(length) - 1)
        sounds[v.at[0]].name = i;
    // The letters give -mentary the weak ar of "documentary"; with that secondary stress it has the e and
    // r of "secretary": "fragmentary", "segmentary".
    if (letters.ends_with("ary") && v.count() >= 3 && ending_vowel < v.count() && ending_vowel >= 0) {
        const auto at = static_cast<std::size_t>(v.at[ending_vowel]);
        if (sounds[at].name == R && sounds[at].stress == 2) {
            sounds[at].name = E;
            sounds.insert(sounds.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                          Sound{r, sounds[at].letter + 1});
        }
    }
    // The stressed e of a Spanish -era is that of "set", and its r begins the last syllable: "Madera".
    if (v.count() >= 3 && primary == v.count() - 2 && open_penult_name(letters) && letters.ends_with("era")) {
        const auto at = static_cast<std::size_t>(v.at[primary]);
        if ((sounds[at].name == R || sounds[at].name == e) &&
            (at + 1 == sounds.size() || sounds[at + 1].name != r)) {
            sounds[at].name = E;
            sounds.insert(sounds.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                          Sound{r, sounds[at].letter + 1});
        }
    }
}

void apply_stress_pattern(std::string_view pattern, Sounds& sounds) {
    std::size_t next = 0;
    for (Sound& s : sounds) {
        if (!s.vowel()) continue;
        s.stress = next < pattern.size() ? pattern[next] - '0' : 0;
        ++next;
    }
}

namespace {

constexpr std::string_view vowel_letters = "aeiouy";

bool consonant_letter(std::string_view letters, std::size_t at) {
    return at < letters.size() && vowel_letters.find(letters[at]) == std::string_view::npos;
}

// The o of a last syllable spelled o, a consonant and a silent e stays long after the stress:
// "telephone", "episode", "envelope", "wardrobe"; but -some and -come weaken: "handsome", "welcome".
bool long_final_o(std::string_view letters, const Sound& s, bool last_consonant) {
    const auto at = static_cast<std::size_t>(s.letter);
    return last_consonant && at + 3 == letters.size() && letters[at] == 'o' &&
           consonant_letter(letters, at + 1) && letters[at + 1] != 'w' && letters.back() == 'e' &&
           !letters.ends_with("ome");
}

// An open first syllable spelled o keeps its long o before the stress after l, r, n, v, h and j:
// "location", "romantic", "November", "vocation", "hotel", "Josiah"; after other consonants it
// weakens: "police", "society", "together", "provide".
bool long_first_o(std::string_view letters, const Sound& s, bool first_vowel) {
    const auto at = static_cast<std::size_t>(s.letter);
    // So it does after a consonant and l or r, but for the prefix pro-: "Slovakia", "Croatia", "brocade",
    // "grotesque"; but "protect", "provide".
    if (first_vowel && at == 2 && at + 2 < letters.size() && letters[at] == 'o' &&
        std::string_view("lr").find(letters[1]) != std::string_view::npos &&
        std::string_view("bcdfgkst").find(letters[0]) != std::string_view::npos &&
        consonant_letter(letters, at + 1) && letters[at + 1] != 'r' && letters[at + 1] != 'w' &&
        !consonant_letter(letters, at + 2) && letters[at + 1] != letters[at + 2])
        return true;
    if (!first_vowel || at != 1 || at + 2 >= letters.size() || letters[at] != 'o') return false;
    // So does any before h: "cohesion", "Bohemian", "coherent".
    if (letters[at + 1] == 'h' && !consonant_letter(letters, at + 2) && consonant_letter(letters, 0))
        return true;
    return std::string_view("lrnvhj").find(letters[0]) != std::string_view::npos &&
           consonant_letter(letters, at + 1) && letters[at + 1] != 'r' && letters[at + 1] != 'w' &&
           letters[at + 1] != 'x' && !consonant_letter(letters, at + 2) && letters[at + 1] != letters[at + 2];
}

// The o that ends a learned combining form keeps its vowel right before the stress: "petrochemical",
// "pyrotechnic", "eurodollar", "retroactive"; not before a lesser one, "chloroform". Astro- weakens
// before the stress of its derivatives, "astronomical".
bool combining_form_o(std::string_view letters, const Sound& s, bool stress_follows) {
    constexpr std::string_view forms[] = {"petro", "euro",   "nitro", "pyro",    "fluoro", "chloro", "afro",
                                          "retro", "gastro", "neuro", "spectro", "cardio", "necro"};
    const auto at = static_cast<std::size_t>(s.letter);
    return stress_follows && std::ranges::any_of(forms, [&](std::string_view form) {
               return at + 1 == form.size() && letters.size() > form.size() + 2 && letters.starts_with(form);
           });
}

// The -ate of adjectives and nouns is weak after -ion, -un, -tor and -qu: "passionate", "fortunate",
// "electorate", "adequate"; that of verbs keeps its vowel: "educate".
bool weak_ate(std::string_view letters, const Sound& s) {
    const auto at = static_cast<std::size_t>(s.letter);
    if (at + 3 != letters.size() || !letters.ends_with("ate")) return false;
    const std::string_view stem = letters.substr(0, at);
    return stem.size() > 4 &&
           (stem.ends_with("ion") || stem.ends_with("un") || stem.ends_with("tor") || stem.ends_with("qu"));
}

// The o of "octagon", "Camelot" and "equinox": in the last syllable, after a consonant and closed by one,
// with a syllable between it and the stress. The English endings of names and of "skeleton", "cinnamon"
// and "Solomon" weaken: -son, -sen, -ton, -mon; so does the o after r of "Cameron", but for "cyclotron".
bool far_last_o(std::string_view letters, const Sounds& sounds, std::size_t k, std::size_t stressed) {
    const auto at = static_cast<std::size_t>(sounds[k].letter);
    if (letters.empty() || at + 1 >= letters.size() || at < 2 || letters[at] != 'o') return false;
    const std::string_view tail = letters.substr(at + 1);
    constexpr std::string_view closers[] = {"n", "t", "x", "ck", "g", "d", "m"};
    if (std::ranges::find(closers, tail) == std::end(closers)) return false;
    if (std::string_view("aeiouy").find(letters[at - 1]) != std::string_view::npos) return false;
    const std::string_view before = letters.substr(at - 1, 1);
    if (tail == "n" && (before == "s" || before == "t" || before == "m")) return false;
    if (tail == "n" && before == "r" && letters[at - 2] != 't') return false;
    return std::ranges::count_if(sounds.begin() + static_cast<std::ptrdiff_t>(stressed) + 1,
                                 sounds.begin() + static_cast<std::ptrdiff_t>(k), &Sound::vowel) >= 1;
}

}  // namespace

void reduce_vowels(Sounds& sounds, std::string_view letters) {
    const auto primary =
        std::ranges::find_if(sounds, [](const Sound& s) { return s.vowel() && s.stress == 1; });
    const std::size_t stressed = static_cast<std::size_t>(primary - sounds.begin());
    // Japanese keeps its vowels whole, but for a last a: "Yamamoto", "Takahashi"; "Hiroshima".
    const bool japanese = !letters.empty() && looks_borrowed(letters) == Borrowing::japanese;
    for (std::size_t k = 0; k < sounds.size(); ++k) {
        Sound& s = sounds[k];
        if (s.stress != 0 || s.syllabic) continue;
        if (japanese && !(s.name == a && k + 1 == sounds.size())) continue;
        const bool first_vowel = std::ranges::none_of(
            sounds.begin(), sounds.begin() + static_cast<std::ptrdiff_t>(k), &Sound::vowel);
        if (!letters.empty() && k < stressed && long_first_o(letters, s, first_vowel)) {
            s.name = o;
            continue;
        }
        const bool stress_follows = std::ranges::find_if(sounds.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                                         sounds.end(), &Sound::vowel) == primary;
        if (!letters.empty() && k < stressed && combining_form_o(letters, s, stress_follows)) {
            s.name = o;
            continue;
        }
        if (!letters.empty() && k > stressed && s.name == e && weak_ate(letters, s)) {
            s.name = x;
            continue;
        }
        // The o of -ogue keeps its vowel: "catalogue", "dialogue", "epilogue".
        if (!letters.empty() && k > stressed && letters.ends_with("ogue") &&
            static_cast<std::size_t>(s.letter) + 4 == letters.size()) {
            s.name = c;
            continue;
        }
        if (!letters.empty() && k > stressed && s.name == o &&
            long_final_o(letters, s, k + 2 == sounds.size() && !sounds[k + 1].vowel()))
            continue;
        // An au keeps its vowel unstressed: "automatic", "Australia", "glaucoma", "astronaut"; but the
        // auth- of "authority" weakens right before the stress.
        const auto at = static_cast<std::size_t>(s.letter);
        const bool au =
            !letters.empty() && at + 1 < letters.size() && letters[at] == 'a' && letters[at + 1] == 'u';
        const bool weak_auth = au && letters.substr(at).starts_with("auth") &&
                               std::ranges::find_if(sounds.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                                    sounds.end(), &Sound::vowel) == primary;
        if (au && !weak_auth && (s.name == c || s.name == x || s.name == a)) {
            s.name = c;
            continue;
        }
        // -ect, -act and -ept keep their vowel: "aspect", "contact", "concept"; and so does -ex: "index",
        // "complex", "vertex".
        if ((s.name == E || s.name == A) && k + 3 == sounds.size() &&
            (sounds[k + 1].name == PhoneName::k || sounds[k + 1].name == p) && sounds[k + 2].name == t)
            continue;
        if (s.name == E && k > stressed && k + 3 == sounds.size() && sounds[k + 1].name == PhoneName::k &&
            sounds[k + 2].name == PhoneName::s)
            continue;
        // And the Spanish -ez of names: "Alvarez", "Chavez", "Boulez".
        if (s.name == E && k > stressed && k + 2 == sounds.size() && sounds[k + 1].name == z &&
            letters.ends_with("ez"))
            continue;
        // And -ext: "pretext", "hypertext", "paratext".
        if (s.name == E && k > stressed && k + 4 == sounds.size() && sounds[k + 1].name == PhoneName::k &&
            sounds[k + 2].name == PhoneName::s && sounds[k + 3].name == t)
            continue;
        // So do -ax, -ack, -ap, -at, -ast and -aft: "syntax", "feedback", "overlap", "format",
        // "broadcast", "aircraft", "Halifax", "steadfast".
        if (s.name == A && k > stressed) {
            const auto ends_with = [&](std::initializer_list<PhoneName> tail) {
                if (k + 1 + tail.size() != sounds.size()) return false;
                std::size_t at = k + 1;
                for (const PhoneName name : tail)
                    if (sounds[at++].name != name) return false;
                return true;
            };
            if (ends_with({PhoneName::k, PhoneName::s}) || ends_with({PhoneName::k}) || ends_with({p}) ||
                ends_with({t}) || ends_with({PhoneName::s, t}) || ends_with({f, t}))
                continue;
            // And -path and -math: "psychopath", "towpath", "polymath"; but "sabbath".
            if (ends_with({T}) && (sounds[k - 1].name == p || sounds[k - 1].name == m)) continue;
        }
        // The o of -pod does too: "tripod", "arthropod", "gastropod".
        if (s.name == a && k > stressed && k + 2 == sounds.size() && sounds[k - 1].name == p &&
            sounds[k + 1].name == d)
            continue;
        // A last -all keeps its vowel: "recall", "install", "overall".
        if (s.name == c && k + 2 == sounds.size() && sounds[k + 1].name == l) continue;
        // So does a last open aw after the stress: "seesaw", "jigsaw", "whipsaw".
        if (s.name == c && k > stressed && k + 1 == sounds.size()) continue;
        // A last o closed by one consonant two syllables or more after the stress keeps the vowel of
        // "hot": "octagon", "marathon", "cyclotron", "Camelot", "paradox".
        if (s.name == a && far_last_o(letters, sounds, k, stressed)) continue;
        // Before the stress, "or" keeps its vowel: "formation", "organic"; after it, "doctor" does not; nor
        // does an o inside the word whose r begins the next syllable: "elaboration", "theoretical"; but
        // "oration".
        if (s.name == c && k < stressed && k + 1 < sounds.size() && sounds[k + 1].name == r &&
            (first_vowel || !(k + 2 < sounds.size() && sounds[k + 2].vowel())))
            continue;
        // The open first syllable of "remove", "decide", "prevent" and "event" is lax right before the
        // main stress; before a syllable of lesser stress it keeps the vowel of "see": "predetermine",
        // "reconsideration".
        if (s.name == E && k < stressed &&
            std::ranges::none_of(sounds.begin(), sounds.begin() + static_cast<std::ptrdiff_t>(k),
                                 &Sound::vowel) &&
            k + 2 < sounds.size() && !sounds[k + 1].vowel() && !sounds[k + 1].doubled &&
            (sounds[k + 2].vowel() ||
             (k + 3 < sounds.size() && sounds[k + 3].vowel() &&
              (sounds[k + 2].name == r || sounds[k + 2].name == l) && !sounds[k + 1].doubled))) {
            const auto next_vowel = std::ranges::find_if(sounds.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                                         sounds.end(), &Sound::vowel);
            s.name = next_vowel == primary ? I : i;
            continue;
        }
        // Before the stress, the a of a syllable closed by a consonant keeps its vowel: "transcription",
        // "bamboo", "advisor". Neither a doubled letter nor consonants that may begin a syllable close it:
        // "attack", "affair", "astronomy", "acrylic". The prefixes ab- and ad- weaken: "absorb", "admit".
        // So does the o of a first syllable, "volcano" and "monsoon", but not that of con- and com-:
        // "control", "compute".
        const bool first = std::ranges::none_of(
            sounds.begin(), sounds.begin() + static_cast<std::ptrdiff_t>(k), &Sound::vowel);
        const bool con = k == 1 && sounds.size() > 2 && sounds[0].name == PhoneName::k &&
                         (sounds[2].name == n || sounds[2].name == m);
        // Inside the word, one right before the stress weakens all the same: "adaptation", "diagnostic".
        const bool next_stressed = std::ranges::find_if(sounds.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                                                        sounds.end(), &Sound::vowel) == primary;
        if (((s.name == A && (first || !next_stressed)) || (s.name == a && first && !con)) && k < stressed &&
            k + 2 < sounds.size() && !sounds[k + 1].vowel() &&
            !(k == 0 && (sounds[1].name == b || sounds[1].name == d)) && !sounds[k + 1].doubled &&
            sounds[k + 1].name != r && sounds[k + 1].name != PhoneName::s && !sounds[k + 2].vowel() &&
            sounds[k + 2].name != r && sounds[k + 2].name != l && sounds[k + 2].name != w &&
            sounds[k + 2].name != y)
            continue;
        const bool r_follows = k + 1 < sounds.size() && sounds[k + 1].name == r;
        const bool vowel_after_r = k + 2 < sounds.size() && sounds[k + 2].vowel();
        switch (s.name) {
            case A:
            case E:
            case H:
            case U:
            case a:
            case c:
                if (s.name == E && r_follows && vowel_after_r) break;  // the -ary of "military"
                // Closed by a further consonant, "ar" and "or" keep their vowel: "monarch", "narcotic",
                // "discharge"; before d, or a last t or n, they weaken: "standard", "effort", "stubborn".
                if ((s.name == a || s.name == c) && r_follows && k + 2 < sounds.size() && !vowel_after_r &&
                    sounds[k + 2].name != d &&
                    !(k + 3 == sounds.size() && (sounds[k + 2].name == t || sounds[k + 2].name == n)))
                    break;
                // A last -ar two syllables or more after the stress keeps its vowel: "seminar",
                // "registrar", "samovar"; not -lar or -iar: "molecular", "similar", "peculiar".
                if (s.name == a && r_follows && k + 2 == sounds.size() && k > stressed + 1 &&
                    primary != sounds.end() && letters.ends_with("ar") && !sounds[k - 1].vowel() &&
                    sounds[k - 1].name != l &&
                    std::ranges::any_of(primary + 1, sounds.begin() + static_cast<std::ptrdiff_t>(k),
                                        &Sound::vowel))
                    break;
                if (r_follows && !vowel_after_r) {
                    s.name = R;  // doctor, dollar
                    sounds.erase(sounds.begin() + static_cast<std::ptrdiff_t>(k) + 1);
                } else {
                    s.name = x;
                }
                break;
            case o: {
                // A closed syllable weakens it, an open one does not: "symbol", "method"; "window".
                const auto consonant = [&](std::size_t at) {
                    return at < sounds.size() && !sounds[at].vowel();
                };
                if (consonant(k + 1) && (k + 2 == sounds.size() || consonant(k + 2))) s.name = x;
                break;
            }
            case e:  // captain, certain, surface; apart; democracy
                // The a of "angel" and "danger" is that of "cat" before the stress, where the n closes
                // its syllable: "angelic", "tangential", "angina".
                if (k < stressed && k + 2 < sounds.size() && sounds[k + 1].name == n &&
                    sounds[k + 2].name == J && static_cast<std::size_t>(s.letter) < letters.size() &&
                    letters[static_cast<std::size_t>(s.letter)] == 'a') {
                    s.name = A;
                    break;
                }
                // An open syllable after the stress, before another: "botany", "ecstasy", "Canada".
                if (k > stressed && k + 2 < sounds.size() && !sounds[k + 1].vowel() &&
                    sounds[k + 2].vowel()) {
                    s.name = x;
                    break;
                }
                if (k + 3 == sounds.size() && sounds[k + 1].name == PhoneName::s && sounds[k + 2].name == i)
                    s.name = x;
                if (k + 2 == sounds.size() && (sounds[k + 1].name == n || sounds[k + 1].name == PhoneName::s))
                    s.name = x;
                if (s.letter == 0 && k < stressed) s.name = x;
                if (k + 2 == sounds.size() && sounds[k + 1].name == J) s.name = I;  // village, manage
                break;
            case Y:  // determine, medicine, office, native
                // -ine after p, b, v and qu keeps the i of "pine" unstressed: "porcupine", "bovine",
                // "carbine", "equine".
                if (k + 2 == sounds.size() && sounds[k + 1].name == n &&
                    (letters.ends_with("pine") || letters.ends_with("bine") || letters.ends_with("vine") ||
                     letters.ends_with("quine")))
                    break;
                if (k + 2 == sounds.size() && (sounds[k + 1].name == n ||
                                               sounds[k + 1].name == PhoneName::s || sounds[k + 1].name == v))
                    s.name = I;
                break;
            default: break;
        }
    }
}

// "mountain" and "garden" too, but not "London", whose d after n keeps its schwa.
void make_syllabic_n(Sounds& sounds) {
    const std::size_t size = sounds.size();
    if (size < 4 || sounds[size - 1].name != n || sounds[size - 2].name != x || sounds[size - 2].stress != 0)
        return;
    const PhoneName before = sounds[size - 3].name;
    const Sound& earlier = sounds[size - 4];
    if ((before != t && before != d) ||
        !(earlier.vowel() || earlier.name == r || earlier.name == l || (earlier.name == n && before == t)))
        return;
    sounds[size - 1].syllabic = true;
    sounds[size - 1].stress = 0;
    sounds.erase(sounds.begin() + static_cast<std::ptrdiff_t>(size) - 2);
}

void glottalise(Sounds& sounds) {
    for (std::size_t k = 1; k + 1 < sounds.size(); ++k) {
        const Sound &before = sounds[k - 1], &after = sounds[k + 1];
        if (sounds[k].name != t || after.name != n || !after.syllabic || after.stress != 0) continue;
        if (before.vowel() || before.name == r || before.name == l || before.name == n)
            sounds[k].name = glottal_stop;
    }
}

void ensure_stressed_vowel(Sounds& sounds) {
    if (std::ranges::none_of(sounds, &Sound::vowel)) {
        // A string of consonants: a schwa after the first, as in "hmm" or "shh".
        const std::size_t place = sounds.empty() ? 0 : 1;
        sounds.insert(sounds.begin() + static_cast<std::ptrdiff_t>(place),
                      Sound{x, sounds.empty() ? 0 : sounds.front().letter});
    }
    if (std::ranges::none_of(sounds, [](const Sound& s) { return s.vowel() && s.stress == 1; })) {
        const auto strongest =
            std::ranges::find_if(sounds, [](const Sound& s) { return s.vowel() && s.stress == 2; });
        if (strongest != sounds.end())
            strongest->stress = 1;
        else
            std::ranges::find_if(sounds, &Sound::vowel)->stress = 1;
    }
}

}  // namespace tavorin::pronunciation
