// The text forms of field values and tokens, written and read.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/chart.h"

namespace tavorin::runtime {

constexpr char character_of(CharName name) { return character_of_name[static_cast<int>(name)]; }

// GAP for a character that `inp` cannot hold.
constexpr CharName char_name(char c) { return CharName{name_of_character[static_cast<unsigned char>(c)]}; }

// "GAP", a number, or a value's name; "undefined" is written "---".
std::string value_text(void* area, StreamId stream, int field);

// The same, but a blank is written in quotes.
std::string field_value_text(StreamId stream, TokenRecord* token, int field);

// A field value with its own storage.
struct ParsedValue {
    std::string name;
    TypeCode type;
    std::byte bytes[8] = {};

    ValueRef ref() { return {bytes, type}; }
};

// An enumerated value may be given by the beginning of its name, and "undefined" by hyphens.
std::optional<ParsedValue> parse_field_value(StreamId stream, int field, const std::string& text);

// The names of the tokens between two marks, run together; nothing unless `left` lies before `right`.
std::optional<std::string> tokens_text(StreamId stream, Mark left, Mark right);

// Inserts before the mark one token for each character. At a character that names none it stops, false.
bool tokens_from_text(StreamId stream, Mark mark, std::string_view text);
bool insert_named_token(StreamId stream, ValueRef name, Mark mark);

void print_tokens(int lfile, Mark left, Mark right, StreamId stream, int field, std::string_view separator);

// Writes the bytes that are not printable as quoted escapes, within `size` characters.
std::string escape_text(std::string_view text, std::size_t size);

// Reads one token name. Gives its last character, the blank or newline that ended it, or 0 at the end of the
// input and on error.
int read_name(StreamId stream, int lfile, std::string& name);

// Reads a token name and gives the value area that name's values.
bool read_token_value(int lfile, StreamId stream, void* area);

}  // namespace tavorin::runtime
