#include "tools/readings.h"

#include <algorithm>
#include <charconv>

#include "data/schema.h"

namespace tavorin::tools {
namespace {

constexpr std::string_view signs = ",|:;()=";
constexpr int syllabic_bit = 0x80;

template <class Range, class Name = std::identity>
int index_of(const Range& items, const std::string& wanted, Name name = {}) {
    const auto found = std::ranges::find(items, wanted, name);
    return found == std::ranges::end(items) ? -1 : static_cast<int>(found - std::ranges::begin(items));
}

std::span<const FieldDescriptor> fields_of(StreamId stream) {
    return stream_descriptors[static_cast<int>(stream)].fields();
}

int word_field(const std::string& name) {
    return index_of(fields_of(StreamId::word), name, &FieldDescriptor::name);
}

int parse_word_field_value(Words& words, int field) {
    const FieldDescriptor& descriptor = fields_of(StreamId::word)[field];
    if (!words.take("=")) words.line.fail(std::string(descriptor.name()) + " needs a value");
    if (!descriptor.is_enum()) return words.take_number();
    const std::string value = words.take_word();
    const int index = index_of(descriptor.value_names(), value);
    if (index < 0) words.line.fail(value + " is no value of " + descriptor.name());
    return index;
}

char phone_code(const Line& line, const std::string& name) {
    if (name == "N") return static_cast<char>(static_cast<int>(PhoneName::n) | syllabic_bit);
    if (name == "M") return static_cast<char>(static_cast<int>(PhoneName::m) | syllabic_bit);
    const int index = index_of(fields_of(StreamId::phone)[0].value_names(), name);
    if (index <= 0) line.fail("unknown phone " + name);
    return static_cast<char>(index);
}

// Conditions and settings keep their values in 16 bits: a value index, a number or an offset in the
// texts.
int stored_value(const Line& line, int value) {
    if (value < 0 || value > 0xFFFF)
        line.fail("the value is out of range: 0 to 65535, or the texts are too long");
    return value;
}

std::optional<int> neighbour_named(const std::string& name) {
    static const std::vector<std::string> names = {"prev3", "prev2", "prev", "word", "next", "next2"};
    const int index = index_of(names, name);
    return index < 0 ? std::nullopt : std::optional(index - 3);
}

}  // namespace

Words::Words(const Line& source) : line(source) {
    const std::string& text = line.text;
    for (std::size_t i = 0, end = 0; (i = text.find_first_not_of(" \t", end)) != std::string::npos;) {
        if (text[i] == '#') break;
        if (text[i] == '"') {
            for (end = i + 1; end < text.size() && text[end] != '"'; ++end) end += text[end] == '\\';
            if (end >= text.size()) line.fail("unclosed quote");
            words_.push_back({resolve_escapes(text.substr(i + 1, end - i - 1)), true});
            ++end;
        } else {
            end = std::max(i + 1, text.find_first_of(std::string(signs) + " \t", i));
            words_.push_back({text.substr(i, end - i), false});
        }
    }
}

bool Words::next_is(std::string_view bare, std::size_t skip) const {
    return next_ + skip < words_.size() && !words_[next_ + skip].quoted && words_[next_ + skip].text == bare;
}

bool Words::at_sign() const {
    return std::ranges::any_of(signs, [&](const char& sign) { return next_is({&sign, 1}); });
}

bool Words::take(std::string_view bare) {
    const bool there = next_is(bare);
    next_ += there;
    return there;
}

std::string Words::take_word() {
    if (at_end() || at_sign()) line.fail("a word is missing");
    return words_[next_++].text;
}

int Words::take_number() {
    const std::string word = take_word();
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size()) line.fail(word + " is no number");
    return number;
}

std::string inp_names(const Line& line, const std::string& text) {
    std::string names;
    for (const unsigned char c : text) {
        if (name_of_character[c] == 0) line.fail("unknown character");
        names += static_cast<char>(name_of_character[c]);
    }
    return names;
}

Readings::Readings(std::vector<std::string> list_names) : list_names_(std::move(list_names)) {
    add_condition("always", 0, 0, 0);
    add_text({}, "");
}

