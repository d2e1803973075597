// tavorin: a host for the speech module. It feeds it text and writes what comes back.
#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>

#include "host/failure.h"
#include "host/module.h"
#include "host/options.h"
#include "host/output.h"
#include "host/text_source.h"

namespace tavorin::host {
namespace {

// What --events reports, with the number of samples made before each.
struct EventLog {
    bool on = false;
    std::uint64_t samples = 0;

    static void on_position(int32_t advance, void* context) {
        const auto* log = static_cast<const EventLog*>(context);
        std::fprintf(stderr, "%llu position +%d\n", static_cast<unsigned long long>(log->samples), advance);
    }
    // A phone's label is up to four characters, the first in the lowest byte; one outside ASCII is shown as
    // \xNN. The label of a sentence's end is the byte A4. The program places no markers and never resets,
    // so no other message comes.
    static void on_message(int32_t value, void* context) {
        const auto* log = static_cast<const EventLog*>(context);
        const auto at = static_cast<unsigned long long>(log->samples);
        if (value == sentence_label) {
            std::fprintf(stderr, "%llu sentence\n", at);
            return;
        }
        std::string label;
        for (int i = 0; i < 4; ++i) {
            const auto c = static_cast<unsigned char>(static_cast<uint32_t>(value) >> 8 * i);
            if (c <= ' ' || c == 0x7F) break;
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, c >= 0x80 ? "\\x%02X" : "%c", c);
            label += escaped;
        }
        if (value > 0 && !label.empty()) std::fprintf(stderr, "%llu phone %s\n", at, label.c_str());
    }
    static constexpr int32_t sentence_label = 0xA4;
};

// The user dictionary of the run, current while it lasts.
class Dictionary {
public:
    explicit Dictionary(const Module& module) : module_(module) {}
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    ~Dictionary() {
        if (!dictionary_) return;
        module_.call(&Operations::user_dict_set_current, nullptr);
        module_.call(&Operations::user_dict_delete, dictionary_);
    }
    TavorinDictionary* get() {
        if (!dictionary_) dictionary_ = module_.call(&Operations::user_dict_new);
        if (!dictionary_) throw Failure{"no memory for a user dictionary"};
        return dictionary_;
    }

private:
    const Module& module_;
    TavorinDictionary* dictionary_ = nullptr;
};

// Loads the dictionaries, chooses the voice and its settings, and starts the events; all before any output.
void prepare(const Module& module, const Options& options, Dictionary& owned, EventLog& events) {
    if (!options.dictionaries.empty()) {
        TavorinDictionary* dictionary = owned.get();
        for (const auto& [volume, file] : options.dictionaries)
            if (const int32_t code =
                    module.call(&Operations::user_dict_load, dictionary, volume, file.c_str()))
                throw Failure{"cannot load the dictionary " + file +
                              (code == 1 ? ": no such readable file" : ": out of memory")};
        module.call(&Operations::user_dict_set_current, dictionary);
    }
    if (const std::string commands = setting_commands(options); !commands.empty()) {
        module.call(&Operations::speak_all, commands.c_str());
        module.check_status();
    }
    events.on = options.events;
    if (!events.on) return;
    module.call(&Operations::set_events_enabled, 1);
    module.call(&Operations::set_position_callback, &EventLog::on_position, &events);
    module.call(&Operations::set_message_callback, &EventLog::on_message, &events);
}

void speak(const Module& module, TextSource& source, const std::string& path, const Options& options,
           EventLog& events) {
    if (source.is_file(path)) throw Failure{"cannot write " + path + ": it is the input"};
    // The module announces the rate of the samples that follow through the length callback.
    struct Listener {
        const Module& module;
        EventLog& events;
        WavOutput wav;
        int sample_rate;
        bool rate_changed = false;
    } listener{module, events, WavOutput(path, options.sample_rate), options.sample_rate};
    const TavorinLengthCallback on_lengths = [](int32_t, int32_t samples_a_second, void* context) {
        static_cast<Listener*>(context)->sample_rate = samples_a_second;
    };
    const TavorinAudioCallback on_audio = [](int32_t count, const int32_t* samples, void* context) {
        auto& listener = *static_cast<Listener*>(context);
        listener.events.samples += static_cast<std::uint64_t>(count);
        listener.rate_changed = listener.rate_changed || !listener.wav.take_sample_rate(listener.sample_rate);
        if (listener.rate_changed || !listener.wav.write_samples({samples, static_cast<std::size_t>(count)}))
            listener.module.call(&Operations::engine_stop);
    };
    module.call(&Operations::set_length_callback, on_lengths, &listener);
    module.call(&Operations::set_audio_callback, on_audio, &listener);

    for (bool more = true; more;) {
        const TextSource::Piece piece = source.next_piece();
        more = !piece.last;
        module.call(piece.ends_speech ? &Operations::speak_all : &Operations::speak_text, piece.text.c_str());
        module.take_output_text();
        listener.wav.flush();
        if (listener.rate_changed)
            throw Failure{"the text changes to " + std::to_string(listener.sample_rate) +
                          " samples a second midway, and a WAV file has one rate: it ends there"};
        module.check_status();
    }
    listener.wav.finish();
}

void transcribe(const Module& module, TextSource& source) {
    Output out("-");
    module.call(&Operations::speak_all, "`ophn1 `oau0");

    // The module writes a blank after each word; the last of a line is left out.
    bool line_open = false, blank_owed = false;
    const auto transcribe_part = [&](const std::string& text, bool ends_line) {
        module.call(ends_line ? &Operations::speak_all : &Operations::speak_text, text.c_str());
        module.check_status();
        if (const std::string words = module.take_output_text(); !words.empty()) {
            out.write((blank_owed ? " " : "") + words.substr(0, words.size() - 1));
            blank_owed = true;
        }
        if (ends_line) out.write("\n");
        line_open = !ends_line;
        blank_owed = blank_owed && line_open;
    };

    for (TextSource::Piece piece; !piece.last; out.flush()) {
        piece = source.next_piece();
        const std::string& text = piece.text;
        for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
            end = std::min(text.find('\n', start), text.size());
            transcribe_part(text.substr(start, end - start), end < text.size());
        }
    }
    if (line_open) transcribe_part("", true);
    out.flush();
}

void run(const Options& options) {
    if (options.job == Options::help || options.job == Options::version ||
        options.job == Options::list_voices) {
        Output out("-");
        if (options.job == Options::list_voices)
            for (const char* name : tavorin_voice_names) out.write(std::string(name) + '\n');
        else
            out.write(options.job == Options::help ? help_text : "tavorin " TAVORIN_VERSION "\n");
        return out.flush();
    }
    if (options.job == Options::do_register || options.job == Options::do_unregister) {
        const Module module(false);
        return module.run_export(options.job == Options::do_register ? "DllRegisterServer"
                                                                     : "DllUnregisterServer");
    }
    TextSource source(options);
    const Module module;
    EventLog events;
    Dictionary dictionary(module);
    prepare(module, options, dictionary, events);
    options.job == Options::speak ? speak(module, source, *options.output_file, options, events)
                                  : transcribe(module, source);
}

}  // namespace
}  // namespace tavorin::host

int main(int argc, char** argv) {
    using namespace tavorin::host;
    // A closed pipe or a file that may not grow is reported like any other failure to write.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        run(parse_options(argc, argv));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "tavorin: %s\n", failure.message.c_str());
        return failure.exit_status;
    }
}
