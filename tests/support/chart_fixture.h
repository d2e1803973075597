// A started runtime, set up as the engine sets it, with its error texts kept.
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "rules/notation/notation.h"
#include "runtime/logical_files.h"
#include "runtime/startup.h"

namespace tavorin::tests {

class ChartTest : public testing::Test {
protected:
    void SetUp() override {
        runtime::clear_abort();
        ASSERT_TRUE(runtime::plexa_start(2));
        runtime::lfile_attach(runtime::cmdout, "errors", std::make_unique<runtime::TextBufferDevice>(errors_),
                              runtime::FileMode::append);
        runtime::chart.output_streams = stream_set(inp, char_count);
        runtime::chart.sequence_check = false;
        runtime::chart.chain_maintained = true;
    }
    void TearDown() override {
        EXPECT_EQ(errors_.text(), "");
        runtime::runtime_shutdown();
    }

    // The errors reported since the last call; the abort that they asked for is withdrawn.
    std::string take_errors() {
        std::string text = errors_.text();
        errors_.clear();
        runtime::clear_abort();
        return text;
    }

    // Puts a text into `inp` and gives the mark before each character, then the one after the last.
    static std::vector<Mark> write(std::string_view text) {
        std::vector<Mark> marks;
        const Mark end = inp.new_mark(chart_end_ptr, leftwards);
        inp.insert(inp.new_mark(end, leftwards), end, text);
        for (const Char c : inp.between(input_ptr, end)) marks.push_back(c.left());
        marks.push_back(end);
        return marks;
    }

    // The same, with a word over each run of letters and a phrase over the words between commas.
    static std::vector<Word> write_words(std::string_view text) {
        std::vector<Word> words;
        Mark from = write(text).front(), left, right, phrase_start;
        while (inp.after(from, many(!letter) >> at(left) >> some(letter) >> at(right))) {
            words.push_back(word.insert(left, right, WordValue{.function = Function::not_funct}));
            if (!phrase_start) phrase_start = left;
            if (!inp.after(right).is(' ')) inton_phr.insert(std::exchange(phrase_start, {}), right, 1);
            from = right;
        }
        return words;
    }

    // The names of a stream's tokens, with "|" for each empty interval between two of them.
    static std::string show(StreamId stream) {
        std::string text;
        for (Mark mark = runtime::slide_marks(input_ptr, rightwards, stream);
             runtime::token_beyond(mark, rightwards, stream); mark = runtime::next_mark(mark, stream)) {
            runtime::TokenRecord* token = runtime::as_token(mark->link(rightwards, stream));
            text += (text.empty() ? "" : " ") +
                    (token ? runtime::value_text(token->value_area(), stream, 0) : "|");
        }
        return text;
    }

private:
    runtime::ByteString errors_;
};

}  // namespace tavorin::tests
