// What the module enters in the registry about itself, and the two exports that enter and remove it.
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/operations.h"
#include "platform/registry.h"
#include "rules/driver/driver.h"
#include "rules/shared/host.h"

namespace tavorin::engine {
namespace {

using platform::RegistryRoot;
using platform::RegistryValue;
using platform::ValueType;

constexpr std::size_t voice_name_size = 31, voice_value_count = 8, voice_count = 8;
constexpr std::size_t voice_size = voice_name_size + 4 * voice_value_count;  // 63
constexpr std::size_t registration_text_size = 1000;

using RegisteredVoice = std::array<char, voice_size>;

constexpr const char* engines_key = "Software\\Quenrik\\Tavorin 4.0\\SynEngines";
constexpr const char* dictionaries_key = "Software\\Quenrik\\Tavorin 4.0\\Dictionaries";
constexpr const char* references_key = "Software\\Quenrik\\Tavorin 4.0\\SAPIstandardVoices";
constexpr const char* user_modes_key = "Software\\Quenrik\\Tavorin\\User Modes";

struct RegistrationRecord {
    float language_code = 0, version_number = 0;
    std::string name, short_name, dialect_name, test_phrase, path;
    std::array<char, voice_size * voice_count> voices{};
    std::array<std::int32_t, 5> voice_references{};
};

// Made when a registration first needs them: few runs register, and loading should not build them. On the
// heap, where they would otherwise be ten kilobytes of zeros between the variables that every run touches.
std::array<RegistrationRecord, 14>& records() {
    static const std::unique_ptr<std::array<RegistrationRecord, 14>> made =
        std::make_unique<std::array<RegistrationRecord, 14>>();
    return *made;
}
float registration_code = 0;
RegistrationRecord* current_record = nullptr;
bool unregistering = false;
bool unwritten_references = false;

void put_int32(char* at, std::int32_t value) {
    for (int byte = 0; byte < 4; ++byte)
        at[byte] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * byte));
}

// 1.0 is English (x = 1), in its first dialect (y = 0).
struct CodeDigits {
    int x, y;
};

std::optional<CodeDigits> code_digits(double code) {
    char text[32];
    std::snprintf(text, sizeof text, "%3.1f", code);
    if (std::strlen(text) != 3 || !std::isdigit(static_cast<unsigned char>(text[0])) || text[1] != '.' ||
        !std::isdigit(static_cast<unsigned char>(text[2])))
        return std::nullopt;
    return CodeDigits{text[0] - '0', text[2] - '0'};
}

RegistrationRecord* record_of(double code) {
    const auto digits = code_digits(code);
    if (!digits || digits->x < 1 || digits->x > 7 || digits->y > 1) return nullptr;
    return &records()[2 * digits->x + digits->y - 2];
}

// The text between two marks of `inp`, as the rules inserted it.
std::optional<std::string> registration_text(Mark from, Mark to) {
    if (!inp.has(from) || !inp.has(to) || to < from) return std::nullopt;
    return text_between(from, to).substr(0, registration_text_size - 1);
}

RegisteredVoice make_voice(const std::string& name, std::span<const int, 8> values) {
    RegisteredVoice voice{};
    name.copy(voice.data(), voice_name_size - 1);
    for (std::size_t i = 0; i < voice_value_count; ++i)
        put_int32(voice.data() + voice_name_size + 4 * i, static_cast<std::int16_t>(values[i]));
    return voice;
}

std::string key_of(const char* key, CodeDigits digits, bool with_dialect) {
    std::string path = std::string(key) + '\\' + std::to_string(digits.x);
    return with_dialect ? path + '\\' + std::to_string(digits.y) : path;
}

RegistryValue text_value(const char* name, const std::string& text) {
    return {name, ValueType::text, text + '\0'};
}

