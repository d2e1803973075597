// compile_schema SCHEMA.txt FOLDER: writes schema.h and schema.cpp into the folder.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <sstream>

#include "tools/source_text.h"

namespace tavorin::tools {
namespace {

using Words = std::vector<std::string>;

struct Enumeration {
    std::string name;
    bool characters = false;
    Words texts, identifiers;

    int find(const std::string& text) const {
        const auto found = std::ranges::find(texts, text);
        return found == texts.end() ? -1 : static_cast<int>(found - texts.begin());
    }
};

struct Field {
    std::string name, type, initial;
    bool gap = false, implied = false;
    int position = 0;

    bool numeric() const { return type == "int16" || type == "double"; }
    int width() const { return type == "double" ? 8 : type == "int16" ? 2 : 1; }
    std::string member() const { return name == "class" ? "class_" : name; }
    std::string cpp_type() const { return type == "int16" ? "std::int16_t" : type; }
};

struct Stream {
    std::string name, value_struct, quote = "'";
    bool time = false;
    std::vector<Field> fields;
    std::vector<std::map<std::string, std::string>> features;  // by name index: field -> value

    // The fields that a name implies come first, then the name, then the rest.
    std::vector<Field*> layout() {
        std::vector<Field*> order;
        for (Field& field : fields) order.push_back(&field);
        std::ranges::stable_partition(order, &Field::implied);
        return order;
    }
};

class Schema {
public:
    explicit Schema(const std::vector<Line>& lines) {
        Stream* featured = nullptr;
        for (const Line& line : lines) {
            const Words words = split_words(line.text);
            if (words.size() < 2) line.fail("incomplete line");
            if (words[0] == "values" || words[0] == "characters") {
                enumerations_.push_back({words[1], words[0] == "characters", {}, {}});
                add_values(words, 2);
            } else if (words[0] == "+" && !enumerations_.empty()) {
                add_values(words, 1);
            } else if (words[0] == "stream") {
                add_stream(line, words);
            } else if (words[0] == "features") {
                featured = &named(streams_, words[1], line);
                featured->features.resize(named(enumerations_, featured->fields[0].type, line).texts.size());
            } else if (featured) {
                add_features(line, words, *featured);
            } else {
                add_field(line, words);
            }
        }
    }

    std::string header() {
        std::ostringstream out;
        out << banner << "#pragma once\n\n#include \"data/descriptors.h\"\n\nnamespace tavorin {\n\n";
        out << "enum class StreamId : std::uint8_t {";
        for (const Stream& stream : streams_) out << ' ' << stream.name << ',';
        out << " };\nconstexpr int stream_count = " << streams_.size() << ";\n";
        out << "extern const StreamDescriptor stream_descriptors[stream_count];\n\n";
        for (const Enumeration& values : enumerations_) {
            out << "enum class " << values.name << " : std::uint8_t {";
            for (const std::string& identifier : values.identifiers) out << ' ' << identifier << ',';
            out << " };\n";
            if (values.characters) write_character_tables(out, values);
        }
        for (Stream& stream : streams_) write_value_struct(out, stream);
        write_field_traits(out);
        out << "\n}  // namespace tavorin\n";
        return out.str();
    }

