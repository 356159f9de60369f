// league_structure_import_test.cpp - a historical season's league: its name,
// sub-leagues and divisions by the rows' codes, each team's city, nation and
// park, the era's schedule and play-offs, and a free league id.
#include "history_import/historical_importer.h"

#include <gtest/gtest.h>

#include "history_fixture.h"
#include "history_import/db_historical_importer.h"
#include "history_import/importer_choice.h"
#include "history_import/packed_conversion.h"
#include "model/leagues/league.h"
#include "model/people/coach.h"
#include "model/leagues/league_structure.h"
#include "model/teams/team.h"
#include "model/world/city.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/state.h"
#include "utilities/program_log.h"

namespace {

// Answers each box with OK at once, so that convert_db, which reports its result in a box, can run
// without a user.
int structure_answer_ok(const MSGBOX_REQUEST &)
{
    return MSGBOX_ANSWER_OK;
}

// Names five columns, while team_line writes 45 fields. The import therefore has to find the team
// name, park and park factor by position, since the header gives it no names for them.
const char *TEAMS_HEADER = "yearID,lgID,teamID,franchID,divID\n";

// A Teams.csv line: name in column 40, park 41, batting park factor 43.
std::string team_line(int year, const char *league, const char *team, const char *division, const char *name,
                      const char *park_factor = "100")
{
    // The team code fills both the third and the fourth column, teamID and franchID.
    std::string line = std::to_string(year) + "," + league + "," + team + "," + team + "," + division;
    // Columns 5 to 39 are 35 zeros that push the name to column 40. Another loop bound would shift
    // the name, park and factor together.
    for (int n = 5; n < 40; ++n)
        line += ",0";
    return line + ",\"" + name + "\",Field of " + team + ",1000," + park_factor + ",100\n";
}

// Builds a world in which both nations hold cities of the same three names. A city name alone is
// then ambiguous, so a team's city comes out right only if it is looked up within the team's
// nation.
class HistoricalLeagueStructure : public HistoricalDatabaseFixture {
protected:
    HistoricalLeagueStructure()
    {
        WORLD &world = *loaded.world;
        for (const char *name : {"United States", "Canada"}) {
            auto nation = std::make_unique<NATION>();
            nation->name.set(name);
            nation->this_is_the_usa = std::string(name) == "United States" ? 1 : 0;
            // Taken before the move, because the unique_ptr gives the nation away there and the
            // state and cities below still need its address.
            NATION *added = nation.get();
            world.add_nation(std::move(nation));
            auto state = std::make_unique<STATE>();
            STATE *state_added = state.get();
            world.add_state(std::move(state), added);
            for (const char *city_name : {"Toronto", "Arlington", "New York"}) {
                auto city = std::make_unique<CITY>();
                city->name.set(city_name);
                city->population = 10;
                world.add_city(std::move(city), added, state_added);
            }
        }
    }

    // Sets the season, runs a fresh importer over the fixture's data and finds the new league by
    // the id that importer ended with. It returns null when the import fails. Nothing is cleared
    // between calls, so the leagues of earlier cases stay in the world.
    LEAGUE *import(int32_t year)
    {
        loaded.historical_season = year;
        HISTORICAL_IMPORTER importer(&loaded);
        if (!importer.import_league_structure())
            return nullptr;
        // The chosen id has to be left in the loaded data as well as in the importer, which is
        // gone once this function returns.
        EXPECT_EQ(loaded.historical_import_league_id, importer.league_id);
        return loaded.world->get_league(importer.league_id);
    }

