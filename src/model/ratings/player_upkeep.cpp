// player_upkeep.cpp - a player's personality type and makeup paragraph, his
// durability, and his induction into the hall of fame.
#include "model/people/player.h"

#include <vector>

#include "model/links/faces.h"
#include "model/links/news.h"
#include "model/ratings/loaded_league.h"
#include "model/ratings/player_texts.h"

namespace {

// Sorts a player's personality and durability ratings into small classes, words them, and carries
// out his hall of fame induction. The makeup paragraph takes the first path that fits: the band
// table for a player short of service, the category of his personality type, a sentence built here
// from his outstanding traits, or a fixed category when nothing stands out. Hidden numbers, not
// fresh draws, choose among equal phrases, so the wording does not change from one request to the
// next while his ratings stay the same.
constexpr int YOUNG_PLAYER_SERVICE_YEARS = 3;   // below it the makeup speaks of his bands
constexpr int NOTHING_STANDS_OUT_CATEGORY = 722;
constexpr int STRONG_TRAIT = 175;               // from it the stronger phrase is used

// The young player's category by the bands of intelligence, leadership and
// work ethic, each 0 (below 50), 1 (50..149) or 2 (150 and more).
constexpr int YOUNG_PLAYER_CATEGORIES[3][3][3] = {
    {{685, 688, 699}, {687, 691, 701}, {696, 698, 707}},
    {{686, 690, 700}, {689, 692, 704}, {697, 703, 710}},
    {{693, 695, 706}, {694, 702, 709}, {705, 708, 711}},
};

// The category of each personality type 1..5.
constexpr int TYPE_CATEGORIES[6] = {0, 717, 718, 719, 721, 720};

int player_upkeep_band_of(int rating)
{
    return rating < 50 ? 0 : rating < 150 ? 1 : 2;
}

int dice(int32_t hidden_number)
{
    // The remainder of a negative number is negative in C++: -7 % 3 is -1, which becomes 2 here.
    // The result is therefore a valid index from 0 to 2 for any hidden number.
    return ((hidden_number % 3) + 3) % 3;
}

struct TRAIT_PHRASES {
    const char *normal[3];
    const char *strong[3];   // null where the trait has one column
};

constexpr TRAIT_PHRASES LEADERSHIP = {
    {" shows some leadership", " is somewhat of a leader", " is considered one of the team leaders"},
    {" has good leadership skills", " is a team leader", " is seen as a leader in the clubhouse"}};
constexpr TRAIT_PHRASES INTELLIGENCE = {
    {" knows the game pretty well", " is pretty smart", " has a good head on his shoulders"},
    {" is extremely intelligent", " is really bright", " is very sharp"}};
constexpr TRAIT_PHRASES WORK_ETHIC = {
    {" has a good work ethic", " puts in long hours", " never shows any lack of effort"},
    {" has an exceptional work ethic", " works as hard as anyone", " is an extremely hard worker"}};
constexpr TRAIT_PHRASES SELFISHNESS = {
    {" has a me-first attitude", " cares more about himself than the team", " is often regarded as a selfish player"},
    {}};
constexpr TRAIT_PHRASES LOW_INTELLIGENCE = {
    {" is not very bright", " has trouble keeping up", " isn't very smart"}, {}};
constexpr TRAIT_PHRASES LOW_WORK_ETHIC = {
    {" has a questionable work ethic", " often shows a lack of effort", " dogs it too often"}, {}};

// A rating of 174 takes the normal column and 175 the strong one, if the trait has it. The
// unfavourable traits are called with rating 0 and so stay in the normal column.
const char *phrase(const TRAIT_PHRASES &phrases, int rating, int32_t hidden_number)
{
    const int choice = dice(hidden_number);
    return rating >= STRONG_TRAIT && phrases.strong[choice] ? phrases.strong[choice] : phrases.normal[choice];
}

// "," after the third-from-last phrase and " and" after the second-to-last.
void append_list(VOND_STRING *text, const std::vector<const char *> &phrases)
{
    const size_t count = phrases.size();
    for (size_t i = 0; i < count; ++i) {
        text->append(phrases[i]);
        // Three phrases read "a, b and c", two read "a and b". The size test comes first because
        // count - 3 would wrap around for a shorter list.
        if (count >= 3 && i == count - 3)
            text->append(",");
        else if (count >= 2 && i == count - 2)
            text->append(" and");
    }
}

// The type-0 paragraph from the traits that stand out; false when none does.
bool write_trait_text(const PLAYER &player, VOND_STRING *text)
{
    std::vector<const char *> good;
    std::vector<const char *> bad;
    const int leader = player.personality_leader;
    const int intelligence = player.personality_intelligence;
    const int work_ethic = player.personality_work_ethic;
    // The work ethic bound keeps praise for leadership out of a text that also complains of low
    // work ethic, which starts at 50 and below.
    if (leader >= 120 && work_ethic > 50)
        good.push_back(phrase(LEADERSHIP, leader, player.hidden_number_1));
    if (intelligence >= 120)
        good.push_back(phrase(INTELLIGENCE, intelligence, player.hidden_number_2));
    if (work_ethic >= 120)
        good.push_back(phrase(WORK_ETHIC, work_ethic, player.hidden_number_3));
    // Cannot meet the leadership praise, which needs 120. The good and bad sides of each trait
    // exclude each other, so at most three phrases are collected in total.
    if (player.personality_greed > 174 && leader < 100)
        bad.push_back(phrase(SELFISHNESS, 0, player.hidden_number_1));
    if (intelligence <= 30)
        bad.push_back(phrase(LOW_INTELLIGENCE, 0, player.hidden_number_6));
    if (work_ethic <= 50)
        bad.push_back(phrase(LOW_WORK_ETHIC, 0, player.hidden_number_5));
    if (good.empty() && bad.empty())
        return false;

    // %n and %m stand for the name and "He" until the end, when it is settled which comes first.
    // The phrases begin with a space and can follow %n directly.
    text->set("%n");
    append_list(text, good);
    if (!good.empty() && !bad.empty())
        text->append(", but he");
    append_list(text, bad);
    if (!bad.empty()) {
        // Three bad phrases mean that no good one was found, so the extra sentence never follows
        // praise.
        text->append(bad.size() == 3 ? ". %m is not well-liked by his teammates or coaches." : ".");
    } else if (good.size() < 2) {
        text->append(".");
    } else {
        // Reached only with two or more good traits and no bad one.
        static const char *const endings[3] = {". %m gets along with everyone.",
                                               ". %m is well-respected by his teammates.",
                                               ". %m is popular in the clubhouse."};
        text->append(endings[dice(player.hidden_number_6)]);
    }
    const char *name = player.get_full_name().c_str();
    // On a 1 the paragraph opens with "He" and the name fills %m; otherwise the name opens it.
    const bool name_second = dice(player.hidden_number_5) == 1;
    text->replace_all("%n", name_second ? "He" : name);
    text->replace_all("%m", name_second ? name : "He");
    return true;
}

} // namespace

