// minor_league_presets_test.cpp - the affiliated minor leagues of the North
// American group built after the Major American League in a world with the
// shipped geography, and without their parents.
#include "setup/presets/league_presets.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/world.h"
#include "model/world/nation.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "support/loaded_league.h"
#include "support/source_data.h"
#include "utilities/program_log.h"

namespace {

// Texts of the boxes shown so far, oldest first. The presenter is a plain function that can
// capture nothing, so its record sits at namespace scope and outlives a single test; a test that
// counts boxes has to clear it first.
std::vector<std::string> minor_league_presets_boxes;

// Stands in for the real message box and keeps the text alone. A null text is stored as an empty
// string, because building a std::string from a null pointer is undefined, and the box still
// counts as one entry.
void capture_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    minor_league_presets_boxes.push_back(text ? text : "");
}

using PRESET_FUNCTION = void (*)(DATABASE *);

// The expected values of one league. Rows are filled by position, so a field added or moved here
// must be added or moved in each row of MINORS too.
struct PRESET_ROW {
    PRESET_FUNCTION create;
    int32_t id;
    const char *name;
    uint8_t level;
    int sub_leagues;
    // Divisions in each sub-league, not in the whole league: the Pacific Coast League has 2
    // sub-leagues of 2, so 4 in total.
    int divisions_each;
    // Teams of the whole league. Divisions need not be equal in size: the Arizona League spreads
    // 13 teams over 3 divisions.
    int teams;
    int8_t start_month;
    int8_t start_day;
    // Weekday of the opening date with Sunday as 1. 5 April 2012 is a Thursday and has 5, 19 June
    // 2012 is a Tuesday and has 3, so a changed date or start year needs this column changed with
    // it.
    uint8_t weekday;
    uint16_t games;
    uint8_t inter_league;
    uint8_t balanced;
    int32_t attendance;
    uint16_t play_off_mode;
    uint8_t split_season;
    // Added to each of the three major-league equivalency factors that the level and parent alone
    // would give; 0 leaves the league at the plain values.
    double equivalency_add;
};

// The group after the major league, in its order of creation.
const PRESET_ROW MINORS[] = {
    {create_international_league, 10, "International League", 2, 1, 3, 14, 4, 5, 5, 144, 1, 0, 12000, 1, 0, 0},
    {create_pacific_coast_league, 11, "Pacific Coast League", 2, 2, 2, 16, 4, 5, 5, 144, 0, 0, 12000, 0, 0, 0},
    {create_eastern_league, 20, "Eastern League", 3, 1, 2, 12, 4, 5, 5, 142, 0, 0, 10500, 0, 0, 0},
    {create_southern_league, 21, "Southern League", 3, 1, 2, 10, 4, 5, 5, 140, 0, 0, 10500, 0, 1, 0},
    {create_texas_league, 22, "Texas League", 3, 1, 2, 8, 4, 5, 5, 140, 0, 0, 10500, 0, 1, 0},
    {create_california_league, 30, "California League", 4, 1, 2, 10, 4, 5, 5, 140, 0, 0, 9000, 0, 1, 0.02},
    {create_carolina_league, 31, "Carolina League", 4, 1, 2, 8, 4, 5, 5, 140, 0, 1, 9000, 0, 1, 0.02},
    {create_florida_state_league, 32, "Florida State League", 4, 1, 2, 12, 4, 5, 5, 140, 0, 0, 9000, 0, 1, 0.02},
    {create_midwest_league, 33, "Midwest League", 4, 1, 2, 16, 4, 5, 5, 140, 0, 0, 9000, 0, 1, 0},
    {create_south_atlantic_league, 34, "South Atlantic League", 4, 1, 2, 14, 4, 5, 5, 140, 0, 0, 9000, 0, 1, 0},
    {create_new_york_penn_league, 40, "New York-Penn League", 5, 1, 3, 14, 6, 19, 3, 76, 0, 0, 7500, 1, 0, 0},
    {create_northwest_league, 41, "Northwest League", 5, 1, 2, 8, 6, 19, 3, 76, 0, 0, 7500, 0, 0, 0},
    {create_appalachian_league, 50, "Appalachian League", 6, 1, 2, 10, 6, 19, 3, 68, 0, 0, 6000, 0, 0, 0.01},
    {create_arizona_league, 51, "Arizona League", 6, 1, 3, 13, 6, 22, 6, 56, 0, 1, 6000, 1, 0, 0},
    {create_gulf_coast_league, 52, "Gulf Coast League", 6, 1, 3, 14, 6, 19, 3, 54, 0, 0, 6000, 1, 0, 0},
    {create_pioneer_league, 53, "Pioneer League", 6, 1, 2, 8, 6, 19, 3, 76, 0, 0, 6000, 0, 1, 0.01},
};

