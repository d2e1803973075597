// The readings of lexicon entries: "| conditions : text ; settings", parsed into flat tables.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/source_text.h"

namespace tavorin::tools {

// The words of a line. Each of , | : ; ( ) = stands alone, unless it is in double quotes.
class Words {
public:
    explicit Words(const Line& line);

    bool at_end() const { return next_ == words_.size(); }
    bool next_is(std::string_view bare, std::size_t skip = 0) const;
    bool at_sign() const;
    bool take(std::string_view bare);
    std::string take_word();
    int take_number();

    const Line& line;

private:
    struct Word {
        std::string text;
        bool quoted;
    };
    std::vector<Word> words_;
    std::size_t next_ = 0;
};

// What a reading says about the entry as a whole.
struct EntryResult {
    int advance[2] = {255, 255};
    std::optional<int> branch;
};

class Readings {
public:
    explicit Readings(std::vector<std::string> list_names);

    // "@test NAME ..." or "@setting NAME ...", followed by `number`, `text`, `pattern` (a stress
    // pattern: a digit 0, 1 or 2 for each vowel of the phones) or the symbols it takes.
    void declare(const Line& line);

    // Parses the rest of a line as one more reading.
    void add(Words& words, bool phones, bool continues_entry, EntryResult& result);
    std::size_t size() const { return readings_.size(); }

    std::string names_header() const;
    std::string tables() const;

private:
    struct Declaration {
        std::string name;
        std::vector<std::string> values;
    };
    struct Reading {
        int text, condition, settings;
        bool last;
    };

    int parse_either(Words& words);
    int parse_both(Words& words);
    int parse_term(Words& words);
    int add_condition(const std::string& kind, int neighbour, int first, int second);
    std::string parse_setting(Words& words, EntryResult& result);
    int parse_declared_value(Words& words, const Declaration& declaration);
    int add_text(const Line& line, const std::string& text);
    int add_reading_text(const Line& line, const std::string& text);

    std::vector<std::string> list_names_, symbols_, conditions_;
    std::vector<Declaration> tests_, attributes_;
    std::vector<Reading> readings_;
    std::string texts_, settings_;
    int setting_count_ = 0;
    std::string pattern_;  // the stress pattern of the reading being parsed
    std::map<std::string, int> text_offsets_, setting_runs_;
    // Conditions and settings point into `texts_` with 16 bits; the texts of readings, by far the most,
    // follow them in the table with 31.
    std::string reading_texts_;
    std::map<std::string, int> reading_text_offsets_;
};

// The `inp` name values of a text; an unknown character is a mistake of the line.
std::string inp_names(const Line& line, const std::string& text);

}  // namespace tavorin::tools
