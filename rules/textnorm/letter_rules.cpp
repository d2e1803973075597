// Runs of letters: acronyms spelled or read as words, letters said as one word, possessives, joined prefixes,
// accented letters.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "rules/shared/phonetic_input.h"
#include "rules/textnorm/recognisers.h"

namespace tavorin::textnorm {
namespace {

// Every cluster of consonant letters that begins two or more words of our lexicons or of the 20,000
// commonest words of English, and those of the Greek loans gnome, pterodactyl and mnemonic: "STOP",
// "SCHOOL", "RHYME". Any single consonant does. Sorted, for the search.
constexpr std::string_view english_onsets[] = {
    "bl",  "br",  "ch", "chl", "chr",  "cl",   "cr",  "cz",  "dh",  "dr", "dw",  "fl", "fr", "gh", "gl",
    "gn",  "gr",  "kh", "kl",  "kn",   "kr",   "mcc", "mck", "mn",  "ph", "phr", "pl", "pn", "pr", "ps",
    "pt",  "rh",  "sc", "sch", "schn", "schw", "scr", "sh",  "shr", "sk", "sl",  "sm", "sn", "sp", "sph",
    "spl", "spr", "sq", "st",  "str",  "sw",   "th",  "thr", "tr",  "ts", "tw",  "wh", "wr", "zh",
};

// Every cluster of consonant letters that ends a word of our lexicons or of the 20,000 commonest words of
// English, the initialisms among them left out: "WORLD", "NIGHT", "HEALTH", "TEXTS". Sorted, for the search.
constexpr std::string_view english_codas[] = {
    "bb",   "bbs",  "bs",   "bt",   "bts",  "ch",  "chs",  "cht",  "ck",   "cks",  "cs",   "ct",    "cts",
    "dd",   "dds",  "dh",   "dhg",  "dn",   "ds",  "dst",  "dt",   "dth",  "dths", "dz",   "ff",    "ffs",
    "fs",   "ft",   "fth",  "fths", "fts",  "gg",  "ggs",  "gh",   "ghs",  "ght",  "ghth", "ghts",  "gm",
    "gms",  "gn",   "gns",  "gs",   "hm",   "hn",  "hns",  "kh",   "khs",  "ks",   "lb",   "lbs",   "ld",
    "lds",  "ldt",  "lf",   "lff",  "lfth", "lk",  "lks",  "ll",   "lls",  "lm",   "lms",  "ln",    "lp",
    "lph",  "lps",  "ls",   "lsh",  "lst",  "lt",  "lth",  "lts",  "ltz",  "mb",   "mblr", "mbs",   "mh",
    "ml",   "mm",   "mn",   "mns",  "mp",   "mph", "mphs", "mps",  "mpt",  "mpts", "ms",   "nc",    "nch",
    "ncs",  "nct",  "ncts", "nd",   "nds",  "ndt", "ng",   "ngh",  "ngs",  "ngst", "ngth", "ngths", "nk",
    "nks",  "nn",   "nns",  "ns",   "nsk",  "nst", "nt",   "nth",  "nths", "nts",  "nx",   "nz",    "pf",
    "ph",   "phs",  "pp",   "pps",  "ps",   "pt",  "pth",  "pths", "pts",  "rb",   "rbnb", "rbs",   "rc",
    "rch",  "rchs", "rck",  "rcs",  "rd",   "rds", "rf",   "rg",   "rgh",  "rk",   "rks",  "rl",    "rld",
    "rlds", "rls",  "rm",   "rms",  "rmth", "rn",  "rns",  "rnst", "rnt",  "rp",   "rps",  "rpt",   "rpts",
    "rr",   "rs",   "rsh",  "rst",  "rsts", "rt",  "rth",  "rths", "rts",  "rtz",  "rx",   "rz",    "sc",
    "sch",  "scs",  "sh",   "sk",   "sks",  "sm",  "sms",  "sp",   "sql",  "ss",   "st",   "sts",   "szt",
    "tch",  "th",   "thm",  "thms", "ths",  "ts",  "tt",   "tts",  "tz",   "wd",   "wds",  "wk",    "wks",
    "wl",   "wls",  "wn",   "wns",  "ws",   "wth", "wths", "xt",   "xth",  "xts",  "zz",
};

// Letter pairs that no English word has: "AAA", "WWF".
constexpr std::array<std::string_view, 10> foreign_pairs = {"aa", "ii", "uu", "hh", "jj",
                                                            "kk", "qq", "vv", "ww", "xx"};

bool is_consonant(Char c) { return c.is(LetterType::con); }

std::string consonants_from(Mark from, Mark to) {
    std::string cluster;
    for (const Char c : inp.between(from, to)) {
        if (!is_consonant(c)) break;
        cluster += c.character();
    }
    return cluster;
}

std::string consonants_before(Mark from, Mark to) {
    std::string cluster;
    for (const Char c : inp.backwards(from, to)) {
        if (!is_consonant(c)) break;
        cluster.insert(cluster.begin(), c.character());
    }
    return cluster;
}

bool acronym_onset_test(Mark from, Mark to) {
    const std::string cluster = consonants_from(from, to);
    return cluster.size() <= 1 || std::ranges::binary_search(english_onsets, cluster);
}

bool acronym_coda_test(Mark from, Mark to) {
    const std::string cluster = consonants_before(from, to);
    return cluster.size() <= 1 || std::ranges::binary_search(english_codas, cluster);
}

struct Join {
    std::string_view prefix;
    std::initializer_list<std::string_view> continuations;
};
// e-mail reads as one word; other hyphens between letters part two words.
const Join joined_prefixes[] = {
    {"e", {"mail", "book", "commerce", "reader", "learning", "sign", "zine", "ticket"}},
    {"co", {"op", "opt", "ordinat", "worker", "author", "pilot"}},
    {"re", {"enter", "elect", "educat", "examin"}},
};

struct Fold {
    std::string_view from, to;
};
// café, naïve, Straße
constexpr Fold folds[] = {
    {"\xE0\xE1\xE2\xE3\xE4\xE5", "a"},
    {"\xE7", "c"},
    {"\xE8\xE9\xEA\xEB", "e"},
    {"\xEC\xED\xEE\xEF", "i"},
    {"\xF1", "n"},
    {"\xF2\xF3\xF4\xF5\xF6\xF8", "o"},
    {"\xF9\xFA\xFB\xFC", "u"},
    {"\xFD\xFF", "y"},
    {"\xE6", "ae"},
    {"\x9C", "oe"},
    {"\xDF", "ss"},
    {"\x9A", "s"},
    {"\x9E", "z"},
    {"\xF0", "d"},
    {"\xFE", "th"},
};

// Long runs are words; shorter ones need English clusters at both ends and no foreign pair.
bool sounds_english(Mark from, Mark to, int length) {
    if (length >= 7) return true;
    const std::string letters = text_between(from, to);
    for (const std::string_view pair : foreign_pairs)
        if (letters.find(pair) != std::string::npos) return false;
    return acronym_onset_test(from, to) && acronym_coda_test(from, to);
}

// A set of the letters a to z, one bit each.
constexpr std::uint32_t letter_set(std::string_view letters) {
    std::uint32_t set = 0;
    for (const char c : letters) set |= 1U << (c - 'a');
    return set;
}
constexpr bool in_set(std::uint32_t set, char c) { return c >= 'a' && c <= 'z' && (set >> (c - 'a') & 1); }
constexpr std::uint32_t small_consonants = letter_set("bcdfghjklmnpqrstvwxz");

// Pairs of consonant letters that begin no English word: the "dn" of "dna", the "fb" of "fbi". A stop or f
// or v before a stop, a fricative or a nasal, and m, n, l or r before any consonant but h and w. The pairs
// of Greek and other loans that English keeps are allowed: psalm, pterodactyl, pneumonia, gnome, knee,
// czar, tsar, llama, mnemonic; and the Mc of McCoy.
bool impossible_onset(char first, char second) {
    constexpr std::string_view kept = "psptpngnknczlltstzmnmc";
    for (std::size_t i = 0; i < kept.size(); i += 2)
        if (kept[i] == first && kept[i + 1] == second) return false;
    constexpr std::uint32_t obstruents = letter_set("bcdfgkptv"),
                            before_obstruents = letter_set("bcdfgkmnpqstvxz"), sonorants = letter_set("lmnr"),
                            before_sonorants = small_consonants & ~letter_set("hw");
    if (in_set(obstruents, first)) return in_set(before_obstruents, second);
    return in_set(sonorants, first) && in_set(before_sonorants, second);
}

// What may stand before a final b, c, d, g, l, m, n, p, r or v (the first letter of each row): "bulb",
// "curb", "zinc", "field", "berg", "film", "hymn", "kiln", "lamp". Any consonant may stand before the others
// (-s, -t, -ch, -x...), and h and w, which spell vowels there, and the letter itself before any: "crowd",
// "john", "owl", "purr", "egg".
constexpr char codas[][6] = {"bmlr", "cnrls", "dlnr", "gnr", "lr", "mlrs", "nrmgl", "pmlrs", "r", "v"};

bool impossible_coda(char before, char last) {
    if (before == last || before == 'h' || before == 'w') return false;
    for (const char* coda : codas)
        if (coda[0] == last) return std::string_view(coda + 1).find(before) == std::string_view::npos;
    return false;
}

// The names of the letters a to z in the symbols of phonetic input, one after another; * stands for the
// letter's stress.
constexpr char letter_names[] =
    "*e b*i s*i d*i *i *Ef J*i *eC *Y J*e k*e *El *Em *En *o p*i ky*u *ar *Es t*i y*u v*i d*H.b0xl.y0u *Eks "
    "w*Y z*i";

std::string_view letter_name(char letter) {
    const std::string_view names = letter_names;
    std::size_t start = 0;
    for (char c = 'a'; c < letter; ++c) start = names.find(' ', start) + 1;
    return names.substr(start, names.find(' ', start) - start);
}

// CPUs, the FBI's: the ending sounds as it does after the last letter's name.
std::string_view ending_after(char last_letter) {
    if (std::string_view("sxh").find(last_letter) != std::string_view::npos) return ".0Iz";
    return last_letter == 'f' ? "s" : "z";
}

}  // namespace

bool small_initialism_test(Mark from, Mark to) {
    constexpr std::size_t longest = 5;
    const std::string letters = text_between(from, to);
    const std::size_t n = letters.size();
    if (n < 3 || n > longest || !inp.spans(from, to, some(lower_case))) return false;
    const auto consonant = [](char c) { return in_set(small_consonants, c); };
    if (consonant(letters[0]) && consonant(letters[1]) && impossible_onset(letters[0], letters[1]))
        return true;
    return consonant(letters[n - 2]) && consonant(letters[n - 1]) &&
           impossible_coda(letters[n - 2], letters[n - 1]);
}

Rule acronyms(Mark from, Mark to) {
    const bool plural = inp.before(to).is('s') && inp.before(to).is(lower_case);
    if (plural) to = inp.before(to).left();  // CPUs
    if (in_list(List::eng_word_acronyms, from, to)) return fail;
    if (in_list(List::eng_acros, from, to)) return ok;
    bool all_consonants = true, all_vowels = true;
    int length = 0;
    for (const Char c : inp.between(from, to)) {
        all_consonants = all_consonants && c.is(LetterType::con);
        all_vowels = all_vowels && c.is(LetterType::vow);
        ++length;
    }
    if (all_consonants || all_vowels) return ok;
    // SE, CI: two capitals are letters; the words among them are listed (GO, IT)
    if (length == 2) return ok;
    // CIDs, URIs: a short run of capitals with a small plural ending is written as an acronym, however it
    // could be said. Words that are read so are listed.
    constexpr int longest_plural_acronym = 5;
    if (plural && length <= longest_plural_acronym) return ok;
    return sounds_english(from, to, length) ? fail : ok;
}

bool sounds_english(Mark from, Mark to) {
    int length = 0;
    bool vowel = false, consonant = false;
    for (const Char c : inp.between(from, to)) {
        vowel = vowel || c.is(LetterType::vow);
        consonant = consonant || c.is(LetterType::con);
        ++length;
    }
    return vowel && consonant && sounds_english(from, to, length);
}

Rule apostrophe_s_rules(Mark start, InOut<Mark> end, Out<Mark> suffix_end) {
    Frame frame{end, suffix_end};
    const Char last = inp.before(end), mark = last.prev();
    if (!last.is('s', 'S') || !mark.is(apostrophe) || mark.left() <= start) return fail;
    suffix_end = end;
    end = mark.left();
    return ok;
}

Rule apostrophe_s_test(Mark position, Out<Mark> after) {
    Frame frame{after};
    Mark end;
    if (!inp.after(position, apostrophe >> chars("sS") >> at(end)) || !punct_test(end)) return fail;
    after = end;
    return ok;
}

Rule joined_letter_run(Mark from, InOut<Mark> to) {
    Frame frame{to};
    Mark second, second_end;
    if (!inp.after(to, '-' >> at(second) >> run_of(letter & !apostrophe) >> at(second_end)) ||
        !punct_test(second_end))
        return fail;
    // a-ha, a-okay: the hyphen becomes part of the word
    if (text_is(from, to, "a") && !inp.before(from).is('-') &&
        inp.spans(second, second_end, some(lower_case))) {
        inp.after(to).set(CharacterType::letter);
        to = second_end;
        return ok;
    }
    const std::string rest = text_between(second, second_end);
    for (const Join& join : joined_prefixes) {
        if (!text_is(from, to, join.prefix)) continue;
        for (const std::string_view continuation : join.continuations) {
            if (!rest.starts_with(continuation)) continue;
            delete_inp_span(to, second);
            letcase_rules(second, second_end);
            to = second_end;
            return ok;
        }
    }
    return fail;
}

Rule accented_letters(Mark from, Mark to) {
    for (const Char c : inp.between(from, to)) {
        for (const Fold& fold : folds) {
            if (fold.from.find(c.character()) == std::string_view::npos) continue;
            const bool upper = c.is(capital);
            const Mark left = c.left();
            inp.insert(left, c.right(), fold.to);
            if (upper) inp.after(left).set(Letcase::upper);
            break;
        }
    }
    return ok;
}

Rule spell_initialism(Mark from, Mark letters_end, Mark end) {
    if (switches.spell_mode != SpellMode::off || modes.rule_mode != rule_mode_default || !punct_test(end))
        return fail;
    std::string letters = text_between(from, letters_end);
    std::erase(letters, '.');  // F.B.I.
    if (letters.size() < 2) return fail;

    std::string text(phonetic_input_marker);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        char& letter = letters[i];
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
        if (letter < 'a' || letter > 'z') return fail;
        if (i > 0) text += phonetic_separator;
        for (const char symbol : letter_name(letter))
            text += symbol != '*' ? symbol : i + 1 == letters.size() ? '1' : '2';
    }
    if (end != letters_end) text += ending_after(letters.back());
    text += phonetic_closer;

    inp.insert(from, end, text);
    if (Mark closed = end; !phonetic_input(from, closed, false)) return fail;
    stretch.token_kind = TokenKind::spelled;
    return ok;
}

}  // namespace tavorin::textnorm
