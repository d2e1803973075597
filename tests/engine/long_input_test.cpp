// Texts that small synthesizers are known to choke on. Each is spoken to its end, and the sentence after it
// is still heard. The lengths are small forms of a megabyte, so that the sanitizer run stays short.
#include <algorithm>
#include <cstdlib>

#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

constexpr int sample_rate_hz = 11025;

std::string repeated(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    while (count-- > 0) text += piece;
    return text;
}

class LongInput : public SpeakerTest {
protected:
    // Speaks the text with a sentence after it. Expects at least `seconds` of audio more than the sentence
    // alone makes, and the sentence in the last of the audio.
    void speak_then_hear_more(const std::string& text, double seconds) {
        speak(after);
        const std::size_t sentence_alone = samples.size();
        speak(text + "\n" + after);
        EXPECT_GE(static_cast<double>(samples.size() - std::min(samples.size(), sentence_alone)),
                  seconds * sample_rate_hz)
            << "too little of it was heard: " << text.substr(0, 60);
        const std::size_t tail = std::min(samples.size(), std::size_t{sample_rate_hz} * 3 / 2);
        int peak = 0;
        for (auto s = samples.end() - static_cast<std::ptrdiff_t>(tail); s != samples.end(); ++s)
            peak = std::max(peak, std::abs(*s));
        EXPECT_GT(peak, 1000) << "the sentence after it is silent: " << text.substr(0, 60);
    }
    static constexpr const char* after = "That was all.";
};

TEST_F(LongInput, IsSpokenToItsEnd) {
    const struct {
        const char* what;
        std::string text;
        double seconds;
    } cases[] = {
        {"50 KB without punctuation", repeated("and so the long road went on and on ", 1400), 600},
        {"a word of 10,000 letters", repeated("abcdefghij", 1000), 60},
        {"100,000 blanks", "before" + std::string(100000, ' ') + "after", 0.5},
        {"10,000 apostrophes", "it" + std::string(10000, '\'') + "s", 0.2},
        {"10,000 hyphens", "well" + std::string(10000, '-') + "known", 0.5},
        {"2,000 commands", repeated("`oau1 ", 2000) + "go", 0.2},
    };
    for (const auto& [what, text, seconds] : cases) {
        SCOPED_TRACE(what);
        speak_then_hear_more(text, seconds);
    }
}

TEST_F(LongInput, ReadsLongRunsOfDigits) {
    speak_then_hear_more(repeated("1234567890", 200), 100);
    speak_then_hear_more(repeated("a1b2'c-3 ", 500), 60);
}

TEST_F(LongInput, TakesEveryByteValue) {
    std::string every_byte;
    for (int value = 1; value < 256; ++value) every_byte += static_cast<char>(value);
    speak_then_hear_more(every_byte, 1);
    speak_then_hear_more(repeated(every_byte, 40), 40);
}

// The host converts UTF-8 to Windows-1252, but a careless one hands on the UTF-8 bytes themselves.
TEST_F(LongInput, TakesOtherScriptsAsBytes) {
    speak_then_hear_more(repeated("\xF0\x9F\x98\x80 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ", 200), 0);
    speak_then_hear_more(
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE4\xBD\xA0\xE5\xA5\xBD "
        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D"
        "\xE0\xA4\xA4\xE0\xA5\x87 \xEF\xBB\xBF\xE2\x80\x8B\xE2\x80\xAE text",
        0.3);
}

TEST_F(LongInput, TakesTheLongestPauseAtTheSlowestRate) {
    // The slowest rate stretches the pause beyond the longest that a pause can be, 32,767 ms.
    speak_then_hear_more("Wait `vs0 `p32767 for it.", 32.5);
    speak_then_hear_more("Wait `p99999 `p32768 for it.", 0.3);
}

}  // namespace
}  // namespace tavorin::tests
