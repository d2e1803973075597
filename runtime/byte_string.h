// A growable byte string with a cursor: the text buffer of logical files and host links.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavorin::runtime {

class ByteString {
public:
    enum Placement { overwrite, insert };

    const std::string& text() const { return bytes_; }
    std::size_t length() const { return bytes_.size(); }
    std::size_t cursor() const { return cursor_; }
    bool at_end() const { return cursor_ == bytes_.size(); }
    std::string_view rest() const { return std::string_view(bytes_).substr(cursor_); }

    void clear() {
        bytes_.clear();
        cursor_ = 0;
    }

    // Writes at the cursor and moves it on.
    void put(std::string_view text, Placement placement = overwrite) {
        bytes_.replace(cursor_, placement == insert ? 0 : text.size(), text);
        cursor_ += text.size();
    }

    // Writes at the end and leaves the cursor where it is.
    void append(std::string_view text) { bytes_ += text; }

    // Removes up to `count` bytes at the cursor.
    void erase(std::size_t count) { bytes_.erase(cursor_, count); }

    // A negative position means the end.
    void seek(std::ptrdiff_t position) {
        cursor_ = position < 0 ? bytes_.size() : std::min<std::size_t>(position, bytes_.size());
    }

    std::size_t seek_relative(std::ptrdiff_t distance) {
        seek(std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(cursor_) + distance));
        return cursor_;
    }

    // 0 at the end.
    char read_char() { return at_end() ? '\0' : bytes_[cursor_++]; }

    // The text from the cursor to the next newline, which is passed but not included.
    std::string_view read_line() {
        const std::string_view line = rest().substr(0, rest().find('\n'));
        seek_relative(static_cast<std::ptrdiff_t>(line.size()) + 1);
        return line;
    }

private:
    std::string bytes_;
    std::size_t cursor_ = 0;
};

}  // namespace tavorin::runtime
