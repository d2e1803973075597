#include <array>
#include <atomic>
#include <numeric>
#include <thread>

#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

constexpr const char* long_text =
    "The river ran slowly under the old stone bridge, and the people of the town stood along its walls to "
    "watch the boats go by. Nobody spoke for a long time. Then a child laughed, and everyone turned to look "
    "at "
    "the little boat with the red sail that came round the bend.";

class SpeechControl : public SpeakerTest {
protected:
    // Speaks the text, calling `act` from the audio callback once `buffers` buffers have arrived. Gives the
    // number of buffers that came after the one in which it acted.
    int buffers_after(int buffers, const std::function<void()>& act) {
        int count = 0, acted_at = -1;
        on_audio = [&] {
            if (++count == buffers) {
                acted_at = count;
                act();
            }
        };
        call(&Operations::speak_all, long_text);
        on_audio = nullptr;
        EXPECT_GE(acted_at, 0) << "the speech was shorter than " << buffers << " buffers";
        return count - acted_at;
    }
    std::vector<int32_t> samples_of(const std::string& text) {
        speak(text);
        return samples;
    }
};

TEST_F(SpeechControl, StopFromTheAudioCallbackEndsTheSpeechWithinOneBuffer) {
    EXPECT_LE(buffers_after(3, [] { call(&Operations::engine_stop); }), 1);
    EXPECT_NE(status(), TAVORIN_OK);
    EXPECT_EQ(call(&Operations::speak_all, "More."), 1) << "stopped until a reset";
    call(&Operations::engine_reset);
    EXPECT_LE(buffers_after(3, [] { call(&Operations::set_pause, 1); }), 1);
}

TEST_F(SpeechControl, StopFromAnotherThreadEndsTheSpeechWithinOneBuffer) {
    for (const bool pause : {false, true}) {
        std::atomic<int> buffers{0}, at_stop{-1};
        on_audio = [&] { ++buffers; };
        std::thread stopper([&] {
            while (buffers < 3) std::this_thread::yield();
            pause ? call(&Operations::set_pause, 1) : call(&Operations::engine_stop);
            at_stop = buffers.load();
        });
        call(&Operations::speak_all, long_text);
        stopper.join();
        on_audio = nullptr;
        // The buffer being made when the stop came, and no other.
        EXPECT_LE(buffers - at_stop, 1) << (pause ? "pause" : "stop");
        call(&Operations::engine_reset);
    }
}

TEST_F(SpeechControl, AResetDuringSpeechWaitsForTheSpeechToUnwind) {
    const std::vector<int32_t> fresh = samples_of("Hello there.");
    for (const auto reset :
         {+[] { return call(&Operations::engine_reset); }, +[] { return call(&Operations::set_pause, 0); }}) {
        int32_t speech = 0;
        on_audio = [&, reset, count = 0]() mutable {
            if (++count == 2) {
                EXPECT_EQ(reset(), 0);
            }
        };
        speech = call(&Operations::speak_all, long_text);
        on_audio = nullptr;
        EXPECT_EQ(speech, 1) << "the speech was cut short";
        EXPECT_EQ(status(), TAVORIN_RULES_FAILED);
        EXPECT_EQ(samples_of("Hello there."), fresh) << "the reset came after the speech";
        EXPECT_EQ(status(), TAVORIN_OK);
    }
}

// set_pause may come from another thread at any moment: between two speeches, or during one.
TEST_F(SpeechControl, LiftingAPauseFromAnotherThreadWaitsForTheSpeech) {
    const std::vector<int32_t> fresh = samples_of("Hello there.");
    std::atomic<bool> done{false};
    std::atomic<int> resets{0};
    std::thread pauser([&] {
        while (!done) {
            call(&Operations::set_pause, 0);
            ++resets;
        }
    });
    int spoken = 0;
    for (int speech = 0; speech < 240 || resets < 10; ++speech) {
        samples.clear();
        const char* const texts[] = {"Hello there.", "One more sentence", " of the same kind.", ""};
        spoken += call(speech % 2 ? &Operations::speak_text : &Operations::speak_all, texts[speech % 4]) == 0;
    }
    done = true;
    pauser.join();
    EXPECT_GT(spoken, 0);
    call(&Operations::engine_reset);
    EXPECT_EQ(samples_of("Hello there."), fresh);
}

TEST_F(SpeechControl, AfterAResetTheSameTextGivesTheSameSamples) {
    const std::vector<int32_t> fresh = samples_of("Hello there, how are you?");
    // Leave as much behind as can be: other voice settings, a user dictionary, words waiting, a stop.
    call(&Operations::speak_all, "`vlark `vs80 `vp90 `ohz0 `rc `ph0 Something else.");
    call(&Operations::speak_text, "and a sentence that never");
    buffers_after(2, [] { call(&Operations::engine_stop); });
    call(&Operations::engine_reset);
    EXPECT_EQ(samples_of("Hello there, how are you?"), fresh);
}

TEST_F(SpeechControl, SpeakingFromACallbackIsRefusedAndDisturbsNothing) {
    const std::vector<int32_t> alone = samples_of(long_text);
    int32_t refused = 0, status_inside = 0;
    samples.clear();
    buffers_after(2, [&] {
        refused = call(&Operations::speak_all, "Interruption.");
        status_inside = status();
    });
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(status_inside, TAVORIN_BUSY);
    EXPECT_EQ(samples, alone);
    EXPECT_EQ(status(), TAVORIN_OK) << "the refusal was the inner call's, not the speech's";
    EXPECT_EQ(call(&Operations::speak_all, "Hello there."), 0);
    std::array<char, 8> buffer;
    int32_t length = 0;
    EXPECT_EQ(call(&Operations::get_output_text, buffer.data(), 7, &length), 0);
    EXPECT_EQ(samples_of(long_text), alone);
}

