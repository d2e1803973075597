// The transcription, in the form that phonetic input reads back: `[h0x.l1o] `[w1Rld]
#include "rules/pronunciation/pronunciation.h"
#include "rules/shared/characters.h"
#include "rules/shared/gates.h"
#include "runtime/logical_files.h"

namespace tavorin::pronunciation {
namespace {

using enum PhoneName;

struct PairSymbol {
    PhoneName first, second;
    std::string_view symbol;
};
constexpr PairSymbol pair_symbols[] = {{t, S, "C"}, {d, Z, "J"}, {a, y, "Y"}, {a, w, "W"}, {c, y, "O"}};

void print(std::string_view text) { runtime::print_string(runtime::sprout, text); }

// Moves on to the last phone that the symbol stands for.
void print_phone_symbol(InOut<Phone> shown) {
    if (shown.is(AfterH::yes)) print("h");
    if (shown.vowel()) print(std::to_string(shown.stress()));
    for (const auto& [first, second, symbol] : pair_symbols) {
        if (!shown.is(first) || shown.ends(syllable) || !shown.next().is(second)) continue;
        shown = shown.next();
        return print(symbol);
    }
    if (shown.vowel() && shown.is(n, m)) return print(shown.is(n) ? "N" : "M");
    if (modes.aux_mode == aux_mode_alt && shown.is(c)) return print("@");
    print(runtime::value_text(&*shown, phone, 0));
}

}  // namespace

void phonetic_output() {
    for (const Word spoken : word.between(input_ptr, chart_end_ptr)) {
        print(phonetic_input_marker);
        for (Phone shown = phone.after(spoken.left()); shown.right() <= spoken.right();
             shown = shown.next()) {
            gate(print_phone_symbol, shown);
            if (shown.ends(syllable) && shown.next().right() <= spoken.right()) print(".");
        }
        print("] ");
    }
}

}  // namespace tavorin::pronunciation