// Gives each test a database whose world holds the shipped geography and starts in 2012, but
// leaves creating the leagues to the test, since some need the whole group and others a few
// leagues or one.
class MinorLeaguePresets : public LoadedLeagueFixture {
protected:
    void SetUp() override
    {
        LoadedLeagueFixture::SetUp();
        FOLDER installed;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // world without its geography.
        ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        // Must come before the import, which is given the world but no path to read from.
        set_custom_folder_root("$MYAPPDATA", installed);
        // Empties the regions left by the base set-up, so that what is there after the import came
        // from the shipped data.
        loaded.world->regions.clear_elements();
        ASSERT_TRUE(import_from_xml(loaded.world.get()));
        // The presets date their seasons from this year, so it has to be set before a league is
        // created; the shape test expects 2012 in preferred_start_date.
        loaded.world->start_year = 2012;
    }

    void TearDown() override
    {
        // Takes capture_box out again so that it does not stay installed for a later test. Tests
        // that never set a presenter pass through here as well.
        set_message_box_presenter(nullptr);
        LoadedLeagueFixture::TearDown();
    }

    void create_group()
    {
        create_major_american_league_group(&loaded);
    }

    // Walks sub-leagues, then divisions, then team slots, so an index into the result is a fixed
    // place in the league's structure. One pointer is added per slot whatever get_team returns,
    // which makes the size a count of slots.
    std::vector<TEAM *> teams_in_order(const LEAGUE &league) const
    {
        std::vector<TEAM *> teams;
        for (int32_t s = 0; s < league.sub_league_count(); ++s)
            for (int32_t d = 0; d < league.get_sub_league(s)->division_count(); ++d) {
                // Takes the two indexes, both from 0. The division's own division_id is a
                // different number, one higher than its index.
                const DIVISION *division = league.get_division(s, d);
                for (int32_t t = 0; t < division->team_count(); ++t)
                    teams.push_back(loaded.get_team(division->get_team_id(t)));
            }
        return teams;
    }
};

