// A word as it is said alone: its phones from the lexicons or the letter-to-sound rules, its suffixes, its
// syllables and its stress.
#include <algorithm>
#include <array>
#include <utility>

#include "rules/lexicon/affixes.h"
#include "rules/lexicon/context_tests.h"
#include "rules/lexicon/lexicon.h"
#include "rules/pronunciation/pronunciation.h"
#include "rules/pronunciation/spelling.h"
#include "rules/shared/characters.h"

namespace tavorin::pronunciation {
namespace {

using enum PhoneName;

constexpr int syllabic_bit = 0x80;

Sounds sounds_of(const Reading& reading) {
    Sounds sounds;
    for (const char code : reading.text()) {
        const auto byte = static_cast<std::uint8_t>(code);
        sounds.push_back({static_cast<PhoneName>(byte & ~syllabic_bit), 0, (byte & syllabic_bit) != 0});
    }
    return sounds;
}

bool sibilant(PhoneName p) { return p == s || p == z || p == S || p == Z || p == C || p == J; }
bool voiceless(PhoneName name) {
    return name == p || name == t || name == k || name == f || name == T || name == s || name == S ||
           name == C;
}

std::string lower_letters(Mark left, Mark right) {
    std::string letters;
    for (const char c : text_between(left, right)) {
        if (c >= 'A' && c <= 'Z')
            letters += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || c == '\'')
            letters += c;
    }
    return letters;
}

// The x of ex- is k s under the stress, before a weak vowel: "exigency", "exodus"; and g z before the
// stress: "exact", "exist". The letter-to-sound rules give g z, as they know no stress.
void unvoice_stressed_ex(std::string_view letters, Sounds& sounds) {
    if (!letters.starts_with("ex") || sounds.size() < 4 || sounds[0].name != I || sounds[0].stress != 1 ||
        sounds[1].name != g || sounds[2].name != z)
        return;
    const auto next =
        std::find_if(sounds.begin() + 3, sounds.end(), [](const Sound& s) { return s.vowel(); });
    if (next == sounds.end() || next->stress != 0) return;
    sounds[0].name = E;
    sounds[1].name = k;
    sounds[2].name = s;
}

// re-, de- and pre- before a second prefix are a prefix of their own, with the vowel of "see", and the
// stem after them begins with a stop of its own: "redistribute", "reconfigure", "predetermined". Not where
// the rules stress the first syllable, as in "reconcile"; nor before the "pre" of "represent" and
// "reprehensible", nor in the old loans "recommend" and "reconciliation", whose re- means no "again".
void mark_prefix_before_prefix(std::string_view letters, Sounds& sounds) {
    const std::size_t length = letters.starts_with("pre")                               ? 3
                               : letters.starts_with("re") || letters.starts_with("de") ? 2
                                                                                        : 0;
    if (length == 0 || letters.size() < length + 6) return;
    const std::string_view rest = letters.substr(length);
    if (rest.starts_with("comm") || rest.starts_with("conc")) return;
    const bool second_prefix =
        (rest.starts_with("dis") || rest.starts_with("con") || rest.starts_with("com") ||
         rest.starts_with("de") || rest.starts_with("pro")) &&
        std::string_view("aeiouy").find(rest[rest.starts_with("de") ? 2 : 3]) == std::string_view::npos;
    // The prefix's sounds are its letters': r, d or p r, and a vowel.
    const std::size_t vowel = length - 1;
    if (!second_prefix || sounds.size() < length + 2 ||
        sounds[0].name != (length == 2 ? letters[0] == 'r' ? r : d : p) ||
        (length == 3 && sounds[1].name != r) || !sounds[vowel].vowel() || sounds[vowel].stress == 1 ||
        sounds[vowel + 1].vowel())
        return;
    sounds[vowel].name = i;
    sounds[vowel + 1].begins_stem = true;
    sounds[vowel + 1].letter = static_cast<int>(length);  // a lexicon's phones know no letters
}

Sounds sounded_out(std::string_view letters) {
    Sounds sounds = spell_out(letters);
    assign_stress(letters, sounds);
    unvoice_stressed_ex(letters, sounds);
    reduce_vowels(sounds, letters);
    make_syllabic_n(sounds);
    return sounds;
}

// The stress of a root that the rules misplace, from the stress lexicons: "develop" 010, "minister" 100.
// The homographs of multi_stress take theirs from the context: "a record", "to record".
// `root_right` ends the root's letters when a suffix follows them in the word: "inclined".
std::optional<std::string_view> listed_stress(std::string_view root, Word w, Mark root_right = {},
                                              Lexicon* source = nullptr) {
    const lexicon::ContextTests tests(w, root_right);
    for (const Lexicon stress_lexicon :
         {Lexicon::multi_stress, Lexicon::except_stress1, Lexicon::except_stress2}) {
        const auto entry = look_up(stress_lexicon, root);

        const auto reading = entry ? entry->reading(w, &tests) : std::nullopt;
        const auto pattern = reading ? (*reading)[Attribute::stress] : std::nullopt;
        if (!pattern) continue;
        if (source) *source = stress_lexicon;
        return pattern->text();
    }
    return std::nullopt;
}

// The noun of a verb with re-, de- or pre- takes the stress on its prefix, whose vowel stays long:
// "a recall", "a defect", "the prefix"; unlike the e of "rebel" or "record", which are no such pairs.
void lengthen_stressed_prefix(std::string_view root, Sounds& sounds) {
    const bool prefix =
        (root.starts_with("re") || root.starts_with("de") || root.starts_with("pre")) && root.size() > 4;
    const auto first = std::ranges::find_if(sounds, &Sound::vowel);
    if (prefix && first != sounds.end() && first->stress == 1 && (first->name == E || first->name == I))
        first->name = i;
}

// The letters sounded out, with a stress that an entry or the stress lexicons give, else the rules'.
Sounds sounded_out(std::string_view letters, std::optional<std::string_view> pattern) {
    if (!pattern) return sounded_out(letters);
    Sounds sounds = spell_out(letters);
    apply_stress_pattern(*pattern, sounds);
    unvoice_stressed_ex(letters, sounds);
    // The stressed prefix of a noun of two syllables has the vowel of "see": "a recall", "the
    // defects", "a prefix".
    const auto first = std::ranges::find_if(sounds, &Sound::vowel);
    const std::size_t prefix = letters.starts_with("pre")                               ? 3
                               : letters.starts_with("re") || letters.starts_with("de") ? 2
                                                                                        : 0;
    if (*pattern == "10" && prefix != 0 && first != sounds.end() && first->name == E &&
        first->letter == static_cast<int>(prefix) - 1 && lexicon::stem_onset_check(letters.substr(prefix)))
        first->name = i;
    reduce_vowels(sounds, letters);
    make_syllabic_n(sounds);
    return sounds;
}

// A root from its entry, or from its letters.
Sounds root_sounds(std::string_view root, const std::optional<Entry>& entry, Word w, Mark root_right = {}) {
    const lexicon::ContextTests tests(w);
    const auto reading = entry ? entry->reading(w, &tests) : std::nullopt;
    if (!reading || !reading->has_phones()) {
        if (const auto own = reading ? (*reading)[Attribute::stress] : std::nullopt)
            return sounded_out(root, own->text());
        Lexicon source{};
        auto pattern = listed_stress(root, w, root_right, &source);
        // The noun of such a pair keeps the full vowel that the verb stresses: "a console", "an upset";
        // but -ent and -ect weaken as in any noun: "a segment", "perfect".
        if (pattern && source == Lexicon::multi_stress && *pattern == "10" && !root.ends_with("ent") &&
            !root.ends_with("ect"))
            pattern = "12";
        Sounds sounds = sounded_out(root, pattern);
        if (pattern && source == Lexicon::multi_stress) lengthen_stressed_prefix(root, sounds);
        return sounds;
    }
    Sounds sounds = sounds_of(*reading);
    const auto pattern = (*reading)[Attribute::stress];
    apply_stress_pattern(pattern ? pattern->text() : "1", sounds);
    return sounds;
}

// A verb in -ment or -ate keeps the full vowel of its last syllable before -ed, -ing and -er, where the
// noun or adjective weakens it: "implemented", "documenting", "experimenter", "intimated", "approximating";
// but "an implement", "a document", "intimate". `sounds` end with those of the root.
void keep_verb_vowel(std::string_view root, bool verb_suffix, Sounds& sounds) {
    if (!verb_suffix) return;
    const std::size_t size = sounds.size();
    const auto weak = [&](std::size_t at) {
        return (sounds[at].name == x || sounds[at].name == I) && sounds[at].stress == 0;
    };
    // Not "fragmented" or "segmented", whose verbs stress the -ment.
    if (root.ends_with("ment") && std::ranges::count_if(sounds, &Sound::vowel) >= 3 && size >= 5 &&
        sounds[size - 4].name == m && weak(size - 3) && sounds[size - 2].name == n &&
        sounds[size - 1].name == t) {
        sounds[size - 3].name = E;
        sounds[size - 3].stress = 2;
    } else if (root.ends_with("ate") && size >= 4 && (weak(size - 2) || sounds[size - 2].name == e) &&
               sounds[size - 2].stress == 0 && sounds[size - 1].name == t) {
        sounds[size - 2].name = e;
        sounds[size - 2].stress = 2;
    }
}

// The stress of "primarily" and "necessarily" moves to the ending.
void stress_arily(std::string_view letters, Sounds& sounds) {
    if (!letters.ends_with("arily")) return;
    const auto ar = std::ranges::find_if(sounds.rbegin(), sounds.rend(), [](const Sound& s) {
        return s.name == E || s.name == A || s.name == x;
    });
    if (ar == sounds.rend()) return;
    for (Sound& sound : sounds)
        if (sound.stress == 1) sound.stress = 2;
    ar->name = E;
    ar->stress = 1;
}

// A root that no lexicon pronounced, from its letters, with a stress that a lexicon may give it.
Sounds analysed(std::string_view letters, Word w, Mark root_right = {}) {
    auto entry = lexicon::find_root(letters);
    // The American form of a British spelling, "armour", "favourite", sounded out if no lexicon has it.
    const std::string american = entry ? std::string(letters) : lexicon::american_spelling(letters);
    if (!entry) entry = lexicon::find_root(american);
    Sounds sounds = root_sounds(american, entry, w, root_right);
    stress_arily(american, sounds);
    return sounds;
}

// Consonants that may begin a syllable together, so that "astray" is a-stray and "atlas" at-las.
bool legal_onset(std::span<const Sound> cluster) {
    const auto is = [&](std::size_t k, std::initializer_list<PhoneName> names) {
        return std::ranges::find(names, cluster[k].name) != names.end();
    };
    switch (cluster.size()) {
        case 0: return true;
        case 1: return !is(0, {G});
        case 2:
            if (is(0, {s})) return is(1, {p, t, k, m, n, l, w, f});
            if (is(1, {r})) return is(0, {p, b, t, d, k, g, f, T, S, v});
            if (is(1, {l})) return is(0, {p, b, k, g, f, s});
            if (is(1, {w})) return is(0, {t, d, k, g, s, T});
            if (is(1, {y})) return is(0, {p, b, k, g, f, v, m, h});
            return false;
        case 3: return is(0, {s}) && is(1, {p, t, k}) && is(2, {r, l, w, y});
        default: return false;
    }
}

struct Span {
    std::size_t first, last;  // phones [first, last)
    int stress;
};

std::vector<Span> syllables_of(const Sounds& sounds) {
    std::vector<std::size_t> vowels;
    for (std::size_t k = 0; k < sounds.size(); ++k)
        if (sounds[k].vowel()) vowels.push_back(k);
    std::vector<Span> spans;
    std::size_t start = 0;
    for (std::size_t v = 0; v < vowels.size(); ++v) {
        std::size_t end = sounds.size();
        if (v + 1 < vowels.size()) {
            const std::size_t next = vowels[v + 1];
            end = next;
            while (end > vowels[v] + 1 && legal_onset(std::span(sounds).subspan(end - 1, next - end + 1)))
                --end;
        }
        spans.push_back({start, end, sounds[vowels[v]].stress});
        start = end;
    }
    if (spans.empty()) spans.push_back({0, sounds.size(), 0});
    return spans;
}

// Where the stem after a prefix begins among the word's letters: at its morph, or at the letter that its
// first sound comes from.
Mark stem_start(Mark left, Mark right, const Sound& first) {
    bool after_prefix = false;
    for (const Morph m : morph.between(left, right)) {
        if (m.is(MorphName::root) && after_prefix) return m.left();
        after_prefix = m.is(MorphName::pre);
    }
    int letter = 0;
    for (const Char c : inp.between(left, right))
        if (++letter == first.letter) return c.right();
    return {};
}

void put_in_chart(Mark left, Mark right, const Sounds& sounds) {
    std::vector<PhoneName> names;
    for (const Sound& sound : sounds) names.push_back(sound.name);
    phone.erase(left, right);
    // The stem after a prefix keeps its phones from its own first letter on, so that the rules of connected
    // speech see it begin: "co-tenant".
    const auto stem = std::ranges::find_if(sounds, &Sound::begins_stem);
    const Mark stem_left =
        stem == sounds.end() || stem == sounds.begin() ? Mark{} : stem_start(left, right, *stem);
    if (stem_left && stem_left != left && stem_left != right) {
        const auto split = names.begin() + (stem - sounds.begin());
        phone.insert(left, stem_left, std::span<const PhoneName>(names.begin(), split));
        phone.insert(stem_left, right, std::span<const PhoneName>(split, names.end()));
    } else {
        phone.insert(left, right, names);
    }
    std::vector<Mark> marks{left};
    std::size_t k = 0;
    for (const Phone p : phone.between(left, right)) {
        if (sounds[k].syllabic) p.set(PhoneClass::vow, Sonority::son);
        if (k > 0 && sounds[k - 1].name == glottal_stop) p.set(AfterGlot::yes);  // its onset is glottal
        marks.push_back(p.right());
        ++k;
    }
    for (const Span& span : syllables_of(sounds))
        syllable.insert(marks[span.first], marks[span.last], span.stress);
}

Sounds sounds_in_chart(Mark left, Mark right, bool given_stress) {
    Sounds sounds;
    for (const Phone p : phone.between(left, right))
        sounds.push_back({p.name(), 0, p.vowel() && p.is(n, m), given_stress ? std::max(0, p.stress()) : 0});
    return sounds;
}

// "I have to go": the accent rules have already given "have" its phones, h A f.
bool covered_by_phones(Mark left, Mark right) {
    Mark reached = left;
    for (const Phone p : phone.between(left, right)) {
        if (p.left() != reached) return false;
        reached = p.right();
    }
    return reached != left && reached == right;
}

// The word was cut into a prefix, a suffix or two roots.
bool cut_into_morphs(Mark left, Mark right) {
    int morphs = 0;
    for (const Morph m : morph.between(left, right)) {
        if (!m.is(MorphName::root)) return true;
        ++morphs;
    }
    return morphs > 1;
}

bool is_stressed_vowel(const Sound& s, int stress) { return s.vowel() && s.stress == stress; }

// A root of a noun, plural or not, and none that ends as an adjective or a verb does: "superstar",
// "subsystems", but "supernatural", "supersonic", "superconducting".
bool names_a_thing(std::string_view root, std::string_view suffix) {
    if (!suffix.empty() && suffix != "s" && suffix != "es") return false;
    // and none of the nouns whose ending draws the stress to itself: "superstition", "supervision"
    constexpr std::string_view endings[] = {"al",  "ic",   "ous",  "ive", "ent", "ant",  "ing",
                                            "ed",  "able", "ible", "ary", "ful", "less", "ish",
                                            "ate", "ize",  "ise",  "ify", "ion", "ity"};
    return std::ranges::none_of(endings, [&](std::string_view e) { return root.ends_with(e); });
}

// The prefixes whose stress a root may take over.
enum class OverPrefix { over_under, counter, super_sub };

// over- and under- before a root of one syllable take the word's stress and leave the root a secondary
// one: "overtime", "underpass", "overlooked", "undertaking"; so does counter- before a root of one or two,
// "counterpoint", "countermeasure", but not "counterproductive". The root keeps it in a simple past
// ("undertook", "overcame"), in a participle in -own or -awn ("overthrown", "overgrown", "overdrawn") and,
// after over- and under-, in the roots listed: "overseas", "overnight", "understand", "undergo"; a
// counter- keeps its stress before them: "counterpoint".
// super- and sub- take it before the root of a noun of any length, "supermarket", "superstructure",
// "subsystem"; the adjectives and verbs keep it on the root: "supernatural", "superconducting".
void stress_over_prefix(std::string_view root, std::string_view suffix, OverPrefix prefix, Sounds& sounds,
                        std::size_t root_begin, std::size_t root_end) {
    const std::ptrdiff_t longest_root = prefix == OverPrefix::over_under ? 1
                                        : prefix == OverPrefix::counter  ? 2
                                                                         : 8;
    const auto begin = sounds.begin() + static_cast<std::ptrdiff_t>(root_begin);
    const auto end = sounds.begin() + static_cast<std::ptrdiff_t>(root_end);
    const auto root_vowel =
        std::ranges::find_if(begin, end, [](const Sound& s) { return s.vowel() && s.stress == 1; });
    if (std::ranges::count_if(begin, end, &Sound::vowel) > longest_root || root_vowel == end) return;
    if (in_list(List::past_tense_verbs, root)) return;
    if (prefix == OverPrefix::over_under && in_list(List::stressed_after_over, root)) return;
    // The o of "grown" and "thrown", the aw of "drawn"; not the ow of "town" or "gown".
    const bool participle =
        (root.ends_with("own") && root_vowel->name == o) || (root.ends_with("awn") && root_vowel->name == c);
    if (participle) return;
    if (prefix == OverPrefix::super_sub && !names_a_thing(root, suffix)) return;
    const auto prefix_vowel = std::ranges::find_if(sounds.begin(), begin, &Sound::vowel);
    if (prefix_vowel == begin) return;
    prefix_vowel->stress = 1;
    root_vowel->stress = 2;
}

// Each morph with its phones, or with those of its letters; the suffixes voiced by what precedes them.
Sounds morph_by_morph(Mark left, Mark right, Word w) {
    Sounds sounds;
    std::size_t first_suffix = std::string::npos;
    std::vector<std::size_t> root_starts;
    std::vector<std::size_t> prefix_ends;
    std::string over_root;  // the root right after a first over- or under-, and its phones
    std::size_t over_root_begin = 0, over_root_end = 0;
    OverPrefix over_prefix = OverPrefix::over_under;
    Mark stem_right = right;
    std::string previous_letters;
    for (const Morph m : morph.between(left, right)) {
        const std::string letters = lower_letters(m.left(), m.right());
        if (m.is(MorphName::root) && prefix_ends.size() == 1 && root_starts.empty() &&
            inp.spans(left, m.left(), one_of("over", "under", "counter")))
            over_root = letters, over_root_begin = sounds.size(),
            over_prefix =
                inp.spans(left, m.left(), lit("counter")) ? OverPrefix::counter : OverPrefix::over_under;
        if (m.is(MorphName::root) && prefix_ends.size() == 1 && root_starts.empty() &&
            (previous_letters == "super" || previous_letters == "sub"))
            over_root = letters, over_root_begin = sounds.size(), over_prefix = OverPrefix::super_sub;
        if (m.is(MorphName::suf) && stem_right == right) stem_right = m.left();
        Sounds part = covered_by_phones(m.left(), m.right()) ? sounds_in_chart(m.left(), m.right(), true)
                      : m.is(MorphName::root)                ? analysed(letters, w, m.right())
                                                             : sounded_out(letters);
        if (m.is(MorphName::suf)) {
            if (first_suffix == std::string::npos) {
                first_suffix = sounds.size();
                keep_verb_vowel(previous_letters,
                                letters == "ed" || letters == "ing" || letters == "er" || letters == "ers",
                                sounds);
            }
            const PhoneName last = sounds.empty() ? x : sounds.back().name;
            // An s after a silent e is a syllable only after a sibilant: "roses", but "aches".
            if (part.size() == 2 && part[0].name == X && part[1].name == z && letters == "s" &&
                !sounds.empty() && !sibilant(last))
                part.erase(part.begin());
            if (!part.empty() && voiceless(last)) {
                if (part.front().name == z) part.front().name = s;  // cats
                if (part.front().name == d) part.front().name = t;  // stopped
            }
            // The -le of "sample" and "settle" loses its vowel before a vowel: sampling, settler.
            if (!part.empty() && part.front().vowel() && sounds.size() >= 3 && last == l &&
                sounds[sounds.size() - 2].name == x && sounds[sounds.size() - 2].stress == 0 &&
                !sounds[sounds.size() - 3].vowel() && previous_letters.size() >= 3 &&
                previous_letters.ends_with("le") &&
                std::string_view("aeiouy").find(previous_letters[previous_letters.size() - 3]) ==
                    std::string_view::npos)
                sounds.erase(sounds.end() - 2);
            // A suffix that takes the place of its root's last sounds: the t of "resident" and
            // "affluent" becomes the s of "residency" and "affluence", the -sis of "prosthesis" the -ses
            // of "prostheses".
            if ((letters == "cy" || letters == "ce") && previous_letters.ends_with("nt") &&
                sounds.size() >= 2 && last == t && sounds[sounds.size() - 2].name == n)
                sounds.pop_back();
            if (letters == "es" && previous_letters.ends_with("sis") && sounds.size() >= 3 && last == s &&
                sounds[sounds.size() - 2].vowel())
                sounds.erase(sounds.end() - 2, sounds.end());
            // The c of "critic" and "public" is soft before an i: criticize, criticism, publicity.
            if ((letters == "ize" || letters == "ise" || letters == "ism" || letters == "ist" ||
                 letters == "ity") &&
                previous_letters.ends_with("ic") && last == k)
                sounds.back().name = s;
            // An auxiliary written onto its host loses its vowel after a vowel, "they've", "who'll",
            // "we'd", and that of 'd after any sound but t, d and the voiceless ones: "it'd", "Mike'd",
            // but "Ann'd".
            if (part.size() == 2 && part[0].name == x && letters.starts_with('\'') && !sounds.empty() &&
                (phone_value(last).class_ == PhoneClass::vow ||
                 (letters == "'d" && last != t && last != d && !voiceless(last))))
                part.erase(part.begin());
            // younger, longest: the g comes back
            if (!part.empty() && last == G && (part.front().name == R || part.front().name == x) &&
                inp.spans(m.left(), m.right(), one_of("er", "est")))
                part.insert(part.begin(), {g, 0});
        } else if (m.is(MorphName::root)) {
            // A suffix before a further root ends the first part of a compound: the s of "salesperson".
            first_suffix = std::string::npos;
            stem_right = right;
            root_starts.push_back(sounds.size());
            if (!part.empty() && !prefix_ends.empty() && prefix_ends.back() == sounds.size())
                part.front().begins_stem = true;
        }
        sounds.insert(sounds.end(), part.begin(), part.end());
        if (!over_root.empty() && over_root_end == 0) over_root_end = sounds.size();
        previous_letters = letters;
        if (m.is(MorphName::pre)) prefix_ends.push_back(sounds.size());
    }
    // The second root of a compound yields its stress to the first: "blackboard".
    for (std::size_t r = 1; r < root_starts.size(); ++r) {
        const std::size_t end =
            r + 1 < root_starts.size() ? root_starts[r + 1] : std::min(first_suffix, sounds.size());
        for (std::size_t k = root_starts[r]; k < end; ++k)
            if (sounds[k].vowel() && sounds[k].stress == 1) sounds[k].stress = 2;
    }
    // A suffix that takes the stress: "Japanese", "readability".
    if (lexicon::analysis.suffix_stress_flag && first_suffix != std::string::npos &&
        std::any_of(sounds.begin() + static_cast<std::ptrdiff_t>(first_suffix), sounds.end(),
                    [](const Sound& s) { return is_stressed_vowel(s, 1); }))
        for (std::size_t k = 0; k < first_suffix; ++k)
            if (sounds[k].vowel() && sounds[k].stress == 1) sounds[k].stress = 2;
    // A prefix's stress gives way to a stress right after it: "rewrite", but "reappear".
    for (const std::size_t end : prefix_ends) {
        const auto last_vowel =
            std::find_if(sounds.rbegin() + static_cast<std::ptrdiff_t>(sounds.size() - end), sounds.rend(),
                         [](const Sound& s) { return s.vowel(); });
        const auto next_vowel = std::find_if(sounds.begin() + static_cast<std::ptrdiff_t>(end), sounds.end(),
                                             [](const Sound& s) { return s.vowel(); });
        if (last_vowel != sounds.rend() && next_vowel != sounds.end() && next_vowel->stress == 1)
            last_vowel->stress = 0;
    }
    if (!over_root.empty())
        stress_over_prefix(over_root, lower_letters(stem_right, right), over_prefix, sounds, over_root_begin,
                           over_root_end);
    // A whole word that the stress lexicons list keeps their stress however it was cut: "the overflow";
    // so do its inflected forms, "overflowing", "interviews".
    const auto vowels_before = [&](std::size_t end) {
        return std::ranges::count_if(sounds.begin(), sounds.begin() + static_cast<std::ptrdiff_t>(end),
                                     &Sound::vowel);
    };
    if (const auto pattern = listed_stress(lower_letters(left, right), w);
        pattern && std::cmp_equal(vowels_before(sounds.size()), pattern->size())) {
        apply_stress_pattern(*pattern, sounds);
    } else {
        // Only a stress that does not depend on the context: "invited" is no noun, as "an invite" is.
        // An agent noun in -er takes that of its listed root, though a prefix left the -er inside the last
        // root: "interviewer" is "inter" + "viewer", with the stress of "interview".
        const bool suffixed = stem_right != right && first_suffix != std::string::npos;
        const std::size_t stem_end = suffixed ? first_suffix : sounds.size();
        const std::string stem_letters = lower_letters(left, stem_right);
        Lexicon source{};
        auto stem_pattern = suffixed ? listed_stress(stem_letters, w, {}, &source) : std::nullopt;
        const bool agent = !stem_pattern && stem_letters.ends_with("er");
        if (agent)
            stem_pattern = listed_stress(std::string_view(stem_letters).substr(0, stem_letters.size() - 2), w,
                                         {}, &source);
        if (!stem_pattern || source == Lexicon::multi_stress ||
            !std::cmp_equal(vowels_before(stem_end), stem_pattern->size() + (agent ? 1 : 0)))
            return sounds;
        Sounds stem(sounds.begin(), sounds.begin() + static_cast<std::ptrdiff_t>(stem_end));
        apply_stress_pattern(*stem_pattern, stem);
        std::copy(stem.begin(), stem.end(), sounds.begin());
    }
    return sounds;
}

// The n of in-, en-, un- and con- before a k or g sound is n where the prefix is weak, "conglomerate",
// "engrossed", and before the qu of in-, "inquisition"; that of in- is ng under the word's stress,
// "INcrement", "INcubator", unless its rest is a word of its own: "income".
// `stem_letters` are the word's letters before its suffixes.
void assimilate_prefix_nasal(std::string_view letters, std::string_view stem_letters, Sounds& sounds) {
    const std::size_t length =
        letters.starts_with("con")                                                            ? 3
        : letters.starts_with("in") || letters.starts_with("en") || letters.starts_with("un") ? 2
                                                                                              : 0;
    if (length == 0 || letters.size() < length + 3) return;
    const char next = letters[length];
    if (next != 'c' && next != 'k' && next != 'g' && next != 'q') return;
    if (next == 'q' && length == 3) return;  // conquer
    const std::size_t nasal = length == 3 ? 2 : 1;
    if (sounds.size() <= nasal + 1 || !sounds[nasal - 1].vowel() || (length == 3 && sounds[0].name != k))
        return;
    Sound& n_sound = sounds[nasal];
    const PhoneName after = sounds[nasal + 1].name;
    if ((n_sound.name != n && n_sound.name != G) || (after != k && after != g)) return;
    if (sounds[nasal - 1].stress == 0 || next == 'q') {
        n_sound.name = n;
    } else if (sounds[nasal - 1].stress == 1 && length == 2 && next != 'q' &&
               !lexicon::find_root(stem_letters.substr(length))) {
        n_sound.name = G;  // but "income", whose rest is a word of its own
    }
}

}  // namespace

