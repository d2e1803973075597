#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "rules/shared/phonetic_input.h"
#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

// Phonetic input reaches the engine here through the host's dictionary of whole words.
class PhoneticInput : public SpeakerTest {
protected:
    PhoneticInput() : dictionary(call(&Operations::user_dict_new)) {
        call(&Operations::user_dict_set_current, dictionary);
    }
    ~PhoneticInput() override {
        call(&Operations::user_dict_set_current, nullptr);
        call(&Operations::user_dict_delete, dictionary);
    }

    // The transcription of a word that the dictionary gives as this phonetic input.
    std::string read_back(const std::string& word, const std::string& input) {
        call(&Operations::user_dict_add, dictionary, 1, word.c_str(), input.c_str());
        return transcription_of(word);
    }

    TavorinDictionary* dictionary;
};

TEST_F(PhoneticInput, GivesThePhonesAndStressesWritten) {
    struct Case {
        const char* input;
        const char* transcription;  // "" if the input is refused and the word read as written
    };
    const Case cases[] = {
        {"`[b1It]", "`[b1It]"},
        {"`[bIt]", "`[b1It]"},  // one vowel is stressed, written or not
        {"`[b0It]", "`[b1It]"},
        {"`[k0x.m1Y.n0Ud]", "`[k0x.m1Y.n0Ud]"},  // the separator, and stress digits before vowels
        {"`[kCn]", ""},                          // no vowel...
        {"`[bItbIt]", ""},                       // ...two vowels and no stress
        {"`[b3It]", ""},                         // a digit above 2
        {"`[bI%t]", ""},                         // no phone is written %
        {"`[b\"I\"t]", "`[b1It]"},               // a quoted symbol
        {"`[b\"It\"]", ""},                      // more than one between the quotes
        {"`[b1It", ""},                          // no closing bracket
        {"`[]]b1It]", ""},                       // the first "]" belongs to the body
    };
    for (const auto& [input, expected] : cases) {
        const std::string word = "pebble";
        call(&Operations::user_dict_add, dictionary, 1, word.c_str(), nullptr);
        const std::string plain = transcription_of(word + " yes]"), tail = transcription_of("yes]");
        call(&Operations::user_dict_add, dictionary, 1, word.c_str(), input);
        call(&Operations::speak_all, ("`ophn1 `oau0 " + word + " yes]").c_str());
        const std::string got = take_output_text();
        if (*expected) {
            EXPECT_EQ(got, std::string(expected) + " " + tail + " ") << input;
            EXPECT_EQ(status(), TAVORIN_OK) << input;
        } else {
            EXPECT_EQ(got, plain + " ") << input << " is refused";
            EXPECT_EQ(status(), TAVORIN_TRANSLATION_REJECTED) << input;
        }
        call(&Operations::engine_reset);
    }
}

// The "]" that follows the word in the text is not the translation's.
TEST_F(PhoneticInput, ATranslationEndsWithItsWord) {
    const std::string plain = transcription_of("(pebble]");
    call(&Operations::user_dict_add, dictionary, 1, "pebble", "`[b1It");
    call(&Operations::speak_all, "`ophn1 `oau0 (pebble]");
    EXPECT_EQ(take_output_text(), plain + " ");
    EXPECT_EQ(status(), TAVORIN_TRANSLATION_REJECTED);
}

TEST_F(PhoneticInput, WorksInTheTextToo) {
    const std::string say = transcription_of("Say"), please = transcription_of("please");
    // The words around the phonetic ones read as in the same sentence written out: "and" there is weak.
    std::istringstream plain{transcription_of("Say church and shoe, please.")};
    const std::vector<std::string> words{std::istream_iterator<std::string>{plain}, {}};
    ASSERT_EQ(words.size(), 5U);
    EXPECT_EQ(transcription_of("Say `[C1RC] and `[S1u], please."),
              words[0] + " `[C1RC] " + words[2] + " `[S1u] " + words[4]);
    EXPECT_EQ(status(), TAVORIN_OK);
    // Input that is no word is read as text, and nothing of it is lost.
    const std::string refused = transcription_of("Say `[b3It] please.");
    EXPECT_TRUE(refused.starts_with(say + " ") && refused.ends_with(" " + please)) << refused;
    EXPECT_EQ(status(), TAVORIN_OK);
}

TEST_F(PhoneticInput, SyllabicNasalsAreVowels) {
    EXPECT_EQ(read_back("button", "`[b1X.tN]"), "`[b1X.t0N]");
    EXPECT_EQ(read_back("bottom", "`[b1a.tM]"), "`[b1a.t0M]");
}

TEST_F(PhoneticInput, TemplatesDifferFromNamedPhones) {
    EXPECT_EQ(phone_template(PhoneName::R).height, Height::low);
    EXPECT_EQ(phone_value(PhoneName::R).height, Height::mid);
    for (const PhoneName ghost : {PhoneName::d, PhoneName::t, PhoneName::Y, PhoneName::O})
        EXPECT_NE(phone_template(ghost).diaph_ghost, DiaphGhost::undefined);
    EXPECT_EQ(phone_symbols.size(), 47U);
}

// What the engine writes for a word reads back as the same.
TEST_F(PhoneticInput, TranscriptionsReadBackTheSame) {
    std::vector<std::string> words = {"hello",   "world",   "sixth",   "judge",   "church", "thought",
                                      "measure", "singing", "yellow",  "boy",     "house",  "night",
                                      "bird",    "better",  "button",  "father",  "could",  "cute",
                                      "vision",  "whether", "amazing", "penguin", "zoo",    "ahead"};
    // TAVORIN_ROUND_TRIP_WORDS names a file of more words, one a line before a tab.
    if (const char* more = std::getenv("TAVORIN_ROUND_TRIP_WORDS"))
        for (std::ifstream list(more); std::getline(list, words.emplace_back());)
            words.back() = words.back().substr(0, words.back().find('\t'));
    int differ = 0, tried = 0;
    for (const std::string& word : words) {
        const std::string written = transcription_of(word);
        if (word.empty() || written.find(' ') != std::string::npos || !written.starts_with("`[")) continue;
        ++tried;
        const std::string read = read_back(word, written);
        call(&Operations::user_dict_add, dictionary, 1, word.c_str(), nullptr);
        if (read == written) continue;
        if (++differ <= 20) {
            ADD_FAILURE() << word << ": " << written << " reads back as " << read;
        }
    }
    RecordProperty("tried", tried);
    EXPECT_EQ(differ, 0) << "of " << tried;
}

}  // namespace
}  // namespace tavorin::tests