    // Keeps the division's own order. Callers that take front() depend on that order and on the
    // division having at least one team.
    std::vector<TEAM *> teams_of(const DIVISION &division) const
    {
        std::vector<TEAM *> teams;
        for (int32_t i = 0; i < division.team_count(); ++i)
            teams.push_back(loaded.get_team(division.get_team_id(i)));
        return teams;
    }
};

TEST_F(HistoricalLeagueStructure, Season1927FromTheFixtureCsvAndPacked)
{
    // The CSV round has to come first: after convert_db has written the packed file, the same
    // factory call is expected to choose the packed importer instead.
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "CSV");
        if (packed) {
            set_msgbox_presenter(structure_answer_ok);
            ASSERT_TRUE(convert_db(loaded));
            set_msgbox_presenter(nullptr);
        }
        std::unique_ptr<HISTORICAL_IMPORTER_BASE> importer = make_historical_importer(&loaded);
        // The cast gives null for the CSV importer, so this proves which of the two classes the
        // round really exercises.
        ASSERT_EQ(dynamic_cast<DB_HISTORICAL_IMPORTER *>(importer.get()) != nullptr, packed);
        ASSERT_TRUE(importer->read_database_for_environment());
        ASSERT_TRUE(importer->import_league_structure());
        // Both rounds add a league to the same world, so the league is found by this importer's id
        // and not by its place in the list.
        LEAGUE *league = loaded.world->get_league(importer->league_id);
        ASSERT_NE(league, nullptr);
        EXPECT_STREQ(league->name.c_str(), "Major League 1927");
        EXPECT_STREQ(league->abbr.c_str(), "ML");
        EXPECT_EQ(league->historical_league, 1);
        EXPECT_EQ(league->rules_schedule_games_per_team, 154);
        EXPECT_EQ(importer->designated_hitter, 0);
        ASSERT_EQ(league->sub_leagues.count(), 2);
        for (int s = 0; s < 2; ++s) {
            // Sub-league 0 is the AL and 1 the NL, an order the other tests here index by.
            const SUB_LEAGUE *sub_league = league->sub_leagues.get(s);
            EXPECT_STREQ(sub_league->abbr.c_str(), s == 0 ? "AL" : "NL");
            EXPECT_EQ(sub_league->designated_hitter, 0);
            ASSERT_EQ(sub_league->division_count(), 1);
            // A sub-league with a single division leaves that division unnamed.
            EXPECT_STREQ(sub_league->get_division(0)->name.c_str(), "");
            EXPECT_EQ(sub_league->get_division(0)->team_count(), 8);
        }
        // Expects NYA at the head of the AL's list, so a change in team order fails here as well
        // as a change in the team's data.
        const TEAM *yankees = teams_of(*league->sub_leagues.get(0)->get_division(0)).front();
        EXPECT_STREQ(yankees->name.c_str(), "New York");
        EXPECT_STREQ(yankees->nickname.c_str(), "Yankees");
        EXPECT_STREQ(yankees->historical_id.c_str(), "NYA");
        EXPECT_EQ(yankees->league_id, league->league_id);
        EXPECT_GT(yankees->city_id, 0);
        const PARK *park = loaded.get_park(yankees->park_id);
        ASSERT_NE(park, nullptr);
        EXPECT_STREQ(park->name.c_str(), "Invented Park");
        EXPECT_DOUBLE_EQ(park->hr, 1.0);
    }
}

