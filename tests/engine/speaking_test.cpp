#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>

#include "rules/driver/steps.h"
#include "rules/shared/characters.h"
#include "rules/shared/gates.h"
#include "rules/shared/state.h"
#include "rules/shared/words.h"
#include "runtime/backtrack.h"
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

TEST_F(Speaking, KeepsEachRunModesPromiseOverRepeatedCalls) {
    const auto sentences = &Operations::speak_text, step = &Operations::speak_step,
               all = &Operations::speak_all;
    struct Call {
        decltype(step) operation;
        const char* text;
        int words;
    };
    const Call calls[] = {
        {sentences, "Dr.", 0},  // what follows may show that no sentence ends after an abbreviation
        {sentences, "one two", 0},
        {sentences, "three. four", 4},
        {step, "five. six. seven", 2},
        {step, nullptr, 1},
        {step, nullptr, 0},
        {sentences, "eight^nine^ten", 3},  // ^ closes "seven eight", then "nine"; "ten" waits
        {step, "eleven. twelve.", 2},
        {step, "", 1},
        {all, "thirteen", 1},
        {step, "red sky. blue^ green.", 2},
        {step, nullptr, 1},  // the ^ still closes "blue"
        {step, nullptr, 1},
        {all, "", 0},
    };
    count_words();
    positions.clear();
    std::size_t given = 0;
    for (const Call& c : calls) {
        EXPECT_EQ(words_spoken_by(c.operation, c.text), c.words) << (c.text ? c.text : "(more)");
        if (c.text && *c.text) given += std::strlen(c.text) + 1;
    }
    EXPECT_EQ(reported(), given) << "a blank ends each line of text";
    EXPECT_THAT(positions, testing::Each(testing::Ge(0)));
}

TEST_F(Speaking, TranscribesEveryWordOfProse) {
    const std::string prose =
        "The mill stood where the river bent--or so the older people said--and its wheel, long since\n"
        "broken, still turned when the spring floods came. \"Don't go near it,\" they told us; we went "
        "anyway.\n"
        "Inside, the air smelled of flour (old flour, grey and damp) and of something else: rust, perhaps, "
        "or "
        "rope.\n\nNobody knew who had built it. Was it the first settlers? Their children's children? The "
        "records, if there were any, had burned... and with them the answer!\tStill, it's a fine old place.";
    EXPECT_EQ(call(&Operations::speak_all, "`ophn1"), 0);
    take_output_text();
    speak(prose);
    const std::string transcription = take_output_text();
    std::ptrdiff_t words = 0;  // runs of letters, with the apostrophe of "don't" inside them
    for (std::size_t i = 0; i < prose.size(); ++i) {
        const auto letter = [&](std::size_t at) { return at < prose.size() && std::isalpha(prose[at]); };
        words += letter(i) && !letter(i - 1) && !(i > 1 && prose[i - 1] == '\'' && letter(i - 2));
    }
    EXPECT_EQ(std::ranges::count(transcription, '['), words) << transcription;
    EXPECT_EQ(reported(), prose.size() + 1);
    EXPECT_EQ(status(), 0);
}

// Texts of every kind of character, in every run mode. Each starts where the one before left off.
TEST_F(Speaking, SurvivesAnyTextInEveryMode) {
    const std::string characters =
        "aeiou bcdfghklmnprstwy ABCDE 0123456789 .,;:!?'\"()-[]/&%$@#*+=<> ^\\\t\x01\x85\x91\x92\x93\x94\x96"
        "\x97\xA3\xE9\xFC\xA0\xAD\x7F";
    const auto operations = {&Operations::speak_all, &Operations::speak_text, &Operations::speak_step};
    std::minstd_rand random(7);
    bool chart_empty = true;
    for (int round = 0; round < 300; ++round) {
        std::string text(random() % 120, ' ');
        for (char& c : text) c = characters[random() % characters.size()];
        const auto operation = round % 2 ? &Operations::speak_all : *(operations.begin() + random() % 3);
        positions.clear();
        ASSERT_EQ(call(operation, text.c_str()), 0) << status() << " for: " << text;
        EXPECT_THAT(positions, testing::Each(testing::Ge(0))) << text;
        // A backslash counts twice, and a blank ends the line.
        const auto consumed =
            text.size() + std::ranges::count(text, '\\') + !(text.empty() || text.ends_with(' '));
        if (std::exchange(chart_empty, operation == &Operations::speak_all) && chart_empty) {
            EXPECT_EQ(reported(), consumed) << text;
        }
    }
    speak("Hello.");
    EXPECT_FALSE(samples.empty());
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
    // Each newline counts, also where the line ended in a blank of its own.
    const std::string lines = "Lines that end \nin a blank \n\nare counted\nwhole. \n";
    speak(lines);
    EXPECT_EQ(reported(), lines.size());
    speak("Hello, world. Bye");
    std::erase(positions, 0);
    EXPECT_THAT(positions, testing::ElementsAre(7, 6, 1, 4));
}

