// Two nouns that are one: "FIRE truck", "BOOK store", "PARKING lot".
#include <algorithm>
#include <span>

#include "rules/accent/word_stress_rules.h"
#include "rules/notation/lexicon.h"
#include "rules/shared/gates.h"
#include "rules/shared/words.h"

namespace tavorin::accent {
namespace {

using enum List;

// The words that may follow a first member, by the branch of its entry in `noun_cmpnd1`.
constexpr List second_members[] = {
    air2,      army2,   auto2,  baby2,         back2,  bank2,    battle2, bed2,   blood2,   body2,
    book2,     bottle2, broad2, christmas2_GA, cigar2, defense2, fire2,   food2,  hair2,    ice2,
    marriage2, moon2,   movie2, oil2,          paper2, parking2, peace2,  power2, record2,  safety2,
    sea2,      snow2,   sport2, sugar2,        tax2,   traffic2, wall2,   water2, welfare2,
};

// The words that may come before a second member, by the branch of its entry in `noun_cmpnd2`.
// Branches 1 to 26 join a general list with a particular one.
struct FirstMembers {
    List general, particular;
};
constexpr FirstMembers mixed_first_members[] = {
    {school1, book1},   {school1, building1}, {school1, school1},    {school1, person1},  {school1, school1a},
    {school1, school1}, {plant1, plant1},     {plant1, animal1},     {plant1, plant1},    {plant1, plant1},
    {plant1, plant1},   {sports1, court1},    {sports1, game1},      {sports1, player1},  {sports1, season1},
    {sports1, shoe1},   {sports1, star1},     {star1, star1},        {sports1, suit1},    {sports1, shoe1},
    {sports1, table1},  {sports1, sports1},   {business1, company1}, {business1, drugs1}, {business1, shop1},
    {disease1, ring1},
};
constexpr List single_first_members[] = {
    alert1,    antenna1, area1,   bag1,      basket1,    bear1,    bed1,     bell1,   belt1,    bike1,
    bill1,     bin1,     bird1,   block1,    board1,     boat1,    bottle1,  box1,    brush1,   call1,
    can1,      car1,     card1,   card1,     case1,      cell1,    chair1,   coat1,   code1,    collector1,
    control1,  command1, cover1,  engine1,   cut1,       day1,     deposit1, device1, doctor1,  dog1,
    file1,     fire1,    fish1,   frame1,    gear1,      group1,   guard1,   gun1,    head1,    helmet1,
    holder1,   hole1,    house1,  industry1, insurance1, jack1,    job1,     key1,    lamp1,    lane1,
    language1, law1,     leg1,    level1,    life1,      light1,   line1,    list1,   machine1, maker1,
    manager1,  mark1,    mat1,    menu1,     note1,      number1,  pad1,     pan1,    paper1,   party1,
    pin1,      place1,   plan1,   point1,    pole1,      polish1,  powder1,  power1,  problem1, program1,
    pump1,     race1,    rack1,   rate1,     record1,    remover1, report1,  ride1,   roll1_GA, room1,
    sale1,     saw1,     screen1, seat1,     service1,   set1,     sheet1,   shot1,   show1,    side1,
    sign1,     signal1,  site1,   stand1,    station1,   story1,   supply1,  system1, tape1,    time1,
    top1,      tower1,   trip1,   truck1,    wash1,      watch1,   water1,   wave1,   wax1,     wheel1,
    wire1,     wood1,    work1,   writer1,   zone1,
};
constexpr int first_single_branch = 27;

// First members that no list holds, by the branch of the second member's entry: "CHARTER bus", "SHADE
// tree", "TRACK record". Some hold only in the default dialect; a prefix may run on into the word
// ("BASKETball court").
struct SpelledPartner {
    int branch;
    std::string_view text;
    bool default_dialect_only = false;
    bool prefix = false;
};
constexpr SpelledPartner spelled_first_members[] = {
    {2, "hospital", true},
    {3, "charter"},
    {3, "shuttle"},
    {4, "working"},
    {4, "birthday"},
    {4, "sack"},
    {4, "power"},
    {6, "freight"},
    {6, "lumber"},
    {7, "shade"},
    {7, "family"},
    {8, "snack"},
    {8, "baby"},
    {9, "bird"},
    {9, "mustard"},
    {9, "grass"},
    {10, "gold"},
    {10, "tea"},
    {11, "herb"},
    {11, "kitchen"},
    {12, "basket", true, true},
    {12, "food"},
    {15, "baseball", true},
    {17, "basket", true, true},
    {19, "swim", true, true},
    {20, "snow"},
    {20, "tennis"},
    {21, "pool", true},
    {22, "soccer"},
    {22, "corn"},
    {29, "picnic", true},
    {33, "flower", true},
    {34, "church", true},
    {44, "lunch"},
    {49, "post"},
    {68, "camp", true},
    {75, "shower", true},
    {83, "paint", true},
    {88, "tax"},
    {88, "case", true},
    {88, "property", true},
    {91, "night", true},
    {92, "street", true},
    {97, "store", true},
    {106, "birthday", true},
    {108, "fire", true},
    {110, "boiling", true},
    {110, "melting", true},
    {110, "freezing", true},
    {121, "track", true},
    {125, "egg"},
    {125, "pork"},
    {134, "mug", true},
    {146, "lunch"},
};
// Second members, by the branch of the first member's entry: "CHRISTMAS present".
constexpr SpelledPartner spelled_second_members[] = {{14, "present"}, {14, "presents"}};

bool dialect_list(List list) {
    return list == christmas2_GA || list == roll1_GA || list == bear1_GA || list == chair1_GA ||
           list == deposit1_GA;
}

bool member(Word w, List list) {
    return (!dialect_list(list) || modes.aux_mode == aux_mode_default) && w.in(list);
}

bool spelled_partner(std::span<const SpelledPartner> partners, int branch, Word w) {
    const std::string text = w.text();
    return std::ranges::any_of(partners, [&](const SpelledPartner& p) {
        return p.branch == branch && (!p.default_dialect_only || modes.aux_mode == aux_mode_default) &&
               (p.prefix ? text.starts_with(p.text) : text == p.text);
    });
}

// A second member's own lists: "bear" is also "bear1_GA" in the default dialect.
bool first_member_listed(int branch, Word first) {
    if (spelled_partner(spelled_first_members, branch, first)) return true;
    if (branch >= 1 && branch < first_single_branch) {
        const FirstMembers& lists = mixed_first_members[branch - 1];
        // The branches that join a third list: "BUSINESS school", "RUBBER shoe", "ROCK star", "RETAIL
        // company".
        const bool third =
            (branch == 4 && member(first, business1)) || (branch == 20 && member(first, plant1)) ||
            (branch == 24 && member(first, star1)) || (branch == 25 && member(first, company1));
        return member(first, lists.general) || member(first, lists.particular) || third;
    }
    const int index = branch - first_single_branch;
    if (index < 0 || index >= static_cast<int>(std::size(single_first_members))) return false;
    const List list = single_first_members[index];
    if (list == bear1 && member(first, bear1_GA)) return true;
    if (list == chair1 && member(first, chair1_GA)) return true;
    if (list == deposit1 && member(first, deposit1_GA)) return true;
    // "the OIL industry", "an ANIMAL story": these take the words of a general list too.
    if (list == industry1 && member(first, business1)) return true;
    if (list == story1 && member(first, animal1)) return true;
    return member(first, list);
}

// "AIR force": "air" is a key, "force" one of the words it takes.
Rule compound_second_member(Word first, Word second) {
    const auto entry = look_up(Lexicon::noun_cmpnd1, first.left(), first.right());
    if (!entry) return fail;
    const int index = entry->branch - 1;
    return index >= 0 && index < static_cast<int>(std::size(second_members)) &&
           (member(second, second_members[index]) ||
            spelled_partner(spelled_second_members, entry->branch, second));
}

// "FIRE truck": "truck" is a key, "fire" one of the words it takes.
Rule compound_first_member(Word second, Word first) {
    const auto entry = look_up(Lexicon::noun_cmpnd2, second.left(), second.right());
    return entry && first_member_listed(entry->branch, first);
}

bool nominal(Word w) {
    return w.is(Function::not_funct) && w.is(Category::noun, Category::undef, Category::noun_adj) &&
           !w.is(Subcat::num, Subcat::ing) && !w.is(Annot::str, Annot::str_acc);
}

// A first member may be a form in -ing that names a use: "WAITING room", "PUBLISHING house".
bool first_nominal(Word w) {
    return nominal(w) ||
           (w.is(Function::not_funct) && w.is(Subcat::ing) && !w.is(Annot::str, Annot::str_acc));
}

// "PARKING lot", "SWIMMING pool", "ICE cream": pairs listed whole.
bool listed_pair(Word first, Word second) {
    const std::string pair = first.text() + " " + second.text();
    return in_list(noun_compounds1, pair) || in_list(noun_compounds2, pair) ||
           in_list(noun_compounds3, pair) ||
           (modes.aux_mode == aux_mode_default && in_list(ga_noun_compounds, pair));
}

// "CAPITAL letter", "CAPITAL gains": "capital" before these names a kind, and takes the stress.
bool capital_pair(Word first, Word second) { return first.spelled("capital") && second.in(capital2); }

// "BOOK shelf", "CAR keys", "WATER bottle": a noun that mostly names what the next noun is for or made of.
bool general_first_member(Word first, Word second) {
    return nominal(first) && first.in(nouns_in_compounds) && second.is(Category::noun) &&
           !second.is(Subcat::proper, Subcat::num) && !first.is(Number::pl);
}

}  // namespace

Rule compound_rules(Word w) {
    const Word first = w[-1];
    if (!first || !w.is(Function::not_funct) || !first.is(Function::not_funct)) return fail;
    if (first.is(Subcat::proper) && w.is(Subcat::proper)) return fail;  // "John SMITH"
    const bool pair = listed_pair(first, w) || capital_pair(first, w) || general_first_member(first, w) ||
                      (first_nominal(first) && nominal(w) &&
                       (compound_second_member(first, w) || compound_first_member(w, first)));
    if (!pair) return fail;
    mark_nonfunct(w);
    w.set(Category::noun);
    first.set(Category::noun);
    return ok;
}

}  // namespace tavorin::accent
