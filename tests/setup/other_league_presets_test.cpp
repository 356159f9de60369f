// other_league_presets_test.cpp - the winter, Japanese, Mexican, Taiwanese,
// Cuban and Korean leagues, the Pioneer League without its parents and the
// Arizona Fall League, in a world with the shipped geography and without it.
#include "setup/presets/league_presets.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/leagues/league.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "platform/folder.h"
#include "platform/folder_roots.h"
#include "setup/setup_area.h"
#include "setup/world/world_completion.h"
#include "support/loaded_league.h"
#include "support/source_data.h"
#include "utilities/program_log.h"

namespace {

// Runs the league presets and compares the leagues they build with a table of expected values,
// then tests single presets for their special rules. Message boxes are diverted into this vector,
// so a test can prove that a parent club was found, or read which one was not. The fixture points
// the data folder at the source data, and tests that need nations and cities load them before
// creating leagues. Order matters for affiliated leagues: the parent league must exist first, or
// their teams stay without a parent. The vector outlives a single test, so SetUp() empties it.
std::vector<std::string> other_league_presets_boxes;

// Takes the place of the real message box, so a test neither waits for a click nor loses the text.
// Null text is stored as an empty string, because a std::string cannot be made from a null
// pointer.
void other_league_presets_capture_box(MESSAGE_BOX_KIND, const char *, const char *text, const char *)
{
    other_league_presets_boxes.push_back(text ? text : "");
}

// Pairs a preset's builder with the values its league must show, so that one loop can create the
// leagues and another can check them.
struct OTHER_LEAGUE_PRESETS_PRESET_ROW {
    void (*create)(DATABASE *);
    int32_t id;
    const char *name;
    uint8_t level;
    // Zero means no parent league. The value also decides two other expectations: stats_detail is
    // 1 with a parent and 3 without, and evolution_enabled is 0 with a parent and 1 without.
    int32_t parent_league;
    const char *nation;   // null: the USA
    int sub_leagues;
    int divisions_each;
    // The total for the whole league, not for a division: the Cuban row has 2 sub-leagues of 2
    // divisions and 16 teams altogether.
    int teams;
    int8_t start_month;
    int8_t start_day;
    uint8_t weekday;
    uint16_t games;
    uint8_t inter_league;
    uint8_t balanced;
    int32_t attendance;
    uint8_t disabled_list;
    uint8_t post_season_roster;
    uint16_t play_off_mode;
    uint8_t split_season;
    uint16_t active_roster;
    uint16_t min_service_days;
    double ticket_price;
    // Compared with both rules_trading and rules_financials, so a preset in this table has to
    // switch the two together.
    uint8_t trading;
    // The rounds generated for the draft pool. The draft itself has one round fewer, so 11 stands
    // for 10 drafted rounds and 7 for 6, while 0 means no rounds in either.
    uint8_t pool_rounds;
};

// In an order that puts the Japanese top league before its farm league.
const OTHER_LEAGUE_PRESETS_PRESET_ROW PRESETS[] = {
    {create_pioneer_league, 53, "Pioneer League", 6, 1, nullptr, 1, 2, 8, 6, 19, 3, 76, 0, 0,
     6000, 7, 0, 0, 1, 0, 0, 0.0, 0, 0},
    {create_dominican_winter_league, 61, "Dominican Winter League", 8, 0, "Dominican Republic", 1, 1, 6, 10, 18, 6,
     50, 0, 1, 5000, 15, 0, 1, 0, 28, 50, 3.0, 1, 11},
    {create_puerto_rican_winter_league, 62, "Puerto Rican Winter League", 8, 0, "Puerto Rico", 1, 1, 6, 11, 12, 3,
     40, 0, 1, 5000, 15, 0, 1, 0, 28, 40, 3.0, 1, 11},
    {create_venezuelan_winter_league, 63, "Venezuelan Winter League", 8, 0, "Venezuela", 1, 2, 8, 10, 5, 5,
     62, 0, 0, 5000, 15, 0, 0, 0, 28, 60, 3.0, 1, 11},
    {create_mexican_winter_league, 64, "Mexican Winter League", 8, 0, "Mexico", 1, 1, 8, 10, 7, 2,
     68, 0, 0, 5000, 15, 0, 1, 1, 28, 70, 3.0, 1, 11},
    {create_nippon_professional_baseball_league, 2, "Nippon Professional Baseball League", 1, 0, "Japan", 2, 1, 12,
     3, 24, 7, 144, 1, 0, 24000, 15, 0, 0, 0, 25, 155, 15.0, 1, 11},
    {create_nippon_baseball_ni_gun_league, 12, "Nippon Baseball Ni-Gun League", 2, 2, "Japan", 2, 1, 12,
     3, 22, 7, 96, 1, 0, 30000, 0, 0, 0, 0, 0, 0, 0.0, 0, 0},
    {create_mexican_league, 6, "Mexican League", 7, 0, "Mexico", 1, 2, 16, 3, 20, 3,
     110, 0, 0, 5000, 15, 0, 0, 1, 28, 125, 3.0, 1, 11},
    {create_taiwan_professional_baseball_league, 5, "Taiwan Professional Baseball League", 7, 0, "Taiwan", 1, 1, 6,
     3, 15, 7, 100, 0, 1, 5000, 15, 1, 1, 0, 25, 125, 6.0, 1, 7},
    {create_cuban_baseball_league, 7, "Cuban Baseball League", 7, 0, "Cuba", 2, 2, 16, 11, 15, 6,
     90, 1, 1, 6300, 15, 1, 1, 0, 25, 100, 1.0, 0, 11},
    {create_korean_baseball_organization, 4, "Korean Baseball Organization", 7, 0, "South Korea", 1, 1, 8,
     4, 5, 7, 126, 0, 1, 15000, 15, 1, 1, 0, 25, 125, 15.0, 1, 11},
};

class OtherLeaguePresets : public LoadedLeagueFixture {
protected:
    void SetUp() override
    {
        LoadedLeagueFixture::SetUp();
        FOLDER installed;
        // The preset data is looked up under the $MYAPPDATA root, so the root has to lead to an
        // existing folder before a test loads anything.
        ASSERT_TRUE(installed.set_from_existing_path(source_data_folder().c_str()));
        set_custom_folder_root("$MYAPPDATA", installed);
        other_league_presets_boxes.clear();
        set_message_box_presenter(other_league_presets_capture_box);
    }