void Readings::declare(const Line& line) {
    Words words(line);
    auto& declared = words.take("@test") ? tests_ : attributes_;
    if (&declared == &attributes_ && !words.take("@setting")) line.fail("unknown directive");
    Declaration declaration{words.take_word(), {}};
    while (!words.at_end()) declaration.values.push_back(words.take_word());
    if (index_of(declared, declaration.name, &Declaration::name) >= 0)
        line.fail(declaration.name + " is declared twice");
    for (const std::string& value : declaration.values)
        if (value != "number" && value != "text" && index_of(symbols_, value) < 0) symbols_.push_back(value);
    declared.push_back(declaration);
}

void Readings::add(Words& words, bool phones, bool continues_entry, EntryResult& result) {
    Reading reading{0, 0, 0, true};
    if (words.take("|") && !words.next_is(":")) reading.condition = parse_either(words);

    std::string text;
    if (words.take(":")) {
        while (!words.at_end() && !words.next_is(";") && !words.next_is("=", 1)) {
            const std::string word = words.take_word();
            text += phones ? std::string(1, phone_code(words.line, word)) : (text.empty() ? "" : " ") + word;
        }
    }
    if (!phones) inp_names(words.line, text);
    reading.text = add_reading_text(words.line, text);

    std::string run;
    pattern_.clear();
    for (words.take(";"); !words.at_end();) run += parse_setting(words, result);
    // A pattern gives the vowels of the phones their stress in turn, the syllabic nasals included; the
    // vowels after its last digit are unstressed, and a digit past the last vowel may only be a 0.
    if (phones && !text.empty() && !pattern_.empty()) {
        const auto vowels = static_cast<std::size_t>(std::ranges::count_if(text, [](char code) {
            const auto byte = static_cast<unsigned char>(code);
            return (byte & syllabic_bit) != 0 || phone_name_features[byte].class_ == PhoneClass::vow;
        }));
        if (pattern_.find_first_not_of('0', vowels) != std::string::npos)
            words.line.fail("the stress pattern " + pattern_ + " stresses a vowel past the " +
                            std::to_string(vowels) + " of the phones");
    }
    run += "{Setting::end, 0, 0},";
    const auto [known, fresh] = setting_runs_.try_emplace(run, setting_count_);
    if (fresh) {
        settings_ += "    " + run + '\n';
        setting_count_ += static_cast<int>(std::ranges::count(run, '{'));
    }
    reading.settings = known->second;

    if (continues_entry) readings_.back().last = false;
    readings_.push_back(reading);
}

int Readings::parse_either(Words& words) {
    const int left = parse_both(words);
    return words.take("or") ? add_condition("either", 0, left, parse_either(words)) : left;
}

int Readings::parse_both(Words& words) {
    const int left = parse_term(words);
    return words.take("and") ? add_condition("both", 0, left, parse_both(words)) : left;
}

int Readings::parse_term(Words& words) {
    if (words.take("not")) return add_condition("negation", 0, parse_term(words), 0);
    if (words.take("(")) {
        const int inner = parse_either(words);
        if (!words.take(")")) words.line.fail("unclosed parenthesis");
        return inner;
    }
    const std::string name = words.take_word();
    if (const int test = index_of(tests_, name, &Declaration::name); test >= 0)
        return add_condition("test", 0, test,
                             stored_value(words.line, parse_declared_value(words, tests_[test])));

    if (name == "word+next") {  // the word and the next, a blank between them: "refuse collection"
        if (!words.take("in")) words.line.fail("word+next takes in");
        const int list = index_of(list_names_, words.take_word());
        if (list < 0) words.line.fail("unknown word list");
        return add_condition("pair_listed", 0, list, 0);
    }
    const auto dot = name.find('.');
    const auto neighbour = neighbour_named(name.substr(0, dot));
    if (!neighbour) words.line.fail("unknown test " + name);
    if (dot != std::string::npos) {
        const int field = word_field(name.substr(dot + 1));
        if (field < 0) words.line.fail("unknown field in " + name);
        return add_condition("field", *neighbour, field,
                             stored_value(words.line, parse_word_field_value(words, field)));
    }
    if (words.take("is"))
        return add_condition("spelled", *neighbour, 0,
                             stored_value(words.line, add_text(words.line, words.take_word())));
    if (words.take("ends"))
        return add_condition("ends", *neighbour, 0,
                             stored_value(words.line, add_text(words.line, words.take_word())));
    if (!words.take("in")) return add_condition("exists", *neighbour, 0, 0);
    const int list = index_of(list_names_, words.take_word());
    if (list < 0) words.line.fail("unknown word list");
    return add_condition("listed", *neighbour, list, 0);
}

