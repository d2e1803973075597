#include "rules/shared/words.h"

namespace tavorin {
namespace {

bool may_change(Mark from) { return word.after(from).is(!stress_annotated); }

}  // namespace

Rule set_word_stress(Mark from, Mark to, int level) {
    if (!may_change(from)) return fail;
    for (const Word w : word.between(from, to)) {
        w->stress_level = static_cast<std::int16_t>(level);
        if (level > 0) w.set(Function::not_funct);
    }
    return ok;
}

Rule mark_funct(Mark from, Mark to) {
    if (!set_word_stress(from, to, 0)) return fail;
    word.set(from, to, Function::funct);
    return ok;
}

Rule clear_word_function(Mark from, Mark to) {
    if (!may_change(from)) return fail;
    word.set(from, to, Function::not_funct);
    return ok;
}

void mark_nonfunct(Mark from, Mark to) {
    if (set_word_stress(from, to, 0)) word.set(from, to, Function::not_funct);
}

Rule add_stress_annotation(Mark from, Mark to) {
    if (!word.after(from).is(Annot::acc)) return fail;
    word.set(from, to, Annot::str_acc);
    return ok;
}

bool span_unannotated(Mark from, Mark to) { return word.spans(from, to, many(Annot::none)); }

int words_adjacent(Mark from, Mark to) {
    const Word first = word.after(from), last = word.before(to);
    return first && last && first.left() < to ? last->name - first->name + 1 : 0;
}

bool number_word_test(Word w) {
    return w.in(List::numbers) || w.in(List::letters_as_number_var_names) || w.spelled("dozen");
}

bool capitalised_word(Mark at) {
    const bool first_word = !word.before(word.snap_left(at));
    return inp.after(at, capital >> lower_case) && !first_word && !inp.before(at).is(chars("\"'\x93"));
}

bool det_adj_seq_test(Word w) {
    using enum Category;
    if (!w.is(det, dem, Subcat::poss)) return false;
    Word n = w[+1];
    if (!n.is(adj, adv, Subcat::ord)) return false;
    while (n.is(adj, adv, Subcat::ord)) n = n[+1];
    return true;
}

}  // namespace tavorin