    void TearDown() override
    {
        // The presenter is set for the whole program. Taking it back keeps later suites from
        // writing into this file's vector.
        set_message_box_presenter(nullptr);
        // A failed ASSERT can leave the Arizona test before its own reset, so the new game's
        // database is also unset here.
        set_new_game_database(nullptr);
        LoadedLeagueFixture::TearDown();
    }

    // Regions already in the world are cleared before the import, so they cannot mix with the
    // shipped ones. The start year is set to 2012 because the date checks expect that year.
    void load_shipped_world(DATABASE *database)
    {
        database->world->regions.clear_elements();
        ASSERT_TRUE(import_from_xml(database->world.get()));
        database->world->start_year = 2012;
    }

    // Walks sub-leagues, divisions and places by index, so the result follows the league's
    // structure. The database is a parameter because the Arizona test reads its teams from the new
    // game's database and not from `loaded`.
    static std::vector<TEAM *> teams_in_order(DATABASE &database, const LEAGUE &league)
    {
        std::vector<TEAM *> teams;
        for (int32_t s = 0; s < league.sub_league_count(); ++s)
            for (int32_t d = 0; d < league.get_sub_league(s)->division_count(); ++d) {
                const DIVISION *division = league.get_division(s, d);
                for (int32_t t = 0; t < division->team_count(); ++t)
                    teams.push_back(database.get_team(division->get_team_id(t)));
            }
        return teams;
    }

    // An unknown league gives an empty list, and a loop over that list checks nothing. Several
    // tests therefore compare the number of teams as well.
    std::vector<TEAM *> teams_of(int32_t league_id)
    {
        const LEAGUE *league = loaded.world->get_league(league_id);
        return league ? teams_in_order(loaded, *league) : std::vector<TEAM *>{};
    }

    // Name and nickname must both match, since "Los Angeles" alone fits the Dodgers and the
    // Angels. The league id is needed too: Chiba Marines is a club in both Japanese leagues.
    // Returns null when nothing fits.
    TEAM *find_team(const char *name, const char *nickname, int32_t league_id)
    {
        for (TEAM *team : teams_of(league_id))
            if (team->name == name && team->nickname == nickname)
                return team;
        return nullptr;
    }