TEST_F(HistoricalLeagueStructure, StructureByTheRowsCodes)
{
    struct CASE {
        const char *name;
        int year;
        std::vector<std::string> lines;
        // An empty outer list stands for a sub-league that exists but has no divisions, as the AL
        // of 1890 does.
        std::vector<std::vector<std::string>> al_divisions, nl_divisions;   // names, then team codes
        int play_off_mode;
    };
    // The 1995 AL rows come in the order C, X, W, yet the divisions are expected as east, central,
    // west, so the order follows the kind of division and not the file. The lone NL row has code E
    // and still gets an unnamed division, because a name is given only where there are several.
    const CASE cases[] = {
        {"NL rows only", 1890, {team_line(1890, "NL", "BSN", "", "Boston Beaneaters")}, {}, {{"", "BSN"}}, 0},
        {"east and west",
         1980,
         {team_line(1980, "AL", "NYA", "E", "New York Yankees"), team_line(1980, "AL", "TEX", "W", "Texas Rangers"),
          team_line(1980, "NL", "PHI", "E", "Philadelphia Phillies"),
          team_line(1980, "NL", "HOU", "W", "Houston Astros")},
         {{"Eastern Division", "NYA"}, {"Western Division", "TEX"}},
         {{"Eastern Division", "PHI"}, {"Western Division", "HOU"}},
         0},
        {"three divisions, an unknown code as east",
         1995,
         {team_line(1995, "AL", "CLE", "C", "Cleveland Indians"), team_line(1995, "AL", "TOR", "X", "Toronto Blue Jays"),
          team_line(1995, "AL", "SEA", "W", "Seattle Mariners"), team_line(1995, "NL", "ATL", "E", "Atlanta Braves")},
         {{"Eastern Division", "TOR"}, {"Central Division", "CLE"}, {"Western Division", "SEA"}},
         {{"", "ATL"}},
         1},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = TEAMS_HEADER;
        for (const std::string &line : c.lines)
            text += line;
        // Replaces the whole file, so no rows of the previous case can leak into this one.
        write_file("Teams.csv", text);
        LEAGUE *league = import(c.year);
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(league->play_off_mode, c.play_off_mode);
        for (int s = 0; s < 2; ++s) {
            const auto &expected = s == 0 ? c.al_divisions : c.nl_divisions;
            const SUB_LEAGUE *sub_league = league->sub_leagues.get(s);
            // Has to stop the test on a mismatch, because the loop below uses d to index expected.
            ASSERT_EQ(sub_league->division_count(), static_cast<int>(expected.size()));
            for (int d = 0; d < sub_league->division_count(); ++d) {
                const DIVISION *division = sub_league->get_division(d);
                EXPECT_EQ(division->division_id, d);
                // The expected name is a std::string, so EXPECT_EQ compares the characters here
                // and not two pointers.
                EXPECT_EQ(division->name.c_str(), expected[d][0]);
                std::vector<std::string> codes;
                for (TEAM *team : teams_of(*division))
                    codes.push_back(team->abbr.c_str());
                // Skips the division name at the front: {"Eastern Division", "NYA"} leaves
                // {"NYA"}. The order of the teams is compared too.
                EXPECT_EQ(codes, std::vector<std::string>(expected[d].begin() + 1, expected[d].end()));
            }
        }
    }
}

TEST_F(HistoricalLeagueStructure, TeamsPlacesParksAndNames)
{
    // Each row brings one special case: Toronto has an empty park factor, Texas is named after no
    // city in the world, and "Single" has no second word to serve as a nickname.
    write_file("Teams.csv", std::string(TEAMS_HEADER) + team_line(1990, "AL", "TOR", "E", "Toronto Blue Jays", "")
                                + team_line(1990, "AL", "TEX", "W", "Texas Rangers", "110")
                                + team_line(1990, "NL", "ONE", "E", "Single"));
    LEAGUE *league = import(1990);
    ASSERT_NE(league, nullptr);
    // East is division 0 and west division 1, so Toronto and Texas are each alone in theirs.
    const TEAM *toronto = teams_of(*league->sub_leagues.get(0)->get_division(0)).front();
    const TEAM *texas = teams_of(*league->sub_leagues.get(0)->get_division(1)).front();
    const TEAM *single = teams_of(*league->sub_leagues.get(1)->get_division(0)).front();
    WORLD &world = *loaded.world;
    EXPECT_EQ(toronto->nation_id, world.get_nation_id_by_name("Canada"));
    // The nation id is needed in the lookup, as the United States of this world has a Toronto too.
    EXPECT_EQ(toronto->city_id, world.get_city_id_by_name("Toronto", toronto->nation_id));
    // The split is not at a fixed word: "Toronto Blue Jays" keeps two words as nickname, while
    // "New York Yankees" in the 1927 test keeps one.
    EXPECT_STREQ(toronto->nickname.c_str(), "Blue Jays");
    // The expected park values fit (100 + factor) / 200. A factor of 100 gives 1.0, 110 gives
    // 1.05, and the empty one counts as 0 and gives 0.5.
    EXPECT_DOUBLE_EQ(loaded.get_park(toronto->park_id)->avg, 0.5);
    EXPECT_EQ(texas->nation_id, world.get_usa_nation_id());
    EXPECT_EQ(texas->city_id, world.get_city_id_by_name("Arlington", texas->nation_id));
    // Without this the line above could also pass with 0 on both sides, the id a team without a
    // city has.
    EXPECT_GT(texas->city_id, 0);
    EXPECT_DOUBLE_EQ(loaded.get_park(texas->park_id)->hr_l, 1.05);
    // A name of one word cannot be split, and both parts stay empty instead of one of them taking
    // the word.
    EXPECT_STREQ(single->name.c_str(), "");
    EXPECT_STREQ(single->nickname.c_str(), "");
    EXPECT_EQ(single->city_id, 0);
}