    // Every name lies in one text and the tables hold offsets into it, so that they are constant data that
    // the loader need not touch.
    std::string source() {
        std::string text;
        const auto place = [&](const std::string& name) {
            const std::size_t at = text.size();
            text += name + '\0';
            if (text.size() > 0xFFFF) Line{}.fail("the names of the schema are too long");
            return at;
        };
        std::ostringstream out, value_names, fields, streams;
        std::map<std::string, std::size_t> first_value_name;
        std::size_t value_name_count = 0;
        for (const Enumeration& values : enumerations_) {
            first_value_name[values.name] = value_name_count;
            for (const std::string& name : values.texts) value_names << place(name) << ", ";
            value_name_count += values.texts.size();
        }
        std::size_t field_count = 0;
        for (const Stream& stream : streams_) {
            out << "constexpr " << stream.value_struct << ' ' << stream.name << "_defaults{};\n";
            streams << "    {" << place(stream.name) << ", " << field_count << ", " << stream.fields.size()
                    << ", " << (stream.features.empty() ? "nullptr" : stream.name + "_name_features") << ", &"
                    << stream.name << "_defaults, false, sizeof(" << stream.value_struct << "), "
                    << int{stream.quote[0]} << ", " << stream.time << "},\n";
            for (const Field& field : stream.fields) {
                const std::string type = field.type == "int16"    ? "type_int16"
                                         : field.type == "double" ? "type_double"
                                                                  : "type_enum";
                const std::size_t names = field.numeric() ? 0 : first_value_name.at(field.type);
                const std::size_t count = field.numeric() ? 0 : named(enumerations_, field.type).texts.size();
                fields << "    {" << place(field.name) << ", " << names << ", " << count << ", " << type
                       << ", " << field.gap << ", " << field.position << ", " << field.width() << "},\n";
            }
            field_count += stream.fields.size();
        }
        out << "\n}  // namespace\n\nconst char schema_text[] = " << string_literal(text) << ";\n";
        out << "const std::uint16_t schema_value_names[] = {" << value_names.str() << "};\n";
        out << "const FieldDescriptor schema_fields[] = {\n" << fields.str() << "};\n";
        out << "const StreamDescriptor stream_descriptors[stream_count] = {\n" << streams.str() << "};\n";
        return banner + std::string("#include \"data/schema.h\"\n\nnamespace tavorin {\nnamespace {\n\n") +
               out.str() + "\n}  // namespace tavorin\n";
    }

private:
    static constexpr const char* banner = "// Generated from data/schema.txt.\n";

    template <class T>
    static T& named(std::vector<T>& items, const std::string& name, const Line& line = {}) {
        const auto found = std::ranges::find(items, name, &T::name);
        if (found == items.end()) line.fail("unknown name " + name);
        return *found;
    }

    void add_values(const Words& words, std::size_t first) {
        Enumeration& values = enumerations_.back();
        for (std::size_t i = first; i < words.size(); ++i) {
            const std::string& word = words[i];
            const auto slash = values.characters ? std::string::npos : word.find('/');
            values.texts.push_back(resolve_escapes(word.substr(0, slash)));
            if (values.characters && word != "GAP") continue;
            values.identifiers.push_back(slash != std::string::npos ? word.substr(slash + 1)
                                         : word[0] == '~'           ? "not_" + word.substr(1)
                                                                    : word);
        }
    }

    void add_stream(const Line& line, const Words& words) {
        if (words.size() < 3) line.fail("a stream needs a name and a struct name");
        Stream& stream = streams_.emplace_back();
        stream.name = words[1];
        stream.value_struct = words[2];
        for (const std::string& word : words) {
            if (word == "time") stream.time = true;
            if (word.starts_with("quote=")) stream.quote = word.substr(6);
        }
    }

    void add_field(const Line& line, const Words& words) {
        if (streams_.empty()) line.fail("a field outside any stream");
        Field field{words[0], words[1], "0"};
        if (!field.numeric()) field.initial = named(enumerations_, field.type, line).texts[0];
        for (std::size_t i = 2; i < words.size(); ++i) {
            if (words[i] == "gap") {
                field.gap = true;
            } else if (words[i] == "implied") {
                field.implied = true;
            } else if (words[i].starts_with("default=") && holds(field, words[i].substr(8))) {
                field.initial = words[i].substr(8);
            } else {
                line.fail("unknown option or value " + words[i]);
            }
        }
        streams_.back().fields.push_back(field);
    }

    bool holds(const Field& field, const std::string& value) {
        return field.numeric() || named(enumerations_, field.type).find(value) >= 0;
    }

