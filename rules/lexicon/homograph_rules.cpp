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

bool begins_with(Word w, std::string_view letters) { return w && w.text().starts_with(letters); }

// The mark before the word's last letter where it is that letter, or its end.
Mark before_ending(Word w, Mark end, char ending) {
    const Char last = inp.before(end);
    return last && w.left() < last.left() && last.is(ending) ? last.left() : end;
}

// A neighbour as the lists hold it: "singer" of "singer's".
bool listed_without_clitic(List list, Word w) {
    if (!w) return false;
    for (Mark end = w.right(); w.left() < end; end = inp.before(end).left())
        if (inp.before(end).is(apostrophe)) return in_list(list, w.left(), inp.before(end).left());
    return w.in(list);
}

// "animal" of "animals", "animal's" and "animals'".
bool listed_without_plural(List list, Word w) {
    if (!w) return false;
    const Mark end = before_ending(w, before_ending(w, w.right(), '\''), 's');
    return in_list(list, w.left(), before_ending(w, end, '\''));
}

// A reading of "lead", and whether the word's class and number are then to follow from it.
struct LeadReading {
    bool verb;
    bool gives_fields = true;
};

// "to lead", "leading", "take the lead"; "made of lead", "a lead pipe", "heavier than lead".
LeadReading choose_lead(Word w, Mark root_left, Mark root_right) {
    const Word before = w[-1], before2 = w[-2], after = w[+1];
    const bool whole = (!root_left || root_left == w.left()) && (!root_right || root_right == w.right());
    if (root_followed_by(root_right, w, "ing") || root_followed_by(root_right, w, "er")) return {true};
    if (listed_without_clitic(List::leading_words, after)) return {true};  // lead the way, lead singer's
    if (before.spelled("commanding")) return {true};
    if (before.is(Subcat::def) && before2.spelled("take", "took", "takes", "taking", "taken")) return {true};
    // "held the lead in the race", "share the lead in"
    if (before.is(Subcat::def) && after.spelled("in") &&
        (begins_with(before2, "hold") || begins_with(before2, "held") || begins_with(before2, "shar")))
        return {true};
    if (whole && after.spelled("on")) return {true};  // lead on
    if (w.is(adj)) return {false};
    if (listed_without_clitic(List::Pb_words, after) || before.in(List::Pb_words))
        return {false};  // lead pipe
    if (!w.is(noun) && (after.is(det) || after.is(Subcat::poss)))
        return {true};  // lead the team, lead his men
    if (before.spelled("solid", "molten", "melted")) return {false};
    if (!whole) return {true, false};
    if (before.is(Subcat::def, Subcat::poss) && before2.spelled("in", "into", "the", "a"))
        return {true, false};
    if (before.is(Subcat::of) || before.spelled("of", "with")) return {false};     // made of lead
    if (before.is(Subcat::than) || before.spelled("than")) return {false, false};  // heavier than lead
    if (w.is(verb)) return {true};
    if (w.is(noun)) return {false};
    root_entry_common(w, root_left, root_right);
    return {verdict.context_reading != ContextReading::noun};
}

// The metal is a noun, "leads" one or more of them; the verb agrees with its subject by its -s.
void lead_fields(Word w, Mark root_right, bool verb) {
    const bool s_ending = only_s_follows(root_right, w);
    if (!verb && !w.is(adj)) {
        w.set(noun, s_ending ? Number::pl : Number::sg);
    } else if (w.is(noun)) {
    } else if (verb) {
        w.set(Category::verb);
        if (s_ending)
            w.set(Number::sg);
        else if ((!root_right || root_right == w.right()) && !w[-1].is(Subcat::inf))
            w.set(Number::ambig);
    }
}

}  // namespace

bool lead_reads_as_verb(Word w, Mark root_left, Mark root_right) {
    const LeadReading reading = choose_lead(w, root_left, root_right);
    if (reading.gives_fields) lead_fields(w, root_right, reading.verb);
    return reading.verb;
}

namespace {

// "a live show", "live music", "it is live", "their lives"; "to live", "they live", "living", "relive".
bool choose_live(Word w, Mark root_left, Mark root_right) {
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
    if (root_ends_word && listed_without_plural(List::animal1, after)) return true;  // live animals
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

// The class of the whole word "live" or "lives": "their lives" is a plural noun, "a live show" an adjective,
// "he lives" a verb that agrees with its subject, "to live" a verb with its number left open.
void live_fields(Word w, Mark root_left, Mark root_right, bool adjective) {
    const bool s_ending = only_s_follows(root_right, w);
    if (!s_ending && root_right && root_right != w.right()) return;
    if (adjective && s_ending) {
        w.set(noun, Number::pl);
    } else if (adjective) {
        w.set(adj, Number::nonapp);
    } else if (s_ending) {
        w.set(verb, Number::sg);
    } else if ((!root_left || root_left == w.left()) && w[-1].is(Subcat::inf)) {
    } else {
        w.set(verb, Number::ambig);
    }
}

}  // namespace

bool live_reads_as_adjective(Word w, Mark root_left, Mark root_right) {
    const bool adjective = choose_live(w, root_left, root_right);
    live_fields(w, root_left, root_right, adjective);
    return adjective;
}

}  // namespace tavorin::lexicon