// The first matching type wins, so the order of the tests matters; 0 means that no type fits. The
// tests for local_pop below 7 keep out the mark that a drug suspension leaves there.
int PLAYER::get_personality_type() const
{
    const int loyalty = personality_loyalty;
    const int work_ethic = personality_work_ethic;
    const int leader = personality_leader;
    const int greed = personality_greed;
    if (loyalty >= 100 && work_ethic >= 120 && leader >= 150 && local_pop < 7)
        return 1;
    // Must come before type 3, whose conditions it can also meet: loyalty 10, leader 10 and greed
    // 160 give type 2 with work ethic 40, but type 3 with 60.
    if (loyalty <= 20 && leader <= 20 && greed >= 120 && work_ethic < 60)
        return 2;
    if (loyalty < 60 && leader < 60 && greed >= 150)
        return 3;
    // Types 4 and 5 are left to players with a loyalty above 100.
    if (loyalty <= 100)
        return 0;
    // Tested before type 4 because both can fit: work ethic 160, greed 40, play for winner 40 and
    // local_pop 5 give type 5.
    if (work_ethic >= 150 && greed < 100 && local_pop >= 4 && local_pop <= 6)
        return 5;
    if (work_ethic >= 100 && greed < 50 && personality_play_for_winner < 50 && local_pop < 7)
        return 4;
    return 0;
}

void PLAYER::write_personality_text(VOND_STRING *text) const
{
    int category = 0;
    if (pro_service_years < YOUNG_PLAYER_SERVICE_YEARS) {
        category = YOUNG_PLAYER_CATEGORIES[player_upkeep_band_of(personality_intelligence)][player_upkeep_band_of(
            personality_leader)][player_upkeep_band_of(personality_work_ethic)];
    } else if (const int type = get_personality_type(); type != 0) {
        category = TYPE_CATEGORIES[type];
    } else if (write_trait_text(*this, text)) {
        // The paragraph is already in text; going on would replace it with a category's text.
        return;
    } else {
        category = NOTHING_STANDS_OUT_CATEGORY;
    }
    text->assign(get_player_category_text(category, *this, nullptr, hidden_number_2));
}

// Grades from 1, the toughest, to 5, the most fragile. Both extremes need more than nine years of
// service, so a newcomer with prone_overall 200 gets 4.
int PLAYER::get_durability() const
{
    // Whole-number average: ratings that add up to 23 give 5 and still pass the test for grade 1,
    // while 24 gives 6.
    const int proneness = (prone_leg + prone_back + prone_arm + prone_overall) / 4;
    if (pro_service_years > 9 && proneness <= 5)
        return 1;
    if (pro_service_years > 9 && prone_overall >= 180)
        return 5;
    if (prone_overall <= 30)
        return 2;
    if (prone_overall <= 120)
        return 3;
    return 4;
}

void PLAYER::get_durability_text(VOND_STRING *text) const
{
    // get_durability returns 1 to 5, so the empty entry only fills index 0.
    static const char *const words[6] = {"", "Iron Man ", "Durable ", "Normal", "Fragile ", "Wrecked "};
    text->set(words[get_durability()]);
}

void PLAYER::induct_into_hall_of_fame(int16_t year)
{
    // The flag and year are set before the card and the storyline are made, so both are given a
    // player who is already inducted. Meant to run once per player, since another call would
    // overwrite the year and trigger both again.
    hall_of_fame = 1;
    inducted = year;
    faces_card_link.create_hall_of_fame_card(this);
    storyline_trigger_link.trigger_storyline_event(STORYLINE_TRIGGER_EVENT::HALL_OF_FAME_ANNOUNCEMENT,
                                                   get_loaded_database(), get_loaded_main_league(),
                                                   storyline_subject(this, STORYLINE_DATA_OBJECT_TYPE::PLAYER), {}, {});
}
