// team_names_test.cpp - the team's names now and in past seasons, its
// uniform colours fixed on first use, and the renumbering of its ids.
#include "model/teams/team.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/links/id_change_table.h"
#include "model/ratings/scouting_report.h"
#include "utilities/game_random.h"

// get_name and get_name_copy return references to strings that later calls write again. Each
// method turns through its own ring, so a result holds only until the third further call of the
// same method. A caller that needs the text longer must copy it.
TEST(TeamNames, NamesComeFromRingsOfThree)
{
    TEAM team("Dayton", "DAY", "");
    EXPECT_STREQ(team.get_name(true).c_str(), "Dayton");   // no trailing blank
    team.nickname.set("Flyers");
    const VOND_STRING &first = team.get_name(true);
    const VOND_STRING &copy = team.get_name_copy(false);
    EXPECT_STREQ(first.c_str(), "Dayton Flyers");
    EXPECT_STREQ(copy.c_str(), "Dayton");
    team.get_name(false);
    team.get_name(false);
    // This also shows that the two rings are separate. If get_name_copy drew from the same ring,
    // the calls for first, copy and the two above would make four, and first would already read
    // "Dayton".
    EXPECT_STREQ(first.c_str(), "Dayton Flyers");
    team.get_name(false);   // the fourth call takes the first's string
    EXPECT_STREQ(first.c_str(), "Dayton");
    EXPECT_STREQ(copy.c_str(), "Dayton");
    // With both name and nickname empty the result is a single blank rather than an empty string,
    // and the abbreviation falls back to the same blank.
    TEAM unnamed;
    EXPECT_STREQ(unnamed.get_name(true).c_str(), " ");
    EXPECT_STREQ(unnamed.get_abbr_in_year(2000).c_str(), " ");
}

// The appended name is the ringed one, after whatever the text held.
TEST(TeamNames, AnAppendedNameReadsAsTheRingedOne)
{
    const struct {
        const char *name;
        const char *nickname;
    } cases[] = {{"Dayton", "Flyers"}, {"Dayton", ""}, {"", "Flyers"}, {"", ""}};
    // The four pairs cover each mix of present and empty parts, since the joining blank depends on
    // which parts are there.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.nickname);
        TEAM team(c.name, "DAY", c.nickname);
        for (bool with_nickname : {false, true}) {
            // The text starts with something in it so that a method that overwrites instead of
            // appending fails. For "Dayton" and "Flyers" the results are "to Dayton" and then "to
            // Dayton Flyers".
            std::string text = "to ";
            team.append_name(&text, with_nickname);
            EXPECT_EQ(text, std::string("to ") + team.get_name(with_nickname).c_str());
        }
    }
}

// A past name is taken from the season record of that year. If the year has no record, as 2000
// here, or its record has no name, as 1991, the present name stands in.
TEST(TeamNames, PastSeasonsKeepTheirNames)
{
    TEAM team("Dayton", "DAY", "Flyers");
    auto season = std::make_unique<TEAM_HISTORY>();
    season->year = 1990;
    season->name.set("Xenia");
    season->nickname.set("Comets");
    season->abbr.set("XEN");
    // The history takes over the record, and season is null after the move, so its fields have to
    // be set first.
    team.history.add(std::move(season));
    auto nameless = std::make_unique<TEAM_HISTORY>();
    nameless->year = 1991;
    team.history.add(std::move(nameless));
    EXPECT_STREQ(team.get_name_in_year(1990, true).c_str(), "Xenia Comets");
    EXPECT_STREQ(team.get_name_in_year(1991, true).c_str(), "Dayton Flyers");
    EXPECT_STREQ(team.get_name_in_year(2000, false).c_str(), "Dayton");
    EXPECT_STREQ(team.get_abbr_in_year(1990).c_str(), "XEN");
    EXPECT_STREQ(team.get_abbr_in_year(1991).c_str(), "DAY");
    // A nameless record is still found. The fallback to the present name belongs to the name
    // getters, not to the search.
    EXPECT_EQ(team.find_team_history(1991), team.history.get(1));
    EXPECT_EQ(team.find_team_history(1989), nullptr);
}

TEST(TeamColours, UniformColoursAreFixedOnFirstUse)
{
    // The visor colour is drawn at random, so the fixed seed makes the count below the same on
    // each run.
    set_game_random_seed(5);
    int visor_is_background = 0;
    for (int i = 0; i < 1000; ++i) {
        // A colour stays with its team once drawn, so each draw needs a new team.
        TEAM team;
        team.background_color_id = 0xFF0000AA;
        team.text_color_id = 0xFFEEEEEE;
        EXPECT_EQ(team.get_ballcaps_main_color(), 0xFF0000AAu);
        EXPECT_EQ(team.get_jersey_main_color(), 0xFF0000AAu);
        EXPECT_EQ(team.get_jersey_secondary_color(), 0xFFEEEEEEu);
        EXPECT_EQ(team.get_jersey_pin_stripes_color(), 0xFFEEEEEEu);
        const uint32_t visor = team.get_ballcaps_visor_color();
        visor_is_background += visor == 0xFF0000AA;
        // Both source colours change after the first reads. A getter that worked its colour out
        // again would now return 0xFF111111 or 0xFF222222 instead of the kept value.
        team.background_color_id = 0xFF111111;
        team.text_color_id = 0xFF222222;
        ASSERT_EQ(team.get_ballcaps_main_color(), 0xFF0000AAu);
        ASSERT_EQ(team.get_jersey_pin_stripes_color(), 0xFFEEEEEEu);
        ASSERT_EQ(team.get_ballcaps_visor_color(), visor);
        ASSERT_EQ(team.jersey_secondary_color_id, 0xFFEEEEEEu);
    }
    // The visor takes the background colour in most draws but not in all: 921 to 979 of the 1000
    // teams pass.
    EXPECT_GT(visor_is_background, 920);
    EXPECT_LT(visor_is_background, 980);
}

