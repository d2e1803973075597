#include <numeric>

#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

class Speaking : public SpeakerTest {
protected:
    // The number of words that one call speaks.
    int words_spoken_by(int32_t (*Operations::*operation)(TavorinEngine*, const char*), const char* text) {
        EXPECT_EQ(call(operation, text), 0);
        return static_cast<int>(std::ranges::count(take_output_text(), '['));
    }
    void count_words() { speak("`ophn1"); }
    int reported() const { return std::accumulate(positions.begin(), positions.end(), 0); }
};

TEST_F(Speaking, TextWaitsForTheEndOfItsSentence) {
    count_words();
    EXPECT_EQ(words_spoken_by(&Operations::speak_text, "lone"), 0);
    EXPECT_EQ(words_spoken_by(&Operations::speak_text, "word and, more. Then the"), 4);
    EXPECT_EQ(words_spoken_by(&Operations::speak_text, "rest. And all."), 5);
    EXPECT_EQ(words_spoken_by(&Operations::speak_text, "shut^ and open"), 1);
    EXPECT_EQ(words_spoken_by(&Operations::speak_all, nullptr), 2);
    EXPECT_EQ(words_spoken_by(&Operations::speak_all, "one^^ two ^three\\"), 3);
}

TEST_F(Speaking, StepsOneSentenceAtATime) {
    count_words();
    EXPECT_EQ(words_spoken_by(&Operations::speak_step, "One. And two!\nAnd then three? Four"), 1);
    EXPECT_EQ(words_spoken_by(&Operations::speak_step, nullptr), 2);
    EXPECT_EQ(words_spoken_by(&Operations::speak_step, nullptr), 3);
    EXPECT_EQ(words_spoken_by(&Operations::speak_step, nullptr), 0);
    EXPECT_EQ(call(&Operations::run_reset_procedure), 0);
    EXPECT_EQ(words_spoken_by(&Operations::speak_all, "Five"), 1) << "the waiting word was discarded";
}

TEST_F(Speaking, ReportsPositionsThatAddUpToTheText) {
    std::string endless;
    for (int i = 0; i < 400; ++i) endless += "and on ";
    for (const std::string& text :
         {std::string("Hello, world."), std::string("  One.\tTwo\nthree  (four) - five"),
          std::string(40000, ' ') + "far" + std::string(40000, ' ') + "apart", endless + "end",
          std::string(3000, '"') + " so", std::string("\x01\x02\x03")}) {
        speak(text);
        EXPECT_EQ(reported(), text.size() + 1) << "a blank ends the last line: " << text.substr(0, 40);
        EXPECT_THAT(positions, testing::Each(testing::Ge(0)));
    }
    speak("Hello, world. Bye");
    std::erase(positions, 0);
    EXPECT_THAT(positions, testing::ElementsAre(7, 6, 1, 4));
}

TEST_F(Speaking, GivesTheSameSamplesForTheSameText) {
    speak("Hello, world.");
    const auto first = samples;
    EXPECT_GT(first.size(), 8000U);
    EXPECT_GT(std::ranges::max(first), 3000);
    speak("Something else?");
    call(&Operations::engine_reset);
    speak("Hello, world.");
    EXPECT_EQ(samples, first);
}

TEST_F(Speaking, RefusesASecondCallWithoutDisturbingTheFirst) {
    speak("Hello, world.");
    const auto undisturbed = std::exchange(samples, {});
    on_audio = [] { EXPECT_TRUE(call(&Operations::is_busy) && call(&Operations::speak_text, "more")); };
    EXPECT_EQ(call(&Operations::speak_all, "Hello, world."), 1);
    EXPECT_EQ(status(), TAVORIN_BUSY);
    EXPECT_EQ(samples.size(), undisturbed.size());
}

TEST_F(Speaking, KeepsItsStatusUntilAReset) {
    EXPECT_TRUE(call(&Operations::engine_open) && status() == TAVORIN_OPEN_FAILED);
    EXPECT_EQ(call(&Operations::speak_all, "Hello"), 1);
    EXPECT_FALSE(samples.empty());
    call(&Operations::engine_stop);
    EXPECT_TRUE(call(&Operations::speak_text, "Hello.") && status() == TAVORIN_RULES_FAILED);
    EXPECT_EQ(call(&Operations::engine_reset), 0);
}

TEST_F(Speaking, IsHarmlessOnceItsOutputIsStopped) {
    const auto stop_twice_and_close = [] {
        call(&Operations::engine_stop_output);
        call(&Operations::engine_stop_output);
        const bool refused = call(&Operations::speak_all, "Hello") && call(&Operations::engine_reset) &&
                             call(&Operations::run_reset_procedure) && status() == TAVORIN_NO_LINK;
        if (refused) call(&Operations::engine_close);
        std::exit(1);
    };
    EXPECT_EXIT(stop_twice_and_close(), testing::ExitedWithCode(0), "");
}

TEST(Objects, AreCountedAndAskedForByKind) {
    void *object = nullptr, *other = &object;
    EXPECT_TRUE(!getObject(4, &other) && !other);
    ASSERT_TRUE(getObject(TAVORIN_OBJECT, &object));
    auto* engine = static_cast<TavorinEngine*>(object);
    EXPECT_TRUE(!engine->operations->engine_query(engine, TAVORIN_MODULE, &other) && !other);
    EXPECT_TRUE(engine->operations->engine_query(engine, TAVORIN_ENGINE, &other) && other == object);
    EXPECT_EQ(engine->operations->engine_release(engine), 1U);
    EXPECT_EQ(engine->operations->engine_release(engine), 0U);

    ASSERT_TRUE(getObject(TAVORIN_MODULE, &object));
    auto* module = static_cast<TavorinModule*>(object);
    EXPECT_TRUE(module->operations->module_query(module, TAVORIN_MODULE, &other) && other == object);
    EXPECT_FALSE(module->operations->module_query(module, TAVORIN_ENGINE, &other));
    static_assert(offsetof(Operations, user_dict_lookup) == 34 * sizeof(void*));
}

}  // namespace
}  // namespace tavorin::tests