    void create_all()
    {
        // The major league comes first because the Pioneer League, the first row of the table,
        // looks up its parent clubs there.
        create_major_american_league(&loaded);
        for (const OTHER_LEAGUE_PRESETS_PRESET_ROW &row : PRESETS)
            row.create(&loaded);
    }
};

TEST_F(OtherLeaguePresets, EachLeagueHasItsShapeRulesAndDates)
{
    load_shipped_world(&loaded);
    create_all();
    // A parent club that could not be found would have left a message, so an empty vector shows
    // that the affiliated leagues found theirs.
    EXPECT_TRUE(other_league_presets_boxes.empty());
    for (const OTHER_LEAGUE_PRESETS_PRESET_ROW &row : PRESETS) {
        SCOPED_TRACE(row.name);
        LEAGUE *league = loaded.world->get_league(row.id);
        ASSERT_NE(league, nullptr);
        EXPECT_STREQ(row.name, league->name.c_str());
        EXPECT_EQ(row.level, league->league_level);
        EXPECT_EQ(row.id, league->career_record_book.league_id);
        EXPECT_EQ(row.parent_league, league->parent_league_id);
        EXPECT_EQ(row.parent_league ? 1 : 3, league->stats_detail);
        const int32_t nation = row.nation ? loaded.world->get_nation_id_by_name(row.nation)
                                          : loaded.world->get_usa_nation_id();
        // A nation that is not found gives id 0, and a league without a nation also holds 0. This
        // check stops the comparison below from passing on two zeros.
        EXPECT_GT(nation, 0);
        EXPECT_EQ(nation, league->nation_id);
        ASSERT_EQ(row.sub_leagues, league->sub_league_count());
        for (int32_t s = 0; s < league->sub_league_count(); ++s) {
            // Sub-league ids start at 0 but division ids at 1, and the division ids start again in
            // each sub-league.
            EXPECT_EQ(s, league->get_sub_league(s)->sub_league_id);
            ASSERT_EQ(row.divisions_each, league->get_sub_league(s)->division_count());
            for (int32_t d = 0; d < row.divisions_each; ++d)
                EXPECT_EQ(d + 1, league->get_division(s, d)->division_id);
        }
        std::vector<TEAM *> teams = teams_in_order(loaded, *league);
        EXPECT_EQ(static_cast<size_t>(row.teams), teams.size());
        for (TEAM *team : teams) {
            EXPECT_EQ(row.id, team->league_id);
            EXPECT_EQ(nation, team->nation_id);
            // Of these clubs only the Pioneer League's are in the colour table.
            const bool has_colours = team->background_color_id >> 24 == 0xFFu;
            EXPECT_EQ(row.id == PIONEER_LEAGUE_ID, has_colours) << team->name.c_str();
            // A colour from the table has 0xFF in its top byte. The other clubs keep the small ids
            // 1, 2 and 0, whose top byte is 0, so the shift by 24 tells the two kinds apart.
            if (!has_colours) {
                EXPECT_EQ(1u, team->background_color_id);
                EXPECT_EQ(2u, team->third_color_id);
                EXPECT_EQ(0u, team->text_color_id);
            }
        }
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
        EXPECT_EQ(row.disabled_list, league->rules_disabled_list_length);
        EXPECT_EQ(row.post_season_roster, league->postseason_roster_rules);
        EXPECT_EQ(row.play_off_mode, league->play_off_mode);
        EXPECT_EQ(row.split_season, league->split_season);
        EXPECT_EQ(row.active_roster, league->rules_active_roster_limit);
        EXPECT_EQ(row.min_service_days, league->rules_min_service_days);
        EXPECT_DOUBLE_EQ(row.ticket_price, league->rules_average_ticket_price);
        EXPECT_EQ(row.trading, league->rules_trading);
        EXPECT_EQ(row.trading, league->rules_financials);
        EXPECT_EQ(row.pool_rounds, league->draft_generate_rounds);
        // The test for zero keeps a league without pool rounds at 0; a plain subtraction would
        // expect -1.
        EXPECT_EQ(row.pool_rounds ? row.pool_rounds - 1 : 0, league->rules_amateur_draft_rounds);
        EXPECT_EQ(row.pool_rounds ? row.pool_rounds - 1 : 0, league->first_year_player_draft.rounds);
        EXPECT_EQ(row.parent_league ? 0 : 1, league->evolution_enabled);
    }
    // Taiwan's only division bears the league's name; the Mexican League's are surnames.
    const LEAGUE *taiwan = loaded.world->get_league(TAIWAN_PROFESSIONAL_BASEBALL_LEAGUE_ID);
    EXPECT_STREQ(taiwan->name.c_str(), taiwan->get_division(0, 0)->name.c_str());
    const LEAGUE *mexican = loaded.world->get_league(MEXICAN_LEAGUE_ID);
    EXPECT_STREQ("Ezcurra Division", mexican->get_division(0, 0)->name.c_str());
    EXPECT_STREQ("Larrazabal Division", mexican->get_division(0, 1)->name.c_str());
}

TEST_F(OtherLeaguePresets, WinterLeaguesKeepTheDefaultsOfTheRulesTheyDoNotName)
{
    load_shipped_world(&loaded);
    create_all();
    // A league fresh from its constructor supplies the expected defaults, so the checks follow
    // when a default changes.
    const LEAGUE fresh;
    LEAGUE dated;
    // The level is set before the dates are worked out, so set_season_dates() sees a level 8
    // league like the four under test. Its roster expansion date is what the Venezuelan and
    // Mexican winter leagues must show.
    dated.league_level = 8;
    dated.set_season_dates(2012);
    for (int32_t id : {61, 62, 63, 64}) {
        const LEAGUE *league = loaded.world->get_league(id);
        SCOPED_TRACE(league->name.c_str());
        EXPECT_EQ(fresh.rules_salary_cap, league->rules_salary_cap);
        EXPECT_EQ(fresh.rules_draft_pick_trading, league->rules_draft_pick_trading);
        EXPECT_EQ(0, league->parent_league_id);
        EXPECT_EQ(5, league->foreigner_percentage);
        EXPECT_EQ(42000, league->rules_player_salary[2]);
        EXPECT_EQ(840000, league->average_scouting_budget);
        EXPECT_EQ(1680000, league->average_player_development_budget);
        EXPECT_EQ(0, league->rules_cash_maximum);
        EXPECT_EQ(0, league->rules_revenue_sharing);
        EXPECT_EQ(1, league->rules_spring_training);
        EXPECT_EQ(1, league->evolution_flags[28]);
        const CALENDAR_DATE &deadline = league->trade_deadline_date;
        EXPECT_EQ(30, deadline.day);
        EXPECT_EQ(12, deadline.month);
        EXPECT_EQ(2012, deadline.year);
        // The Dominican and Puerto Rican leagues expand their rosters on the deadline.
        const CALENDAR_DATE &expected_expansion = (id == 61 || id == 62) ? deadline : dated.roster_expand_date;
        // The choice above is by id: leagues 61 and 62 must expand on 30 December 2012, the
        // deadline itself, while 63 and 64 must match the date worked out for `dated`.
        EXPECT_EQ(expected_expansion.day, league->roster_expand_date.day);
        EXPECT_EQ(expected_expansion.month, league->roster_expand_date.month);
        EXPECT_EQ(expected_expansion.year, league->roster_expand_date.year);
    }
    // Both Venezuelan clubs of abbreviation "CAR" are built and keep it.
    int car = 0;
    for (TEAM *team : teams_of(VENEZUELAN_WINTER_LEAGUE_ID))
        car += team->abbr == "CAR" ? 1 : 0;
    EXPECT_EQ(2, car);
    // The whole club name is held in `name` and the nickname is empty, so the search has to pass
    // an empty nickname.
    EXPECT_NE(nullptr, find_team("Navegantes de Magrano", "", VENEZUELAN_WINTER_LEAGUE_ID));
}

TEST_F(OtherLeaguePresets, SplitSeasonLeaguesKeepTheRoundsWorkedOutWithoutIt)
{
    load_shipped_world(&loaded);
    create_all();
    for (int32_t id : {MEXICAN_WINTER_LEAGUE_ID, MEXICAN_LEAGUE_ID}) {
        LEAGUE *league = loaded.world->get_league(id);
        SCOPED_TRACE(league->name.c_str());
        ASSERT_EQ(1, league->split_season);
        // The values are saved first because setup_playoff_rounds() below works them out again on
        // the same league.
        const uint16_t rounds = league->max_round;
        const uint16_t wild_cards = league->num_wild_cards;
        // With the split season off, the rounds are worked out anew and must equal the saved ones.
        // That holds when the preset turns split_season on only after its rounds are settled; the
        // other order could give different numbers.
        league->split_season = 0;
        league->setup_playoff_rounds();
        EXPECT_EQ(league->max_round, rounds);
        EXPECT_EQ(league->num_wild_cards, wild_cards);
    }
    // The Mexican League sets its first two series after working the rounds out.
    EXPECT_EQ(7, loaded.world->get_league(MEXICAN_LEAGUE_ID)->best_of[0]);
    // These reads come after the loop has run setup_playoff_rounds() on this same league, so the
    // series length of 7 must also survive that second run.
    EXPECT_EQ(7, loaded.world->get_league(MEXICAN_LEAGUE_ID)->best_of[1]);
}

TEST_F(OtherLeaguePresets, JapaneseTopLeagueRules)
{
    load_shipped_world(&loaded);
    // One call builds the top league and its farm league, so the test needs neither create_all()
    // nor the major league.
    create_japanese_league_group(&loaded);
    const LEAGUE *npb = loaded.world->get_league(NIPPON_PROFESSIONAL_BASEBALL_LEAGUE_ID);
    ASSERT_NE(npb, nullptr);
    EXPECT_EQ(7, npb->best_of[0]);
    EXPECT_EQ(40, npb->rules_secondary_roster_limit);
    EXPECT_EQ(40, npb->rules_expanded_roster_limit);
    EXPECT_EQ(3, npb->rules_waiver_period_length);
    EXPECT_EQ(10, npb->rules_dfa_period_length);
    EXPECT_EQ(9, npb->rules_fa_minimum_years);
    EXPECT_EQ(4, npb->rules_foreigner_limit);
    EXPECT_EQ(4000000, npb->rules_player_salary[7]);
    EXPECT_EQ(3, npb->foreigner_percentage);
    EXPECT_EQ(0, npb->start_fantasy_draft);
    EXPECT_EQ(1, npb->draft_date.day);
    EXPECT_EQ(11, npb->draft_date.month);
    EXPECT_EQ(2012, npb->draft_date.year);
    EXPECT_EQ(12, npb->rule_5_draft_date.month);
    EXPECT_EQ(1, npb->rules_free_agents_from_other_leagues);
    // Only the Central League plays without the designated hitter.
    EXPECT_EQ(1, npb->get_sub_league(0)->designated_hitter);
    EXPECT_EQ(0, npb->get_sub_league(1)->designated_hitter);
    const LEAGUE *farm = loaded.world->get_league(NIPPON_BASEBALL_NI_GUN_LEAGUE_ID);
    // The farm league does not copy the rule of its parent: the second sub-league has no
    // designated hitter in the top league but has one here.
    EXPECT_EQ(1, farm->get_sub_league(1)->designated_hitter);
    EXPECT_STREQ("Western League", farm->get_sub_league(1)->name.c_str());
}

TEST_F(OtherLeaguePresets, FarmTeamsAreAffiliatesOfTheTopLeagueTeams)
{
    load_shipped_world(&loaded);
    create_japanese_league_group(&loaded);
    EXPECT_TRUE(other_league_presets_boxes.empty());
    struct PAIR {
        const char *farm_name, *farm_nickname, *parent_name, *parent_nickname;
    };
    // The pairs cover the ways a name can relate to its parent's: both parts differ (Shonan
    // SeaRex), only the name differs (Surpass Buffaloes), or the club is called the same in both
    // leagues (Chiba Marines).
    for (const PAIR &pair : {PAIR{"Shonan", "SeaRex", "Yokohama", "BayStars"},
                             PAIR{"Surpass", "Buffaloes", "Orix", "Buffaloes"},
                             PAIR{"Chiba", "Marines", "Chiba", "Marines"}}) {
        SCOPED_TRACE(pair.farm_name);
        const TEAM *farm = find_team(pair.farm_name, pair.farm_nickname, NIPPON_BASEBALL_NI_GUN_LEAGUE_ID);
        const TEAM *parent = find_team(pair.parent_name, pair.parent_nickname, NIPPON_PROFESSIONAL_BASEBALL_LEAGUE_ID);
        ASSERT_NE(farm, nullptr);
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->team_id, farm->parent_team_id);
    }
    for (TEAM *farm : teams_of(NIPPON_BASEBALL_NI_GUN_LEAGUE_ID)) {
        const TEAM *parent = loaded.get_team(farm->parent_team_id);
        ASSERT_NE(parent, nullptr) << farm->name.c_str();
        EXPECT_EQ(NIPPON_PROFESSIONAL_BASEBALL_LEAGUE_ID, parent->league_id);
        // Slot 0 holds a single id, so two farm teams with the same parent could not both pass.
        // The empty second slot shows that the link was entered once.
        EXPECT_EQ(farm->team_id, parent->affiliate_team_ids[0]);
        EXPECT_EQ(0, parent->affiliate_team_ids[1]);
    }
}

