// tavorin: a host for the speech module. It feeds it text and writes what comes back.
#include <csignal>

#include "host/failure.h"
#include "host/module.h"
#include "host/options.h"
#include "host/output.h"
#include "host/text_source.h"

namespace tavorin::host {
namespace {

constexpr int sample_rate = 11025;

void speak(const Module& module, TextSource& source, const std::string& path) {
    if (source.is_file(path)) throw Failure{"cannot write " + path + ": it is the input"};
    struct Listener {
        const Module& module;
        WavOutput wav;
    } listener{module, WavOutput(path, sample_rate)};
    const TavorinAudioCallback on_audio = [](int32_t count, const int32_t* samples, void* context) {
        auto& [speaker, wav] = *static_cast<Listener*>(context);
        if (!wav.write_samples({samples, static_cast<std::size_t>(count)}))
            speaker.call(&Operations::engine_stop);
    };
    module.call(&Operations::set_audio_callback, on_audio, &listener);

    for (bool more = true; more;) {
        const std::string piece = source.next_piece();
        more = !piece.empty();
        module.call(more ? &Operations::speak_text : &Operations::speak_all, piece.c_str());
        module.take_output_text();
        listener.wav.flush();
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

    for (std::string piece; !(piece = source.next_piece()).empty(); out.flush()) {
        for (std::size_t start = 0, end = 0; start < piece.size(); start = end + 1) {
            end = std::min(piece.find('\n', start), piece.size());
            transcribe_part(piece.substr(start, end - start), end < piece.size());
        }
    }
    if (line_open) transcribe_part("", true);
    out.flush();
}

void run(const Options& options) {
    if (options.job == Options::help || options.job == Options::version) {
        Output out("-");
        out.write(options.job == Options::help ? help_text : "tavorin " TAVORIN_VERSION "\n");
        return out.flush();
    }
    TextSource source(options);
    const Module module;
    options.job == Options::speak ? speak(module, source, *options.output_file) : transcribe(module, source);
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
