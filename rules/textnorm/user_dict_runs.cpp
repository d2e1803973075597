// A letter run that the host's user dictionary knows (its volume 2) is read as the translation, if each word
// of the translation can be read as a word.
#include "rules/lexicon/user_dictionary.h"
#include "rules/shared/host.h"
#include "rules/shared/state.h"
#include "rules/textnorm/recognisers.h"

namespace tavorin::textnorm {

Rule user_dict_run_rule(Mark from, Mark to) {
    if (!user_dict_apply(user_dict_volumes.run_volume, from, to)) return fail;
    bool rejected = false;
    for (Mark position = inp.slide_right(from); !rejected && position < inp.slide_right(to);) {
        const Char c = inp.after(position);
        if (c.is(blank)) {
            position = c.right();
            continue;
        }
        Mark word_end = to;
        inp.after(position, many(!blank) >> at(word_end));
        if (word_end > to) word_end = to;
        Mark next = word_end;
        inp.after(word_end, many(blank) >> at(next));
        rejected = !lexicon::user_dict_check(position, word_end);
        position = next;
    }
    if (!rejected) return ok;
    lexicon::user_dict_reject(from, to, user_dict_volumes.run_volume);
    return fail;
}

}  // namespace tavorin::textnorm
