#include "host/options.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "host/failure.h"
#include "host/voice_pitches.h"
#include "tavorin/engine.h"

namespace tavorin::host {
namespace {

constexpr int slowest_rate = 40, fastest_rate = 600;  // words a minute
constexpr int own_pitch = 50;                         // --pitch that leaves the voice's own

int number_in(const std::string& option, const std::string& text, int least, int most) {
    const std::string_view value = text;
    if (value.empty() || value.size() > 6 ||
        !std::ranges::all_of(value, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        throw usage_failure(option + " takes a number, not '" + std::string(value) + "'");
    const int number = std::stoi(std::string(value));
    if (number < least || number > most)
        throw usage_failure(option + " " + std::string(value) + " is out of range " + std::to_string(least) +
                            ".." + std::to_string(most));
    return number;
}

// A stored voice by its name, whatever its case.
std::string voice_named(std::string name) {
    std::ranges::transform(name, name.begin(),
                           [](char c) { return std::tolower(static_cast<unsigned char>(c)); });
    if (std::ranges::find(tavorin_voice_names, name) != std::end(tavorin_voice_names)) return name;
    std::string names;
    for (const char* stored : tavorin_voice_names) names += std::string(names.empty() ? "" : ", ") + stored;
    throw usage_failure("there is no voice " + name + "; the voices are " + names);
}

}  // namespace

const char* const help_text = R"(Usage: tavorin [OPTION...] [-f FILE | TEXT...] -o OUT.wav
       tavorin [OPTION...] [-f FILE | TEXT...] --phones
       tavorin --list-voices | --register | --unregister

Speaks English text (UTF-8) from the arguments, a file or standard input.

  -f FILE              read the text from FILE; - is standard input
  -o OUT.wav           write the speech as 16-bit mono WAV; - streams it to standard output
  --phones             make no audio: print one line of transcription for each line of text
  --voice NAME         speak with a stored voice (see --list-voices)
  --rate WPM           speak so many words a minute (40 to 600; 178 is usual)
  --pitch 0..100       the pitch: 50 is the voice's own, 0 about half an octave lower, 100 half an
                       octave higher
  --volume 0..100      the loudness of the voice
  --sample-rate RATE   8000 or 11025 samples a second
  --dict VOLUME=FILE   load a user dictionary volume (0, 1 or 2) from FILE; may be repeated
  --events             report positions, phone labels and markers on standard error, with the sample
                       offset at which each arrives
  --list-voices        list the stored voices
  --register           enter the module in the registry; --unregister removes it
  --help               show this help
  --version            show the version
  --                   treat the remaining arguments as text

The text may hold commands, such as `vlark for a voice or `p500 for half a second of silence.
)";

Options parse_options(int argc, char** argv) {
    Options options;
    bool only_text = false;
    std::optional<Options::Job> lone_job;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // "--rate=200" is "--rate 200".
        std::optional<std::string> joined_value;
        if (const std::size_t equals = argument.find('=');
            !only_text && argument.starts_with("--") && equals != std::string::npos) {
            joined_value = argument.substr(equals + 1);
            argument.resize(equals);
        }
        const auto value = [&]() -> std::string {
            if (joined_value) return *std::exchange(joined_value, std::nullopt);
            if (++i == argc) throw usage_failure(argument + " needs a value");
            return argv[i];
        };
        // "-5 degrees" and "- an item" are text.
        const bool is_option =
            argument.starts_with("--") || (argument.size() > 1 && argument[0] == '-' &&
                                           std::isalpha(static_cast<unsigned char>(argument[1])));
        if (only_text || !is_option) {
            options.text = options.text ? *options.text + ' ' + argument : argument;
        } else if (argument == "--") {
            only_text = true;
        } else if (argument == "-f") {
            options.input_file = value();
        } else if (argument == "-o") {
            options.output_file = value();
        } else if (argument == "--phones") {
            options.job = Options::transcribe;
        } else if (argument == "--voice") {
            options.voice = voice_named(value());
        } else if (argument == "--rate") {
            options.rate = number_in(argument, value(), slowest_rate, fastest_rate);
        } else if (argument == "--pitch") {
            options.pitch = number_in(argument, value(), 0, 100);
        } else if (argument == "--volume") {
            options.volume = number_in(argument, value(), 0, 100);
        } else if (argument == "--sample-rate") {
            options.sample_rate = number_in(argument, value(), 8000, 11025);
            if (options.sample_rate != 8000 && options.sample_rate != 11025)
                throw usage_failure("--sample-rate is 8000 or 11025");
        } else if (argument == "--dict") {
            const std::string given = value();
            if (given.size() < 3 || given[1] != '=' || given[0] < '0' || given[0] > '2')
                throw usage_failure("--dict takes VOLUME=FILE, with VOLUME 0, 1 or 2");
            options.dictionaries.emplace_back(given[0] - '0', given.substr(2));
        } else if (argument == "--events") {
            options.events = true;
        } else if (argument == "--list-voices") {
            lone_job = Options::list_voices;
        } else if (argument == "--register") {
            lone_job = Options::do_register;
        } else if (argument == "--unregister") {
            lone_job = Options::do_unregister;
        } else if (argument == "--help" || argument == "-h") {
            return {Options::help};
        } else if (argument == "--version") {
            return {Options::version};
        } else {
            throw usage_failure("unknown option " + argument);
        }
        if (joined_value) throw usage_failure(argument + " takes no value");
    }
    if (lone_job) {
        if (argc != 2) throw usage_failure("--list-voices, --register and --unregister stand alone");
        return {*lone_job};
    }
    if (options.text && options.input_file) throw usage_failure("give text or -f FILE, not both");
    if ((options.job == Options::speak) != options.output_file.has_value())
        throw usage_failure("give either -o OUT.wav or --phones");
    return options;
}

std::string setting_commands(const Options& options) {
    std::string commands;
    if (options.voice) commands += "`v" + *options.voice + ' ';
    if (options.rate) commands += "`vwpm" + std::to_string(*options.rate) + ' ';
    if (options.pitch && *options.pitch != own_pitch) {
        // Over the usual range each step of `vp raises the pitch by about 2%, a third of a semitone.
        const auto voice =
            std::ranges::find(tavorin_voice_names, options.voice.value_or(tavorin_voice_names[0]));
        const int voice_pitch = voice_pitches[voice - std::begin(tavorin_voice_names)];
        const int steps = (*options.pitch - own_pitch) / 3;
        commands += "`vp" + std::to_string(std::clamp(voice_pitch + steps, 0, 100)) + ' ';
    }
    if (options.volume) commands += "`vg" + std::to_string(*options.volume) + ' ';
    if (options.sample_rate == 8000) commands += "`ohz0 ";
    return commands;
}

}  // namespace tavorin::host
