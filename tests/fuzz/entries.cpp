#include "tests/fuzz/entries.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "tavorin/engine.h"

namespace tavorin::fuzz {
namespace {

using Operations = TavorinEngineOperations;

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

// Opened once: a second engine_open fails, and engine_close would end the process.
TavorinEngine* engine() {
    static TavorinEngine* const opened = [] {
        void* object = nullptr;
        if (!getObject(TAVORIN_ENGINE, &object)) fault("no engine object");
        auto* engine = static_cast<TavorinEngine*>(object);
        if (engine->operations->engine_open(engine) != 0) fault("engine_open failed");
        return engine;
    }();
    return opened;
}

template <class Operation, class... Arguments>
auto call(Operation Operations::*operation, Arguments... arguments) {
    return (engine()->operations->*operation)(engine(), arguments...);
}

int status() { return call(&Operations::get_status_values, nullptr, nullptr); }

// The transcription piles up in the module until the host takes it.
void drain_output_text() {
    std::array<char, 257> buffer;
    int32_t length = 1;
    for (int guard = 0; length > 0 && guard < 1 << 20; ++guard)
        if (call(&Operations::get_output_text, buffer.data(), 256, &length) != 0) break;
}

// What one of the host's callbacks does to the engine, the next `left` times that it is called. A host may
// speak, reset, stop or mark from any of them.
enum class Callback : std::uint8_t { audio, lengths, position, message };
struct CallingBack {
    Callback from = Callback::audio;
    std::uint8_t operation = 0;
    int left = 0;
    bool stopped_speech = false;  // a callback stopped, paused or reset what was spoken
} calling_back;

void call_back_into_engine(Callback from) {
    if (calling_back.left <= 0 || calling_back.from != from) return;
    --calling_back.left;
    switch (calling_back.operation % 11) {
        case 0: call(&Operations::speak_all, "Said inside."); break;
        case 1: call(&Operations::speak_text, "Said"); break;
        case 2: call(&Operations::speak_step, "Said. Inside."); break;
        case 3: call(&Operations::send_marker, 9); break;
        case 4: call(&Operations::is_busy); break;
        case 5: drain_output_text(); break;
        case 6: call(&Operations::run_reset_procedure); break;
        case 7: call(&Operations::set_events_enabled, 1); break;
        case 8:
            call(&Operations::engine_reset);
            calling_back.stopped_speech = true;
            break;
        case 9:
            call(&Operations::set_pause, calling_back.operation / 11 % 2);
            calling_back.stopped_speech = true;
            break;
        case 10:
            call(&Operations::engine_stop);
            calling_back.stopped_speech = true;
            break;
    }
}

void check_samples(int32_t count, const int32_t* samples, void*) {
    if (count < 0) fault("a negative sample count");
    for (int32_t i = 0; i < count; ++i)
        if (samples[i] < -32768 || samples[i] > 32767) fault("a sample beyond 16 bits");
    call_back_into_engine(Callback::audio);
}

void check_position(int32_t advance, void*) {
    if (advance < 0) fault("a position that moves back");
    call_back_into_engine(Callback::position);
}

void ignore_message(int32_t, void*) { call_back_into_engine(Callback::message); }
void ignore_lengths(int32_t, int32_t, void*) { call_back_into_engine(Callback::lengths); }

// Each input starts from the state after engine_open, so that a kept input replays alone.
void fresh_engine() {
    calling_back = {};
    call(&Operations::set_events_enabled, 0);
    call(&Operations::engine_reset);
    drain_output_text();
    call(&Operations::set_audio_callback, check_samples, nullptr);
    call(&Operations::set_position_callback, check_position, nullptr);
    call(&Operations::set_message_callback, ignore_message, nullptr);
    call(&Operations::set_length_callback, ignore_lengths, nullptr);
    if (status() != TAVORIN_OK) fault("engine_reset failed");
}

// Text alone must never make the rules fail.
void speak_all(const std::string& text) {
    call(&Operations::speak_all, text.c_str());
    if (status() == TAVORIN_RULES_FAILED) fault("the rules failed on text alone");
    drain_output_text();
}

void speak_text(Bytes bytes) {
    fresh_engine();
    speak_all(std::string(bytes.begin(), bytes.end()));
}

std::filesystem::path scratch_file(std::string_view role) {
    return std::filesystem::temp_directory_path() /
           ("tavorin-fuzz-" + std::to_string(getpid()) + "-" + std::string(role));
}

bool dictionaries_present() {
    const Operations& o = *engine()->operations;
    return o.user_dict_new && o.user_dict_delete && o.user_dict_load && o.user_dict_save &&
           o.user_dict_set_current && o.user_dict_first && o.user_dict_next && o.user_dict_lookup &&
           o.user_dict_add && o.user_dict_get_current;
}

// Walks a volume, looking each key up again: the two must agree.
void walk_volume(TavorinDictionary* dictionary, int32_t volume) {
    const char *key = nullptr, *translation = nullptr;
    int entries = 0;
    for (int32_t code = call(&Operations::user_dict_first, dictionary, volume, &key, &translation); code == 0;
         code = call(&Operations::user_dict_next, dictionary, volume, &key, &translation)) {
        if (!key || !translation) fault("an entry without texts");
        // An empty key can be added, but is never looked up.
        if (*key && !call(&Operations::user_dict_lookup, dictionary, volume, key))
            fault("a listed key not found");
        if (++entries > 1 << 20) fault("a volume that never ends");
    }
}

void speak_with_dictionary(Bytes bytes) {
    const std::string input(bytes.begin(), bytes.end());
    const std::size_t zero = input.find('\0');
    const std::string file = input.substr(0, zero);
    const std::string text = zero == std::string::npos ? input : input.substr(zero + 1);
    fresh_engine();
    if (!dictionaries_present()) return speak_all(text);

    const std::filesystem::path loaded = scratch_file("loaded"), saved = scratch_file("saved");
    std::ofstream(loaded, std::ios::binary) << file;
    TavorinDictionary* dictionary = call(&Operations::user_dict_new);
    TavorinDictionary* copy = call(&Operations::user_dict_new);
    if (!dictionary || !copy) fault("user_dict_new failed");
    for (int32_t volume = 0; volume < 3; ++volume) {
        call(&Operations::user_dict_load, dictionary, volume, loaded.c_str());
        walk_volume(dictionary, volume);
        if (call(&Operations::user_dict_save, dictionary, volume, saved.c_str()) == 0) {
            call(&Operations::user_dict_load, copy, volume, saved.c_str());
            walk_volume(copy, volume);
        }
    }
    call(&Operations::user_dict_set_current, dictionary);
    speak_all(text);
    call(&Operations::user_dict_set_current, copy);
    speak_all(text);
    call(&Operations::user_dict_delete, dictionary);
    call(&Operations::user_dict_delete, copy);
    if (call(&Operations::user_dict_get_current)) fault("a deleted dictionary is still current");
    std::filesystem::remove(loaded);
    std::filesystem::remove(saved);
}

// The fuzz bytes, read as a program; past its end every byte reads as zero.
class Program {
public:
    explicit Program(Bytes bytes) : bytes_(bytes) {}
    bool more() const { return next_ < bytes_.size(); }
    std::uint8_t byte() { return more() ? bytes_[next_++] : 0; }
    // A short text of the program's own bytes, or now and then none.
    std::string text() {
        const std::size_t length = byte() % 48;
        std::string text;
        while (text.size() < length && more()) text += static_cast<char>(byte());
        return text;
    }

private:
    Bytes bytes_;
    std::size_t next_ = 0;
};

constexpr int max_operations = 64;
constexpr int max_dictionaries = 3;

void run_operations(Bytes bytes) {
    fresh_engine();
    Program program(bytes);
    const Operations& o = *engine()->operations;
    std::array<TavorinDictionary*, max_dictionaries> dictionaries{};
    const auto pick = [&]() -> TavorinDictionary*& {
        return dictionaries[program.byte() % max_dictionaries];
    };
    const std::filesystem::path output_file = scratch_file("output"), dictionary_file = scratch_file("dict");
    // Stopping or pausing makes the rules fail until engine_reset, as the header says.
    bool stopped = false;
    const auto speak = [&](auto operation) {
        const std::string text = program.text();
        const bool none = program.byte() % 8 == 0;
        call(operation, none ? nullptr : text.c_str());
        if (!stopped && !calling_back.stopped_speech && status() == TAVORIN_RULES_FAILED)
            fault("the rules failed on text alone");
    };
    uint32_t extra_references = 0;
    std::array<char, 32> buffer;
    int32_t length = 0;
    for (int step = 0; step < max_operations && program.more(); ++step) {
        switch (program.byte() % 25) {
            case 0: speak(&Operations::speak_text); break;
            case 1: speak(&Operations::speak_all); break;
            case 2: speak(&Operations::speak_step); break;
            case 3:
                // The reset's own messages and last audio reach the callbacks, which may stop it again.
                stopped = calling_back.stopped_speech = false;
                call(&Operations::engine_reset);
                break;
            case 4: call(&Operations::get_output_text, buffer.data(), program.byte() % 31, &length); break;
            case 5: call(&Operations::get_error_text, buffer.data(), program.byte() % 31, &length); break;
            case 6: {
                const bool on = program.byte() % 2;
                call(&Operations::set_pause, on);
                stopped = on;
                break;
            }
            case 7: call(&Operations::run_reset_procedure); break;
            case 8:
                call(&Operations::engine_stop);
                stopped = true;
                break;
            case 9: call(&Operations::is_busy); break;
            case 10:
                call(&Operations::set_output_file, program.byte() % 2 ? output_file.c_str() : nullptr);
                break;
            case 11:
                call(&Operations::set_audio_callback, program.byte() % 2 ? check_samples : nullptr, nullptr);
                break;
            case 12:
                call(&Operations::set_position_callback, program.byte() % 2 ? check_position : nullptr,
                     nullptr);
                call(&Operations::set_message_callback, program.byte() % 2 ? ignore_message : nullptr,
                     nullptr);
                call(&Operations::set_length_callback, program.byte() % 2 ? ignore_lengths : nullptr,
                     nullptr);
                break;
            case 13: call(&Operations::send_marker, static_cast<int32_t>(program.byte()) - 128); break;
            case 14: call(&Operations::set_events_enabled, program.byte() % 2); break;
            case 15: {
                void* object = nullptr;
                if (call(&Operations::engine_query, program.byte() % 4, &object)) ++extra_references;
                break;
            }
            case 16:
                if (extra_references > 0) --extra_references, call(&Operations::engine_release);
                break;
            case 17:
                if (!dictionaries_present()) break;
                if (TavorinDictionary*& slot = pick(); !slot) slot = o.user_dict_new(engine());
                break;
            case 18:
                if (!dictionaries_present()) break;
                if (TavorinDictionary*& slot = pick(); slot)
                    o.user_dict_delete(engine(), std::exchange(slot, nullptr));
                break;
            case 19:
                if (dictionaries_present()) o.user_dict_set_current(engine(), pick());
                break;
            case 20:
                if (dictionaries_present()) {
                    TavorinDictionary* dictionary = pick();
                    const int32_t volume = program.byte() % 3;
                    const std::string key = program.text(), translation = program.text();
                    o.user_dict_add(engine(), dictionary, volume, key.c_str(),
                                    program.byte() % 4 ? translation.c_str() : nullptr);
                }
                break;
            case 21:
                if (dictionaries_present()) {
                    TavorinDictionary* dictionary = pick();
                    const int32_t volume = program.byte() % 3;
                    const std::string key = program.text();
                    o.user_dict_lookup(engine(), dictionary, volume, key.c_str());
                    walk_volume(dictionary, volume);
                }
                break;
            case 22:
                if (dictionaries_present()) {
                    TavorinDictionary* dictionary = pick();
                    const int32_t volume = program.byte() % 3;
                    if (program.byte() % 2)
                        o.user_dict_save(engine(), dictionary, volume, dictionary_file.c_str());
                    else
                        o.user_dict_load(engine(), dictionary, volume, dictionary_file.c_str());
                }
                break;
            case 23: call(&Operations::set_flag_noop, program.byte()); break;
            case 24:
                calling_back.from = static_cast<Callback>(program.byte() % 4);
                calling_back.operation = program.byte();
                calling_back.left = 1 + program.byte() % 8;
                break;
        }
    }
    calling_back = {};
    while (extra_references > 0) --extra_references, call(&Operations::engine_release);
    if (dictionaries_present())
        for (TavorinDictionary* dictionary : dictionaries)
            if (dictionary) o.user_dict_delete(engine(), dictionary);
    drain_output_text();
    std::filesystem::remove(output_file);
    std::filesystem::remove(dictionary_file);
}

constexpr Entry entries[] = {
    {"text", speak_text},
    {"dictionary", speak_with_dictionary},
    {"operations", run_operations},
};

}  // namespace

const Entry* find_entry(std::string_view name) {
    for (const Entry& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace tavorin::fuzz
