#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

using Pronunciation = SpeakerTest;

struct Case {
    const char* text;
    const char* transcription;
};

class Transcribing : public Pronunciation {
protected:
    std::string of(const std::string& text) { return transcription_of(text); }
    void expect_transcriptions(std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(of(c.text), c.transcription) << c.text;
    }
};

TEST_F(Transcribing, VoicesSuffixesByTheRoot) {
    expect_transcriptions({
        {"cats", "`[k1Ats]"},
        {"dogs", "`[d1agz]"},
        {"roses", "`[r1o.z0Xz]"},
        {"headaches", "`[h1E.d2eks]"},  // no syllable after the k of "ache"
        {"stopped", "`[st1apt]"},
        {"begged", "`[b1Egd]"},
        {"wanted", "`[w1an.t0Xd]"},
        {"John's", "`[J1anz]"},
        {"should've", "`[S1U.F0xv]"},  // "have" keeps its schwa after a consonant
    });
}

TEST_F(Transcribing, RepairsTheRootBeforeASuffix) {
    expect_transcriptions({
        {"hoping", "`[h1o.p0IG]"},   // the e restored
        {"hopping", "`[h1a.p0IG]"},  // the doubled p made single
        {"cities", "`[s1I.F0iz]"},   // ie back to y
        {"happiness", "`[h1A.p0i.n0xs]"},
        {"plunging", "`[pl1Hn.J0IG]"},       // the e of "plunge": no ng before it
        {"guaranteed", "`[g2E.r0xn.t1id]"},  // the stress of "guarantee"
        {"hearty", "`[h1ar.F0i]"},           // the vowel of "heart"
    });
}

TEST_F(Transcribing, StressesBySuffixAndWeight) {
    expect_transcriptions({
        {"nation", "`[n1e.S0xn]"},
        {"ability", "`[0x.b1I.l0I.F0i]"},
        {"organize", "`[1cr.g0x.n2Yz]"},
        {"government", "`[g1H.v0Rn.m0xnt]"},
        {"begin", "`[b0I.g1In]"},
        {"consider", "`[k0xn.s1I.F0R]"},
        {"blackboard", "`[bl1Ak.b2crd]"},
        {"indicator", "`[1In.d0I.k2e.F0R]"},
        {"speculative", "`[sp1E.ky0u.l0x.F0Iv]"},
        {"conservative", "`[k0xn.s1R.v0x.F0Iv]"},
        {"generative", "`[J1E.n0R.0x.F0Iv]"},  // -erative as -ulative
        {"elementary", "`[2E.l0x.m1En.tr0i]"},
        {"military", "`[m1I.l0I.t2E.r0i]"},
        {"buffoonery", "`[b0x.f1u.n0R.0i]"},  // -ery after two syllables keeps their stress
        {"perfumery", "`[p0R.fy1u.m0R.0i]"},
        {"hologram", "`[h1a.l0x.gr2Am]"},  // a stop and r begin a syllable; the Greek ending keeps its vowel
        {"endoscope", "`[1En.d0x.sk2op]"},
        {"rheostat", "`[r1i.0x.st2At]"},
        {"celluloid", "`[s1El.y0u.l0Od]"},
        {"meliorate", "`[m1i.l0i.0x.r0et]"},               // not on the glide before -ate
        {"psychoanalytic", "`[s2Y.k0o.2A.n0x.l1I.F0Ik]"},  // secondaries alternate before the primary
        {"osteoporosis", "`[2a.st0i.2a.p0x.r1o.s0Is]"},
        {"kangaroo", "`[k2AG.g0x.r1u]"},
        {"overwhelming", "`[2o.v0R.w1El.m0IG]"},
        {"unexpected", "`[0x.n0xk.sp1Ek.t0Xd]"},
        {"return", "`[r0I.t1Rn]"},  // a prefix before the beginning of a stem
        {"reckon", "`[r1E.k0xn]"},  // none: no stem begins with ck
        {"subtle", "`[s1H.F0xl]"},
        {"tomato", "`[t0x.m1e.F0o]"},  // a vowel before a last a, o or i
        {"christina", "`[kr0I.st1i.n0x]"},
        {"camera", "`[k1A.m0R.0x]"},
        {"pagoda", "`[p0x.g1o.F0x]"},  // a name's open penult spelled o is stressed and long
        {"chattanooga", "`[C2A.F0x.n1u.g0x]"},
        {"bodega", "`[b0x.d1e.g0x]"},  // and so is an e or i before g, v, s, z; an i before r
        {"godiva", "`[g0x.d1i.v0x]"},
        {"indira", "`[0In.d1i.r0x]"},
        {"tuxedo", "`[t0xk.s1i.F0o]"},  // but an e read as in "see" keeps it
        {"salami", "`[s0x.l1a.m0i]"},   // an a before a last i, with the vowel of "father"
        {"nagasaki", "`[n2a.g0a.s1a.k0i]"},
        {"ocala", "`[0o.k1a.l0x]"},          // and an a before the l of -ala
        {"silica", "`[s1I.l0I.k0x]"},        // but not before c, l, m, n, r or d
        {"vertigo", "`[v1R.F0I.g0o]"},       // nor an i before a last o
        {"diaspora", "`[d0Y.1A.sp0x.r0x]"},  // nor an o before l, or the r of a Greek word
        {"piccolo", "`[p1I.k0x.l0o]"},
        {"fedora", "`[f0I.d1o.r0x]"},        // but an o before r is, outside Greek words
        {"turpentine", "`[t1R.p0xn.t2in]"},  // a last syllable with a silent e passes a nasal's closure
        {"clementine", "`[kl1E.m0xn.t2in]"},
        {"clandestine", "`[kl0An.d1E.st0In]"},  // but not one that other consonants close
        {"resinous", "`[r1E.z0I.n0xs]"},        // -ous is weighed as in any word, prefix or no
        {"jacobean", "`[J2A.k0x.b1i.0xn]"},     // -ean after a vowel and a consonant is stressed
        {"herculean", "`[h2R.ky0u.l1i.0xn]"},
        {"guinean", "`[g1I.n0i.0xn]"},         // but not after n
        {"matrimony", "`[m1A.tr0I.m2o.n0i]"},  // -imony keeps a long o with a secondary stress
        {"hegemony", "`[h0I.J1E.m0x.n0i]"},    // but not -emony
        {"pinafore", "`[p1I.n0x.f2cr]"},       // -ore keeps its vowel with a secondary stress
        {"hellebore", "`[h1E.l0x.b2cr]"},
        {"petrochemistry", "`[p2E.tr0o.k1E.m0I.str0i]"},  // a combining form's o before the stress
        {"neurotoxic", "`[n2u.r0o.t1ak.s0Ik]"},
        {"chloroform", "`[kl1c.r0x.f2crm]"},  // but not before a lesser one
        {"enfilade", "`[1En.f0I.l0ed]"},      // -ade after l goes back two, as -ate does
        {"cannonade", "`[k2A.n0x.n1ed]"},     // but not after n or sc
        {"ambuscade", "`[2Am.b0x.sk1ed]"},
        {"hittites", "`[h1I.t2Yts]"},     // a people in -ite after a doubled consonant
        {"reminder", "`[r0I.m1Yn.d0R]"},  // the long i of "mind" before -er
        // The stress of the word that an ending is added to: "hospital", "category", "federal",
        // "individual", "conscious"; but -ist weighs "economist" whole.
        {"hospitalize", "`[h1a.sp0I.F0x.l2Yz]"},
        {"categorize", "`[k1A.F0x.g0R.2Yz]"},
        {"federalist", "`[f1E.F0R.0x.l0Ist]"},
        {"individualism", "`[2In.d0x.v1I.J0u.0x.l2I.z0xm]"},
        {"consciousness", "`[k1an.S0x.sn0xs]"},
        {"economist", "`[0I.k1a.n0x.m0Ist]"},
        {"industry", "`[1In.d0x.str0i]"},  // a noun in -y stresses its first of three
        {"botany", "`[b1a.F0x.n0i]"},
        {"kandinsky", "`[k0An.d1In.sk0i]"},  // but not a name in -sky
        {"sclerosis", "`[skl0I.r1o.s0Is]"},  // -osis and -itis: stressed and long
        {"dermatitis", "`[d2R.m0x.t1Y.F0Is]"},
        {"passionate", "`[p1A.S0x.n0xt]"},          // the -ate of an adjective is weak
        {"peptide", "`[p1Ep.t0Yd]"},                // a closed first syllable keeps the stress
        {"seclude", "`[s0I.kl1ud]"},                // but not before cl
        {"surname", "`[s1R.n0em]"},                 // a noun that only looks prefixed
        {"sinister", "`[s1I.n0I.st0R]"},            // a penult that only looks heavy
        {"convalescent", "`[k2an.v0x.l1E.s0xnt]"},  // the vowel before sc of -escent, -escence, -esce
        {"luminescence", "`[l2u.m0I.n1E.s0xns]"},
        {"coalesce", "`[k0o.0x.l1Es]"},
        {"crescent", "`[kr1E.s0xnt]"},         // but the first of two syllables
        {"submergence", "`[s0xb.m1R.J0xns]"},  // an r closes the syllable before -ence
        {"conversant", "`[k0xn.v1R.s0xnt]"},
        {"governance", "`[g1H.v0R.n0xns]"},   // but not with the n of "govern"
        {"alberto", "`[0Al.b1R.F0o]"},        // and before a last vowel
        {"taverna", "`[t0x.v1R.n0x]"},        // even before n
        {"dispraise", "`[d0I.spr1ez]"},       // the i of ai is no -ise
        {"polonaise", "`[p2a.l0x.n1ez]"},     // but -aise is stressed
        {"pregnant", "`[pr1Eg.n0xnt]"},       // nor -ant
        {"supplant", "`[s0x.pl1Ant]"},        // but the ant of a root is
        {"condor", "`[k1an.d0R]"},            // nor -or after two consonants
        {"congruence", "`[k1aG.gr0u.0xns]"},  // a u before a vowel is short
    });
}

