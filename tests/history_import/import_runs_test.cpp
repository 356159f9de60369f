// import_runs_test.cpp - the single-player runs add free agents aged from
// their historical season to the world's, the list file imports only its
// lines with a season, and the importer is chosen by the packed file.
#include "history_import/historical_importer_base.h"

#include <gtest/gtest.h>

#include "history_fixture.h"
#include "history_import/db_historical_importer.h"
#include "history_import/historical_importer.h"
#include "history_import/importer_choice.h"
#include "history_import/packed_conversion.h"
#include "utilities/program_log.h"

namespace {

// Stands in for the user: message boxes raised during the conversion are answered at once, so the
// test does not wait for a click.
int answer_ok(const MSGBOX_REQUEST &)
{
    return MSGBOX_ANSWER_OK;
}

class HistoricalImportRuns : public HistoricalDatabaseFixture {
protected:
    HistoricalImportRuns()
    {
        // The runs need a current league and a world date. The year 2010 is what the expected
        // birth years below are worked out from.
        league = add_league();
        app_state.current_league_id = league->league_id;
        loaded.world->current_date.set_date(CALENDAR_MONTH(4), CALENDAR_YEAR(2010), CALENDAR_DAY(1));
    }
    // app_state outlives the test, and the id would otherwise point to a league that is gone.
    ~HistoricalImportRuns() override { app_state.current_league_id = 0; }

    std::vector<PLAYER *> imported() const
    {
        std::vector<PLAYER *> players;
        // Players made by the import are told apart by their historical_id. The pointers still
        // belong to the loaded league.
        for (PLAYER *player : loaded.active_players)
            if (player->historical_id.c_str()[0])
                players.push_back(player);
        return players;
    }

    LEAGUE *league = nullptr;
};

TEST_F(HistoricalImportRuns, OnePlayerByIdIsAFreeAgentAgedToTheWorldsYear)
{
    // The CSV pass must come first: once convert_db has written the packed file,
    // make_historical_importer chooses the other importer.
    for (bool packed : {false, true}) {
        SCOPED_TRACE(packed ? "packed" : "CSV");
        if (packed) {
            set_msgbox_presenter(answer_ok);
            ASSERT_TRUE(convert_db(loaded));
            set_msgbox_presenter(nullptr);
        }
        // Set again on each pass, in mixed case, because the load may replace it with the
        // database's spelling.
        loaded.historical_player_id.set("UpShaEm01");
        std::unique_ptr<HISTORICAL_IMPORTER_BASE> importer = make_historical_importer(&loaded);
        EXPECT_EQ(dynamic_cast<DB_HISTORICAL_IMPORTER *>(importer.get()) != nullptr, packed);
        ASSERT_TRUE(importer->import_player_by_id());
        EXPECT_EQ(importer->league_id, league->league_id);
        const std::vector<PLAYER *> players = imported();
        // Both passes import into the same world, so the second finds two players and takes the
        // last one.
        ASSERT_EQ(players.size(), packed ? 2u : 1u);
        const PLAYER *player = players.back();
        EXPECT_STREQ(player->historical_id.c_str(), "upshaem01");
        EXPECT_EQ(player->free_agent, 1);
        // Born 1895, built as of 1927, in a world of 2010.
        EXPECT_EQ(player->date_of_birth.year, 1978);
        EXPECT_EQ(player->date_of_birth.month, 1);
        EXPECT_EQ(player->date_of_birth.day, 13);
        EXPECT_EQ(player->draft_eligible, 0);
    }
}

// Each birth year moves by 83. The third player would be born in 2003 and be 7 years old, which is
// under 15, so his birth year is set from his experience instead: 2010 - 3 - 21 = 1986.
TEST_F(HistoricalImportRuns, AgeShiftMendsTheBirthDayAndTheTooYoung)
{
    struct CASE {
        const char *name;
        int birth_year, birth_month, birth_day, experience, season;
        int expected_year, expected_day;
    };
    const CASE cases[] = {
        {"shifted by the world's year", 1895, 1, 13, 5, 1927, 1978, 13},
        {"29 February into a year without it", 1896, 2, 29, 5, 1927, 1979, 0},
        {"under 15 after the shift", 1920, 6, 1, 3, 1927, 2010 - 3 - 21, 1},
    };
    HISTORICAL_IMPORTER importer(&loaded);
    for (const CASE &c : cases) {
        SCOPED_TRACE(c.name);
        auto made = std::make_unique<PLAYER>();
        made->date_of_birth.set_date(CALENDAR_MONTH(c.birth_month), CALENDAR_YEAR(c.birth_year),
                                     CALENDAR_DAY(c.birth_day));
        made->experience = static_cast<int16_t>(c.experience);
        // Ownership goes to the importer's league; the returned pointer is only for looking at the
        // player.
        PLAYER *player = importer.add_selected_player(std::move(made), c.season);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->date_of_birth.year, c.expected_year);
        EXPECT_EQ(player->date_of_birth.day, c.expected_day);
        EXPECT_EQ(player->free_agent, 1);
    }
}

