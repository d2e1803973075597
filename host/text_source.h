// The program's input, converted for the module and handed out as it comes.
#pragma once

#include <string>
#include <string_view>

#include "host/options.h"

namespace tavorin::host {

class TextSource {
public:
    // Fails at once if the input cannot be read.
    explicit TextSource(const Options& options);
    TextSource(const TextSource&) = delete;
    TextSource& operator=(const TextSource&) = delete;
    ~TextSource();

    // The next piece, which ends between two words; empty at the end of the input.
    std::string next_piece();

    bool is_file(const std::string& path) const;

private:
    // False at the end of the input.
    bool read_more();
    std::size_t piece_length() const;

    std::string name_ = "standard input";
    int descriptor_ = -1;
    bool ended_ = false, more_is_ready_ = false;
    std::string undecoded_, text_;
};

// UTF-8 to Windows-1252, with \ and ^ escaped. Unless the text is `complete`, a character that is cut off
// at its end stays in it.
std::string convert_for_module(std::string& utf8, bool complete);

}  // namespace tavorin::host
