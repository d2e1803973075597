// Its own program, so that the engine here is as fresh as a host's.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tavorin/engine.h"

namespace {

std::vector<int32_t> heard;

void keep(int32_t count, const int32_t* samples, void*) {
    heard.insert(heard.end(), samples, samples + count);
}

TEST(FreshEngine, AfterAResetTheSameTextGivesTheSameSamplesAsOnAFreshEngine) {
    void* object = nullptr;
    ASSERT_EQ(getObject(TAVORIN_ENGINE, &object), 1);
    auto* engine = static_cast<TavorinEngine*>(object);
    const TavorinEngineOperations& op = *engine->operations;
    ASSERT_EQ(op.engine_open(engine), 0);
    op.set_audio_callback(engine, keep, nullptr);
    const char* text = "Good evening. The trains are running twelve minutes late, I'm afraid.";
    ASSERT_EQ(op.speak_all(engine, text), 0);
    const std::vector<int32_t> fresh = std::exchange(heard, {});
    ASSERT_FALSE(fresh.empty());

    op.speak_all(engine, "`vpip `vs90 `ohz0 `rc `ph0 `ou5 Something else, and");
    op.speak_text(engine, "a sentence left waiting for its end");
    op.engine_stop(engine);
    op.speak_all(engine, "More.");
    ASSERT_EQ(op.engine_reset(engine), 0);
    heard.clear();
    ASSERT_EQ(op.speak_all(engine, text), 0);
    EXPECT_EQ(heard, fresh);
    op.set_audio_callback(engine, nullptr, nullptr);
    op.engine_release(engine);
}

}  // namespace