int Readings::add_condition(const std::string& kind, int neighbour, int first, int second) {
    const std::string row = "{Condition::" + kind + ", " + std::to_string(neighbour) + ", " +
                            std::to_string(first) + ", " + std::to_string(second) + "},";
    if (index_of(conditions_, row) < 0) conditions_.push_back(row);
    return index_of(conditions_, row);
}

std::string Readings::parse_setting(Words& words, EntryResult& result) {
    const auto row = [&](const std::string& kind, int name, int value) {
        value = stored_value(words.line, value);
        return "{Setting::" + kind + ", " + std::to_string(name) + ", " + std::to_string(value) + "}, ";
    };
    const std::string name = words.take_word();
    if (name == "split" || name == "split2" || name == "branch") {
        const int number = words.take("=") ? words.take_number() : -1;
        if (number < 0 || number > (name == "branch" ? 32767 : 254))
            words.line.fail(name + " is out of range");
        if (name == "branch") result.branch = number;
        if (name != "branch") result.advance[name == "split2"] = number;
        return {};
    }
    if (const int field = word_field(name); field >= 0)
        return row("word_field", field, parse_word_field_value(words, field));
    const int attribute = index_of(attributes_, name, &Declaration::name);
    if (attribute < 0) words.line.fail("unknown setting " + name);
    return row("attribute", attribute, parse_declared_value(words, attributes_[attribute]));
}

int Readings::parse_declared_value(Words& words, const Declaration& declaration) {
    if (declaration.values.empty()) return 0;
    if (!words.take("=")) words.line.fail(declaration.name + " needs a value");
    if (declaration.values[0] == "number") return words.take_number();
    const std::string value = words.take_word();
    if (declaration.values[0] == "text") return add_text(words.line, value);
    if (declaration.values[0] == "pattern") {
        if (value.empty() || value.find_first_not_of("012") != std::string::npos)
            words.line.fail(declaration.name + "=" + value +
                            " is no stress pattern: a digit 0, 1 or 2 a vowel");
        pattern_ = value;
        return add_text(words.line, value);
    }
    if (index_of(declaration.values, value) < 0)
        words.line.fail(value + " is no value of " + declaration.name);
    return index_of(symbols_, value);
}

int Readings::add_text(const Line& line, const std::string& text) {
    if (text.size() > 255) line.fail("the text is too long");
    const auto [known, fresh] = text_offsets_.try_emplace(text, static_cast<int>(texts_.size()));
    if (fresh) texts_ += static_cast<char>(text.size()) + text;
    return known->second;
}

int Readings::add_reading_text(const Line& line, const std::string& text) {
    if (text.size() > 255) line.fail("the text is too long");
    const auto [known, fresh] =
        reading_text_offsets_.try_emplace(text, static_cast<int>(reading_texts_.size()));
    if (fresh) reading_texts_ += static_cast<char>(text.size()) + text;
    return known->second;
}

std::string Readings::names_header() const {
    std::string out = "enum class LexiconTest : std::uint8_t {";
    for (const Declaration& test : tests_) out += ' ' + test.name + ',';
    out += " };\nenum class Attribute : std::uint8_t {";
    for (const Declaration& attribute : attributes_) out += ' ' + attribute.name + ',';
    out += " };\nenum class Symbol : std::int32_t {";
    for (const std::string& symbol : symbols_) out += ' ' + symbol + ',';
    return out + " };\n";
}

std::string Readings::tables() const {
    std::string out = "const ReadingRecord reading_table[] = {\n";
    for (const Reading& reading : readings_) {
        out += '{' + std::to_string(texts_.size() + static_cast<std::size_t>(reading.text)) + ',' +
               std::to_string(reading.last) + ',' + std::to_string(reading.condition) + ',' +
               std::to_string(reading.settings) + "},\n";
    }
    out += "{}};\n\nconst Setting setting_table[] = {\n" + settings_ + "{}};\n\n";
    out += "const Condition condition_table[] = {\n";
    for (const std::string& row : conditions_) out += "    " + row + '\n';
    return out + "};\n\nconst char reading_texts[] = " + string_literal(texts_ + reading_texts_) + ";\n";
}

}  // namespace tavorin::tools
