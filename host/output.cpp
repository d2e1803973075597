#include "host/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "host/failure.h"

namespace tavorin::host {
namespace {

constexpr std::uint32_t endless = 0x7FFFF000;

std::string little_endian(std::uint64_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

// A file that is there already is written over in place and cut to length when it is done: emptying it
// first costs ext4 more than speaking a short sentence (about half a millisecond for a 20 kB file).
std::FILE* open_for_writing(const std::string& path) {
    if (path == "-") return stdout;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    std::FILE* file = fdopen(descriptor, "wb");
    if (!file) close(descriptor);
    return file;
}

bool is_regular(std::FILE* file) {
    struct stat status {};
    return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
}

bool can_rewind(std::FILE* file) {
    return is_regular(file) && std::ftell(file) == 0 && !(fcntl(fileno(file), F_GETFL) & O_APPEND);
}

}  // namespace

Output::Output(const std::string& path)
    : name_(path == "-" ? "standard output" : path), file_(open_for_writing(path)) {
    if (!file_) throw system_failure("cannot write " + name_);
    overwriting_ = file_ != stdout && is_regular(file_);
}

Output::~Output() {
    if (file_ == stdout) return;
    cut_to_length();
    std::fclose(file_);
}

// What an earlier, longer file held beyond this one's end goes. A file of the same length is left alone:
// even a truncation that removes nothing costs ext4 some microseconds.
void Output::cut_to_length() {
    if (!std::exchange(overwriting_, false) || std::fflush(file_) != 0) return;
    const long length = std::ftell(file_);
    struct stat status {};
    if (length < 0 || (fstat(fileno(file_), &status) == 0 && status.st_size == length)) return;
    if (ftruncate(fileno(file_), length) != 0 && !error_) error_ = errno;
}

bool Output::write(std::string_view bytes) {
    if (!error_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) error_ = errno;
    return !error_;
}

void Output::flush() {
    if (!error_ && std::fflush(file_) != 0) error_ = errno;
    errno = error_;
    if (error_) throw system_failure("cannot write " + name_);
}

WavOutput::WavOutput(const std::string& path, int sample_rate) : Output(path), sample_rate_(sample_rate) {
    static char buffer[1 << 16];
    streaming_ = !can_rewind(file_);
    std::setvbuf(file_, buffer, streaming_ ? _IONBF : _IOFBF, sizeof buffer);
    write_header(endless);
}

bool WavOutput::write_samples(std::span<const std::int32_t> samples) {
    bytes_.resize(2 * samples.size());
    char* byte = bytes_.data();
    for (const std::int32_t sample : samples) {
        const std::int32_t clipped = std::clamp(sample, -32768, 32767);
        *byte++ = static_cast<char>(clipped);
        *byte++ = static_cast<char>(clipped >> 8);
    }
    data_size_ += bytes_.size();
    return write(bytes_);
}

void WavOutput::finish() {
    cut_to_length();
    flush();
    if (streaming_) return;
    std::rewind(file_);
    write_header(std::min<std::uint64_t>(data_size_, UINT32_MAX - 37));
    flush();
    std::fseek(file_, 0, SEEK_END);
}

void WavOutput::write_header(std::uint64_t data_size) {
    const std::string format = little_endian(1, 2) + little_endian(1, 2) +  // PCM, one channel
                               little_endian(sample_rate_, 4) + little_endian(2ULL * sample_rate_, 4) +
                               little_endian(2, 2) + little_endian(16, 2);
    write("RIFF" + little_endian(data_size + 36, 4) + "WAVEfmt " + little_endian(format.size(), 4) + format +
          "data" + little_endian(data_size, 4));
}

}  // namespace tavorin::host
