// The two homographs whose readings take a long list of neighbours to tell apart: "lead" (to lead, or the
// metal) and "live" (to live, or a live show). The first rule that holds decides.
#include "rules/lexicon/context_tests.h"
#include "rules/lexicon/lexicon.h"
#include "rules/shared/boundaries.h"

namespace tavorin::lexicon {
namespace {

using enum Category;

// The letters of the word after the root: "ing" of "leading".
bool root_followed_by(Mark root_right, Word w, std::string_view letters) {
    return root_right && root_right < w.right() && inp.after(root_right, letters);
}

bool only_s_follows(Mark root_right, Word w) {
    return root_right && root_right < w.right() && inp.spans(root_right, w.right(), lit("s"));
}

}  // namespace

// "to lead", "leading", "take the lead"; "made of lead", "a lead pipe", "heavier than lead".
bool lead_reads_as_verb(Word w, Mark root_left, Mark root_right) {
    const Word before = w[-1], before2 = w[-2], after = w[+1];
    const bool whole = (!root_left || root_left == w.left()) && (!root_right || root_right == w.right());
    if (root_followed_by(root_right, w, "ing") || root_followed_by(root_right, w, "er")) return true;
    if (after.in(List::leading_words)) return true;  // lead the way, lead astray
    if (before.is(Subcat::def) && before2.spelled("take", "took", "takes", "taking", "taken")) return true;
    if (w.is(adj)) return false;
    if (after.in(List::Pb_words) || before.in(List::Pb_words)) return false;    // a lead pipe
    if (!w.is(noun) && (after.is(det) || after.is(Subcat::poss))) return true;  // lead the team, lead his men
    if (before.spelled("solid", "molten", "melted")) return false;
    if (!whole) return true;
    if (before.is(Subcat::def, Subcat::poss) && before2.spelled("in", "into", "the", "a")) return true;
    if (before.is(Subcat::of) || before.spelled("of", "with")) return false;  // made of lead
    if (before.is(Subcat::than) || before.spelled("than")) return false;      // heavier than lead
    if (w.is(verb)) return true;
    if (w.is(noun)) return false;
    root_entry_common(w, root_left, root_right);
    return verdict.context_reading != ContextReading::noun;
}

// "a live show", "live music", "it is live", "their lives"; "to live", "they live", "living", "relive".
bool live_reads_as_adjective(Word w, Mark root_left, Mark root_right) {
    const Word before = w[-1], after = w[+1];
    const bool root_ends_word = !root_right || root_right == w.right();
    if (root_left && w.left() < root_left) return false;  // outlive, relive
    if (root_followed_by(root_right, w, "stock") || root_followed_by(root_right, w, "ly") ||
        root_followed_by(root_right, w, "wire"))
        return true;  // livestock, lively
    if (only_s_follows(root_right, w) && before.spelled("their", "our", "my", "his", "her", "your", "its"))
        return true;  // their lives
    const std::string letters = lower_text(w);
    if (letters != "live" && letters != "lives") return false;  // living, lived, liver
    if (root_ends_word && after.spelled("show", "shows", "music", "concert", "broadcast", "performance",
                                        "coverage", "recording", "audience", "wire", "bait", "ammunition"))
        return true;
    if (root_ends_word && before.is(Subcat::subj, Subcat::subj_obj) && w.ends_phrase()) return false;
    if (before.is(Subcat::be) || (before.is(not_, adv) && w[-2].is(Subcat::be))) return true;  // it is live
    if (before.spelled("is", "are", "was", "were", "be", "been")) return true;
    if (root_ends_word && after.in(List::animal1)) return true;  // live animals
    if (w.is(verb)) return false;
    if (w.is(noun, adj)) return true;
    if (only_s_follows(root_right, w)) {
        root_entry_common(w, root_left, root_right);
        return verdict.context_reading == ContextReading::noun;
    }
    // "a live", "the live": a determiner wants the adjective
    if (before.is(det) || before.spelled("a", "an", "the")) return true;
    verb_context_test(w);
    return verdict.context_reading == ContextReading::adj;
}

}  // namespace tavorin::lexicon
