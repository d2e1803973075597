#pragma once

#include <optional>
#include <string>

namespace tavorin::host {

struct Options {
    enum Job { speak, transcribe, help, version } job = speak;
    std::optional<std::string> text;  // from the arguments
    std::optional<std::string> input_file;
    std::optional<std::string> output_file;
};

Options parse_options(int argc, char** argv);

extern const char* const help_text;

}  // namespace tavorin::host
