// The rule program's fixed settings, which the stages read and nothing changes. Those that only name the
// values of one stage's field or result (kinds of tokens, stretches, numbers, tones) are that stage's
// enumerators instead.
#pragma once

#include <array>

#include "rules/notation/notation.h"

namespace tavorin::settings {

// The reader pauses with half this many characters waiting, and ends a sentence by force with all of them;
// a word is cut only once it is this long.
constexpr int max_pending_base = 1000;
constexpr int long_word_limit = 100;

// Pauses: the shortest, the one at a voicing change, a short one.
constexpr std::array<Milliseconds, 3> pause_limits = {3, 50, 25};

// Lengths of the pauses and phrase stretches that phrasing and text normalisation choose between, from the
// end of a paragraph down to a breath.
constexpr std::array<Milliseconds, 7> length_limits = {750, 400, 250, 150, 100, 50, 25};

// The steps of the phrase counter; the second is the sum of the fourth and the third.
constexpr std::array<int, 5> phrase_step = {4, 3 + 4, 3, 4, 2};

// The modes that the gates compare with. The first is the ordinary one; in the third, words are not
// pronounced and no syllables are built; in the fifth, the user dictionary takes no spelled words.
constexpr std::array<int, 6> rule_modes = {1, 2, 3, 4, 5, 6};
constexpr int rule_mode_default = rule_modes[0];
constexpr int rule_mode_text_only = rule_modes[2];
constexpr int rule_mode_no_user_words = rule_modes[4];

// A pitch command's number n gives the Midline a + c (b n)^2, with a, b, c as below: 0 gives 351, 50 about
// 837 and 99 about 2257.
constexpr std::array<double, 3> midline_map = {351.1023877, 0.06306456, 48.89761232};

// A rate given as words a minute gives the rate factor 178 / n: 178 is the ordinary pace.
constexpr double rate_base = 178;

// The status that a rejected user-dictionary translation leaves for the host.
constexpr int user_dict_rejected_status = -11;

// A gain command's number is scaled by this to give the voice's gain.
constexpr double gain_factor = 2.7;

}  // namespace tavorin::settings