TEST_F(OtherLeaguePresets, AffiliatedLeaguesWithoutTheirParentsReportEachTeamOnce)
{
    load_shipped_world(&loaded);
    create_pioneer_league(&loaded);
    create_nippon_baseball_ni_gun_league(&loaded);
    // Eight Pioneer clubs and twelve farm clubs give one message each, 8 + 12 = 20. Entries 0 to 7
    // belong to the first league and 8 to 19 to the second, so the order of the two calls matters.
    // The ASSERT guards the indexing that follows.
    ASSERT_EQ(20u, other_league_presets_boxes.size());
    EXPECT_EQ("DATABASE::get_team_id - unknown team name (Cincinnati, Reds)", other_league_presets_boxes[0]);
    EXPECT_EQ("DATABASE::get_team_id - unknown team name (Los Angeles, Angels)", other_league_presets_boxes[7]);
    EXPECT_EQ("DATABASE::get_team_id - unknown team name (Chiba, Marines)", other_league_presets_boxes[8]);
    EXPECT_EQ("DATABASE::get_team_id - unknown team name (Tokyo, Swallows)", other_league_presets_boxes[19]);
    for (int32_t id : {PIONEER_LEAGUE_ID, NIPPON_BASEBALL_NI_GUN_LEAGUE_ID}) {
        std::vector<TEAM *> teams = teams_of(id);
        // A missing parent does not stop the build: the leagues still have their full 8 and 12
        // teams, with parent id 0.
        EXPECT_EQ(id == PIONEER_LEAGUE_ID ? 8u : 12u, teams.size());
        for (TEAM *team : teams)
            EXPECT_EQ(0, team->parent_team_id) << team->name.c_str();
    }
}

