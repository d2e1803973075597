// Breaks in a long stretch without punctuation.
#include "rules/phrasing/steps.h"
#include "rules/shared/words.h"

namespace tavorin::phrasing {
namespace {

constexpr int brk_min_span_words = 7;
constexpr int brk_min_rest_words = 2;
// A phrase is cut when it is longer than a breath group of about nine words: "a well-known word by my
// dog's owner" is said in one.
constexpr int cut_min_words = 10;
constexpr int weak_cut_min_words = 14;  // a break of priority 1 only where no better one is found
constexpr int shielded = 100;           // a priority that keeps the break rules away from a word
constexpr Milliseconds cut_pause = 25;

void break_priority(Mark from, Mark to) {
    const int span_words = words_adjacent(from, to);
    if (span_words == 1) return;
    for (const Word w : word.between(from, to)) {
        int priority = 0;
        if (w->brk_priority == shielded) {
            w->brk_priority = 0;
        } else if (inp.before(w.left(), letter >> '-') || brk_skip_test(w)) {
            // The parts of "well-known" stay with what follows.
        } else if (!brk_rule_short(w, priority) && span_words >= brk_min_span_words &&
                   words_adjacent(w.left(), to) >= brk_min_rest_words) {
            brk_rules(w, priority);
        }
        if (priority != 0) w->brk_priority = static_cast<std::int16_t>(priority);
    }
}

// "However we went home": an opener is set apart even in a phrase too short to cut.
Word opener_break(Mark from, Mark to) {
    for (const Word w : word.between(from, to)) {
        int priority = 0;
        if (w->brk_priority != 0 && w.right() != to && brk_rule_short(w, priority)) return w;
    }
    return {};
}

// The word with the highest priority, and of those the one nearest the middle.
Word best_break(Mark from, Mark to) {
    const int words = words_adjacent(from, to);
    const auto off_centre = [&](Word w) {
        return abs_value(static_cast<std::int16_t>(2 * words_adjacent(from, w.right()) - words));
    };
    if (words < cut_min_words) return opener_break(from, to);
    Word best;
    for (const Word w : word.between(from, to)) {
        const int before = words_adjacent(from, w.right());
        const bool room = before >= brk_min_rest_words && words - before >= brk_min_rest_words;
        if (w->brk_priority == 0 || !room || w.right() == w.next().left()) continue;
        if (w->brk_priority == 1 && words < weak_cut_min_words) continue;
        if (w->brk_priority > best->brk_priority ||
            (w->brk_priority == best->brk_priority && off_centre(w) < off_centre(best)))
            best = w;
    }
    return best ? best : opener_break(from, to);
}

// Builds every phrase of the stretch but the last, and gives that one's start.
Mark phrase_cut(Mark from, Mark to) {
    while (const Word last = best_break(from, to)) {
        insert_phrase(phrase_cut(from, last.right()), last.right(),
                      {.type = PhraseType::comma, .bk_index = 1}, cut_pause);
        from = last.next().left();
    }
    return from;
}

}  // namespace

void break_and_cut(Mark from, Mark to) {
    break_priority(from, to);
    phrase_cut(from, to);
}

}  // namespace tavorin::phrasing
