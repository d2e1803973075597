#include <gmock/gmock.h>

#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "synthesis/frame_driver.h"
#include "synthesis/output.h"
#include "synthesis/tracks.h"
#include "tests/voice/measure.h"

namespace tavorin::tests {
namespace {

using namespace synthesis;
using enum Param;

class Synthesis : public testing::Test {
protected:
    Synthesis() {
        set_audio_sink(keep, this);
        set_message_sink(note_marker, this);
        set_output_flag();
        use_rate(11025);
    }
    ~Synthesis() override {
        reset_param_tracks();
        set_message_sink(nullptr, nullptr);
        set_audio_sink(nullptr, nullptr);
    }

    void use_rate(int rate) {
        reset_param_tracks();
        samples.clear();
        this->rate = rate;
        set_voice({.sample_rate = rate}, 0);
    }

    // A steady sound from 0 to `end` ms, with the bandwidths and levels of a man's voice.
    void steady(double end, std::initializer_list<std::pair<Param, int>> values) {
        const std::pair<Param, int> usual[] = {
            {F0, 1200}, {F1, 500}, {F2, 1500}, {F3, 2500}, {F4, 3600}, {F5, 3900}, {B1, 120},  {B2, 100},
            {B3, 150},  {B4, 330}, {B5, 260},  {FNP, 200}, {FNZ, 200}, {FTP, 250}, {FTZ, 250}, {OQ, 56}};
        for (const auto& [param, value] : usual) put_param_value(param, value, 0, end);
        for (const auto& [param, value] : values) put_param_value(param, value, 0, end);
    }

    std::vector<double> spoken(double from_ms, double to_ms) const {
        const auto first = static_cast<std::size_t>(from_ms * rate / 1000);
        const auto last = std::min(samples.size(), static_cast<std::size_t>(to_ms * rate / 1000));
        return first < last ? std::vector<double>(samples.begin() + first, samples.begin() + last)
                            : std::vector<double>{};
    }

    static void keep(std::int32_t count, const std::int32_t* first, void* self) {
        auto& list = static_cast<Synthesis*>(self)->samples;
        list.insert(list.end(), first, first + count);
    }
    static void note_marker(std::int32_t value, void* self) {
        auto* test = static_cast<Synthesis*>(self);
        test->markers.push_back({value, test->samples.size()});
    }

