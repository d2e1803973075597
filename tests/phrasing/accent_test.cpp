// Where a phrase puts its stresses and its nucleus, read from the chart: a capital marks a stressed word,
// capitals the nucleus.
#include "tests/phrasing/chart_reading.h"

namespace tavorin::tests {
class AccentsOf : public ChartReading {
public:
    std::string accents(const std::string& text) { return accents_of(text); }

    // Each stressed word with its level, and the nucleus with its accent value: "saw:1 cat:2:h".
    std::string levels_of(const std::string& text) {
        std::string words;
        speak("`oau0 " + text, Milestone::normalised, [&] {
            for (const Word w : word.between(input_ptr, chart_end_ptr)) {
                if (w.stress() < 1) continue;
                words += (words.empty() ? "" : " ") + w.text() + ":" + std::to_string(w.stress());
                if (w.stress() >= 2) words += ":" + runtime::value_text(&*w, word, FieldOf<AccValu>::index);
            }
        });
        call(&Operations::speak_all, "`oau1");
        return words;
    }
};

TEST_F(AccentsOf, CompoundsStressTheirFirstNoun) {
    const std::pair<const char*, const char*> cases[] = {
        {"She drove the fire trucks.", "she Drove the FIRE trucks."},
        {"He paid with two credit cards.", "he Paid with Two CREDIT cards."},
        {"We waited at the bus stop.", "we Waited at the BUS stop."},
        {"She drove a red truck.", "she Drove a Red TRUCK."},
        {"The bus driver waved.", "the Bus driver WAVED."},
        {"She climbed the apple tree.", "she Climbed the APPLE tree."},
        // a dish named for what it is made of stresses the dish
        {"She ate an apple pie.", "she Ate an Apple PIE."},
        // "capital" before a kind, and a noun that names what the next one is for
        {"He wrote a capital letter.", "he Wrote a CAPITAL letter."},
        {"We need a water bottle.", "we Need a WATER bottle."},
        {"Time flies.", "Time FLIES."},
        // first members that the lists of the second member leave out
        {"We took a charter bus.", "we Took a CHARTER bus."},
        {"She sat under a shade tree.", "she Sat under a SHADE tree."},
        {"He sent a post card.", "he Sent a POST card."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(accents(text), expected) << text;
}

TEST_F(AccentsOf, ThereIsWeakWhenItSaysThatSomethingIs) {
    const std::pair<const char*, const char*> cases[] = {
        {"There is a cat in the garden.", "there is a Cat in the GARDEN."},
        {"In the garden there is a cat.", "in the Garden there is a CAT."},
        {"There are many.", "there ARE many."},
        {"Here is some.", "HERE is some."},
        {"Over there.", "over THERE."},
        {"It is there.", "it is THERE."},
        {"Not there.", "not THERE."},
        {"She came here.", "she came HERE."},
        {"They came here for the money.", "they Came Here for the MONEY."},
        {"Is anybody in there?", "is anybody IN there?"},
        {"Leave it there.", "LEAVE it there."},
        {"That man there is mine.", "that man There is MINE."},
        {"Something will be there.", "SOMETHING will be there."},
        // a place that no pattern decides is stressed, but not the there of a question
        {"I have been there and seen it.", "i have been There and SEEN it."},
        {"And there it remained.", "and There it REMAINED."},
        {"Is there a cat?", "is there a CAT?"},
        {"What joy there is in living.", "what Joy there is in LIVING."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(accents(text), expected) << text;
}

TEST_F(AccentsOf, QuantifiersFollowTheirClause) {
    const std::pair<const char*, const char*> cases[] = {
        {"Some of them left.", "Some of them LEFT."},
        {"I have some.", "i HAVE some."},
        {"And 45 more.", "and Forty Five MORE."},
        {"That was all.", "that was ALL."},
        {"There is not much else.", "there is not Much ELSE."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(accents(text), expected) << text;
}

TEST_F(AccentsOf, FormsOfDoDependOnTheirClause) {
    const std::pair<const char*, const char*> cases[] = {
        {"Yes, I do.", "YES, i DO."},
        {"I know what you did.", "i Know what you DID."},
        {"Nor do I.", "nor do I."},
        {"Do well.", "do WELL."},
        {"In so doing, he won.", "in so DOING, he WON."},
        {"I had it done.", "i Had it DONE."},
        {"It was all done.", "it was All DONE."},
        {"It was so well done that we clapped.", "it was so Well Done that we CLAPPED."},
        {"So rarely did he speak.", "so Rarely did he SPEAK."},
        {"The children do love it.", "the Children DO love it."},
        {"The men do care about it.", "the Men Do CARE about it."},
        {"Did you?", "DID you?"},
        {"Did it?", "DID it?"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(accents(text), expected) << text;
}

TEST_F(AccentsOf, FunctionWordsTakeTheStressAtTheEndOfAClause) {
    const std::pair<const char*, const char*> cases[] = {
        // auxiliaries whose verb is left unsaid
        {"Yes, I can.", "YES, i CAN."},
        {"I know where he is.", "i Know where he IS."},
        {"Why should he be?", "Why SHOULD he bewh?"},
        {"As soon as you can.", "as Soon as you CAN."},
        {"There it is.", "there it IS."},
        {"The question is how old he is.", "the Question is how OLD he is."},
        // negatives after their subject
        {"I can't.", "i CAN'T."},
        {"And you won't.", "and you WON'T."},
        // objects and demonstratives
        {"Get over it.", "get OVER it."},
        {"What about it?", "what ABOUT itwh?"},
        {"It is up to you.", "it is up to YOU."},
        {"Leave it to me.", "Leave it to ME."},
        {"I did it for her.", "i Did it for HER."},
        {"So be it.", "so BE it."},
        {"Nor can he.", "nor can HE."},
        {"Listen to this.", "Listen to THIS."},
        {"What is this?", "what is THISwh?"},
        // just, a pronoun by its neighbours, and the wh word after a preposition
        {"It was just too much.", "it was just TOO much."},
        {"It is not just you.", "it is not JUST you."},
        {"I am just looking.", "i am Just LOOKING."},
        {"Unlike you, he stayed.", "Unlike YOU, he STAYED."},
        {"To whom did you speak?", "to Whom did you SPEAKwh?"},
        {"What for?", "WHAT forwh?"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(accents(text), expected) << text;
}

// The nucleus takes the tone of its phrase.
TEST_F(AccentsOf, TheNucleusCarriesThePhraseTone) {
    EXPECT_EQ(levels_of("I saw the cat."), "saw:1 cat:2:h");
    EXPECT_EQ(levels_of("Did you see it?"), "see:2:l");
    EXPECT_EQ(levels_of("Yes, I can."), "yes:2:h can:2:h");
    // An emphasised word takes the stress of the words before it and after it.
    EXPECT_EQ(levels_of("I saw the `3 red door."), "red:3:h");
    EXPECT_EQ(levels_of("We all said `4 no."), "no:4:lhs");
}

// "have" is weak before the participle that it leans on, and full before a plain adjective.
TEST_F(AccentsOf, HaveIsWeakBeforeItsParticiple) {
    const std::pair<const char*, const char*> cases[] = {
        {"I have seen it.", "`[h0xv]"},
        {"I have done it.", "`[h0xv]"},
        {"They have not.", "`[h0xv]"},
        {"I have tired legs.", "`[h1Av]"},
    };
    for (const auto& [text, have] : cases)
        EXPECT_THAT(transcription_of(text), testing::HasSubstr(have)) << text;
}

}  // namespace tavorin::tests