TEST_F(OtherLeaguePresets, PioneerParentsInOneCityAreTwoClubs)
{
    load_shipped_world(&loaded);
    create_major_american_league(&loaded);
    create_pioneer_league(&loaded);
    EXPECT_TRUE(other_league_presets_boxes.empty());
    const TEAM *ogden = find_team("Ogden", "Raptors", PIONEER_LEAGUE_ID);
    const TEAM *orem = find_team("Orem", "Owlz", PIONEER_LEAGUE_ID);
    // Both parents are called Los Angeles, so a lookup by name alone would give Ogden and Orem the
    // same parent. The nickname has to take part.
    EXPECT_EQ(find_team("Los Angeles", "Dodgers", MAJOR_AMERICAN_LEAGUE_ID)->team_id, ogden->parent_team_id);
    EXPECT_EQ(find_team("Los Angeles", "Angels", MAJOR_AMERICAN_LEAGUE_ID)->team_id, orem->parent_team_id);
}

TEST_F(OtherLeaguePresets, TeamsWithoutACityAreTheClubsNamedAfterNoPlace)
{
    load_shipped_world(&loaded);
    create_all();
    std::set<std::string> without_city;
    std::map<std::string, TEAM *> by_name;
    for (const OTHER_LEAGUE_PRESETS_PRESET_ROW &row : PRESETS)
        for (TEAM *team : teams_of(row.id)) {
            // The league name in front keeps apart clubs that exist in both Japanese leagues, such
            // as Seibu Lions. A club without a nickname ends in a space, which is why many
            // expected names below do too.
            std::string full = std::string(row.name) + ": " + team->name.c_str() + " " + team->nickname.c_str();
            by_name[full] = team;
            if (team->city_id == 0)
                without_city.insert(full);
        }
    std::set<std::string> expected;
    for (const char *club : {"Aguilas ", "Azucareros ", "Escogido ", "Estrellas ", "Gigantes ", "Licey "})
        expected.insert(std::string("Dominican Winter League: ") + club);
    for (const char *club : {"Caribes de Oriente ", "Leones de Caracas ", "Navegantes de Magrano ",
                             "Tiburones de la Guaira ", "Aguilas de Zulia ", "Cardenales de Lara ",
                             "Pastora de los Llanos ", "Tigres de Aragua "})
        expected.insert(std::string("Venezuelan Winter League: ") + club);
    for (const char *club : {"Hokkaido Ham Fighters", "Orix Buffaloes", "Tohoku Golden Eagles", "Seibu Lions",
                             "Chunichi Dragons", "Hanshin Tigers", "Yomiuri Giants"})
        expected.insert(std::string("Nippon Professional Baseball League: ") + club);
    for (const char *club : {"Hokkaido Ham Fighters", "Tohoku Golden Eagles", "Seibu Lions", "Shonan SeaRex",
                             "Yomiuri Giants", "Chunichi Dragons", "Hanshin Tigers", "Surpass Buffaloes"})
        expected.insert(std::string("Nippon Baseball Ni-Gun League: ") + club);
    for (const char *club : {"Brother Elephants", "China-Trust Whales", "Macato Cobras", "Sinon Bulls",
                             "Uni-President Lions", "First Securities Agan"})
        expected.insert(std::string("Taiwan Professional Baseball League: ") + club);
    expected.insert("Cuban Baseball League: Industriales ");
    // Comparing whole sets works in both directions: a listed club that gains a city fails, and so
    // does an unlisted one, such as Chiba Marines, that loses its city.
    EXPECT_EQ(expected, without_city);

    // Three Cuban clubs play in a city of another name.
    NATION *cuba = loaded.world->get_nation(loaded.world->get_nation_id_by_name("Cuba"));
    // The keys must match the ones built above down to the trailing space, because operator[]
    // inserts a null pointer for a key it does not find.
    EXPECT_EQ(cuba->get_city_id_by_name("Havanna"), by_name["Cuban Baseball League: Metropolitanos "]->city_id);
    EXPECT_EQ(cuba->get_city_id_by_name("Santa Clara"), by_name["Cuban Baseball League: Villa Clara "]->city_id);
    EXPECT_EQ(cuba->get_city_id_by_name("Bayamo"), by_name["Cuban Baseball League: Granma "]->city_id);
    // The two Seoul clubs share their city and keep their abbreviations.
    const TEAM *bears = by_name["Korean Baseball Organization: Seoul Bears"];
    const TEAM *twins = by_name["Korean Baseball Organization: Seoul Twins"];
    EXPECT_EQ(bears->city_id, twins->city_id);
    EXPECT_STREQ("DOO", bears->abbr.c_str());
    EXPECT_STREQ("LG", twins->abbr.c_str());
    // Two clubs share the name Seoul, so the nickname has to settle which id comes back.
    EXPECT_EQ(bears->team_id, loaded.get_team_id("Seoul", "Bears"));
    EXPECT_EQ(twins->team_id, loaded.get_team_id("Seoul", "Twins"));
}

