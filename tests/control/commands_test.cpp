#include <algorithm>
#include <cmath>
#include <numeric>

#include "host/voice_pitches.h"
#include "rules/shared/state.h"
#include "rules/textnorm/commands.h"
#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

constexpr int sample_rate = 11025;
constexpr const char* sentence = "Many people were waiting on the old bridge by the river.";

// Measures of a stretch of speech.
struct Sound {
    std::size_t length = 0;
    double level = 0;         // root mean square
    double pitch = 0;         // the median, in hertz, of the frames that are clearly voiced
    double pitch_spread = 0;  // from the tenth to the ninetieth hundredth of those frames, in hertz
    double brightness = 0;    // the energy of the changes from sample to sample, against the energy
};

Sound measure(const std::vector<int32_t>& samples) {
    Sound sound{samples.size()};
    if (samples.empty()) return sound;
    double sum = 0, steps = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
        if (i > 0) steps += (double(samples[i]) - samples[i - 1]) * (double(samples[i]) - samples[i - 1]);
    }
    sound.level = std::sqrt(sum / samples.size());
    sound.brightness = sum > 0 ? steps / sum : 0;
    // Autocorrelation over 40 ms frames, for periods of 60 to 500 Hz.
    constexpr std::size_t frame = sample_rate / 25;
    std::vector<double> pitches;
    for (std::size_t start = 0; start + 2 * frame < samples.size(); start += frame / 2) {
        double energy = 0;
        for (std::size_t i = 0; i < frame; ++i) energy += double(samples[start + i]) * samples[start + i];
        if (energy < frame * 300.0 * 300.0) continue;
        double best = 0;
        std::size_t best_lag = 0;
        for (std::size_t lag = sample_rate / 500; lag <= sample_rate / 60; ++lag) {
            double sum_lag = 0;
            for (std::size_t i = 0; i < frame; ++i)
                sum_lag += double(samples[start + i]) * samples[start + i + lag];
            if (sum_lag > best) best = sum_lag, best_lag = lag;
        }
        if (best > 0.5 * energy) pitches.push_back(double(sample_rate) / best_lag);
    }
    if (!pitches.empty()) {
        std::ranges::sort(pitches);
        sound.pitch = pitches[pitches.size() / 2];
        sound.pitch_spread = pitches[pitches.size() * 9 / 10] - pitches[pitches.size() / 10];
    }
    return sound;
}

class Commands : public SpeakerTest {
protected:
    Sound sound_of(const std::string& commands) {
        call(&Operations::engine_reset);
        speak(commands + " " + sentence);
        return measure(samples);
    }
};

TEST_F(Commands, EachVoiceSettingChangesTheSound) {
    const Sound plain = sound_of("");
    ASSERT_GT(plain.pitch, 0);
    EXPECT_LT(sound_of("`vs90").length, plain.length * 0.8) << "faster";
    EXPECT_GT(sound_of("`vs10").length, plain.length * 1.2) << "slower";
    EXPECT_LT(sound_of("`vwpm300").length, plain.length * 0.8);
    EXPECT_GT(sound_of("`vp90").pitch, plain.pitch * 1.2) << "higher";
    EXPECT_LT(sound_of("`vp40").pitch, plain.pitch * 0.8) << "lower";
    EXPECT_GT(sound_of("`vr90").pitch_spread, plain.pitch_spread * 1.5) << "a wider range";
    EXPECT_LT(sound_of("`vr10").pitch_spread, plain.pitch_spread * 0.7) << "a narrower range";
    // A smaller head raises the formants, which brightens the sound; a larger one darkens it.
    EXPECT_GT(sound_of("`vh35").brightness, plain.brightness * 1.2) << "a smaller head";
    EXPECT_LT(sound_of("`vh70").brightness, plain.brightness * 0.85) << "a larger head";
    EXPECT_LT(sound_of("`vg30").level, plain.level * 0.5) << "quieter";
    // A breathy voice loses the sharp edges of its glottal pulses.
    EXPECT_LT(sound_of("`vb90").brightness, plain.brightness * 0.9) << "breathier";
    EXPECT_NEAR(double(sound_of("`ohz0").length) / plain.length, 8000.0 / 11025, 0.05) << "8000 a second";
    EXPECT_EQ(sound_of("`ohz1").length, plain.length);
}