// The host may speak, step, reset or mark from its message callback, at every message.
TEST_F(SpeechControl, AMessageCallbackThatSpeaksIsRefusedAndTheMarkersKeepTheirPlaces) {
    struct Heard {
        std::vector<std::pair<int32_t, std::size_t>> messages;
        const std::vector<int32_t>* samples;
        bool speak_back = false;
        std::vector<int32_t> refusals;
    };
    const TavorinMessageCallback on_message = [](int32_t value, void* context) {
        auto* heard = static_cast<Heard*>(context);
        heard->messages.emplace_back(value, heard->samples->size());
        if (!heard->speak_back) return;
        heard->refusals.push_back(call(&Operations::speak_all, "Nested."));
        heard->refusals.push_back(call(&Operations::speak_step, "Nested."));
        heard->refusals.push_back(status());
    };
    const auto hear = [&](bool speak_back) {
        Heard heard{{}, &samples, false, {}};
        call(&Operations::engine_reset);
        call(&Operations::set_events_enabled, 1);
        call(&Operations::set_message_callback, on_message, &heard);
        samples.clear();
        EXPECT_EQ(call(&Operations::send_marker, 5), 0);  // sent at once: the audio is at its start
        heard.speak_back = speak_back;
        EXPECT_EQ(call(&Operations::speak_all, "Nobody spoke. Then a child laughed."), 0);
        EXPECT_EQ(status(), TAVORIN_OK);
        call(&Operations::set_message_callback, nullptr, nullptr);
        call(&Operations::set_events_enabled, 0);
        for (std::size_t i = 0; i < heard.refusals.size(); ++i)
            EXPECT_EQ(heard.refusals[i], i % 3 == 2 ? TAVORIN_BUSY : 1) << "refusal " << i;
        return heard.messages;
    };
    const auto alone = hear(false);
    ASSERT_GE(alone.size(), 10U);
    EXPECT_EQ(hear(true), alone) << "each message at its place in the audio";
}

TEST_F(SpeechControl, MarkersPhoneLabelsAndPositionsArriveInOrderAndInStep) {
    struct Heard {
        std::vector<std::pair<int32_t, std::size_t>> messages, positions;
        const std::vector<int32_t>* samples;
    } heard{{}, {}, &samples};
    const TavorinMessageCallback on_message = [](int32_t value, void* context) {
        auto* h = static_cast<Heard*>(context);
        h->messages.emplace_back(value, h->samples->size());
    };
    const TavorinPositionCallback on_position = [](int32_t value, void* context) {
        auto* h = static_cast<Heard*>(context);
        h->positions.emplace_back(value, h->samples->size());
    };
    call(&Operations::set_events_enabled, 1);
    call(&Operations::set_message_callback, on_message, &heard);
    call(&Operations::set_position_callback, on_position, &heard);
    ASSERT_EQ(call(&Operations::send_marker, 77), 0);
    const std::string text = "Nobody spoke. Then a child laughed.";
    speak(text);
    const std::size_t total = samples.size();
    call(&Operations::engine_reset);
    call(&Operations::set_events_enabled, 0);

    ASSERT_GE(heard.messages.size(), 4U);
    EXPECT_EQ(heard.messages[0].first, 0);
    EXPECT_EQ(heard.messages[1].first, 77) << "a marker comes as 0 and then its value";
    EXPECT_EQ(heard.messages.back().first, TAVORIN_END_MESSAGE) << "the reset ends with the end message";
    std::vector<std::pair<std::string, std::size_t>> labels;
    for (const auto& [value, at] : heard.messages)
        if (value > 0 && value != 77) {
            std::string name(4, '\0');
            for (int i = 0; i < 4; ++i) name[i] = static_cast<char>(static_cast<uint32_t>(value) >> 8 * i);
            labels.emplace_back(name.c_str(), at);
        }
    ASSERT_GE(labels.size(), 10U) << "a label for each phone";
    EXPECT_TRUE(std::ranges::is_sorted(labels, {}, &std::pair<std::string, std::size_t>::second));
    EXPECT_LT(labels.front().second, total / 4) << "the first phone comes early";
    EXPECT_GT(labels.back().second, total / 2) << "the last phone comes late";
    EXPECT_LE(labels.back().second, total);

    int consumed = 0;
    for (std::size_t i = 0; i < heard.positions.size(); ++i) {
        consumed += heard.positions[i].first;
        if (i > 0) {
            EXPECT_GE(heard.positions[i].second, heard.positions[i - 1].second);
        }
    }
    EXPECT_EQ(consumed, static_cast<int>(text.size()) + 1) << "the text and the blank that ends its line";
}

TEST_F(SpeechControl, ClosingOrFreeingDuringSpeechActsOnceTheSpeechHasUnwound) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            buffers_after(2, [] {
                call(&Operations::engine_close);
                std::fprintf(stderr, "engine_close returned\n");
            });
            std::exit(3);  // the speech must not return to the host
        },
        testing::ExitedWithCode(0), "engine_close returned");
    EXPECT_EXIT(
        {
            buffers_after(2, [] { call(&Operations::engine_stop_output); });
            const bool gone = call(&Operations::speak_all, "More.") == 1 && status() == TAVORIN_NO_LINK &&
                              call(&Operations::engine_reset) == 1 &&
                              call(&Operations::engine_stop_output) == 0;
            std::exit(gone ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tavorin::tests
