// The compiled-in dictionaries as tools/compile_dictionaries lays them out.
#pragma once

#include <cstdint>
#include <span>

#include "data/dictionary_names.h"
#include "data/schema.h"

namespace tavorin {

// A word list: keys of `inp` name values, each ended by a 0 byte, in ascending order.
// The records hold offsets, not addresses, so that the tables stay constant and the loader leaves them alone.
struct InlineDictionary {
    StreamId key_stream;
    std::uint32_t entries;
    std::uint32_t size;    // key bytes, terminators included
    std::uint32_t offset;  // of the dictionary's block in its table's data
};

// A lexicon: an index of 16-bit offsets in key order, then the entries. Each entry is a key, a 0 byte,
// two advance counts and a 16-bit branch value, all little-endian.
struct FileDictionary : InlineDictionary {
    std::int16_t extra[2];
    std::uint32_t first_reading;  // a branch value counts from here in `reading_table`
};

constexpr const char* dictionary_file_name = "ortAM.ddl";
constexpr std::uint8_t no_advance = 255;

extern const InlineDictionary inline_dictionaries[list_count];
extern const FileDictionary file_dictionaries[lexicon_count];
extern const char inline_dictionary_data[];
extern const char file_dictionary_data[];

inline const std::uint8_t* dictionary_data(const InlineDictionary& list) {
    return reinterpret_cast<const std::uint8_t*>(inline_dictionary_data) + list.offset;
}
inline const std::uint8_t* dictionary_data(const FileDictionary& lexicon) {
    return reinterpret_cast<const std::uint8_t*>(file_dictionary_data) + lexicon.offset;
}

// One reading of a lexicon entry. An entry's readings lie one after the other.
struct ReadingRecord {
    std::uint32_t text : 31;  // offset in `reading_texts`, where a length byte leads the text
    std::uint32_t last : 1;
    std::uint16_t condition;  // index in `condition_table`; 0 always holds
    std::uint16_t settings;   // index in `setting_table`; the run ends at Setting::end
};

// In a text of phones, this bit marks a syllabic nasal.
constexpr std::uint8_t syllabic_bit = 0x80;

struct Setting {
    enum Kind : std::uint8_t { end, word_field, attribute } kind;
    std::uint8_t name;    // a field index of `word`, or an Attribute
    std::uint16_t value;  // a value index, a number, a Symbol or an offset in `reading_texts`
};

struct Condition {
    enum Kind : std::uint8_t {
        always,
        both,
        either,
        negation,
        exists,
        listed,
        spelled,
        field,
        test,
        pair_listed,
        ends
    } kind;
    std::int8_t neighbour;  // the word concerned: 0 the entry's own, 1 the next, -1 the one before
    std::uint16_t first;    // a condition, a List, a field index of `word`, or a LexiconTest
    std::uint16_t second;   // a condition, or a value as in a Setting, or an offset in `reading_texts`
};

extern const ReadingRecord reading_table[];
extern const Setting setting_table[];
extern const Condition condition_table[];
extern const char reading_texts[];

}  // namespace tavorin
