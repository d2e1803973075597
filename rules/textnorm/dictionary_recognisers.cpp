// Recognisers that ask a word list or a dictionary, and the signs whose reading depends on a neighbour.
#include "rules/notation/lexicon.h"
#include "rules/shared/host.h"
#include "rules/shared/phonetic_input.h"
#include "rules/shared/words.h"
#include "rules/textnorm/number_words.h"

namespace tavorin::textnorm {
namespace {

// The longest stretch that the dictionaries are asked about: a key of the host's dictionary may have 128
// characters, and several words ("New York Stock Exchange").
constexpr int longest_token_candidate = 128;

// Text up to here is new, and is not looked up again. The limit only moves on.
void set_resume_limit(Mark mark) {
    if (!input.resume_limit || mark > input.resume_limit) input.resume_limit = mark;
}

class TokenContext final : public LexiconTests {
public:
    TokenContext(Mark from, Mark to) : from_(from), to_(to) {}

    bool holds(LexiconTest test, Argument) const override {
        switch (test) {
            case LexiconTest::after_number: return walk.prev_token_kind == TokenKind::number;
            case LexiconTest::default_dialect: return modes.aux_mode == aux_mode_default;
            // "viz. the", but not "viz.," whose comma is there already, nor a full stop that ends the text
            case LexiconTest::period_follows: return inp.after(to_, '.' >> some(blank) >> (letter | digit));
            case LexiconTest::singular: return abbr_count_context(from_);  // 1 mph
            default: return false;
        }
    }

private:
    Mark from_, to_;
};

Rule token_dictionary(Mark from, Mark to) {
    const auto entry = look_up(Lexicon::eng_tok_dict, from, to);
    if (!entry) return fail;
    const TokenContext context(from, to);
    const auto reading = entry->reading(Word(), &context);
    if (!reading) return fail;
    inp.insert(from, to, reading->text());
    if ((*reading)[Attribute::comma_after]) {
        const Char stop = inp.after(to);
        inp.insert(stop.left(), stop.right(), ",");
    }
    return ok;
}

// The host's user dictionary first, in its volume for stretches of text.
Rule host_dict_lookup(Mark from, Mark to) {
    return user_dict_apply(user_dict_volumes.text_volume, from, to) || gate(token_dictionary, from, to);
}

void set_resume_after(Mark end) {
    Mark after;
    if (modes.rule_mode == rule_mode_default && apostrophe_s_test(end, after)) {
        set_resume_limit(after);
    } else {
        set_resume_limit(end);
    }
}

bool spaced(Char c) { return !c || c.is(blank); }

// "  * Fix the build": a star is a bullet where it starts an indented line. The sentence before
// may have gone from the chart, so the start of the text cannot be told from that of a sentence ("*.*").
bool bullet(Char after) { return spaced(after) && stretch.after_two_blanks; }

// An opening angle bracket that pairs with a closing one, no blank between them: <name@example.org>,
// <engine>. The closing bracket gives way to a silent one, as the words between may be rewritten before it is
// reached. A bracket alone is said: a < b.
bool opens_angle_brackets(Char c) {
    constexpr int longest_bracketed = 80;
    if (!c.is('<')) return false;
    Char other = c.next();
    for (int count = 0; other && !other.is(blank) && count < longest_bracketed; ++count) {
        if (other.is('<')) return false;
        if (other.is('>')) {
            if (count == 0) return false;
            inp.insert(other.left(), other.right(), "]");
            return true;
        }
        other = other.next();
    }
    return false;
}

void pause_before_bullet(Mark from) {
    if (word.before(word.snap_left(from)) && !at_phrase_start(from))
        boundary.boundary_class = BoundaryClass::comma;
}

}  // namespace

// notes.txt, site.com
Rule extension_recogniser(Mark from) {
    if (switches.spell_mode != SpellMode::off) return fail;
    if (!word.has(from) && !inp.before(from).is('*')) return fail;
    Mark point_end, end;
    if (!inp.after(from, '.' >> at(point_end) >> times(3, letter & !apostrophe) >> at(end)) ||
        !punct_test(end))
        return fail;
    if (inp.after(end).is('@', '+')) return fail;  // jane.doe@example.org names a person
    // It ended.The end: a capitalised word that is no extension begins a sentence
    if (inp.before(from).is(lower_case) && inp.after(point_end, capital >> lower_case) &&
        !in_list_folded(List::three_letter_extensions, point_end, end))
        return fail;
    if (modes.rule_mode != rule_mode_default) return fail;
    inp.insert(from, point_end, " dot ");
    // SITE.COM, Boutell.Com: capitals give way to small letters, which the list knows
    letcase_rules(point_end, end);
    if (!in_list(List::three_letter_extensions, point_end, end)) {
        letcase_rules(point_end, end);
        // notes.txt's: the spelled letters end a word before whatever follows them
        end_recogniser_spelled(point_end, end);
    }
    set_resume_limit(end);
    return ok;
}

Rule host_word_recogniser(Mark from) {
    if (modes.rule_mode == rule_mode_default && input.resume_limit) return fail;
    Mark end = from;
    for (int count = 0; count < longest_token_candidate; ++count) {
        const Char c = inp.after(end);
        if (!c || c.is(punct)) break;
        end = c.right();
    }
    for (Mark candidate = end; candidate && candidate != from; candidate = inp.before(candidate).left()) {
        if (candidate < from) return fail;
        if (!punct_test(candidate) || inp.before(candidate).is(blank)) continue;
        if (inp.after(candidate, chars(",./-") >> digit)) continue;  // 911 in 911,421; 9/11 in 9/11/2021
        if (host_dict_lookup(from, candidate)) {
            set_resume_after(candidate);
            return ok;
        }
    }
    return fail;
}

Rule phonetic_input_opener(Mark from, Out<Mark> to) {
    Frame frame{to};
    Mark end;
    if (!inp.after(from, '`' >> at(end))) return fail;
    if (slash_run_speller(from, to)) return ok;
    if (inp.after(end, '`' >> at(to))) return ok;  // a doubled opener stands for itself
    // Phonetic input: `[h0x.l1o]. Rejected input loses its two opening characters and is read as text.
    if (inp.after(end, '[' >> at(to))) {
        if (Mark closed = to; phonetic_input(from, closed, false)) {
            to = closed;
            stretch.token_kind = TokenKind::letters;
        }
        return ok;
    }
    return spell_to_separator_spelled(from, to);
}

// 'tis, 'twas; a quotation's opening apostrophe is no part of its word.
Rule initial_apostrophe_recogniser(Mark from, Out<Mark> to) {
    Frame frame{to};
    const Char mark = inp.after(from);
    if (!mark.is(apostrophe)) return fail;
    to = mark.right();
    if (spaced(mark.prev()) && spaced(mark.next())) {
        end_recogniser(from, to);
        return ok;
    }
    Mark run_end;
    if (modes.rule_mode == rule_mode_default && inp.after(to, run_of(letter) >> at(run_end)) &&
        punct_test(run_end) && in_list(List::initial_apostrophe_words, from, run_end)) {
        letcase_rules(from, run_end);
        stretch.token_kind = TokenKind::letters;
        to = run_end;
        return ok;
    }
    mark.set(CharacterType::undefined);
    if (inp.after(to, run_of(letter & !apostrophe) >> at(run_end)) && inp.after(run_end).is(apostrophe) &&
        !inp.after(run_end, apostrophe >> chars("sS")))
        inp.after(run_end).set(CharacterType::undefined);  // 'quoted'
    return ok;
}

// miles/hour, km/h; and/or
Rule per_unit_recogniser(Mark from, Out<Mark> to) {
    Frame frame{to};
    if (!inp.after(from, '/' >> at(to))) return fail;
    Mark run_end;
    const bool letters_follow = inp.after(to, run_of(letter) >> at(run_end)) && punct_test(run_end);
    // example.org/page is a path
    const Word before = word.before(word.snap_left(from));
    const bool in_path = before.prev().spelled("dot", "slash");
    if (letters_follow && !in_path && modes.rule_mode == rule_mode_default &&
        in_list(List::eng_per_unit_words, to, run_end)) {
        inp.insert(from, to, " per ");
    } else {
        end_recogniser(from, to);
        if (letters_follow) insert_char_pair(to);
    }
    stretch.token_kind = TokenKind::per_unit;
    if (before && set_word_stress(before, 1)) add_stress_annotation(before.left(), before.right());
    return ok;
}

// Quotes and marks that are silent where they frame a word, and said where they stand alone.
Rule context_mark_recogniser(Mark from, Out<Mark> to) {
    Frame frame{to};
    const Char c = inp.after(from);
    to = c.right();
    const bool blank_before = spaced(c.prev()), blank_after = spaced(c.next());
    stretch.token_kind = TokenKind::punctuation;  // silent, unless end_recogniser says it
    if (c.is('\x93', '\x91')) {                   // opening quotes
        if (blank_after) end_recogniser(from, to);
    } else if (c.is('*')) {  // *bold* and **bold** are silent; a * b and doc/* are said
        inp.after(from, run_of('*') >> at(to));
        const Char after = inp.after(to);
        const bool opens = blank_before && after.is(letter);
        const bool closes = walk.prev_token_kind == TokenKind::letters && c.prev().is(letter) &&
                            (spaced(after) || after.is(punct));
        if (bullet(after)) {
            pause_before_bullet(from);
        } else if (!opens && !closes) {
            end_recogniser(from, to);
        }
    } else if (c.is('\x95', '\xB7') && spaced(c.next())) {
        // the bullet sign marks an item wherever it stands, and the middle dot parts items: Home \xB7 About
        pause_before_bullet(from);
    } else if (c.is('\xB1')) {  // plus or minus, wherever it stands: 5 \xB1 2
        end_recogniser(from, to);
    } else if (c.is('\x94')) {  // closing quote
        if (blank_before) end_recogniser(from, to);
    } else if (c.is('\xD7', '\xF7')) {  // times and divided by: 3 \xD7 4
        end_recogniser(from, to);
    } else if (c.is('"')) {
        if (blank_before && blank_after) end_recogniser(from, to);
    } else {
        stretch.token_kind = TokenKind::none;
        return fail;
    }
    return ok;
}

Mark letters_in_parentheses_join(Mark from) {
    Mark close;
    return inp.after(from, '(' >> run_of(letter & !apostrophe) >> at(close) >> ')' >> letter) ? close
                                                                                              : Mark();
}

// #hashtag, _name_, ~home, 100 #; signs glued to a word are silent, signs alone are said.
Rule symbol_run_recogniser(Mark from, Out<Mark> to) {
    Frame frame{to};
    const Char c = inp.after(from);
    to = c.right();
    stretch.token_kind = TokenKind::punctuation;
    if (const Mark close = letters_in_parentheses_join(from)) {
        delete_inp_span(close, inp.after(close).right());  // (s)he as she; the opening one is silent
    } else if (c.is('_')) {
        // file_name: the underscore is said between letters, and dropped at the edges of a word
        if (c.prev().is(letter, digit) && c.next().is(letter, digit)) end_recogniser(from, to);
    } else if (c.is('#')) {
        if (spaced(c.next()) || c.next().is(digit)) end_recogniser(from, to);  // #5, but #hashtag
    } else if (c.is('~')) {
        end_recogniser(from, to);  // ~/notes
    } else if (opens_angle_brackets(c)) {
        // <jbicha@ubuntu.com>, <https://example.org>: the brackets only frame the address
    } else if (c.is('@', '&', '+', '=', '<', '>', '|', '\\', '^')) {
        end_recogniser(from, to);
    } else if (c.is('%')) {
        end_recogniser(from, to);
    } else {
        stretch.token_kind = TokenKind::none;
        return fail;
    }
    return ok;
}

}  // namespace tavorin::textnorm
