#include "host/text_source.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/failure.h"

namespace tavorin::host {
namespace {

constexpr std::size_t block_size = 16384;
constexpr const char* white_space = " \t\r\n";

// The module takes a piece that ends like this for the end of a sentence, even after "Dr."
bool may_end_sentence(std::string_view text) {
    const std::size_t last = text.find_last_not_of(" \t\r\n'\")]\x92\x94");
    return last != std::string_view::npos &&
           std::string_view(".:?!").find(text[last]) != std::string_view::npos;
}

}  // namespace

TextSource::TextSource(const Options& options) {
    if (options.text) {
        undecoded_ = *options.text + '\n';
        text_ = convert_for_module(undecoded_, ended_ = true);
        return;
    }
    const bool named = options.input_file && *options.input_file != "-";
    if (named) name_ = *options.input_file;
    descriptor_ = named ? open(name_.c_str(), O_RDONLY) : dup(STDIN_FILENO);
    if (descriptor_ < 0) throw system_failure("cannot read " + name_);
    read_more();
}

TextSource::~TextSource() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool TextSource::is_file(const std::string& path) const {
    struct stat own {
    }, other{};
    return fstat(descriptor_, &own) == 0 && S_ISREG(own.st_mode) && stat(path.c_str(), &other) == 0 &&
           own.st_dev == other.st_dev && own.st_ino == other.st_ino;
}

bool TextSource::read_more() {
    if (ended_) return false;
    char block[block_size];
    ssize_t count = 0;
    do count = read(descriptor_, block, sizeof block);
    while (count < 0 && errno == EINTR);
    if (count < 0) throw system_failure("cannot read " + name_);
    ended_ = count == 0;
    text_ += convert_for_module(undecoded_.append(block, count), ended_);
    pollfd input{descriptor_, POLLIN, 0};
    more_is_ready_ = poll(&input, 1, 0) > 0;
    return !ended_;
}

// Up to the last white space; while more text is at hand, not up to a doubtful full stop.
std::size_t TextSource::piece_length() const {
    if (ended_) return text_.size();
    const std::size_t whole_words = text_.find_last_of(white_space) + 1;
    std::size_t length = whole_words;
    while (more_is_ready_ && may_end_sentence({text_.data(), length}))
        length = text_.find_last_of(white_space, text_.find_last_not_of(white_space, length - 1)) + 1;
    if (length > 0 || text_.size() < 2 * block_size) return length;
    if (whole_words > 0) return whole_words;
    // One endless word is cut, though not between a backslash and what it escapes.
    const std::size_t backslashes = text_.size() - (text_.find_last_not_of('\\') + 1);
    return text_.size() - backslashes % 2;
}

std::string TextSource::next_piece() {
    while (piece_length() == 0 && read_more()) {
    }
    const std::string piece = text_.substr(0, piece_length());
    text_.erase(0, piece.size());
    return piece;
}

}  // namespace tavorin::host
