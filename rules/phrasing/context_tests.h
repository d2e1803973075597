// What the context rules of the second word-class pass ask of a word's neighbours.
#pragma once

#include "rules/phrasing/steps.h"
#include "rules/shared/words.h"

namespace tavorin::phrasing {

inline bool last_pass() { return state.wc_pass == wc_pass_count; }

// A word that a determiner may stand before: "the RECORD", "a tin CAN".
bool after_determiner(Word w);

// A word that opens a verb phrase after it: "to RECORD", "I CAN", "they NEED".
bool after_verb_opener(Word w);

// The start of a noun phrase: "that BOOK", "her OLD car".
bool noun_phrase_follows(Word w);

// A word that may stand as a verb's subject, after "that" the conjunction: "I know that HE came".
bool clause_follows(Word w);

// "the researchers RECORD data", "my dog BARKS": a verb that agrees with the noun subject before it.
bool agrees_with_subject(Word w);

// A verb or auxiliary later in the word's clause.
bool verb_after(Word w);

// A content word of that class, stressed.
void content(Word w, Category category, Number number = Number::nonapp);

// A weak function word of that class.
void weak(Word w, Category category, Subcat subcat);

}  // namespace tavorin::phrasing
