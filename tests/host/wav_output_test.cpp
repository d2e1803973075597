// The program's WAV writer at the edges of what a header can say.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "host/failure.h"
#include "host/output.h"

namespace tavorin::host {
namespace {

class WavFile : public ::testing::Test {
protected:
    std::string path = ::testing::TempDir() + "wav_output_test.wav";
    void TearDown() override { unlink(path.c_str()); }

    std::vector<unsigned char> bytes() const {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    static std::uint32_t word_at(const std::vector<unsigned char>& b, std::size_t at) {
        return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
    }
};

// A limit of a kilobyte stands for the 4 GiB of a real header.
TEST_F(WavFile, EndsWithAMessageAndAValidHeaderWhereItIsFull) {
    const std::vector<std::int32_t> samples(400, 1000);
    std::string message;
    {
        WavOutput wav(path, 11025, 1000);
        EXPECT_TRUE(wav.write_samples(samples));
        EXPECT_FALSE(wav.write_samples(samples)) << "the second block does not fit";
        EXPECT_FALSE(wav.write_samples(samples));
        try {
            wav.finish();
        } catch (const Failure& failure) {
            message = failure.message;
        }
    }
    EXPECT_THAT(message, ::testing::HasSubstr("holds at most 4 GiB"));
    const auto file = bytes();
    ASSERT_EQ(file.size(), 44u + 1000);
    EXPECT_EQ(word_at(file, 4), 1036u);
    EXPECT_EQ(word_at(file, 40), 1000u);
}

TEST_F(WavFile, TakesTheRateOfItsFirstSamplesOnly) {
    WavOutput wav(path, 11025);
    EXPECT_TRUE(wav.take_sample_rate(8000));
    EXPECT_TRUE(wav.write_samples(std::vector<std::int32_t>(10, 5)));
    EXPECT_TRUE(wav.take_sample_rate(8000));
    EXPECT_FALSE(wav.take_sample_rate(11025)) << "one file, one rate";
    wav.finish();
    const auto file = bytes();
    EXPECT_EQ(word_at(file, 24), 8000u);
    EXPECT_EQ(word_at(file, 28), 16000u) << "bytes a second";
}

}  // namespace
}  // namespace tavorin::host