TEST_F(Speaking, LabelsEachPhoneAndMarksTheEndOfEachSentence) {
    speak("See me. Go.");
    EXPECT_THAT(messages, testing::IsEmpty()) << "events are off";
    call(&Operations::set_events_enabled, 1);
    speak("See me. Go.");
    call(&Operations::set_events_enabled, 0);
    constexpr int sentence_marker = 0xA4;
    std::vector<std::string> sentences(1);
    for (const int message : messages) {
        if (message == sentence_marker) {
            sentences.emplace_back();
        } else {
            char label[5] = {};
            std::memcpy(label, &message, 4);
            sentences.back() += label;
        }
    }
    ASSERT_EQ(sentences.size(), 3U) << "a marker after each of the two sentences";
    EXPECT_THAT(sentences[0], testing::StartsWith("si"));
    EXPECT_THAT(sentences[1], testing::StartsWith("g"));
    EXPECT_EQ(sentences[2], "");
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
    EXPECT_EQ(call(&Operations::speak_all, "Hello, world."), 0) << "the refusal was the inner call's";
    EXPECT_EQ(status(), TAVORIN_OK);
    EXPECT_EQ(samples.size(), undisturbed.size());
}

TEST_F(Speaking, StaysStoppedUntilAReset) {
    EXPECT_TRUE(call(&Operations::engine_open) && status() == TAVORIN_OPEN_FAILED);
    EXPECT_EQ(call(&Operations::speak_all, "Hello"), 0) << "a speech reports its own status";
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

// Keeps what the module declares, one line a declaration, and refuses the declaration numbered `refuse_at`.
struct RecordedRegistration : Registration {
    bool declare_module(double code, double version, Mark from, Mark to,
                        std::span<const int, 5> references) override {
        return keep("module", code, version, text_between(from, to), references[4]);
    }
    bool declare_voice(double code, int number, Mark from, Mark to, std::span<const int, 8> values) override {
        return keep("voice", code, number, text_between(from, to), values);
    }
    bool declare_voice_reference(int ref1, Mark from, Mark to, std::span<const int, 8> values, int ref2,
                                 int ref3) override {
        return keep("reference", ref1, text_between(from, to), values, ref2, ref3);
    }
    bool keep(const auto&... parts) {
        std::ostringstream line;
        const auto put = [&](const auto& part) {
            if constexpr (std::is_convertible_v<decltype(part), std::span<const int>>) {
                for (const int value : part) line << ' ' << value;
            } else {
                line << ' ' << part;
            }
        };
        (put(parts), ...);
        declarations.push_back(line.str().substr(1));
        return static_cast<int>(declarations.size()) != refuse_at;
    }
    std::vector<std::string> declarations;
    int refuse_at = 0;
};

TEST_F(Speaking, RegistersItsVoicesAndLeavesTheChartAsItWas) {
    static RecordedRegistration registration;
    const auto register_presets = [] { return driver::register_presets(registration); };
    EXPECT_EQ(runtime::run_entry_procedure(register_presets), runtime::procedure_succeeded);
    EXPECT_THAT(
        registration.declarations,
        testing::ElementsAre(
            "reference 1 Arlo 0 50 65 30 0 0 50 92 30 1", "reference 2 Arlo 0 50 69 30 0 0 50 92 30 1",
            "reference 1 Arlo 1 50 81 30 0 50 50 95 30 1", "reference 1 Arlo 1 22 93 35 0 0 50 95 6 1",
            "reference 1 Arlo 0 30 61 44 18 20 50 89 70 1", "reference 1 Arlo 1 45 68 30 3 40 50 90 70 1",
            "module 1 4.7 Hear me speak. 1", "voice 1 1 Ned 0 50 65 30 0 0 50 92",
            "voice 1 2 Sylvie 1 50 81 30 0 50 50 95", "voice 1 3 Tess 1 22 93 35 0 0 50 95",
            "voice 1 7 Miriam 1 45 68 30 3 40 50 90", "voice 1 8 Edmund 0 30 61 44 18 20 50 89"));
    EXPECT_EQ(text_between(input_ptr, input.end_ptr), "");

    registration.declarations.clear();
    registration.refuse_at = 7;
    EXPECT_NE(runtime::run_entry_procedure(register_presets), runtime::procedure_succeeded);
    EXPECT_EQ(registration.declarations.size(), 7U) << "nothing is declared after a refusal";
    speak("Hello.");
    EXPECT_FALSE(samples.empty());
}

TEST_F(Speaking, RunsAGatedStageOnlyInItsMode) {
    int runs = 0;
    const auto succeeding = [&] { ++runs; };
    const auto failing = [&] {
        ++runs;
        return Rule(fail);
    };
    EXPECT_TRUE(gate(succeeding));
    EXPECT_FALSE(gate(failing)) << "a gate passes a failure on";
    aux_gate(failing);
    EXPECT_EQ(runs, 3);
    {
        const Temporarily other_mode{modes.rule_mode, rule_mode_default + 1};
        EXPECT_TRUE(gate(failing));
        aux_gate(succeeding);
    }
    {
        const Temporarily other_dialect{modes.aux_mode, aux_mode_alt};
        aux_gate(succeeding);
        EXPECT_TRUE(gate(succeeding));
    }
    EXPECT_EQ(runs, 4);
}

// Words over "one two three", numbered from 1, before the end of the text.
std::vector<Word> three_words(Annot first_annotation) {
    std::vector<Word> words;
    Mark from = inp.insert_before(input.end_ptr, "one two three"), left, right;
    while (inp.after(from, many(!letter) >> at(left) >> some(letter) >> at(right))) {
        const auto number = static_cast<std::int16_t>(words.size() + 1);
        words.push_back(word.insert(left, right, {.name = number, .function = Function::not_funct}));
        from = right;
    }
    words.front().set(first_annotation);
    return words;
}

TEST_F(Speaking, ChangesTheStressOfWordsOnlyWhereTheTextLeftItOpen) {
    struct Case {
        Annot first;
        std::function<bool(Mark, Mark)> change;
        bool succeeds;
        std::string stress_and_function;  // of each word, "0f" for a function word with level 0
    };
    const Case cases[] = {
        {Annot::str, [](Mark a, Mark b) { return bool(set_word_stress(a, b, 1)); }, false, "0c 0c 0c"},
        {Annot::none, [](Mark a, Mark b) { return bool(set_word_stress(a, b, 2)); }, true, "2c 2c 2c"},
        {Annot::acc, [](Mark a, Mark b) { return bool(mark_funct(a, b)); }, true, "0f 0f 0f"},
        {Annot::str_acc, [](Mark a, Mark b) { return bool(mark_funct(a, b)); }, false, "0c 0c 0c"},
        {Annot::str_acc, [](Mark a, Mark b) { return mark_nonfunct(a, b), true; }, true, "0c 0c 0c"},
        {Annot::acc, [](Mark a, Mark b) { return bool(add_stress_annotation(a, b)); }, true, "0c 0c 0c"},
    };
    for (const Case& c : cases) {
        const std::vector<Word> words = three_words(c.first);
        for (const Word w : words) w->stress_level = 0;
        EXPECT_EQ(c.change(words.front().left(), words.back().right()), c.succeeds);
        std::string result;
        for (const Word w : words)
            result += (result.empty() ? "" : " ") + std::to_string(w->stress_level) +
                      (w.is(Function::funct) ? "f" : "c");
        EXPECT_EQ(result, c.stress_and_function) << static_cast<int>(c.first);
        call(&Operations::run_reset_procedure);
    }
    const std::vector<Word> words = three_words(Annot::acc);
    add_stress_annotation(words.front().left(), words.back().right());
    EXPECT_TRUE(words.back().is(Annot::str_acc));
    EXPECT_EQ(words_adjacent(words.front().left(), words.back().right()), 3);
    EXPECT_EQ(words_adjacent(words.back().right(), words.front().left()), 0);
}

TEST_F(Speaking, StepsOverAndDeletesCharacters) {
    const Mark from = inp.insert_before(input.end_ptr, "a7 xyz");
    int value = -1;
    EXPECT_FALSE(is_digit_char(inp.after(from), value));
    EXPECT_TRUE(is_digit_char(inp.after(from).next(), value));
    EXPECT_EQ(value, 7);
    const Mark word_start = inp_pointer_step(from, 3), word_end = inp_pointer_step(word_start, 3);
    EXPECT_EQ(text_between(word_start, word_end), "xyz");
    EXPECT_FALSE(inp_pointer_step(word_end, 2)) << "the text ends first";
    int count = -1;
    EXPECT_TRUE(inp_span_scan(from, word_end, count));
    EXPECT_EQ(count, 6);
    EXPECT_TRUE(inp_span_scan(word_start, inp_pointer_step(word_start, 1), count));
    EXPECT_EQ(count, 1) << "one character";
    EXPECT_TRUE(inp_span_scan(word_end, word_end, count));
    EXPECT_EQ(count, 0);
    count = -1;
    EXPECT_FALSE(inp_span_scan(word_end, from, count)) << "the end lies to the left";
    EXPECT_EQ(count, -1) << "left as it was";
    delete_inp_span(word_start, word_end);
    EXPECT_EQ(text_between(from, input.end_ptr), "a7 ");
    EXPECT_FALSE(inp.has(word_start));
}

// The host's output file takes the frames of the tracks in place of audio, once the links are made.
TEST_F(Speaking, WritesTheFramesToTheHostsOutputFile) {
    const std::string table = testing::TempDir() + "frames." + std::to_string(getpid()) + ".txt";
    ASSERT_EQ(call(&Operations::set_output_file, table.c_str()), 0);
    speak("Hello.");
    ASSERT_EQ(call(&Operations::set_output_file, nullptr), 0);
    call(&Operations::engine_reset);  // closes the table
    EXPECT_TRUE(samples.empty());
    std::ifstream frames(table);
    std::string heading, row;
    ASSERT_TRUE(std::getline(frames, heading));
    EXPECT_THAT(heading, testing::StartsWith("time\tF0\tF1"));
    int rows = 0;
    while (std::getline(frames, row)) ++rows;
    EXPECT_GT(rows, 40) << "a row for each 5 ms of a word";
    std::remove(table.c_str());
}

TEST_F(Speaking, ReportsAnOutputFileThatCannotBeWritten) {
    for (const std::string table : {"/no/such/folder/frames.txt", "/dev/full"}) {
        ASSERT_EQ(call(&Operations::set_output_file, table.c_str()), 0);
        EXPECT_EQ(call(&Operations::speak_all, "Hello there. How are you?"), 1) << table;
        EXPECT_EQ(status(), TAVORIN_RULES_FAILED) << table;
        ASSERT_EQ(call(&Operations::set_output_file, nullptr), 0);
        call(&Operations::engine_reset);
    }
}

TEST(SharedUtilities, TakeTheSizeOfASixteenBitDifference) {
    const std::pair<std::int16_t, std::int16_t> cases[] = {
        {-5, 5}, {0, 0}, {7, 7}, {32767, 32767}, {-32767, 32767}, {INT16_MIN, INT16_MIN},
    };
    for (const auto& [value, size] : cases) EXPECT_EQ(abs_value(value), size) << value;
}

TEST_F(Speaking, TargetsEachWordOnceAndLeavesTheNucleiWhole) {
    call(&Operations::engine_reset);
    EXPECT_EQ(driver::back_end.word_counter, 1);
    int nuclei = 0, vowels = 0;
    bool edges_in_nuclei = true;
    speak("An idea came to her, at eleven.", Milestone::spoken, [&] {
        for (const Nucleus n : nucleus.between(input_ptr, chart_end_ptr)) nuclei += n.is(NucleusName::nuc);
        for (const Phone p : phone.between(input_ptr, chart_end_ptr)) vowels += p.vowel();
        for (const Word w : word.between(input_ptr, chart_end_ptr))
            if (phone.under(w).begin() != phone.under(w).end())
                edges_in_nuclei = edges_in_nuclei && nucleus.has(w.left()) && nucleus.has(w.right());
    });
    EXPECT_EQ(driver::back_end.word_counter, 1 + 7);
    EXPECT_EQ(nuclei, vowels) << "one nucleus for each vowel: none is split at a word's edge";
    EXPECT_TRUE(edges_in_nuclei);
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