// A doubled r closes the syllable before it, though one spelling rule reads the vowel and the rr together.
TEST_F(Transcribing, WeighsADoubledRAsTwoConsonants) {
    expect_transcriptions({
        {"navarro", "`[n0x.v1A.r0o]"},
        {"pizarro", "`[p0I.z1A.r0o]"},
    });
}

// Which unstressed vowels keep their quality and which weaken to a schwa or an r-coloured one.
TEST_F(Transcribing, WeakensOnlyTheVowelsThatEnglishWeakens) {
    expect_transcriptions({
        {"narcotic", "`[n0ar.k1a.F0Ik]"},  // ar closed by a consonant
        {"hogarth", "`[h1o.g0arT]"},
        {"standard", "`[st1An.d0Rd]"},              // but not before d
        {"samovar", "`[s1A.m0x.v0ar]"},             // a last ar two syllables after the stress keeps it
        {"peculiar", "`[p0x.ky1u.l0i.0R]"},         // but not after a vowel
        {"nebular", "`[n1E.by0u.l0R]"},             // nor in -lar
        {"effort", "`[1E.f0Rt]"},                   // nor before a last t or n
        {"transcription", "`[tr0An.skr1Ip.S0xn]"},  // a closed syllable before the stress
        {"bamboo", "`[b0Am.b1u]"},
        {"diagnostic", "`[d2Y.0xg.n1a.st0Ik]"},  // but not inside the word right before it
        {"astronomy", "`[0x.str1a.n0x.m0i]"},    // but st may begin the next one
        {"attack", "`[0x.t1Ak]"},
        {"admit", "`[0xd.m1It]"},
        {"monsoon", "`[m0an.s1un]"},          // the o of a first syllable too
        {"tangential", "`[t0An.J1En.S0xl]"},  // and the a of "angel" closed by its n
        {"angelic", "`[0An.J1E.l0Ik]"},
        {"dogmatic", "`[d0ag.m1A.F0Ik]"},
        {"control", "`[k0xn.tr1ol]"},  // not that of con-
        {"demonstration", "`[d2E.m0xn.str1e.S0xn]"},
        {"tonality", "`[t0o.n1A.l0I.F0i]"},  // the o of "tonal" stays long
        {"vocation", "`[v0o.k1e.S0xn]"},
        {"combat", "`[k1am.b2At]"},  // -ax, -ack, -at, -ast keep theirs after the stress
        {"contrast", "`[k1an.tr2Ast]"},
        {"steadfast", "`[st1Ed.f0Ast]"},
        {"breakfast", "`[br1Ek.f0xst]"},  // which the lexicon weakens
        {"jigsaw", "`[J1Ig.s0c]"},        // a last open aw keeps its vowel
        {"whipsaw", "`[w1Ip.s0c]"},
        {"microphone", "`[m1Y.kr0x.f0on]"},  // a last o, consonant and e stays long
        {"antidote", "`[1An.t0I.d2ot]"},
        {"volition", "`[v0o.l1I.S0xn]"},                   // an open first o after l, r, n, v, h stays long
        {"cohesion", "`[k0o.h1i.Z0xn]"},                   // and before h
        {"solution", "`[s0x.l1u.S0xn]"},                   // after s it weakens
        {"deliberation", "`[d0i.l2I.b0R.1e.S0xn]"},        // the secondary stress after de- and re-
        {"recommendation", "`[r2E.k0x.m0xn.d1e.S0xn]"},    // but not before com- and con-
        {"compatibility", "`[k0xm.p2A.F0I.b1I.l0I.F0i]"},  // after com- and con- themselves
        {"conservation", "`[k2an.s0R.v1e.S0xn]"},          // unless the stress is next but one
        {"implemented", "`[1Im.pl0x.m2En.t0Xd]"},          // the verb in -ment keeps its e
        {"the implement", "`[D0i] `[1Im.pl0x.m0xnt]"},     // the noun does not
        {"intimated", "`[1In.t0x.m2e.F0Xd]"},              // nor the verb in -ate
        {"intimate", "`[1In.t0x.m0xt]"},
        {"humiliated", "`[hy0u.m1I.l0i.2e.F0Xd]"},
        {"compassionate", "`[k0xm.p1A.S0x.n0xt]"},  // the -ate of an adjective weakens
        {"protectorate", "`[pr0x.t1Ek.t0R.0xt]"},
        {"educate", "`[1E.J0u.k0et]"},  // that of a verb does not
        {"monologue", "`[m1a.n0x.l0cg]"},
        {"glaucoma", "`[gl0c.k1o.m0x]"},     // au keeps its vowel
        {"authority", "`[0x.T1c.r0I.F0i]"},  // but not auth- right before the stress
        {"halifax", "`[h1A.l0I.f2Aks]"},
        {"polymath", "`[p1a.l0I.m0AT]"},  // and -math, -path and -pod
        {"towpath", "`[t1o.p0AT]"},
        {"sabbath", "`[s1A.b0xT]"},  // but not any -ath
        {"arthropod", "`[1ar.Tr0x.p0ad]"},
        {"vortex", "`[v1cr.F0Eks]"},                // so does -ex
        {"paratext", "`[p1A.r0x.F0Ekst]"},          // and -ext
        {"rudimentary", "`[r2u.F0I.m1En.t0R.0i]"},  // no secondary stress on -ary right after the stress
        {"secretary", "`[s1E.kr0x.t2E.r0i]"},       // but two syllables after it
        {"segmentary", "`[s1Eg.m0xn.t2E.r0i]"},     // -mentary too
        {"formation", "`[f0cr.m1e.S0xn]"},          // or closed before the stress
        {"perforation", "`[p2R.f0x.r1e.S0xn]"},     // but not an o before r and a vowel
        {"oration", "`[0c.r1e.S0xn]"},
        {"debate", "`[d0I.b1et]"},  // an open de-, re- or pre- is lax right before the stress
        {"revise", "`[r0I.v1Yz]"},
        {"deflate", "`[d0I.fl1et]"},
        {"redefine", "`[r2i.d0I.f1Yn]"},  // but tense before a weaker syllable
        {"reconsider", "`[r2i.k0xn.s1I.F0R]"},
    });
}

