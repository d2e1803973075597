// Readings that depend on what stands around an abbreviation or a number.
#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

struct Case {
    const char* text;
    const char* words;
};

class ContextReading : public SpeakerTest {
protected:
    void expect_words(std::initializer_list<Case> cases, bool phrases = false) {
        for (const auto& [text, words] : cases) EXPECT_EQ(words_of(text, phrases), words) << text;
    }
};

TEST_F(ContextReading, ChoosesAnAbbreviationByItsNeighbours) {
    expect_words(
        {
            // saint before a name, even after a capitalised word; street after a name
            {"In St. Louis it rains.", "in saint louis it rains."},
            {"near Mt. St. Helens today", "near mount saint helens today."},
            {"Walk down Main St. The end.", "walk down main street. the end."},
            {"5th St. is closed", "fifth street is closed."},
            // doctor before a name and after an article, drive after a street's name
            {"Ask the Dr.", "ask the doctor."},
            {"A Dr. of laws. Call Dr. Jones.", "a doctor of laws. call doctor jones."},
            {"12 Elm Dr. is here", "twelve elm drive is here."},
            // the quarter of a street, but a single letter elsewhere
            {"123 N. Main St.", "one hundred twenty three north main street."},
            {"on W Elm Ave now", "on west elm avenue now."},
            {"along S. Park Rd", "along south park road."},
            {"E. coli", "ee coli."},
            // or before a name and the kind of street, which the full stop does not hide
            {"Take N. Main St. to the end.", "take north main street to the end."},
            {"W. Elm Avenue is shut. S. Smith", "west elm avenue is shut. ess smith."},
            {"Take Route N. It is long.", "take route en. it is long."},
            // x between numbers or measures; an extension glued to its digits
            {"210 x 297 mm", "two hundred ten by two hundred ninety seven millimeters."},
            {"2 ft x 3 ft", "two feet by three feet."},
            {"ext. 22", "extension twenty two."},
            // in after a number is the unit only beside another measure
            {"6 ft 2 in tall", "six feet two inches tall."},
            {"a bolt 5 in long", "a bolt five inches long."},
            {"2 in x 4 in", "two inches by four inches."},
            {"3 in 10 people", "three in ten people."},
            {"5 in the box", "five in the box."},
            {"a 2-in-1 tool", "a two in one tool."},
            // every day of a list
            {"On Mon., Tue. and Wed.", "on monday, tuesday and wednesday."},
            {"Closed Sat. and Sun.", "closed saturday and sunday."},
        },
        true);
}

TEST_F(ContextReading, ReadsTheChoiceFormsOfTheList) {
    expect_words(
        {
            // a full stop that ends no sentence, against a word that ends one
            {"Joliet, Ill., has it", "joliet illinois, has it."},
            {"I feel Ill. Then I rest.", "i feel ill. then i rest."},
            {"The temp. dropped", "the temperature dropped."},
            {"He is a temp. Then he left.", "he is a temp. then he left."},
            {"max 5 people; min. 3 days", "maximum five people; minimum three days."},
            // a literal before the run: "per", or the city before the district
            {"$15 per hr", "fifteen dollars per hour."},
            {"Washington, D.C., has", "washington dee see, has."},
            {"Smith et al. found it", "smith et al found it."},
            // a word after the run that forbids it
            {"Ave Maria; 5th Ave.", "ave maria; fifth avenue."},
            // the first word of a two-part unit counts
            {"1 rpm; 60 mph; 1 psi",
             "one revolution per minute; sixty miles per hour; one pound per square inch."},
        },
        true);
}

TEST_F(ContextReading, ReadsAmountsAndNumbersAsSaid) {
    expect_words({
        // a decimal amount with no cents
        {"$4.5", "four point five dollars"},
        {"$3.499", "three point four nine nine dollars"},
        {"$.506", "point five zero six dollars"},
        {"$1,234.123", "one thousand two hundred thirty four point one two three dollars"},
        {"\x80"
         "1.5",
         "one point five euros"},
        // every currency sign after the number
        {"\xA5"
         "500; \xA5"
         "1",
         "five hundred yen one yen"},
        // the singular after one
        {"1\xB0"
         "C; -1\xB0; 21\xB0"
         "F",
         "one degree celsius minus one degree twenty one degrees fahrenheit"},
        {"1 mph; 1 km/h; 1 lbs; 1 sqft",
         "one mile per hour one kilometer per hour one pound one square foot"},
        // "and" only before a unit after a scale word
        {"1,020th; 1,100th", "one thousand twentieth one thousand one hundredth"},
        {"1,001st; 2,000,004th", "one thousand and first two million and fourth"},
        // a year of two zeros; a time on the minute
        {"1/1/00; 3-4-00", "one one oh oh three four oh oh"},
        {"12:00:00 pm; 15:30:00", "twelve pee em fifteen thirty"},
        {"01:00:23", "one oh oh twenty three"},
    });
}

// A teen that ends a clock time or a day of the month keeps its "teen" stressed before a stressed word, so
// that it is not heard as fifty or thirtieth; elsewhere the stress moves forward as in "fifteen men".
TEST_F(ContextReading, KeepsTheTeenOfATimeOrADayStressed) {
    const struct {
        const char* text;
        const char* teen;
    } cases[] = {
        {"at 3:15 pm today", "`[f2If.t1in] `[p1i]"},
        {"at 9:17 AM", "`[s2E.v0xn.t1in] `[1e]"},
        {"On May 13, 1999 we met.", "`[m1e] `[T2R.t1inT]"},
        {"on June 18 next year", "`[2e.t1inT] `[n1Ekst]"},
        {"Friday, March 14 at noon", "`[f2cr.t1inT]"},
        // a teen not at the end of a time or a date
        {"15 men", "`[f1If.t2in] `[m1En]"},
        {"the 18th man", "`[1e.t2inT] `[m1An]"},
    };
    for (const auto& [text, teen] : cases)
        EXPECT_NE(transcription_of(text).find(teen), std::string::npos)
            << text << ": " << transcription_of(text);
}

}  // namespace
}  // namespace tavorin::tests