TEST_F(HistoricalImportRuns, IntoTheDraftPoolCollegeFromTwenty)
{
    loaded.historical_into_draft_pool = 1;
    HISTORICAL_IMPORTER importer(&loaded);
    // add_selected_player is called without a full run here, so the league that receives the draft
    // pool is set by hand.
    importer.league_id = league->league_id;
    for (int age : {19, 20}) {
        SCOPED_TRACE(age);
        auto made = std::make_unique<PLAYER>();
        // Born on 1 January, he has had his birthday by the world's date of 1 April, so the age is
        // exact on both sides of the limit of 20.
        made->date_of_birth.set_date(CALENDAR_MONTH(1), CALENDAR_YEAR(2010 - age), CALENDAR_DAY(1));
        // The season equals the world's year, so the shift is zero and the age stays as built.
        PLAYER *player = importer.add_selected_player(std::move(made), 2010);
        EXPECT_EQ(player->draft_eligible, 1);
        EXPECT_EQ(player->college, age >= 20 ? 1 : 0);
        EXPECT_EQ(player->draft_league_id, league->league_id);
    }
}

TEST_F(HistoricalImportRuns, ListFileImportsOnlyLinesWithASeason)
{
    FOLDER folder;
    ASSERT_TRUE(folder.set_from_existing_path(home.path().c_str()));
    // Three kinds of line: one with a season, one without and one with season 0. The last two are
    // passed over without failing the run.
    std::ofstream(home.path() + "/players.txt") << "UPSHAEM01,1927\nmerrimi01\nfenwiul01,0\n";
    HISTORICAL_IMPORTER importer(&loaded);
    ASSERT_TRUE(importer.import_selected_players(folder, "players.txt"));
    const std::vector<PLAYER *> players = imported();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_STREQ(players[0]->historical_id.c_str(), "upshaem01");
    EXPECT_EQ(players[0]->date_of_birth.year, 1978);
    EXPECT_EQ(loaded.historical_season, 1927);
    // The fixture starts with 0, so this value was set by the list run itself.
    EXPECT_EQ(loaded.historical_era_option, 1);
    EXPECT_EQ(importer.league_id, league->league_id);

    HISTORICAL_IMPORTER without_file(&loaded);
    EXPECT_FALSE(without_file.import_selected_players(folder, "missing.txt"));
}

TEST_F(HistoricalImportRuns, RookieAndPlayersOnlyRunsSelectTheirRows)
{
    loaded.historical_season = 1926;
    HISTORICAL_IMPORTER rookies(&loaded);
    EXPECT_TRUE(rookies.import_rookies(1));
    EXPECT_EQ(rookies.master_rows.size(), 32u);
    // The players-only run takes its target league from this setting.
    loaded.historical_import_league_id = league->league_id;
    HISTORICAL_IMPORTER players_only(&loaded);
    EXPECT_TRUE(players_only.import_players_only());
    EXPECT_EQ(players_only.league_id, league->league_id);
    // A players-only run leaves out players already in the database, so the full 320 show that
    // none of the 32 rookies selected above is counted as present.
    EXPECT_EQ(players_only.player_ids.size(), 320u);
    // The database has no rows for 1800, and a run without players reports failure.
    loaded.historical_season = 1800;
    HISTORICAL_IMPORTER no_season(&loaded);
    EXPECT_FALSE(no_season.import_players_only());
}

TEST_F(HistoricalImportRuns, WholeLeagueRunSetsTheRecalculationBaseAndTheWorldsLimits)
{
    loaded.historical_adjust_hitters_ab = 310;
    loaded.historical_weaken_pitchers_ip = 12;
    HISTORICAL_IMPORTER importer(&loaded);
    ASSERT_TRUE(importer.import_historical_league());
    // The run makes a league of its own and leaves its id in the importer; the fixture's league
    // must not be the one it filled.
    LEAGUE *created = loaded.world->get_league(importer.league_id);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created, league);
    EXPECT_EQ(created->ratings_recalc_years, 1);
    // The two limits start as settings of the loaded league and must be carried over to the world.
    EXPECT_EQ(loaded.world->historical_adjust_hitters_ab, 310);
    EXPECT_EQ(loaded.world->historical_weaken_pitchers_ip, 12);
}

}   // namespace