// A stem after a prefix begins as a word does: its first t or d is no tap, though a vowel comes before it.
// re-, de- and pre- before a second prefix are tense; not in the old loans, nor under the stress.
TEST_F(Transcribing, KeepsTheStemAfterAPrefix) {
    expect_transcriptions({
        {"biotechnology", "`[b2Y.0o.t0xk.n1a.l0x.J0i]"},
        {"semidetached", "`[s2E.m0i.d0I.t1ACt]"},
        {"antidepressant", "`[2An.t0i.d0I.pr1E.s0xnt]"},
        {"codefendants", "`[k0o.d0I.f1En.d0xnts]"},  // co- with a stem of its own
        {"cosponsored", "`[k0o.sp1an.s0Rd]"},
        {"redistribute", "`[r2i.d0I.str1I.by0ut]"},
        {"reconfigure", "`[r2i.k0xn.f1I.gy0R]"},
        {"predetermined", "`[pr2i.d0I.t1R.m0xnd]"},  // a whole word of the lexicons too
        {"recommendation", "`[r2E.k0x.m0xn.d1e.S0xn]"},
        {"reconcile", "`[r1E.k0xn.s2Yl]"},
        {"predecessor", "`[pr1E.F0x.s2E.s0R]"},
        {"water", "`[w1c.F0R]"},  // inside a stem the tap stays
    });
}

TEST_F(Transcribing, ConnectedSpeech) {
    expect_transcriptions({
        {"the apple", "`[D0i] `[1A.p0xl]"},
        {"the pear", "`[D0x] `[p1er]"},
        {"bread and jam", "`[br1EF] `[0xnd] `[J1Am]"},
        {"a cup of tea at noon", "`[0x] `[k1Hp] `[0xv] `[t1i] `[1At] `[n1un]"},  // "at" keeps its vowel
        {"what is it for?", "`[w1Ht] `[1Iz] `[1It] `[f1cr]"},
        {"water", "`[w1c.F0R]"},
        {"the totality", "`[D0x] `[t0o.t1A.l0x.F0i]"},  // a word's first t is not tapped
        // the h of an object pronoun goes after a consonant; that of "his", which leans on its noun, stays
        {"give him his book", "`[g1Iv] `[0Im] `[h0Iz] `[b1Uk]"},
        {"I saw her there", "`[1Y] `[s1c] `[h0R] `[D1er]"},  // not after a vowel
        {"I must have seen it.", "`[1Y] `[m0xst] `[0xv] `[s1in] `[1It]"},
        // a clitic takes a vowel where the host's last sound would swallow it
        {"it'd rain, we'd stay, Mike'd go", "`[1I.F0xd] `[r1en] `[w1id] `[st1e] `[m1Y.k0xd] `[g1o]"},
        {"they've won", "`[D1ev] `[w1Hn]"},
        {"who'll know, who'd care", "`[h1ul] `[n1o] `[h1ud] `[k1er]"},
    });
}

