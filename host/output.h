#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace tavorin::host {

// A file, or standard output for "-". The first error is kept until `flush` reports it.
class Output {
public:
    // A file that is kept is written over from its start, and not emptied first.
    explicit Output(const std::string& path, bool keep_file = false);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();

    // False once a write has failed.
    bool write(std::string_view bytes);
    void flush();

protected:
    std::string name_;
    std::FILE* file_;
    int error_ = 0;
};

// 16-bit mono. A regular file is written over in place: emptying it first can cost more than speaking a
// word. Its header counts the samples written so far, and the file is cut to them at the end, so that a run
// that is killed leaves a valid WAV of what it had made (before a tail of the old file, which readers pass
// over). A pipe gets a header that says "endless", sent with the first samples. The sizes in a header count
// at most 4 GiB: a file that would grow past that ends there, and `flush` says so.
class WavOutput : public Output {
public:
    WavOutput(const std::string& path, int sample_rate, std::uint64_t largest_data_size = 0xFFFFFFFF - 37);
    ~WavOutput();

    // The rate of the samples that follow. False if samples at another rate were written already.
    bool take_sample_rate(int sample_rate);
    // False once the file is full or a write has failed.
    bool write_samples(std::span<const std::int32_t> samples);
    // Writes what is held, and reports the first error.
    void flush();
    void finish();

private:
    std::string header(std::uint64_t data_size) const;
    void report_full() const;
    // Hands the samples held to the file, then counts them in its header.
    void write_held();
    void cut_to_length();

    int sample_rate_;
    std::uint64_t largest_data_size_;
    bool in_place_ = false, header_held_ = true, cut_ = false, full_ = false;
    std::uint64_t data_size_ = 0;  // in the file, or sent down the pipe
    std::string held_;
};

}  // namespace tavorin::host
