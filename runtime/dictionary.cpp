#include "runtime/dictionary.h"

#include <algorithm>
#include <cstring>

namespace tavorin::runtime {
namespace {

constexpr StreamId key_stream = StreamId::inp;

// A key that is a prefix of another sorts first.
int dict_key_compare(const std::uint8_t* given, const std::uint8_t* stored) {
    for (; *given == *stored && *given; ++given) ++stored;
    return *given - *stored;
}

const std::uint8_t* after_key(const std::uint8_t* key) {
    while (*key) ++key;
    return key + 1;
}

std::int16_t little_endian(const std::uint8_t* bytes) {
    return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

bool range_is_key() {
    or_abort(vrange_whole_tokens(registers.left_end, registers.right_end));
    return (registers.left_end.node->in(key_stream) && registers.right_end.node->in(key_stream)) ||
           report_error("DICT", "A 'find' statement pointer is not defined in the find stream");
}

DictionaryKey key_of_range() { return {registers.left_end.node, registers.right_end.node}; }

void advance_output(Mark* output, std::uint8_t count) {
    if (!output || count == no_advance) return;
    *output = registers.left_end.node;
    for (TokenRecord* token; count > 0 && (token = token_beyond(*output, rightwards, key_stream)); --count)
        *output = token->ends[rightwards];
}

}  // namespace

DictionaryKey::DictionaryKey(Mark left, Mark right) {
    std::uint8_t* unit = units_;
    for (std::size_t steps = 0; left != right && steps < longest; ++steps) {
        Record* next = left->link(rightwards, key_stream);
        if (!next) break;
        if (TokenRecord* token = as_token(next))
            *unit++ = static_cast<std::uint8_t>(static_cast<CharValue*>(token->value_area())->name);
        left = mark_at(next, rightwards);
    }
    *unit = 0;
}

DictionaryKey::DictionaryKey(std::string_view text) {
    // No key holds the value 255, so a character outside `inp` finds nothing.
    const auto unit_of = [](unsigned char c) { return name_of_character[c] ? name_of_character[c] : 255; };
    *std::ranges::transform(text.substr(0, longest), units_, unit_of).out = 0;
}

// The tables are constant and need no preparing; a key unit is one byte in every dictionary.
bool dict_init() {
    static_assert(sizeof(CharValue::name) == 1);
    return true;
}

bool inline_dict_search(std::span<const std::uint8_t> keys, const DictionaryKey& key) {
    const std::uint8_t *low = keys.data(), *high = low + keys.size();
    while (low < high) {
        const std::uint8_t* start = low + (high - low - 1) / 2;
        while (start > low && start[-1] != 0) --start;
        const int order = dict_key_compare(key.units(), start);
        if (order == 0) return true;
        order < 0 ? high = start : low = after_key(start);
    }
    return false;
}

std::optional<DictionaryResult> file_dict_search(const std::uint8_t* block, std::size_t entries,
                                                 const DictionaryKey& key) {
    const std::uint8_t* entry_area = block + 2 * entries;
    for (std::size_t low = 0, high = entries; low < high;) {
        const std::size_t middle = (low + high) / 2;
        const std::uint8_t* entry = entry_area + little_endian(block + 2 * middle);
        const int order = dict_key_compare(key.units(), entry);
        if (order == 0) {
            const std::uint8_t* result = after_key(entry);
            return DictionaryResult{{result[0], result[1]}, little_endian(result + 2)};
        }
        order < 0 ? high = middle : low = middle + 1;
    }
    return std::nullopt;
}

bool dict_lookup(List list) {
    return range_is_key() && inline_dict_search(inline_dictionaries[static_cast<int>(list)], key_of_range());
}

bool dict_lookup_file(Lexicon lexicon, Mark* first, Mark* second) {
    if (!range_is_key()) return false;
    const auto result = file_dict_search(file_dictionaries[static_cast<int>(lexicon)], key_of_range());
    if (!result) return false;
    dict_branch_value = result->branch;
    advance_output(first, result->advance[0]);
    advance_output(second, result->advance[1]);
    return true;
}

Flow dict_branch() {
    pending_label = dict_branch_value;
    return Flow::jump;
}

}  // namespace tavorin::runtime
