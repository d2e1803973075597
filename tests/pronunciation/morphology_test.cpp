// Words cut into their prefixes, roots and suffixes, and each morph pronounced.
#include "rules/lexicon/affixes.h"
#include "rules/lexicon/context_tests.h"
#include "rules/lexicon/lexicon.h"
#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

class Morphology : public SpeakerTest {
protected:
    // "un- happy* -ness": the morphs of the first word, with the letters under each after any repair of
    // the stem; a star marks a root that a lexicon pronounced.
    std::string morphs_of(const std::string& text) {
        std::string shown;
        speak(text, Milestone::spoken, [&] {
            const Word w = word.after(input_ptr);
            for (const Morph m : morph.between(w.left(), w.right())) {
                if (!shown.empty()) shown += ' ';
                const std::string letters = text_between(m.left(), m.right());
                if (m.is(MorphName::pre))
                    shown += letters + "-";
                else if (m.is(MorphName::suf))
                    shown += "-" + letters;
                else
                    shown += letters + (m.is(DictAssigned::yes) ? "*" : "");
            }
        });
        return shown;
    }

    void expect_transcriptions(std::initializer_list<std::pair<const char*, const char*>> cases) {
        for (const auto& [text, transcription] : cases)
            EXPECT_EQ(transcription_of(text), transcription) << text;
    }
};