    void add_features(const Line& line, const Words& words, Stream& stream) {
        const auto colon = std::ranges::find(words, ":");
        if (colon == words.end()) line.fail("expected NAMES : VALUES");
        for (auto word = words.begin(); word != colon; ++word) {
            const std::string name = resolve_escapes(*word);
            const int index = named(enumerations_, stream.fields[0].type).find(name);
            if (index < 0) line.fail("unknown name " + name);
            for (auto feature = colon + 1; feature != words.end(); ++feature) {
                const auto equals = feature->find('=');
                std::string value = feature->substr(equals + 1);
                if (value == "same") value = name;
                const auto field = std::ranges::find_if(stream.fields, [&](const Field& f) {
                    const bool meant =
                        equals == std::string::npos ? !f.numeric() : f.name == feature->substr(0, equals);
                    return f.implied && meant && holds(f, value);
                });
                if (field == stream.fields.end()) line.fail("unknown feature " + *feature);
                stream.features[index][field->name] = value;
            }
        }
    }

    std::string expression(const Field& field, const std::string& value) {
        if (field.numeric()) return value;
        return field.type + '{' + std::to_string(named(enumerations_, field.type).find(value)) + '}';
    }

    static void write_character_tables(std::ostream& out, const Enumeration& values) {
        std::string characters(1, '\0');
        std::array<std::size_t, 256> index{};
        for (std::size_t i = 1; i < values.texts.size(); ++i) {
            characters += values.texts[i];
            std::size_t& slot = index[static_cast<unsigned char>(values.texts[i][0])];
            if (slot == 0) slot = i;
        }
        out << "inline constexpr char character_of_name[] = " << string_literal(characters) << ";\n";
        out << "inline constexpr std::uint8_t name_of_character[256] = {";
        for (const std::size_t i : index) out << i << ',';
        out << "};\n";
    }

    void write_value_struct(std::ostream& out, Stream& stream) {
        out << "\nstruct [[gnu::packed, gnu::may_alias]] " << stream.value_struct << " {\n";
        out << "    static constexpr StreamId stream = StreamId::" << stream.name << ";\n";
        int position = 0;
        for (Field* field : stream.layout()) {
            out << "    " << field->cpp_type() << ' ' << field->member() << " = "
                << expression(*field, field->initial) << ";\n";
            field->position = position;
            position += field->width();
        }
        out << "};\nstatic_assert(sizeof(" << stream.value_struct << ") == " << position << ");\n";
        if (stream.features.empty()) return;
        out << "inline constexpr " << stream.value_struct << ' ' << stream.name << "_name_features[] = {\n";
        for (std::size_t name = 0; name < stream.features.size(); ++name) {
            out << "    {";
            for (const Field* field : stream.layout()) {
                const auto given = stream.features[name].try_emplace(field->name, field->initial).first;
                out << (field->name == "name" ? field->type + '{' + std::to_string(name) + '}'
                                              : expression(*field, given->second))
                    << ", ";
            }
            out << "},\n";
        }
        out << "};\n";
    }

    // An enumeration that several fields share belongs to the one that names a token.
    void write_field_traits(std::ostream& out) {
        std::map<std::string, std::string> traits;
        for (const Stream& stream : streams_) {
            for (std::size_t i = 0; i < stream.fields.size(); ++i) {
                const Field& field = stream.fields[i];
                if (field.numeric() || (i != 0 && traits.contains(field.type))) continue;
                traits[field.type] = "using Value = " + stream.value_struct +
                                     "; static constexpr int index = " + std::to_string(i) +
                                     "; static constexpr auto member = &Value::" + field.member() + ';';
            }
        }
        out << '\n';
        for (const auto& [type, body] : traits)
            out << "template <> struct FieldOf<" << type << "> { " << body << " };\n";
    }

    std::vector<Enumeration> enumerations_;
    std::vector<Stream> streams_;
};

}  // namespace
}  // namespace tavorin::tools

int main(int argc, char** argv) {
    using namespace tavorin::tools;
    if (argc != 3) {
        std::fputs("usage: compile_schema SCHEMA.txt FOLDER\n", stderr);
        return 2;
    }
    Schema schema(read_lines(argv[1]));
    write_if_changed(std::filesystem::path(argv[2]) / "schema.h", schema.header());
    write_if_changed(std::filesystem::path(argv[2]) / "schema.cpp", schema.source());
}
