#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

using CapitalsAndSentenceEnds = SpeakerTest;

// A word in capitals is the same word, unless the capitals are an initialism.
TEST_F(CapitalsAndSentenceEnds, ReadsWordsInCapitalsAsWords) {
    const char* const words[] = {"world", "next",  "night",  "health", "books",  "ghost",
                                 "rhyme", "texts", "warmth", "school", "fifths", "czech"};
    for (const std::string w : words) {
        std::string capitals = w;
        for (char& c : capitals) c = static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(transcription_of("so " + capitals + " now"), transcription_of("so " + w + " now")) << w;
    }
    const std::pair<const char*, const char*> initialisms[] = {
        {"NYC", "`[2En.w2Y.s1i]"},
        {"ACLU", "`[2e.s2i.2El.y1u]"},
        {"USDA", "`[y2u.2Es.d2i.1e]"},
    };
    for (const auto& [text, expected] : initialisms) EXPECT_EQ(transcription_of(text), expected) << text;
}

// The article is never written in capitals within a sentence, nor followed by "or" or a full stop.
TEST_F(CapitalsAndSentenceEnds, SaysACapitalAAsTheLetterWhereNoArticleCanStand) {
    const std::pair<const char*, const char*> cases[] = {
        {"Plan A failed", "plan ay failed"},
        {"an A in French", "an ay in french"},
        {"vitamin A", "vitamin ay"},
        {"type A or B", "type ay or bee"},
        {"A and B are letters", "ay and bee are letters"},
        {"Exhibit A shows it", "exhibit ay shows it"},
        {"A dog barked", "a dog barked"},
        {"He said: A dog", "he said a dog"},
        {"Gone With A Wind", "gone with a wind"},
        {"THIS IS A TEST", "this is a test"},
        {"GOT AN A IN FRENCH", "got an ay in french"},
        {"take vitamin A Daily", "take vitamin ay daily"},
        {"a cat", "a cat"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(words_of(text), expected) << text;
}

TEST_F(CapitalsAndSentenceEnds, EndsASentenceWhereAFullStopMeetsACapital) {
    const std::pair<const char*, const char*> cases[] = {
        {"It ended.The end", "it ended. the end."},
        {"I came.You saw.", "i came. you saw."},
        {"Really?Yes.", "really? yes."},
        {"an end.\"The next", "an end. the next."},
        {"say hi.I am here", "say hi. i am here."},
        // A name and its extension stays one
        {"see Boutell.Com now", "see boutell dot com now."},
        {"see example.org now", "see example dot org now."},
        {"use Node.Js", "use node dot `[J2e.1Es]."},
        // The dots of a spaced ellipsis are one pause
        {"Oh . . . I see.", "oh, i see."},
        {"Wait. . . no", "wait, no."},
        {"I wonder . . .", "i wonder,"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(words_of(text, true), expected) << text;
}

TEST_F(CapitalsAndSentenceEnds, JoinsLettersAroundAParenthesisAndSaysOperators) {
    const std::pair<const char*, const char*> cases[] = {
        {"(s)he will go", "she will go"},
        {"(Re)start it", "restart it"},
        {"items (a) and b)", "items ay and bee"},
        {"5 \xB1 2; \xB1 3", "five plus or minus two plus or minus three"},
        {"3 \xD7 4 and 8\xF7"
         "2",
         "three times four and eight divided by two"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(words_of(text), expected) << text;
}

// Text handed over in pieces reads as the same text handed over at once.
TEST_F(CapitalsAndSentenceEnds, ReadsASentenceGivenInPiecesAsAWhole) {
    const std::vector<std::vector<const char*>> cases = {
        {"Call Dr.", " Jones today."},
        {"Meet me on Main St.", " Louis is late."},
        {"He met J.", " Smith and the U.S.", " Congress."},
        {"It rained.", " Call Dr.", " Jones."},
    };
    EXPECT_EQ(call(&Operations::speak_all, "`ophn1"), 0);
    for (const auto& pieces : cases) {
        std::string whole;
        for (const char* piece : pieces) {
            whole += piece;
            EXPECT_EQ(call(&Operations::speak_text, piece), 0);
        }
        EXPECT_EQ(call(&Operations::speak_all, ""), 0);
        const std::string in_pieces = take_output_text();
        EXPECT_EQ(call(&Operations::speak_all, whole.c_str()), 0);
        EXPECT_EQ(in_pieces, take_output_text()) << whole;
    }
    // A sentence that cannot go on is spoken at once.
    for (const char* text : {"Spoken at once.", "I said no.", "and so on, etc."}) {
        EXPECT_EQ(call(&Operations::speak_text, text), 0);
        EXPECT_NE(take_output_text(), "") << text;
    }
}

}  // namespace
}  // namespace tavorin::tests
