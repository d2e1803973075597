#include "rules/shared/state.h"
#include "runtime/chart_text.h"
#include "synthesis/tracks.h"
#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

// One phone of a spoken sentence, as segment timing laid it out.
struct Timed {
    std::string name;
    int stress = 0;
    Milliseconds start = 0, length = 0, transition = 0;  // the transition after it
    double f0 = 0;                                       // in the middle of the phone, in hertz
    Milliseconds voicing_from = 0;  // where the acoustic nucleus that the phone lies in or before begins
};

class Timing : public SpeakerTest {
protected:
    std::vector<Timed> layout_of(const std::string& text) {
        std::vector<Timed> phones;
        speak(text, Milestone::spoken, [&] {
            for (const Phone p : phone.between(input_ptr, chart_end_ptr)) {
                const Phone next = p.next();
                const Milliseconds start = duration(input_ptr, p.left());
                const double middle = start + duration(p) / 2.0;
                phones.push_back(
                    {runtime::value_text(&*p, phone, 0), p.stress(), start, duration(p),
                     next ? duration(p.right(), next.left()) : 0,
                     synthesis::track(synthesis::Param::F0).value_at(middle) / 10,
                     duration(input_ptr, acoust_nuc.snap_right(p.right())
                                             ? acoust_nuc.before(acoust_nuc.snap_right(p.right())).left()
                                             : Mark())});
            }
        });
        return phones;
    }
    static std::string show(const std::vector<Timed>& phones) {
        std::string text;
        for (const Timed& p : phones)
            text += p.name + std::to_string(p.stress) + ":" + std::to_string(p.length) + "+" +
                    std::to_string(p.transition) + "@" + std::to_string(p.start) + "@" +
                    std::to_string(static_cast<int>(p.f0)) + " ";
        return text;
    }
};

// The vowels of the sentence, in order.
std::vector<Timed> vowels(const std::vector<Timed>& phones) {
    std::vector<Timed> found;
    for (std::size_t i = 0; i < phones.size(); ++i)
        if (std::string_view("iIeEAXHxRauUoc").find(phones[i].name) != std::string_view::npos)
            found.push_back(phones[i]);
    return found;
}

double median_length(std::vector<Timed> phones) {
    if (phones.empty()) return 0;
    std::ranges::sort(phones, {}, &Timed::length);
    return phones[phones.size() / 2].length;
}

TEST_F(Timing, StressedVowelsOutlastUnstressedOnes) {
    for (const std::string text :
         {"The cat sat on the mat with a dog.", "The dog and the cat ran to the big red bus."}) {
        const std::vector<Timed> phones = layout_of(text);
        ASSERT_GT(phones.size(), 4U);
        // Leave out the last word, which the end of the sentence lengthens.
        std::vector<Timed> stressed, unstressed;
        for (const Timed& v : vowels(std::vector(phones.begin(), phones.end() - 4)))
            (v.stress == 0 ? unstressed : stressed).push_back(v);
        EXPECT_GT(median_length(stressed), median_length(unstressed) * 1.5) << show(phones);
    }
}

TEST_F(Timing, TheLastSyllableBeforeAPauseIsLongest) {
    const std::vector<Timed> found = vowels(layout_of("Bat bat bat, bat bat bat."));
    ASSERT_EQ(found.size(), 6U);
    EXPECT_GT(found[2].length, found[1].length * 3 / 2) << "before the comma";
    EXPECT_GT(found[5].length, found[4].length * 3 / 2) << "before the full stop";
    EXPECT_EQ(found[0].length, found[1].length) << "the same word in the same place";
}

// The voicing of the vowel starts with the release of b d g, but only after the aspiration of p t k.
TEST_F(Timing, VoicelessStopsAreAspiratedBeforeAStressedVowel) {
    const auto voice_onset_time = [&](const char* text) {
        const std::vector<Timed> phones = layout_of(text);
        EXPECT_GE(phones.size(), 2U) << text;
        if (phones.size() < 2) return 0;
        return phones[1].voicing_from - (phones[0].start + phones[0].length);
    };
    for (const auto& [voiceless, voiced] : {std::pair{"Pat.", "Bat."}, {"Tan.", "Dan."}, {"Cot.", "Got."}}) {
        EXPECT_GE(voice_onset_time(voiceless), 35) << voiceless;
        EXPECT_LE(voice_onset_time(voiced), 5) << voiced;
    }
}

// A consonant before a pause is long; the same consonant before another is short.
TEST_F(Timing, ConsonantsFollowTheirContext) {
    const auto s_of_miss = [&](const char* text) {
        const std::vector<Timed> phones = layout_of(text);
        EXPECT_GE(phones.size(), 3U) << text;
        return phones.size() >= 3 && phones[2].name == "s" ? phones[2].length : 0;
    };
    const Milliseconds final_s = s_of_miss("Miss."), inner_s = s_of_miss("Miss Smith.");
    EXPECT_GT(inner_s, 0);
    EXPECT_GT(final_s, inner_s * 3 / 2);
}

TEST_F(Timing, AStatementFallsAndAQuestionRises) {
    for (const auto& [text, rises] : {std::pair{"The man sat down.", false},
                                      {"Is the man sitting down?", true},
                                      {"We saw them at the station yesterday.", false}}) {
        const std::vector<Timed> found = vowels(layout_of(text));
        ASSERT_GE(found.size(), 3U);
        const auto first_stressed = std::ranges::find_if(found, [](const Timed& v) { return v.stress == 1; });
        ASSERT_NE(first_stressed, found.end());
        const std::vector<Timed> phones = layout_of(text);
        const double start = first_stressed->f0, end = phones.back().f0;  // where the final pause begins
        EXPECT_GT(start, 60) << text;
        if (rises) {
            EXPECT_GT(end, start * 1.1) << text << ": " << show(layout_of(text));
        } else {
            EXPECT_LT(end, start * 0.8) << text << ": " << show(layout_of(text));
        }
    }
}

// At the slowest rates and at the fastest, every time is laid out and stays within what a token can hold.
TEST_F(Timing, ExtremeRatesStayInRange) {
    for (const double stretch : {100.0, 1.78, 0.3}) {
        templates.klatt_template.stretch_fac = stretch;
        const std::vector<Timed> phones = layout_of("Well, it is slow. So it is!");
        ASSERT_FALSE(phones.empty()) << stretch;
        Milliseconds last_start = -1;
        for (const Timed& p : phones) {
            if (p.start == 0) last_start = -1;  // the next sentence
            EXPECT_GE(p.length, 0) << stretch;
            EXPECT_LE(p.length, 32767) << stretch;
            EXPECT_GT(p.start, last_start) << stretch << ": " << show(phones);
            last_start = p.start;
        }
        EXPECT_FALSE(samples.empty()) << stretch;
    }
}

}  // namespace
}  // namespace tavorin::tests
