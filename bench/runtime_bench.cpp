// What every rule pays for: matching patterns, walking tokens and editing the chart.
#include <benchmark/benchmark.h>

#include <string>

#include "rules/notation/notation.h"
#include "runtime/startup.h"

namespace tavorin {
namespace {

// A chart set up as the engine sets it, holding a text in `inp`.
class Text {
public:
    explicit Text(std::string_view text) {
        runtime::plexa_start();
        runtime::chart.output_streams = stream_set(inp, char_count);
        runtime::chart.sequence_check = false;
        runtime::chart.chain_maintained = true;
        end_ = inp.new_mark(chart_end_ptr, leftwards);
        start_ = inp.new_mark(end_, leftwards);
        inp.insert(start_, end_, text);
    }
    Text(const Text&) = delete;
    Text& operator=(const Text&) = delete;
    ~Text() { runtime::runtime_shutdown(); }

    Mark start() const { return start_; }
    Mark end() const { return end_; }

private:
    Mark start_, end_;
};

std::string prose(int sentences) {
    std::string text;
    for (int i = 0; i < sentences; ++i) text += "At 12:30 the 3 boats left the harbour, singing. ";
    return text;
}

// The recogniser's question at every character: does a clock time start here?
void clock_times_at_every_character(benchmark::State& state) {
    const Text text(prose(20));
    constexpr auto clock_time = times(1, 2, digit) >> ':' >> digit >> digit >> no(digit);
    for (auto _ : state) {
        int found = 0;
        for (const Char c : inp.between(text.start(), text.end())) found += inp.after(c.left(), clock_time);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(clock_times_at_every_character);

// Backtracking through a run: the pattern gives back one letter at a time.
void backtracking_into_runs(benchmark::State& state) {
    const Text text(std::string(static_cast<std::size_t>(state.range(0)), 'a') + "ing");
    for (auto _ : state) benchmark::DoNotOptimize(inp.after(text.start(), many(letter) >> "ing"));
}
BENCHMARK(backtracking_into_runs)->Arg(10)->Arg(1000);

// A word over each run of letters, then all of them erased again.
void inserting_and_erasing_words(benchmark::State& state) {
    const Text text(prose(20));
    for (auto _ : state) {
        Mark from = text.start(), left, right;
        while (inp.after(from, many(!letter) >> at(left) >> some(letter) >> at(right))) {
            word.insert(left, right, WordValue{});
            from = right;
        }
        word.erase(text.start(), text.end());
        runtime::collect_dangling_marks();
    }
}
BENCHMARK(inserting_and_erasing_words);

}  // namespace
}  // namespace tavorin
