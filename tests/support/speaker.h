// The real engine, driven through the public header. It is linked in, so a test can read the chart as well.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "rules/driver/driver.h"
#include "rules/notation/notation.h"
#include "tavorin/engine.h"

namespace tavorin::tests {

using Operations = TavorinEngineOperations;
using driver::Milestone;

// Each test starts with a freshly reset engine. Texts are Windows-1252.
class SpeakerTest : public testing::Test {
protected:
    SpeakerTest();
    ~SpeakerTest() override;

    template <class Operation, class... Arguments>
    static auto call(Operation Operations::*operation, Arguments... arguments) {
        return (engine()->operations->*operation)(engine(), arguments...);
    }
    static TavorinEngine* engine();
    static int status();
    static std::string take_output_text();

    // Speaks all of the text, expecting success. `samples`, `positions` and `messages` hold what came of it.
    void speak(const std::string& text);

    // The same, calling `inspect` as each sentence reaches the milestone.
    void speak(const std::string& text, Milestone milestone, std::function<void()> inspect);

    // The words that the text is read as, each followed by a blank but the last. With `phrases`, the type of
    // each phrase follows its last word: "hello, world."
    std::string words_of(const std::string& text, bool phrases = false);

    // "`[h0x.l1o] `[w1Rld]"
    std::string transcription_of(const std::string& text);

    std::vector<std::int32_t> samples;
    std::vector<int> positions, messages;
    std::function<void()> on_audio;
};

}  // namespace tavorin::tests
