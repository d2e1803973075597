#include "host/options.h"

#include <string_view>

#include "host/failure.h"

namespace tavorin::host {

const char* const help_text = R"(Usage: tavorin [-f FILE | TEXT...] -o OUT.wav
       tavorin [-f FILE | TEXT...] --phones

Speaks English text (UTF-8) from the arguments, a file or standard input.

  -f FILE      read the text from FILE; - is standard input
  -o OUT.wav   write the speech as 16-bit mono WAV; - streams it to standard output
  --phones     make no audio: print one line of transcription for each line of text
  --help       show this help
  --version    show the version
  --           treat the remaining arguments as text
)";

Options parse_options(int argc, char** argv) {
    Options options;
    bool only_text = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto value = [&] {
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
        } else if (argument == "--help" || argument == "-h") {
            return {Options::help};
        } else if (argument == "--version") {
            return {Options::version};
        } else {
            throw usage_failure("unknown option " + argument);
        }
    }
    if (options.text && options.input_file) throw usage_failure("give text or -f FILE, not both");
    if ((options.job == Options::speak) != options.output_file.has_value())
        throw usage_failure("give either -o OUT.wav or --phones");
    return options;
}

}  // namespace tavorin::host
