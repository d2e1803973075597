#include <tuple>

#include "rules/shared/state.h"
#include "runtime/chart_text.h"
#include "synthesis/tracks.h"
#include "tests/support/speaker.h"
#include "tests/voice/measure.h"

namespace tavorin::tests {
namespace {

constexpr int rate = 11025;

class Targets : public SpeakerTest {
protected:
    // The level of each 2 ms: of everything, of the band below 600 Hz and of the band above 1500 Hz.
    struct Bands {
        std::vector<double> all, low, high;
    };
    Bands bands() const {
        Bands result;
        constexpr int frame = rate / 500;
        const double low_pole = std::exp(-2 * std::numbers::pi * 600.0 / rate);
        const double high_pole = std::exp(-2 * std::numbers::pi * 1500.0 / rate);
        double lower = 0, low = 0, below_high = 0, low_sum = 0, all_sum = 0, high_sum = 0;
        for (std::size_t n = 0; n < samples.size(); ++n) {
            lower = samples[n] * (1 - low_pole) + lower * low_pole;
            low = lower * (1 - low_pole) + low * low_pole;
            below_high = samples[n] * (1 - high_pole) + below_high * high_pole;
            const double high = samples[n] - below_high;
            low_sum += low * low;
            all_sum += static_cast<double>(samples[n]) * samples[n];
            high_sum += high * high;
            if ((n + 1) % frame == 0) {
                result.low.push_back(std::sqrt(low_sum / frame));
                result.all.push_back(std::sqrt(all_sum / frame));
                result.high.push_back(std::sqrt(high_sum / frame));
                low_sum = all_sum = high_sum = 0;
            }
        }
        return result;
    }

    // From the burst of a word-initial stop to the full voicing of the vowel after it, in ms.
    double voice_onset_time(const std::string& word) {
        speak(word);
        const Bands b = bands();
        if (b.low.empty()) return 0;
        const double loudest = std::ranges::max(b.all), loud_low = std::ranges::max(b.low);
        std::size_t burst = 0;
        // A burst is noise high and low; a voice bar has nothing high.
        while (burst < b.high.size() && b.high[burst] < 0.01 * loudest) ++burst;
        std::size_t voicing = burst;
        while (voicing < b.low.size() && b.low[voicing] < 0.5 * loud_low) ++voicing;
        return 2.0 * (static_cast<double>(voicing) - static_cast<double>(burst));
    }

    // The times in ms of the first phone named `name` and of the phone before it, from the start.
    struct Spans {
        Milliseconds before_start = 0, start = 0, end = 0;
    };
    Spans speak_finding(const std::string& text, const std::string& name) {
        Spans found;
        bool seen = false;
        speak(text, Milestone::spoken, [&] {
            for (const Phone p : phone.between(input_ptr, chart_end_ptr)) {
                if (seen || runtime::value_text(&*p, phone, 0) != name || !p.prev()) continue;
                seen = true;
                found = {duration(input_ptr, p.prev().left()), duration(input_ptr, p.left()),
                         duration(input_ptr, p.right())};
            }
        });
        EXPECT_TRUE(seen) << name << " in " << text;
        return found;
    }
    double level_between(double from_ms, double to_ms) const {
        const auto first = static_cast<std::size_t>(std::max(0.0, from_ms) * rate / 1000);
        const auto last = std::min(samples.size(), static_cast<std::size_t>(to_ms * rate / 1000));
        return first < last ? rms(as_doubles(std::span(samples).subspan(first, last - first))) : 0;
    }