TEST_F(OtherLeaguePresets, CubanSeasonRunsOverTheNewYear)
{
    // A negative start year counts as year 0. So 2012 gives a start on 15 November 2012 and both
    // later dates on 15 January 2013, while -1 gives the same days in years 0 and 1.
    for (int start_year : {2012, -1}) {
        SCOPED_TRACE(start_year);
        loaded.world->start_year = start_year;
        create_cuban_baseball_league(&loaded);
        // Both passes build into the same world, so on the second there are two leagues with this
        // id. Taking the last entry reads the one just built, where a lookup by id could not tell
        // them apart.
        LEAGUE *league = loaded.world->leagues.get(loaded.world->leagues.count() - 1);
        ASSERT_EQ(CUBAN_BASEBALL_LEAGUE_ID, league->league_id);
        const int year = start_year < 0 ? 0 : start_year;
        EXPECT_EQ(year, league->preferred_start_date.year);
        EXPECT_EQ(11, league->preferred_start_date.month);
        EXPECT_EQ(15, league->preferred_start_date.day);
        for (const CALENDAR_DATE *date : {&league->trade_deadline_date, &league->roster_expand_date}) {
            EXPECT_EQ(year + 1, date->year);
            EXPECT_EQ(1, date->month);
            EXPECT_EQ(15, date->day);
        }
        EXPECT_EQ(1, league->play_off_mode);
        EXPECT_EQ(0, league->international_free_agents);
    }
}