TEST_F(HistoricalLeagueStructure, EraScheduleDesignatedHitterAndFirstRound)
{
    struct CASE {
        int year;
        int games;
        int designated_hitter;
        int first_round_best_of;
    };
    // 1918 and 1919 are neighbours that differ in both schedule and first round, 154 games and
    // best of 7 against 140 and best of 9, so a boundary moved by one year shows up here.
    const CASE cases[] = {{1903, 140, 0, 9}, {1918, 154, 0, 7}, {1919, 140, 0, 9}, {1922, 154, 0, 7},
                          {1973, 162, 1, 5}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.year);
        write_file("Teams.csv", std::string(TEAMS_HEADER) + team_line(c.year, "AL", "AAA", "", "Alpha Ones")
                                    + team_line(c.year, "NL", "BBB", "", "Beta Twos"));
        LEAGUE *league = import(c.year);
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(league->rules_schedule_games_per_team, c.games);
        // Compares the AL's flag alone; the NL's is not looked at in this test.
        EXPECT_EQ(league->sub_leagues.get(0)->designated_hitter, c.designated_hitter);
        EXPECT_EQ(league->best_of[0], c.first_round_best_of);
    }
}

TEST_F(HistoricalLeagueStructure, EraLeagueOptions)
{
    struct CASE {
        int year;
        bool all_eras;
        int protected_players, reserve_clause, cut_salary, roles_base;
    };
    const CASE cases[] = {{1900, false, 12, 1, 15, 1}, {1927, true, 25, 1, 15, 0}, {1980, false, 25, 0, 0, 1}};
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.year);
        // Set before the import reads it, and in each case, so that the 1 of the 1927 case does
        // not carry over to 1980.
        loaded.historical_era_option = c.all_eras ? 1 : 0;
        write_file("Teams.csv", std::string(TEAMS_HEADER) + team_line(c.year, "AL", "AAA", "", "Alpha Ones")
                                    + team_line(c.year, "NL", "BBB", "", "Beta Twos"));
        LEAGUE *league = import(c.year);
        ASSERT_NE(league, nullptr);
        EXPECT_EQ(league->expansion_protected_players, c.protected_players);
        EXPECT_EQ(league->reserve_clause_era, c.reserve_clause);
        EXPECT_EQ(league->cut_salary_owed, c.cut_salary);
        EXPECT_EQ(league->roles_base, c.roles_base);
        EXPECT_EQ(league->random_rookies_all_eras, c.all_eras ? 1 : 0);
        // The values from here down to the ghost players are expected to be the same in all three
        // years, whatever the era.
        EXPECT_EQ(league->recalc_ratings_from_stats, 1);
        EXPECT_EQ(league->draft_generate_rounds, 10);
        EXPECT_EQ(league->first_year_player_draft.rounds, 30);
        EXPECT_EQ(league->international_free_agents, 0);
        EXPECT_EQ(league->allow_ghost_players, 1);
        EXPECT_STREQ(league->historical_import_path.c_str(), folder_path.c_str());
    }
}