bool write_registry(const RegistrationRecord& record) {
    const auto digits = code_digits(record.language_code);
    if (!digits) return false;
    const std::string key = key_of(engines_key, *digits, true);
    char version[32];
    std::snprintf(version, sizeof version, "%3.1f", record.version_number);
    std::string references(20, '\0');
    for (std::size_t i = 0; i < record.voice_references.size(); ++i)
        put_int32(references.data() + 4 * i, record.voice_references[i]);
    const RegistryValue values[] = {
        text_value("Version Number", version),
        text_value("Test Phrase", record.test_phrase),
        text_value("Path", record.path),
        {"Voices", ValueType::binary, std::string(record.voices.data(), record.voices.size())},
        {"VoiceReferences", ValueType::binary, references},
    };
    if (!platform::create_key(RegistryRoot::local_machine, key)) return false;
    for (const RegistryValue& value : values)
        if (!platform::set_value(RegistryRoot::local_machine, key, value)) return false;
    return true;
}

bool write_all_records() {
    for (int x = 1; x <= 7; ++x)
        for (int y = 0; y <= 1; ++y) {
            const RegistrationRecord& record = records()[2 * x + y - 2];
            if (record.version_number != 0.0F && !write_registry(record)) return false;
        }
    return true;
}

// Removes the code's dialect key below `key`, and the language key once it holds no other dialect.
bool remove_code_key(const char* key, CodeDigits digits) {
    if (!platform::key_exists(RegistryRoot::local_machine, key)) return true;
    const std::string language = key_of(key, digits, false);
    if (!platform::key_exists(RegistryRoot::local_machine, language)) return true;
    if (!platform::delete_key(RegistryRoot::local_machine, key_of(key, digits, true))) return true;
    const auto left = platform::subkey_count(RegistryRoot::local_machine, language);
    if (!left) return false;
    return *left != 0 || platform::delete_key(RegistryRoot::local_machine, language);
}

// The dialect of a host's language identifier.
CodeDigits language_of(long identifier) {
    struct Row {
        long identifier;
        CodeDigits digits;
    };
    constexpr Row rows[] = {{1033, {1, 0}}, {2057, {1, 1}}, {1034, {2, 0}}, {2058, {2, 1}}, {1036, {3, 0}},
                            {1031, {4, 0}}, {1040, {5, 0}}, {2052, {6, 0}}, {1278, {7, 0}}};
    for (const Row& row : rows)
        if (row.identifier == identifier) return row.digits;
    return {0, 0};
}

std::vector<std::string> split_at_tabs(const std::string& text) {
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = text.find('\t', start);
        fields.push_back(text.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// The language of a host's user mode, or nothing when the value is of a form this module does not know.
std::optional<CodeDigits> user_mode_language(const RegistryValue& value) {
    const std::string data(value.data.c_str());
    const std::vector<std::string> fields = split_at_tabs(data);
    if (fields[0] == "KWT2:") {
        if (fields.size() < 8) return CodeDigits{0, 0};
        return language_of(static_cast<std::uint16_t>(std::strtoul(fields[7].c_str(), nullptr, 10)));
    }
    if (fields[0] != "KWT3:" && fields[0] != "KWT4:") return std::nullopt;
    if (fields.size() < 7) return CodeDigits{0, 0};
    // Eight numbers from the seventh field on, then the language.
    std::size_t start = 0;
    for (std::size_t i = 0; i < 6; ++i) start += fields[i].size() + 1;
    const char* at = data.c_str() + start;
    for (int i = 0; i < 8; ++i) {
        char* after = nullptr;
        std::strtol(at, &after, 10);
        if (after == at) return CodeDigits{0, 0};
        at = after;
    }
    return language_of(std::strtol(at, nullptr, 10));
}

bool remove_registration(double code) {
    const auto digits = code_digits(code);
    if (!digits) return false;
    if (!remove_code_key(engines_key, *digits) || !remove_code_key(dictionaries_key, *digits)) return false;
    const std::vector<RegistryValue> modes = platform::key_values(RegistryRoot::current_user, user_modes_key)
                                                 .value_or(std::vector<RegistryValue>{});
    std::vector<std::string> names;
    for (const RegistryValue& mode : modes) {
        const auto language = user_mode_language(mode);
        if (!language) return false;
        if (language->x == digits->x && language->y == digits->y) names.push_back(mode.name);
    }
    for (const std::string& name : names)
        platform::delete_key(RegistryRoot::current_user, std::string(user_modes_key) + '\\' + name);
    return true;
}

// Opens the engine unless it is open; registering must not disturb the chart of an engine in use.
void open_for_registration() {
    if (!engine_is_open()) engine_open();
}

}  // namespace
}  // namespace tavorin::engine

