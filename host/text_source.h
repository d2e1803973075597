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

    struct Piece {
        std::string text;
        // The input ended, or has been idle since the text handed over: it is to be spoken now, with
        // its last sentence ended.
        bool ends_speech = false;
        bool last = false;
    };
    // The next piece, which ends between two words, or after a blank line where a paragraph ends. It holds
    // back a full stop at its end that may be an abbreviation's until the next line shows whether a sentence
    // ends there.
    Piece next_piece();

    bool is_file(const std::string& path) const;

private:
    // False at the end of the input.
    bool read_more();
    std::size_t piece_length() const;
    std::size_t paragraph_length() const;
    // Waits a moment for more input; false if none came.
    bool more_comes() const;

    std::string name_ = "standard input";
    int descriptor_ = -1;
    bool ended_ = false, regular_file_ = false, said_since_idle_ = false;
    std::string undecoded_, text_;
};

// UTF-8 to Windows-1252, with \ and ^ escaped. Unless the text is `complete`, a character that is cut off
// at its end stays in it.
std::string convert_for_module(std::string& utf8, bool complete);

}  // namespace tavorin::host
