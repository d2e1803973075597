// Words cut into their prefixes, roots and suffixes, and each morph pronounced.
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
        {"roses", "rose -s"},          // the e belongs to the stem
        {"cities", "city -s"},         // ie back to y
        {"movies", "movie -s"},        // but not here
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
        {"fireman", "fire -man"},
        {"highland", "high -land"},
        {"homeland", "home land"},  // a compound: land keeps its vowel
        {"actress", "actr -ess"},
        {"princess", "princess"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(morphs_of(text), expected) << text;
}

TEST_F(Morphology, LeavesWordsWithoutAffixesWhole) {
    for (const char* text : {"water", "forest", "family", "reason", "under", "uncle", "need", "species",
                             "glass", "virus", "sing", "James"})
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
        {"rewrite", "`[r0i.r1Yt]"},      // and gives it up before a stressed one
        {"misunderstanding", "`[m2I.s2Hn.d0R.st1An.d0IG]"},
        {"fireman", "`[f1Yr.m0xn]"},
        {"England", "`[1IG.gl0xnd]"},
    });
}

// A homograph's root before a suffix takes the reading of that form.
TEST_F(Morphology, ReadsAHomographRootByItsSuffix) {
    expect_transcriptions({
        {"closed", "`[kl1ozd]"},
        {"closely", "`[kl1o.sl0i]"},
        {"using", "`[y1u.z0IG]"},
        {"user", "`[y1u.z0R]"},
        {"living", "`[l1I.v0IG]"},
        {"estimated", "`[1E.st0x.m2e.F0Xd]"},
    });
}

}  // namespace
}  // namespace tavorin::tests