// The same small numbers serve for several kinds of id, so a field looked up under the wrong kind
// shows up. The 5 is both a player and a human id, and only the player becomes 50. Array slots
// past the first, such as 170 of the disabled list, check that the renumbering reaches further in.
TEST(TeamRenumbering, EveryIdPointsToTheRenumberedRecords)
{
    TEAM team;
    team.team_id = 7;
    team.human_id = 5;
    team.league_id = 2;
    team.nation_id = 9;
    team.affiliate_team_ids[4] = 8;
    team.disabled_list[170] = 5;
    team.roster.set(0, 5);
    team.lineups[1][3].player_id = 5;
    team.depth_chart[0][2].backups[1].player_id = 5;
    team.pitching_staff.spot_starters[0].player_id = 5;
    team.player_strategy[0][0] = 5;
    team.manager = 6;
    team.set_draft_list_player(5, 1, 1, 0);
    team.scouted_nations.push_back(9);
    auto result = std::make_unique<GAME_RESULT>();
    result->opponent = 8;
    team.game_results.add(std::move(result));
    auto report = std::make_unique<SCOUTING_REPORT>();
    // The -1 has no entry in the table and must come through unchanged, while the player id beside
    // it is renumbered.
    report->scout_id = -1;
    report->player_id = 5;
    team.scouting_reports.add(std::move(report));
    auto season = std::make_unique<TEAM_HISTORY>();
    season->team_id = 7;
    season->manager_id = 6;
    season->roster_ids = {5};
    season->series[9].opponent_team_id = 8;
    team.history.add(std::move(season));
    auto human_season = std::make_unique<TEAM_HISTORY>();
    human_season->manager_id = 6;
    // This flag alone decides how manager_id is read: the same 6 becomes 60 in the season above
    // and stays 6 here.
    human_season->human_season = 1;
    team.history.add(std::move(human_season));
    auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
    entry->player_id = 5;
    entry->team_id = 7;
    team.record_book.get_list(0)->add(std::move(entry));

    ID_CHANGE_TABLE table;
    // The new id comes before the old one: player 5 becomes 50.
    table.add(ID_KIND::PLAYER, 50, 5);
    table.add(ID_KIND::TEAM, 70, 7);
    table.add(ID_KIND::TEAM, 80, 8);
    table.add(ID_KIND::COACH, 60, 6);
    table.add(ID_KIND::LEAGUE, 20, 2);
    table.add(ID_KIND::NATION, 90, 9);
    team.renumber_ids(&table);
    EXPECT_EQ(team.disabled_list[170], 50);
    EXPECT_EQ(team.roster[0], 50);
    EXPECT_EQ(team.lineups[1][3].player_id, 50);
    EXPECT_EQ(team.depth_chart[0][2].backups[1].player_id, 50);
    EXPECT_EQ(team.pitching_staff.spot_starters[0].player_id, 50);
    EXPECT_EQ(team.draft_lists.get(0)->player_id, 50);
    EXPECT_EQ(team.scouted_nations[0], 90);
    EXPECT_EQ(team.nation_id, 90);
    EXPECT_EQ(team.league_id, 20);
    EXPECT_EQ(team.affiliate_team_ids[4], 80);
    EXPECT_EQ(team.manager, 60);
    EXPECT_EQ(team.game_results.get(0)->opponent, 80);
    EXPECT_EQ(team.scouting_reports.get(0)->scout_id, -1);
    EXPECT_EQ(team.scouting_reports.get(0)->player_id, 50);
    EXPECT_EQ(team.record_book.get_list(0)->get(0)->player_id, 50);
    EXPECT_EQ(team.record_book.get_list(0)->get(0)->team_id, 70);
    const TEAM_HISTORY *renumbered = team.history.get(0);
    EXPECT_EQ(renumbered->team_id, 70);
    EXPECT_EQ(renumbered->manager_id, 60);
    EXPECT_EQ(renumbered->roster_ids[0], 50);
    EXPECT_EQ(renumbered->series[9].opponent_team_id, 80);
    EXPECT_EQ(team.history.get(1)->manager_id, 6);   // a human manager's id is not a staff id
    // Kept as they are.
    EXPECT_EQ(team.team_id, 7);
    // The team's own id stays 7 although the table maps team 7 to 70 and the records it holds now
    // say 70. The 5 in player_strategy equals a renumbered player id but is left alone too.
    EXPECT_EQ(team.human_id, 5);
    EXPECT_EQ(team.player_strategy[0][0], 5);
}