TEST_F(Morphology, CutsAffixesAndRepairsTheStem) {
    const std::pair<const char*, const char*> cases[] = {
        {"cats", "cat -s"},
        {"boxes", "box -es"},
        {"roses", "rose -s"},     // the e belongs to the stem
        {"cities", "city -s"},    // ie back to y
        {"movies", "movie* -s"},  // but not here
        {"potatoes", "potato -es"},
        {"toes", "toe* -s"},
        {"John's", "john* -'s"},       // a name of the lexicons
        {"hoping", "hope -ing"},       // the silent e restored
        {"hopping", "hop -ing"},       // the doubled consonant made single
        {"carried", "carry -ed"},      // i back to y
        {"produced", "produce* -ed"},  // a root of the lexicons
        {"happiness", "happy -ness"},
        {"carelessly", "care -lessly"},
        {"lovingly", "love* -ing -ly"},  // stacked suffixes
        {"friendships", "friend* -ship -s"},
        {"unhappily", "un- happy -ly"},  // a prefix, then a suffix
        {"misunderstanding", "mis- under- stand -ing"},
        {"misuse", "mis- use*"},               // listed: a short rest
        {"reuse", "re- use*"},                 // though it has the shape of one syllable
        {"relived", "re- live* -ed"},          // listed: a short rest
        {"unidentified", "un- identify -ed"},  // listed: un- before i, unlike "unit"
        {"unclean", "un- clean"},              // not the "uncl" of "uncle"
        {"uncles", "uncle -s"},
        {"unyielding", "un- yield -ing"},  // a y before a vowel begins the stem
        {"misled", "mis- led"},
        {"mishap", "mis- hap"},             // the s and h stay apart
        {"geopolitics", "geo- politics*"},  // a combining form before a stem
        {"reigned", "reign -ed"},           // no re- before a silent g
        {"reelect", "re- elect"},
        {"reeling", "reel -ing"},
        {"ashore", "a- shore"},
        {"fireman", "fire -man"},
        {"highland", "high -land"},
        {"homeland", "home land"},  // a compound: land keeps its vowel
        {"salesperson", "sale -s person"},
        {"bridegroom", "bride groom"},  // not "brideg" + "room"
        {"daybreak", "day break*"},     // a known first part, and a second that a lexicon knows
        {"wristband", "wrist band"},    // or one syllable
        {"forearm", "fore arm"},
        {"gatekeeper", "gate keeper"},  // a first part of one syllable in a silent e
        {"homebuilder", "home build* -er"},
        {"timekeeping", "time keep -ing"},
        {"firebreaks", "fire break* -s"},
        {"takedown", "take down"},
        {"firebox", "fire box"},  // a second part of three letters
        {"takeover", "take over*"},
        {"hideout", "hide out"},
        {"rangeland", "range land"},  // two consonants before the e
        {"homegrown", "home grown"},  // a participle of one syllable
        {"spokeswoman", "spoke -s woman*"},
        {"runaway", "run away*"},  // not "runa" + "way"
        {"boyfriend", "boy friend*"},
        {"landowner", "land owner"},      // not "lan" + "downer"
        {"lowland", "low land"},          // a compound: low is not a stem of -land
        {"stockholder", "stock holder"},  // before the -er is cut
        {"threefold", "three fold"},      // a second part of many compounds
        {"nationwide", "nation wide"},    // a first part in -tion
        {"innermost", "inner* most"},
        {"cutoff", "cut off"},  // a particle after a verb: payoff, takeoff
        {"outlaw", "out law"},
        {"leftover", "left over*"},  // but "discover" is no "disc" + "over"
        {"makeup", "make up"},       // parts too short for the lists: the compounds lexicon
        {"offshoot", "off shoot"},   // second parts of many compounds
        {"flipchart", "flip chart"},
        {"weedkillers", "weed kill -er -s"},
        {"dressmaking", "dress make -ing"},  // the verb of an agent noun that ends compounds
        {"filmmaking", "film make -ing"},
        {"codenamed", "code name -ed"},        // the silent e of the second part given back
        {"stockbroking", "stock broke -ing"},  // after a first part in ck
        {"summoned", "summon -ed"},            // but no "summ" + "one"
        {"fletchall", "fletchall"},            // no "fletc" + "hall": no word ends in the tc of -tch
        {"compartment", "compart -ment"},      // but com- is no word: no "com" + "part"
        {"bypass", "by pass"},
        {"outlying", "out ly -ing"},          // not "outl" + "-ying"
        {"storytelling", "story tell -ing"},  // a listed first part
        {"moneylender", "money* lender"},
        {"overturned", "over* turn -ed"},     // a stem left by the suffixes may be a compound too
        {"haystack", "hay stack"},            // a listed first part in -ay, but not in "Raymond"
        {"SilverLantern", "silver lantern"},  // at a capital before two small letters
        {"confronts", "confront* -s"},        // con- is no word: no "con" + "front"
        {"searing", "sear -ing"},             // but no "sea" + "ring"
        {"actress", "actr -ess"},
        {"princess", "princess"},
        {"relied", "rely* -ed"},  // a word of the word lexicon; no -ly in a stem of two letters
        {"allies", "ally* -s"},
        {"arrested", "arrest* -ed"},        // no second inflection
        {"humanist", "human -ist"},         // "humane" is listed, but its e stays out
        {"perpetuated", "perpetuate -ed"},  // -uate and -iate are two syllables
        {"exploded", "explode -ed"},
        {"organizer", "organ -ize -er"},  // one who organizes
        {"finished", "finish* -ed"},      // never fine + ish
        {"couriers", "courier -s"},       // no "coury" under -ier
        {"bitterness", "bitter -ness"},   // nor a comparative under -ness
        {"assemblies", "assembly* -s"},   // nor an adverb in -bly
        {"propelled", "propel* -ed"},     // an l made single only for the stems that double it
        {"travelled", "travel -ed"},
        {"losing", "lose* -ing"},         // the name "Los" does not block the e
        {"balloting", "ballot -ing"},     // no e after -lot
        {"referral", "refer -al"},        // -al after a doubled consonant
        {"clothed", "clothe* -ed"},       // the e of a verb in -the, though "cloth" is a word
        {"layered", "layer -ed"},         // the y of "layer" is a consonant: no e
        {"abuses", "abuse* -s"},          // the e is the stem's
        {"scavenging", "scavenge -ing"},  // the e of -enge and -unge
        {"lunged", "lunge -ed"},
        {"guaranteed", "guarantee* -ed"},
        {"hearty", "heart* -y"},
        {"bureaus", "bureau -s"},  // the u of -eau is silent  // -y after a root in two consonants  // the d
                                   // of a listed verb in -ee
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
}

// -ty and -ity are cut only where the root keeps its stress and its vowel; elsewhere the word is left to
// the spelling, which stresses it as a whole.
// Every cut is made once, on the chart; what it leaves unknown is sounded out from its letters.
// The stem that a suffix left, and whether it has lost an e: each spelling pattern in turn, and the
// weak endings that no pattern claims.
TEST(SilentE, ReadsTheLostEFromTheStemsSpelling) {
    const std::pair<const char*, bool> cases[] = {
        {"lasso", false},   {"kowtow", false},   {"annex", false},    // a vowel, w or x ends it
        {"bewail", false},  {"reroot", false},   {"quot", true},      // a vowel pair, but not qu
        {"evacuat", true},  {"reprov", true},    {"rescu", true},     // -uate; v and a u after a consonant
        {"bamboozl", true}, {"tunnel", false},                        // l after a consonant only
        {"enlac", true},    {"disgorg", true},   {"scaveng", true},   // c; g after r, l, d and in -nge
        {"bruis", true},    {"recompens", true},                      // s after a vowel pair, or r n p l
        {"retyp", true},    {"rhym", true},                           // y as the vowel of the root
        {"snip", true},     {"reglaz", true},                         // one syllable, or a prefix and one
        {"bloviat", true},  {"ballot", false},   {"gossip", false},   // long endings; weak ones
        {"cannonad", true}, {"condol", true},    {"superven", true},  // -ade, -ole, -ene
        {"marshal", false}, {"overpraiz", true},                      // -al stays; a vowel pair before z
        {"o", false},
    };
    for (const auto& [stem, dropped] : cases) EXPECT_EQ(lexicon::silent_e_dropped(stem), dropped) << stem;
}

TEST_F(Morphology, KeepsTheDoubleAndTheIThatAreTheStemsOwn) {
    const std::pair<const char*, const char*> cases[] = {
        {"erred", "err -ed"},
        {"fizzed", "fizz -ed"},
        {"stopped", "stop -ed"},  // a doubled consonant still undoubles
        {"carried", "carry -ed"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
}

TEST_F(Morphology, CutsWhatASecondAnalysisOnceCut) {
    const std::pair<const char*, const char*> cases[] = {
        {"going", "go -ing"},  // no one syllable, though its letters have that shape
        {"cried", "cry -ed"},
        {"doings", "do* -ing -s"},
        {"goes", "goe -s"},       // the e stays with the stem, as in "toes"
        {"Hindus", "hindu* -s"},  // after u and i only where a lexicon knows the stem
        {"tradesmen", "trade -s -men"},
        {"youngest", "young* -est"},  // a word of the word lexicon has a superlative
        {"amplifier", "amplify -er"},
        {"silliest", "silly -est"},
        {"lonelier", "lone -ly -er"},  // a comparative of an adjective in -ly
        {"regiment", "regy -ment"},
        {"programmer", "program* -er"},
        {"it'd", "it* -'d"},
        {"Bob'll", "bob -'ll"},
        {"mustn't", "must* -n't"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"going", "`[g1o.0IG]"},
        {"cried", "`[kr1Yd]"},
        {"tradesmen", "`[tr1edz.m0xn]"},
        {"youngest", "`[y1HG.g0xst]"},
        {"salesperson", "`[s1elz.p2R.s0xn]"},  // the first part keeps the stress past its s
        {"pineapple", "`[p1Y.n2A.p0xl]"},      // two words of the compound lists
        {"rosebud", "`[r1oz.b2Hd]"},
        {"bodyguard", "`[b1a.F0i.g2ard]"},
        {"armour", "`[1ar.m0R]"},  // sounded out as spelled in America
        {"they've", "`[D1ev]"},
        {"Ann'd", "`[1And]"},
    });
}

// What a cut leaves is offered to the analysis that its suffix calls for: a plural before -ful, -ship and
// -hood; a compound before -ness, -ly and -ship; nothing more after the -al of a root that ends as a
// suffix would.
TEST_F(Morphology, ContinuesEachCutAsItsSuffixAsks) {
    const std::pair<const char*, const char*> cases[] = {
        {"spoonsful", "spoon -s -ful"},
        {"handsful", "hand* -s -ful"},
        {"homesickness", "home sick -ness"},
        {"wholeheartedly", "whole* heart* -ed -ly"},
        {"arrival", "arrive -al"},
        {"reversal", "reverse -al"},
        {"dispersal", "disperse -al"},
        {"heavenward", "heaven -ward"},  // -ward ends the analysis
        {"sieges", "siege -s"},          // a stem that only looks like a prefix and its rest keeps its e
        {"grudges", "grudge -s"},
        {"benches", "bench -es"},  // a stem in ch that only looks like a prefix and its rest
        {"belches", "belch -es"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    // A comparative may be cut from an adjective in -ly, whose root then keeps its long vowel.
    expect_transcriptions({
        {"ghostliest", "`[g1ost.l0i.0xst]"},
        {"stateliest", "`[st1et.l0i.0xst]"},
        {"friendlier", "`[fr1End.l0i.0R]"},
    });
}

// The -ed of a stem in a consonant is a syllable of its own before a further suffix, as after t and d.
TEST_F(Morphology, SaysEdBeforeAFurtherSuffixAsASyllable) {
    expect_transcriptions({
        {"assuredly", "`[0x.S1U.r0Xd.l0i]"},
        {"preparedness", "`[pr0I.p1e.r0Xd.n0xs]"},
        {"wholeheartedly", "`[h1ol.h2ar.F0Xd.l0i]"},
        {"hurriedly", "`[h1H.r0id.l0i]"},  // but not after the i of a y
        {"markedly", "`[m1ar.k0xd.l0i]"},
    });
}

// A capital at the start of a sentence is no name's: the words read as they do inside one. Further in,
// the capital of an unknown word in -as is a name's, whose s is no plural.
TEST_F(Morphology, ReadsACapitalThatBeginsASentenceAsNoName) {
    for (const char* text : {"Areas of study", "Ideas matter", "Commas matter", "Losing is hard",
                             "Human rights", "Specimens vary", "Dramas end"}) {
        std::string lower = text;
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        EXPECT_EQ(transcription_of(text), transcription_of(lower)) << text;
    }
    expect_transcriptions({
        {"Areas of study", "`[1e.r0i.0xz] `[0xv] `[st1H.F0i]"},
        {"Losing is hard", "`[l1u.z0IG] `[1Iz] `[h1ard]"},
        {"I saw the Comas", "`[1Y] `[s1c] `[D0x] `[k1o.m0xs]"},
        {"I saw the comas", "`[1Y] `[s1c] `[D0x] `[k1o.m0xz]"},
    });
}

TEST_F(Morphology, CutsTyAndItyOnlyWhereTheRootKeepsItsStress) {
    const std::pair<const char*, const char*> cases[] = {
        {"novelty", "novel* -ty"},    {"admiralty", "admiral* -ty"},
        {"scarcity", "scarce* -ity"},  // the e comes back
        {"security", "secure* -ity"},  // the stress on the root's last syllable stays there
        {"penalty", "penalty"},        // the long e of "penal" shortens
        {"petty", "petty"},            // the t is doubled, not a root's
        {"piety", "piety"},            // nor is "pie" its root
        {"amenity", "amenity"},        // nor "amen"
        {"charity", "charity"},        // the a of "char" changes before the r
        {"modality", "modality"},      // the stress moves off the root
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"novelty", "`[n1a.v0xl.t0i]"},
        {"scarcity", "`[sk1Er.s0x.F0i]"},
    });
}

// A noun in -ency or -ancy is its adjective in -ent or -ant, whose stress it keeps and whose t the ending
// takes over; one in -ence or -ance only where the lexicons know the adjective, since many have none.
TEST_F(Morphology, MakesANounInNcyFromItsAdjectiveInNt) {
    const std::pair<const char*, const char*> cases[] = {
        {"residency", "resident -cy"},  {"malignancy", "malignant -cy"}, {"residencies", "resident -cy -s"},
        {"affluence", "affluent* -ce"}, {"sentence", "sentence"},      // no adjective "sentent"
        {"balance", "balance"},         {"conference", "conference"},  // "conferent" would stress the fer
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"residency", "`[r1E.z0I.F0xn.s0i]"},  // no t, and the stress of "resident"
        {"residencies", "`[r1E.z0I.F0xn.s0iz]"},
        {"malignancy", "`[m0x.l1Ig.n0xn.s0i]"},
        {"affluence", "`[1A.fl0u.0xns]"},
    });
}

