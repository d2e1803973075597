// Characters said by their names: letters of acronyms, digits of telephone numbers, symbols said alone.
#include "rules/notation/lexicon.h"
#include "rules/textnorm/number_words.h"

namespace tavorin::textnorm {
namespace {

class CharacterContext final : public LexiconTests {
public:
    explicit CharacterContext(Char c) : c_(c) {}

    bool holds(LexiconTest test, Argument) const override {
        switch (test) {
            case LexiconTest::spelling_alphabet: return switches.spell_mode == SpellMode::alphabet_words;
            case LexiconTest::measure_range: return stretch.measure_context_flag;
            case LexiconTest::negative_number: return stretch.number_state == NumberState::negative;
            case LexiconTest::digit_group:
                return modes.aux_mode == aux_mode_default && stretch.number_state >= NumberState::telephone;
            case LexiconTest::before_digit: return c_.next().is(digit);        // #5
            case LexiconTest::singular: return abbr_count_context(c_.left());  // 1\xB0C
            case LexiconTest::before_alnum:  // also ./configure and ../lib, which are paths
                return c_.next().is(letter & !apostrophe, digit) ||
                       (c_.is('.') && inp.after(c_.right(), maybe('.') >> '/'));
            case LexiconTest::between_apostrophes:
                return c_.prev().is(apostrophe) && c_.next().is(apostrophe);
            case LexiconTest::before_blank: return c_.next().is(blank);
            case LexiconTest::after_blank: return c_.prev().is(blank);
            case LexiconTest::before_extension: {
                Mark end;
                return inp.after(c_.right(), times(3, letter) >> at(end) >> check(punct_test)) &&
                       in_list(List::three_letter_extensions, c_.right(), end);
            }
            default: return false;
        }
    }

private:
    Char c_;
};

// Spells from `from` until `stop` says the loop has reached its end.
template <class Stop>
Mark spell_until(Mark from, Stop stop) {
    Mark to = from;
    while (!at_text_end(to) && !stop(to)) {
        const Char c = inp.after(to);
        to = c.right();
        gate(spell_characters, c.left(), to);
    }
    stretch.token_kind = TokenKind::spelled;
    return to;
}

bool before_separator(Mark mark) { return inp.after(mark).is(blank); }

}  // namespace

Rule spell_characters(Mark from, Mark to) {
    const Char c = inp.after(from);
    if (!c || c.right() != to) return fail;
    if (switches.spell_mode == SpellMode::alphanumeric &&
        !c.is(digit, letter & !apostrophe, CharacterType::fraction))
        return fail;
    letcase_rules(from, to);  // the names are keyed by small letters
    const auto entry = look_up(Lexicon::eng_char_name, from, to);
    if (!entry) return fail;
    const CharacterContext context(c);
    const auto reading = entry->reading(Word(), &context);
    if (!reading || (*reading)[Attribute::refused]) return fail;
    if (reading->text().empty()) return ok;  // passed over as it stands
    inp.insert(from, to, reading->text());
    insert_char_pair(from);
    return ok;
}

Rule spell_to_separator(Mark from, Out<Mark> to) {
    to = spell_until(from, before_separator);
    return ok;
}

Rule spell_to_separator_spelled(Mark from, Out<Mark> to) {
    const Temporarily mode{switches.spell_mode, SpellMode::all_characters};
    return spell_to_separator(from, to);
}

// Up to a punctuation mark before a blank: the rest of a command that was not understood.
Rule spell_to_break(Mark from, Out<Mark> to) {
    to = spell_until(from, [](Mark mark) { return inp.before(mark).is(punct) && before_separator(mark); });
    return ok;
}

Rule slash_run_speller(Mark from, Out<Mark> to) {
    if (!inp.after(from).is(Afterslash::yes)) return fail;
    const Temporarily mode{switches.spell_mode, SpellMode::all_characters};
    return spell_to_break(from, to);
}

Rule spelling_recogniser(Mark from, Out<Mark> to) {
    if (switches.spell_mode == SpellMode::off) return fail;
    if (switches.spell_mode == SpellMode::alphanumeric) {
        // Words are spelled and punctuation keeps its part: "C, A, T."
        to = from;
        inp.after(from, many(!(blank | punct)) >> at(to));
        if (to == from) return fail;
        end_recogniser(from, to);
        return ok;
    }
    return spell_to_separator(from, to);
}

// Signs that are always said, wherever they stand.
Rule spelled_char_recogniser(Mark from, Out<Mark> to) {
    constexpr auto always_said = chars("\xA9\xAE\x99\xB0\xA7\xB6");
    if (!inp.after(from, always_said >> at(to))) return fail;
    if (modes.rule_mode == rule_mode_default) end_recogniser(from, to);
    return ok;
}

}  // namespace tavorin::textnorm
