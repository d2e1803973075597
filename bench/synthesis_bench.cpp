// What a second of speech costs the synthesizer, in the stretches of a 5 ms frame that the frame driver
// gives it, and in longer ones.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "synthesis/synthesizer.h"

namespace tavorin::synthesis {
namespace {

using enum Param;

ParamFrame vowel() {
    ParamFrame frame;
    const std::pair<Param, double> values[] = {{F0, 1200}, {F1, 500},  {F2, 1500}, {F3, 2500}, {F4, 3600},
                                               {F5, 3900}, {B1, 120},  {B2, 100},  {B3, 150},  {B4, 330},
                                               {B5, 260},  {FNP, 200}, {FNZ, 200}, {FTP, 250}, {FTZ, 250},
                                               {OQ, 56},   {AV, 58},   {TL, 6}};
    for (const auto& [param, value] : values) frame[param] = value;
    return frame;
}

ParamFrame fricative() {
    ParamFrame frame = vowel();
    frame[AV] = 0;
    frame[AF] = 60;
    frame[A5F] = 50;
    frame[A4F] = 40;
    frame[AB] = 20;
    return frame;
}

// One second, a stretch at a time; the first frame is the start of each stretch and the second its end.
void speak(benchmark::State& state, ParamFrame from, ParamFrame to) {
    constexpr int rate = 11025;
    const SourceSettings settings{.sample_rate = rate};
    std::vector<std::int32_t> samples(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        Synthesizer synthesizer;
        for (int stretch = 0; stretch < 11000 / state.range(0); ++stretch)
            synthesizer.render(from, to, from, settings, samples);
        benchmark::DoNotOptimize(samples.data());
    }
    state.SetItemsProcessed(state.iterations() * 11000);
}

void steady_vowel(benchmark::State& state) { speak(state, vowel(), vowel()); }
BENCHMARK(steady_vowel)->Arg(55)->Arg(110);

// The level and the pitch move within each stretch.
void gliding_vowel(benchmark::State& state) {
    ParamFrame to = vowel();
    to[AV] = 54;
    to[F0] = 1100;
    speak(state, vowel(), to);
}
BENCHMARK(gliding_vowel)->Arg(55)->Arg(110);

void fricative_noise(benchmark::State& state) { speak(state, fricative(), fricative()); }
BENCHMARK(fricative_noise)->Arg(55)->Arg(110);

}  // namespace
}  // namespace tavorin::synthesis
