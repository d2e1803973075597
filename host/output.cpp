#include "host/output.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>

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
    // Clipped to 16 bits, eight at a time where the compiler can run them side by side; then in the file's
    // byte order, which is mostly the machine's own.
    const auto clipped = [](std::int32_t sample) {
        return static_cast<std::uint16_t>(std::clamp(sample, -32768, 32767));
    };
    words_.resize(samples.size());
    std::size_t i = 0;
    for (; i + 8 <= samples.size(); i += 8)
        for (std::size_t j = i; j < i + 8; ++j) words_[j] = clipped(samples[j]);
    for (; i < samples.size(); ++i) words_[i] = clipped(samples[i]);
    if constexpr (std::endian::native != std::endian::little)
        for (std::uint16_t& word : words_) word = static_cast<std::uint16_t>(word << 8 | word >> 8);
    const std::size_t size = 2 * words_.size();
    data_size_ += size;
    return write({reinterpret_cast<const char*>(words_.data()), size});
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