namespace tavorin::engine {
namespace {

// Collects what the rules declare into the records, and writes voice references at once.
class RegistryWriter final : public Registration {
public:
    bool declare_module(double code, double version, Mark from, Mark to,
                        std::span<const int, 5> references) override {
        registration_code = static_cast<float>(code);
        if (unregistering) return true;
        current_record = record_of(code);
        if (!current_record) return false;
        current_record->language_code = static_cast<float>(code);
        current_record->version_number = static_cast<float>(version);
        current_record->name = "(name)";
        current_record->short_name = "(short name)";
        current_record->dialect_name = "(dialect name)";
        if (const auto phrase = registration_text(from, to)) current_record->test_phrase = *phrase;
        for (std::size_t i = 0; i < references.size(); ++i)
            current_record->voice_references[i] = static_cast<std::int16_t>(references[i]);
        current_record->path = platform::module_file_name();
        return true;
    }

    bool declare_voice(double code, int number, Mark from, Mark to, std::span<const int, 8> values) override {
        if (unregistering) return true;
        if (number < 1 || number > static_cast<int>(voice_count)) return false;
        if (!current_record || current_record->language_code != static_cast<float>(code)) {
            current_record = record_of(code);
            if (!current_record) return false;
        }
        char* entry = current_record->voices.data() + voice_size * (number - 1);
        RegisteredVoice voice = make_voice("", values);
        if (const auto name = registration_text(from, to))
            voice = make_voice(*name, values);
        else
            std::memcpy(voice.data(), entry, voice_name_size);
        std::memcpy(entry, voice.data(), voice_size);
        return true;
    }

    bool declare_voice_reference(int ref1, Mark from, Mark to, std::span<const int, 8> values, int ref2,
                                 int ref3) override {
        if (unregistering) return true;
        const auto name = registration_text(from, to);
        if (!name) return false;
        const RegisteredVoice voice = make_voice(*name, values);
        std::string record(12 + voice_size, '\0');
        put_int32(record.data(), static_cast<std::int16_t>(ref3));
        put_int32(record.data() + 4, static_cast<std::int16_t>(ref1));
        put_int32(record.data() + 8, static_cast<std::int16_t>(ref2));
        std::memcpy(record.data() + 12, voice.data(), voice_size);
        char value_name[64];
        std::snprintf(value_name, sizeof value_name, "%03d%02d%05d", static_cast<std::int16_t>(ref2),
                      static_cast<std::int16_t>(values[0]), static_cast<std::int16_t>(ref1));
        // The rules go on with the next declaration; the export reports what was not written.
        if (!platform::create_key(RegistryRoot::local_machine, references_key) ||
            !platform::set_value(RegistryRoot::local_machine, references_key,
                                 {value_name, ValueType::binary, record}))
            unwritten_references = true;
        return true;
    }
};

RegistryWriter registry_writer;

bool run_register_presets() { return driver::register_presets(registry_writer); }

}  // namespace
}  // namespace tavorin::engine

// The procedure takes its names out of the chart again, so text that waits there, and what the text set, stay
// as they were.
int32_t DllRegisterServer() {
    using namespace tavorin;
    engine::open_for_registration();
    if (!engine::select_registration_stream()) return 1;
    engine::unwritten_references = false;
    const bool declared = engine::run_engine_procedure(engine::run_register_presets);
    return declared && !engine::unwritten_references && engine::write_all_records() ? 0 : 1;
}

int32_t DllUnregisterServer() {
    using namespace tavorin;
    engine::unregistering = true;
    engine::open_for_registration();
    const bool selected = engine::select_registration_stream();
    if (selected) engine::run_engine_procedure(engine::run_register_presets);
    engine::unregistering = false;
    return selected && engine::remove_registration(engine::registration_code) ? 0 : 1;
}