// Checks the created leagues against MINORS, first their order in the world, then league by league
// their shape, schedule rules, equivalencies and cleared rules.
TEST_F(MinorLeaguePresets, EachLeagueHasItsShapeRulesAndDates)
{
    create_group();
    // The group's order is the table's.
    ASSERT_EQ(static_cast<int32_t>(std::size(MINORS)) + 1, loaded.world->leagues.count());
    EXPECT_EQ(MAJOR_AMERICAN_LEAGUE_ID, loaded.world->leagues.get(0)->league_id);
    // The major league takes place 0, so row i of the table is league i + 1: the International
    // League in row 0 is at place 1.
    for (size_t i = 0; i < std::size(MINORS); ++i)
        EXPECT_EQ(MINORS[i].id, loaded.world->leagues.get(static_cast<int32_t>(i) + 1)->league_id);
    for (const PRESET_ROW &row : MINORS) {
        SCOPED_TRACE(row.name);
        LEAGUE *league = loaded.world->get_league(row.id);
        ASSERT_NE(league, nullptr);
        EXPECT_STREQ(row.name, league->name.c_str());
        EXPECT_EQ(row.level, league->league_level);
        EXPECT_EQ(row.id, league->career_record_book.league_id);
        EXPECT_EQ(MAJOR_AMERICAN_LEAGUE_ID, league->parent_league_id);
        EXPECT_EQ(1, league->stats_detail);
        EXPECT_EQ(loaded.world->get_usa_nation_id(), league->nation_id);
        // The shape checks are fatal because the loops below fetch sub-leagues and divisions by
        // these counts.
        ASSERT_EQ(row.sub_leagues, league->sub_league_count());
        for (int32_t s = 0; s < league->sub_league_count(); ++s) {
            // Sub-league ids count from 0 while division ids, checked below, count from 1 and
            // start again in each sub-league.
            EXPECT_EQ(s, league->get_sub_league(s)->sub_league_id);
            EXPECT_EQ(1, league->get_sub_league(s)->designated_hitter);
            ASSERT_EQ(row.divisions_each, league->get_sub_league(s)->division_count());
            for (int32_t d = 0; d < row.divisions_each; ++d)
                EXPECT_EQ(d + 1, league->get_division(s, d)->division_id);
        }
        EXPECT_EQ(static_cast<size_t>(row.teams), teams_in_order(*league).size());
        EXPECT_EQ(2012, league->preferred_start_date.year);
        EXPECT_EQ(row.start_month, league->preferred_start_date.month);
        EXPECT_EQ(row.start_day, league->preferred_start_date.day);
        EXPECT_EQ(row.weekday, league->rules_schedule_preferred_start_day);
        EXPECT_EQ(1, league->rules_schedule_force_start_day);
        EXPECT_EQ(1, league->rules_schedule_auto_adjust_dates);
        EXPECT_EQ(row.games, league->rules_schedule_games_per_team);
        EXPECT_EQ(3, league->rules_schedule_typical_series);
        EXPECT_EQ(row.inter_league, league->rules_schedule_inter_league);
        EXPECT_EQ(row.balanced, league->rules_schedule_balanced);
        EXPECT_EQ(row.attendance, league->rules_average_attendance);
        EXPECT_EQ(7, league->rules_disabled_list_length);
        EXPECT_EQ(row.play_off_mode, league->play_off_mode);
        EXPECT_EQ(row.split_season, league->split_season);
        // The factors of the parent-and-level rule, raised where the league is stronger.
        LEAGUE plain;
        // A bare league with the same world, level and parent supplies the expected factors, so
        // the test follows the general rule if its numbers change. The California League must then
        // lie 0.02 above it, the Midwest League, also level 4, exactly on it.
        plain.world = loaded.world.get();
        plain.league_level = row.level;
        plain.parent_league_id = MAJOR_AMERICAN_LEAGUE_ID;
        plain.set_ml_equivalencies(*loaded.world);
        EXPECT_DOUBLE_EQ(plain.ml_equivalencies_avg + row.equivalency_add, league->ml_equivalencies_avg);
        EXPECT_DOUBLE_EQ(plain.ml_equivalencies_hr + row.equivalency_add, league->ml_equivalencies_hr);
        EXPECT_DOUBLE_EQ(plain.ml_equivalencies_hp + row.equivalency_add, league->ml_equivalencies_hp);
        // The rules block is cleared: no major-league roster, trade or draft rules.
        EXPECT_EQ(0, league->rules_rule_5);
        EXPECT_EQ(0, league->rules_trading);
        EXPECT_EQ(0, league->rules_amateur_draft);
        EXPECT_EQ(0, league->rules_active_roster_limit);
        EXPECT_EQ(0, league->rules_spring_training);
        // But for the pool's days, which a load reads as 30 when 0.
        EXPECT_EQ(30, league->draft_pool_reveal_days);
    }
}

// Compares a league with a split season to one without. Both have one sub-league of two divisions,
// so a difference in rounds or wild cards could come from the split season alone.
TEST_F(MinorLeaguePresets, SplitSeasonLeaguesKeepTheRoundsWorkedOutWithoutIt)
{
    // The parent league comes first, because the minor leagues look up their parent clubs while
    // they are being created.
    create_major_american_league(&loaded);
    create_eastern_league(&loaded);
    create_southern_league(&loaded);
    const LEAGUE *plain = loaded.world->get_league(EASTERN_LEAGUE_ID);
    const LEAGUE *split = loaded.world->get_league(SOUTHERN_LEAGUE_ID);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(split, nullptr);
    // Same shape (one sub-league of two divisions), so the same rounds.
    EXPECT_EQ(1, plain->max_round);
    EXPECT_EQ(plain->max_round, split->max_round);
    EXPECT_EQ(plain->num_wild_cards, split->num_wild_cards);
    // Confirms that the second league really is split; without this the equal rounds above would
    // prove nothing.
    EXPECT_EQ(1, split->split_season);
}