// A last-syllable stress yields to a stressed word after it, but not at the phrase's end; t before a
// syllabic n is a glottal stop.
TEST_F(Transcribing, ShiftsStressAndGlottalises) {
    expect_transcriptions({
        {"thirteen men", "`[T1R.t2in] `[m1En]"},
        {"she is thirteen", "`[S0i] `[1Iz] `[T2R.t1in]"},
        {"afternoon tea", "`[1Af.t0R.n2un] `[t1i]"},
        {"the afternoon", "`[D0i] `[2Af.t0R.n1un]"},
        {"button", "`[b1H.?0N]"},
        {"mountains", "`[m1Wn.?0Nz]"},
        {"sudden", "`[s1H.d0N]"},
        {"written", "`[r1I.?0N]"},
    });
}

// Stress that only the lexicons know: homographs by their context, and roots the rules misplace, with
// the forms made from them.
TEST_F(Transcribing, TakesStressFromTheStressLexicons) {
    expect_transcriptions({
        {"an insult", "`[0xn] `[1In.s2Hlt]"},
        {"to insult", "`[t0u] `[0In.s1Hlt]"},
        {"the overflow", "`[D0i] `[1o.v0R.fl2o]"},
        {"it will overflow", "`[1It] `[w1Il] `[2o.v0R.fl1o]"},
        {"a recall", "`[0x] `[r1i.k2cl]"},  // a stressed re- keeps its long vowel
        {"they recall", "`[D1e] `[r0I.k1cl]"},
        {"the defect", "`[D0x] `[d1i.f0Ekt]"},
        {"the console", "`[D0x] `[k1an.s2ol]"},   // the noun keeps the vowel that the verb stresses
        {"the segment", "`[D0x] `[s1Eg.m0xnt]"},  // but not in -ent
        {"interviews", "`[1In.t0R.vy2uz]"},       // an inflected form of a listed root
        {"interviewers", "`[1In.t0R.vy2u.0Rz]"},  // and an agent noun, though cut as "inter" + "viewers"
    });
}

// over- and under- take the stress before a root of one syllable, counter- before one of one or two, but
// not before a simple past, a participle in -own or -awn, or the roots that keep it after over-.
TEST_F(Transcribing, StressesOverAndUnderBeforeAShortRoot) {
    expect_transcriptions({
        {"overtime", "`[1o.v0R.t2Ym]"},
        {"underpass", "`[1Hn.d0R.p2As]"},
        {"undertaking", "`[1Hn.d0R.t2e.k0IG]"},
        {"undertook", "`[2Hn.d0R.t1Uk]"},
        {"overseas", "`[2o.v0R.s1iz]"},
        {"understanding", "`[2Hn.d0R.st1An.d0IG]"},
        {"overshadowed", "`[2o.v0R.S1A.d2od]"},  // a root of two syllables keeps it
        {"countermeasure", "`[k1Wn.t0R.m2E.Z0R]"},
        {"overthrown", "`[2o.v0R.Tr1on]"},  // the o of a participle
        {"overdrawn", "`[2o.v0R.dr1cn]"},
        {"overtown", "`[1o.v0R.t2Wn]"},         // but not the ow of "town"
        {"overweight", "`[2o.v0R.w1et]"},       // a root that keeps it after over-
        {"counterpoint", "`[k1Wn.t0R.p2Ont]"},  // but not after counter-
        {"counterproductive", "`[k2Wn.t0R.pr0x.d1Hk.t0Iv]"},
    });
}

// Homographs read by their neighbours, while the word classes are unknown.
TEST_F(Transcribing, ReadsHomographsByTheirContext) {
    expect_transcriptions({
        {"I will record the record.", "`[1Y] `[w1Il] `[r0I.k1crd] `[D0x] `[r1E.k0Rd]"},
        {"I have read it.", "`[1Y] `[h0xv] `[r1Ed] `[1It]"},
        {"They live here.", "`[D1e] `[l1Iv] `[h1ir]"},
        {"A live show.", "`[0x] `[l1Yv] `[S1o]"},
        {"Wind the clock in the wind.", "`[w1Ynd] `[D0x] `[kl1ak] `[1In] `[D0x] `[w1Ind]"},
        {"Close the door.", "`[kl1oz] `[D0x] `[d1cr]"},
        {"A close friend.", "`[0x] `[kl1os] `[fr1End]"},
        {"At the close of day.", "`[1At] `[D0x] `[kl1oz] `[0xv] `[d1e]"},
        {"Wait a minute.", "`[w1eF] `[0x] `[m1I.n0xt]"},
        {"Described minutely.", "`[d0x.skr1Ybd] `[m2Y.n1ut.l0i]"},  // the adjective's adverb
        {"Present the present.", "`[pr0I.z1Ent] `[D0x] `[pr1E.z0xnt]"},
        {"A lead pipe.", "`[0x] `[l1Ed] `[p1Yp]"},
        {"Tear off a piece.", "`[t1er] `[1cf] `[0x] `[p1is]"},
        {"A tear in her eye.", "`[0x] `[t1ir] `[1In] `[0R] `[1Y]"},
        {"He wound the clock.", "`[h0i] `[w1Wnd] `[D0x] `[kl1ak]"},  // the past of wind after its subject
        {"rerecord", "`[r2i.r0I.k1crd]"},                            // a prefix of verbs before the root
        {"unwind", "`[0xn.w1Ynd]"},
        {"The dove flew.", "`[D0x] `[d1Hv] `[fl1u]"},
        {"He dove in.", "`[h0i] `[d1ov] `[1In]"},
        // after a noun subject the verb, after a prepositional "to" the noun
        {"The researchers record data.", "`[D0x] `[r1i.s0R.C0Rz] `[r0I.k1crd] `[d1e.F0x]"},
        {"Our neighbours object to it.", "`[1Wr] `[n1e.b0Rz] `[0xb.J1Ekt] `[t0u] `[1It]"},
        {"Farmers produce food.", "`[f1ar.m0Rz] `[pr0x.d1us] `[f1ud]"},
        {"The rebels rebel.", "`[D0x] `[r1E.b0xlz] `[r0I.b1El]"},
        {"Sales rose to record levels.", "`[s1elz] `[r1oz] `[t0u] `[r1E.k0Rd] `[l1E.v0xlz]"},
        {"They objected to conduct like that.",
         "`[D1e] `[0xb.J1Ek.t0Xd] `[t0u] `[k1an.d0Hkt] `[l1Yk] `[D1At]"},
    });
}