// The plural of a noun in -sis is said as the singular with "seez"; other words in -ses are plurals of
// their own kind.
TEST_F(Morphology, SaysThePluralOfANounInSisAsItsSingular) {
    const std::pair<const char*, const char*> cases[] = {
        {"prostheses", "prosthesis -es"},  // spelled as the singular under the root
        {"paralyses", "paralysis -es"},
        {"doses", "dose* -s"},
        {"bases", "base -s"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"prostheses", "`[pr1as.T0x.s2iz]"},
        {"paralyses", "`[p0x.r1A.l0I.s2iz]"},
        {"doses", "`[d1o.s0Xz]"},
    });
}

// -able is cut after a verb that the spelling shows has lost its e, or whose y became i; a c or g before
// it has lost no e, since it would have kept it: "noticeable".
TEST_F(Morphology, CutsAbleAfterAVerbThatLostItsE) {
    const std::pair<const char*, const char*> cases[] = {
        {"measurable", "measure -able"}, {"disposable", "dispose -able"}, {"reliably", "rely* -ably"},
        {"navigable", "navigable"},      {"practicable", "practicable"},  {"formidable", "formidable"},
        {"comparable", "comparable"},  // whose stress is not that of "compare"
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"measurable", "`[m1E.Z0R.0x.b0xl]"},  // the zh and the stress of "measure"
        {"disposable", "`[d0I.sp1o.z0x.b0xl]"},
        {"reliably", "`[r0I.l1Y.0x.bl0i]"},
    });
}

// The doubled consonant before -able is undone as before -ed, for a listed verb in l as for any other;
// the i of a verb in -ify is its y again, and the verb keeps its stress. A word whose letters end so
// without a verb inside stays whole.
TEST_F(Morphology, CutsAbleAfterADoubledConsonantAndAfterIfy) {
    const std::pair<const char*, const char*> cases[] = {
        {"patrollable", "patrol -able"},    {"regrettable", "regret -able"},
        {"forgettable", "forget* -able"},   {"flammable", "flammable"},
        {"identifiable", "identify -able"}, {"quantifiable", "quantify -able"},
        {"classifiable", "classify -able"}, {"syllable", "syllable*"},
        {"passable", "passable"},  // the double letter of "pass" is its own
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"patrollable", "`[p0x.tr1o.l0x.b0xl]"},  // the long o of "patrol"
        {"uncontrollably", "`[0xn.k0xn.tr1o.l0x.bl0i]"},
        {"unforgettable", "`[0xn.f0R.g1E.F0x.b0xl]"},
        {"identifiable", "`[0Y.d1En.t0I.f0Y.0x.b0xl]"},  // the eye of -ify, not "fee"
        {"classifiable", "`[kl1A.s0I.f0Y.0x.b0xl]"},
    });
}

