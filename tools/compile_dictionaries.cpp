// compile_dictionaries INDEX.txt FOLDER FILE...: writes dictionary_names.h, reading_names.h and
// dictionary_tables.cpp into the folder. docs/dictionaries.md describes the files.
#include <algorithm>
#include <cstdio>
#include <map>

#include "tools/readings.h"
#include "tools/source_text.h"

namespace tavorin::tools {
namespace {

constexpr std::size_t longest_key = 254;
constexpr std::size_t offset_limit = 32768;

struct Entry {
    Line line;
    EntryResult result;
};

struct Dictionary {
    std::string name;
    bool lexicon = false;
    std::string extra = "-1, -1";
    std::vector<Line> lines;
    std::map<std::string, Entry> entries;  // by key in `inp` name values, which is the stored order
    std::size_t first_reading = 0;

    void add(const Line& line, const std::string& key, const EntryResult& result = {}) {
        if (key.size() > longest_key) line.fail("the key is too long");
        // A split parts the key into two pieces, neither of them empty.
        for (std::size_t k = 0; k < 2; ++k)
            if (const int advance = result.advance[k];
                advance != 255 && (advance == 0 || static_cast<std::size_t>(advance) >= key.size()))
                line.fail((k == 0 ? "split=" : "split2=") + std::to_string(advance) +
                          " lies outside the key " + key);
        const auto [entry, fresh] = entries.try_emplace(inp_names(line, key), Entry{line, result});
        if (!fresh)
            line.fail("duplicate key, first given in line " + std::to_string(entry->second.line.number));
    }
};

std::vector<Dictionary> read_index(const std::string& path) {
    std::vector<Dictionary> dictionaries;
    for (const Line& line : read_lines(path)) {
        const auto words = split_words(line.text);
        if (words[0] == "lists") {
            for (std::size_t i = 1; i < words.size(); ++i) dictionaries.emplace_back().name = words[i];
        } else if (words[0] == "lexicon" && (words.size() == 2 || words.size() == 4)) {
            Dictionary& dictionary = dictionaries.emplace_back();
            dictionary.name = words[1];
            dictionary.lexicon = true;
            if (words.size() == 4) dictionary.extra = words[2] + ", " + words[3];
        } else {
            line.fail("expected \"lexicon NAME\" or \"lists NAME...\"");
        }
    }
    return dictionaries;
}

// Hands each line to the dictionary under whose heading it stands.
void read_sections(const std::string& path, std::vector<Dictionary>& dictionaries, Readings& readings) {
    Dictionary* section = nullptr;
    for (const Line& line : read_lines(path)) {
        if (line.text.starts_with("@test") || line.text.starts_with("@setting")) {
            readings.declare(line);
        } else if (line.text[0] == '[') {
            const std::string name = line.text.substr(1, line.text.find(']') - 1);
            const auto found = std::ranges::find(dictionaries, name, &Dictionary::name);
            if (found == dictionaries.end()) line.fail("unknown dictionary " + name);
            section = &*found;
        } else if (section) {
            section->lines.push_back(line);
        } else {
            line.fail("an entry before any [name] heading");
        }
    }
}

std::string take_key(Words& words) {
    std::string key = words.take_word();
    while (!words.at_end() && !words.at_sign()) key += ' ' + words.take_word();
    return key;
}

void parse_list(Dictionary& list) {
    for (const Line& line : list.lines) {
        Words words(line);
        list.add(line, take_key(words));
        if (!words.at_end()) line.fail("a word list has one key a line");
    }
}

void parse_lexicon(Dictionary& lexicon, Readings& readings) {
    lexicon.first_reading = readings.size();
    bool phones = true;
    for (const Line& line : lexicon.lines) {
        Words words(line);
        if (words.take("@text")) {
            phones = false;
            continue;
        }
        std::vector<std::string> keys;
        if (!words.next_is("|")) {
            do keys.push_back(take_key(words));
            while (words.take(","));
        } else if (lexicon.entries.empty()) {
            line.fail("a reading without an entry");
        }
        const std::size_t branch = readings.size() - lexicon.first_reading;
        if (branch >= offset_limit) line.fail(lexicon.name + " has too many readings");
        EntryResult result;
        readings.add(words, phones, keys.empty(), result);
        if (!result.branch) result.branch = static_cast<int>(branch);
        for (const std::string& key : keys) lexicon.add(line, key, result);
    }
}

std::string little_endian(std::size_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// Appends the dictionary's block to its table's data and gives its record.
std::string lay_out(const Dictionary& dictionary, std::string& data) {
    std::string index, area;
    std::size_t size = 0;
    for (const auto& [key, entry] : dictionary.entries) {
        if (dictionary.lexicon) {
            if (area.size() >= offset_limit) entry.line.fail(dictionary.name + " is overfull");
            index += little_endian(area.size());
        }
        area += key + '\0';
        size += key.size() + 1;
        if (!dictionary.lexicon) continue;
        for (const int advance : entry.result.advance) area += static_cast<char>(advance);
        area += little_endian(*entry.result.branch);
    }
    if (dictionary.lexicon) data.resize((data.size() + 3) / 4 * 4);
    std::string record = "{StreamId::inp, " + std::to_string(dictionary.entries.size()) + ", " +
                         std::to_string(size) + ", " + std::to_string(data.size()) + "}";
    data += index + area;
    if (!dictionary.lexicon) return record;
    return '{' + record + ", {" + dictionary.extra + "}, " + std::to_string(dictionary.first_reading) + '}';
}

std::string generated(const std::string& includes, const std::string& body) {
    return "// Generated from the dictionaries under data/.\n" + includes + "\nnamespace tavorin {\n\n" +
           body + "\n}  // namespace tavorin\n";
}

void write_tables(const std::filesystem::path& folder, const std::vector<Dictionary>& dictionaries,
                  const Readings& readings) {
    std::string names, tables;
    for (const bool lexicons : {false, true}) {
        const std::string kind = lexicons ? "file" : "inline";
        const std::string count_name = lexicons ? "lexicon_count" : "list_count";
        std::string data;
        int count = 0;
        names += lexicons ? "enum class Lexicon : std::uint8_t {\n" : "enum class List : std::uint16_t {\n";
        tables +=
            (lexicons ? "const FileDictionary " : "const InlineDictionary ") + kind + "_dictionaries[] = {\n";
        for (const Dictionary& dictionary : dictionaries) {
            if (dictionary.lexicon != lexicons) continue;
            names += "    " + dictionary.name + ",\n";
            tables += "    " + lay_out(dictionary, data) + ",\n";
            ++count;
        }
        names += "};\nconstexpr int " + count_name + " = " + std::to_string(count) + ";\n";
        tables +=
            "};\nalignas(4) const char " + kind + "_dictionary_data[] = " + string_literal(data) + ";\n\n";
    }
    const std::string header = "#pragma once\n\n#include <cstdint>\n";
    write_if_changed(folder / "dictionary_names.h", generated(header, names));
    write_if_changed(folder / "reading_names.h", generated(header, readings.names_header()));
    write_if_changed(folder / "dictionary_tables.cpp",
                     generated("#include \"data/dictionary_tables.h\"\n", tables + readings.tables()));
}

}  // namespace
}  // namespace tavorin::tools

int main(int argc, char** argv) {
    using namespace tavorin::tools;
    if (argc < 3) {
        std::fputs("usage: compile_dictionaries INDEX.txt FOLDER FILE...\n", stderr);
        return 2;
    }
    std::vector<Dictionary> dictionaries = read_index(argv[1]);
    std::vector<std::string> list_names;
    for (const Dictionary& dictionary : dictionaries)
        if (!dictionary.lexicon) list_names.push_back(dictionary.name);
    Readings readings(list_names);
    for (int i = 3; i < argc; ++i) read_sections(argv[i], dictionaries, readings);
    for (Dictionary& dictionary : dictionaries)
        dictionary.lexicon ? parse_lexicon(dictionary, readings) : parse_list(dictionary);
    write_tables(argv[2], dictionaries, readings);
}