// The n of in- and con- before a k or g sound: ng under the stress, n where it is weak or before qu.
TEST_F(Transcribing, SaysThePrefixNasalByItsStress) {
    expect_transcriptions({
        {"incubator", "`[1IG.ky0u.b2e.F0R]"},
        {"income", "`[1In.k2Hm]"},  // in + a word of its own
        {"inquisition", "`[2In.kw0I.z1I.S0xn]"},
        {"conglomerate", "`[k0an.gl1a.m0R.0et]"},
        {"congress", "`[k1aG.gr0xs]"},
    });
}

TEST_F(Transcribing, ReadsBritishSpellingsAsAmerican) {
    EXPECT_EQ(of("colour"), of("color"));
    EXPECT_EQ(of("neighbours"), of("neighbors"));
    EXPECT_EQ(of("centre"), "`[s1En.t0R]");
}

// Words that no lexicon lists, read by the letter-to-sound rules: vowels by their neighbours (coward,
// nobler, bluish), consonants by theirs (chute, ginger, garrison), and the vowels that a spelling splits in
// two (cruel, fluent, spasm, cereal).
TEST_F(Transcribing, SoundsOutWordsThatNoLexiconHolds) {
    expect_transcriptions({
        {"coward", "`[k1W.0Rd]"},
        {"nobler", "`[n1o.bl0R]"},
        {"flavor", "`[fl1e.v0R]"},
        {"evasive", "`[0I.v1e.s0Iv]"},
        {"thrombosis", "`[Tr0am.b1o.s0Is]"},
        {"cyprus", "`[s1Y.pr0xs]"},
        {"mediator", "`[m1i.F0i.2e.F0R]"},
        {"homeland", "`[h1om.l2And]"},
        {"pewter", "`[py1u.F0R]"},
        {"phoenix", "`[f1i.n0Iks]"},
        {"bonsai", "`[b1an.s0Y]"},
        {"chute", "`[S1ut]"},
        {"cachet", "`[k1A.S0e]"},
        {"czech", "`[C1Ek]"},
        {"ginger", "`[J1In.J0R]"},
        {"gimmick", "`[g1I.m0Ik]"},
        {"module", "`[m1a.J0ul]"},
        {"judiciary", "`[J0u.d1I.S0i.2E.r0i]"},
        {"belgian", "`[b1El.J0xn]"},
        {"garrison", "`[g1A.r0I.s0xn]"},
        {"synthesis", "`[s1In.T0x.s0Is]"},
        {"wrestler", "`[r1E.sl0R]"},
        {"climber", "`[kl1Y.m0R]"},
        {"badger", "`[b1A.J0R]"},
        {"cudgel", "`[k1H.J0xl]"},
        {"bluish", "`[bl1u.0IS]"},
        {"cruel", "`[kr1u.0xl]"},
        {"fluent", "`[fl1u.0xnt]"},
        {"spasm", "`[sp1A.z0xm]"},
        {"cereal", "`[s1i.r0i.0xl]"},
        {"partiality", "`[p2ar.S0i.1A.l0x.F0i]"},
    });
}

// Consonant spellings that the rules read by their neighbours: the silent h after the g z of ex, the k of
// cch, the k S of -xion, the Spanish qui, dj, the voiced th of -worthy and -rithm (not of arithmetic), the S
// of -cia, the s k and J of schedule; and the endings of the -orate nouns and the -mentary adjectives.
TEST_F(Transcribing, SoundsConsonantsByTheirNeighbours) {
    expect_transcriptions({
        {"exhaustion", "`[0Ig.z1cs.C0xn]"},
        {"bacchus", "`[b1A.k0xs]"},
        {"fluxion", "`[fl1Hk.S0xn]"},
        {"tequila", "`[t0x.k1i.l0x]"},
        {"adjust", "`[0x.J1Hst]"},
        {"trustworthy", "`[tr1H.stw2R.D0i]"},
        {"logarithmic", "`[l2a.g0x.r1ID.m0Ik]"},
        {"arithmetic", "`[2A.r0IT.m1E.F0Ik]"},
        {"patricia", "`[p0x.tr1I.S0x]"},
        {"rescheduled", "`[r0x.sk1E.J0xld]"},
        {"mnemonic", "`[n0x.m1a.n0Ik]"},
        {"uphill", "`[1Hp.h0Il]"},
        {"doctorate", "`[d1ak.t0R.0xt]"},
        {"documentary", "`[d2a.ky0x.m1En.t0R.0i]"},
    });
}

// More consonants read by their neighbours: z after m before i or y, and in trans- before a vowel; the ng of
// n before c inside a root; sh for ci before a vowel and zh for a final -sia; the silent l of -alk-; the j of
// -anger after ch.
TEST_F(Transcribing, ReadsConsonantsOfLearnedAndForeignWords) {
    expect_transcriptions({
        {"flimsy", "`[fl1Im.z0i]"},
        {"transitory", "`[tr1An.z0I.t2c.r0i]"},
        {"transact", "`[tr1An.z0Akt]"},
        {"truncated", "`[tr1HG.k2e.F0Xd]"},
        {"synchronous", "`[s1IG.kr0x.n0xs]"},
        {"appreciable", "`[0x.pr1i.S0x.b0xl]"},
        {"sociable", "`[s1o.S0x.b0xl]"},
        {"amnesia", "`[0Am.n1i.Z0x]"},
        {"polynesia", "`[p2a.l0I.n1i.Z0x]"},
        {"chalky", "`[C1c.k0i]"},
        {"exchanger", "`[0xks.C1en.J0R]"},
    });
}