// -ible after a verb that is known as it stands or by its noun in -ion; not after a c or g that the i
// softens.
TEST_F(Morphology, CutsIbleAfterAKnownVerb) {
    const std::pair<const char*, const char*> cases[] = {
        {"digestible", "digest* -ible"},
        {"legible", "legible"},
        {"tangible", "tangible"},
        {"terrible", "terrible"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    // The e of "digest" stays, and -ible is no "bible".
    expect_transcriptions({{"legible", "`[l1E.J0x.b0xl]"}});
    EXPECT_NE(transcription_of("digestible").find("st0x.b0xl]"), std::string::npos);
}

// An adverb in -bly is its adjective in -ble, whose vowel it keeps; after the a and i of -ably and -ibly
// only the -ly is cut.
TEST_F(Morphology, FindsTheAdjectiveInBleOfAnAdverbInBly) {
    const std::pair<const char*, const char*> cases[] = {
        {"feebly", "feeble -ly"},
        {"wobbly", "wobble -ly"},
        {"probably", "probab -ly"},  // the letters before -ly are sounded out
        {"terribly", "terrib -ly"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"feebly", "`[f1i.bl0i]"},   // no vowel left in the -le
        {"nimbly", "`[n1Im.bl0i]"},  // the b of "nimble" is said
    });
}

// -ize after a root that shows an English word's ending keeps the root's stress and vowels; the c of
// -ic is soft before it, as before -ism and -ity.
TEST_F(Morphology, CutsIzeAfterARootThatEndsLikeAWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"vaporize", "vapor -ize"},   {"idolize", "idol -ize"},
        {"criticize", "critic -ize"}, {"recognize", "recognize"},  // "recogn" is no word
        {"agonize", "agonize"},                                    // nor is "agon" its root
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"vaporize", "`[v1e.p0R.2Yz]"},  // the long a of "vapor"
        {"idolize", "`[1Y.F0x.l2Yz]"},
        {"criticize", "`[kr1I.F0I.s2Yz]"},
        {"criticism", "`[kr1I.F0I.s0I.z0xm]"},
    });
}

// Where an ending puts the stress depends on what comes before it.
TEST_F(Morphology, StressesAnEndingByWhatComesBeforeIt) {
    expect_transcriptions({
        {"radiance", "`[r1e.F0i.0xns]"},  // the i of -iance is a glide
        {"deviance", "`[d1i.v0i.0xns]"},
        {"reliance", "`[r0i.l1Y.0xns]"},  // but the long vowel of a verb in -y after l or f
        {"defiance", "`[d0I.f1Y.0xns]"},
        {"discriminatory", "`[d0I.skr1I.m0I.n0x.t2c.r0i]"},  // -atory as the verb in -ate
        {"conciliatory", "`[k0xn.s1I.l0i.0x.t2c.r0i]"},
        {"explanatory", "`[0xk.spl1A.n0x.t2c.r0i]"},    // but not after two syllables
        {"irresponsible", "`[2I.r0x.sp1an.s0x.b0xl]"},  // -ible after a heavy syllable stresses it
        {"inexhaustible", "`[2I.n0Ig.z1c.st0x.b0xl]"},
        {"eligible", "`[1E.l0I.J0x.b0xl]"},  // but not a light one
    });
}

// A derivative whose stress has moved two syllables or more past the root's keeps the vowel that the root
// stresses there, and a secondary stress on it; right before the new stress the root's vowel weakens.
TEST_F(Morphology, KeepsTheRootsVowelWhereTheStressMovedOff) {
    expect_transcriptions({
        {"privatization", "`[pr2Y.v0x.F0I.z1e.S0xn]"},   // the long i of "private"
        {"mobilization", "`[m2o.b0I.l0I.z1e.S0xn]"},     // the o of "mobilize"
        {"authentication", "`[0c.T2En.t0I.k1e.S0xn]"},   // the stress of "authenticate"; two do not meet
        {"documentation", "`[d2a.ky0u.m0xn.t1e.S0xn]"},  // the verb without -ate
        {"invitation", "`[2In.v0I.t1e.S0xn]"},           // right before the stress: weak
    });
}

// One who does what a verb in -nge or -ine says: the e comes back before -er. A past in -ung is no such
// verb.
TEST_F(Morphology, FindsTheVerbOfAnAgentNoun) {
    const std::pair<const char*, const char*> cases[] = {
        {"arranger", "arrange -er"},
        {"challenger", "challenge -er"},
        {"definer", "define -er"},
        {"hunger", "hunger"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
}

TEST_F(Morphology, LeavesWordsWithoutAffixesWhole) {
    // Nor into parts that are words only by chance: "sea" + "son", "car" + "pet", "mess" + "age"; nor into a
    // first part that no word is, "scaf" + "fold", "o'c" + "lock", "dev" + "out"; nor after the prefix with-,
    // nor before a capital that only one small letter follows; nor an a- before a rest in -id; nor the name
    // "Russell", no "rus" + "sell".
    for (const char* text :
         {"water",     "forest",        "family",     "reason",   "under",    "uncle",     "need",
          "species",   "proceed",       "seed",       "glass",    "virus",    "sing",      "James",
          "season",    "carpet",        "message",    "closet",   "atlas",    "mister",    "scaffold",
          "transport", "biology",       "geography",  "aster",    "payment",  "consider",  "theater",
          "anomaly",   "domestic",      "forestry",   "camera",   "category", "cemetery",  "telegraph",
          "covenant",  "juvenile",      "protestant", "comedian", "cohesion", "o'clock",   "devout",
          "discover",  "Raymond",       "Crawford",   "earnest",  "worship",  "withstand", "Lawrence",
          "HomeOn",    "silverlantern", "whisky",     "aphid",    "Russell"})
        EXPECT_EQ(morphs_of(text).find(' '), std::string::npos) << text << ": " << morphs_of(text);
}

// The phones of a root from the lexicon, then those of its affixes, voiced and stressed by the root.
TEST_F(Morphology, PronouncesEachMorph) {
    expect_transcriptions({
        {"loved", "`[l1Hvd]"},
        {"gives", "`[g1Ivz]"},
        {"stopped", "`[st1apt]"},
        {"wanted", "`[w1an.t0Xd]"},
        {"judges", "`[J1H.J0Xz]"},
        {"younger", "`[y1HG.g0R]"},
        {"carelessly", "`[k1er.l0x.sl0i]"},
        {"unhappy", "`[0xn.h1A.p0i]"},
        {"reappear", "`[r2i.0x.p1ir]"},  // re- keeps a stress before an unstressed syllable
        {"rebuild", "`[r0i.b1Ild]"},     // and gives it up before a stressed one
        {"typing", "`[t1Y.p0IG]"},       // the y of the stem is its vowel, and its e comes back
        {"misunderstanding", "`[m2I.s2Hn.d0R.st1An.d0IG]"},
        {"fireman", "`[f1Yr.m0xn]"},
        {"England", "`[1IG.gl0xnd]"},
        {"preparedness", "`[pr0I.p1e.r0Xd.n0xs]"},  // -ed is a syllable before a suffix
        {"sampling", "`[s1Am.pl0IG]"},              // the -le loses its vowel before one
        {"settled", "`[s1E.F0xld]"},                // but not before a consonant
        {"threefold", "`[Tr1i.f2old]"},  // a compound: the second part keeps its vowel and a stress
        {"cutoff", "`[k1H.t2af]"},
        {"landowners", "`[l1An.d2o.n0Rz]"},
        {"scaffold", "`[sk1A.f0xld]"},      // no "scaf", which would end in ff
        {"recline", "`[r0I.kl1Yn]"},        // nor "rec", which would end in ck
        {"o'clock", "`[0x.kl1ak]"},         // nor "o'c"
        {"withhold", "`[w0IT.h1old]"},      // with- leaves the stress to its verb
        {"disbar", "`[d0Is.b1ar]"},         // and dis- is no first part: no "dis" + "bar"
        {"weedkiller", "`[w1id.k2I.l0R]"},  // the second part keeps its full vowel
        {"wallchart", "`[w1cl.C2art]"},
        {"compartment", "`[k0xm.p1art.m0xnt]"},
        {"dressmaking", "`[dr1E.sm2e.k0IG]"},
        {"outcry", "`[1Wt.kr2Y]"},  // the y of a final part keeps its full vowel
    });
}

// in-, im-, il- and ir- mean "not" before a word the lexicons know or an adjective whose ending shows
// it; elsewhere they belong to the root, and the whole word is left to the rules.
TEST_F(Morphology, CutsTheNegativePrefixOnlyBeforeAWordOrAnAdjective) {
    const std::pair<const char*, const char*> cases[] = {
        {"inaccurate", "in- accurate*"},  // a word of the lexicons
        {"incoherent", "in- coherent*"},
        {"inelastic", "in- elastic"},  // an adjective of the rules
        {"indistinct", "in- distinct"},
        {"irresponsible", "ir- responsible"},  // the spelling follows the stem's first letter
        {"immovable", "im- move* -able"},
        {"innumerable", "in- numerable"},
        {"noninflammable", "non- in- flammable"},  // after a prefix of the other kind
        {"impotent", "impotent"},                  // listed: the stress is on the prefix
        {"injury", "injury"},                      // a noun
        {"intuitively", "intuitive* -ly"},         // the adverb of a known word
        {"incomparable", "incomparable"},          // incom- is the whole word's
        {"indiana", "indiana"},                    // no name after it
        {"insider", "inside* -er"},                // a known word before a suffix, not in- + sider
        {"informed", "inform -ed"},
        {"inmates", "inmate* -s"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    // Its consonant is not said twice before the same one.
    expect_transcriptions({
        {"immovable", "`[0I.m1u.v0x.b0xl]"},
        {"innumerable", "`[0I.n1u.m0R.0x.b0xl]"},
        {"irresponsible", "`[2I.r0x.sp1an.s0x.b0xl]"},
    });
}

// de- and dis- before a consonant only before a word of their own, listed or known; un-, over- and re-
// before a short word.
TEST_F(Morphology, CutsDeAndDisBeforeAWordAndPrefixesBeforeAShortOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"deactivate", "de- activate"}, {"defrost", "de- frost"}, {"decoded", "de- code -ed"},
        {"deform", "deform"},  // known whole
        {"deadline", "dead line"},      {"deserve", "deserve"},   {"distrust", "dis- trust"},
        {"displease", "dis- please*"},  {"distant", "distant"},   {"disown", "dis- own"},
        {"untie", "un- tie"},           {"overdo", "over- do*"},  {"overly", "over* -ly"},
        {"biweekly", "bi- week -ly"},  // listed whole, though -ly was cut first
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"overdo", "`[2o.v0R.d1u]"},  // the root keeps the stress
        {"untie", "`[0xn.t1Y]"},
    });
}

