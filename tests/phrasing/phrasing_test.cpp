#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <tuple>

#include "tests/phrasing/chart_reading.h"

namespace tavorin::tests {
namespace {

using WordClasses = ChartReading;
using Accents = ChartReading;
using Phrases = ChartReading;

TEST_F(WordClasses, FollowTheNeighbours) {
    const std::pair<const char*, const char*> cases[] = {
        {"The record was broken.", "the/det record/noun was/aux broken/verb."},
        {"I want to record it.", "i/pro want/verb to/prep record/verb it/pro."},
        {"Let's record it.", "let's/verb record/verb it/pro."},
        {"Please present yourself.", "please/interj present/verb yourself/pro."},
        {"We need to face the facts.", "we/pro need/verb to/prep face/verb the/det facts/noun."},
        {"They came face to face.", "they/pro came/verb face/noun to/prep face/noun."},
        {"Thanks to record sales, we won.", "thanks/interj to/prep record/noun sales/noun, we/pro won/verb."},
        {"They are due to increase.", "they/pro are/aux due/adj to/prep increase/verb."},
        {"The can is empty.", "the/det can/noun is/aux empty/adj."},
        {"Can you swim?", "can/aux you/pro swim/verb?"},
        {"Can I open the can?", "can/aux i/pro open/verb the/det can/noun?"},
        {"That book is mine.", "that/dem book/noun is/aux mine/pro."},
        {"I like that.", "i/pro like/verb that/dem."},
        {"I know that he came.", "i/pro know/verb that/comp he/pro came/verb."},
        {"The man that came is here.", "the/det man/noun that/comp came/verb is/aux here/there."},
        {"Pick it up.", "pick/verb it/pro up/prep."},
        {"A human being.", "a/det human/adj being/noun."},
        {"The people love me.", "the/det people/noun love/verb me/pro."},
        {"That accounts for it.", "that/dem accounts/verb for/prep it/pro."},
        {"After a moment's thought.", "after/prep a/det moment's/noun thought/noun."},
        // the closed set that the neighbours decide
        {"It costs five dollars a pound.", "it/pro costs/verb five/noun_adj dollars/noun a/prep pound/noun."},
        {"They do not know.", "they/pro do/aux not/not know/verb."},
        {"Put it in the trash can.", "put/verb it/pro in/prep the/det trash/noun can/noun."},
        {"We met in May.", "we/pro met/verb in/prep may/noun."},
        {"You may go.", "you/pro may/aux go/verb."},
        {"He pushed with all his might.", "he/pro pushed/verb with/prep all/quant his/det might/noun."},
        {"It might go.", "it/pro might/aux go/verb."},
        {"It is a gold mine.", "it/pro is/aux a/det gold/noun mine/noun."},
        {"Is this mine?", "is/aux this/dem mine/pro?"},
        {"A car is a must.", "a/det car/noun is/aux a/det must/noun."},
        {"No one came.", "no/quant one/pro2 came/verb."},
        {"No one knows.", "no/quant one/pro2 knows/verb."},
        {"Everyone wants it.", "everyone/pro2 wants/verb it/pro."},
        {"Once you know, call.", "once/adv you/pro know/verb, call/verb."},
        {"For once he was right.", "for/prep once/noun he/pro was/aux right/adj."},
        {"Wait till dawn.", "wait/verb till/prep dawn/noun."},
        {"Wait till we meet.", "wait/verb till/conj we/pro meet/verb."},
        {"It rained until they were home.", "it/pro rained/verb until/conj they/pro were/aux home/adv."},
        {"It rained until noon.", "it/pro rained/verb until/prep noon/noun."},
        {"He worked from morning till night.",
         "he/pro worked/verb from/prep morning/noun till/prep night/noun."},
        {"He did not know what joy was.", "he/pro did/aux not/not know/verb what/wh joy/noun was/aux."},
        {"They saw ripples in waves.", "they/pro saw/verb ripples/noun in/prep waves/noun."},
        {"The cows and horses ran.", "the/det cows/noun and/conj horses/noun ran/verb."},
        {"Wait a while.", "wait/verb a/det while/noun."},
        {"While we wait, read.", "while/conj we/pro wait/verb, read/verb."},
        {"It is her will.", "it/pro is/aux her/det will/noun."},
        {"It will go.", "it/pro will/aux go/verb."},
        {"I told Will.", "i/pro told/verb will/noun."},
        {"Then Will came.", "then/adv will/noun came/verb."},
        {"You may first ask.", "you/pro may/aux first/adj ask/verb."},
        {"It rose higher and higher.", "it/pro rose/verb higher/adv and/conj higher/adv."},
        {"This mine is deep.", "this/dem mine/noun is/aux deep/adj."},
        {"It is hard to sell.", "it/pro is/aux hard/adj to/prep sell/verb."},
        {"Need I say more?", "need/verb i/pro say/verb more/quant?"},
        {"You don't need to.", "you/pro don't/aux need/verb to/prep."},
        {"They all record songs.", "they/pro all/quant record/verb songs/noun."},
        {"We both object to it.", "we/pro both/quant object/verb to/prep it/pro."},
        {"The men each record a song.", "the/det men/noun each/quant record/verb a/det song/noun."},
        {"He gave the children all toys.", "he/pro gave/verb the/det children/noun all/quant toys/noun."},
        // pronouns and possessives
        {"I saw her many friends.", "i/pro saw/verb her/det many/quant friends/noun."},
        {"I gave her a book.", "i/pro gave/verb her/pro a/det book/noun."},
        {"It is his.", "it/pro is/aux his/pro."},
        {"There is a but.", "there/there is/aux a/det but/noun."},
        {"You'd better go.", "you'd/pro better/adj go/verb."},
        // a determiner before the word, or before the adjectives in front of it; a superlative before its
        // noun
        {"The very old record was lost.", "the/det very/adv old/adj record/noun was/aux lost/verb."},
        {"It is the nicest place I have been to.",
         "it/pro is/aux the/det nicest/adj place/noun i/pro have/aux been/aux to/prep."},
        // a form in -ing that names a thing, a participle said twice, a noun that goes without its article
        {"The drawing was lovely.", "the/det drawing/noun was/aux lovely/adj."},
        {"It burned and burned.", "it/pro burned/verb and/conj burned/verb."},
        {"We went to school.", "we/pro went/verb to/prep school/noun."},
        // words of no list, by their endings
        {"A cantankerous gesticulation.", "a/det cantankerous/adj gesticulation/noun."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(classes_of(text), expected) << text;
}

// A word whose class its subject, its "to" or its clause decides, with what the listener hears of it.
TEST_F(WordClasses, ReadAWordByItsSubjectAndItsTo) {
    struct Case {
        const char* text;
        const char* word_and_class;  // as classes_of writes it
        const char* heard;           // the word's transcription, or "" where its class says enough
    };
    const Case cases[] = {
        // a verb that agrees with the noun subject before it
        {"The researchers record data every day.", "record/verb", "`[r0I.k1crd]"},
        {"The students object strongly to the new rules.", "object/verb", "`[0xb.J1Ekt]"},
        {"Our teachers conduct experiments in the lab.", "conduct/verb", "`[k0xn.d1Hkt]"},
        {"Managers permit workers to leave early.", "permit/verb", "`[p0R.m1It]"},
        {"Farmers produce most of the food.", "produce/verb", "`[pr0x.d1us]"},
        {"The rebels rebel against the government.", "rebel/verb", "`[r0I.b1El]"},
        {"Our neighbours protest every decision.", "protest/verb", "`[pr0x.t1Est]"},
        {"The results conflict with the theory.", "conflict/verb", "`[k0xn.fl1Ikt]"},
        {"My dog barks at night.", "barks/verb", ""},
        {"Things change.", "change/verb", ""},
        {"Kids like candy.", "like/verb", ""},
        {"They strongly object.", "object/verb", "`[0xb.J1Ekt]"},
        {"The workers often record it.", "record/verb", "`[r0I.k1crd]"},
        {"We helped conduct the survey.", "conduct/verb", "`[k0xn.d1Hkt]"},
        {"He is very present.", "present/adj", "`[pr1E.z0xnt]"},
        {"The students like the teacher.", "like/verb", ""},
        // verbs that are nouns as often
        {"I will study tonight.", "study/verb", ""},
        {"They train hard.", "train/verb", ""},
        {"We book a room.", "book/verb", ""},
        {"Then tape it up.", "tape/verb", ""},  // a particle's verb, though no list names it
        // adverbs inside a verb phrase, and before "ago"
        {"They had oft seen it.", "oft/adv", ""},
        {"They have long known it.", "long/adv", ""},
        {"It was long ago.", "long/adv", ""},
        {"It was much admired.", "admired/verb", ""},
        {"He has an AM radio.", "am/noun", ""},  // the band, in capitals
        {"I am here.", "am/aux", ""},
        // and where the noun stays: a compound, a determiner, a later verb of the clause
        {"The sales record was broken.", "record/noun", "`[r1E.k0Rd]"},
        {"He broke the sales record.", "record/noun", "`[r1E.k0Rd]"},
        {"The record shows the result.", "record/noun", "`[r1E.k0Rd]"},
        {"The record shows the result.", "shows/verb", ""},
        {"The bus stop is here.", "stop/noun", ""},
        {"Heavy rain fell.", "rain/noun", ""},
        {"Cities like Paris are big.", "like/prep", ""},
        {"A man like him.", "like/prep", ""},
        // "to" before a noun phrase, or after a word that takes "to" with a noun, is a preposition
        {"Sales rose to record levels.", "record/noun", "`[r1E.k0Rd]"},
        {"Prices fell to record lows.", "record/noun", "`[r1E.k0Rd]"},
        {"They objected to conduct like that.", "conduct/noun", "`[k1an.d0Hkt]"},
        {"He reacted to protest.", "protest/noun", "`[pr1o.F0Est]"},
        {"I want to record it.", "record/verb", "`[r0I.k1crd]"},
        {"They are due to increase.", "increase/verb", ""},
        {"They came face to face.", "face/noun to/prep face/noun", ""},
        // "that" of a clause is weak, the one that points is not; "THE" among small letters is stressed
        {"The food that we eat is good.", "that/comp", "`[D0xt]"},
        {"I know that he came.", "that/comp", "`[D0xt]"},
        {"That book is mine.", "that/dem", "`[D1At]"},
        {"The sky that morning was clear.", "that/dem", "`[D1At]"},
        {"He used it to make brass objects.", "objects/noun", "`[1ab.J0Ekts]"},
        {"It is THE place to eat.", "the/det", "`[D1i]"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(classes_of(c.text), testing::HasSubstr(c.word_and_class)) << c.text;
        if (*c.heard) {
            EXPECT_THAT(transcription_of(c.text), testing::HasSubstr(c.heard)) << c.text;
        }
    }
    EXPECT_EQ(accents_of("It is THE place to eat."), "it is The Place to EAT.");
}

TEST_F(WordClasses, ReadClitics) {
    struct Case {
        const char* text;
        Category category;
        Subcat subcat;
        Contrac contrac;
    };
    const Case cases[] = {
        {"We'll go.", Category::pro, Subcat::modal, Contrac::auxil},
        {"They've gone.", Category::pro, Subcat::hav, Contrac::auxil},
        {"You're late.", Category::pro, Subcat::be, Contrac::auxil},
        {"I'd seen it.", Category::pro, Subcat::hav, Contrac::auxil},
        {"I'd go.", Category::pro, Subcat::modal, Contrac::auxil},
        {"I'd never seen it.", Category::pro, Subcat::hav, Contrac::auxil},
        {"You'd better go.", Category::pro, Subcat::hav, Contrac::auxil},
        {"Where'd you go?", Category::wh, Subcat::does, Contrac::auxil},
        {"It's late.", Category::pro, Subcat::be, Contrac::auxil},
        {"John's car.", Category::noun, Subcat::poss, Contrac::auxil},
        {"I don't.", Category::aux, Subcat::does, Contrac::negat},
        {"We can't.", Category::aux, Subcat::modal, Contrac::negat},
    };
    for (const Case& c : cases) {
        speak("`oau0 " + std::string(c.text), Milestone::normalised, [&] {
            Word w;
            for (const Word v : word.between(input_ptr, chart_end_ptr))
                if (v.text().find('\'') != std::string::npos) w = v;
            EXPECT_TRUE(w.is(c.category) && w.is(c.subcat) && w.is(c.contrac))
                << c.text << " " << runtime::value_text(&*w, word, FieldOf<Subcat>::index);
        });
    }
}

TEST_F(WordClasses, CountNouns) {
    std::string numbers;
    speak("`oau0 The cats saw the glass, the boxes, the children, the abdomen and the bus.",
          Milestone::normalised, [&] {
              for (const Word v : word.between(input_ptr, chart_end_ptr))
                  if (v.is(Category::noun))
                      numbers +=
                          v.text() + "/" + runtime::value_text(&*v, word, FieldOf<Number>::index) + " ";
          });
    EXPECT_EQ(numbers, "cats/pl glass/sg boxes/pl children/pl abdomen/sg bus/sg ");
}

// A homograph takes the number of the reading that its context chooses: the adjective "minute" counts
// nothing.
// A plural that no rule classes counts nothing either.
TEST_F(WordClasses, TakeTheNumberOfAHomographsReading) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"It was a minute amount.", "minute", "minute/nonapp"},
        {"Wait a minute.", "minute", "minute/sg"},
        {"Permits are required for all vehicles.", "permits", "permits/nonapp"},
    };
    for (const auto& [text, spelling, expected] : cases) {
        std::string numbers;
        speak("`oau0 " + std::string(text), Milestone::normalised, [&] {
            for (const Word v : word.between(input_ptr, chart_end_ptr))
                if (v.spelled(spelling))
                    numbers = v.text() + "/" + runtime::value_text(&*v, word, FieldOf<Number>::index);
        });
        EXPECT_EQ(numbers, expected) << text;
    }
}

TEST_F(WordClasses, TellASubjectFromAnObject) {
    struct Case {
        const char* text;
        const char* word;
        Subcat subcat;
    };
    const Case cases[] = {
        {"You know it.", "you", Subcat::subj},          {"I know what you want.", "you", Subcat::subj},
        {"Before it is late, go.", "it", Subcat::subj}, {"I saw you go.", "you", Subcat::subj_obj},
        {"Can you swim?", "you", Subcat::subj_obj},     {"I like it.", "it", Subcat::subj_obj},
    };
    for (const Case& c : cases) {
        speak("`oau0 " + std::string(c.text), Milestone::normalised, [&] {
            Word w;
            for (const Word v : word.between(input_ptr, chart_end_ptr))
                if (v.spelled(c.word)) w = v;
            EXPECT_TRUE(w.is(c.subcat))
                << c.text << " " << runtime::value_text(&*w, word, FieldOf<Subcat>::index);
        });
    }
}

TEST_F(Accents, FallWhereEnglishPutsThem) {
    const std::pair<const char*, const char*> cases[] = {
        // particles and prepositions
        {"Turn it up.", "Turn it UP."},
        {"They walked up the hill.", "they Walked up the HILL."},
        {"Put the book down.", "Put the Book DOWN."},
        {"They will worry about me.", "they will WORRY about me."},
        {"Pick up the book.", "Pick Up the BOOK."},
        {"We ran out of milk.", "we Ran Out of MILK."},
        {"He walked out of the house.", "he Walked Out of the HOUSE."},
        {"Come in from the cold.", "Come In from the COLD."},
        {"Fill in the form.", "Fill In the FORM."},
        {"And so on.", "and so ON."},
        {"Drop by.", "Drop BY."},
        {"It is all over.", "it is All OVER."},
        {"Do not come near me.", "do not Come NEAR me."},
        {"It will bring about a change.", "it will Bring About a CHANGE."},
        {"He ran about the room.", "he Ran about the ROOM."},
        {"He ran about.", "he Ran ABOUT."},
        {"I ran into him.", "i Ran INTO him."},
        {"We will find out the truth.", "we will Find Out the TRUTH."},
        {"Drop by at noon.", "Drop By at NOON."},
        // compounds
        {"She drove the fire truck.", "she Drove the FIRE truck."},
        {"She drove a red truck.", "she Drove a Red TRUCK."},
        {"I sat in the living room.", "i Sat in the LIVING room."},
        {"He opened the trap door.", "he Opened the TRAP door."},
        // auxiliaries whose verb is left unsaid, and negatives
        {"Yes, I can.", "YES, i CAN."},
        {"I don't know.", "i Don't KNOW."},
        {"I do like it.", "i DO like it."},
        {"Me too.", "me TOO."},
        {"I think so.", "i THINK so."},
        // there, here and demonstratives
        {"There is a cat over there.", "there is a Cat over THERE."},
        {"I like that.", "i Like THAT."},
        // quantifiers and pronouns
        {"I want some milk.", "i Want some MILK."},
        {"I want some.", "i WANT some."},
        {"It is mine.", "it is MINE."},
        {"I saw her.", "i SAW her."},
        {"What about you?", "what about YOUwh?"},
        {"Give it to whoever wants it.", "Give it to Whoever WANTS it."},
        {"This is for you.", "this is for YOU."},
        {"Did you?", "DID you?"},
        // the nucleus is the last stressed word, and nothing after it keeps a stress
        {"The red one.", "the RED one."},
        {"Where did you go?", "Where did you GOwh?"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(accents_of(text), expected) << text;
}

TEST_F(Accents, FollowTheWordsAroundFunctionWords) {
    const std::pair<const char*, const char*> cases[] = {
        // a preposition that the particle rules leave to the words around it
        {"It sounds like a good idea.", "it Sounds like a Good IDEA."},
        {"What did you run into?", "what did you Run INTOwh?"},
        {"They crash into it.", "they Crash INTO it."},
        {"He came round the corner.", "he Came round the CORNER."},
        // a pointing word before "sort of", and a participle after a copula
        {"I like that sort of thing.", "i Like That sort of THING."},
        {"Those two kinds of people are rare.", "Those Two kinds of People are RARE."},
        {"The work seemed done.", "the Work Seemed DONE."},
        {"Then tape it up.", "Then Tape it UP."},
        {"It happened over and over.", "it Happened over and OVER."},
        // "one" and the word that points to it
        {"I want this one.", "i Want THIS one."},
        {"I like that one.", "i Like THAT one."},
        {"I have one.", "i HAVE one."},
        {"You got one.", "you GOT one."},
        // auxiliary pairs and the forms of get
        {"You should have.", "you SHOULD have."},
        {"I got it.", "i GOT it."},
        {"I have got to go.", "i have Got to GO."},
        {"It is hard to get.", "it is Hard to GET."},
        {"Get there early.", "Get There EARLY."},
        // just, only and like
        {"It was just in time.", "it was Just in TIME."},
        {"I have just finished.", "i have Just FINISHED."},
        {"I just want it.", "i just WANT it."},
        {"Only you.", "Only YOU."},
        {"Do it just like that.", "Do it just Like THAT."},
        // pronouns by their neighbours
        {"He or she will know.", "He or she will KNOW."},
        {"Nobody but you.", "Nobody but YOU."},
        {"According to him.", "According to HIM."},
        {"Someone called.", "Someone CALLED."},
        {"It was really something.", "it was Really SOMETHING."},
        {"I saw something.", "i SAW something."},
        // so and too
        {"I do too.", "i Do TOO."},
        {"I want to do so.", "i Want to DO so."},
        {"It is too big.", "it is Too BIG."},
        // since, besides-words and modals before a preposition
        {"Ever since.", "Ever SINCE."},
        {"Since then.", "Since THEN."},
        {"Everyone except me.", "everyone except ME."},
        {"You can in theory.", "you Can in THEORY."},
        // been after a superlative, and an auxiliary after than or as
        {"It is the best place I have been to.", "it is the Best Place i have BEEN to."},
        {"It is the nicest place I have been to.", "it is the Nicest Place i have BEEN to."},
        {"She is taller than he is.", "she is Taller than HE is."},
        {"It is as big as you are.", "it is as Big as YOU are."},
        {"He ran faster than I could.", "he Ran Faster than i COULD."},
        // final auxiliaries and the pronoun after like
        {"I never will.", "i Never WILL."},
        {"I feel like it.", "i FEEL like it."},
        {"You shouldn't have.", "you shouldn't HAVE."},
        {"I have to.", "i HAVE to."},
        {"They never have them.", "they Never HAVE them."},
        // do
        {"They did their best.", "they Did their BEST."},
        {"I know what he did.", "i Know what he DID."},
        {"Did you see it?", "did you SEE it?"},
        {"I want to do.", "i Want to DO."},
        {"He does.", "he DOES."},
        // a modal at the end of its clause
        {"I will.", "i WILL."},
        {"Someone should.", "SOMEONE should."},
        {"Maybe it will be.", "MAYBE it will be."},
        {"That will be it.", "that will be IT."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(accents_of(text), expected) << text;
}

TEST_F(Accents, FallOnTheEdgesOfAPhrase) {
    const std::pair<const char*, const char*> cases[] = {
        // so, as, not and or so at the end
        {"Even so.", "Even SO."},
        {"Such as this.", "such as THIS."},
        {"An hour or so.", "an Hour or SO."},
        {"Not you.", "not YOU."},
        {"I said I would, if I could, and I did.", "i Said i WOULD, if i COULD, and i DID."},
        // an auxiliary and its subject
        {"Are there?", "are THERE?"},
        {"Where is it?", "Where IS itwh?"},
        {"Who was he?", "Who WAS hewh?"},
        {"Could it be?", "could it BE?"},
        // a final be
        {"For the time being.", "for the Time BEING."},
        {"I think it really is.", "i Think it Really IS."},
        {"So am I.", "so am I."},
        {"Is it?", "IS it?"},
        {"Everyone has to be.", "everyone HAS to be."},
        {"All they have.", "All they HAVE."},
        // a weak preposition near the end
        {"That is what it was about.", "That is what it was ABOUT."},
        {"And that is for them.", "and that is for THEM."},
        // a final object or subject
        {"It was I.", "it was I."},
        {"I want this and that.", "i Want this and THAT."},
        {"I gave them to her.", "i Gave Them to HER."},
        {"I want some of them.", "i Want SOME of them."},
        {"You have it.", "you HAVE it."},
        // a long weak tail takes a stress
        {"And that is what it was for.", "and THAT is what it was for."},
        {"And if he did it to them or to us.", "and if he DID it to them, or to US."},
        {"What is it that he does it for?", "what is it that he DOES it forwh?"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(accents_of(text), expected) << text;
}

TEST_F(Accents, LeaveTheStressOfContentWordsToTheirContext) {
    const std::pair<const char*, const char*> cases[] = {
        {"She lives on Main Street.", "she Lives on MAIN street."},
        {"I want someone else.", "i Want someone ELSE."},
        {"I am a little tired.", "i am a little TIRED."},
        {"A little girl came.", "a Little Girl CAME."},
        {"It was a long long way.", "it was a Long long WAY."},
        {"A lot of people came.", "a lot of People CAME."},
        {"I like it a lot.", "i Like it a LOT."},
        {"Two plus two is four.", "Two plus Two is FOUR."},
        {"We went for a walk.", "we Went for a WALK."},
        {"We walk home.", "we Walk HOME."},
        {"I met Doctor Smith.", "i Met doctor SMITH."},
        {"We flew to New York.", "we Flew to new YORK."},
        {"It looks good.", "it looks GOOD."},
        {"The two boys ran.", "the two Boys RAN."},
        {"I saw him the other day.", "i Saw him the OTHER day."},
        {"It was nice though.", "it was NICE though."},
        // a noun of little meaning after its adjective, and a saying with its own stress
        {"We waited for a long time.", "we Waited for a LONG time."},
        {"It was a long time ago.", "it was a LONG time ago."},
        {"They are nice people.", "they are NICE people."},
        {"I like people.", "i Like PEOPLE."},
        {"In other words, it failed.", "in OTHER words, it FAILED."},
        // a verb gives way to "nobody" or a stressed "do" when only weak words follow it
        {"Nobody likes it.", "NOBODY likes it."},
        {"The men do like it.", "the Men DO like it."},
        {"Nobody wants to.", "Nobody WANTS to."},
        {"Nobody likes the rain.", "Nobody Likes the RAIN."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(accents_of(text), expected) << text;
    const std::pair<const char*, const char*> classes[] = {
        {"It was a long long way.", "it/pro was/aux a/det long/adj long/adj way/noun."},
        {"We walk home.", "we/pro walk/verb home/adv."},
        {"About ten people came.", "about/adv ten/noun_adj people/noun came/verb."},
        {"She never walks.", "she/pro never/adv walks/verb."},
        {"John often runs.", "john/noun often/adv runs/verb."},
        // a word of both classes, or a form in -ing, read by the words around it
        {"They dream of gold.", "they/pro dream/verb of/prep gold/noun."},
        {"A dream of gold.", "a/det dream/noun of/prep gold/noun."},
        {"They were building it.", "they/pro were/aux building/verb it/pro."},
        {"The building fell.", "the/det building/noun fell/verb."},
        {"People do change.", "people/noun do/aux change/verb."},
        {"My parents do worry.", "my/det parents/noun do/aux worry/verb."},
        {"In so doing, he won.", "in/prep so/conj doing/verb, he/pro won/verb."},
    };
    for (const auto& [text, expected] : classes) EXPECT_EQ(classes_of(text), expected) << text;
}

TEST_F(Accents, HaveBeforeToHasAnF) {
    EXPECT_THAT(transcription_of("I have to go."), testing::HasSubstr("`[h1Af]"));
    EXPECT_THAT(transcription_of("I have a car."), testing::Not(testing::HasSubstr("Af]")));
}

TEST_F(Phrases, HaveTheirTypesAndTones) {
    const std::pair<const char*, const char*> cases[] = {
        {"We went home.", "we went home . H l lb"},
        {"Can you swim?", "can you swim ? L h hb"},
        {"Where did you go?", "where did you go wh? H l lb"},
        {"In which house?", "in which house wh? H l lb"},
        {"Do you want tea or coffee?", "do you want tea or coffee alt? H l lb"},
        {"Tea, coffee, or juice?", "tea , H l hb | coffee , H l hb | or juice alt? H l lb"},
        {"Stop!", "stop ! H l lb"},
        {"We bought apples, pears and plums.", "we bought apples , H l hb | pears and plums . H l lb"},
        {"It's nice, isn't it?", "it's nice , H l hb | isn't it ? none h hb"},
        {"It was nice, though.", "it was nice , H l hb | though . none l lb"},
        {"It changed her, too.", "it changed her , H l hb | too . H l lb"},
        {"Thank you, John.", "thank you , H l hb | john . noneZero l lb"},
        {"\"Go away,\" he said.", "go away , H l hb | he said . noneZero l lb"},
        // a quotative verb that opens a clause of its own keeps the nucleus
        {"Tom, the old farmer, said that he saw a storm.",
         "tom , H l hb | the old farmer , H l hb | said that he saw a storm . H l lb"},
        {"Wait; go.", "wait ; H l lb | go . H l lb"},
        {"Well... perhaps.", "well , H h lb | perhaps . H l lb"},
        {"\"But who was she?\" asked Dorothy.", "but who was she wh? H l lb | asked dorothy . noneZero l lb"},
        {"I live in Austin, Texas.", "i live in austin texas . H l lb"},
        // a participle that names a thing is no quotative, though it may say "called"
        {"He dug a hole, called a cellar.", "he dug a hole , H l hb | called a cellar . H l lb"},
        {"\"Run!\" cried the old woman.", "run ! H l lb | cried the old woman . noneZero l lb"},
        {"\"I am tired,\" he said.", "i am tired , H l hb | he said . noneZero l lb"},
        {"It is late, he said.", "it is late , H l hb | he said . noneZero l lb"},
        // a main clause after a clause or phrase that leans on it keeps its nucleus
        {"When I asked, he answered.", "when i asked , H l hb | he answered . H l lb"},
        {"Although it rained, we went.", "although it rained , H l hb | we went . H l lb"},
        {"After the meeting, John explained.", "after the meeting , H l hb | john explained . H l lb"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(phrases_of(text), expected) << text;
}

TEST_F(Phrases, BreakLongSentencesAtTheirClauses) {
    const std::pair<const char*, const char*> cases[] = {
        {"The children of the people who lived in that old house on the hill were always happy because "
         "they played in the garden every day.",
         "the children of the people, who lived in that old house on the hill, were always happy, because "
         "they played in the garden every day."},
        {"Although it was raining heavily the players on both teams stayed on the field until the very end "
         "of the game.",
         "although it was raining heavily, the players on both teams stayed on the field, until the very "
         "end of the game."},
        {"However we went home.", "however, we went home."},
        {"Suddenly the old man stood up.", "suddenly the old man stood up."},
        {"But the wind shrieked so loudly all about the house that she nearly became deaf.",
         "but the wind shrieked so loudly all about the house, that she nearly became deaf."},
        {"It was so sudden that if the girl had not been lying on the soft bed she might have been hurt.",
         "it was so sudden, that if the girl had not been lying on the soft bed, she might have been hurt."},
        {"He could see nothing but the great gray prairie on every side of the house.",
         "he could see nothing but the great gray prairie, on every side of the house."},
        {"And as they turned their eyes that way they saw ripples in the grass.",
         "and as they turned their eyes that way, they saw ripples in the grass."},
        {"The children played in the garden and the old men sat on the long benches by the wall.",
         "the children played in the garden, and the old men sat on the long benches, by the wall."},
        {"He worked hard from morning till night and did not know what joy was in those long years.",
         "he worked hard from morning till night, and did not know, what joy was in those long years."},
        {"It was carried miles and miles away as easily as you could carry a small feather.",
         "it was carried miles and miles away, as easily as you could carry a small feather."},
        {"Two thirds voted against the new road between the old mill and the river in the town.",
         "two thirds, voted against the new road, between the old mill and the river, in the town."},
        {"A well-known word by my dog's owner.", "a well known word by my dog's owner."},
        // a subject that holds a relative clause ends before its verb; "since" and "to" before a noun
        // phrase open no clause of their own
        {"The book that you gave me is on the shelf by the window in the kitchen.",
         "the book that you gave me, is on the shelf, by the window in the kitchen."},
        {"I think the people who live next door are planning to sell their house before the end of the "
         "summer.",
         "i think the people who live next door, are planning to sell their house, before the end of the "
         "summer."},
        {"When the train finally arrived at the station the passengers who had been waiting in the cold for "
         "hours rushed to the doors.",
         "when the train finally arrived at the station, the passengers, who had been waiting in the cold "
         "for "
         "hours, rushed to the doors."},
        {"Those words were the cue for the actor to leave.",
         "those words were the cue, for the actor to leave."},
        {"The dog that our neighbours bought last summer barks at every car that drives past the house.",
         "the dog that our neighbours bought last summer, barks at every car that drives past the house."},
        {"The students who finished the exam early were allowed to leave the room before the others.",
         "the students who finished the exam early, were allowed to leave the room, before the others."},
        {"People who work long hours without a break often find it hard to sleep at night.",
         "people who work long hours without a break, often find it hard to sleep at night."},
        {"During the long winter evenings the family sat around the fire and told stories about the old "
         "days.",
         "during the long winter evenings, the family sat around the fire, and told stories about the old "
         "days."},
        {"The drivers who had been waiting since early morning continued their long journey to the north.",
         "the drivers who had been waiting since early morning, continued their long journey to the north."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(words_of(text, true), expected) << text;
}

// After every phrase, and only there, a pause; every word lies in one phrase.
TEST_F(Phrases, CoverEveryWordOnceWithAPauseAfterEach) {
    const std::string text =
        "Well, the old man, who had never seen the sea, walked slowly down to the harbour and "
        "looked at the boats that were coming in with the evening tide; then he went home. Did he? Yes!";
    speak("`oau0 " + text, Milestone::normalised, [&] {
        for (const Word w : word.between(input_ptr, chart_end_ptr)) {
            int phrases = 0;
            for (const Phrase p : inton_phr.between(input_ptr, chart_end_ptr))
                if (!(w.left() < p.left()) && !(p.right() < w.right())) ++phrases;
            EXPECT_EQ(phrases, 1) << w.text();
        }
        for (const Phrase p : inton_phr.between(input_ptr, chart_end_ptr)) {
            const Phone after = phone.after(p.right());
            EXPECT_TRUE(after.is_pause() && after->duration > 0) << phrases_of(text);
        }
    });
}

// For reading a text by eye: TAVORIN_READ_TEXT=file phrasing_tests --gtest_also_run_disabled_tests
// --gtest_filter=*PrintClassesAndBreaks prints each sentence's classes and phrases, and counts the words
// that do not lie in exactly one phrase.
TEST_F(Phrases, DISABLED_PrintClassesAndBreaks) {
    const char* path = std::getenv("TAVORIN_READ_TEXT");
    if (!path) GTEST_SKIP();
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    std::string all = text.str();
    std::ranges::replace(all, '\n', ' ');
    int words = 0, misplaced = 0;
    speak("`oau0 " + all, Milestone::normalised, [&] {
        for (const Word w : word.between(input_ptr, chart_end_ptr)) {
            int phrases = 0;
            for (const Phrase p : inton_phr.between(input_ptr, chart_end_ptr))
                if (!(w.left() < p.left()) && !(p.right() < w.right())) ++phrases;
            ++words;
            if (phrases != 1) ++misplaced;
        }
        std::string line;
        for (const Word w : word.between(input_ptr, chart_end_ptr)) {
            line += w.text() + "/" + runtime::value_text(&*w, word, FieldOf<Category>::index) + " ";
            if (inton_phr.ending_at(w.right())) line += "| ";
        }
        std::cout << line << "\n";
    });
    call(&Operations::speak_all, "`oau1");
    std::cout << words << " words, " << misplaced << " not in exactly one phrase\n";
    EXPECT_EQ(misplaced, 0);
}

}  // namespace
}  // namespace tavorin::tests
