// A word that the host's user dictionary knows (its volume 1) is read as the translation: phonetic input,
// or a spelling that the lexicons or the letter-to-sound rules then pronounce.
#include "rules/lexicon/user_dictionary.h"

#include "rules/lexicon/steps.h"
#include "rules/shared/characters.h"
#include "rules/shared/gates.h"
#include "rules/shared/host.h"
#include "rules/shared/phonetic_input.h"
#include "runtime/logical_files.h"

namespace tavorin::lexicon {
namespace {

constexpr int rejected_status = -11;

// Read by letter-to-sound when no lexicon knows the translation.
Rule user_dict_fallback(Mark left, Mark right) {
    if (modes.rule_mode != rule_mode_default) return fail;
    const Mark from = word.snap_left(left), to = word.snap_right(right);
    return english_words_lexicon(left, right) || lookup_root_lexicons(left, right, from, to);
}

}  // namespace

Rule user_dict_check(Mark left, Mark right) {
    if (modes.rule_mode == 5) return fail;
    if (!inp.spans(left, right, many(letter) >> (vowel_letter | chars("yY")) >> many(letter))) return fail;
    // "yyy" passes for a vowel, but is no word.
    return !inp.spans(left, right, some('y'));
}

void user_dict_reject(Mark left, Mark right, int volume) {
    user_dict_restore_key(volume, left, right);
    if (volume == user_dict_volumes.run_volume) origin.user_dict_rejected = true;
    set_status_from_rules(rejected_status);
    runtime::print_string(runtime::errorout, text_between(left, right) + " \n");
}

Rule user_dict_rule(Mark left, InOut<Mark> right) {
    Frame frame{right};
    if (origin.user_dict_done) return fail;
    if (!user_dict_apply(user_dict_volumes.word_volume, left, right)) return fail;
    if (inp.after(left, lit(phonetic_input_marker))) {
        Mark end = right;
        if (phonetic_input(left, end, true)) {
            analysis.word_stress_pattern = given_stress_pattern(left, end);
            return ok;
        }
        user_dict_reject(left, right, user_dict_volumes.word_volume);
        return fail;
    }
    if (!user_dict_check(left, right)) {
        user_dict_reject(left, right, user_dict_volumes.word_volume);
        return fail;
    }
    origin.user_dict_done = true;
    letcase_rules(left, right);
    if (user_dict_fallback(left, right)) return ok;
    morph.insert(left, right, MorphName::root);
    return ok;
}

}  // namespace tavorin::lexicon
