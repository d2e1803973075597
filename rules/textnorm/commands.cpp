// The annotation reader: it finds a command, claims its characters so that they make no word, and carries
// it out. A command whose letters match but whose rest does not fit is spelled, so that it is heard.
#include "rules/textnorm/commands.h"

#include <algorithm>

#include "rules/shared/state.h"
#include "runtime/logical_files.h"

namespace tavorin::textnorm {
namespace {

constexpr char off_selector = '0', on_selector = '1';
constexpr int number_cap = 100;
constexpr int largest_number = 32767;

// The rest of the command from `at` is exactly this text.
bool rest_is(Mark at, Mark end, std::string_view text) { return inp.spans(at, end, lit(text)); }

// Nothing but digits from `at` to `end`.
bool digits_to(Mark at, Mark end) { return inp.spans(at, end, some(digit)); }

// A selector that runs to the end: 0 or 1, or nothing.
std::optional<bool> selector(Mark at, Mark end) {
    if (rest_is(at, end, {&on_selector, 1})) return true;
    if (rest_is(at, end, {&off_selector, 1})) return false;
    return std::nullopt;
}

void spell(Mark from, Mark end) { end_recogniser_spelled(from, end); }

// The end of the command's text, from the mark on.
Mark command_text_end(Mark from) {
    Mark end = from;
    while (!command_end_test(end)) end = inp.after(end).right();
    return end;
}

// "`ra": spell letters and digits; "`rc": every character; "`rw": letters by their spelling words; "`rna",
// "`rnc" or "`rnw": stop spelling. "`rny", "`ry": years as numbers, or as years. "`rsasis1": words as they
// are written, with no abbreviations and no user dictionary; "`rsword1": capitals as words, never as
// acronyms; "`rsnext": the next word as it is written.
Rule command_switches(Mark from, Mark cmd, Out<Mark> end) {
    Frame frame{end};
    if (!inp.after(cmd).is('r')) return fail;
    const Mark d = inp.after(cmd).right();
    Mark e;
    if (!inp.after(d, run_of(letter) >> maybe(digit) >> at(e)) || !command_end_test(e)) {
        if (!spell_to_separator_spelled(from, end)) {
            end = command_text_end(d);
            spell(from, end);
        }
        return ok;
    }
    end = e;
    const std::string form = text_between(d, e);
    SpellMode& spelling = switches.spell_mode;
    if (form == "a")
        spelling = SpellMode::alphanumeric;
    else if (form == "c")
        spelling = SpellMode::all_characters;
    else if (form == "w")
        spelling = SpellMode::alphabet_words;
    else if (form == "na" || form == "nc" || form == "nw")
        spelling == SpellMode::off ? spell(from, e) : void(spelling = SpellMode::off);
    else if (form == "ny")
        switches.year_mode = false;
    else if (form == "y")
        switches.year_mode = true;
    else if (form == "sasis0" || form == "sasis1")
        switches.word_rules_off = form.back() == on_selector;
    else if (form == "sword0" || form == "sword1")
        switches.acronyms_off = form.back() == on_selector;
    else if (form == "snext")
        walk.delayed_request = true;
    else
        spell(from, e);
    return ok;
}

// "`un word": the word unstressed; "`2 word": the word at stress 2; from "`3" on it also steps down, and
// "`4" accents it as well.
Rule command_word_stress(Mark cmd, Out<Mark> end) {
    Frame frame{end};
    WordValue& next = templates.word_template;
    Char digit_char;
    int level = 0;
    if (inp.after(cmd, the(digit_char, digit) >> command_closer) && is_digit_char(digit_char, level)) {
        end = digit_char.right();
        next.stress_level = static_cast<std::int16_t>(level);
        next.function = word_template_initial.function;
        if (level > 2) {
            next.d_step = DStep::down;
            if (level > 3) {
                next.acc_valu = AccValu::lhs;
                next.annot = Annot::str_acc;
                return ok;
            }
        }
    } else if (inp.after(cmd, lit("un") >> at(end) >> command_closer)) {
        next.stress_level = 0;
        next.function = Function::funct;
    } else {
        return fail;
    }
    if (next.annot == Annot::none)
        next.annot = Annot::str;
    else if (next.annot == Annot::acc)
        next.annot = Annot::str_acc;
    return ok;
}

// Before a punctuation mark: "`t," a level end of the phrase, "`tt," a rise, "`ttt," a fall, "`q," the high
// rise of a question.
Rule command_kind(Mark cmd, Out<Mark> end) {
    Frame frame{end};
    using enum PhraseEndMarker;
    Mark e;
    PhraseEndMarker kind = none;
    if (inp.after(cmd, 't' >> at(e))) {
        kind = level;
        if (inp.after(e, 't' >> at(e))) kind = inp.after(e, 't' >> at(e)) ? fall : rise;
    } else if (inp.after(cmd, 'q' >> at(e))) {
        kind = high_rise;
    } else {
        return fail;
    }
    // "`this" is no command: the letter would be lost
    if (!command_end_test(e)) return fail;
    end = e;
    if (inp.after(e).is(punct)) boundary.phrase_end_marker = kind;
    return ok;
}

// "`p500": half a second of silence, at the speaking rate.
Rule command_pause(Mark from, Mark cmd, Mark end) {
    if (!inp.after(cmd).is('p')) return fail;
    const Mark d = inp.after(cmd).right();
    if (!digits_to(d, end)) {
        spell(from, end);
        return ok;
    }
    // A number that cannot be a 16-bit length makes no pause.
    const std::string digits = text_between(d, end);
    if (digits.size() > 5 || (digits.size() == 5 && digits > "32767")) return ok;
    const int n = read_command_number(d, end);
    const double scaled = n * switches.rate_value;
    const int length = scaled >= largest_number ? largest_number : static_cast<int>(scaled + 0.5);
    phone.insert(from, end, PhoneName::pause).set(Manner::AP);
    Ms.insert(from, end, std::max<int>(length, min_pause_dur));
    return ok;
}

// "`ph0", "`ph1": phrasing off and on.
Rule command_phrasing(Mark from, Mark cmd, Mark end) {
    Mark d;
    if (!inp.after(cmd, lit("ph") >> at(d))) return fail;
    if (const auto on = selector(d, end))
        switches.phrasing_on = *on;
    else
        spell(from, end);
    return ok;
}

// "`wr0", "`wr1": the rules for letter runs (user dictionary, abbreviations) off and on.
Rule command_word_rules(Mark from, Mark cmd, Mark end) {
    Mark d;
    if (!inp.after(cmd, lit("wr") >> at(d))) return fail;
    if (const auto on = selector(d, end))
        switches.word_rules_off = !*on;
    else
        spell(from, end);
    return ok;
}

// "`ou5": count utterances from 5 on.
Rule command_utterance_counter(Mark from, Mark d, Mark end) {
    Mark digits;
    if (!inp.after(d, 'u' >> at(digits)) || !digits_to(digits, end)) return fail;
    switches.utterance_counter = read_command_number(digits, end);
    if (switches.utterance_counter > 999) spell(from, end);
    return ok;
}

// "`ophn1": write the transcription; "`oau0": make no sound; "`ohz0": 8000 samples a second, "`ohz1": 11025.
Rule command_flags(Mark from, Mark cmd, Mark end) {
    if (!inp.after(cmd).is('o')) return fail;
    const Mark d = inp.after(cmd).right();
    if (command_utterance_counter(from, d, end)) return ok;
    Mark rest;
    if (inp.after(d, letter >> at(rest)) && digits_to(rest, end)) return ok;
    const auto set_by = [&](std::string_view word) -> std::optional<bool> {
        Mark after_word;
        if (!inp.after(d, lit(word) >> at(after_word))) return std::nullopt;
        return selector(after_word, end);
    };
    if (const auto on = set_by("phn"))
        switches.transcription_flag = *on;
    else if (const auto on = set_by("au"))
        switches.text_cmd_flag = !*on;
    else if (const auto on = set_by("hz"))
        templates.klatt_template.sr = *on ? 11025 : 8000;
    else
        spell(from, end);
    return ok;
}

// "`ms2": spelling mode 2; "`my0": years as plain numbers.
Rule command_mode_settings(Mark from, Mark cmd, Mark end) {
    if (!inp.after(cmd).is('m')) return fail;
    const Mark d = inp.after(cmd).right();
    Mark digit_mark;
    if (inp.after(d, 's' >> at(digit_mark))) {
        Char c;
        int mode = 0;
        if (inp.spans(digit_mark, end, the(c, digit)) && is_digit_char(c, mode) && mode <= 3)
            switches.spell_mode = static_cast<SpellMode>(mode);
        else
            spell(from, end);
    } else if (inp.after(d, 'y' >> at(digit_mark))) {
        if (const auto on = selector(digit_mark, end))
            switches.year_mode = *on;
        else
            spell(from, end);
    } else {
        spell(from, end);
    }
    return ok;
}

// "`ah word": a high accent on the next word. The letter after "a" picks the accent.
Rule command_word_accent(Mark from, Mark cmd, Mark end) {
    struct Row {
        std::string_view letters;
        std::optional<AccValu> accent;
        bool steps_down;
    };
    constexpr Row rows[] = {
        {"lL", AccValu::l, false},  {"hH", AccValu::h, false},  {"sS", AccValu::lsh, true},
        {"rR", AccValu::lhs, true}, {"fF", AccValu::hls, true}, {"dD", std::nullopt, true},
    };
    if (!inp.after(cmd).is(chars("aA"))) return fail;
    const Mark d = inp.after(cmd).right();
    Char choice;
    if (!inp.after(d, the(choice, letter) >> command_closer) || choice.right() != end) {
        spell(from, end);
        return ok;
    }
    const Row* row = std::ranges::find_if(
        rows, [&](const Row& r) { return r.letters.find(choice.character()) != std::string_view::npos; });
    if (row == std::end(rows)) {
        spell(from, end);
        return ok;
    }
    WordValue& next = templates.word_template;
    if (row->accent) next.acc_valu = *row->accent;
    if (row->steps_down) next.d_step = DStep::down;
    if (next.annot == Annot::none)
        next.annot = Annot::acc;
    else if (next.annot == Annot::str)
        next.annot = Annot::str_acc;
    return ok;
}

constexpr int longest_quotation = 40;

// The commands made of letters alone: "`ra", "`un", "`tt", "`ah", "`vlark".
bool letter_command(std::string_view word) {
    constexpr std::string_view forms[] = {"t",  "tt",  "ttt", "q",   "un",  "ra", "rc",
                                          "rw", "rna", "rnc", "rnw", "rny", "ry", "rsnext"};
    if (std::ranges::find(forms, word) != std::end(forms)) return true;
    if (word.size() == 2 && (word[0] == 'a' || word[0] == 'A') &&
        std::string_view("lLhHsSrRfFdD").find(word[1]) != std::string_view::npos)
        return true;
    return std::ranges::any_of(stored_voices, [&](const StoredVoice& v) { return v.name.substr(1) == word; });
}

// `ls -l', `quoted' and `dgettext()`: a backquote that opens a quotation closed soon after it by an
// apostrophe or another backquote. No command holds either; but a quotation with blanks in it must not start
// with a command ("`p500 the dogs' bones" is a pause, "`vlark the kids' toys" a voice). Gives the closing
// character.
Char quotation_closer(Mark cmd) {
    Mark at = cmd, first_word_end;
    for (int count = 0; count < longest_quotation; ++count) {
        const Char c = inp.after(at);
        if (!c || (count == 0 && c.is(blank))) return {};
        const bool closes = c.is(command_opener) || (c.is(apostrophe) && !c.next().is(letter));
        if (closes && !c.prev().is(blank)) {
            if (count == 0) return {};
            const std::string first_word = text_between(cmd, first_word_end ? first_word_end : c.left());
            const bool digit_in_it =
                std::ranges::any_of(first_word, [](char d) { return d >= '0' && d <= '9'; });
            return letter_command(first_word) || (first_word_end && digit_in_it) ? Char() : c;
        }
        if (c.is(command_opener)) return {};
        if (c.is(blank) && !first_word_end) first_word_end = c.left();
        at = c.right();
    }
    return {};
}

}  // namespace

bool command_end_test(Mark p) {
    const Char next = inp.after(p);
    return !next || next.is(command_closer) || next.is(punct);
}

int read_command_number(Mark from, Mark to) {
    int value = 0;
    for (const Char c : inp.between(from, to)) {
        if (!c.is(digit)) {
            runtime::print_string(runtime::cmdout,
                                  "error: " + text_between(from, to) + " is not a valid number\n");
            return value;
        }
        value = std::min(largest_number, value * 10 + (c.character() - '0'));
    }
    return value;
}

Rule annotation_reader(Mark from, Out<Mark> end) {
    Frame frame{end};
    if (!inp.after(from).is(command_opener)) return fail;
    const Mark cmd = inp.after(from).right();
    // ``` fences a block of code, and is no command
    if (inp.after(from, "```" >> many(as_test(command_opener)) >> at(end))) {
        stretch.token_kind = TokenKind::punctuation;
        return ok;
    }
    // `[ opens phonetic input, and `` is no command.
    if (inp.after(cmd).is(chars("[`"))) return fail;
    if (const Char closer = quotation_closer(cmd)) {
        // Both quotes are silent. The closing backquote gives way to a silent bracket now, as the words
        // before it may be spelled and so rewritten by the time it is reached.
        if (closer.is(command_opener)) inp.insert(closer.left(), closer.right(), "]");
        end = cmd;
        stretch.token_kind = TokenKind::punctuation;
        return ok;
    }
    if (slash_run_speller(from, end) || command_switches(from, cmd, end) || command_word_stress(cmd, end) ||
        command_kind(cmd, end))
        return ok;
    end = command_text_end(cmd);
    if (end == cmd) {
        end_recogniser(from, end);
        return ok;
    }
    for (const auto command : {command_phrasing, command_pause, annotation_command, command_flags,
                               command_mode_settings, command_word_accent, command_word_rules})
        if (command(from, cmd, end)) return ok;
    spell(from, end);
    return ok;
}

}  // namespace tavorin::textnorm
