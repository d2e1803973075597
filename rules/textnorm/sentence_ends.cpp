#include <cctype>
#include <string>

#include "rules/notation/lexicon.h"
#include "rules/textnorm/recognisers.h"
#include "rules/textnorm/textnorm.h"

namespace tavorin::textnorm {

void ensure_boundary(Mark mark) {
    if (!punct_test(mark)) inp.insert_before(mark, " ");
}

bool sentence_initial_test(Mark mark) {
    constexpr auto final_marks = run_of(sentence_final_mark) >> once(many(closing_mark));
    Mark end;
    if (!inp.after(mark, final_marks >> at(end))) return false;
    if (inp.after(end, maybe(blank) >> text_end)) return true;
    if (inp.after(end, blank >> lower_case)) return false;               // "Really?" she said
    if (inp.after(end, blank >> blank)) return true;                     // etc.  Then
    if (inp.after(end, blank) && !inp.before(end).is('.')) return true;  // Really? Yes

    // After a letter or a title a capital proves little: "J. Smith", but "plan B. The rest".
    Mark start, word_end;
    if (!inp.after(end, blank >> many(opening_mark) >> at(start) >> capital >> no(capital))) return false;
    const bool doubtful = stretch.token_kind == TokenKind::spelled ||
                          stretch.abbrev_context_flag == AbbreviationContext::sentence_may_go_on;
    return !doubtful || (inp.after(start, run_of(letter) >> check(punct_test) >> at(word_end)) &&
                         in_list(List::eng_sent_initial_words, start, word_end));
}

bool in_list_folded(List list, Mark from, Mark to) {
    std::string text = text_between(from, to);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return in_list(list, text);
}

bool initial_stop(Mark end) {
    return inp.before(end, capital >> '.') && !inp.before(end, (letter | '.') >> capital >> '.');
}

bool stop_may_continue(Mark end) {
    if (!inp.before(end).is('.')) return false;
    const Mark stop = inp.before(end).left();
    Mark start = stop;
    for (Char c = inp.before(stop); c.is(letter & !apostrophe, '.'); c = c.prev()) start = c.left();
    const std::string written = text_between(start, stop);
    if (written.empty()) return false;
    // A title or a name's abbreviation is written with a capital; "etc." and "no." end sentences
    const bool capitalised = std::isupper(static_cast<unsigned char>(written[0]));
    return written.size() == 1 || written.find('.') != std::string::npos ||
           (capitalised && look_up(Lexicon::eng_abbr, written).has_value());
}

}  // namespace tavorin::textnorm