// bi- and tri- before a listed stem keep their own phones (they once pointed at phones that had gone).
TEST_F(Morphology, SaysTheNumberPrefixesByTheirLastLetters) {
    expect_transcriptions({
        {"biannual", "`[b0Y.1An.y0u.0xl]"},
        {"trilingual", "`[tr0Y.l1IG.gw0xl]"},
        {"unisexual", "`[y0u.n0I.s1Ek.S0u.0xl]"},  // the s of "sex", not the z between two vowels
        {"dichloride", "`[d0Y.kl1c.r2Yd]"},
    });
}

// post- before a stem that is no compound's second part, and that begins as a word does; fore- before
// the past of a verb, which keeps the stress.
TEST_F(Morphology, CutsPostAndForeWhereTheStemShowsThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"foretold", "fore- told"},     {"foresaw", "fore- saw"},
        {"foreground", "fore ground"},  // a compound, though "ground" is a past too
        {"postmodern", "post- modern"}, {"postgraduate", "post- graduate*"},
        {"postal", "postal"},           {"posture", "posture"},
        {"postcards", "post card -s"},  // a compound
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"foretold", "`[f0cr.t1old]"},
        {"foreground", "`[f1cr.gr2Wnd]"},
    });
}

// post- before a vowel only where a word of the lexicons follows it; a- denies before an adjective of its
// list, with the vowel of its letter's name, and is no prefix before other stems.
TEST_F(Morphology, CutsPostBeforeAWordAndTheNegativeA) {
    const std::pair<const char*, const char*> cases[] = {
        {"postoperative", "post- operative*"},
        {"posterior", "posterior*"},
        {"postulate", "postulate*"},
        {"atypical", "a- typical"},
        {"amoral", "a- moral"},
        {"asymptomatic", "a- symptomatic"},
        {"apolitical", "a- political"},
        {"atomic", "atomic"},
        {"astronomical", "astronomical"},
        {"aground", "a- ground"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"postoperative", "`[p0o.st1a.p0R.0x.F0Iv]"},
        {"atypical", "`[0e.t1I.p0I.k0xl]"},
        {"asymptomatic", "`[2e.s2Imp.t0x.m1A.F0Ik]"},
        {"amoral", "`[0e.m1c.r0xl]"},
        {"aground", "`[0x.gr1Wnd]"},  // the a- of place stays weak
    });
}

// A noun made of super- or sub- and a noun is stressed on the prefix; an adjective or a verb keeps the
// stress of its root.
TEST_F(Morphology, StressesThePrefixOfANounCompound) {
    const std::pair<const char*, const char*> cases[] = {
        {"subsystems", "sub- system -s"},  // sub- is cut in the words listed only
        {"subset", "sub- set"},           {"subject", "subject*"}, {"subtle", "subtle"},
        {"subside", "subside"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"supermarket", "`[s1u.p0R.m2ar.k0xt]"},
        {"superstructure", "`[s1u.p0R.str2Hk.C0R]"},
        {"superstars", "`[s1u.p0R.st2arz]"},
        {"subsystems", "`[s1Hb.s2I.st0xmz]"},
        {"supernatural", "`[s2u.p0R.n1A.C0R.0xl]"},  // adjectives
        {"supersonic", "`[s2u.p0R.s1a.n0Ik]"},
        {"superconducting", "`[s2u.p0R.k0xn.d1Hk.t0IG]"},  // a verb's form
        {"postmodern", "`[p0ost.m1a.F0Rn]"},               // two syllables after post-
    });
}

