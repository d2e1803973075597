// The form that every lexicon of pronunciations shares.
#include "rules/lexicon/context_tests.h"
#include "rules/lexicon/steps.h"
#include "rules/notation/lexicon.h"

namespace tavorin::lexicon {
namespace {

Rule apply_entry(const Entry& entry, Mark left, Mark right, Mark from) {
    const Word w = word.around(from);
    const ContextTests tests(w, right, left);
    const auto reading = entry.reading(w, &tests);
    if (!reading) return fail;
    reading->insert_phones(left, right);
    reading->set_fields(w);
    const auto stress = (*reading)[Attribute::stress];
    if (stress) analysis.word_stress_pattern = stress->text();
    if (reading->has_phones()) give_stress(left, right, stress ? stress->text() : "1");
    return ok;
}

}  // namespace

Rule apply_lexicon(Lexicon lexicon, Mark left, Mark right, Mark from, Mark /*to*/) {
    const auto entry = look_up(lexicon, left, right);
    return entry && apply_entry(*entry, left, right, from);
}

Rule english_words_lexicon(Mark from, Mark right) {
    const auto entry = look_up(Lexicon::english_words, from, right);
    if (!entry) return fail;
    if (user_dict_rule(from, right)) return ok;
    if (!apply_entry(*entry, from, right, from)) return fail;
    mark_dictionary_root(from, right);
    return ok;
}

void give_stress(Mark left, Mark right, std::string_view pattern) {
    std::size_t k = 0;
    for (const Phone p : phone.between(left, right)) {
        if (!p.vowel()) continue;
        p->stress = static_cast<std::int16_t>(k < pattern.size() ? pattern[k] - '0' : 0);
        ++k;
    }
}

void mark_dictionary_root(Mark left, Mark right) {
    morph.insert(left, right, MorphValue{MorphName::root, DictAssigned::yes});
    analysis.lexicon_entry_used = true;
}

}  // namespace tavorin::lexicon