// Follows the link between club and affiliate in both directions: from the team's parent_team_id
// up, then from the club's affiliate slots down.
TEST_F(MinorLeaguePresets, EveryTeamIsAnAffiliateOfItsMajorLeagueClub)
{
    minor_league_presets_boxes.clear();
    set_message_box_presenter(capture_box);
    create_group();
    // A parent that cannot be found is reported in a message box, so an empty record means that
    // the lookups succeeded.
    EXPECT_TRUE(minor_league_presets_boxes.empty());
    const LEAGUE *major = loaded.world->get_league(MAJOR_AMERICAN_LEAGUE_ID);
    // Affiliate ids by parent club. MINORS is in creation order, so each list grows in the order
    // in which the slots should have been filled.
    std::map<int32_t, std::vector<int32_t>> affiliates_made;
    for (const PRESET_ROW &row : MINORS) {
        std::set<int32_t> parents_here;
        for (TEAM *team : teams_in_order(*loaded.world->get_league(row.id))) {
            SCOPED_TRACE(std::string(row.name) + ": " + team->name.c_str());
            const TEAM *parent = loaded.get_team(team->parent_team_id);
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(MAJOR_AMERICAN_LEAGUE_ID, parent->league_id);
            // insert reports false in second when the id is already in the set. The set is new for
            // each league, so a club may have teams in several leagues but not two in one.
            EXPECT_TRUE(parents_here.insert(parent->team_id).second) << "a club twice in one league";
            // The Pioneer League's clubs have names of their own.
            if (row.level == 6 && row.id != PIONEER_LEAGUE_ID) {
                EXPECT_STREQ(parent->nickname.c_str(), team->nickname.c_str());
            }
            affiliates_made[parent->team_id].push_back(team->team_id);
            EXPECT_EQ(row.id, team->league_id);
            EXPECT_EQ(row.level, team->level);
        }
    }
    // Has to be checked before the next loop, where operator[] would add an empty list for a club
    // without affiliates and so hide the gap.
    ASSERT_EQ(30u, affiliates_made.size());
    for (TEAM *club : teams_in_order(*major)) {
        SCOPED_TRACE(club->nickname.c_str());
        const std::vector<int32_t> &made = affiliates_made[club->team_id];
        // The slots hold the affiliates in creation order.
        ASSERT_LE(made.size(), static_cast<size_t>(TEAM_AFFILIATE_SLOTS));
        for (size_t k = 0; k < made.size(); ++k)
            EXPECT_EQ(made[k], club->affiliate_team_ids[k]);
        // The slot after the last affiliate must hold 0, the mark of a free slot. With a full list
        // there is no such slot to look at.
        if (made.size() < static_cast<size_t>(TEAM_AFFILIATE_SLOTS)) {
            EXPECT_EQ(0, club->affiliate_team_ids[made.size()]);
        }
        std::map<int, int> per_level;
        for (int32_t id : made)
            ++per_level[loaded.get_team(id)->level];
        // The table's totals give these counts for 30 clubs: level 2 has 14 + 16 = 30 teams, level
        // 3 has 12 + 10 + 8 = 30, level 4 has 10 + 8 + 12 + 16 + 14 = 60. Levels 5 and 6 have 22
        // and 45, which do not divide evenly, so they are not checked.
        EXPECT_EQ(1, per_level[2]);
        EXPECT_EQ(1, per_level[3]);
        EXPECT_EQ(2, per_level[4]);
    }
    const TEAM *lehigh = teams_in_order(*loaded.world->get_league(INTERNATIONAL_LEAGUE_ID))[1];
    EXPECT_STREQ("Phillies", loaded.get_team(lehigh->parent_team_id)->nickname.c_str());
}

// Creates one minor league with no major league in the world. The league must still be complete,
// with parent ids of 0 and one box per team.
TEST_F(MinorLeaguePresets, WithoutTheMajorLeagueEachTeamReportsItsParentOnce)
{
    minor_league_presets_boxes.clear();
    set_message_box_presenter(capture_box);
    create_texas_league(&loaded);
    const LEAGUE *league = loaded.world->get_league(TEXAS_LEAGUE_ID);
    ASSERT_NE(league, nullptr);
    std::vector<TEAM *> teams = teams_in_order(*league);
    ASSERT_EQ(8u, teams.size());
    for (TEAM *team : teams)
        EXPECT_EQ(0, team->parent_team_id);
    // Fatal, because the first and the last entry are read by index below. The boxes come in
    // creation order, so these two show that the run covered the league from end to end.
    ASSERT_EQ(8u, minor_league_presets_boxes.size());
    EXPECT_EQ("DATABASE::get_team_id - unknown team name (Los Angeles, Angels)", minor_league_presets_boxes[0]);
    EXPECT_EQ("DATABASE::get_team_id - unknown team name (Houston, Astros)", minor_league_presets_boxes[7]);
    EXPECT_EQ(1, league->split_season);
}