TEST_F(OtherLeaguePresets, AWorldWithoutTheNationGivesNoNationAndNoCity)
{
    // An empty world: no nation of any preset.
    for (const OTHER_LEAGUE_PRESETS_PRESET_ROW &row : PRESETS)
        if (row.nation && row.parent_league == 0)
            row.create(&loaded);
    EXPECT_TRUE(other_league_presets_boxes.empty());
    for (const OTHER_LEAGUE_PRESETS_PRESET_ROW &row : PRESETS) {
        // The same condition as in the creating loop. It leaves out the Pioneer League and the
        // Ni-Gun League, the two rows with a parent league, so 9 of the 11 rows are checked.
        if (!row.nation || row.parent_league != 0)
            continue;
        SCOPED_TRACE(row.name);
        const LEAGUE *league = loaded.world->get_league(row.id);
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(0, league->nation_id);
        std::vector<TEAM *> teams = teams_of(row.id);
        // The missing geography must not cost a league its teams; only the nation and city ids
        // fall back to 0.
        EXPECT_EQ(static_cast<size_t>(row.teams), teams.size());
        for (TEAM *team : teams) {
            EXPECT_EQ(0, team->nation_id);
            EXPECT_EQ(0, team->city_id);
        }
    }
}

TEST_F(OtherLeaguePresets, ArizonaFallLeagueGoesIntoTheNewGameDatabase)
{
    for (bool with_major_league : {true, false}) {
        SCOPED_TRACE(with_major_league);
        create_new_saved_game();
        DATABASE *new_game = get_new_game_database();
        ASSERT_NE(new_game, nullptr);
        if (with_major_league)
            create_major_american_league(new_game);
        // Emptied after the setup calls, so the check below sees only messages from the Arizona
        // preset.
        other_league_presets_boxes.clear();
        // The preset is given `loaded` but has to build into the new game's database. The next
        // checks look in both places: absent from the first, present in the second.
        create_arizona_fall_league(&loaded);
        EXPECT_TRUE(other_league_presets_boxes.empty());
        EXPECT_EQ(nullptr, loaded.world->get_league(ARIZONA_FALL_LEAGUE_ID));
        const LEAGUE *league = new_game->world->get_league(ARIZONA_FALL_LEAGUE_ID);
        ASSERT_NE(league, nullptr);
        // The parent id is expected in both passes, even in the second, where no major league has
        // been created.
        EXPECT_EQ(MAJOR_AMERICAN_LEAGUE_ID, league->parent_league_id);
        EXPECT_EQ(8, league->league_level);
        EXPECT_EQ(1, league->stats_detail);
        EXPECT_EQ(3000, league->rules_average_attendance);
        EXPECT_EQ(30, league->rules_schedule_games_per_team);
        EXPECT_EQ(1, league->rules_schedule_balanced);
        EXPECT_EQ(0, league->rules_schedule_inter_league);
        EXPECT_EQ(2, league->rules_schedule_preferred_start_day);
        EXPECT_EQ(4, league->preferred_start_date.month);
        EXPECT_EQ(1, league->preferred_start_date.day);
        EXPECT_EQ(0, league->play_off_mode);
        EXPECT_EQ(0, league->split_season);
        EXPECT_EQ(0, league->rules_trading);
        // A winter league's factors come from its nation, with or without its parent league.
        LEAGUE plain;
        // A comparison league with the same level and nation but no parent id. Equal factors in
        // both passes show that the parent has no influence on them.
        plain.league_level = 8;
        plain.nation_id = new_game->world->get_usa_nation_id();
        plain.set_ml_equivalencies(*new_game->world);
        EXPECT_DOUBLE_EQ(plain.ml_equivalencies_avg, league->ml_equivalencies_avg);
        EXPECT_DOUBLE_EQ(plain.ml_equivalencies_hr, league->ml_equivalencies_hr);
        std::vector<TEAM *> teams = teams_in_order(*new_game, *league);
        ASSERT_EQ(6u, teams.size());
        for (TEAM *team : teams) {
            SCOPED_TRACE(team->name.c_str());
            // Although the league names a parent league, its clubs are not affiliates of that
            // league's teams.
            EXPECT_EQ(0, team->parent_team_id);
            EXPECT_STREQ("", team->nickname.c_str());
            EXPECT_NE(0, team->city_id);
            EXPECT_EQ(1u, team->background_color_id);
        }
        // Unsets the database so that the second pass starts as the first did. The pointers taken
        // from it in this pass are not used again.
        set_new_game_database(nullptr);
    }
}