    int rate = 11025;
    std::vector<std::int32_t> samples;
    std::vector<std::pair<int, std::size_t>> markers;  // each with the samples delivered before it
};

struct VowelCase {
    const char* vowel;
    int f1, f2;
};

TEST_F(Synthesis, SteadyVowelsHaveTheirFormantsAndPitch) {
    constexpr VowelCase vowels[] = {{"i", 270, 2190}, {"A", 750, 1650}, {"a", 750, 1200}, {"u", 270, 1020}};
    for (const int sample_rate : {11025, 8000}) {
        for (const VowelCase& v : vowels) {
            use_rate(sample_rate);
            steady(400, {{F1, v.f1}, {F2, v.f2}, {AV, 58}});
            synthesize_span(400);
            const std::vector<double> middle = spoken(100, 300);
            const std::vector<double> peaks = formants(middle, rate);
            ASSERT_GE(peaks.size(), 2u) << v.vowel << " at " << rate;
            EXPECT_NEAR(peaks[0], v.f1, 0.1 * v.f1) << v.vowel << " at " << rate;
            EXPECT_NEAR(peaks[1], v.f2, 0.1 * v.f2) << v.vowel << " at " << rate;
            EXPECT_NEAR(pitch(middle, rate), 120, 120 * 0.03) << v.vowel << " at " << rate;
        }
    }
}

// The resonators keep a tuning while it holds and leave it alone in silence; each vowel of an utterance must
// still sound with its own formants, the one after a pause too.
TEST_F(Synthesis, EachVowelOfAnUtteranceHasItsOwnFormants) {
    struct Stretch {
        VowelCase vowel;
        double from, to;  // ms; the vowel sounds over the last 300
    };
    constexpr Stretch stretches[] = {
        {{"i", 270, 2190}, 0, 400}, {{"a", 750, 1200}, 400, 800}, {{"u", 270, 1020}, 800, 1400}};
    steady(1400, {{AV, 58}});
    for (const Stretch& s : stretches) {
        put_param_value(F1, s.vowel.f1, s.from, s.to);
        put_param_value(F2, s.vowel.f2, s.from, s.to);
    }
    put_param_value(AV, 0, 800, 1100);  // long enough for the filters to fall silent
    synthesize_span(1400);
    for (const Stretch& s : stretches) {
        const std::vector<double> peaks = formants(spoken(s.to - 250, s.to - 50), rate);
        ASSERT_GE(peaks.size(), 2u) << s.vowel.vowel;
        EXPECT_NEAR(peaks[0], s.vowel.f1, 0.1 * s.vowel.f1) << s.vowel.vowel;
        EXPECT_NEAR(peaks[1], s.vowel.f2, 0.1 * s.vowel.f2) << s.vowel.vowel;
    }
    EXPECT_LT(rms(spoken(1000, 1100)), 1) << "the pause";
}

TEST_F(Synthesis, PitchFollowsItsTrack) {
    steady(1000, {{AV, 58}});
    put_param_ramp(F0, 900, 1800, 0, 1000);
    synthesize_span(1000);
    for (const double at : {200.0, 500.0, 800.0}) {
        const double expected = 90 + 90 * at / 1000;
        EXPECT_NEAR(pitch(spoken(at - 40, at + 40), rate), expected, expected * 0.03) << at << " ms";
    }
}

// A fall of 4 semitones over 47 ms, as after an accent: period by period the pitch falls no faster than
// its track, though each period holds the pitch it began with.
TEST_F(Synthesis, PitchFallsNoFasterThanItsTrack) {
    steady(700, {{AV, 58}, {F1, 700}, {F2, 1200}});
    put_param_value(F0, 1200, 0, 300);
    put_param_ramp(F0, 1200, 952, 300, 347);
    put_param_value(F0, 952, 347, 700);
    synthesize_span(700);
    // The closing instants: the deepest sample of each period, which steady formants keep in one place.
    const std::vector<double> x = spoken(100, 600);
    const double deepest = *std::ranges::min_element(x);
    std::vector<double> pulses;  // ms
    for (std::size_t n = 1; n + 1 < x.size(); ++n)
        if (x[n] < 0.6 * deepest && x[n] <= x[n - 1] && x[n] < x[n + 1] &&
            (pulses.empty() || 1000.0 * n / rate - pulses.back() > 5))
            pulses.push_back(1000.0 * n / rate);
    ASSERT_GT(pulses.size(), 40u);
    // Each period has the pitch of the track where it begins, give or take a sample's length.
    const double track_st_per_ms = 12 * std::log2(120.0 / 95.2) / 47;
    for (std::size_t k = 0; k + 1 < pulses.size(); ++k)
        for (std::size_t l = k + 1; l + 1 < pulses.size() && pulses[l] - pulses[k] <= 20; ++l) {
            const double st = 12 * std::log2((pulses[l + 1] - pulses[l]) / (pulses[k + 1] - pulses[k]));
            EXPECT_LT(std::abs(st), track_st_per_ms * (pulses[l] - pulses[k]) + 0.3)
                << "from " << pulses[k] + 100 << " ms";
        }
}

// The nasal pole and zero in cascade, each normalised at 0 Hz: the low harmonics keep their level, those
// near the zero are cut, and everything well above both falls by about the square of their ratio,
// (200/350)^2 or some 10 dB. A pair normalised elsewhere, or a zero made a pole, would darken or brighten
// every nasal murmur. As the zero comes back to the pole at the end of a nasal the two must cancel.
TEST_F(Synthesis, NasalPairShapesTheMurmurAsAPoleAndAZero) {
    // The amplitude of each harmonic of 120 Hz over 200 ms, 24 whole periods.
    const auto harmonics = [&](int fnz) {
        use_rate(11025);
        steady(400, {{FNZ, fnz}, {AV, 58}});
        synthesize_span(400);
        const std::vector<double> middle = spoken(150, 350);
        std::vector<double> result;
        for (int k = 1; k <= 25; ++k) {
            std::complex<double> sum = 0;
            for (std::size_t n = 0; n < middle.size(); ++n)
                sum += middle[n] * std::polar(1.0, -2 * std::numbers::pi * 120 * k * n / rate);
            result.push_back(std::abs(sum));
        }
        return result;
    };
    const std::vector<double> oral = harmonics(200), nasal = harmonics(350), closing = harmonics(202);
    const auto db = [&](const std::vector<double>& with, int from, int to) {
        double o = 0, n = 0;
        for (int k = from; k <= to; ++k) o += oral[k - 1] * oral[k - 1], n += with[k - 1] * with[k - 1];
        return 10 * std::log10(n / o);
    };
    EXPECT_NEAR(db(nasal, 1, 1), 2, 1.5) << "120 Hz, below the pole";
    EXPECT_LT(db(nasal, 3, 4), -8) << "360 and 480 Hz, about the zero";
    EXPECT_NEAR(db(nasal, 13, 25), -10, 1.5) << "1.5 to 3 kHz";
    double widest = 0;  // of the differences, harmonic by harmonic, with the zero 2 Hz above the pole
    for (int k = 1; k <= 25; ++k) widest = std::max(widest, std::abs(db(closing, k, k)));
    EXPECT_LT(widest, 0.5) << "dB";
}

TEST_F(Synthesis, SPeaksAboveSh) {
    for (const int sample_rate : {11025, 8000}) {
        use_rate(sample_rate);
        // The alveolar noise goes through F5, or through F4 when the sample rate leaves no room for F5.
        const Param upper = sample_rate == 8000 ? A4F : A5F;
        steady(300, {{F4, sample_rate == 8000 ? 3800 : 4000}, {F5, 4300}, {AF, 65}, {upper, 50}});
        synthesize_span(300);
        const double s = spectral_peak(spoken(100, 250), rate, 1000, rate * 0.47);
        use_rate(sample_rate);
        steady(300, {{F2, 1700}, {F3, 2400}, {AF, 58}, {A3F, 62}, {A4F, 59}});
        synthesize_span(300);
        const double sh = spectral_peak(spoken(100, 250), rate, 1000, rate * 0.47);
        EXPECT_GT(s, sh + 500) << "at " << rate;
        EXPECT_GT(rms(spoken(100, 250)), 100) << "at " << rate;
    }
}

TEST_F(Synthesis, LoudHighVoicesStayWithinRange) {
    for (const int sample_rate : {11025, 8000}) {
        use_rate(sample_rate);
        // A child's open vowel, loud and breathy: high pitch, and F1 on a harmonic.
        steady(500, {{F0, 3000},
                     {F1, 900},
                     {F2, 1560},
                     {F3, 3250},
                     {F4, 4200},
                     {F5, 4600},
                     {B1, 200},
                     {AV, 60},
                     {AH, 50}});
        synthesize_span(500);
        ASSERT_FALSE(samples.empty());
        const auto loudest = std::ranges::max(samples, {}, [](std::int32_t s) { return std::abs(s); });
        EXPECT_LT(std::abs(loudest), 32767) << "at " << rate;
        EXPECT_GT(std::abs(loudest), 3000) << "at " << rate;
    }
}

TEST_F(Synthesis, SpansJoinWithoutASeam) {
    const auto speak = [&](std::initializer_list<double> ends) {
        use_rate(11025);
        steady(600, {{AV, 58}, {AF, 50}, {A3F, 50}, {AH, 40}});
        put_point_value(F2, 900, 300);  // a glide through the joins
        for (const double end : ends) synthesize_span(end);
        flush_synthesis();
        return samples;
    };
    const std::vector<std::int32_t> whole = speak({600});
    EXPECT_EQ(speak({600}), whole) << "the same tracks, the same samples";
    EXPECT_EQ(speak({3.3, 77.7, 250, 301.1, 599.9, 600}), whole);
}

TEST_F(Synthesis, EachSpanStartsFromTheDefaultConstants) {
    const auto first_formant = [&](std::initializer_list<ConstantSetting> settings) {
        use_rate(11025);
        steady(400, {{F1, 500}, {AV, 58}});
        EXPECT_TRUE(synthesize_utterance(400, settings));
        return formants(spoken(100, 300), rate).at(0);
    };
    const double plain = first_formant({});
    EXPECT_NEAR(plain, 500, 50);
    EXPECT_GT(first_formant({{12, 300}, {0, 0}}), plain + 40) << "df1 lifts F1 in the open phase";
    EXPECT_NEAR(first_formant({{47, 900}, {0, 0}, {12, 300}}), plain, 1) << "the list ends at index 0";

    for (const int index : {-1, 13}) {
        use_rate(11025);
        steady(100, {{AV, 58}});
        const ConstantSetting refused[] = {{index, 1}, {0, 0}};
        EXPECT_FALSE(synthesize_utterance(100, refused)) << index;
        EXPECT_TRUE(samples.empty()) << index;
    }
}

// Breath alone (h, aspiration) has its energy in the upper formants; ringing at F1 it sounded voiced.
TEST_F(Synthesis, BreathDoesNotRingAtTheFirstFormant) {
    for (const int sample_rate : {11025, 8000}) {
        use_rate(sample_rate);
        steady(300, {{F1, 500}, {F2, 1500}, {AH, 50}});
        synthesize_span(300);
        EXPECT_GT(spectral_peak(spoken(50, 250), rate, 200, 3000), 1000) << rate;
    }
}

// A source level that moves between two points runs on a line of amplitude: a voice that dies away before
// a fricative is half as loud half way down, where a line of decibels had it some 30 dB down, as silent as
// the closure of a stop ("brass" was heard as "brats").
TEST_F(Synthesis, SourceLevelsMoveAsAmplitudesBetweenTheirPoints) {
    struct LevelCase {
        const char* sound;
        Param source;
        int from, to;
    };
    constexpr LevelCase cases[] = {
        {"voice dying away", AV, 60, 0},
        {"voice setting in", AV, 0, 60},
        {"frication setting in", AF, 0, 60},
    };
    for (const LevelCase& c : cases) {
        use_rate(11025);
        steady(400, {{A4F, 60}});
        put_param_value(c.source, c.from, 0, 100);
        put_param_ramp(c.source, c.from, c.to, 100, 160);
        put_param_value(c.source, c.to, 160, 400);
        synthesize_span(400);
        const double full = rms(spoken(c.from > 0 ? 40 : 200, c.from > 0 ? 100 : 260));
        ASSERT_GT(full, 100) << c.sound;
        const double middle = rms(spoken(120, 140)) / full;
        EXPECT_GT(middle, 0.35) << c.sound;
        EXPECT_LT(middle, 0.7) << c.sound;
    }
}

TEST_F(Synthesis, PausesDecayToSilence) {
    steady(200, {{AV, 60}, {AF, 60}, {A4F, 60}});
    put_param_value(AV, 0, 200, 600);
    put_param_value(AF, 0, 200, 600);
    synthesize_span(600);
    EXPECT_GT(rms(spoken(50, 150)), 500);
    EXPECT_LT(rms(spoken(450, 600)), 1);
}

// Once the resonators have rung down, a pause is made as plain zeros. The glottis and the noise run on
// through it all the same, so what follows is what it would be after a pause made sample by sample (a level
// that moves below 0 is off, but is not taken for a pause).
TEST_F(Synthesis, SoundAfterAPauseDoesNotDependOnHowThePauseIsMade) {
    const auto speak = [&](int rate, bool level_moves) {
        use_rate(rate);
        steady(1000, {{AV, 58}, {AH, 40}, {AF, 50}, {A3F, 50}, {FL, 20}});
        for (const Param source : {AV, AH, AF}) {
            if (level_moves && source == AV)
                put_param_ramp(source, -20, 0, 200, 700);
            else
                put_param_value(source, 0, 200, 700);
        }
        synthesize_span(1000);
        return samples;
    };
    for (const int rate : {11025, 8000}) {
        const std::vector<std::int32_t> held = speak(rate, false);
        const std::vector<double> pause = spoken(450, 700);
        ASSERT_FALSE(pause.empty());
        EXPECT_EQ(std::ranges::count(pause, 0.0), std::ssize(pause)) << rate;
        EXPECT_GT(rms(spoken(750, 950)), 100) << rate;
        EXPECT_EQ(speak(rate, true), held) << rate;
    }
}

TEST_F(Synthesis, WaitsForPointsStillToCome) {
    steady(100, {{AV, 58}});
    put_param_value(AV, 58, 100, 200);
    synthesize_span(200);
    EXPECT_EQ(samples.size(), 1103u) << "F0 and the formants end at 100 ms";
    put_point_value(F2, 1200, 200);
    flush_synthesis();
    EXPECT_EQ(samples.size(), 2205u);
}

TEST_F(Synthesis, MarkersArriveWhenTheAudioReachesThem) {
    steady(300, {{AV, 58}});
    queue_marker(7, 150);
    queue_marker(8, 120);
    synthesize_span(300);
    ASSERT_EQ(markers.size(), 2u);
    for (const auto& [value, delivered] : markers) {
        const double time = value == 7 ? 150 : 120;
        EXPECT_GE(delivered, time * rate / 1000) << value;
        EXPECT_LE(delivered, (time + 5) * rate / 1000 + 1) << value;
    }
    queue_marker(9, 0);
    EXPECT_EQ(markers.back().first, 9) << "a marker for a time already spoken goes at once";
}

TEST_F(Synthesis, ParameterTableTakesThePlaceOfAudio) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "tavorin_voice_test";
    std::filesystem::create_directories(folder);
    const std::string table = (folder / "out.txt").string();
    std::filesystem::remove(table);
    ASSERT_TRUE(set_output_file_name(table.c_str()));
    steady(50, {{AV, 58}});
    synthesize_span(50);
    set_voice({.utterance_number = 3}, 50);
    put_param_value(AV, 40, 50, 100);
    steady(0, {});
    put_point_value(F0, 1200, 100), put_point_value(F1, 500, 100), put_point_value(F2, 1500, 100);
    put_point_value(F3, 2500, 100);
    synthesize_span(100);
    reset_param_tracks();
    EXPECT_TRUE(samples.empty());

    std::ifstream first(table), numbered(folder / "plexa3.par");
    std::string header, row;
    ASSERT_TRUE(std::getline(first, header));
    EXPECT_THAT(header, testing::StartsWith("time\tF0\tF1"));
    int rows = 0;
    while (std::getline(first, row)) ++rows;
    EXPECT_EQ(rows, 10) << "a row for each 5 ms frame";
    ASSERT_TRUE(std::getline(numbered, header)) << "utterance 3 goes to its own file";
    ASSERT_TRUE(std::getline(numbered, row));
    EXPECT_THAT(row, testing::StartsWith("50\t1200\t500\t1500"));
    EXPECT_TRUE(set_output_file_name(nullptr));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tavorin::tests
