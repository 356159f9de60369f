// main_league_model_test.cpp - who the model package takes from each
// organization and from the free agents, its park files, and its
// players.csv as Python's csv module reads it.
#include "export/data_exchange/main_league_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export/park_files.h"
#include "exchange_fixture.h"
#include "support/run_program.h"
#include "tool_output.h"

namespace fs = std::filesystem;

namespace {

// Builds on the league that ExchangeFixture supplies: tests add players, fill roster slots and
// batting lines, then read the package's choice as a plain list of ids, so that order can be
// compared as well as membership.
class MainLeagueModelTest : public ExchangeFixture {
protected:
    // Team 0 makes a free agent: league 0 and free_agent 1. Any other team id puts the player in
    // league 1 with that team as his organization too. The league owns the player; the returned
    // pointer is a borrowed one, for changing him further.
    PLAYER *add_player(int32_t team_id)
    {
        auto made = std::make_unique<PLAYER>();
        made->set_last_name(&league, "Extra");
        made->team_id = team_id;
        made->organization_id = team_id;
        made->league_id = team_id != 0 ? 1 : 0;
        made->free_agent = team_id == 0 ? 1 : 0;
        made->position = 3;
        // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
        PLAYER *kept = made.get();
        league.add_player(std::move(made));
        return kept;
    }
    // Zero marks a free slot, and the id goes into the first one, so the order of calls becomes
    // the order on the list. A full list leaves the id out without a sign.
    static void put_in(int32_t *list, int32_t player_id)
    {
        for (int slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
            if (list[slot] == 0) {
                list[slot] = player_id;
                return;
            }
    }
    // Year and league are parameters because the free agent cases turn on them; the level stays 1.
    void add_batting_line(PLAYER *player, int16_t year, int32_t league_id)
    {
        auto line = std::make_unique<BASIC_BATTING_STATS>();
        line->year = year;
        line->league_id = league_id;
        line->level_id = 1;
        player->batting_lines.add(std::move(line));
    }
    // Keeps the order in which the package lists the players, which the roster tests compare id by
    // id.
    std::vector<int32_t> listed_ids()
    {
        std::vector<int32_t> ids;
        for (const PLAYER *player : list_main_league_model_players(league))
            ids.push_back(player->player_id);
        return ids;
    }
    static bool has(const std::vector<int32_t> &ids, int32_t id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

// Sixty added players fill the 40-man list, more than its name suggests. They must open the
// package in slot order, and team 1's own players, ids 1 to 13, must all stay out. Id 14, the
// first of team 2, shows that a full list at one team takes nothing from the next.
TEST_F(MainLeagueModelTest, AFullFortyManRosterTakesNoOrganizationPlayer)
{
    TEAM *team = league.get_team(1);
    std::vector<int32_t> forty;
    for (int i = 0; i < 60; ++i) {
        PLAYER *player = add_player(1);
        put_in(team->roster_40_man, player->player_id);
        forty.push_back(player->player_id);
    }
    const std::vector<int32_t> ids = listed_ids();
    // Has to stop the test when it fails: the next line builds a range up to begin() + 60, which
    // is undefined on a shorter vector.
    ASSERT_GE(ids.size(), 60u);
    EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.begin() + 60), forty);
    for (int32_t id = 1; id <= league_fixture::PLAYERS_PER_TEAM; ++id)
        EXPECT_FALSE(has(ids, id)) << "organization player " << id;
    EXPECT_TRUE(has(ids, league_fixture::PLAYERS_PER_TEAM + 1));   // the next team still takes its own
}

// Talent rises with the id, 114 for player 14 up to 126 for player 26, so descending talent means
// descending ids. Player 14 is on the 40-man list, 16 on the 60-day list, and 15 has his talent
// cut to 1. The expected order is 14, 16, then 26 down to 17, then 15: all 13 players of the team.
TEST_F(MainLeagueModelTest, SixtyDayListComesFirstAndFifteenDayPlayersOnlyByTalent)
{
    TEAM *team = league.get_team(2);
    const int32_t first = league_fixture::PLAYERS_PER_TEAM + 1;   // team 2's players: 14 to 26
    for (int32_t id = first; id < first + league_fixture::PLAYERS_PER_TEAM; ++id)
        league.get_player(id)->values.talent_value = static_cast<int16_t>(100 + id);
    put_in(team->roster_40_man, first);
    PLAYER *fifteen_day = league.get_player(first + 1);
    PLAYER *sixty_day = league.get_player(first + 2);
    fifteen_day->values.talent_value = 1;   // last by talent
    put_in(team->disabled_list, fifteen_day->player_id);
    put_in(team->disabled_list, sixty_day->player_id);
    // Both players sit in the same disabled_list, and this flag alone tells the 60-day man from
    // the other. His talent of 116 would otherwise place him behind player 17.
    sixty_day->is_on_dl60 = 1;
    const std::vector<int32_t> ids = listed_ids();
    // Team 1's players are listed ahead of these, so the comparison starts where player 14 stands
    // and not at the front of the list.
    const auto at = std::find(ids.begin(), ids.end(), first);
    ASSERT_NE(at, ids.end());
    ASSERT_GE(ids.end() - at, league_fixture::PLAYERS_PER_TEAM);
    std::vector<int32_t> expected = {first, sixty_day->player_id};
    // Runs from 26 down to 17. Ids 14 and 16 are already in the list, and 15 is added after the
    // loop.
    for (int32_t id = first + league_fixture::PLAYERS_PER_TEAM - 1; id > first + 2; --id)
        expected.push_back(id);
    expected.push_back(fifteen_day->player_id);
    EXPECT_EQ(std::vector<int32_t>(at, at + league_fixture::PLAYERS_PER_TEAM), expected);
}

// Each case differs from the listed one in what its text names: the year, the league, the kind of
// line or the retired flag. The pitcher's line is from 2011 and league 1, so what keeps him out is
// the lack of a batting line.
TEST_F(MainLeagueModelTest, OnlyFreeAgentsWithA2011BattingLineInTheFirstLeague)
{
    const struct {
        const char *what;
        int16_t batting_year;
        int32_t batting_league;
        bool is_pitcher_with_pitching_line;
        bool retired;
        bool listed;
    } cases[] = {
        {"batted in 2011", 2011, 1, false, false, true},
        {"batted in 2010", 2010, 1, false, false, false},
        {"batted in another league", 2011, 7, false, false, false},
        {"pitched but never batted", 0, 0, true, false, false},
        {"retired", 2011, 1, false, true, false},
    };
    std::vector<PLAYER *> made;
    for (const auto &entry : cases) {
        PLAYER *player = add_player(0);
        // Year 0 in the table stands for no batting line at all.
        if (entry.batting_year != 0)
            add_batting_line(player, entry.batting_year, entry.batting_league);
        if (entry.is_pitcher_with_pitching_line) {
            player->position = 1;
            auto line = std::make_unique<BASIC_PITCHING_STATS>();
            line->year = 2011;
            line->league_id = 1;
            player->pitching_lines.add(std::move(line));
        }
        player->retired = entry.retired ? 1 : 0;
        // Keeps made in step with cases, so that one index serves both in the check below.
        made.push_back(player);
    }
    const std::vector<int32_t> ids = listed_ids();
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(has(ids, made[i]->player_id), cases[i].listed) << cases[i].what;
}

// Runs the whole export once, then checks the files by name, reads two park files back and lets
// Python parse players.csv. The slash in team 4's abbreviation becomes an underscore in its file
// name, S_T.prk.
TEST_F(MainLeagueModelTest, PackageFilesReadBackWithTheirRowsAndOneParkFilePerTeam)
{
    league.get_team(4)->abbr.set("S/T");
    PLAYER *signed_player = league.get_player(1);
    signed_player->contract.years = 3;
    // Fills all the salary slots although the contract runs 3 years, so the row can show that
    // years past the third are written as 0 and not as the values left in the array.
    for (int year = 0; year < CONTRACT_MAX_YEARS; ++year)
        signed_player->contract.salary[year] = 1000000 + year;
    signed_player->historical_id.set("quilla01");
    signed_player->injury_left = 12;
    signed_player->prone_overall = 140;
    // Player 1 heads the 40-man list of the first team, which makes his the first data row,
    // rows[1] in the script.
    put_in(league.get_team(1)->roster_40_man, 1);   // first in the file
    export_main_league_model();

    const std::string folder = path("import_export");
    for (const char *name : {"HAR.prk", "EAS.prk", "MIL.prk", "S_T.prk"})
        EXPECT_TRUE(fs::exists(folder + "/" + name)) << name;
    FOLDER exports;
    ASSERT_TRUE(exports.set_from_existing_path(folder.c_str()));
    for (const char *name : {"HAR.prk", "MIL.prk"}) {   // teams 1 and 3 share the first park
        SCOPED_TRACE(name);
        PARK read;
        ASSERT_TRUE(read_park_file(&read, exports, name));
        EXPECT_STREQ(read.name.c_str(), league.parks.get(0)->name.c_str());
    }
    for (const char *name : {"player_batting_stats.txt", "player_pitching_stats.txt", "player_fielding_stats.txt"})
        EXPECT_TRUE(fs::exists(folder + "/" + name)) << name;

    // Comes after the checks that need no Python, so those still count on a machine without it.
    if (!program_exists("python3"))
        GTEST_SKIP() << "python3 missing";
    const std::string script = home.path() + "/rows.py";
    // Prints three lines: the header's length with its first and last names, the set of row
    // lengths with the set of last fields, and chosen fields of the first player. Sets make one
    // odd row among many show up in the output.
    exchange_fixture::write_file(script, {
        "import csv, sys",
        "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='latin-1')))",
        "header = [name.strip() for name in rows[0]]",
        "print(len(header), header[0], header[-1])",
        "print(sorted(set(len(row) for row in rows[1:])), set(row[-1] for row in rows[1:]))",
        "first = rows[1]",
        "print(first[0], first[3], ' '.join(first[91:111]), first[148], first[149], first[150])",
    });
    const std::string output = command_output("python3 '" + script + "' '" + folder + "/players.csv'");
    // The header has 149 names, so its last, the Lahman id, is column 148. Rows run to 152 fields:
    // columns 149 and 150 hold injury_left 12 and prone_overall 140, and 151 holds eol. Columns 91
    // to 110 are 20 salaries, three from the contract and 17 zeros.
    EXPECT_EQ(output, "149 //Player ID Lahman id\n"
                      "[152] {'eol'}\n"
                      "1 HAR 1000000 1000001 1000002 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 quilla01 12 140\n");
}

}  // namespace
