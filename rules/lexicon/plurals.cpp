// Plural and third-person endings: "cats", "boxes", "cities", "John's".
#include "rules/lexicon/affixes.h"
#include "rules/lexicon/context_tests.h"
#include "rules/lexicon/steps.h"
#include "rules/shared/boundaries.h"

namespace tavorin::lexicon {
namespace {

using enum PhoneName;

// "es" after these is a syllable of its own: boxes, churches, wishes, classes, buzzes.
bool sibilant_cluster(Mark left, Mark right) {
    return inp.before(right, one_of("ch", "sh", "ss", "zz")) || inp.before(right, chars("xz")) ||
           (inp.before(right, lit("s")) && inp.count(left, right) >= 2);
}

// The stem of "roses", "houses" and "prizes" keeps its e; that of "buses" and "gases" does not.
bool e_of_stem(Mark left, Mark right) {
    if (inp.before(right, one_of("ch", "sh", "ss", "zz")) || inp.before(right, lit("x"))) return false;
    return restores_silent_e(left, right);
}

// Vowel letters in two groups or more: "potato", "hero"; not "toe".
bool several_syllables(Mark left, Mark right) {
    int groups = 0;
    bool in_vowels = false;
    for (const Char c : inp.between(left, right)) {
        const bool vowel = c.is(vowel_letter);
        if (vowel && !in_vowels) ++groups;
        in_vowels = vowel;
    }
    return groups >= 2;
}

}  // namespace

Rule plural_exception(Mark left, Mark right) {
    // Dallas, Thomas, Texas: a name of the lexicons, or a capitalised word in -as
    const bool name_in_as = name_capital(left) && inp.before(right, lit("as"));
    const bool exception = name_in_as || in_list(List::no_plural, left, right) ||
                           in_list(List::latin_es_plural, left, right) ||
                           look_up(Lexicon::pnames, left, right) || look_up(Lexicon::places, left, right);
    return exception;
}

void plural_ending(Mark left, Mark right, Mark end) {
    if (morph.count(left, right) == 1 && morph.spans(left, right, any_token<Morph>)) {
        morph.erase(left, end);
        morph.insert(left, right, MorphName::root);
    }
    morph.insert(right, end, MorphName::suf);
    analysis.stem_lookup_pending = true;
    // boxes, churches, judges, niches
    const bool own_syllable = (inp.spans(right, end, lit("es")) && !inp.before(right, lit("o"))) ||
                              inp.before(right, one_of("ch", "sh")) || inp.before(right, chars("sxz")) ||
                              inp.before(right, (one_of("ch", "sh") | chars("gcszx")) >> 'e');
    if (own_syllable)
        phone.insert(right, end, {X, z});
    else
        phone.insert(right, end, {z});  // voiceless after a voiceless sound: cats
    give_stress(right, end, "");
}

// hypotheses, prostheses, paralyses: a noun in -sis has its plural in -ses, said "seez". The stem is
// spelled as the singular, so that its sound and stress are those of "prosthesis", whose last vowel and s
// the ending takes over. No other English word ends in -eses or -yses; those in -ases, -oses and -ises
// are mostly plurals and verbs of another kind: "bases", "doses", "rises".
bool sis_plural(Mark left, Mark end, Mark& stem_end) {
    if (!inp.before(end, at(stem_end) >> "es") || !inp.before(stem_end, (lit("e") | lit("y")) >> 's'))
        return false;
    if (inp.count(left, stem_end) < 4 || in_list(List::not_suffix_es, left, end)) return false;
    inp.insert_before(stem_end, "is");
    if (morph.count(left, stem_end) == 1 && morph.spans(left, stem_end, any_token<Morph>)) {
        morph.erase(left, end);
        morph.insert(left, stem_end, MorphName::root);
    }
    morph.insert(stem_end, end, MorphName::suf);
    analysis.stem_lookup_pending = true;
    phone.insert(stem_end, end, {i, z});
    give_stress(stem_end, end, "2");
    return true;
}

Rule plural_analysis(Mark from, InOut<Mark> left, InOut<Mark> right, Mark to) {
    Frame frame{left, right};
    if (analysis.stem_found) return fail;
    const Mark orig = right;
    if (!inp.before(right, lit("s"))) return fail;
    // John's, the boss's: the apostrophe belongs to the ending.
    if (inp.before(right, lit("'s"))) {
        Mark stem;
        inp.before(right, at(stem) >> lit("'s"));
        if (stem == left) return fail;
        plural_ending(left, stem, orig);
        right = stem;
        return ok;
    }
    if (plural_exception(left, right)) return fail;
    if (Mark stem_end; sis_plural(left, right, stem_end)) {
        right = stem_end;
        return ok;
    }
    Mark before_s;
    inp.before(right, at(before_s) >> 's');
    if (inp.count(left, before_s) < 2) return fail;
    // benches, belches: a word that only looks like a prefix and its rest takes -es after its ch.
    if (Mark ch; !in_list(List::plural_s_after_i_u, from, to) && inp.before(before_s, at(ch) >> "che")) {
        const Mark stem_end = inp.after(inp.after(ch).right()).right();
        if (in_list(List::lex_prefix, from, stem_end) && !in_list(List::not_suffix_es, from, to)) {
            right = stem_end;
            plural_ending(left, right, orig);
            return ok;
        }
    }
    if (!in_list(List::plural_s_after_i_u, from, to)) {
        // Not an ending after s, u or i: glass, virus, analysis; but the u of -eau is silent: bureaus,
        // plateaus.
        // A stem that a lexicon knows takes it after u or i: "Hindus", "rabbis", "Israelis".
        if (inp.before(before_s, chars("sui")) && !inp.before(before_s, lit("eau")) &&
            (inp.before(before_s, lit("s")) || !find_root(lower_text(left, before_s))))
            return fail;
        // cities -> city, but movies and pies keep their ie.
        if (Mark ie; inp.before(before_s, at(ie) >> "ie") && ie != left &&
                     !in_list(List::no_ie_to_y, left, before_s) && !vowel_letter_tests(left, before_s) &&
                     !inp.before(ie, vowel_letter)) {
            inp.insert(ie, before_s, "y");
            before_s = inp.before(orig).left();
        }
        // boxes, churches: the e belongs to the ending; roses and houses keep it, and so does a stem that
        // only looks like a prefix and its rest: "besieges", "begrudges".
        if (Mark e; inp.before(before_s, at(e) >> 'e') && e != left && sibilant_cluster(left, e) &&
                    !in_list(List::not_suffix_es, from, to)) {
            if (!in_list(List::insert_e_after_stripping_es, left, e) &&
                !in_list(List::lex_prefix, left, before_s) &&
                (in_list(List::no_insert_e, left, e) || !e_of_stem(left, e)))
                before_s = e;
        }
        // potatoes, heroes: the e of a stem of two syllables or more belongs to the ending, and that of a
        // known stem without it: "goes"; toes keep it.
        if (Mark e; inp.before(before_s, at(e) >> 'e') && inp.before(e, lit("o")) &&
                    (several_syllables(left, e) ||
                     (!find_root(lower_text(left, before_s)) && look_up(Lexicon::english_words, left, e))) &&
                    !in_list(List::not_suffix_es, from, to))
            before_s = e;
    }
    right = before_s;
    plural_ending(left, right, orig);
    return ok;
}

}  // namespace tavorin::lexicon
