#include "host/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>

#include "host/failure.h"

namespace tavorin::host {
namespace {

constexpr std::uint32_t endless = 0x7FFFF000;
constexpr std::uint64_t header_size = 44;
// Samples are written in blocks of this many bytes, each followed by the header that counts it.
constexpr std::size_t block_size = 1 << 16;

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

std::FILE* open_file(const std::string& path, bool keep_file) {
    if (path == "-") return stdout;
    if (!keep_file) return std::fopen(path.c_str(), "wb");
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT, 0666);
    if (descriptor < 0) return nullptr;
    std::FILE* file = fdopen(descriptor, "wb");
    if (!file) close(descriptor);
    return file;
}

}  // namespace

Output::Output(const std::string& path, bool keep_file)
    : name_(path == "-" ? "standard output" : path), file_(open_file(path, keep_file)) {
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

WavOutput::WavOutput(const std::string& path, int sample_rate, std::uint64_t largest_data_size)
    : Output(path, true),
      sample_rate_(sample_rate),
      // Whole samples, and the RIFF size, which counts the 36 bytes of header after it, within 32 bits.
      largest_data_size_(std::min<std::uint64_t>(largest_data_size, UINT32_MAX - 36) & ~1ULL),
      in_place_(can_rewind(file_)) {
    // Unbuffered: the blocks are made here, and in a pipe each frame goes on as it comes.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    // The room for a block is kept from the start: grown by doubling, the samples of a second would be
    // copied six times, each time into pages not touched before. (Assigning the header would give it up.)
    held_.reserve(block_size + 4096);
    held_.append(header(in_place_ ? 0 : endless));
}

WavOutput::~WavOutput() {
    if (!in_place_ || cut_) return;
    // A run that failed keeps what it made.
    write_held();
    cut_to_length();
}

bool WavOutput::take_sample_rate(int sample_rate) {
    if (sample_rate == sample_rate_) return true;
    if (!header_held_ || held_.size() > header_size) return false;
    sample_rate_ = sample_rate;
    held_ = header(in_place_ ? 0 : endless);
    return true;
}

bool WavOutput::write_samples(std::span<const std::int32_t> samples) {
    if (full_) return false;
    const std::uint64_t room =
        (largest_data_size_ - data_size_ - (held_.size() - (header_held_ ? header_size : 0))) / 2;
    if (in_place_ && samples.size() > room) {
        samples = samples.first(static_cast<std::size_t>(room));
        full_ = true;
    }
    const std::size_t held = held_.size();
    held_.resize(held + 2 * samples.size());
    char* const out = held_.data() + held;
    std::size_t i = 0;
#ifdef __SSE2__
    // Eight at a time, where the processor's saturating pack is the clipping to 16 bits, in the file's byte
    // order.
    for (; i + 8 <= samples.size(); i += 8) {
        const auto* in = reinterpret_cast<const __m128i*>(samples.data() + i);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i),
                         _mm_packs_epi32(_mm_loadu_si128(in), _mm_loadu_si128(in + 1)));
    }
#endif
    for (; i < samples.size(); ++i) {
        const auto word = static_cast<std::uint16_t>(std::clamp(samples[i], -32768, 32767));
        out[2 * i] = static_cast<char>(word);
        out[2 * i + 1] = static_cast<char>(word >> 8);
    }
    if (!in_place_ || held_.size() >= block_size || full_) write_held();
    return !error_ && !full_;
}

void WavOutput::flush() {
    if (held_.size() > (header_held_ ? header_size : 0)) write_held();
    Output::flush();
    report_full();
}

void WavOutput::finish() {
    write_held();
    if (in_place_) cut_to_length();
    Output::flush();
    report_full();
}

void WavOutput::report_full() const {
    if (!full_) return;
    const auto seconds = data_size_ / 2 / static_cast<std::uint64_t>(sample_rate_);
    throw Failure{name_ + " is full: a WAV file holds at most 4 GiB, and it ends after " +
                  std::to_string(seconds / 3600) + " h " + std::to_string(seconds / 60 % 60) +
                  " min of speech"};
}

std::string WavOutput::header(std::uint64_t data_size) const {
    data_size = std::min(data_size, largest_data_size_);
    const std::string format = little_endian(1, 2) + little_endian(1, 2) +  // PCM, one channel
                               little_endian(sample_rate_, 4) + little_endian(2ULL * sample_rate_, 4) +
                               little_endian(2, 2) + little_endian(16, 2);
    return "RIFF" + little_endian(data_size + 36, 4) + "WAVEfmt " + little_endian(format.size(), 4) + format +
           "data" + little_endian(data_size, 4);
}

void WavOutput::write_held() {
    if (held_.empty() || !write(held_)) return;
    // The first block began with the header.
    data_size_ += held_.size() - (header_held_ ? header_size : 0);
    header_held_ = false;
    held_.clear();
    if (!in_place_) return;
    // The header counts only samples that are in the file.
    if (std::fflush(file_) != 0) {
        error_ = errno;
        return;
    }
    const std::string counted = header(data_size_);
    const ssize_t written = pwrite(fileno(file_), counted.data(), counted.size(), 0);
    if (written != static_cast<ssize_t>(counted.size())) error_ = written < 0 ? errno : EIO;
}

void WavOutput::cut_to_length() {
    cut_ = true;
    if (ftruncate(fileno(file_), static_cast<off_t>(header_size + data_size_)) != 0 && !error_)
        error_ = errno;
}

}  // namespace tavorin::host
