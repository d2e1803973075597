// Lookup in the compiled-in dictionaries. It searches the stored data in place and allocates nothing.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "data/dictionary_tables.h"
#include "runtime/statements.h"

namespace tavorin::runtime {

// The `inp` name values of a stretch of the chart or of a text, cut at 254.
class DictionaryKey {
public:
    DictionaryKey(Mark left, Mark right);
    explicit DictionaryKey(std::string_view text);

    const std::uint8_t* units() const { return units_; }

private:
    static constexpr std::size_t longest = 254;
    std::uint8_t units_[longest + 1];
};

struct DictionaryResult {
    std::uint8_t advance[2];  // tokens from the key's left end to each output mark, or `no_advance`
    std::int16_t branch;
};

bool dict_init();
// `keys` as a word list stores them; `block` as a lexicon stores its index and entries.
bool inline_dict_search(std::span<const std::uint8_t> keys, const DictionaryKey& key);
std::optional<DictionaryResult> file_dict_search(const std::uint8_t* block, std::size_t entries,
                                                 const DictionaryKey& key);
inline bool inline_dict_search(const InlineDictionary& dictionary, const DictionaryKey& key) {
    return inline_dict_search({dictionary_data(dictionary), dictionary.size}, key);
}
inline std::optional<DictionaryResult> file_dict_search(const FileDictionary& dictionary,
                                                        const DictionaryKey& key) {
    return file_dict_search(dictionary_data(dictionary), dictionary.entries, key);
}

// The statements: their key is the range.

inline constinit std::int16_t dict_branch_value = 0;

bool dict_lookup(List list);
bool dict_lookup_file(Lexicon lexicon, Mark* first = nullptr, Mark* second = nullptr);
Flow dict_branch();

}  // namespace tavorin::runtime
