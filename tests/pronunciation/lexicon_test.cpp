// Words that the lexicons hold whole, and the forms that the suffix rules build on their roots.
#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

struct Case {
    const char* text;
    const char* transcription;
};

class Lexicons : public SpeakerTest {
protected:
    void expect_transcriptions(std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(transcription_of(c.text), c.transcription) << c.text;
    }
};

// A root of each lexicon, under a suffix that the rules cut off: "arrest" gives "arrested".
TEST_F(Lexicons, LendTheirRootsToInflectedForms) {
    expect_transcriptions({
        {"arrested", "`[0x.r1E.st0Xd]"},
        {"owes", "`[1oz]"},
        {"influenced", "`[1In.fl0u.0xnst]"},
        {"colonels", "`[k1R.n0xlz]"},
        {"gurus", "`[g1u.r0uz]"},
        {"subroutines", "`[s1H.br0u.t2inz]"},
    });
}

// A root that the lexicon knows keeps its long vowel or silent letter once a suffix is cut off and its
// lost e is put back: without the entry "tasted" rhymes with "lasted" and "bomber" sounds its b.
TEST_F(Lexicons, KeepTheRootsVowelUnderASuffix) {
    expect_transcriptions({
        {"tasted", "`[t1e.st0Xd]"},
        {"safest", "`[s1e.f0xst]"},
        {"whitish", "`[w1Y.F0IS]"},
        {"milder", "`[m1Yl.d0R]"},
        {"bombers", "`[b1a.m0Rz]"},
        {"ripening", "`[r1Y.p0x.n0IG]"},
    });
}

// Loans, computing words and names that no spelling rule reads.
TEST_F(Lexicons, ReadWholeWordsThatTheRulesMisread) {
    expect_transcriptions({
        {"champagne", "`[S0Am.p1en]"},
        {"ethernet", "`[1i.T0R.n2Et]"},
        {"Vancouver", "`[v0An.k1u.v0R]"},
        {"Worcester", "`[w1U.st0R]"},
    });
}

// A short foreign word or name is read whole, and is no root that a suffix could stand on.
TEST_F(Lexicons, KeepShortForeignWordsWhole) {
    expect_transcriptions({
        {"li", "`[l1i]"},
        {"lied", "`[l1Yd]"},
        {"le", "`[l1x]"},
        {"leer", "`[l1ir]"},
        {"che", "`[C1e]"},
        {"cheered", "`[C1ird]"},
    });
}

// An initialism in small letters that a letter test would take for a word is said letter by letter, with
// the stress on the last letter as in capitals; the longer words that begin with its letters keep their
// own reading.
TEST_F(Lexicons, SpellInitialismsInSmallLetters) {
    expect_transcriptions({
        {"usa", "`[y2u.2E.s1e]"},
        {"USA", "`[y2u.2E.s1e]"},
        {"usage", "`[y1u.s0IJ]"},
        {"hiv", "`[2e.C2Y.v1i]"},
        {"iq", "`[2Y.ky1u]"},
        {"ok", "`[2o.k1e]"},
        {"aces", "`[1e.s0Xz]"},
    });
}

// A root with two readings takes the one its suffix or its place in the sentence asks for: the past of
// the verb that means "to give off" is not that of "secret", and the verb "digest" is stressed on its second
// syllable.
TEST_F(Lexicons, ChooseTheReadingThatTheSuffixOrContextAsks) {
    expect_transcriptions({
        {"secrets", "`[s1i.kr0xts]"},
        {"secreted", "`[s0x.kr1i.F0Xd]"},
        {"the digest", "`[D0x] `[d1Y.J2Est]"},
        {"to digest", "`[t0u] `[d0Y.J1Est]"},
        {"digested", "`[d0Y.J1E.st0Xd]"},
    });
}

// The American reading of a root comes before the general one.
TEST_F(Lexicons, PreferTheAmericanReading) {
    expect_transcriptions({{"advertisement", "`[2Ad.v0R.t1Yz.m0xnt]"}});
}

}  // namespace
}  // namespace tavorin::tests