TEST_F(MinorLeaguePresets, TeamsHaveCitiesOfTheShippedWorld)
{
    create_group();
    const int32_t usa = loaded.world->get_usa_nation_id();
    const int32_t canada = loaded.world->get_nation_id_by_name("Canada");
    ASSERT_GT(canada, 0);
    // Names are collected and compared with an empty list at the end, so one failure shows all
    // teams without a city at once.
    std::vector<std::string> without_city;
    std::map<std::string, TEAM *> by_full_name;
    for (const PRESET_ROW &row : MINORS)
        for (TEAM *team : teams_in_order(*loaded.world->get_league(row.id))) {
            // Name and nickname joined by a space make the key of the map. The lookups below use
            // that spelling, so a team renamed in its preset has to be renamed here too.
            std::string full = std::string(team->name.c_str()) + " " + team->nickname.c_str();
            by_full_name[full] = team;
            EXPECT_EQ(full == "Vancouver Canadians" ? canada : usa, team->nation_id) << full;
            if (team->city_id == 0)
                without_city.push_back(full);
        }
    EXPECT_EQ(std::vector<std::string>{}, without_city);

    NATION *usa_nation = loaded.world->get_nation(usa);
    EXPECT_EQ(usa_nation->get_city_id_by_name("San Bernardino"), by_full_name["Inland Empire 66ers"]->city_id);
    // Some teams are placed in a city other than the one in their name: the Lake County Captains
    // in Cleveland, the Goodyear Reds in Sarasota.
    EXPECT_EQ(usa_nation->get_city_id_by_name("Cleveland"), by_full_name["Lake County Captains"]->city_id);
    EXPECT_EQ(usa_nation->get_city_id_by_name("Sarasota"), by_full_name["Goodyear Reds"]->city_id);
    // The Gulf Coast club of the Yankees plays at home in Tampa, not at a place named with its tag.
    EXPECT_EQ(usa_nation->get_city_id_by_name("Tampa"), by_full_name["Tampa (NYA) Yankees"]->city_id);
    EXPECT_EQ(loaded.world->get_nation(canada)->get_city_id_by_name("Vancouver"),
              by_full_name["Vancouver Canadians"]->city_id);
    EXPECT_EQ(1u, by_full_name.count("Auburn Ledwicks"));
}

// A team that got no colours still has background 1, third colour 2 and text 0. All three must
// match before a team counts as uncoloured.
TEST_F(MinorLeaguePresets, OnlyTeamsMissingFromTheColourTableKeepTheMarker)
{
    create_group();
    std::set<std::string> without_colours;
    for (const PRESET_ROW &row : MINORS)
        for (TEAM *team : teams_in_order(*loaded.world->get_league(row.id)))
            if (team->background_color_id == 1 && team->third_color_id == 2 && team->text_color_id == 0)
                without_colours.insert(std::string(team->name.c_str()) + " " + team->nickname.c_str());
    // Sets are compared as a whole, so the test fails both when a listed team gains colours and
    // when another team loses them.
    const std::set<std::string> expected = {
        "Omaha Royals",          "Portland Beavers",      "Augusta GreenJackets",  "Charleston RiverDogs",
        "Aberdeen IronBirds",    "Everett AquaSox",       "Bluefield Orioles",     "Bristol White Sox",
        "Phoenix (OAK) Athletics", "Arizona (MIL) Brewers", "Arizona (TEX) Rangers"};
    EXPECT_EQ(expected, without_colours);
    // A real colour has its top byte full. The marker's background of 1 shifted right by 24 gives
    // 0, so a major-league club still carrying it fails here.
    for (TEAM *club : teams_in_order(*loaded.world->get_league(MAJOR_AMERICAN_LEAGUE_ID)))
        EXPECT_EQ(0xFFu, club->background_color_id >> 24) << club->nickname.c_str();
}

}   // namespace