    // The middle of the loudest stretch, where a vowel is steadiest.
    std::vector<double> vowel_middle(double length_ms) const {
        const Bands b = bands();
        const std::size_t loudest = std::ranges::max_element(b.all) - b.all.begin();
        std::size_t first = loudest, last = loudest;
        while (first > 0 && b.all[first - 1] > 0.5 * b.all[loudest]) --first;
        while (last + 1 < b.all.size() && b.all[last + 1] > 0.5 * b.all[loudest]) ++last;
        const std::size_t centre = (first + last + 1) * rate / 1000;  // 2 ms frames
        const auto half = static_cast<std::size_t>(length_ms * rate / 2000);
        if (centre < half || centre + half > samples.size()) return {};
        return {samples.begin() + (centre - half), samples.begin() + (centre + half)};
    }
};

// The value of a track in the transition after the first phone named `before` that is followed by `after`:
// `part` 0 is where the transition starts, 1 where it ends. NaN if the text has no such pair.
class Transitions : public SpeakerTest {
protected:
    struct Reading {
        double inside = std::nan(""), at_end = std::nan("");
    };
    Reading read(const std::string& text, const std::string& before, const std::string& after,
                 synthesis::Param param, double part) {
        Reading r;
        speak(text, Milestone::spoken, [&] {
            for (const Phone p : phone.between(input_ptr, chart_end_ptr)) {
                const Phone next = p.next();
                if (!next || runtime::value_text(&*p, phone, 0) != before ||
                    runtime::value_text(&*next, phone, 0) != after || !std::isnan(r.inside))
                    continue;
                const double from = duration(input_ptr, p.right()), to = duration(input_ptr, next.left());
                r.inside = synthesis::track(param).value_at(from + (to - from) * part);
                r.at_end = synthesis::track(param).value_at(to);
            }
        });
        return r;
    }
};

// "smooth", "snow": the voice of the nasal sets in over the transition, without a silence before it.
TEST_F(Transitions, VoiceFadesInFromAFricativeToANasal) {
    const char* texts[] = {"smooth.", "snow.", "a small one."};
    for (const char* text : texts) {
        const auto [inside, at_end] = read(text, "s", text[1] == 'n' ? "n" : "m", synthesis::Param::AV, 0.75);
        EXPECT_GT(inside, 20) << text;
    }
}

// "in", "ham", "ring": the nasal zero stands at the nasal's value all through the way in from the vowel,
// and is back at the pole's value of 200 Hz, cancelling it, once the vowel after the nasal begins.
TEST_F(Transitions, TheVelumOpensBeforeTheClosureOfANasal) {
    const std::tuple<const char*, const char*, const char*> into[] = {
        {"sit in it.", "I", "n"}, {"the ham.", "A", "m"}, {"a ring.", "I", "G"}, {"he can go.", "x", "n"}};
    for (const auto& [text, vowel, nasal] : into) {
        const auto [inside, at_end] = read(text, vowel, nasal, synthesis::Param::FNZ, 0.2);
        ASSERT_FALSE(std::isnan(inside)) << text;
        EXPECT_GT(at_end, 300) << text;
        EXPECT_EQ(inside, at_end) << text;
    }
    const std::tuple<const char*, const char*, const char*> out_of[] = {
        {"sit in it.", "n", "I"}, {"a man ate.", "n", "e"}, {"my arm is.", "m", "I"}};
    for (const auto& [text, nasal, vowel] : out_of) {
        const auto [inside, at_end] = read(text, nasal, vowel, synthesis::Param::FNZ, 0.2);
        ASSERT_FALSE(std::isnan(inside)) << text;
        EXPECT_GT(inside, at_end) << text;
        EXPECT_EQ(at_end, 200) << text;
    }
}

// "march the", "fish swam": one fricative's noise runs into the next's, with no silence heard as a stop.
TEST_F(Transitions, FricationRunsFromOneFricativeIntoTheNext) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"march the men.", "S", "D"}, {"fish swam.", "S", "s"}, {"is the one.", "z", "D"}};
    for (const auto& [text, first, second] : cases) {
        const auto [inside, at_end] = read(text, first, second, synthesis::Param::AF, 0.5);
        EXPECT_GT(inside, 30) << text;
    }
}

// An h is the breath of the vowel after it: its formants are the vowel's well before the voice starts.
TEST_F(Transitions, AnHTakesTheFormantsOfItsVowel) {
    const std::pair<const char*, const char*> cases[] = {
        {"a heap.", "i"}, {"we hold it.", "o"}, {"a head.", "E"}};
    for (const auto& [text, vowel] : cases) {
        const char* before = text[0] == 'w' ? "i" : "x";
        const auto [inside, at_end] = read(text, before, vowel, synthesis::Param::F2, 0.6);
        ASSERT_FALSE(std::isnan(inside)) << text;
        EXPECT_NEAR(inside, at_end, 0.02 * at_end) << text;
    }
}

TEST_F(Targets, VoicelessStopsHaveTheLongerVoiceOnset) {
    const std::pair<const char*, const char*> pairs[] = {
        {"pot.", "bot."}, {"tot.", "dot."}, {"cot.", "got."}};
    for (const auto& [voiceless, voiced] : pairs)
        EXPECT_GT(voice_onset_time(voiceless), voice_onset_time(voiced) + 20)
            << voiceless << " and " << voiced;
}

TEST_F(Targets, SeePeaksAboveShe) {
    const auto frication_peak = [&](const std::string& word) {
        speak(word);
        const std::vector<double> start = as_doubles(std::span(samples).subspan(0, rate / 10));
        return spectral_peak(start, rate, 1000, 5200);
    };
    EXPECT_GT(frication_peak("see."), frication_peak("she.") + 500);
}

