// Lexicon entries and their readings, as docs/dictionaries.md describes them.
#pragma once

#include <optional>

#include "data/reading_names.h"
#include "rules/notation/streams.h"

namespace tavorin {

// The value after the = of a setting or a test. Its declaration says which of the three it is.
struct Argument {
    std::int32_t number;

    Symbol symbol() const { return static_cast<Symbol>(number); }
    std::string_view text() const;
};

class Reading {
public:
    explicit Reading(const ReadingRecord& record) : record_(&record) {}

    // What stands after the colon: characters in a lexicon of @text, else phones.
    std::string_view text() const;
    bool has_phones() const { return !text().empty(); }
    void insert_phones(Mark left, Mark right) const;

    // Gives the word the fields that the reading sets.
    void set_fields(Word w) const;

    std::optional<Argument> operator[](Attribute attribute) const;

private:
    const ReadingRecord* record_;
};

// Decides the tests that a lexicon declares with @test.
class LexiconTests {
public:
    virtual bool holds(LexiconTest test, Argument argument) const = 0;

protected:
    ~LexiconTests() = default;
};

class Entry {
public:
    Entry(Lexicon lexicon, int branch) : branch(branch), lexicon_(lexicon) {}

    // The first reading whose conditions hold for that word. Not for entries that give `branch=`.
    std::optional<Reading> reading(Word w, const LexiconTests* tests = nullptr) const;

    // The first reading, whatever its conditions.
    Reading first_reading() const { return Reading(*readings()); }

    int branch;
    Mark split, split2;  // unset unless the entry gives them

private:
    const ReadingRecord* readings() const;

    Lexicon lexicon_;
};

std::optional<Entry> look_up(Lexicon lexicon, Mark left, Mark right);
std::optional<Entry> look_up(Lexicon lexicon, std::string_view text);

}  // namespace tavorin
