// The length a nucleus starts from, before the factors of its context.
#include "rules/shared/words.h"
#include "rules/timing/durations.h"

namespace tavorin::timing {
namespace {

using enum PhoneName;

// A nucleus that holds nothing the rules know.
constexpr double unknown_nucleus_ms = 120;

struct Base {
    PhoneSet first, second;  // a nucleus of one phone leaves `second` empty
    double ms;
};

constexpr Base single_vowels[] = {
    {{x, X, I, U}, {}, 70},
    {{E, H}, {}, 85},
    {{i, u}, {}, 100},
};
constexpr Base more_single_vowels[] = {
    {{e, o}, {}, 120},
};

// A vowel and the l after it in one syllable: "bottle", "pull", "fill", "fool", "pal", "doll", "goal",
// "call".
constexpr Base vowels_before_l[] = {
    {{x}, {l}, 125}, {{U}, {l}, 125}, {{I}, {l}, 130}, {{u}, {l}, 165},
    {{A}, {l}, 185}, {{a}, {l}, 190}, {{o}, {l}, 140}, {{c}, {l}, 180},
};

bool matches(const NucleusTiming& n, const Base& row) {
    return row.second.empty() ? n.is({row.first}) : n.is({row.first, row.second});
}

std::optional<double> from_table(const NucleusTiming& n, std::span<const Base> table) {
    for (const Base& row : table)
        if (matches(n, row)) return row.ms;
    return std::nullopt;
}

bool cut_at(Mark mark, StreamId s) { return boundary_at(mark, rightwards, s); }

bool plain_vowel(Phone p) { return p.vowel() && !p.is(AfterH::yes) && !p.is(AfterGlot::yes); }

double table_duration(const NucleusTiming& n) {
    const Phone first = n.first(), after = n.after;
    if (const auto ms = from_table(n, single_vowels)) return *ms;
    if (n.is({{R}})) return first.stress() == 0 ? 100 : 120;
    if (const auto ms = from_table(n, more_single_vowels)) return *ms;
    if (const auto ms = from_table(n, vowels_before_l)) return *ms;
    if (n.is({{e, i, R}, {l}})) return 195;
    const bool low_then_r = n.size() == 2 && first.low() && n.last().is(r);
    if (low_then_r && !cut_at(n.nucleus_right, syllable) && after.is(PhoneName::n)) return 180;  // "barn"
    if (low_then_r) return 140;
    if (n.size() == 1 && first.low() && !cut_at(n.nucleus_right, syllable) && after.nasal()) return 160;
    if (n.size() == 1 && first.low() && first.vowel()) return 130;
    if (n.size() == 2 && n.last().is(r)) return 160;
    if (n.is({{a}, {w, y}}) && after.is(PhoneName::n)) return 150;  // "town", "fine"
    const bool ends_in_glide = n.size() == 2 && n.last().glide();
    if (ends_in_glide && cut_at(n.nucleus_right, syllable) && plain_vowel(phone_from(n.nucleus_right)))
        return 200;  // "going", "lower"
    if (ends_in_glide && after.glide()) return 170;
    if (n.is({{a}, {w}})) return 140;
    if (n.size() == 2) return 130;
    if (n.size() == 3) return 210;
    if (first.is(PhoneName::n, m)) {
        if (!first.ends(word) && first.next().is(PhoneName::n)) return 40;
        return first.is(m) ? 120 : 80;
    }
    return unknown_nucleus_ms;
}

// The letters of the word, which are the surest key to a function word.
struct Letters {
    explicit Letters(const NucleusTiming& n) : text(n.w.text()) {}

    bool are(std::string_view word) const { return text == word; }
    bool begin(std::string_view start) const { return text.starts_with(start); }

    std::string text;
};

// The phones of the word are exactly these.
bool word_phones_are(const NucleusTiming& n, std::initializer_list<PhoneSet> names) {
    const PhoneSet* name = names.begin();
    for (const Phone p : phone.between(n.word_left, n.word_right)) {
        if (name == names.end() || !p.is(*name)) return false;
        ++name;
    }
    return name == names.end();
}

// The function words said with their own length. A row that needs more than the letters has its own line.
struct FunctionWord {
    std::string_view letters;
    bool whole_word;  // else the word begins with them
    double ms;
};
constexpr FunctionWord function_words[] = {
    {"that", false, 85}, {"but", false, 60}, {"have", true, 85},   {"he", true, 85},  {"we", true, 85},
    {"with", true, 55},  {"of", true, 70},   {"these", false, 85}, {"my", true, 110},
};
constexpr FunctionWord later_function_words[] = {
    {"at", false, 80}, {"from", false, 80},  {"can", false, 60},   {"been", false, 60},
    {"she", true, 90}, {"there", true, 120}, {"where", true, 120}, {"while", true, 140},
};

std::optional<double> listed(const Letters& letters, std::span<const FunctionWord> table) {
    for (const FunctionWord& row : table)
        if (row.whole_word ? letters.are(row.letters) : letters.begin(row.letters)) return row.ms;
    return std::nullopt;
}

std::optional<double> function_word_duration(const NucleusTiming& n) {
    const Letters letters(n);
    const bool ends_phrase = inton_phr.has(n.word_right) || cut_at(n.word_right, inton_phr);
    const Phone after_word = phone_from(n.word_right);
    if (word_phones_are(n, {{D}, {x, X}})) return 45;     // the
    if (word_phones_are(n, {{t}, {x, X}})) return 45;     // to
    if (letters.begin("it")) return 50;                   // it, its
    if (word_phones_are(n, {{D}, {o}, {z}})) return 100;  // those
    if (letters.are("a")) {
        if (!ends_phrase && (after_word.nasal() || after_word.is(l))) return 65;
        if (ends_phrase) return 50;
        return after_word.is(r) ? 75 : 50;
    }
    if (letters.begin("that")) return 85;
    if (letters.begin("as") || letters.begin("was"))
        return n.before && n.before.left() >= n.word_left ? 50 : 60;
    if (letters.begin("but")) return 60;
    if (const auto ms = listed(letters, function_words)) return *ms;
    if (letters.are("you")) return n.after.vowel() ? 90 : 70;
    if (letters.begin("their")) return ends_phrase ? 160 : 85;
    if (word_phones_are(n, {{R}})) return 60;  // are
    if (letters.begin("your") && n.size() == 1) return 90;
    if (letters.begin("would") && n.first().is(U)) return 40;
    if (const auto ms = listed(letters, later_function_words)) return *ms;
    return std::nullopt;
}

}  // namespace

void vowel_base_duration(NucleusTiming& n) { n.base_dur_slot = table_duration(n); }

void base_duration(NucleusTiming& n) {
    if (const auto ms = function_word_duration(n)) {
        n.base_dur_slot = *ms;
        return;
    }
    vowel_base_duration(n);
    const Phone first = n.first(), after = n.after;
    if (n.is({{A}}) && after.nasal()) return;  // "and" keeps its vowel
    if ((n.before.vowel() || n.before.is(y)) && n.is({{X, x}})) {
        n.base_dur_slot *= 0.9;
    } else if (n.begins({{a}, {y}}) || n.is({{a}, {w}})) {
        n.base_dur_slot *= 0.9;
    } else if (n.is({{i, u}}) && boundary_at(n.nucleus_right, rightwards, word) &&
               (after.vowel() || after.glide())) {
        n.base_dur_slot *= 0.9;
    } else if (first.tense()) {
        n.base_dur_slot *= n.size() == 1 ? 0.9 : 0.8;
    } else {
        n.base_dur_slot *= 0.8;
    }
}

}  // namespace tavorin::timing
