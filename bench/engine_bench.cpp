// The whole engine through its public operations: how fast it speaks, how soon the first audio of a
// sentence comes, and what share of the time each stage takes.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "rules/notation/notation.h"
#include "synthesis/frame_driver.h"
#include "tavorin/engine.h"

namespace tavorin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double sample_rate = 11025;

// Ordinary prose, with numbers, names and the punctuation of running text.
constexpr const char* prose =
    "The ferry leaves the north pier at a quarter past seven, and on a calm morning the crossing takes "
    "forty minutes. Most passengers stay inside, where the windows fog over and someone is always "
    "reading yesterday's paper. Margaret prefers the open deck. She has made the trip twice a week "
    "since 1998, when her daughter moved to the island to teach at the school on Harbour Road. "
    "\"You'll catch your death out there,\" the captain tells her, though he says it every time and "
    "never seems to mean it. Gulls follow the wake for the first mile, then give up and drift back "
    "toward the town. By eight o'clock the island is close enough that she can count the houses: "
    "twenty-three white ones, four blue, and a red barn that nobody has painted in years. ";

// Twenty words: the time to the first audio does not depend on the rest of the text.
constexpr const char* sentence =
    "When the rain stopped at last, we walked down to the river and watched the boats come home.";

// The stages, as the driver calls them. The linker sends each call through a wrapper below that charges
// the time to its stage, less the time of the stages that it calls in turn.
enum Stage {
    other,
    text_reading,
    word_classes,
    pronunciation,
    phrasing_and_accents,
    timing,
    targets,
    synthesizer,
    stage_count
};
constexpr const char* stage_names[stage_count] = {
    "other",  "text_reading", "word_classes", "pronunciation", "phrasing_and_accents",
    "timing", "targets",      "synthesis"};

std::array<Clock::duration, stage_count> spent{};
Stage current = other;
Clock::time_point since = Clock::now();

class Timed {
public:
    explicit Timed(Stage stage) : outer_(current) { enter(stage); }
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;
    ~Timed() { enter(outer_); }

private:
    static void enter(Stage stage) {
        const Clock::time_point now = Clock::now();
        spent[current] += now - since;
        since = now;
        current = stage;
    }
    Stage outer_;
};

TavorinEngine* engine() {
    static TavorinEngine* const opened = [] {
        void* object = nullptr;
        getObject(TAVORIN_ENGINE, &object);
        auto* engine = static_cast<TavorinEngine*>(object);
        engine->operations->engine_open(engine);
        return engine;
    }();
    return opened;
}

struct Listener {
    std::int64_t samples = 0;
    Clock::time_point first_audio;
};

void listen(std::int32_t count, const std::int32_t*, void* context) {
    auto* listener = static_cast<Listener*>(context);
    if (listener->samples == 0 && count > 0) listener->first_audio = Clock::now();
    listener->samples += count;
}

Listener speak(const char* text) {
    Listener listener;
    engine()->operations->set_audio_callback(engine(), listen, &listener);
    engine()->operations->speak_all(engine(), text);
    engine()->operations->set_audio_callback(engine(), nullptr, nullptr);
    return listener;
}

// Seconds of speech made in a second.
void speaking_prose(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) seconds += static_cast<double>(speak(prose).samples) / sample_rate;
    state.counters["x_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(speaking_prose)->Unit(benchmark::kMillisecond);

// From the call to the first samples of a sentence.
void first_audio(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const Listener listener = speak(sentence);
        state.SetIterationTime(std::chrono::duration<double>(listener.first_audio - start).count());
    }
}
BENCHMARK(first_audio)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Each stage's part of speaking the prose, in percent.
void stage_shares(benchmark::State& state) {
    spent = {};
    for (auto _ : state) {
        since = Clock::now();
        speak(prose);
        spent[current] += Clock::now() - since;
    }
    Clock::duration total{};
    for (const Clock::duration each : spent) total += each;
    for (int i = 0; i < stage_count; ++i)
        state.counters[stage_names[i]] =
            100.0 * static_cast<double>(spent[i].count()) / static_cast<double>(total.count());
}
BENCHMARK(stage_shares)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavorin

// The wrappers. Each name is a stage's procedure as the linker knows it (see bench/CMakeLists.txt).
#define TAVORIN_TIMED(stage, name, result, parameters, arguments) \
    extern "C" result __real_##name parameters;                   \
    extern "C" result __wrap_##name parameters {                  \
        const tavorin::Timed timed(tavorin::stage);               \
        return __real_##name arguments;                           \
    }

using tavorin::Mark;
using tavorin::Rule;
using tavorin::synthesis::ConstantSetting;

TAVORIN_TIMED(text_reading, _ZN7tavorin6driver10read_inputEv, void, (), ())
TAVORIN_TIMED(text_reading, _ZN7tavorin8textnorm18text_normalisationEv, void, (), ())
TAVORIN_TIMED(word_classes, _ZN7tavorin8phrasing10word_classEv, void, (), ())
TAVORIN_TIMED(phrasing_and_accents, _ZN7tavorin8phrasing12prosody_spanENS_4MarkES1_, Rule,
              (Mark from, Mark to), (from, to))
TAVORIN_TIMED(pronunciation, _ZN7tavorin13pronunciation14pronounce_wordENS_4MarkES1_, void,
              (Mark left, Mark right), (left, right))
TAVORIN_TIMED(pronunciation, _ZN7tavorin13pronunciation13postlex_rulesENS_4MarkES1_, void,
              (Mark from, Mark to), (from, to))
TAVORIN_TIMED(timing, _ZN7tavorin6timing14segment_timingENS_4MarkES1_, void, (Mark from, Mark to), (from, to))
TAVORIN_TIMED(timing, _ZN7tavorin6timing13inton_targetsEv, void, (), ())
TAVORIN_TIMED(targets, _ZN7tavorin7targets12word_targetsEv, void, (), ())
TAVORIN_TIMED(targets, _ZN7tavorin7targets13pause_targetsEv, void, (), ())
TAVORIN_TIMED(targets, _ZN7tavorin7targets19word_synthesis_stepEv, void, (), ())
TAVORIN_TIMED(synthesizer, _ZN7tavorin9synthesis15synthesize_spanEd, void, (double to_time), (to_time))
TAVORIN_TIMED(synthesizer, _ZN7tavorin9synthesis15flush_synthesisEv, void, (), ())
// The targets hand each span to the synthesizer with its constants.
TAVORIN_TIMED(
    synthesizer,
    _ZN7tavorin9synthesis20synthesize_utteranceEdSt4spanIKNS0_15ConstantSettingELm18446744073709551615EE,
    bool, (double to_time, std::span<const ConstantSetting> settings), (to_time, settings))
