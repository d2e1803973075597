// The word-stress rules of a phrase, each shown on the sentence it exists for, read from the chart: a
// capital marks a stressed word, capitals the nucleus.
#include <cstdlib>
#include <fstream>

#include "tests/phrasing/chart_reading.h"

namespace tavorin::tests {
class WordStress : public ChartReading {
public:
    std::string accents(const std::string& text) { return accents_of(text); }

    // Each word with its class, subclass, function and reduction: "for/prep/non/funct/~reduce".
    std::string fields(const std::string& text) {
        std::string words;
        speak("`oau0 " + text, Milestone::normalised, [&] {
            for (const Word w : word.between(input_ptr, chart_end_ptr)) {
                words += (words.empty() ? "" : " ") + w.text();
                for (const int field : {FieldOf<Category>::index, FieldOf<Subcat>::index,
                                        FieldOf<Function>::index, FieldOf<Reduction>::index})
                    words += "/" + runtime::value_text(&*w, word, field);
            }
        });
        call(&Operations::speak_all, "`oau1");
        return words;
    }
};

// Prints the accents and fields of each line of the file that PROBE names.
TEST_F(WordStress, DISABLED_PrintFields) {
    std::ifstream in(std::getenv("PROBE") ? std::getenv("PROBE") : "/dev/null");
    for (std::string line; std::getline(in, line);)
        std::printf("%s\n  %s\n  %s\n", line.c_str(), accents(line).c_str(), fields(line).c_str());
}

TEST_F(WordStress, FunctionWordsThatTheirNeighboursDecide) {
    const std::pair<const char*, const char*> cases[] = {
        // a short question or a tag stresses its auxiliary; a repeated auxiliary takes the stress
        {"Won't they?", "WON'T they?"},
        {"Are they?", "ARE they?"},
        {"There is milk, isn't there?", "there is MILK, ISN'T there?"},
        {"I will if you will.", "i will if you WILL."},
        {"It is cold, isn't it?", "it is COLD, Isn't it?"},
        {"Isn't it lovely?", "Isn't it LOVELY?"},
        // a preposition left at the end of a question
        {"Where are you from?", "Where are you FROMwh?"},
        // reflexives
        {"He behaved himself.", "he BEHAVED himself."},
        {"He did it himself.", "he Did it HIMSELF."},
        // "one" as an adjective, and "that" as a degree
        {"It was his one chance.", "it was his one CHANCE."},
        {"It is not that bad.", "it is not That BAD."},
        // time words, nouns made of function words, and pointing "that"
        {"Two years ago.", "Two YEARS ago."},
        {"A friend of mine came.", "a Friend of mine CAME."},
        {"He is a nobody.", "he is a NOBODY."},
        // the articles and particles of other languages: weak in a name, stressed at the end of a phrase
        {"Ludwig von Beethoven wrote it.", "Ludwig von Beethoven WROTE it."},
        {"Ooh la la!", "Ooh la LA!"},
        {"Keep it that way.", "Keep it THAT way."},
        {"It is the same thing.", "it is the SAME thing."},
        {"I want the other one.", "i Want the OTHER one."},
        {"I want one.", "i WANT one."},
        {"I am so tired.", "i am so TIRED."},
        {"It looks like rain.", "it Looks like RAIN."},
        // an auxiliary after a noun leaves its verb a verb
        {"The men do work.", "the Men Do WORK."},
        // a short verb after a conjunction of time and its subject
        {"Call me when you get home.", "Call me when you Get HOME."},
        {"Wait till I get back.", "Wait till i Get BACK."},
        {"Once you get home, sit.", "once you Get HOME, SIT."},
        {"The moment you get home, sit.", "the Moment you Get HOME, SIT."},
        {"By the time you get home, sit.", "by the Time you Get HOME, SIT."},
        {"As soon as you get home, sit.", "as Soon as you Get HOME, SIT."},
        {"As you get older, you learn.", "as you Get OLDER, you LEARN."},
        // a long preposition before a pronoun that ends the phrase
        {"It was underneath them.", "it was UNDERNEATH them."},
        {"He stood beside her.", "he Stood BESIDE her."},
        // a compound noun of a word and a particle joined by a hyphen
        {"We need a work-around.", "we Need a WORK around."},
        // an insistent exclamation stresses the word of degree as well ("so" of a plain statement stays weak)
        {"It was so fluffy!!", "it was So FLUFFY!!"},
        // a preposition without its object at the end, and prepositions set against each other
        {"They lived happily ever after.", "they Lived Happily Ever AFTER."},
        {"With or without you.", "With or WITHOUT you."},
        // asking for a short wait leaves the time unaccented; "for a MOMENT" keeps it
        {"Hold on a second.", "Hold ON a second."},
        {"He paused for a moment.", "he Paused for a MOMENT."},
        // "of" opens no comparison: the auxiliary after "knew they" is left to the rules after it
        {"The rest of them knew they would.", "the Rest of them Knew they WOULD."},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(accents(text), expected) << text;
}

// The vowel that a function word keeps, and the class that its context gives it.
TEST_F(WordStress, FunctionWordsKeepTheirFullForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"Who are you waiting for?", "for/prep/non/~funct/~reduce"},
        {"Although it rained, we went.", "although/conj/subord/~funct/~reduce"},
        {"I can't wait any longer.", "any/quant/any/~funct"},
        {"I am so tired.", "so/conj/so/~funct/~reduce"},
        {"It was his one chance.", "one/adj/one/~funct"},
        {"The men do work.", "work/verb/"},
        {"He behaved himself.", "himself/pro/refl/funct/reduce"},
        {"That's mine.", "that's/dem/be/"},
        {"He's done it.", "he's/pro/hav/"},
        {"I like that sort of thing.", "that/dem/that/~funct/~reduce sort/noun/"},
        {"It's been fun.", "it's/pro/hav/"},
        // "but" that means "only", and the conjunction
        {"There is but one.", "but/adv/"},
        {"It is small but good.", "but/conj/coord/"},
        // a preposition that ends a question, and "only" after "the"
        {"Who did you give it to?", "to/prep/inf/~funct/~reduce"},
        {"It was the only one.", "only/adv/only/~funct/~reduce"},
        // a word named beside a slash, and "the" written in capitals for emphasis but not in a title
        {"Look at the before/after photos.", "before/prep/non/~funct/~reduce"},
        {"It is either/or.", "either/quant/quantif/~funct/~reduce"},
        {"It is THE place to eat.", "the/det/def/~funct/~reduce place"},
        {"We read The Times.", "the/det/def/funct/reduce times"},
        {"He gave me the run-around.", "around/prep/non/~funct/~reduce"},
        {"I think so.", "so/conj/so/funct/~reduce"},
        // a participle that looks like the present leaves "have" weak before it
        {"They have come home.", "have/aux/hav/funct/reduce come/verb/ed/"},
        {"To and fro.", "to/prep/inf/funct/~reduce"},
    };
    for (const auto& [text, field] : cases) EXPECT_THAT(fields(text), testing::HasSubstr(field)) << text;
}

}  // namespace tavorin::tests
