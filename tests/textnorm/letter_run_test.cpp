#include "rules/shared/state.h"
#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

using LetterRuns = SpeakerTest;

TEST_F(LetterRuns, SaysSpelledLettersAsOneWordStressedOnTheLast) {
    const std::pair<const char*, const char*> cases[] = {
        {"FBI", "`[2Ef.b2i.1Y]"},
        {"dc", "`[d2i.s1i]"},  // small letters without a vowel
        {"html", "`[2eC.t2i.2E.m1El]"},
        {"dna", "`[d2i.2E.n1e]"},  // no English word begins with dn
        {"ibm", "`[2Y.b2i.1Em]"},  // nor ends with bm
        {"WWW", "`[d2H.b0xl.y0u.d2H.b0xl.y0u.d1H.b0xl.y0u]"},
        {"CPUs", "`[s2i.p2i.y1uz]"},
        {"SMSs", "`[2E.s2E.m1E.s0Iz]"},
        {"the FBI's", "`[D0i] `[2Ef.b2i.1Yz]"},
        {"U.S.A.", "`[y2u.2E.s1e]"},
        {"I.B.M. is", "`[2Y.b2i.1Em] `[1Iz]"},  // not "eye dot bee em"
        {"at 3 p.m.", "`[1At] `[Tr1i] `[p2i.1Em]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(transcription_of(text), expected) << text;
}

TEST_F(LetterRuns, EndsTheSentenceAfterInitialsWhereANewOneBegins) {
    EXPECT_EQ(words_of("He works for the F.B.I. Then he left.", true),
              "he works for the `[2Ef.b2i.1Y]. then he left.");
    EXPECT_EQ(words_of("The F.B.I. agent left.", true), "the `[2Ef.b2i.1Y] agent left.");
}

TEST_F(LetterRuns, KeepsTheLettersApartWhenSpellingIsAsked) {
    switches.spell_mode = SpellMode::all_characters;
    EXPECT_EQ(words_of("FBI"), "ef bee eye");
    switches.spell_mode = SpellMode::off;
    // A run glued to digits is spelled letter by letter, and a number after a state's code stays a number.
    EXPECT_EQ(words_of("abc12"), "ay bee see twelve");
    EXPECT_EQ(words_of("Washington, DC 20500"), "washington dee see two oh five oh oh");
}

TEST_F(LetterRuns, ReadsSmallLettersThatCouldBeAnEnglishWord) {
    const char* const words =
        "next crowd film hymn kiln curb john psalm knob tsar czar llama gnome mccoy nasa";
    EXPECT_EQ(words_of(words), words);
    // A name is written with a capital and is read as a word, however it begins.
    EXPECT_EQ(words_of("Mbeki"), "mbeki");
}

// The listed words without a vowel letter are read as words in every case, each with a vowel or a syllabic
// nasal to carry its stress, and not spelled.
TEST_F(LetterRuns, ReadsListedVowellessWordsInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"hmm", "`[h1M]"}, {"Hmm", "`[h1M]"},    {"HMM", "`[h1M]"},    {"brr", "`[b1R]"},
        {"Grr", "`[g1R]"}, {"nth", "`[1EnT]"},   {"cwm", "`[k1um]"},   {"tsk", "`[t1Isk]"},
        {"shh", "`[S1H]"}, {"psst", "`[p1Ist]"}, {"pfft", "`[pf1It]"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(transcription_of(text), expected) << text;
    EXPECT_EQ(words_of("Hmm, psst!"), "hmm psst");
}

// cds as CDs: the small s after a run that would be spelled is the plural ending on the last letter's name.
// Where the s is a letter of its own, or the run before it is a word, all the letters are spelled.
TEST_F(LetterRuns, SaysTheSmallPluralOfASpelledRunAsAnEnding) {
    const std::pair<const char*, const char*> cases[] = {
        {"cds", "`[s2i.d1iz]"},      {"pcs", "`[p2i.s1iz]"},
        {"dvds", "`[d2i.v2i.d1iz]"}, {"kpis", "`[k2e.p2i.1Yz]"},  // no English word begins with kp
        {"gps", "`[J2i.p2i.1Es]"},   {"dns", "`[d2i.2E.n1Es]"},
        {"rss", "`[2a.r2E.s1Es]"},   {"bs", "`[b2i.1Es]"},  // one letter before the s
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(transcription_of(text), expected) << text;
}

TEST_F(LetterRuns, ReadsTitlesAndUnitsWrittenWithoutAFullStop) {
    const std::pair<const char*, const char*> cases[] = {
        {"mr smith and mrs jones", "mister smith and missus jones"},
        {"Ms Lee; ms lee; 5 ms", "miz lee miz lee five milliseconds"},
        {"Bob Jones jr; Al Smith sr", "bob jones junior al smith senior"},
        {"acme inc", "acme incorporated"},
        {"feb 5; Oct 2", "february five october two"},
        {"5 lbs; 1 lb", "five pounds one pound"},
        // Alone, as in a heading, where nothing else is spelled like it
        {"feb", "february"},
        {"Aug", "august"},
        {"lbs", "pounds"},
        {"hz", "hertz"},
        {"mph", "miles per hour"},
        {"dec", "dec"},
        {"oz", "oz"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(words_of(text), expected) << text;
}

}  // namespace
}  // namespace tavorin::tests