void pronounce_word(Mark left, Mark right) {
    Mark lookup_left = left, lookup_right = right;
    if (!origin.phones_given && !origin.user_dict_done && !covered_by_phones(left, right))
        lexicon::lexical_analysis(left, lookup_left, lookup_right, right);
    if (origin.phones_given && !phone.adjacent(left, right)) {
        // Phonetic input: the phones and their stress stand as given.
        std::vector<Mark> marks{left};
        for (const Phone p : phone.between(left, right)) marks.push_back(p.right());
        for (const Span& span : syllables_of(sounds_in_chart(left, right, true)))
            syllable.insert(marks[span.first], marks[span.last], span.stress);
    } else {
        Sounds sounds;
        if (cut_into_morphs(left, right)) {
            sounds = morph_by_morph(left, right, word.around(left));
            ensure_stressed_vowel(sounds);
        } else if (!phone.adjacent(left, right)) {
            sounds = sounds_in_chart(left, right, false);
            const std::string_view pattern = lexicon::analysis.word_stress_pattern;
            apply_stress_pattern(pattern.empty() ? "1" : pattern, sounds);
            if (std::ranges::none_of(sounds, &Sound::vowel)) ensure_stressed_vowel(sounds);
        } else {
            sounds = analysed(lower_letters(left, right), word.around(left));
            ensure_stressed_vowel(sounds);
        }
        mark_prefix_before_prefix(lower_letters(left, right), sounds);
        Mark stem_right = right;
        for (const Morph m : morph.between(left, right))
            if (m.is(MorphName::suf) && stem_right == right) stem_right = m.left();
        assimilate_prefix_nasal(lower_letters(left, right), lower_letters(left, stem_right), sounds);
        glottalise(sounds);
        put_in_chart(left, right, sounds);
    }
    origin.clear();
    lexicon::analysis.clear();
}

}  // namespace tavorin::pronunciation
