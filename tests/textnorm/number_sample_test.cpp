// Numbers chosen at random, read by the module and by a plain speller written here.
#include <cstdint>
#include <random>

#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

using NumberSample = SpeakerTest;

const char* const small[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                             "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                            "fifty", "sixty", "seventy", "eighty", "ninety"};

std::string cardinal(std::uint64_t n) {
    struct Scale {
        std::uint64_t size;
        const char* name;
    };
    static const Scale scales[] = {{1000000000000, "trillion"},
                                   {1000000000, "billion"},
                                   {1000000, "million"},
                                   {1000, "thousand"},
                                   {100, "hundred"}};
    for (const auto& [size, name] : scales) {
        if (n < size) continue;
        const std::string rest = n % size ? " " + cardinal(n % size) : "";
        return cardinal(n / size) + " " + name + rest;
    }
    if (n < 20) return small[n];
    return std::string(tens[n / 10]) + (n % 10 ? std::string(" ") + small[n % 10] : "");
}

// A unit right after a scale word joins it with "and": "one thousand and first".
std::string ordinal(std::uint64_t n) {
    if (n >= 1000 && n % 1000 != 0 && n % 1000 < 10)
        return cardinal(n - n % 1000) + " and " + ordinal(n % 1000);
    std::string words = cardinal(n);
    const std::size_t cut = words.rfind(' ') + 1;
    const std::string last = words.substr(cut);
    static const std::pair<const char*, const char*> irregular[] = {
        {"one", "first"},    {"two", "second"}, {"three", "third"},   {"five", "fifth"},
        {"eight", "eighth"}, {"nine", "ninth"}, {"twelve", "twelfth"}};
    words.resize(cut);
    for (const auto& [word, form] : irregular)
        if (last == word) return words + form;
    if (last.back() == 'y') return words + last.substr(0, last.size() - 1) + "ieth";
    return words + last + "th";
}

// 1234567 -> "1,234,567"
std::string grouped(std::uint64_t n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

std::string suffix_of(std::uint64_t n) {
    if (n % 100 / 10 == 1) return "th";
    return n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
}

std::string pair(int n) {
    if (n == 0) return "hundred";
    return n < 10 ? std::string("oh ") + small[n] : cardinal(n);
}

class Sample {
public:
    std::uint64_t digits(int count) {
        std::uint64_t n = std::uniform_int_distribution<int>(1, 9)(random_);
        for (int i = 1; i < count; ++i) n = n * 10 + std::uniform_int_distribution<int>(0, 9)(random_);
        return n;
    }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    std::mt19937_64 random_{20261229};
};

constexpr int sample_count = 120;

TEST_F(NumberSample, CardinalsOfOneToFifteenDigits) {
    Sample sample;
    for (int i = 0; i < sample_count; ++i) {
        const std::uint64_t n = sample.digits(1 + i % 15);
        // Four digits without a comma would be a year.
        const std::string written = n >= 1000 && (n < 10000 || i % 2) ? grouped(n) : std::to_string(n);
        EXPECT_EQ(words_of(written), cardinal(n)) << written;
    }
}

TEST_F(NumberSample, Ordinals) {
    Sample sample;
    for (int i = 0; i < sample_count; ++i) {
        const std::uint64_t n = sample.digits(1 + i % 7);
        const std::string written = grouped(n) + suffix_of(n);
        EXPECT_EQ(words_of(written), ordinal(n)) << written;
    }
}

TEST_F(NumberSample, Years) {
    Sample sample;
    for (int i = 0; i < sample_count; ++i) {
        const int year = sample.between(1000, 2999);
        const bool as_number = year / 10 % 100 == 0;  // 2005, 1000
        const std::string expected =
            as_number ? cardinal(year) : cardinal(year / 100) + " " + pair(year % 100);
        EXPECT_EQ(words_of("In " + std::to_string(year) + "."), "in " + expected) << year;
    }
}

TEST_F(NumberSample, ClockTimes) {
    Sample sample;
    for (int i = 0; i < sample_count; ++i) {
        const int hours = sample.between(1, 23), minutes = i % 5 == 0 ? 0 : sample.between(0, 59);
        const std::string written =
            std::to_string(hours) + (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
        const std::string expected = minutes != 0 ? cardinal(hours) + " " + pair(minutes)
                                     : hours > 12 ? cardinal(hours) + " hundred hours"
                                                  : cardinal(hours) + " o'clock";
        EXPECT_EQ(words_of("At " + written + "."), "at " + expected) << written;
    }
}

TEST_F(NumberSample, Amounts) {
    Sample sample;
    for (int i = 0; i < sample_count; ++i) {
        const std::uint64_t dollars = i % 10 == 0 ? i % 3 : sample.digits(1 + i % 9);
        const int cents = i % 4 == 0 ? 0 : sample.between(0, 99);
        const std::string written =
            "$" + grouped(dollars) + (cents ? (cents < 10 ? ".0" : ".") + std::to_string(cents) : "");
        std::string expected;
        if (dollars != 0 || cents == 0)
            expected = cardinal(dollars) + (dollars == 1 ? " dollar" : " dollars");
        if (cents != 0)
            expected +=
                (expected.empty() ? "" : " and ") + cardinal(cents) + (cents == 1 ? " cent" : " cents");
        EXPECT_EQ(words_of(written), expected) << written;
    }
}

}  // namespace
}  // namespace tavorin::tests
