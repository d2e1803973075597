#include <cstddef>

#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

TEST(Objects, EachEngineKindGivesANewObjectWithACountOfOne) {
    void *first = nullptr, *second = nullptr;
    ASSERT_EQ(getObject(TAVORIN_OBJECT, &first), 1);
    ASSERT_EQ(getObject(TAVORIN_ENGINE, &second), 1);
    ASSERT_NE(first, second);
    auto* engine = static_cast<TavorinEngine*>(first);
    EXPECT_EQ(engine->ref_count, 1U);

    void* queried = nullptr;
    EXPECT_NE(engine->operations->engine_query(engine, 2, &queried), 0);
    EXPECT_EQ(queried, first);
    EXPECT_EQ(engine->ref_count, 2U);
    EXPECT_EQ(engine->operations->engine_query(engine, 3, &queried), 0);
    EXPECT_EQ(queried, nullptr);
    EXPECT_EQ(engine->operations->engine_release(engine), 1U);
    EXPECT_EQ(engine->operations->engine_release(engine), 0U);
    auto* other = static_cast<TavorinEngine*>(second);
    EXPECT_EQ(other->operations->engine_release(other), 0U);
}

TEST(Objects, TheModuleObjectIsStatic) {
    void *first = nullptr, *second = nullptr, *queried = nullptr;
    ASSERT_EQ(getObject(TAVORIN_MODULE, &first), 1);
    ASSERT_EQ(getObject(TAVORIN_MODULE, &second), 1);
    EXPECT_EQ(first, second);
    auto* module = static_cast<TavorinModule*>(first);
    EXPECT_EQ(module->alive, 1);
    EXPECT_NE(module->operations->module_query(module, 3, &queried), 0);
    EXPECT_EQ(queried, first);
    EXPECT_EQ(module->operations->module_query(module, 2, &queried), 0);
    EXPECT_EQ(queried, nullptr);
    EXPECT_EQ(module->operations->module_add_ref(module), 0U);
    EXPECT_EQ(module->operations->module_return_false(module), 0);
    for (const int32_t kind : {0, 4, -1}) {
        void* none = &queried;
        EXPECT_EQ(getObject(kind, &none), 0) << kind;
        EXPECT_EQ(none, nullptr);
    }
    EXPECT_EQ(getObject(TAVORIN_ENGINE, nullptr), 0);
}

// A host in another language calls the operations by slot number.
TEST(Objects, EveryOneOfTheThirtyFiveSlotsIsFilled) {
    static_assert(sizeof(TavorinEngineOperations) == 35 * sizeof(void*));
    static_assert(offsetof(TavorinEngineOperations, engine_stop) == 14 * sizeof(void*));
    static_assert(offsetof(TavorinEngineOperations, user_dict_lookup) == 34 * sizeof(void*));
    void* object = nullptr;
    getObject(TAVORIN_ENGINE, &object);
    auto* engine = static_cast<TavorinEngine*>(object);
    const auto* slots = reinterpret_cast<void* const*>(engine->operations);
    for (int slot = 0; slot < 35; ++slot) EXPECT_NE(slots[slot], nullptr) << "slot " << slot;
    engine->operations->engine_release(engine);
}

class Operations35 : public SpeakerTest {};

TEST_F(Operations35, StatusOperationsBehaveAsDocumented) {
    uint32_t first = 9, second = 9;
    EXPECT_EQ(call(&Operations::get_status_values, &first, &second), 0);
    EXPECT_EQ(first + second, 0U);
    EXPECT_EQ(call(&Operations::engine_open), 1) << "a second open";
    EXPECT_EQ(status(), TAVORIN_OPEN_FAILED);
    EXPECT_EQ(call(&Operations::engine_reset), 0);
    EXPECT_EQ(call(&Operations::set_events_enabled, 5), 1);
    EXPECT_EQ(call(&Operations::set_events_enabled, 0), 0);
    EXPECT_EQ(call(&Operations::set_flag_noop, 1), 0);
    EXPECT_EQ(call(&Operations::is_busy), 0);
    EXPECT_EQ(call(&Operations::engine_stop), 0);
    EXPECT_EQ(call(&Operations::speak_text, "Words."), 1);
    EXPECT_EQ(status(), TAVORIN_RULES_FAILED) << "stopped until a reset";
    call(&Operations::engine_reset);
    char buffer[8] = "xxxxxxx";
    int32_t length = -1;
    EXPECT_EQ(call(&Operations::get_error_text, buffer, 7, &length), 0);
    EXPECT_EQ(length, 0) << "written even when there is nothing";
}

TEST_F(Operations35, OutputTextIsTakenInPiecesAndNothingIsLost) {
    speak("`ophn1 `oau0 Hello");
    char piece[4] = "";
    int32_t length = -1;
    ASSERT_EQ(call(&Operations::get_output_text, piece, 3, &length), 0);
    EXPECT_EQ(std::string(piece, length), "`[h");
    speak("world");  // written after what was left
    EXPECT_EQ(take_output_text(), "0x.l1o] `[w1Rld] ");
    call(&Operations::speak_all, "`ophn0 `oau1");
}

}  // namespace
}  // namespace tavorin::tests