// The voicing of s and x by the morph they belong to and by the stress: z in possess, after the ea of
// please and between n and v, s in the verbs of Greek -sis, in Latin -sus and in Romance -so; k s under a
// stressed ex- before a weak vowel, g z before the stress. Beside them the neighbours they must leave alone.
TEST_F(Transcribing, VoicesSAndXByMorphAndStress) {
    expect_transcriptions({
        {"possessive", "`[p0x.z1E.s0Iv]"},
        {"striptease", "`[str1Ip.t0iz]"},
        {"crease", "`[kr1is]"},
        {"townsville", "`[t1Wnz.v0Il]"},  // between n and v
        {"metastasize", "`[m0I.t1A.st0x.s0Yz]"},
        {"virtuoso", "`[v0R.C1u.0x.s0o]"},
        {"nisus", "`[n1Y.s0xs]"},  // Latin -sus
        {"exigency", "`[1Ek.s0I.J0xn.s0i]"},
        {"exact", "`[0Ig.z1Akt]"},
        {"exhibit", "`[0Ig.z1I.b0xt]"},
    });
}

// A t between s and -en is silent only after a vowel; a d before g after n is sounded, as no "dge"
// follows an n.
TEST_F(Transcribing, KeepsConsonantsThatAClusterProtects) {
    expect_transcriptions({
        {"thorsten", "`[T1cr.st0xn]"},
        {"fasten", "`[f1A.s0xn]"},
        {"handgun", "`[h1And.g0xn]"},
        {"judgment", "`[J1HJ.m0xnt]"},
    });
}

// A word that its letters show borrowed keeps the values of its own language: Japanese a, i, o and u as in
// "spa", "see", "go" and "too", with no y before the u; kh as k, a first zh as in "vision" and ou as in "you"
// in Slavic and Arabic names, and -wicz as -vich; the cc of "cello" and the zz of "pizza" in Italian ones.
TEST_F(Transcribing, ReadsBorrowedWordsByTheirOwnLetters) {
    expect_transcriptions({
        {"hiroshima", "`[h2i.r0o.S1i.m0x]"},
        {"matsushita", "`[m2at.s0u.S1i.F0x]"},
        {"mitsukoshi", "`[m2It.s0u.k1o.S0i]"},  // i before two consonants as in "pin"
        {"fujita", "`[f0u.J1i.F0x]"},
        {"zhukov", "`[Z1u.k0xv]"},
        {"khoury", "`[k1u.r0i]"},
        {"mikhailov", "`[m0I.k1e.l0xv]"},
        {"lewandowicz", "`[l2u.0xn.d1o.v0IC]"},  // Polish -wicz
        {"enriquez", "`[0In.r1i.k0Ez]"},         // Spanish qu and gu before e and i
        {"dominguez", "`[d0o.m1IG.g0Ez]"},
        {"fettuccini", "`[f2E.F0x.C1i.n0i]"},  // Italian cc and zz
        {"mazzini", "`[m0xt.s1i.n0i]"},
        {"yoshida", "`[y0o.S1i.F0x]"},  // y begins a Japanese syllable
        {"okazaki", "`[2o.k0a.z1a.k0i]"},
        {"kaliszewski", "`[k2A.l0I.S1Ef.sk0i]"},  // Polish sz, and -ewski as "eff-skee"
        {"majewski", "`[m0Y.1Ef.sk0i]"},          // aj as in "eye"
        {"kozlowski", "`[k0xz.l1cf.sk0i]"},       // -owski as "off-skee"
    });
}

// German names keep the hard g of -gen before their second element, and its ng before it is that of
// "finger"; English words of the same letters keep a soft g.
TEST_F(Transcribing, KeepsTheHardGOfGermanNames) {
    expect_transcriptions({
        {"wittgenstein", "`[w1It.g0xn.st2Yn]"},
        {"guggenheim", "`[g1H.g0xn.h2Ym]"},
        {"klingenstein", "`[kl1IG.g0xn.st2Yn]"},
        {"gender", "`[J1En.d0R]"},
        {"engendered", "`[0xn.J1En.d0Rd]"},
        {"agenda", "`[0x.J1En.d0x]"},
    });
}

// -ingham takes the stress before it and keeps the a of "ham" two syllables after it; right after the first
// syllable its h is silent. A doubled a is one vowel.
TEST_F(Transcribing, ReadsNamesInInghamAndDoubledA) {
    expect_transcriptions({
        {"framingham", "`[fr1A.m0IG.h2Am]"},
        {"rockingham", "`[r1a.k0IG.h2Am]"},
        {"bingham", "`[b1IG.0xm]"},
        {"hingham", "`[h1IG.0xm]"},
        {"kraal", "`[kr1al]"},
        {"afrikaans", "`[1A.fr0I.k0xnz]"},
    });
}

// The a before -cle is weak and the stress falls before it; -acle and -icle are two syllables, so no
// second part of one syllable ends in them ("popsicle" is no "pop" + "sicle").
TEST_F(Transcribing, ReadsTheWeakAOfCle) {
    expect_transcriptions({
        {"spectacle", "`[sp1Ek.t0x.k0xl]"},
        {"tentacle", "`[t1En.t0x.k0xl]"},
        {"barnacle", "`[b1ar.n0x.k0xl]"},
        {"receptacle", "`[r0I.s1Ep.t0x.k0xl]"},
        {"popsicle", "`[p1ap.s0I.k0xl]"},
    });
}

