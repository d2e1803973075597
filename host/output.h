#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::host {

// A file, or standard output for "-". The first error is kept until `flush` reports it.
class Output {
public:
    explicit Output(const std::string& path);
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

// 16-bit mono. The header says "endless" until `finish` can correct it, which in a pipe is never.
class WavOutput : public Output {
public:
    WavOutput(const std::string& path, int sample_rate);

    bool write_samples(std::span<const std::int32_t> samples);
    void finish();

private:
    void write_header(std::uint64_t data_size);

    int sample_rate_;
    bool streaming_ = false;
    std::uint64_t data_size_ = 0;
    std::vector<std::uint16_t> words_;
};

}  // namespace tavorin::host