TEST_F(HistoricalLeagueStructure, FirstFreeIdEvenPastAThousand)
{
    // Occupies 901 ids, 100 to 1000, so the first free one from 100 upwards is 1001. The search
    // must not give up at a thousand or reuse a taken id.
    for (int32_t id = 100; id <= 1000; ++id) {
        LEAGUE *taken = add_league();
        taken->league_id = id;
    }
    LEAGUE *league = import(1927);
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->league_id, 1001);
    // The record book holds its own copy of the league id, which has to match the id finally
    // chosen.
    EXPECT_EQ(league->career_record_book.league_id, 1001);
}

TEST_F(HistoricalLeagueStructure, NothingMadeWithoutRowsOfTheSeason)
{
    // Counted once before the loop: each failed import has to leave both totals as they were, with
    // no half-made league or team behind.
    const int32_t leagues = loaded.world->leagues.count();
    const int32_t teams = loaded.teams.count();
    struct CASE {
        const char *name;
        std::string file;
    };
    // An empty text here means that Teams.csv is removed, not that it is written empty.
    const CASE cases[] = {
        {"no AL or NL row", std::string(TEAMS_HEADER) + team_line(1927, "FL", "XXX", "", "Federal Club")},
        {"a row of the year without its league code", std::string(TEAMS_HEADER) + "1927\n"},
        {"no file", ""},
    };
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file.empty())
            remove_file("Teams.csv");
        else
            write_file("Teams.csv", c.file);
        EXPECT_EQ(import(1927), nullptr);
        EXPECT_EQ(loaded.world->leagues.count(), leagues);
        EXPECT_EQ(loaded.teams.count(), teams);
    }
}

}   // namespace

namespace {

TEST_F(HistoricalLeagueStructure, EachTeamGetsItsSeasonManager)
{
    // Five earlier seasons make eight with the fixture's three.
    std::ifstream in(file_path("Managers.csv"));
    // The new rows are appended to this text as it stands, so the fixture's file has to end with a
    // line break; otherwise the 1920 row would join the last one.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int year = 1920; year < 1925; ++year)
        text += "dunmoab99m," + std::to_string(year) + ",NYA,AL,1,154,80,74,3,N\n";
    write_file("Managers.csv", text);
    HISTORICAL_IMPORTER importer(&loaded);
    // The order matters: the structure creates the teams, load_league_rows selects the season's
    // rows, and import_managers then joins the two.
    ASSERT_TRUE(importer.import_league_structure());
    ASSERT_TRUE(importer.load_league_rows(false));
    importer.import_managers();
    LEAGUE *league = loaded.world->get_league(importer.league_id);
    int managed = 0;
    for (int s = 0; s < 2; ++s)
        for (TEAM *team : teams_of(*league->sub_leagues.get(s)->get_division(0))) {
            const COACH *coach = loaded.get_coach(team->manager);
            ASSERT_NE(coach, nullptr) << team->abbr.c_str();
            EXPECT_EQ(coach->team_id, team->team_id);
            EXPECT_EQ(coach->position, COACH_MANAGER);
            // Counted before the NYA test below, so that teams skipped there are included.
            ++managed;
            // The detailed values are checked for NYA alone, the team whose manager got the added
            // seasons.
            if (!team->historical_id.equals_text("NYA"))
                continue;
            EXPECT_STREQ(coach->historical_id.c_str(), "dunmoab99m");
            EXPECT_STREQ(coach->get_last_name(), "Dunmore");
            EXPECT_EQ(coach->date_of_birth.year, 1875);
            // Experience counts the manager's season rows up to the imported year, not just the
            // row of that year.
            EXPECT_EQ(coach->experience, 8);
            EXPECT_EQ(coach->teach_hitting, 124);
            EXPECT_EQ(coach->handle_rookies, 124);
        }
    // Two sub-leagues of eight teams make 16, which also catches a loop that ran over empty
    // divisions.
    EXPECT_EQ(managed, 16);
}

}   // namespace