// The longest stretch of near silence between two sounds, in samples.
std::size_t longest_silence(const std::vector<int32_t>& samples) {
    const auto loud = [](int32_t sample) { return std::abs(sample) >= 100; };
    const auto first = std::ranges::find_if(samples, loud);
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    std::size_t longest = 0, run = 0;
    for (auto sample = first; sample < last; ++sample) {
        run = loud(*sample) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST_F(Commands, APauseCommandIsSilenceOfItsLength) {
    sound_of("");
    ASSERT_LT(longest_silence(samples), sample_rate / 4) << "the sentence alone has no such silence";
    for (const int milliseconds : {300, 800}) {
        call(&Operations::engine_reset);
        speak("Many people were waiting `p" + std::to_string(milliseconds) +
              " on the old bridge by the river.");
        const double silence = double(longest_silence(samples)) / sample_rate * 1000;
        EXPECT_GE(silence, milliseconds * 0.95) << milliseconds;
        EXPECT_LE(silence, milliseconds + 150.0) << milliseconds;
    }
    // As the command page says: a length beyond 16 bits makes no pause.
    call(&Operations::engine_reset);
    speak("Many people were waiting `p40000 on the old bridge by the river.");
    EXPECT_LT(longest_silence(samples), sample_rate / 4);
}

TEST_F(Commands, StoredVoicesDiffer) {
    std::vector<Sound> voices;
    for (const char* name : tavorin_voice_names) voices.push_back(sound_of(std::string("`v") + name));
    for (std::size_t a = 0; a < voices.size(); ++a)
        for (std::size_t b = a + 1; b < voices.size(); ++b) {
            const bool differ =
                std::abs(voices[a].pitch - voices[b].pitch) > 3 ||
                std::abs(voices[a].level - voices[b].level) > 0.05 * voices[a].level ||
                std::abs(voices[a].brightness - voices[b].brightness) > 0.05 * voices[a].brightness;
            EXPECT_TRUE(differ) << tavorin_voice_names[a] << " and " << tavorin_voice_names[b];
        }
    EXPECT_GT(voices[3].pitch, voices[0].pitch * 1.3) << "the child is higher than the man";
}

TEST_F(Commands, TheHeaderListsTheStoredVoices) {
    ASSERT_EQ(textnorm::stored_voices.size(), std::size(tavorin_voice_names));
    for (std::size_t i = 0; i < std::size(tavorin_voice_names); ++i)
        EXPECT_EQ(textnorm::stored_voices[i].name, std::string("`v") + tavorin_voice_names[i]);
}

// The program moves a voice's pitch from its own.
TEST_F(Commands, TheProgramKnowsThePitchOfEachStoredVoice) {
    for (std::size_t i = 0; i < std::size(tavorin_voice_names); ++i)
        EXPECT_THAT(std::string(textnorm::stored_voices[i].settings),
                    ::testing::HasSubstr("`vp" + std::to_string(host::voice_pitches[i]) + ' '))
            << tavorin_voice_names[i];
}

// What each command leaves in the settings that words and their voice are made from.
TEST_F(Commands, SetTheirValues) {
    const auto settings = [&](const std::string& command) {
        call(&Operations::engine_reset);
        speak("`oau0 " + command + " word");
        return templates.klatt_template;
    };
    EXPECT_NEAR(settings("`vp0").Midline, 351.1023877, 0.001);
    EXPECT_NEAR(settings("`vp100").Midline, 2295.8, 0.1);
    EXPECT_NEAR(settings("`vp150").Midline, 2295.8, 0.1) << "capped at 100";
    EXPECT_NEAR(settings("`vp99999999").Midline, 2295.8, 0.1) << "no wrap";
    const KlattValue loud = settings("`vg100"), even = settings("`vg80"), soft = settings("`vg40");
    EXPECT_EQ(loud.gain_fac, 100);
    EXPECT_NEAR(loud.PSgain, 2.7, 1e-9);
    EXPECT_EQ(even.gain_fac, 100);
    EXPECT_NEAR(even.PSgain, 1.0, 1e-9);
    EXPECT_EQ(soft.gain_fac, 50);
    EXPECT_EQ(settings("`vt1 `vh2").child, 1);
    EXPECT_EQ(settings("`vt1 `vh50").child, 0);
    EXPECT_EQ(settings("`vt4").vocal_tract, 0) << "spelled";
    EXPECT_EQ(settings("`vt11").vocal_tract, 0) << "spelled";
    EXPECT_EQ(settings("`vblm20").BDeclnLevel, -20);
    EXPECT_EQ(settings("`vas35").ADeclnScale, 35);
    EXPECT_NEAR(settings("`vwpm178").stretch_fac, 1.0, 1e-9);
    EXPECT_NEAR(settings("`vwpm0").stretch_fac, 1.0, 1e-9) << "spelled";
    EXPECT_NEAR(settings("`vs0").stretch_fac, std::exp(1.0), 1e-9);
    EXPECT_NEAR(settings("`vs100").stretch_fac, std::exp(-1.0), 1e-9);
    EXPECT_EQ(settings("`vc100").diplo, 40);
    EXPECT_EQ(settings("`vb30").breathi, 30);
    EXPECT_EQ(settings("`vr45").Rangeval, 45);
    EXPECT_EQ(settings("`ohz0").sr, 8000);
}

TEST_F(Commands, SwitchTheReading) {
    const auto after = [&](const std::string& command) {
        call(&Operations::engine_reset);
        speak("`oau0 " + command + " word");
        return Switches(switches);
    };
    EXPECT_EQ(after("`ra").spell_mode, SpellMode::alphanumeric);
    EXPECT_EQ(after("`rw").spell_mode, SpellMode::alphabet_words);
    EXPECT_EQ(after("`rc `rnc").spell_mode, SpellMode::off);
    EXPECT_EQ(after("`ms3").spell_mode, SpellMode::alphabet_words);
    EXPECT_FALSE(after("`rny").year_mode);
    EXPECT_FALSE(after("`my0").year_mode);
    EXPECT_TRUE(after("`my0 `ry").year_mode);
    EXPECT_FALSE(after("`ph0").phrasing_on);
    EXPECT_TRUE(after("`wr0").word_rules_off);
    EXPECT_TRUE(after("`rsasis1").word_rules_off);
    EXPECT_TRUE(after("`rsword1").acronyms_off);
    EXPECT_EQ(after("`ou1500").utterance_counter, 1500);
    EXPECT_EQ(after("`ou99999").utterance_counter, 32767) << "no wrap";
}

TEST_F(Commands, SpellingAndYearModesChangeTheReading) {
    const auto words = [&](const std::string& text) {
        call(&Operations::engine_reset);
        const std::string transcription = transcription_of(text);
        return std::ranges::count(transcription, '[');
    };
    EXPECT_EQ(words("ab"), 1);
    EXPECT_EQ(words("`ra ab"), 2) << "letter by letter";
    EXPECT_EQ(words("`ms1 ab"), 2);
    EXPECT_EQ(words("`ra `rna ab"), 1);
    call(&Operations::engine_reset);
    const std::string names = transcription_of("KLM");
    call(&Operations::engine_reset);
    EXPECT_NE(transcription_of("`rw KLM"), names) << "by spelling words";
    EXPECT_GT(words("`rny 1984"), words("1984")) << "a plain number, not a year";
    EXPECT_EQ(words("`my0 1984"), words("`rny 1984"));
    EXPECT_EQ(words("`rny `ry 1984"), words("1984"));
    call(&Operations::engine_reset);
}

// Commands that do not fit are read out, so that nothing vanishes unheard.
TEST_F(Commands, AMisfitIsReadOut) {
    for (const char* misfit : {"`vt4", "`vh5x", "`p12x", "`rzz", "`ms7", "`ohz5", "`ozzz", "`ax"}) {
        const std::string words = words_of(std::string(misfit) + " word");
        EXPECT_NE(words, "word") << misfit;
    }
    EXPECT_EQ(words_of("`vp60 `p200 `ms0 `vlark `ophn0 word"), "word");
}

TEST_F(Commands, WordCommandsMarkTheNextWord) {
    const auto next_word = [&](const std::string& command) {
        WordValue found{};
        speak("`oau0 " + command + " word", Milestone::normalised, [&] { found = *word.after(input_ptr); });
        return found;
    };
    const WordValue four = next_word("`4"), three = next_word("`3"), none = next_word("`un");
    EXPECT_EQ(four.stress_level, 4);
    EXPECT_EQ(four.acc_valu, AccValu::lhs);
    EXPECT_EQ(four.annot, Annot::str_acc);
    EXPECT_EQ(three.d_step, DStep::down);
    EXPECT_EQ(three.annot, Annot::str);
    EXPECT_EQ(none.stress_level, 0);
    EXPECT_EQ(none.function, Function::funct);
    const WordValue scoop = next_word("`as"), high = next_word("`ah");
    EXPECT_EQ(scoop.acc_valu, AccValu::lsh);
    EXPECT_EQ(scoop.d_step, DStep::down);
    EXPECT_EQ(high.acc_valu, AccValu::h);
    EXPECT_EQ(high.annot, Annot::acc);
}

}  // namespace
}  // namespace tavorin::tests
