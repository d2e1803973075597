#include "runtime/devices.h"

namespace tavorin::runtime {
namespace {

std::string line_from(std::FILE* file) {
    std::string text;
    for (int c = std::fgetc(file); c != EOF && c != '\n'; c = std::fgetc(file)) text += static_cast<char>(c);
    return text;
}

bool write_to(std::FILE* file, std::string_view text, bool flush) {
    return file && std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
           (!flush || std::fflush(file) == 0);
}

}  // namespace

bool Device::put_line(ByteString& line, std::string_view text) {
    line.append(text);
    line.append(text.ends_with(' ') ? "\n" : " \n");
    return true;
}

bool FileDevice::open(FileMode mode) {
    const char* letter = mode == FileMode::input ? "r" : mode == FileMode::output ? "w" : "a";
    if (!file_) file_ = std::fopen(path_.c_str(), letter);
    return file_ != nullptr;
}

bool FileDevice::read_line(ByteString& line, std::string_view /*prompt*/) {
    return file_ && put_line(line, line_from(file_));
}

bool FileDevice::write(std::string_view text, bool flush) { return write_to(file_, text, flush); }

bool FileDevice::at_end() {
    return stop_flag.exchange(false) || !file_ || std::ungetc(std::fgetc(file_), file_) == EOF;
}

void FileDevice::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool TextBufferDevice::open(FileMode mode) {
    if (mode == FileMode::output) buffer_.clear();
    buffer_.seek(mode == FileMode::append ? -1 : 0);
    return true;
}

bool TextBufferDevice::read_line(ByteString& line, std::string_view /*prompt*/) {
    return put_line(line, buffer_.read_line());
}

bool TextBufferDevice::write(std::string_view text, bool /*flush*/) {
    buffer_.put(text);
    return true;
}

bool ConsoleDevice::read_line(ByteString& line, std::string_view prompt) {
    return write(prompt, true) && put_line(line, line_from(stdin));
}

bool ConsoleDevice::write(std::string_view text, bool flush) { return write_to(stdout, text, flush); }

bool ErrorStreamDevice::write(std::string_view text, bool flush) { return write_to(stderr, text, flush); }

}  // namespace tavorin::runtime