// A borrowed name keeps the stress of its own language: Japanese on the second-last syllable, with its
// vowels whole but for a last a; Slavic -ski and -sky on the vowel before them; German -stein and -heim
// after the stem, keeping their own long i under a lesser stress.
TEST_F(Transcribing, StressesBorrowedNamesAsTheirLanguagesDo) {
    expect_transcriptions({
        {"nagasaki", "`[n2a.g0a.s1a.k0i]"},
        {"yokohama", "`[y2o.k0o.h1a.m0x]"},
        {"fukushima", "`[f2u.k0u.S1i.m0x]"},
        {"zelensky", "`[z0I.l1En.sk0i]"},
        {"sobieski", "`[s0x.b1i.sk0i]"},
        {"blumenstein", "`[bl1u.m0xn.st2Yn]"},
        {"oppenheim", "`[1a.p0xn.h2Ym]"},
        // English words of the same endings keep the English stress.
        {"industry", "`[1In.d0x.str0i]"},
        {"pesky", "`[p1E.sk0i]"},
    });
}

// The -ine of a long word keeps a lesser stress two syllables after the primary, with the vowel of "see"
// after t, s, z and m; after c and n it weakens as in English.
TEST_F(Transcribing, KeepsTheLongVowelOfAFrenchIne) {
    expect_transcriptions({
        {"melamine", "`[m1E.l0x.m2in]"},
        {"hydrazine", "`[h1Y.dr0x.z2in]"},
        {"muscatine", "`[m1H.sk0x.t2in]"},
        {"medicine", "`[m1E.F0I.s0In]"},
        {"feminine", "`[f1E.m0I.n0In]"},
    });
}

// Letters that only look foreign leave an English word to the English rules: -sky after a vowel, k-h across
// a compound, -eez, and a word of Japanese shape with no syllable that only Japanese spells.
TEST_F(Transcribing, LeavesEnglishWordsToTheEnglishRules) {
    expect_transcriptions({
        {"husky", "`[h1H.sk0i]"},
        {"frisky", "`[fr1I.sk0i]"},
        {"stockholder", "`[st1ak.h2ol.d0R]"},
        {"agenda", "`[0x.J1En.d0x]"},
        {"squeezed", "`[skw1izd]"},  // the root "squeez" ends in -ez
    });
}

// Vowels that their spelling makes long or weak: a before a consonant and -ey, the i of Spanish and Italian
// words before a final o, the e of -hedron, the o of -ove after c, r, t and w, oor after b, m and p, ould
// before -er, eau after b, the o a of zoo- before l, the weak -ile of American English, y before r as in
// "bird", the o of "front" and "month", the ea of "break" and the a of "paleolithic".
TEST_F(Transcribing, ReadsVowelsByTheirSpelling) {
    expect_transcriptions({
        {"stacey", "`[st1e.s0i]"},
        {"tracey", "`[tr1e.s0i]"},
        {"primo", "`[pr1i.m0o]"},
        {"pico", "`[p1i.k0o]"},
        {"octahedron", "`[2ak.t0x.h1i.dr0xn]"},
        {"alcove", "`[1Al.k0ov]"},
        {"boor", "`[b1Ur]"},
        {"moulder", "`[m1ol.d0R]"},
        {"beautify", "`[by1u.F0I.f0Y]"},
        {"zoologist", "`[z0o.1a.l0x.J0Ist]"},
        {"tactile", "`[t1Ak.t0xl]"},
        {"ductile", "`[d1Hk.t0xl]"},
        {"virile", "`[v1I.r0xl]"},
        {"myrna", "`[m1R.n0x]"},
        {"frontage", "`[fr1Hn.t0IJ]"},
        {"monthlong", "`[m1HnT.l0xG]"},
        {"breakneck", "`[br1ek.n0xk]"},
        {"paleolithic", "`[p2e.l0i.0x.l1I.T0Ik]"},
        {"paleography", "`[p2e.l0i.1a.gr0x.f0i]"},
    });
}

// A stressed vowel before one consonant keeps the long sound of its root through -ism, -ist, -sive, -ery and
// -able: "fatal" in "fatalism", "rape" in "rapist", "divide" in "divisive", "fine" in "finery"; the doubled l
// of "control" does not shorten its o, and the e that "likeable" keeps is silent. A root without that vowel,
// or a stress that moves on, keeps it short or weak: "agonist", "chemist", "colonist", "papistic".
TEST_F(Transcribing, KeepsTheRootsLongVowelBeforeASuffix) {
    expect_transcriptions({
        {"fatalism", "`[f1e.F0x.l0I.z0xm]"},
        {"satanism", "`[s1e.F0x.n0I.z0xm]"},
        {"agonist", "`[1A.g0x.n0Ist]"},
        {"rapist", "`[r1e.p0Ist]"},
        {"papistic", "`[p0x.p1I.st0Ik]"},
        {"chemist", "`[k1E.m0Ist]"},
        {"colonist", "`[k1a.l0x.n0Ist]"},
        {"derisive", "`[d0I.r1Y.s0Iv]"},
        {"divisive", "`[d0I.v1Y.s0Iv]"},
        {"winery", "`[w1Y.n0R.0i]"},
        {"finery", "`[f1Y.n0R.0i]"},
        {"controller", "`[k0xn.tr1o.l0R]"},
        {"loner", "`[l1o.n0R]"},
        {"expatriate", "`[0xk.sp1e.tr0i.0et]"},
        {"islet", "`[1Y.l0xt]"},
        {"islamist", "`[1I.sl2a.m0Ist]"},
        {"likeable", "`[l1Y.k0x.b0xl]"},
        {"saleable", "`[s1e.l0x.b0xl]"},
        {"agreeable", "`[0x.gr1i.0x.b0xl]"},
    });
}

// re-, de- and pre- before con- or com- keep the vowel of "see" under a lesser stress, but not in the Latin
// words whose prefix is no longer felt.
TEST_F(Transcribing, KeepsTheLongEOfAPrefixBeforeCon) {
    expect_transcriptions({
        {"reconfigure", "`[r2i.k0xn.f1I.gy0R]"},
        {"deconstruction", "`[d2i.k0xn.str1Hk.S0xn]"},
        {"decompression", "`[d2i.k0xm.pr1E.S0xn]"},
        {"recommendation", "`[r2E.k0x.m0xn.d1e.S0xn]"},
        {"reconciliation", "`[r2E.k0xn.s2I.l0i.1e.S0xn]"},
    });
}