// en- and em- before a syllable make a verb that keeps the root's stress, and the prefix is weak and
// lax; em- stands before a lip sound. A noun of a weak last syllable or in -ant, or the listed "entry", is
// whole.
TEST_F(Morphology, CutsEnAndEmBeforeTheSyllableOfAVerb) {
    const std::pair<const char*, const char*> cases[] = {
        {"enlist", "en- list"}, {"enriched", "en- rich -ed"}, {"embark", "em- bark"}, {"entry", "entry"},
        {"enter", "enter*"},    {"ember", "ember"},           {"emlist", "emlist"},  // the m only before b or
                                                                                     // p
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"enlist", "`[0En.l1Ist]"},
        {"enriched", "`[0En.r1ICt]"},
        {"encircled", "`[0En.s1R.k0xld]"},
        {"employ", "`[0Em.pl1O]"},
        {"enclose", "`[0En.kl1oz]"},  // the root is the verb's
        {"enclosed", "`[0En.kl1ozd]"},
    });
}

// co- is a syllable of its own, with a full o, before a vowel that makes no one sound with it; the oa
// and oi of a root stay one vowel.
TEST_F(Morphology, GivesCoItsOwnSyllableBeforeAVowel) {
    const std::pair<const char*, const char*> cases[] = {
        {"coercive", "co- ercive"},
        {"coeducation", "co- education"},
        {"coagulate", "co- agulate"},
        {"coinsurance", "co- insurance"},
        {"coinage", "coinage"},
        {"coastal", "coastal"},
        {"coats", "coat -s"},
        {"covariance", "co- variance*"},  // and before a known word of two syllables
        {"copious", "copious"},
        {"cover", "cover*"},
        {"comet", "comet"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"coercive", "`[k0o.1R.s0Iv]"},
        {"coagulation", "`[k0o.2A.gy0u.l1e.S0xn]"},
        {"coincidence", "`[k0o.1In.s0x.F0xns]"},
        {"coin", "`[k1On]"},
        {"coach", "`[k1oC]"},
        {"covariance", "`[k0o.v1E.r0i.0xns]"},
    });
}

// Mc and Mac of surnames: the root after them has the stress, and a k or c after them is one sound; so
// is the k of Mc with a g after it.
TEST_F(Morphology, CutsMcAndMacFromSurnames) {
    const std::pair<const char*, const char*> cases[] = {
        {"mccarthy", "mc- carthy"},   {"macmillan", "mac- millan"},
        {"MacKenzie", "mac- kenzie"},                        // its capital shows the parts
        {"mackenzie", "mackenzie"},                          // but not without it: mackerel
        {"macro", "macro"},           {"mcgill", "mcgill"},  // the g stays hard
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"McKay", "`[m0x.k1e]"},
        {"McCarthy", "`[m0x.k1ar.T0i]"},
        {"MacKenzie", "`[m0x.k1En.z0i]"},
        {"macmillan", "`[m0xk.m1I.l0xn]"},
        {"McGregor", "`[m0x.gr1E.g0R]"},
        {"McDonald", "`[m0xk.d1a.n0xld]"},
    });
}

// A homograph's root before a suffix takes the reading of that form.
TEST_F(Morphology, ReadsAHomographRootByItsSuffix) {
    expect_transcriptions({
        {"closed", "`[kl1ozd]"},
        {"closes", "`[kl1o.z0Xz]"},  // a verb or a plural, which the adjective has not
        {"closely", "`[kl1o.sl0i]"},
        {"using", "`[y1u.z0IG]"},
        {"user", "`[y1u.z0R]"},
        {"living", "`[l1I.v0IG]"},
        {"estimated", "`[1E.st0x.m2e.F0Xd]"},
        {"implemented", "`[1Im.pl0x.m2En.t0Xd]"},  // the -ment of a verb is full
        {"inclined", "`[0In.kl1Ynd]"},             // "an incline", but a verb before -ed
    });
}

struct HomographCase {
    const char* sentence;
    int word;  // counted from 0
    const char* transcription;
};

