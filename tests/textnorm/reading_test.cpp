#include <cctype>
#include <sstream>

#include "rules/shared/state.h"
#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

using Reading = SpeakerTest;

// A capital standing alone is a letter said by its name: "T V" is "tee vee".
std::string spoken(const std::string& expected) {
    static const char* const names[] = {"ay",  "bee", "see", "dee", "ee",         "ef", "gee", "aitch", "eye",
                                        "jay", "kay", "el",  "em",  "en",         "oh", "pee", "cue",   "ar",
                                        "ess", "tee", "you", "vee", "double you", "ex", "why", "zee"};
    std::istringstream words(expected);
    std::string result, w;
    while (words >> w) {
        if (!result.empty()) result += ' ';
        result += w.size() == 1 && w[0] >= 'A' && w[0] <= 'Z' ? names[w[0] - 'A'] : w;
    }
    return result;
}

TEST_F(Reading, SaysWhatPeopleWrite) {
    const std::pair<const char*, const char*> cases[] = {
        {"7; 13; 40; 42", "seven thirteen forty forty two"},
        {"100; 105", "one hundred one hundred five"},
        {"1,234", "one thousand two hundred thirty four"},
        {"12345", "twelve thousand three hundred forty five"},
        {"2,000,017", "two million seventeen"},
        {"007", "zero zero seven"},
        {"1234567890123456.",
         "one two three four five six seven eight nine zero one two three four five six"},
        {"-5", "minus five"},
        {"1st; 22nd; 4th", "first twenty second fourth"},
        {"12th; 20th; 100th; 8th", "twelfth twentieth one hundredth eighth"},
        {"1,001st", "one thousand and first"},
        {"1999; 1905", "nineteen ninety nine nineteen oh five"},
        {"1900; 2005; 2010", "nineteen hundred two thousand five twenty ten"},
        {"the 1990s", "the nineteen nineties"},
        {"1990-1995; 2007-2008",
         "nineteen ninety to nineteen ninety five two thousand seven to two thousand eight"},
        {"12/25/1999", "twelve twenty five nineteen ninety nine"},
        {"3-4-98", "three four ninety eight"},
        {"May 5, 1999", "may fifth nineteen ninety nine"},
        {"Monday June 21", "monday june twenty first"},
        {"May 5", "may five"},
        {"3:45; 3:05", "three forty five three oh five"},
        {"3:00; 15:00", "three o'clock fifteen hundred hours"},
        {"3:00 pm", "three P M"},
        {"555-1234", "five five five one two three four"},
        {"(212) 555-1234", "two one two five five five one two three four"},
        {"1-800-555-1234", "one eight hundred five five five one two three four"},
        {"123-45-6789", "one two three four five six seven eight nine"},
        {"3.14; .5", "three point one four point five"},
        {"1999.5", "one thousand nine hundred ninety nine point five"},
        {"2 1/2; 2\xBD", "two and a half two and a half"},
        {"2 3/4; 5 1/3", "two and three fourths five and one third"},
        {"1/2", "one slash two"},
        {"the 1st 1/2", "the first one slash two"},  // no "first and a half"
        {"$1; \xA3"
         "3; \x80"
         "2",
         "one dollar three pounds two euros"},
        {"$5.25", "five dollars and twenty five cents"},
        {"$1.01; $5.00", "one dollar and one cent five dollars"},
        {"\xA3"
         "1.01; \xA3"
         "2.50",
         "one pound and one penny two pounds and fifty pence"},
        {"$2.5 million", "two point five million dollars"},
        {"a $5 bill", "a five dollar bill"},
        {"$.99; -$5; $5-$10", "ninety nine cents minus five dollars five dollars to ten dollars"},
        {"Austin, TX 78712", "austin texas seven eight seven one two"},
        {"Albany, NY, is; NY-based; Durham, NC.", "albany new york is new york based durham north carolina"},
        {"N.Y. and N.C. and W.Va. and N.Dak.",
         "new york and north carolina and west virginia and north dakota"},
        {"No. 5; No. of pages; Model No. B; say no.", "number five number of pages model number B say no"},
        {"Dr. Smith; Elm Dr.", "doctor smith elm drive"},
        {"St. Louis; Main St.", "saint louis main street"},
        {"1 kg; 5kg; 21 kg", "one kilogram five kilograms twenty one kilograms"},
        {"6 ft; 1 ft", "six feet one foot"},
        {"5 sq ft; 1 sq mi", "five square feet one square mile"},
        {"TV; IOU; CPU; CPUs; DVDs",
         "`[t2i.v1i] `[2Y.2o.y1u] `[s2i.p2i.y1u] `[s2i.p2i.y1uz] `[d2i.v2i.d1iz]"},
        {"STOP; WARNING", "stop warning"},
        {"dog's; dogs'", "dog's dogs"},
        {"'tis", "'tis"},
        {"abc12; 4WD", "A B C twelve four W D"},
        {"50%; 2 + 2", "fifty percent two plus two"},
        {"yes ? no", "yes question mark no"},
        {"well-known; my", "well known my"},
        {"miles/hour; and/or", "miles per hour and slash or"},
        {"notes.txt; site.com", "notes dot T X T site dot com"},
        {"see https://site.com now", "see `[2eC.t2i.t2i.p2i.1Es] colon slash slash site dot com now"},
        {"at 10 am", "at ten A M"},
        {"I am", "i am"},
        {"e-mail", "email"},
        {"24/7", "twenty four seven"},
        {"caf\xE9", "cafe"},
        {"5 in. of rain; Fig. 3 in Vol. 2", "five inches of rain figure three in volume two"},
        {"in Rm. 204; Lee Rm. 5", "in room two hundred four lee room five"},
        {"pp. 12-15; 5-10 kg; 5-3", "pages twelve to fifteen five to ten kilograms five dash three"},
        {"$5/kg; example.org/page", "five dollars per kilogram example dot org slash page"},
        {"25\xB0"
         "F; bug #12",
         "twenty five degrees fahrenheit bug number twelve"},
        {"5s; the 80s; 4's", "five seconds the eighties fours"},
        {"01:00:23", "one oh oh twenty three"},
        {"Boston, MA 02110-1301", "boston massachusetts oh two one one oh one three oh one"},
        {"EXPRESS OR IMPLIED", "express or implied"},
        {"-q, --queue; - an item", "dash Q dash dash queue an item"},
        {"gcc 12.2.0-13; doc/*; *bold*",
         "`[J2i.s2i.s1i] twelve point two point oh dash thirteen doc slash star bold"},
        {"Co-op; Gen Z; Gen. Lee", "coop gen Z general lee"},
        {"The U.S. economy; 3 p.m. today", "the `[y2u.1Es] economy three `[p2i.1Em] today"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(words_of(text), spoken(expected)) << text;
}

TEST_F(Reading, ReadsManualsAndChangeLogs) {
    const std::pair<const char*, const char*> cases[] = {
        {"see a.txt-b; x.org", "see A dot T X T B X dot org"},
        {"CIDs, PIDs and IDs; LANs; the CI build",
         "`[s2i.2Y.d1iz] `[p2i.2Y.d1iz] and `[2Y.d1iz] lans the `[s2i.1Y] build"},
        {"run `ls -l' or `quoted' and `v' now", "run `[2El.1Es] dash L or quoted and V now"},
        {"Use `q, then `this", "use then backquote T H I S"},
        {"`p500 the dogs' bones", "the dogs bones"},
        {"`vlark the kids' toys", "the kids toys"},
        {"Title ------ text  ====  more", "title text more"},
        {"  * Update the thing  * Fix **that**", "update the thing fix that"},
        {"a * b; doc/*", "a star B doc slash star"},
        {"[ $n -eq 4 ]; Eq. 3", "dollar N dash eq four equation three"},
        {"FILE.COM; a.out; core.log", "file dot com A dot out core dot log"},
        {"call `dgettext()` or `foo bar` or `x` here", "call dgettext or foo bar or X here"},
        {"copy *.* now", "copy star star now"},
        {"Fri, 06 Apr 2018; 007", "friday six april twenty eighteen zero zero seven"},
        {"mail bob.lee@x.org", "mail bob dot lee at X dot org"},
        {"\x95 Draw lines 2px wide", "draw lines two pixels wide"},
        {"run ./configure or ../lib/x", "run dot slash configure or dot dot slash lib slash X"},
        {"the SLA of YUV", "the `[2Es.2El.1e] of `[w2Y.y2u.v1i]"},
        {"text ```bash more", "text bash more"},
        {"64KB, 2 GiB and 4WD", "sixty four kilobytes two gibibytes and four W D"},
        {"24x24 icons; 0x1F", "twenty four by twenty four icons zero X one F"},
        {"in /etc or /usr/etc, and so on, etc.; and/or /bin/add",
         "in slash `[2i.t2i.s1i] or slash `[y2u.2Es.1ar] slash `[2i.t2i.s1i] and so on et cetera and slash "
         "or "
         "slash bin slash add"},
        {"Al <al@x.org> and <engine>, but a < b", "al al at X dot org and engine but a less than B"},
        {"the 2020\x96"
         "2021 season; pp. 45\x96"
         "67; 3.1\x96"
         "3.4",
         "the twenty twenty to twenty twenty one season pages forty five to sixty seven three point one to "
         "three point four"},
        {"on 9/11/2021; the 100m in 9.58s",
         "on nine eleven twenty twenty one the one hundred meters in nine point five eight seconds"},
        {"see x.y and yat2m.c; J.R.R. Tolkien", "see X dot Y and Y A T two M dot C `[J2e.2ar.1ar] tolkien"},
        {"1600 Pennsylvania Ave. NW, Washington, DC 20500",
         "sixteen hundred pennsylvania avenue northwest washington D C two oh five oh oh"},
        {"the iPhone SE; DO NOT GO TO IT", "the eye phone `[2Es.1i] do not go to it"},
        {"w3m and usr/share/doc", "W three M and usr slash share slash doc"},
        {"bake 20-25 min; 10-20% off; the B-52s",
         "bake twenty to twenty five minutes ten to twenty percent off the B fifty twos"},
        {"items (a) and b); revenue of $3.2B", "items A and B revenue of three point two billion dollars"},
        {"#262 g_time is ~10% faster",
         "number two hundred sixty two G underscore time is about ten percent faster"},
        {"base64, python3 and glib2; gtk2, sha256",
         "base sixty four python three and glib two G T K two S H A two hundred fifty six"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(words_of(text), spoken(expected)) << text;
}

TEST_F(Reading, KeepsThePhraseWhereAnAbbreviationJoinsIt) {
    EXPECT_EQ(words_of("Austin, TX 78712", true), "austin texas seven eight seven one two.");
    EXPECT_EQ(words_of("Call Dr. Smith now.", true), "call doctor smith now.");
    EXPECT_EQ(words_of("It costs $5. Then stop.", true), "it costs five dollars. then stop.");
    // The full stop after "viz." is a pause, not the sentence's end; at the end of the text it stays.
    EXPECT_EQ(words_of("Two, viz. this and that.", true), "two, namely, this and that.");
    EXPECT_EQ(words_of("He went viz.", true), "he went namely.");
    // A name may follow "U.S."; a word that begins sentences ends the one before it.
    EXPECT_EQ(words_of("Ask the U.S. Congress. In the U.S. It's big.", true),
              "ask the `[y2u.1Es] congress. in the `[y2u.1Es]. it's big.");
}

TEST_F(Reading, SpellsWhatNoRuleClaims) {
    // Nothing is dropped: every letter and digit is said, and odd signs by their names.
    EXPECT_EQ(words_of("x7q"), spoken("X seven Q"));
    EXPECT_EQ(words_of("x_y"), spoken("X underscore Y"));
    EXPECT_EQ(words_of("100 \xA9"), spoken("one hundred copyright"));
}

TEST_F(Reading, SpellsInEachSpellingMode) {
    // Each mode spells every character once and goes on after it.
    const std::pair<SpellMode, const char*> cases[] = {
        {SpellMode::alphanumeric, "C A T two"},
        {SpellMode::all_characters, "C A T comma two"},
        {SpellMode::alphabet_words, "charlie alfa tango comma two"},
    };
    for (const auto& [mode, expected] : cases) {
        switches.spell_mode = mode;
        EXPECT_EQ(words_of("Cat, 2"), spoken(expected)) << static_cast<int>(mode);
    }
    switches.spell_mode = SpellMode::off;
}

TEST_F(Reading, NamesACharacterByItsNeighbours) {
    // n between apostrophes is the "and" of "rock 'n' roll"; an apostrophe that ends a word is not said,
    // one after a blank opens a quotation, and a soft hyphen, unseen in print, is passed over.
    EXPECT_EQ(words_of("rock 'n' roll; N' sync"), spoken("rock an roll N sync"));
    switches.spell_mode = SpellMode::all_characters;
    EXPECT_EQ(words_of("dogs' 'tis it's"), spoken("D O G ess' quote T I S I T apostrophe S"));
    EXPECT_EQ(words_of("co\xADop"), spoken("C O O P"));
    switches.spell_mode = SpellMode::off;
}

TEST_F(Reading, StressesAYearOnItsLastWord) {
    std::string levels;
    speak("`oau0 In 1999 and 45 more.", Milestone::normalised, [&] {
        for (const Word w : word.between(input_ptr, chart_end_ptr))
            levels += w.text() + "=" + std::to_string(w.stress()) + " ";
    });
    EXPECT_THAT(levels, testing::AllOf(testing::HasSubstr("nineteen=0 ninety=0 nine=1 "),
                                       testing::HasSubstr("forty=1 five=1 ")));
}

TEST_F(Reading, NamesBothWordsOfATwoWordState) {
    // A word that starts with a capital is a name to the later stages: "New Jersey", "Montana", "mount".
    const std::pair<const char*, const char*> cases[] = {
        {"Trenton, NJ, is", "Trenton New Jersey is"},
        {"N.Y. and Mt. Hood", "New York and Mount Hood"},
        {"Butte, MT 59701", "Butte Montana five nine seven oh one"},
    };
    for (const auto& [text, expected] : cases) {
        std::string named;
        speak("`oau0 " + std::string(text), Milestone::normalised, [&] {
            for (const Word w : word.between(input_ptr, chart_end_ptr)) {
                std::string spelling = w.text();
                if (!spelling.empty() && inp.after(w.left()).is(capital))
                    spelling[0] = static_cast<char>(std::toupper(spelling[0]));
                named += (named.empty() ? "" : " ") + spelling;
            }
        });
        EXPECT_EQ(named, expected) << text;
    }
}

}  // namespace
}  // namespace tavorin::tests