// Nothing is built here; the test reads the table of setups and compares entries, so it needs no
// fixture.
TEST(StandardSetups, EachBoxBuildsItsGroup)
{
    int count = 0;
    const STANDARD_SETUP *setups = get_standard_setups(&count);
    ASSERT_EQ(10, count);
    std::set<int32_t> ids;
    for (int i = 0; i < count; ++i) {
        // insert() reports false for an id already in the set, so a duplicate setup id fails here.
        EXPECT_TRUE(ids.insert(setups[i].setup_id).second);
        // Addresses are compared, not contents: the search must return the entry in the table
        // itself and not a copy.
        EXPECT_EQ(&setups[i], find_standard_setup(setups[i].setup_id));
    }
    EXPECT_EQ((std::set<int32_t>{6020, 6021, 6022, 6023, 6024, 6025, 6026, 6027, 6028, 6029}), ids);
    EXPECT_EQ(nullptr, find_standard_setup(0));
    // 6030 is the first number past the last id, 6029, so a search that accepted one id too many
    // would fail here.
    EXPECT_EQ(nullptr, find_standard_setup(6030));
    // The function pointers are compared without being called, which ties an id to its builder at
    // no cost of building a league.
    EXPECT_EQ(create_major_american_league_group, find_standard_setup(6020)->create);
    EXPECT_EQ(create_japanese_league_group, find_standard_setup(6021)->create);
    EXPECT_EQ(VENEZUELAN_WINTER_LEAGUE_ID, find_standard_setup(6028)->main_league_id);
    EXPECT_EQ(create_mexican_winter_league, find_standard_setup(6029)->create);
}

}   // namespace
