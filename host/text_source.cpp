#include "host/text_source.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/failure.h"

namespace tavorin::host {
namespace {

constexpr std::size_t block_size = 16384;
// Input that pauses this long has said what it has to say for now, as a screen reader's menu item does.
// Lines written one after the other by a program come far closer.
constexpr int idle_milliseconds = 150;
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
    struct stat status {};
    regular_file_ = fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode);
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
    return !ended_;
}

bool TextSource::more_comes() const {
    if (ended_ || regular_file_) return true;
    pollfd input{descriptor_, POLLIN, 0};
    int ready = 0;
    do ready = poll(&input, 1, idle_milliseconds);
    while (ready < 0 && errno == EINTR);
    return ready != 0;
}

// Up to the last white space, and not up to a doubtful full stop.
std::size_t TextSource::piece_length() const {
    if (ended_) return text_.size();
    const std::size_t whole_words = text_.find_last_of(white_space) + 1;
    std::size_t length = whole_words;
    while (may_end_sentence({text_.data(), length}))
        length = text_.find_last_of(white_space, text_.find_last_not_of(white_space, length - 1)) + 1;
    if (length > 0 || text_.size() < 2 * block_size) return length;
    if (whole_words > 0) return whole_words;
    // One endless word is cut, though not between a backslash and what it escapes.
    const std::size_t backslashes = text_.size() - (text_.find_last_not_of('\\') + 1);
    return text_.size() - backslashes % 2;
}

// After the first blank line, where a paragraph ends; 0 if there is none.
std::size_t TextSource::paragraph_length() const {
    for (std::size_t line_end = text_.find('\n'); line_end != std::string::npos;
         line_end = text_.find('\n', line_end + 1))
        if (const std::size_t next = text_.find_first_not_of(" \t\r", line_end + 1);
            next < text_.size() && text_[next] == '\n')
            return next + 1;
    return 0;
}

TextSource::Piece TextSource::next_piece() {
    Piece piece;
    for (;;) {
        if (const std::size_t paragraph = paragraph_length(); paragraph > 0) {
            piece.text = text_.substr(0, paragraph);
            text_.erase(0, paragraph);
            piece.ends_speech = true;
            piece.last = ended_ && text_.empty();
            said_since_idle_ = false;
            return piece;
        }
        if (const std::size_t length = piece_length(); length > 0 || ended_) {
            piece.text = text_.substr(0, length);
            text_.erase(0, length);
            piece.ends_speech = piece.last = ended_ && text_.empty();
            said_since_idle_ = said_since_idle_ || !piece.text.empty();
            return piece;
        }
        if (more_comes()) {
            read_more();
            continue;
        }
        // Idle: what is held back and what waits in the module are spoken, once.
        if (!said_since_idle_ && text_.empty()) {
            read_more();
            continue;
        }
        piece.text = std::exchange(text_, {});
        piece.ends_speech = true;
        said_since_idle_ = false;
        return piece;
    }
}

}  // namespace tavorin::host
