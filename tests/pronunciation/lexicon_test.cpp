// Words that the lexicons hold whole, and the forms that the suffix rules build on their roots.
#include "rules/shared/gates.h"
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

// A name or a place that the text before it reads: "Saint Helena" is not the Helena of Montana, and
// "Moines" is a place only after "Des".
TEST_F(Lexicons, ReadNamesByTheTextBeforeThem) {
    expect_transcriptions({
        {"Saint Helena", "`[s1ent] `[h0x.l1i.n0x]"},
        {"St. Helena", "`[s1ent] `[h0x.l1i.n0x]"},
        {"Helena", "`[h1E.l0x.n0x]"},
        {"St. Croix", "`[s1ent] `[kr1O]"},
        {"Croix", "`[krw1a]"},
        {"St. Moritz", "`[s1ent] `[m0x.r1Its]"},
        {"Moritz", "`[m1c.r0Its]"},  // no name without its saint: the rules' reading
        {"Santa Lucia", "`[s1An.t0x] `[l0u.C1i.0x]"},
        {"Lucia", "`[l1u.S0x]"},
        {"Des Moines", "`[d1x] `[m1On]"},
        {"Des", "`[d1Ez]"},
        {"hors d'oeuvre", "`[1cr] `[d0o.1u.v0R]"},
        {"hors", "`[h1crz]"},  // only before its second word
    });
}

// A root that its class, its neighbours or its own letters read: the verb or the noun, the past or the
// adjective, a sounded or a silent letter.
TEST_F(Lexicons, ReadARootByItsClassNeighboursAndLetters) {
    expect_transcriptions({
        {"I want to transfer it.", "`[1Y] `[w1ant] `[t0u] `[tr2An.sf1R] `[1It]"},
        {"A transfer.", "`[0x] `[tr1An.sf0R]"},
        {"He learned it.", "`[h0i] `[l1Rnd] `[1It]"},
        {"a learned man", "`[0x] `[l1R.n0Id] `[m1An]"},
        {"Aged ten.", "`[1eJd] `[t1En]"},
        {"The aged.", "`[D0i] `[1e.J0Id]"},
        {"He blessed them.", "`[h0i] `[bl1Est] `[D1Em]"},
        {"a blessed event", "`[0x] `[bl1E.s0IF] `[0I.v1Ent]"},
        {"an insult", "`[0xn] `[1In.s2Hlt]"},
        {"They will insult us.", "`[D1e] `[w1Il] `[0In.s1Hlt] `[1Hs]"},
        {"to console", "`[t0u] `[k0xn.s1ol]"},
        {"The abuse of power.", "`[D0i] `[0x.by1us] `[0xv] `[p1W.0R]"},
        {"He was abusive.", "`[h0i] `[w0xz] `[0x.by1u.s0Iv]"},  // -ive follows the noun
        {"They abuse it.", "`[D1e] `[0x.by1uz] `[1It]"},
        {"to excuse", "`[t0u] `[0Ik.sky1uz]"},
        {"It is in use.", "`[1It] `[1Iz] `[1In] `[y1us]"},
        {"We make use of it.", "`[w0i] `[m1ek] `[y1us] `[0xv] `[1It]"},
        {"I want to use it.", "`[1Y] `[w1ant] `[t0u] `[y1uz] `[1It]"},
        {"Let me read it.", "`[l1Et] `[m0i] `[r1id] `[1It]"},
        {"They have read it.", "`[D1e] `[h0xv] `[r1Ed] `[1It]"},
        {"They made me read it.", "`[D1e] `[m1ed] `[m0i] `[r1id] `[1It]"},
        {"The north wind blew.", "`[D0x] `[n1crT] `[w1Ind] `[bl1u]"},
        {"Wind speed is low.", "`[w1Ind] `[sp1id] `[1Iz] `[l1o]"},
        {"Wind the clock.", "`[w1Ynd] `[D0x] `[kl1ak]"},
        {"to house them", "`[t0u] `[h1Wz] `[D1Em]"},
        {"the house", "`[D0x] `[h1Ws]"},
        {"the houses", "`[D0x] `[h1W.z0Xz]"},  // the plural has the verb's z
        {"wear and tear", "`[w1er] `[0xnd] `[t1er]"},
        {"a tear", "`[0x] `[t1ir]"},
        {"paths", "`[p1ADz]"},  // the voiced th before the plural
        {"path", "`[p1AT]"},
        {"signal", "`[s1Ig.n0xl]"},
        {"signed", "`[s1Ynd]"},
        {"signora", "`[s0Ig.n1o.r0x]"},
        {"sanity", "`[s1A.n0x.F0i]"},
        {"sanely", "`[s1en.l0i]"},
        {"hymns", "`[h1Imz]"},
        {"autumnal", "`[0c.t1Hm.n0xl]"},
        {"handkerchief", "`[h1AG.k0R.C0If]"},
        {"installation", "`[2In.st0x.l1e.S0xn]"},
        {"a moped", "`[0x] `[m1o.p2Ed]"},
        {"mopeds", "`[m1o.p2Edz]"},
        {"He moped all day.", "`[h0i] `[m1opt] `[1cl] `[d1e]"},
        {"hotel", "`[h0o.t1El]"},  // the lexicon gives the stress alone
        {"hotels", "`[h0o.t1Elz]"},
    });
}

// The readings that belong to General American, and the firm whose second spelling is read as its own.
TEST_F(Lexicons, ReadTheAmericanFormsOfRootsAndFirms) {
    expect_transcriptions({
        {"router", "`[r1W.F0R]"},
        {"schedule", "`[sk1E.J0ul]"},
        {"montage", "`[m0an.t1aZ]"},
        {"Chinese", "`[C2Y.n1iz]"},
        {"Vietnamese", "`[v2i.0Et.n0x.m1iz]"},
        {"Porsche", "`[p1cr.S0x]"},
        {"Hyundai", "`[h1Hn.d0e]"},
        {"Adidas", "`[0x.d1i.F0xs]"},
    });
}

// In the other dialect those entries give no sounds, and the spelling rules read the letters; the
// stress that an entry gives in both dialects stays.
TEST_F(Lexicons, LeaveTheAmericanFormsToTheRulesInTheOtherDialect) {
    modes.aux_mode = aux_mode_alt;
    const std::string montage = transcription_of("montage"), porsche = transcription_of("Porsche"),
                      paths = transcription_of("paths"), chinese = transcription_of("Chinese");
    modes.aux_mode = aux_mode_default;
    EXPECT_NE(montage, "`[m0an.t1aZ]");
    EXPECT_NE(porsche, "`[p1cr.S0x]");
    EXPECT_EQ(paths, "`[p1ATs]");       // the voiceless th of a word that the classes left open
    EXPECT_EQ(chinese, "`[C2I.n1iz]");  // the rules' sounds under the entry's stress
}

}  // namespace
}  // namespace tavorin::tests
