#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavorin::host {

struct Options {
    enum Job { speak, transcribe, help, version, list_voices, do_register, do_unregister } job = speak;
    std::optional<std::string> text;  // from the arguments
    std::optional<std::string> input_file;
    std::optional<std::string> output_file;

    std::optional<std::string> voice;
    std::optional<int> rate, pitch, volume;  // words a minute; 0 to 100; 0 to 100
    int sample_rate = 11025;
    std::vector<std::pair<int, std::string>> dictionaries;  // volume and file
    bool events = false;
};

Options parse_options(int argc, char** argv);

// The commands that put the options into effect, before any text.
std::string setting_commands(const Options& options);

extern const char* const help_text;

}  // namespace tavorin::host
