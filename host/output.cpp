#include "host/output.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "host/failure.h"

namespace tavorin::host {
namespace {

constexpr std::uint32_t endless = 0x7FFFF000;

std::string little_endian(std::uint64_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

bool can_rewind(std::FILE* file) {
    struct stat status {};
    return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) && std::ftell(file) == 0 &&
           !(fcntl(fileno(file), F_GETFL) & O_APPEND);
}

}  // namespace

Output::Output(const std::string& path)
    : name_(path == "-" ? "standard output" : path),
      file_(path == "-" ? stdout : std::fopen(path.c_str(), "wb")) {
    if (!file_) throw system_failure("cannot write " + name_);
}

Output::~Output() {
    if (file_ != stdout) std::fclose(file_);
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