// The o before ll is long only in the roll, poll and toll family, and keeps that before a consonant; a stem
// left by a suffix, as the holl- of "holler", or doll and moll keep it short.
TEST_F(Transcribing, ReadsTheOBeforeDoubleL) {
    expect_transcriptions({
        {"knoll", "`[n1ol]"},
        {"droll", "`[dr1ol]"},
        {"tollgate", "`[t1ol.g0et]"},
        {"tollbooth", "`[t1ol.b0uT]"},
        {"holler", "`[h1a.l0R]"},
        {"moll", "`[m1al]"},
        {"loll", "`[l1al]"},
        {"pollywog", "`[p1a.l0I.w0ag]"},
    });
}

// Families of rarer words that their spelling gives away: a first y or i before one consonant and a back
// vowel, a far last o, the French -ine and -een, Latin -ulent, Spanish -ara and -era, towns in -ville.
TEST_F(Transcribing, ReadsLearnedAndBorrowedEndings) {
    expect_transcriptions({
        {"hyman", "`[h1Y.m0xn]"},
        {"typhon", "`[t1Y.f0xn]"},
        {"tithes", "`[t1YDz]"},
        {"heptagon", "`[h1Ep.t0x.g0an]"},
        {"mastodon", "`[m1A.st0x.F0an]"},
        {"appleton", "`[1A.p0xl.t0xn]"},  // -ton weakens
        {"sateen", "`[s0x.t1in]"},
        {"nectarine", "`[n1Ek.t0x.r2in]"},
        {"crinoline", "`[kr1I.n0x.l2in]"},
        {"celine", "`[s0I.l1in]"},
        {"corpulent", "`[k1cr.py0u.l0xnt]"},
        {"guevara", "`[g0x.v1a.r0x]"},
        {"ribera", "`[r0I.b1E.r0x]"},
        {"ephemera", "`[0I.f1E.m0R.0x]"},  // the Latin -era keeps the stress back
        {"hendersonville", "`[h1En.d0R.s0xn.v0Il]"},
    });
}

// Letters that keep a sound of their own in rarer words: e before r as in "merit", a after qu, a long u
// before gl and bl, Greek iso-, the long o of rh-, the sounded e of Greek -cne, the ew of "hew", the c of
// -ciate.
TEST_F(Transcribing, ReadsLettersOfRarerWords) {
    expect_transcriptions({
        {"temerities", "`[t0I.m1E.r0I.F0iz]"},
        {"imperiled", "`[0Im.p1E.r0xld]"},
        {"squatty", "`[skw1a.F0i]"},
        {"bugler", "`[by1u.gl0R]"},
        {"isobar", "`[1Y.s0x.b0ar]"},
        {"cogently", "`[k1o.J0xnt.l0i]"},
        {"rhotic", "`[r1o.F0Ik]"},
        {"acnes", "`[1Ak.n0iz]"},
        {"hewer", "`[hy1u.0R]"},
        {"repos", "`[r1i.p0oz]"},                 // a clipped word keeps the stress of its first syllable
        {"emaciation", "`[0i.m2e.S0i.1e.S0xn]"},  // a c between vowels before -iate is sh
        {"excruciate", "`[0xk.skr1u.S0i.0et]"},
        {"annunciation", "`[0x.n2Hn.s0i.1e.S0xn]"},  // after n it stays s
    });
}

// Letters that sound as two vowels where they usually make one: the o a of proactive, the ie of Spanish and
// Italian words before a final a, the ea of the verbs in -eate, the ue of a final -uet.
TEST_F(Transcribing, PartsVowelsThatUsuallyMakeOne) {
    expect_transcriptions({
        {"proactive", "`[pr0o.1Ak.t0Iv]"},
        {"siesta", "`[s0i.1E.st0x]"},
        {"sierra", "`[s0i.1E.r0x]"},
        {"permeate", "`[p1R.m0i.0et]"},
        {"duet", "`[d0u.1Et]"},
    });
}

// Whatever the letters, each word gets a vowel and a primary stress.
TEST_F(Transcribing, GivesEveryStringOfLettersAVowelAndAStress) {
    for (const char* text :
         {"bcdfg", "xkcd", "tsktsk", "aeiouaeiou", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz",
          "pneumonoultramicroscopicsilicovolcanoconiosis", "rhythms", "y", "qwrtp"}) {
        const std::string transcription = of(text);
        ASSERT_FALSE(transcription.empty()) << text;
        for (std::size_t open = 0; (open = transcription.find('[', open)) != std::string::npos; ++open) {
            const std::string word = transcription.substr(open, transcription.find(']', open) - open);
            EXPECT_NE(word.find('1'), std::string::npos) << text << ": " << word;
        }
    }
}

// What the back end reads: one nucleus in each syllable, of at most three phones, over its vowel; split
// affricates and diphthongs; no phone that has no targets.
TEST_F(Pronunciation, LaysOutSyllablesAndNucleiForTheBackEnd) {
    using enum PhoneName;
    int syllables = 0;
    speak("Joy, fire and child. The hour is ours; chew it or tell the boy to choose.", Milestone::spoken,
          [&] {
              for (const Syllable unit : syllable.between(input_ptr, chart_end_ptr)) {
                  ++syllables;
                  int nuclei = 0;
                  for (const Nucleus n : nucleus.between(unit.left(), unit.right())) {
                      ++nuclei;
                      EXPECT_LE(phone.count(n.left(), n.right()), 3);
                      EXPECT_TRUE(phone.after(n.left()).vowel());
                  }
                  EXPECT_EQ(nuclei, 1);
              }
              for (const Phone p : phone.between(input_ptr, chart_end_ptr)) {
                  EXPECT_FALSE(p.is(C, J, Y, W, O, Xx, L, low_back, c_schwa, a_schwa, Aa, Q))
                      << static_cast<int>(p.name());
                  if (p.is(PhoneClass::glide)) {
                      EXPECT_TRUE(p.prev().vowel());
                  }
              }
          });
    EXPECT_GT(syllables, 15);
}

}  // namespace
}  // namespace tavorin::tests