// Each homograph in a sentence that tells its reading, as far as its neighbours show it.
TEST_F(Morphology, HomographsFollowTheirContext) {
    constexpr HomographCase cases[] = {
        {"I like to read books.", 3, "`[r1id]"},
        {"I have read it.", 2, "`[r1Ed]"},
        {"She read the letter yesterday.", 1, "`[r1Ed]"},
        {"She will lead the team.", 2, "`[l1id]"},
        {"The pipe is made of lead.", 5, "`[l1Ed]"},
        {"A lead pipe.", 1, "`[l1Ed]"},
        {"Heavier than lead.", 2, "`[l1Ed]"},
        {"She took the lead.", 3, "`[l1id]"},
        {"The lead singer.", 1, "`[l1id]"},
        {"They live in Ohio.", 1, "`[l1Iv]"},
        {"We saw a live show.", 3, "`[l1Yv]"},
        {"Where do you live?", 3, "`[l1Iv]"},
        {"It is live.", 2, "`[l1Yv]"},
        {"Their lives changed.", 1, "`[l1Yvz]"},
        {"He lives here.", 1, "`[l1Ivz]"},
        {"Livestock.", 0, "`[l1Yv.st2ak]"},
        {"Wind the clock.", 0, "`[w1Ynd]"},
        {"The wind is cold.", 1, "`[w1Ind]"},
        {"Please close the door.", 1, "`[kl1oz]"},
        {"They are close friends.", 2, "`[kl1os]"},
        {"I use a pen.", 1, "`[y1uz]"},
        {"The use of force.", 1, "`[y1us]"},
        {"Wait a minute.", 2, "`[m1I.n0xt]"},
        {"Do not tear the page.", 2, "`[t1er]"},
        {"A tear ran down her cheek.", 1, "`[t1ir]"},
        {"He will bow to the queen.", 2, "`[b1W]"},
        {"She tied a bow in her hair.", 3, "`[b1o]"},
        {"We record the song.", 1, "`[r0I.k1crd]"},
        {"He broke the record.", 3, "`[r1E.k0Rd]"},
        {"They record it.", 1, "`[r0I.k1crd]"},          // after a pronoun
        {"It is on record.", 3, "`[r1E.k0Rd]"},          // after a preposition
        {"Recording the song.", 0, "`[r0I.k1cr.F0IG]"},  // a verb ending on the root
        {"I will present the award.", 2, "`[pr0I.z1Ent]"},
        {"The present was nice.", 1, "`[pr1E.z0xnt]"},
        {"They object to the plan.", 1, "`[0xb.J1Ekt]"},
        {"The object is red.", 1, "`[1ab.J0Ekt]"},
        {"Separate the eggs.", 0, "`[s1E.p0R.2et]"},
        {"They live in separate rooms.", 3, "`[s1E.pr0xt]"},
        {"The allied forces won.", 1, "`[1A.l2Yd]"},
        {"She allied herself with them.", 1, "`[0x.l1Yd]"},
        {"A leaden sky.", 1, "`[l1E.d0N]"},
        {"They relive it.", 1, "`[r0i.l1Iv]"},         // a prefix makes the verb
        {"We went to Nice in August.", 3, "`[n1is]"},  // a capital inside the sentence
        {"A nice day.", 1, "`[n1Ys]"},
        {"Nice work.", 0, "`[n1Ys]"},  // but not one that opens it
        {"The Polish man.", 1, "`[p1o.l0IS]"},
        {"Polish the shoes.", 0, "`[p1a.l0IS]"},
        {"A polished floor.", 1, "`[p1a.l0ISt]"},  // an adjective, but not of Poland
        {"He lives in Reading.", 3, "`[r1E.F0IG]"},
        {"Reading is fun.", 0, "`[r1i.F0IG]"},  // the capital of the sentence's start
        {"She flew to Mobile.", 3, "`[m1o.b2il]"},
        {"Mobile phones are cheap.", 0, "`[m1o.b0xl]"},
        {"The train to NICE leaves at noon.", 3, "`[n1is]"},  // a town in capitals among small letters
        {"HAVE A NICE DAY", 2, "`[n1Ys]"},                    // but not among other capitals
        {"FURTHER READING", 1, "`[r1i.F0IG]"},
        {"The change was minute.", 3, "`[m2Y.n1ut]"},
        {"It took a minute.", 3, "`[m1I.n0xt]"},
        {"Back in a minute.", 3, "`[m1I.n0xt]"},
        {"Five minutes.", 1, "`[m1I.n0xts]"},
        {"Not until.", 1, "`[2Hn.t1Il]"},  // stressed, the first vowel stays full
        {"Wait until noon.", 1, "`[0xn.t1Il]"},
        {"The streets were full of refuse.", 5, "`[r1E.fy0us]"},
        {"They refuse the new offer.", 1, "`[r0I.fy1uz]"},
        {"Refuse it.", 0, "`[r0I.fy1uz]"},
        {"Refuse collection is on Monday.", 0, "`[r1E.fy0us]"},     // a listed compound, even first
        {"The refuse of the city was burned.", 1, "`[r1E.fy0us]"},  // the noun, though "of" follows
        {"I refuse to go.", 1, "`[r0I.fy1uz]"},
        {"We close at noon.", 1, "`[kl1oz]"},          // the verb, unless the adjective's neighbours show
        {"They bewitch us.", 1, "`[b0I.w1IC]"},        // be- before a rest of its list
        {"Socrates spoke.", 0, "`[s1a.kr0x.t2iz]"},    // a Greek -es, no plural
        {"They live in Concord.", 3, "`[k1aG.k0Rd]"},  // a town by its capital inside the sentence
        {"They live in concord.", 3, "`[k1an.k2crd]"},
        {"They flew to Lima.", 3, "`[l1i.m0x]"},
        {"Lima beans.", 0, "`[l1Y.m0x]"},
        {"They hold the lead in the race.", 3, "`[l1id]"},
        {"The converter failed.", 1, "`[k0xn.v1R.F0R]"},  // the verb's stress under -er
        {"It drew to a close.", 4, "`[kl1oz]"},           // the end, not the adjective after "a"
        {"They came close.", 2, "`[kl1os]"},
        {"Close down the shop.", 0, "`[kl1oz]"},
        {"A commanding lead.", 2, "`[l1id]"},
        {"The lead singer's voice.", 1, "`[l1id]"},  // the list's word under its clitic
        {"Lead on.", 0, "`[l1id]"},
        {"We ate sea bass.", 3, "`[b1As]"},
        {"A bassist.", 1, "`[b1e.s0Ist]"},
        {"Bow down.", 0, "`[b1W]"},
        {"Yesterday we read.", 2, "`[r1Ed]"},
        {"The does and bucks ran.", 1, "`[d1oz]"},
        {"He does his work.", 1, "`[d1Hz]"},
        {"The content of the book.", 1, "`[k1an.t0Ent]"},
        {"I am content with it.", 2, "`[k0xn.t1Ent]"},
        {"The invalid was in bed.", 1, "`[1In.v0x.l0Id]"},
        {"The ticket is invalid.", 3, "`[0In.v1A.l0Id]"},
        {"An invalid ticket.", 1, "`[0In.v1A.l0Id]"},
        {"The sow and her piglets.", 1, "`[s1W]"},
        {"They sow wheat.", 1, "`[s1o]"},
        {"People used to walk.", 1, "`[y1ust]"},  // the habit of the past
        {"She got used to it.", 2, "`[y1ust]"},
        {"He was used to the cold.", 2, "`[y1ust]"},
        {"It was used to cut bread.", 2, "`[y1uzd]"},  // the passive of the verb
        {"It is widely used.", 3, "`[y1uzd]"},
        {"An august body.", 1, "`[0c.g1Hst]"},
        // The root keeps the reading its ending asks for, whatever the class of the whole word:
        // "recorder" is a noun of the verb "record".
        {"The recorder broke.", 1, "`[r0I.k1cr.F0R]"},
        {"They heard a recording.", 3, "`[r0I.k1cr.F0IG]"},
        {"Ask the producer.", 2, "`[pr0x.d1u.s0R]"},
        {"The presenters left.", 1, "`[pr0I.z1En.t0Rz]"},
        {"The projector hums.", 1, "`[pr0x.J1Ek.t0R]"},
        {"The sergeant was an objector.", 4, "`[0xb.J1Ek.t0R]"},
        {"They rerecord it.", 1, "`[r2i.r0I.k1crd]"},
        {"The refusals came.", 1, "`[r0I.fy1u.z0xlz]"},
        {"Go to the presentation.", 3, "`[pr2E.z0xn.t1e.S0xn]"},  // -ation follows the noun
        {"It was a record.", 3, "`[r1E.k0Rd]"},
    };
    for (const HomographCase& c : cases) {
        const std::string all = transcription_of(c.sentence);
        std::size_t start = 0;
        for (int k = 0; k < c.word && start != std::string::npos; ++k) start = all.find(' ', start + 1);
        ASSERT_NE(start, std::string::npos) << c.sentence;
        if (c.word > 0) ++start;
        EXPECT_EQ(all.substr(start, all.find(' ', start) - start), c.transcription) << c.sentence;
    }
}

struct ClassCase {
    const char* sentence;
    int word;  // counted from 0
    Category category;
};

