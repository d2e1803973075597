// Decides what a run of letters is: a word, an abbreviation, an acronym, or letters to be spelled.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "rules/shared/words.h"
#include "rules/textnorm/number_words.h"
#include "rules/textnorm/recognisers.h"

namespace tavorin::textnorm {
namespace {

// word(s) is read as words.
void strip_inner_marks(InOut<Mark> to) {
    Mark ending, closer, end;
    if (!inp.after(to, '(' >> at(ending) >> one_of("s", "es", "S") >> at(closer) >> ')' >> at(end) >>
                           check(punct_test)))
        return;
    delete_inp_span(closer, end);
    delete_inp_span(to, ending);
    to = end;
}

// dogs' and 'quoted': the apostrophe is no part of the word.
void final_apostrophe_rule(Mark from, InOut<Mark> to) {
    if (!punct_test(to)) return;
    for (Char last = inp.before(to); last.is(apostrophe) && last.left() > from; last = last.prev()) {
        last.set(CharacterType::undefined);
        to = last.left();
    }
}

// The full stop after an abbreviation stays only where it also ends the sentence.
Rule abbrev_period_rule(Mark from, InOut<Mark> to, Mark limit) {
    Mark after_stop;
    if (!inp.after(to, '.' >> at(after_stop))) return fail;
    const bool part_of_longer_form =
        stretch.abbrev_context_flag == AbbreviationContext::sentence_may_end &&
        char_count.count(char_count.snap_left(from), char_count.snap_right(to)) != 1;
    if (inp.after(after_stop, "..") || part_of_longer_form || sentence_initial_test(to)) return ok;

    // Jr.'s
    if (limit || gate(apostrophe_s_test, after_stop, limit)) {
        delete_inp_span(to, after_stop);
        to = limit;
    } else {
        to = after_stop;
    }
    return ok;
}

// F.B.I., J.R.R.: single letters, each with its full stop, are said as one word. A name and its extension
// (x.y) has no stop at its end.
Rule dotted_initials(Mark from, Mark to, Mark with_stop) {
    if (to == with_stop) return fail;
    const std::string letters = text_between(from, to);
    for (std::size_t i = 1; i < letters.size(); i += 2)
        if (letters[i] != '.' || i + 1 == letters.size()) return fail;
    return spell_initialism(from, to, to);
}

// A refused translation puts the run's characters back; its end is found again by their count.
Mark run_end(Mark from, int letters, Mark end) {
    const Mark found = inp_pointer_step(from, letters);
    return found ? found : end;
}

// The host's dictionary and the abbreviations see the run as it is written, full stops and all: U.S.A.
Rule letter_word_step(Mark from, InOut<Mark> to, Out<Mark> limit) {
    Frame frame{to, limit};
    inp_span_scan(from, to, stretch.run_length);
    if (walk.delayed_effect || switches.word_rules_off) return fail;

    Mark with_stop;
    inp.after(to, many('.' >> run_of(letter)) >> at(to) >> maybe('.') >> at(with_stop));
    if (gate(apostrophe_s_rules, from, to, limit)) {
        letcase_rules(to, limit);
        if (inp.before(to).is('.')) to = inp.before(to).left();
    }
    if (!punct_test(with_stop)) return fail;

    // A refused translation puts the characters back but not the marks between them ("T.av", "etc."): both
    // ends are found again by their counts.
    int letters = 0, letters_with_stop = 0;
    inp_span_scan(from, to, letters);
    inp_span_scan(from, with_stop, letters_with_stop);
    if (!user_dict_run_rule(from, to)) {
        const bool refused = origin.user_dict_rejected;
        if (refused) {
            to = run_end(from, letters, to);
            with_stop = run_end(from, letters_with_stop, with_stop);
        }
        origin.user_dict_rejected = false;
        if (to != with_stop && user_dict_run_rule(from, with_stop)) {
            to = with_stop;
        } else {
            if (origin.user_dict_rejected) to = run_end(from, letters, to);
            origin.user_dict_rejected = origin.user_dict_rejected || refused;
            if (!gate(abbreviations, from, to) && !dotted_initials(from, to, with_stop)) return fail;
        }
    }
    abbrev_period_rule(from, to, limit);
    stretch.last_letter_run = LetterRun::word;
    return ok;
}

// CPU, CPUs, the FBI's; `possessive_end` is the end of an 's that the run's end leaves out.
Rule acronym_step(Mark from, Mark to, Mark possessive_end) {
    if (switches.acronyms_off || !inp.spans(from, to, capital >> some(capital) >> maybe('s'))) return fail;
    if (!gate(acronyms, from, to)) return fail;
    stretch.last_letter_run = LetterRun::acronym;
    const bool plural = inp.before(to).is(lower_case);
    const Mark letters_end = plural ? inp.before(to).left() : to;
    if (spell_initialism(from, letters_end, plural ? to : std::max(to, possessive_end))) return ok;
    // Spelled letter by letter, the plural ending stays on the last letter's name: "you's", not "yous"
    if (plural) inp.insert(letters_end, to, "'s");
    end_recogniser_spelled(from, letters_end);
    return ok;
}

// drive C:
bool disk_word_before(Mark from) { return word.before(word.snap_left(from)).in(List::eng_disk_words); }

// Words that never follow the article: "A and B", "type A or B".
bool follows_no_article(Mark from, Mark to) {
    constexpr std::string_view words[] = {"and", "or", "nor",  "but",  "is",  "was",  "are",   "were",  "to",
                                          "of",  "in", "on",   "at",   "for", "from", "with",  "by",    "the",
                                          "an",  "as", "than", "then", "if",  "plus", "minus", "versus"};
    std::string next = text_between(from, to);
    for (char& c : next) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::ranges::find(words, next) != std::ranges::end(words);
}

// A capital A is the article where a sentence begins with it, or a title or a text in capitals has it
// between words: "A dog barked", "Gone With A Wind", "THIS IS A TEST". Elsewhere it is the letter: "Plan A
// failed", "an A in French", "vitamin A", "GOT AN A".
bool capital_article(Mark from, Mark to) {
    Mark next, next_end;
    if (!inp.after(to, blank >> at(next) >> run_of(letter) >> at(next_end)) ||
        follows_no_article(next, next_end))
        return false;
    const Word before = word.before(word.snap_left(from));
    if (!before || at_phrase_start(from) || inp.before(from).is(opening_mark)) return true;
    if (before.spelled("a", "an", "the") || !inp.after(next).is(capital)) return false;
    return capitalised_word(before.left()) ||
           inp.spans(before.left(), before.right(), capital >> some(capital));
}

Rule single_letter_step(Mark from, InOut<Mark> to) {
    if (!inp.spans(from, to, any_char)) return fail;
    // "I" and "a" are words, but "A." is an initial and "(a)" a label.
    if (switches.spell_mode == SpellMode::off && inp.after(from, 'i' | 'a' >> no(chars(".:)"))) &&
        (!inp.after(from).is(as_test('a') & capital) || capital_article(from, to)))
        return ok;

    stretch.last_letter_run = LetterRun::single_letter;
    const bool small = inp.after(from).is(lower_case);
    end_recogniser(from, to);
    // a.txt, x.org, yat2m.c: a name and its extension, not an initial such as the J of J.R.R.
    if (inp.after(to, '.' >> letter >> letter) || (small && inp.after(to, '.' >> letter))) return ok;
    if (!abbrev_period_rule(from, to, {}) && disk_word_before(from)) inp.after(to, ':' >> at(to));
    return ok;
}

bool has_vowel(Mark from, Mark to) {
    for (const Char c : inp.between(from, to))
        if (c.is(vowel_letter, LetterType::glid)) return true;
    return false;
}

// A run of small letters that no English word could be is spelled.
bool spelled_small_run(Mark from, Mark to) { return !has_vowel(from, to) || small_initialism_test(from, to); }

// cds, dvds: the small s after a run that would be spelled is its plural ending. Runs whose s is a letter of
// their own (gps, dns) are listed.
bool small_plural_of_spelled(Mark from, Mark to) {
    const Char last = inp.before(to);
    if (!last.is('s') || !last.is(lower_case) || in_list(List::eng_acros, from, to)) return false;
    const Mark stem_end = last.left();
    const std::string stem = text_between(from, stem_end);
    return stem.size() >= 2 && stem.back() != 's' && !in_list(List::eng_word_acronyms, from, stem_end) &&
           spelled_small_run(from, stem_end);
}

}  // namespace

Rule letter_run_recogniser(Mark from, Out<Mark> to) {
    if (!inp.after(from, run_of(letter) >> at(to))) return fail;
    stretch.token_kind = TokenKind::letters;
    strip_inner_marks(to);
    final_apostrophe_rule(from, to);

    Mark limit;  // the end of a possessive 's, while the rules look at the word without it
    // base64, python3, glib2: a word with a number glued to it; abc12 and x86 are spelled
    constexpr int shortest_word_before_digits = 4;
    if (inp.after(to).is(digit) &&
        !inp.spans(from, to, times(0, shortest_word_before_digits - 1, any_char)) &&
        !inp.spans(from, to, some(letter & !apostrophe) >> apostrophe >> many(letter)) &&
        sounds_english(from, to)) {
        ensure_boundary(to);
        if (inp.before(to).is(blank)) to = inp.before(to).left();
    }
    if (!punct_test(to)) {
        end_recogniser_spelled(from, to);  // abc12
    } else if (!letter_word_step(from, to, limit)) {
        if (origin.user_dict_rejected) to = run_end(from, stretch.run_length, to);
        letcase_rules(from, to);
        gate(apostrophe_s_rules, from, to, limit);
        const bool settled =
            acronym_step(from, to, limit) || joined_letter_run(from, to) || single_letter_step(from, to);
        // /etc, /usr: a name of three letters in a path that no English word could be is spelled. Longer
        // names and doubled letters, whose endings the clusters know less well (shells, sbin, add), are read.
        const std::string name = text_between(from, to);
        const bool after_slash = prev_word_is(from, {"slash"});
        const bool odd_name_in_path =
            after_slash && name.size() == 3 && name[1] != name[2] && !sounds_english(from, to);
        // The names in a path have their own rule.
        const bool small_initialism =
            !after_slash && !inp.after(to).is('/') && small_initialism_test(from, to);
        // hmm, psst, nth: the words that the list reads in capitals are words in small letters too.
        const bool listed_word = in_list(List::eng_word_acronyms, from, to);
        if (!settled && !listed_word && (!has_vowel(from, to) || odd_name_in_path || small_initialism)) {
            const Mark letters_end =
                !after_slash && small_plural_of_spelled(from, to) ? inp.before(to).left() : to;
            if (!spell_initialism(from, letters_end, std::max(to, limit))) end_recogniser_spelled(from, to);
        }
        gate(accented_letters, from, to);
    }
    if (limit > to) to = limit;
    return ok;
}

}  // namespace tavorin::textnorm