TEST_F(Targets, SteadyVowelsReachTheirFormants) {
    struct Case {
        const char* word;
        int f1, f2;
    };
    // Long stressed vowels between consonants that pull them least.
    constexpr Case cases[] = {{"bead.", 270, 2190}, {"bad.", 750, 1650}, {"bod.", 750, 1200}};
    for (const Case& c : cases) {
        speak(c.word);
        const std::vector<double> middle = vowel_middle(40);
        ASSERT_FALSE(middle.empty()) << c.word;
        const std::vector<double> peaks = formants(middle, rate);
        ASSERT_GE(peaks.size(), 2u) << c.word;
        // A low F1 is pulled towards the nearest harmonic of a low voice; 50 Hz is that pull.
        EXPECT_NEAR(peaks[0], c.f1, std::max(0.1 * c.f1, 50.0)) << c.word;
        EXPECT_NEAR(peaks[1], c.f2, 0.1 * c.f2) << c.word;
    }
}

// The murmur of a nasal is weaker than the vowel before it.
TEST_F(Targets, NasalMurmursAreWeakerThanTheirVowel) {
    const std::pair<const char*, const char*> cases[] = {
        {"simmer.", "m"}, {"sinner.", "n"}, {"singer.", "G"}};
    for (const auto& [word, nasal] : cases) {
        const Spans s = speak_finding(word, nasal);
        const auto middle = [&](double from, double to) {
            return level_between(from + 0.3 * (to - from), from + 0.7 * (to - from));
        };
        EXPECT_LT(middle(s.start, s.end), 0.95 * middle(s.before_start, s.start)) << word;
    }
}

// "Yes.": the s dies away into the pause rather than stopping at once, and then falls silent.
TEST_F(Targets, AFinalFricativeFadesIntoThePause) {
    const std::pair<const char*, const char*> cases[] = {
        {"Yes.", "s"}, {"The bus.", "s"}, {"She sees.", "z"}};
    for (const auto& [text, fricative_name] : cases) {
        const Spans s = speak_finding(text, fricative_name);
        const double fricative = level_between(s.end - 40, s.end - 10);
        EXPECT_GT(level_between(s.end, s.end + 15), 0.1 * fricative) << text;
        EXPECT_LT(level_between(s.end + 70, s.end + 90), 0.01 * fricative) << text;
    }
}

// After a pause the voice of b, d and g starts at the release: the closure is silent, not a voice bar.
TEST_F(Targets, AVoicedStopAfterAPauseStartsItsVoiceAtTheRelease) {
    // Each text with the vowel after its stop.
    const std::pair<const char*, const char*> cases[] = {
        {"Bob is here.", "a"}, {"Dad is home.", "A"}, {"Go now.", "o"}};
    for (const auto& [text, vowel_name] : cases) {
        const Spans s = speak_finding(text, vowel_name);
        const double vowel = level_between(s.start + 20, s.start + 60);
        // The first half of the closure, well before the burst.
        EXPECT_LT(level_between(0, s.before_start + 0.5 * (s.start - s.before_start)), 0.003 * vowel) << text;
    }
}

TEST_F(Targets, ProseStaysWithinRangeAndPausesFallSilent) {
    speak("Well, that is all. The rest, if any, waits for the morning; then we shall see!");
    ASSERT_GT(samples.size(), static_cast<std::size_t>(rate));
    const auto loudest = std::ranges::max(samples, {}, [](std::int32_t s) { return std::abs(s); });
    EXPECT_LT(std::abs(loudest), 32767);
    EXPECT_GT(std::abs(loudest), 3000);
    const std::vector<double> tail = as_doubles(std::span(samples).last(rate / 20));
    EXPECT_LT(rms(tail), 2) << "the final pause dies away";
}

// Prose comes out near -20 dB of full scale, as other speech does, soft and breathy voices too, and
// never at full scale.
TEST_F(Targets, ProseIsAboutAsLoudInEveryVoice) {
    for (const char* voice : {"", "`vwren ", "`vpip ", "`vbrom "}) {
        speak(std::string(voice) +
              "The ferry came in at nine, with twelve passengers and a crate of oranges.");
        const double level = 20 * std::log10(rms(as_doubles(samples)) / 32768);
        EXPECT_GT(level, -23.5) << voice;
        EXPECT_LT(level, -18) << voice;
        EXPECT_LT(std::ranges::max(samples, {}, [](std::int32_t v) { return std::abs(v); }), 32767) << voice;
    }
}

}  // namespace
}  // namespace tavorin::tests