// The reading that a homograph takes gives the word its class, for the words that follow it.
TEST_F(Morphology, ClassesAHomographByItsReading) {
    using enum Category;
    constexpr ClassCase cases[] = {
        {"Separate the eggs.", 0, verb},    {"They live in separate rooms.", 3, adj},
        {"The change was minute.", 3, adj}, {"Wait a minute.", 2, noun},
        {"She took a bow.", 3, noun},       {"He will bow to the queen.", 2, verb},
        {"It is made of lead.", 4, noun},   {"They lead the way.", 1, verb},
        {"Their lives changed.", 1, noun},  {"He lives here.", 1, verb},
        {"A live show.", 1, adj},
    };
    for (const ClassCase& c : cases) {
        Category got = undef;
        speak(c.sentence, Milestone::spoken, [&] {
            Word w = word.after(input_ptr);
            for (int k = 0; k < c.word; ++k) w = w.next();
            got = w->category;
        });
        EXPECT_EQ(got, c.category) << c.sentence;
    }
}

struct VerdictCase {
    const char* sentence;
    int word;  // counted from 0
    lexicon::ContextReading reading;
};

// The verb test says where the neighbours want the verb, and else where they want the adjective.
TEST_F(Morphology, WeighsAHomographsVerbAgainstItsAdjective) {
    using enum lexicon::ContextReading;
    constexpr VerdictCase cases[] = {
        {"They record it.", 1, verb},     // after a pronoun
        {"It seems very live.", 3, adj},  // after an adverb of degree
        {"Yes.", 0, none},
    };
    for (const VerdictCase& c : cases) {
        lexicon::ContextReading got = noun;
        speak(c.sentence, Milestone::spoken, [&] {
            Word w = word.after(input_ptr);
            for (int k = 0; k < c.word; ++k) w = w.next();
            lexicon::verdict.context_reading = noun;
            lexicon::verb_context_test(w);
            got = lexicon::verdict.context_reading;
        });
        EXPECT_EQ(got, c.reading) << c.sentence;
    }
}

struct RootContextCase {
    const char* sentence;
    int word;        // counted from 0
    int root_start;  // letters of the word before the root
    int root_length;
    lexicon::ContextReading reading;
};

// The reading that the root's own letters and the words around it ask of a homograph's root.
TEST_F(Morphology, TellsARootsReadingByItsLettersAndNeighbours) {
    using enum lexicon::ContextReading;
    constexpr RootContextCase cases[] = {
        {"It is omnipresent.", 2, 4, 7, noun},  // the adjective's stress, as "a present"
        {"A recorder.", 1, 0, 6, verb},         // a verb ending
        {"An objection.", 1, 0, 6, verb},
        {"Closer.", 0, 0, 5, noun},          // the comparative, not one who closes
        {"A presentation.", 1, 0, 7, noun},  // -ation
        {"Objectless.", 0, 0, 6, noun},      // -less follows nouns
        {"Objective.", 0, 0, 6, verb},
        {"They rerecord.", 1, 2, 6, verb},        // a verb prefix
        {"It is on record.", 3, 0, 6, noun},      // after a preposition
        {"We record it.", 1, 0, 6, verb},         // after a pronoun
        {"The record shows it.", 1, 0, 6, noun},  // the subject of the verb after it
    };
    for (const RootContextCase& c : cases) {
        lexicon::ContextReading got = adj;  // never left by these rules
        speak(c.sentence, Milestone::spoken, [&] {
            Word w = word.after(input_ptr);
            for (int k = 0; k < c.word; ++k) w = w.next();
            Mark left = w.left();
            for (int k = 0; k < c.root_start; ++k) left = inp.after(left).right();
            Mark right = left;
            for (int k = 0; k < c.root_length; ++k) right = inp.after(right).right();
            lexicon::verdict.context_reading = adj;
            lexicon::root_entry_common(w, left, right);
            got = lexicon::verdict.context_reading;
        });
        EXPECT_EQ(got, c.reading) << c.sentence;
    }
}

// A root that the lexicons hold with its prefix is read whole under its endings, with its own stress,
// not as the prefix and a shorter root; before -ing the prefix keeps the stress it draws.
TEST_F(Morphology, ReadsAPrefixedRootWholeUnderItsEnding) {
    const std::pair<const char*, const char*> cases[] = {
        {"undermined", "undermine* -ed"},       {"undermines", "undermine* -s"},
        {"interfaces", "interface* -s"},        {"reconstructs", "reconstruct* -s"},
        {"disadvantaged", "disadvantage* -ed"}, {"undermining", "under- mine* -ing"},
        {"rebuilds", "re- build* -s"},  // no root "rebuild": the prefix stays
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"undermined", "`[2Hn.d0R.m1Ynd]"},
        {"interfaces", "`[1In.t0R.f2e.s0Xz]"},
        {"reconstructs", "`[r2i.k0xn.str1Hkts]"},
        {"undermining", "`[1Hn.d0R.m2Y.n0IG]"},
    });
}

// A root of one syllable after a prefix gets back the e that its ending took, as a root alone does;
// not where the letters after the prefix begin no word, or end weak.
TEST_F(Morphology, RestoresTheSilentEOfARootAfterAPrefix) {
    const std::pair<const char*, const char*> cases[] = {
        {"revoked", "revoke -ed"},     {"inhaled", "inhale -ed"},  {"exhaled", "exhale -ed"},
        {"upgrading", "upgrade -ing"}, {"reckoned", "reckon -ed"}, {"rendered", "render -ed"},
        {"prospered", "prosper -ed"},  {"exited", "exit* -ed"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({
        {"revoked", "`[r0I.v1okt]"},
        {"exhaled", "`[0Ig.z1eld]"},
    });
}

// re- before a homograph's root, and the -er of the one who does it after, make the root the verb's,
// whatever the neighbours say: the z of "close", the stress of "export" the verb.
TEST_F(Morphology, ReadsAHomographAsItsVerbAfterReOrBeforeEr) {
    EXPECT_EQ(morphs_of("reclose"), "re- close*");
    expect_transcriptions({
        {"reclose", "`[r0i.kl1oz]"},
        {"They reclose it.", "`[D1e] `[r0i.kl1oz] `[1It]"},
        {"recloses", "`[r0i.kl1o.z0Xz]"},
        {"The exporters.", "`[D0i] `[0Ik.sp1cr.F0Rz]"},
        {"An importer.", "`[0xn] `[0Im.p1cr.F0R]"},
        {"The contracts.", "`[D0x] `[k1an.tr0Akts]"},  // no -er: the noun's stress
    });
}

// for- is cut only from the verbs listed, and unstressed: not from "forest" or "format".
TEST_F(Morphology, CutsForOnlyFromTheVerbsListed) {
    const std::pair<const char*, const char*> cases[] = {
        {"forgiven", "for- given"},
        {"forgiving", "for- give* -ing"},
        {"forest", "forest"},
        {"format", "format"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
    expect_transcriptions({{"forgiven", "`[f0R.g1I.v0xn]"}});
}

}  // namespace
}  // namespace tavorin::tests
